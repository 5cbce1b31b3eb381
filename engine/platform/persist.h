#pragma once
// Persist: tells the platform that files in the data folder changed. On the desktop the files are on disk
// already and this does nothing; in the browser the data folder lives in memory, copied to the page's
// storage (IndexedDB) soon after each change and when the page closes.
//
//     Files::WriteAllBytes(path, bytes);
//     eng::Persist::Soon();
namespace eng {

class Persist {
public:
    /// Asks for the changed files to be kept (at most one copy under way; changes meanwhile follow it).
    static void Soon();
};

} // namespace eng
