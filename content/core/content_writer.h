#pragma once
// ContentWriter: where generated content goes. Paths are relative, "/"-separated, and checked; files are
// written only when their bytes change (so the build's time stamps stay quiet) and always atomically.
//
//   builtin/<path>     the engine's built-in resources (Resources::Load by path, without extension rules:
//                      the path given is the file name under builtin/)
//   preview/<name>.png contact sheets for people to look at (not shipped)
//   <other>            anything else at the content root (bundles, manifest), through Write
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"

namespace content {

class ContentWriter {
public:
    explicit ContentWriter(std::string root);

    const std::string& root() const { return root_; }

    /// Any file under the content root.
    void Write(const std::string& relativePath, const std::vector<uint8_t>& bytes);
    void WriteText(const std::string& relativePath, const std::string& text);
    void WriteBuiltin(const std::string& path, const std::vector<uint8_t>& bytes) { Write("builtin/" + path, bytes); }
    void WriteBuiltinText(const std::string& path, const std::string& text) { WriteText("builtin/" + path, text); }
    /// PNG (8 bits per channel) under builtin/.
    void WriteBuiltinPng(const std::string& path, const eng::Image& image);
    /// JSON with sorted keys and 2-space indents, so the bytes never depend on insertion order.
    void WriteBuiltinJson(const std::string& path, const nlohmann::json& json);
    void WritePreview(const std::string& name, const eng::Image& image);

    /// Every file written in this run (relative to the root), for the content check and stale-file cleanup.
    const std::set<std::string>& written() const { return written_; }
    /// Counts per family, filled by the runner (family name -> files written).
    std::map<std::string, int> filesPerFamily;

private:
    std::string root_;
    std::set<std::string> written_;
};

} // namespace content
