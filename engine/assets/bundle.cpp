/*
 * Converts between an archive's bytes and a name-to-range index. Parse walks the index records
 * with a bounds-checked cursor, tests the collected ranges once the end of the index is known, and
 * only then moves the file into the Bundle. Find afterwards hands out views into that single
 * buffer, without copying. Write lays out the same format front to back, which works because it
 * computes the index size before emitting the first offset.
 */
#include "engine/assets/bundle.h"

#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"

namespace eng {
namespace {

constexpr char kMagic[4] = {'T', 'B', 'U', 'N'};
constexpr size_t kHeaderSize = 12;

/// Reads little-endian numbers from a byte range, failing (not overrunning) at its end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool Read(uint64_t& value, int width) {
        // pos_ never passes the end, so this subtraction cannot wrap.
        if (bytes_.size() - pos_ < size_t(width)) return false;
        value = 0;
        // Byte i lands at bit 8 * i, so the bytes 01 02 read with width 2 give 0x0201 = 513 on a
        // host of either byte order.
        for (int i = 0; i < width; ++i)
            value |= uint64_t(bytes_[pos_ + i]) << (8 * i);
        pos_ += width;
        return true;
    }
    bool ReadText(std::string& out, size_t length) {
        if (bytes_.size() - pos_ < length) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }
    size_t position() const { return pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

void Put(std::vector<uint8_t>& out, uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

} // namespace

std::optional<Bundle> Bundle::Parse(std::vector<uint8_t> file, const std::string& label) {
    auto fail = [&](const char* why) -> std::optional<Bundle> {
        Log::Warning("bundle %s rejected: %s", label.c_str(), why);
        return std::nullopt;
    };
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic, 4) != 0) return fail("not a bundle file");
    Reader reader(file);
    uint64_t magic = 0, version = 0, count = 0;
    // The size check above guarantees these 12 bytes, so the results need no test; the magic is
    // read again only to move the cursor past it.
    reader.Read(magic, 4);
    reader.Read(version, 4);
    reader.Read(count, 4);
    if (version != kFormatVersion) return fail("unknown format version");
    if (count > kMaxEntries) return fail("too many entries");

    Bundle bundle;
    std::vector<std::pair<std::string, Range>> entries;
    entries.reserve(size_t(count));
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t length = 0;
        std::string name;
        Range range;
        if (!reader.Read(length, 2)) return fail("truncated index");
        if (length == 0 || length > kMaxNameLength) return fail("bad entry name length");
        if (!reader.ReadText(name, size_t(length)) || !reader.Read(range.offset, 8) || !reader.Read(range.size, 8))
            return fail("truncated index");
        if (!IsSafeRelativePath(name)) return fail("an entry name leaves the bundle's folder");
        entries.emplace_back(std::move(name), range);
    }
    const uint64_t dataStart = reader.position();
    const uint64_t fileSize = file.size();
    // With a 100-byte file, offset 90 and size 20 fail because 20 > 100 - 90.
    for (auto& [name, range] : entries) {
        // Written so that no sum can overflow: offset and size are each bounded by the file size first.
        if (range.offset < dataStart || range.offset > fileSize || range.size > fileSize - range.offset)
            return fail("an entry lies outside the file (truncated?)");
        if (!bundle.index_.emplace(std::move(name), range).second) return fail("an entry name appears twice");
    }
    // The index stores offsets, not pointers, so it stays valid when the buffer or the whole
    // Bundle moves.
    bundle.file_ = std::move(file);
    return bundle;
}

std::vector<uint8_t> Bundle::Write(const std::vector<Source>& entries) {
    size_t indexSize = kHeaderSize;
    for (const auto& e : entries)
        indexSize += 2 + e.name.size() + 16;
    std::vector<uint8_t> out;
    size_t total = indexSize;
    for (const auto& e : entries)
        total += e.bytes.size();
    out.reserve(total);
    for (char c : kMagic)
        out.push_back(uint8_t(c));
    Put(out, kFormatVersion, 4);
    Put(out, entries.size(), 4);
    // Entries "a" (3 bytes) and "bc" (5 bytes) need an index of 12 + 19 + 20 = 51 bytes, so their
    // offsets are 51 and 54 and the file ends at 59.
    uint64_t offset = indexSize;
    for (const auto& e : entries) {
        Put(out, e.name.size(), 2);
        out.insert(out.end(), e.name.begin(), e.name.end());
        Put(out, offset, 8);
        Put(out, e.bytes.size(), 8);
        offset += e.bytes.size();
    }
    // Must follow the order of the index loop, or the offsets written there point at the wrong
    // bytes.
    for (const auto& e : entries)
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    return out;
}

// The span is valid only while this Bundle keeps its buffer. A zero-length entry also gives an
// empty span, so only `found` tells it from a missing one.
std::span<const uint8_t> Bundle::Find(const std::string& name, bool* found) const {
    auto it = index_.find(name);
    if (found) *found = it != index_.end();
    if (it == index_.end()) return {};
    return std::span<const uint8_t>(file_.data() + it->second.offset, size_t(it->second.size));
}

} // namespace eng
