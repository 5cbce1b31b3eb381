/*
 * Looks up scene objects by name or path and reads from their components what shows on screen. A
 * lookup picks how to compare from the form of the string, then searches the loaded scenes with
 * one shared helper that favours active objects. The readers try component types in a fixed order
 * and return nullopt when none fits, so a caller can tell "does not apply" from an empty or false
 * value. Nothing is cached here: each call reads the live tree, and ScreenRect may also refresh a
 * canvas layout first.
 */
#include "engine/testing/object_probe.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {
namespace {

/// The first object `match` accepts, preferring active ones.
template <class Match> GameObject* FindPreferringActive(const std::vector<Scene*>& scenes, Match&& match) {
    // Kept across scenes, so an active match in a later scene wins over an inactive one in an
    // earlier scene.
    GameObject* inactive = nullptr;
    for (Scene* scene : scenes) {
        GameObject* found = nullptr;
        // The callback cannot end the walk, so once an active match is found the remaining objects
        // are just passed over.
        scene->ForEachObject([&](GameObject& go) {
            if (found || !match(go)) return;
            if (go.activeInHierarchy())
                found = &go;
            else if (!inactive)
                inactive = &go;
        });
        if (found) return found;
    }
    return inactive;
}

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer must release it with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    // A name that cannot be demangled is used in its raw form.
    std::string out = status == 0 && name ? name.get() : type.name();
    // "eng::Button" -> "Button"; a class local to a source file reads without its anonymous namespace.
    for (const std::string_view noise : {"(anonymous namespace)::", "eng::"})
        for (size_t at = out.find(noise); at != std::string::npos; at = out.find(noise))
            out.erase(at, noise.size());
    return out;
}

} // namespace

GameObject* FindScriptObject(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    // "TestScene:/Canvas/PlayButton" has its colon at index 9, so the path starts at 11 as
    // "Canvas/PlayButton", without a leading slash, as Path() writes it.
    if (const size_t colon = nameOrPath.find(":/"); colon != std::string::npos) {
        const std::string sceneName = nameOrPath.substr(0, colon);
        const std::string path = nameOrPath.substr(colon + 2);
        // Several loaded scenes can share a name; all of them are searched, in load order.
        std::vector<Scene*> scenes;
        for (Scene* scene : SceneManager::AllScenes())
            if (scene->name() == sceneName) scenes.push_back(scene);
        return FindPreferringActive(scenes, [&](GameObject& go) { return go.Path() == path; });
    }
    const std::vector<Scene*> scenes = SceneManager::AllScenes();
    // A slash means the whole path is compared; a plain word is compared with the object's own
    // name at any depth.
    if (nameOrPath.find('/') != std::string::npos)
        return FindPreferringActive(scenes, [&](GameObject& go) { return go.Path() == nameOrPath; });
    return FindPreferringActive(scenes, [&](GameObject& go) { return go.name == nameOrPath; });
}

std::string ScriptPath(const GameObject& object) {
    // An object outside any scene gets an empty scene part, giving ":/Root/Child".
    return (object.scene() ? object.scene()->name() : std::string()) + ":/" + object.Path();
}

std::vector<std::string> ComponentTypeNames(const GameObject& object) {
    std::vector<std::string> names;
    // typeid of the dereferenced pointer names the concrete component class, not the base class it
    // is held by.
    for (const auto& component : object.components())
        names.push_back(Demangle(typeid(*component)));
    return names;
}

std::optional<Rect> ScreenRect(const GameObject& object, int screenWidth, int screenHeight) {
    auto boundsOf = [](const Vec2* points, size_t count) {
        // Starts from the first point, so count must be at least 1. Corners (10, 40) and (30, 20)
        // give lo (10, 20) and hi (30, 40), whatever their order.
        Vec2 lo = points[0], hi = points[0];
        for (size_t i = 1; i < count; ++i) {
            lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
            hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
        }
        return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    };
    if (RectTransform* rect = object.rectTransform()) {
        Canvas* canvas = object.GetComponentInParent<Canvas>();
        // A RectTransform outside any canvas has no place on screen, and the camera is not tried
        // for it.
        if (!canvas) return std::nullopt;
        // A nested canvas is placed by its root, so both the layout and the conversion to pixels
        // go through the root.
        Canvas* root = canvas->rootCanvas();
        // The renderer lays canvases out for the screen every frame; do it here too so that a rectangle read
        // before the first frame (or after a resize) is where the next frame will draw it.
        if (root->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay &&
            (root->screenWidth() != screenWidth || root->screenHeight() != screenHeight))
            root->UpdateRootLayout(screenWidth, screenHeight);
        Vec2 corners[4];
        const auto world = rect->GetWorldCorners();
        for (size_t i = 0; i < 4; ++i)
            corners[i] = root->WorldToScreen(world[i].xy());
        return boundsOf(corners, 4);
    }
    Camera* camera = Camera::main();
    // Without a main camera, the first of the existing ones stands in.
    if (!camera && !Camera::allCameras().empty()) camera = Camera::allCameras().front();
    if (!camera) return std::nullopt;
    auto toScreen = [&](const Vec2(&world)[4]) {
        Vec2 corners[4];
        // All four corners are projected, because a turned camera can make any of them the
        // outermost one.
        for (size_t i = 0; i < 4; ++i)
            corners[i] = camera->WorldToScreenPoint(Vec3(world[i])).xy();
        return boundsOf(corners, 4);
    };
    // A renderer without a sprite falls through to the text and then to the point at the object's
    // position.
    if (auto* renderer = object.GetComponent<SpriteRenderer>(); renderer && renderer->sprite) {
        const Rect b = renderer->bounds();
        const Vec2 world[4] = {b.min(), {b.xMax(), b.y}, b.max(), {b.x, b.yMax()}};
        return toScreen(world);
    }
    if (auto* text = object.GetComponent<TextMesh>()) {
        // The text block's box is in the object's local space.
        const Rect b = text->bounds();
        const Transform& t = *object.transform();
        // Each corner is transformed by itself, so the object's rotation and scale count in the
        // final box.
        const Vec2 world[4] = {t.TransformPoint(Vec3(b.min())).xy(), t.TransformPoint({b.xMax(), b.y, 0}).xy(),
                               t.TransformPoint(Vec3(b.max())).xy(), t.TransformPoint({b.x, b.yMax(), 0}).xy()};
        return toScreen(world);
    }
    const Vec2 p = camera->WorldToScreenPoint(object.transform()->position()).xy();
    return Rect(p.x, p.y, 0, 0);
}

std::optional<std::string> TextOf(const GameObject& object) {
    // UI text comes first, so an object with both components reports the UI one.
    if (auto* text = object.GetComponent<Text>()) return text->text();
    if (auto* text = object.GetComponent<TextMesh>()) return text->text();
    return std::nullopt;
}

std::optional<std::string> SpriteNameOf(const GameObject& object) {
    // A component without a sprite gives "", while nullopt means that there is neither component.
    if (auto* image = object.GetComponent<UIImage>()) return image->sprite() ? image->sprite()->name : "";
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) return renderer->sprite ? renderer->sprite->name : "";
    return std::nullopt;
}

std::optional<bool> InteractableOf(const GameObject& object) {
    // false means a selectable that refuses clicks now; an object without one gives nullopt.
    if (auto* selectable = object.GetComponent<Selectable>()) return selectable->IsInteractable();
    return std::nullopt;
}

std::optional<Color> ColorOf(const GameObject& object) {
    // Asking for the Graphic base covers the UI graphics in one step, before the world components
    // are tried.
    if (auto* graphic = object.GetComponent<Graphic>()) return graphic->color();
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) return renderer->color;
    if (auto* text = object.GetComponent<TextMesh>()) return text->color;
    return std::nullopt;
}

} // namespace eng
