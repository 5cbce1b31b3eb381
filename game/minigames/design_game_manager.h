#pragma once
// DesignGameManager: the design mini-game. A model girl (one of the three looks, drawn at random) wears an
// outfit drawn at random: one of nine dresses, colours, stickers, belts and laces. She shows for 5 seconds
// (the panel stays empty until her dress is on), then the 30-second clock runs ("00:30" on its first tick)
// and the player dresses the second girl from five tabbed lists; three more looks at the model are left.
// When the clock reaches 0 (or the player checks early) both girls go into the result panel with the share of
// matching choices (a bar and a percentage counting up in 1 s, 0 % to 100 % in steps of 20); 1.5 s later the
// end screen opens, won only with all five right (MiniGameEndScreen).
//
//     game->SelectTap(2);                 // the sticker list; tabs 3 and 4 move down to -140 and -240
//     game->SelectDress(4);               // the player's girl in dress choice 4
//     game->ShowModel();                  // one more look while any are left
//     DesignGameManager::MatchCount({1, 2, 3, 4, 5}, {1, 2, 3, 4, -1});   // 4: a choice never made never matches
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class AtlasRegionLoader_DesignMiniGame;
class DesginCharacter;
class DesginModel;
class DesignGirl;
class MiniGameEndScreen;

class DesignGameManager : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "Design";
    static constexpr int kTabs = 5;
    static constexpr float kResultSeconds = 1;
    static constexpr float kEndDelay = 1.5f;
    /// The panel's first child waits here, out of view, until the model's dress is on.
    static constexpr float kOutOfViewX = 2000;

    /// The live game (the first one created while none lives).
    static inline DesignGameManager* instances = nullptr;

    eng::Ref<AtlasRegionLoader_DesignMiniGame> atlasRegionLoader;
    int limitTime = 31;
    int characterIndex = 0;
    eng::Ref<eng::Text> textTime;
    std::array<eng::Ref<eng::Button>, kTabs> btn_Tap;
    std::array<eng::Ref<eng::GameObject>, kTabs> list_scroll;
    eng::Ref<DesginModel> model;
    eng::Ref<DesginCharacter> character;
    int dressAnswer = -1, colorAnswer = -1, stickerAnswer = -1, beltAnswer = -1, voanAnswer = -1;
    int dressSelected = -1, colorSelected = -1, stickerSelected = -1, beltSelected = -1, voanSelected = -1;
    eng::Ref<eng::GameObject> popupCheckAnswer;
    eng::Ref<eng::UIImage> percent;
    eng::Ref<eng::Text> textPercent;
    eng::Ref<eng::GameObject> panelModel;
    float timeShowModel = 5;
    eng::Ref<eng::Text> textShow;
    int countShow = 4;
    std::vector<eng::Color> colors;
    eng::Ref<MiniGameEndScreen> endScreen;

    void SelectTap(int tab);
    void ShowModel();
    void OffModel();
    void SelectDress(int i);
    void SelectColor(int i);
    void SelectSticker(int i);
    void SelectBelt(int i);
    void SelectVoan(int i);
    void CheckAnswer();
    void PlaySoundOnClick();
    void PlaySoundSelectItemOnClick();
    void OpenEndGamePopup(bool won);

    bool gameover() const;
    bool wingame() const;
    /// Whether the answer check has run.
    bool checked() const { return checked_; }
    /// Whether the model's dress is on (the first look shows her).
    bool modelDressed() const { return modelDressed_; }

    /// The clock's text for `seconds` left: "00:30", "01:05".
    static std::string ClockText(int seconds);
    /// How many of the five answers (dress, colour, sticker, belt, lace) the choices match.
    static int MatchCount(const std::array<int, 5>& answers, const std::array<int, 5>& choices);
    /// Tab `t`'s local position and scale with tab `chosen` chosen.
    static eng::Vec3 TabPlace(int t, int chosen);
    static float TabScale(int t, int chosen) { return t == chosen ? 2.0f : 1.0f; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DressModel();
    void TintOutfit(DesignGirl& girl, const eng::Color& colour);
    eng::Routine Clock();
    eng::Routine HideModelLater();
    eng::Routine ShowResult(int matches);

    eng::RoutineHandle clock_;
    eng::RoutineHandle hideModel_;
    bool checked_ = false;
    bool modelDressed_ = false;
};

} // namespace game
