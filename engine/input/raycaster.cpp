/*
 * Holds the one list of live raycasters and the order that ranks their hits. The list sits inside
 * a function so that it exists before its first use, whichever file registers first. Objects add
 * themselves, and the destructor takes them out, so no destroyed raycaster stays listed.
 */
#include "engine/input/raycaster.h"

#include <algorithm>

namespace eng {
namespace {
std::vector<Raycaster*>& List() {
    static std::vector<Raycaster*> list;
    return list;
}
} // namespace

bool RaycastResult::FrontFirst(const RaycastResult& a, const RaycastResult& b) {
    const int pa = a.raycaster ? a.raycaster->sortPriority() : 0;
    const int pb = b.raycaster ? b.raycaster->sortPriority() : 0;
    if (pa != pb) return pa > pb;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    // Keeps otherwise equal hits in the order they were reported.
    return a.index < b.index;
}

Raycaster::~Raycaster() {
    UnregisterRaycaster();
}

void Raycaster::RegisterRaycaster() {
    if (!isRegistered()) List().push_back(this);
}

void Raycaster::UnregisterRaycaster() {
    std::erase(List(), this);
}

bool Raycaster::isRegistered() const {
    const auto& list = List();
    return std::find(list.begin(), list.end(), this) != list.end();
}

const std::vector<Raycaster*>& Raycaster::Registered() {
    return List();
}

} // namespace eng
