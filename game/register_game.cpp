/*
 * Registers the game's scene builders with the SceneManager, sets the run's title, start scene and
 * first pictures, and puts the demo script together. RegisterGame serves an ordinary run;
 * RegisterGameTestScene adds a test scene only when given its name. The demo is plain text: fixed
 * blocks with generated sewing drags between them and the photo studio's steps inserted at a
 * marker line. A block picks up in the scene where the steps before it stop, so their order
 * matters.
 */
#include "game/register_game.h"

#include <string>

#include "engine/scene/scene_manager.h"
#include "game/character/choose_scenes.h"
#include "game/home/home_scene_script.h"
#include "game/home/loading_scene_script.h"
#include "game/home/placeholder_scenes.h"
#include "game/items/item_asset_manager.h"
#include "game/items/list_test_scene_script.h"
#include "game/minigames/register_minigames.h"
#include "game/photo/effects_test_scene.h"
#include "game/photo/gallery_scene_script.h"
#include "game/photo/photo_scene_script.h"
#include "game/shop/shop_scene_script.h"
#include "game/ui/popups/popup_builders.h"
#include "game/wardrobe/ward_robe_scene_script.h"
#include "game/workshop/decorate_scene_script.h"
#include "game/workshop/draw_and_cut_scene_script.h"
#include "game/workshop/iron_scene_script.h"
#include "game/workshop/measure_scene_script.h"
#include "game/workshop/pattern_scene_script.h"
#include "game/workshop/sewing_scene_script.h"

namespace {

// What --demo plays: the start scene, home, the settings row, then the design flow through measuring, the
// chalk outline traced and cut, a seam sewn and the garment ironed, the pattern scene and on to decorating,
// the wardrobe with the garment just made (and back), a start-over from there and back home, with a picture
// of each step.
constexpr const char* kDemoToMeasured = R"(# The shell: start, home, settings, play through a few scenes and back home.
wait-scene LoadingScene 5
screenshot demo_01_start.png
wait-scene HomeScene 5
wait 0.6
screenshot demo_02_home.png
tap Setting
wait 0.5
screenshot demo_03_settings.png
tap Setting
wait 1.1
tap MiniGames
wait 0.6
screenshot demo_04_minigames.png
tap MiniGameClose
wait 1.1
tap Play
wait-scene ChooseCharScene 5
wait 0.6
screenshot demo_05_choose_char.png
tap ChooseGirl
wait-scene ShopScene 5
wait-active RequestBubble 3
screenshot demo_05b_shop.png
tap RequestBubble
wait-scene ChooseModelScene 5
wait 0.6
tap Tab_Girl_Dress
wait 0.3
tap Girl_Dress_1
wait 1.2
screenshot demo_06_choose_model.png
tap Next
wait-scene MeasureScene 5
wait-active Answer0 15
wait 0.3
screenshot demo_07_measure.png
tap-same-text Answer? WeightText
wait 1
wait-active Answer0 20
wait 0.3
tap-same-text Answer? HeightText
wait 3
screenshot demo_08_measured.png
tap Next
wait-scene DrawAndCutScene 2
# ---- draw and cut: trace the dashes with the chalk, then cut along them ----
wait 0.7
screenshot demo_09a_draw.png
drag-through DashPoint_ 1
wait 1.3
drag-through DashPoint_ 1
wait 0.8
screenshot demo_09b_cut.png
# ---- end of draw and cut ----
)";

// ---- sewing and ironing ----
/// From the scene before sewing (draw-and-cut) through sewing and ironing to the pattern scene.
std::string SewAndIronDemo() {
    // Takes over in DrawAndCutScene, where kDemoToMeasured stops, and ends in PatternScene, where
    // kDemoAfterIroning goes on. SewingPulls(kSewingRounds) gives 11 x 8 = 88 drag lines, and the
    // Confetti line checks the outcome before Next is tapped. After the tap on Spray the waits add
    // up to 0.8 + 2.4 = 3.2 s, half a second more than the iron needs, so cutting them further can
    // start the drag with no iron in hand.
    return "tap Next\n"
           "wait-scene SewingScene 2\n"
           "wait 0.7\n"
           "screenshot demo_10a_sewing.png\n" +
           SewingPulls(kSewingRounds) +
           "expect-active Confetti true\n"
           "screenshot demo_10b_sewn.png\n"
           "tap Next\n"
           "wait-scene IronScene 2\n"
           "wait 0.7\n"
           "tap Spray\n"
           "wait 0.8\n"
           "screenshot demo_10c_spraying.png\n"
           "wait 2.4\n" // the iron is in hand about 2.7 s after the tap
           "drag-to Steam1 MaskImage 6\n"
           "wait 1\n"
           "screenshot demo_10d_ironed.png\n"
           "tap Next\n"
           "wait-scene PatternScene 4\n"
           "wait 1.5\n"; // the loading screen fades out
}
// ---- end of sewing and ironing ----

constexpr const char* kDemoAfterIroning =
    R"(# ---- pattern scene: a cloth, a colour stretched and turned, a pattern undone, on ----
wait 0.8
tap ClothesMaterial_1
wait 0.3
tap Tab_Color
wait 0.3
tap ClothesColor_2
wait 0.3
drag-to Handle_TopRight Garment_Body 0.4
tap RotateLeft
wait 0.1
tap RotateLeft
wait 0.2
screenshot demo_08b_pattern_frame.png
tap Accept
wait 0.2
tap Tab_Pattern
wait 0.3
tap Pattern_1
wait 0.3
tap Accept
wait 0.2
tap Undo
wait 0.2
tap Pattern_2
wait 0.3
tap Accept
wait 0.2
screenshot demo_08c_patterned.png
tap Next
wait-scene DecorateScene 4
wait 0.6
# ---- end of the pattern scene ----
# ---- decorate scene: a flower grown and flipped, a belt turned and dragged, saved ----
tap DecorateItem_Flower_1
wait 0.4
tap ScaleUp
tap ScaleUp
tap Flip
wait 0.2
tap Tab_1
wait 0.4
tap DecorateItem_Belt_2
wait 0.4
tap RotateRight
drag 473 360 473 300 0.3
wait 0.5
screenshot demo_08c1_decorated.png
tap Next
wait 0.05
screenshot demo_08c2_saving.png
wait-scene WardRobeScene 8
# ---- end of the decorate scene ----
# ---- the wardrobe: the child arrives wearing the garment just saved; a kind browsed, a
# sample shirt tucked in or out, the fit panel's poses, the new garment dragged to the bin and deleted, on to
# the photo studio ----
wait 1.2
screenshot demo_08d_wardrobe_new_garment.png
tap Tab_Girl_Shirt
wait 0.4
tap SampleClothes_Girl_Shirt_Icon_2
wait 1
screenshot demo_08e_wardrobe_sample.png
tap Civil
wait 1.2
screenshot demo_08f_wardrobe_tuck.png
tap FitButton
wait 0.3
tap PlayPose
wait 0.8
screenshot demo_08g_fit_panel.png
tap FitClose
wait 0.3
tap Tab_Girl_Dress
wait 0.4
tap MyClothes_0
wait 0.5
drag-to MyClothes_0 TrashBin 0.6
wait 0.7
screenshot demo_08h_delete_question.png
tap ConfirmDeleteItem
wait 0.6
tap Next
wait-scene PhotoScene 5
wait 0.6
screenshot demo_08i_photo_studio.png
# ---- end of the wardrobe ----
tap StartOver
wait 0.3
screenshot demo_09_start_over.png
tap ConfirmButton
wait-scene ShopScene 5
wait 2
screenshot demo_10_customer_leaves.png
wait 1
tap Back
wait-scene ChooseCharScene 5
wait 0.6
tap Back
wait-scene HomeScene 5
wait 0.6
screenshot demo_11_home_again.png
# --- mini-games: one round of each, from the home popup ---
wait 0.6
tap MiniGames
wait 0.6
tap PlayMiniGame_SkeinCatching
wait-scene SkeinCatching 2
wait 0.5
drag-follow basket skein* 10
screenshot demo_12a_skeins.png
wait-active EndShade 60
wait 0.8
screenshot demo_12b_skeins_end.png
tap Accept
wait 1.1
tap PlayMiniGame_CarDelivery
wait-scene CarDelivery 2
wait 3
screenshot demo_12c_delivery.png
drag-follow DeliveryCar FinishLine 20
wait 0.8
screenshot demo_12d_delivery_end.png
tap Accept
wait 1.1
# --- matching and design: a round of each from the same popup ---
tap PlayMiniGame_Matching
wait-scene Matching 2
wait 0.5
drag-pair * Answer 0.2
drag-pair * Answer 0.2
drag-pair * Answer 0.2
drag-pair * Answer 0.2
drag-pair * Answer 0.2
screenshot demo_12e_matching.png
drag-pair * Answer 0.2
drag-pair * Answer 0.2
drag-pair * Answer 0.2
drag-pair * Answer 0.2
drag-pair * Answer 0.2
wait-active EndShade 2
wait 0.8
screenshot demo_12f_matching_end.png
tap Accept
wait 1.1
tap PlayMiniGame_Design
wait-scene Design 2
wait 1
screenshot demo_12g_design_look.png
wait 4.4
tap Tab_Dress
tap Dress_2
tap Tab_Color
tap Color_1
tap Tab_Sticker
tap Sticker_3
tap Tab_Belt
tap Belt_4
tap Tab_Lace
tap Lace_5
wait 0.3
screenshot demo_12h_design.png
tap CheckAnswer
wait 1.1
screenshot demo_12i_design_result.png
wait-active EndShade 2
wait 0.8
screenshot demo_12j_design_end.png
tap Accept
wait 1.1
# --- end of matching and design ---
tap MiniGameClose
wait 0.5
# --- end of mini-games ---
)"
    // ---- the gallery from home: the photos the data folder has, a frame, saved, home ----
    R"(wait 0.6
tap Gallery
wait-scene GalleryScene 5
wait 1
screenshot demo_13a_gallery.png
tap FrameTab
wait 0.6
tap Frame_1
wait 0.6
screenshot demo_13b_gallery_framed.png
tap PhotoTab
wait 0.6
tap Save
wait 0.5
screenshot demo_13c_gallery_gate.png
# The demo's seed asks 6 x 8 here (another seed, or a change of the flow before here, asks another question).
tap GateDigit4
tap GateDigit8
tap GateOk
wait 0.5
tap ConfirmButton
wait 0.5
expect-file "Pictures/Gallerys/My img *.png"
tap BackToHome
wait-scene HomeScene 5
wait 0.6
# ---- end of the gallery ----
quit
)";

// ---- photo studio ----
/// In the studio, where the wardrobe's block ends: a backdrop, an effect, a sticker, a pose, a photo taken and
/// kept, the gallery closed, and back to decorating through the wardrobe.
constexpr const char* kDemoPhotoStudio = R"(# ---- photo studio ----
wait 0.4
tap Background_2
wait 0.4
tap Tab_ParticleEffect
wait 0.4
tap ParticleEffect_4
wait 0.4
tap Tab_PhotoSticker
wait 0.4
tap PhotoSticker_1
wait 0.4
tap LayerItem
wait 0.3
tap Tab_PoseAnim
wait 0.4
tap PoseAnim_2
wait 1.5
screenshot demo_09p_studio.png
tap CapturePhoto
wait 1.2
screenshot demo_09q_photo_preview.png
tap AceptCapture
wait 1
screenshot demo_09r_photo_kept.png
expect-active Gallery true
tap Back
wait 0.4
tap BackToWardRobe
wait-scene WardRobeScene 8
wait 0.6
tap Back
wait-scene DecorateScene 8
wait 0.6
# ---- end of photo studio ----
)";

/// The studio's block goes right after the wardrobe's, which ends in the studio.
std::string WithPhotoStudio(std::string script) {
    // This text has to match the closing comment line of the wardrobe block in kDemoAfterIroning
    // character for character, newline included. Rewording that line changes what the demo plays,
    // although it looks like a mere remark.
    const std::string marker = "# ---- end of the wardrobe ----\n";
    const size_t at = script.find(marker);
    // The studio block goes in just past the marker's newline, and its own last newline keeps the
    // following tap on StartOver on a separate line. The block ends in DecorateScene, so that tap
    // happens there and not in the studio. When the marker is not found the script comes back
    // unchanged, without the studio steps and without a message.
    if (at != std::string::npos) script.insert(at + marker.size(), kDemoPhotoStudio);
    return script;
}
// ---- end of photo studio ----

std::string DemoScript() {
    // The blocks are joined first because the marker lies in the last one. Inserting there,
    // instead of appending, keeps quit as the script's last command.
    return WithPhotoStudio(std::string(kDemoToMeasured) + SewAndIronDemo() + kDemoAfterIroning);
}

} // namespace

// Drags through one point in eight directions (between the sewing scene's marks Pull_0 .. Pull_7): whatever
// way the drawn seam's stretch runs, some of them pull against it, so enough rounds sew any prepared base.
std::string SewingPulls(int rounds) {
    // A round drags from Pull_k to the mark four further on, wrapping at eight: k = 1 gives Pull_1
    // to Pull_5, and k = 6 gives Pull_6 to Pull_2, since (6 + 4) % 8 = 2. Opposite marks are thus
    // joined in both directions within one round. Zero or fewer rounds give an empty string.
    std::string pulls;
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < 8; ++k)
            pulls += "drag-to Pull_" + std::to_string(k) + " Pull_" + std::to_string((k + 4) % 8) + " 0.4\n";
    // The last drag line ends in a newline too, so a caller can append its next command directly,
    // as SewAndIronDemo does.
    return pulls;
}

// Compares the name with the test scenes' own constants, case included, and registers at most one
// of them. The result covers test scenes only: the name of an ordinary scene such as LoadingScene
// gives false as well, although RegisterGame registers it. A further test scene needs its own
// branch here.
bool RegisterGameTestScene(const std::string& name) {
    if (name == game::ListTestSceneScript::kSceneName) {
        game::RegisterListTestScene();
        return true;
    }
    if (name == game::kPopupsTestSceneName) {
        game::RegisterPopupsTestScene();
        return true;
    }
    if (name == game::kEffectsTestSceneName) {
        game::RegisterEffectsTestScene();
        return true;
    }
    return false;
}

// Changes the config in place: title, startScene and demoScript are overwritten, whatever they
// held before. The build functions are handed over without being called, so these lines build no
// scene.
void RegisterGame(eng::AppConfig& config) {
    config.title = "Stitch Studio";
    game::LimitItemPictureSizes();
    // Name and builder belong together on each of these lines. A builder put beside another
    // scene's constant would still compile, and asking for that name would then open the wrong
    // scene.
    eng::SceneManager::Register(game::LoadingSceneScript::kSceneName, game::BuildLoadingScene);
    eng::SceneManager::Register(game::HomeSceneScript::kSceneName, game::BuildHomeScene);
    game::RegisterChooseScenes();
    eng::SceneManager::Register(game::MeasureSceneScript::kSceneName, game::BuildMeasureScene);
    eng::SceneManager::Register(game::DrawAndCutSceneScript::kSceneName, game::BuildDrawAndCutScene);
    // The demo text spells scene names out, such as SewingScene, and does not take them from these
    // constants. After a change to a constant's value, the matching wait-scene lines need the same
    // change, or the demo waits for a name that no longer comes up.
    eng::SceneManager::Register(game::SewingMachineSceneScript::kSceneName, game::BuildSewingScene);
    eng::SceneManager::Register(game::IronSceneScript::kSceneName, game::BuildIronScene);
    eng::SceneManager::Register(game::PatternSceneScript::kSceneName, game::BuildPatternScene);
    eng::SceneManager::Register(game::DecorateSceneScript::kSceneName, game::BuildDecorateScene);
    game::RegisterShopScene();
    eng::SceneManager::Register(game::WardRobeSceneScript::kSceneName, game::BuildWardRobeScene);
    eng::SceneManager::Register(game::PhotoSceneScript::kSceneName, game::BuildPhotoScene);
    eng::SceneManager::Register(game::GallerySceneScript::kSceneName, game::BuildGalleryScene);
    game::RegisterMiniGameScenes();
    game::RegisterPlaceholderScenes();
    // Using the constant from the registration above keeps the two in step. The demo's first
    // command waits for LoadingScene, so a different start scene also needs a different opening
    // there.
    config.startScene = game::LoadingSceneScript::kSceneName;
    // The pictures are filed under the scene's name, so this entry does not follow a change of
    // startScene by itself.
    config.firstPictures[game::LoadingSceneScript::kSceneName] = game::SplashPictures();
    // The script is assembled on each call, whether or not the run plays the demo.
    config.demoScript = DemoScript();
}
