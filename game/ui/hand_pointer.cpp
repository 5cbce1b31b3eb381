#include "game/ui/hand_pointer.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"

namespace game {

eng::Transform* HandPointer::Create(eng::Transform* parent, const std::string& name, eng::Vec2 fingertip) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetPivot({0, 1}); // the fingertip
    rt->SetSizeDelta({kSize, kSize});
    rt->SetAnchoredPosition(fingertip);
    auto* image = go->AddComponent<eng::UIImage>();
    if (auto sprite = eng::Resources::LoadSprite(kArt))
        image->SetSprite(sprite);
    else
        image->SetColor(eng::Color(1, 1, 1, 0)); // no art: an invisible hand rather than a white square
    image->SetRaycastTarget(false);
    // The hand points up and to the left: it pulls back down-right and presses in again, endlessly.
    eng::Tweens::AnchorPos(rt, fingertip + eng::Vec2(kBobDistance, -kBobDistance), kBobTime)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetEase(eng::Ease::InOutSine);
    go->SetActive(false);
    return rt;
}

} // namespace game
