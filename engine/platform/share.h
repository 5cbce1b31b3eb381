#pragma once
// Share: the desktop's stand-in for a phone's share sheet. A file is handed to the system's opener (the
// program the desktop uses for that kind of file, through xdg-open, as one argument); a text goes to the
// clipboard (with its subject line first, when there is one), where the player can paste it anywhere.
//
//     eng::Share::File(dataFolder + "tailorcapture.png");
//     eng::Share::Text("Tailor", "Make clothes with me! https://example.org/app");
#include <string>

namespace eng {

class Share {
public:
    /// Opens the existing file with `opener`; false (one log line) when it is missing or cannot be opened.
    static bool File(const std::string& path, const std::string& opener = "xdg-open");
    /// Copies "subject\ntext" (or the text alone) to the clipboard; false (one log line) when SDL's video is
    /// not running or has no clipboard.
    static bool Text(const std::string& subject, const std::string& text);
};

} // namespace eng
