#pragma once
// Bundle: the archive that content bundles are stored in, local and remote alike. One file holds any number
// of named entries (a PNG picture, a JSON file, raw bytes) with no folders on disk:
//
//     offset  size  field
//     0       4     magic "TBUN"
//     4       4     format version, little-endian (1)
//     8       4     entry count N, little-endian
//     12      ...   N index records: name length L (2 bytes), L bytes of name, offset (8 bytes), size (8 bytes),
//                   every number little-endian; the offset counts from the start of the file
//     ...           the entries' bytes, each lying after the index and inside the file
//
// Bundles are downloaded and may be hostile: Parse checks the magic, the version, the counts and lengths,
// that every entry lies inside the file (a truncated file fails) and that every name passes
// IsSafeRelativePath and appears once. A bad bundle gives nullopt and one log line.
//
//     std::vector<uint8_t> file = eng::Bundle::Write({{"Frame_3.png", png}});
//     if (auto bundle = eng::Bundle::Parse(std::move(file), "frames")) auto bytes = bundle->Find("Frame_3.png");
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Bundle {
public:
    static constexpr uint32_t kFormatVersion = 1;
    static constexpr size_t kMaxEntries = 65536;
    static constexpr size_t kMaxNameLength = 1024;

    /// One entry for Write.
    struct Source {
        std::string name;
        std::vector<uint8_t> bytes;
    };

    /// Checks and indexes `file`; `label` names the bundle in the log line of a failure.
    static std::optional<Bundle> Parse(std::vector<uint8_t> file, const std::string& label);
    /// The bytes of a bundle holding `entries` in the given order. Names are not checked here.
    static std::vector<uint8_t> Write(const std::vector<Source>& entries);

    /// The bytes of the entry called `name`, or an empty span with found = false.
    std::span<const uint8_t> Find(const std::string& name, bool* found = nullptr) const;
    bool Contains(const std::string& name) const { return index_.count(name) != 0; }
    size_t EntryCount() const { return index_.size(); }
    size_t SizeBytes() const { return file_.size(); }
    /// The whole file.
    std::span<const uint8_t> bytes() const { return file_; }

private:
    struct Range {
        uint64_t offset = 0;
        uint64_t size = 0;
    };
    std::vector<uint8_t> file_;
    std::unordered_map<std::string, Range> index_;
};

} // namespace eng
