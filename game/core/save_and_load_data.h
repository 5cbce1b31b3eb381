#pragma once
// SaveAndLoadData: the game's small named JSON data files ("ItemUsedTimesLogDataName", "FrameData"). A data
// name N is the file "<data folder>/N.txt"; its content is the JSON text of one record.
//
//     SaveAndLoadData::SaveJson("FrameData", record.ToJson());   // returns at once, written in the background
//     std::string text = SaveAndLoadData::ReadJson("FrameData"); // "" (and "File not exist" at info level) if missing
//
// Writes go through one engine BackgroundWriter: each file is replaced atomically (temporary file, flush,
// rename), writes of one name happen in the order asked and the file ends with the content of the last
// request (a request still waiting when a newer one arrives is dropped). Reads are on the main thread and
// see the newest request: reading a name whose write is still under way first waits for the writer, which
// only ever holds a few small files.
//
// Damaged files: this class hands back text; the record that parses it decides it is damaged. It then calls
// MoveDamagedFileAside, which renames the file to "N.txt.damaged-<k>" with one warning line, so the next
// save starts a fresh file and the player's old bytes are kept for inspection rather than overwritten.
//
// Data names are names the game made: a name with a "/" or a ".." is refused (one error line, no file).
#include <cstddef>
#include <string>

namespace game {

class SaveAndLoadData {
public:
    /// Extension of every data file.
    static constexpr const char* kExtension = ".txt";

    /// Writes `DataContent` as the whole content of the file of `DataName` (in the background).
    static void SaveJson(const std::string& DataName, const std::string& DataContent);
    /// The whole content of the file of `DataName`; "" when it does not exist (one info line "File not
    /// exist": a first run has none) or cannot be read (one error line).
    static std::string ReadJson(const std::string& DataName);
    /// Whether the file of `DataName` exists (a save still under way counts once it is written).
    static bool CheckIfFileExist(const std::string& DataName);

    /// "<data folder>/<DataName>.txt"; "" for a name that is not a plain file name.
    static std::string FilePath(const std::string& DataName);
    /// Renames the file of `DataName` to "<DataName>.txt.damaged-<k>" (the first free k from 1) and logs
    /// one warning; returns the new path, or "" when there was no file or it could not be renamed.
    static std::string MoveDamagedFileAside(const std::string& DataName);

    /// Removes the file of `DataName` once the writes asked for it so far are done; false when there was none
    /// or it could not be removed (one error line).
    static bool Delete(const std::string& DataName);

    /// Blocks until every SaveJson so far is on disk (or has failed). For shutdown and tests.
    static void Flush();
    /// How many background writes have failed in this run.
    static size_t FailedWrites();
};

} // namespace game
