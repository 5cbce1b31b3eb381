#pragma once
// OpenUrl: hands a web link to the system browser (the game's store and info links). Only http, https and
// mailto links are opened, and only ones without control characters; on the desktop the link goes to
// xdg-open as one argument (ProcessLauncher, no shell).
//
//     if (!eng::OpenUrl::Open("https://example.org/privacy")) ShowError();
#include <string>

namespace eng {

class OpenUrl {
public:
    /// True for an http://, https:// or mailto: link with no spaces or control characters.
    static bool IsAllowed(const std::string& url);
    /// Opens the link with `opener` (a program given the link as its only argument). False (one log line)
    /// for a link that is not allowed or an opener that cannot be started.
    static bool Open(const std::string& url, const std::string& opener = "xdg-open");
};

} // namespace eng
