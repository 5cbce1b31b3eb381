#pragma once
// Resources: the content that ships inside the build, loaded synchronously by path (catalogue thumbnails,
// character templates, sample garments, outlines, sounds, JSON data). Paths are relative to the resource
// root, with "/" separators and without an extension where the kind implies one:
//
//     auto sprite = eng::Resources::LoadSprite("Outline/Girl_Dress_0");    // Outline/Girl_Dress_0.png
//     auto data = eng::Resources::LoadJson("Catalogue/items");            // .json, then .txt
//     auto clip = eng::Resources::LoadAudioBytes("Sounds/button");        // .wav, .ogg, then .mp3
//     if (auto factory = eng::Resources::LoadPrefab("CharacterPrefab/CharGirl")) factory(parent);
//
// The root is "<folder of the executable>/../content/builtin/" unless SetRoot chose another. A missing
// path gives nothing (nullptr / nullopt) and one log line; so does a path that is not a safe relative path
// (it could leave the root), a damaged PNG or bad JSON. Textures are shared: while any holder keeps the
// texture of a path, loading the path again gives the same texture. Prefabs are not files: LoadPrefab looks
// them up among the factories registered with Prefabs. Main thread only (textures need the GL context).
//
// Prefetch starts decoding pictures on background threads before they are needed (the first scene's
// pictures while the window and the GL context start); the load that later asks for one takes the decoded
// picture, waiting for it if its decode is still running:
//
//     eng::Resources::Prefetch({"Scenes/Loading/Backdrop", "Scenes/Home/Title"});
//     ...                                                  // open the window
//     auto sprite = eng::Resources::LoadSprite("Scenes/Loading/Backdrop");   // no decode here
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"

namespace eng {

class Resources {
public:
    /// Uses `folder` as the root from now on ("" = the default root).
    static void SetRoot(const std::string& folder);
    /// The root in use, with a trailing "/".
    static std::string Root();
    /// "<folder of the executable>/../content/builtin/".
    static std::string DefaultRoot();

    /// The bytes of the file at `path` exactly (extension included).
    static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    /// `path` + ".json" or + ".txt" (or `path` itself when it names a file), parsed.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    /// `path` + ".png" (or `path` itself), decoded.
    static std::optional<Image> LoadImage(const std::string& path);
    /// The picture at `path` on the GPU, shared with other holders of the same path.
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    /// A sprite over the whole picture at `path`.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path, Vec2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = 100.0f);
    /// `path` + ".wav", ".ogg" or ".mp3" (or `path` itself): the undecoded sound file for the audio module.
    static std::optional<std::vector<uint8_t>> LoadAudioBytes(const std::string& path);
    /// The file LoadAudioBytes would read, for the audio module to read itself when it needs it; "" (one
    /// log line) when there is none.
    static std::string FindAudioFile(const std::string& path);
    /// The factory registered with Prefabs under `path`; empty (one log line) when there is none.
    static Prefabs::Factory LoadPrefab(const std::string& path);

    /// Starts decoding `path` + ".png" for each path, each on a thread of its own; LoadImage (and so
    /// LoadTexture and LoadSprite) of one of these paths takes its picture once, waiting for its decode. A
    /// missing picture is logged here, as LoadImage would.
    static void Prefetch(const std::vector<std::string>& paths);

    /// Whether something is at `path` (itself, or with a .json or .png extension), without a log line: for
    /// callers that read a numbered series until it ends.
    static bool Exists(const std::string& path);
    /// Forgets the shared textures and the prefetched pictures not yet taken (the next load reads the file
    /// again).
    static void ClearCache();

private:
    /// The file for `path`: itself, or with the first extension whose file exists; "" when none.
    static std::string Find(const std::string& path, std::initializer_list<const char*> extensions);
};

} // namespace eng
