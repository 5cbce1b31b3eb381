#pragma once
// Raycaster: something the EventSystem asks "what is under this screen point?". Each kind of clickable thing
// has its raycaster kind and registers its instances while they are live:
//   - GraphicRaycaster (engine/ui): the raycast-target graphics of one canvas; isUI() true.
//   - a physics raycaster (engine/physics, to come): 2D colliders seen through a camera, for pointer events
//     on world objects; it answers isUI() false so that IsPointerOverUI ignores it, and a sortPriority()
//     below the screen-space canvases.
//
//     class GraphicRaycaster : public Behaviour, public Raycaster {
//         void OnEnable() override { RegisterRaycaster(); }
//         void OnDisable() override { UnregisterRaycaster(); }
//         void Raycast(Vec2 screenPixels, std::vector<RaycastResult>& out) override;
//     };
//
// The EventSystem sorts the hits of all raycasters front-most first (RaycastResult::FrontFirst) and sends
// events to the first one.
#include <vector>

#include "engine/base/math.h"

namespace eng {

class GameObject;
class Raycaster;

/// One hit. Valid during the frame it was made in only (it holds plain pointers).
struct RaycastResult {
    GameObject* object = nullptr;
    /// Filled in by the EventSystem.
    Raycaster* raycaster = nullptr;
    /// Front to back across raycasters, highest first: the raycaster's sortPriority, then sortingLayer, then
    /// sortingOrder (a canvas's sorting order), then depth (draw order: drawn later = higher = in front), then
    /// the smaller distance, then the order the raycasters reported the hits in.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0;
    Vec2 screenPosition{};
    Vec3 worldPosition{};
    /// Place among all results of one raycast before sorting (filled in by the EventSystem).
    int index = 0;

    bool isValid() const { return object != nullptr; }
    /// The sort order described above: true when a is in front of b.
    static bool FrontFirst(const RaycastResult& a, const RaycastResult& b);
};

class Raycaster {
public:
    Raycaster() = default;
    Raycaster(const Raycaster&) = delete;
    Raycaster& operator=(const Raycaster&) = delete;
    /// Unregisters itself.
    virtual ~Raycaster();

    /// Appends the hits at a point (pixels from the bottom-left of the screen), in any order.
    virtual void Raycast(Vec2 screenPixels, std::vector<RaycastResult>& out) = 0;
    /// Hits of a raycaster with a higher priority lie in front of all hits of lower ones.
    virtual int sortPriority() const { return 0; }
    /// Whether its hits count as "the pointer is over the UI".
    virtual bool isUI() const { return true; }

    void RegisterRaycaster();
    void UnregisterRaycaster();
    bool isRegistered() const;

    /// The live raycasters in registration order.
    static const std::vector<Raycaster*>& Registered();
};

} // namespace eng
