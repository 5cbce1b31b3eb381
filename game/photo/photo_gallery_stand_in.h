#pragma once
// The studio's gallery overlay until the gallery is built: a panel over the studio listing the newest photos
// (their small files, newest first, the one just accepted among them as soon as it is written) with a close
// button. The studio shows it after a photo is accepted and from its gallery button.
//
//     studio->objGalleryPopup = BuildPhotoGalleryStandIn(canvas);   // hidden until shown
#include "engine/base/ref.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

eng::GameObject* BuildPhotoGalleryStandIn(eng::Transform* canvas);

} // namespace game
