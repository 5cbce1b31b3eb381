#pragma once
// GalleryFrameDataJson: which frame each saved photo has, kept in the data file "FrameData" as
//
//     {"FrameDataDict":{"638396640000000000_1":3}}
//
// (photo name -> the frame item's index). The gallery reads it when it starts:
//
//     GalleryFrameDataJson frames = GalleryFrameDataJson::LoadOrCreate();
//     frames.FrameDataDict[photoName] = frameIndex;
//     frames.Save();
//
// Photo names come back from a file: check them with eng::IsSafeRelativePath before building a path.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class GalleryFrameDataJson {
public:
    /// The data name of the file.
    static constexpr const char* kDataName = "FrameData";

    std::map<std::string, int> FrameDataDict;

    std::string ToJson() const;
    /// Parses the JSON form; nullopt (one warning) for text in any other form.
    static std::optional<GalleryFrameDataJson> FromJson(std::string_view text);

    /// The gallery's start: without a file, an empty record that is written at once; otherwise the file's
    /// record. A damaged file is moved aside (kept, one warning line) and replaced by an empty record.
    static GalleryFrameDataJson LoadOrCreate();
    /// Writes the record as the data file (in the background).
    void Save() const;
};

} // namespace game
