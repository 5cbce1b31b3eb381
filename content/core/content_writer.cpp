/*
 * Turns text, JSON and images into bytes and sends them all through Write, the one place that
 * checks a path, records it and touches the disk.
 */
#include "content/core/content_writer.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/png_codec.h"

namespace content {

ContentWriter::ContentWriter(std::string root) : root_(std::move(root)) {
    // An empty root stays empty, so paths are then relative to the working directory rather than
    // to "/".
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

void ContentWriter::Write(const std::string& relativePath, const std::vector<uint8_t>& bytes) {
    if (!eng::IsSafeRelativePath(relativePath)) throw std::runtime_error("unsafe content path: " + relativePath);
    // Recorded before the comparison below, so that an unchanged file still counts as written in
    // this run. A path may be used once, even with the same bytes.
    if (!written_.insert(relativePath).second) throw std::runtime_error("content written twice: " + relativePath);
    const std::string path = root_ + relativePath;
    if (auto old = eng::Files::ReadAllBytes(path); old && *old == bytes) return;
    // Reached only when the old bytes could not be matched; the target folder may not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!eng::Files::WriteAllBytes(path, bytes)) throw std::runtime_error("cannot write " + path);
}

void ContentWriter::WriteText(const std::string& relativePath, const std::string& text) {
    Write(relativePath, std::vector<uint8_t>(text.begin(), text.end()));
}

void ContentWriter::WriteBuiltinPng(const std::string& path, const eng::Image& image) {
    WriteBuiltin(path, eng::EncodePng(image));
}

void ContentWriter::WriteBuiltinJson(const std::string& path, const nlohmann::json& json) {
    WriteBuiltinText(path, json.dump(2) + "\n");
}

void ContentWriter::WritePreview(const std::string& name, const eng::Image& image) {
    Write("preview/" + name + ".png", eng::EncodePng(image));
}

} // namespace content
