/*
 * Turns resource paths into files under one root and loads them as bytes, text, JSON, pictures,
 * textures or sprites. The loaders go through Find, which checks the path and tries the
 * extensions; prefabs are looked up in a registry instead. Two maps keyed by resource path hold
 * shared state: weak references to live textures, and futures of pictures being decoded ahead.
 * Sprites are built on LoadTexture, which uses LoadImage, which takes a prefetched picture before
 * it reads a file. The maps have no lock, so calls must stay on one thread.
 */
#include "engine/assets/resources.h"

#include <future>
#include <unordered_map>

#include "engine/assets/asset_system.h"
#include "engine/assets/json_reader.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/png_codec.h"

namespace eng {
namespace {

// An empty string stands for the default root. Being a function-local static, it is built on first
// use, whatever the order of other static set-up.
std::string& RootOverride() {
    static std::string root;
    return root;
}

// Weak pointers, so the cache does not keep a texture alive: it goes when its last holder lets go.
std::unordered_map<std::string, std::weak_ptr<Texture>>& Textures() {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> textures;
    return textures;
}

using PendingImage = std::future<std::optional<Image>>;

/// Pictures Prefetch is decoding (or has decoded), by resource path, until a load takes them.
std::unordered_map<std::string, PendingImage>& Prefetched() {
    static std::unordered_map<std::string, PendingImage> pictures;
    return pictures;
}

std::optional<Image> DecodeFile(const std::string& file) {
    Image image;
    if (!LoadPng(file, image)) return std::nullopt; // LoadPng logged
    return image;
}

bool IsRegularFile(const std::string& path) {
    return Files::Exists(path) && !Files::IsDirectory(path);
}

} // namespace

// The slash is added because Find joins root and path by plain concatenation. The caches are keyed
// by resource path, not by file, so entries from the old root would otherwise be served for the
// new one.
void Resources::SetRoot(const std::string& folder) {
    RootOverride() = folder;
    if (!RootOverride().empty() && RootOverride().back() != '/') RootOverride() += '/';
    ClearCache();
}

std::string Resources::Root() {
    return RootOverride().empty() ? DefaultRoot() : RootOverride();
}

std::string Resources::DefaultRoot() {
    return AssetSystem::DefaultContentRoot() + "builtin/";
}

// Extensions are tried in the order given, before the bare path: LoadJson of "Catalogue/items"
// tries items.json, items.txt, then items. A folder never matches, so a folder named items does
// not hide a missing file.
std::string Resources::Find(const std::string& path, std::initializer_list<const char*> extensions) {
    if (!IsSafeRelativePath(path)) {
        Log::Warning("Resources: '%s' is not a path inside the resources", path.c_str());
        return "";
    }
    const std::string base = Root() + path;
    for (const char* ext : extensions)
        if (IsRegularFile(base + ext)) return base + ext;
    if (IsRegularFile(base)) return base;
    Log::Warning("Resources: nothing at '%s'", path.c_str());
    return "";
}

bool Resources::Exists(const std::string& path) {
    if (!IsSafeRelativePath(path)) return false;
    const std::string base = Root() + path;
    return IsRegularFile(base) || IsRegularFile(base + ".json") || IsRegularFile(base + ".png");
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
    const std::string file = Find(path, {});
    if (file.empty()) return std::nullopt;
    return Files::ReadAllBytes(file);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const std::string file = Find(path, {});
    if (file.empty()) return std::nullopt;
    return Files::ReadAllText(file);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    const std::string file = Find(path, {".json", ".txt"});
    if (file.empty()) return std::nullopt;
    // Uses the parser's own size limit, so the file read is held to the same cap as the parse.
    auto text = Files::ReadAllText(file, JsonReader::kDefaultMaxBytes);
    if (!text) return std::nullopt;
    return JsonReader::Parse(*text, path);
}

std::optional<Image> Resources::LoadImage(const std::string& path) {
    if (auto it = Prefetched().find(path); it != Prefetched().end()) {
        // The future is moved out before its entry is erased, and get can be called only once. A
        // later load of this path therefore decodes the file again. If the decode failed, this
        // gives nullopt without a second try.
        PendingImage pending = std::move(it->second);
        Prefetched().erase(it);
        return pending.get();
    }
    const std::string file = Find(path, {".png"});
    if (file.empty()) return std::nullopt;
    return DecodeFile(file);
}

void Resources::Prefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // A path already waiting is left alone. Replacing its future would block here, as a future
        // from std::async waits for its task when destroyed.
        if (Prefetched().count(path)) continue;
        const std::string file = Find(path, {".png"});
        if (file.empty()) continue;
        // The async policy forces a thread; the default one could put the decode off until get.
        // std::async copies the file name, so the task does not depend on this loop's local, and
        // the task itself never touches the maps.
        Prefetched()[path] = std::async(std::launch::async, DecodeFile, file);
    }
}

// Looks for a live texture first, then decodes and uploads. A failure stores nothing, so the next
// call tries again.
std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path) {
    auto& textures = Textures();
    if (auto it = textures.find(path); it != textures.end())
        if (auto texture = it->second.lock()) return texture;
    auto image = LoadImage(path);
    if (!image) return nullptr;
    auto texture = Texture::FromImage(*image);
    if (!texture) return nullptr;
    texture->name = path;
    // Drops the entries of textures that are gone, so the map does not grow with each path ever
    // loaded.
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    textures[path] = texture;
    return texture;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path, Vec2 pivot, float pixelsPerUnit) {
    auto texture = LoadTexture(path);
    if (!texture) return nullptr;
    // Each call asks for a new sprite, as pivot and scale may differ; only the texture is shared.
    auto sprite = Sprite::Create(texture, pivot, pixelsPerUnit);
    if (sprite) sprite->name = path;
    return sprite;
}

std::optional<std::vector<uint8_t>> Resources::LoadAudioBytes(const std::string& path) {
    const std::string file = FindAudioFile(path);
    if (file.empty()) return std::nullopt;
    return Files::ReadAllBytes(file);
}

std::string Resources::FindAudioFile(const std::string& path) {
    return Find(path, {".wav", ".ogg", ".mp3"});
}

Prefabs::Factory Resources::LoadPrefab(const std::string& path) {
    if (!Prefabs::Has(path)) {
        Log::Warning("Resources: no prefab registered at '%s'", path.c_str());
        return {};
    }
    // The path is captured by value because the factory can outlive the argument. The prefab is
    // looked up again at each call.
    return [path](Transform* parent) { return Prefabs::Instantiate(path, parent); };
}

void Resources::ClearCache() {
    // Textures still held elsewhere live on, but the next load of such a path makes a second,
    // separate texture.
    Textures().clear();
    Prefetched().clear(); // each future waits for its decode as it goes
}

} // namespace eng
