#pragma once
// The room both garment-list scenes stand in (the choose-model scene and the wardrobe): a backdrop drawn by
// the main camera behind the child, the child's shadow at its feet, and on the UI canvas the book on the
// right with a vertical list on its page (the list's own script is the scene's).
//
// The backdrop pictures are drawn for 16:9 with the child's spot (the mirror and the rug) at x 640 of 1920.
// On a wider screen the picture keeps its proportions at the screen's height and is moved so that spot is
// under the child, which stands in the middle of the room left of the book; mirrored copies at either side
// carry the wall and the floor on to the edges. On 16:9 and narrower screens it fills the screen.
//
//     eng::Camera* camera = BookRoom::BuildCamera(kRoomFallback);
//     BookRoom::BuildBackdrop(camera, "Scenes/WardRobe/Backdrop", kRoomFallback);
//     eng::UIImage* book = BookRoom::BuildBook(canvas->transform());
//     eng::GameObject* list = BookRoom::BuildList(book->transform(), "WardRobeList");   // add the scroller
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class BookRoom {
public:
    /// The main camera, clearing to `fallback` where no backdrop is drawn.
    static eng::Camera* BuildCamera(eng::Color fallback);
    /// A camera canvas behind every world object showing the picture at `path`, framed as above.
    static void BuildBackdrop(eng::Camera* camera, const std::string& path, eng::Color fallback);
    /// Where the backdrop's centre goes on a screen of that size, in canvas units from the canvas's centre,
    /// and its size; a 16:9 or narrower screen gets nothing (the picture fills the screen).
    struct Framing {
        eng::Vec2 centre{};
        eng::Vec2 size{};
    };
    static std::optional<Framing> FramingFor(float screenWidth, float screenHeight);
    /// The child's spot in the backdrop pictures (pixels from the left of 1920).
    static constexpr float kChildSpotX = 640;
    /// The child's shadow, a world sprite (the scene script places it under the feet).
    static eng::Transform* BuildShadow();
    /// The book at the right edge (its size and scale place the child, see ChooseModelSceneScript::ModelX).
    static eng::UIImage* BuildBook(eng::Transform* root);
    /// The list's object on the book's page, with a clear backdrop that takes drags and a vertical ScrollList.
    static eng::GameObject* BuildList(eng::Transform* book, const std::string& name);
    /// Where the first visit's hand points at the list's first cell (book units).
    static constexpr eng::Vec2 kListHandFingertip{-150, 345};
};

} // namespace game
