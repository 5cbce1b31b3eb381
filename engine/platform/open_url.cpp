/*
 * Checks a link and hands it to the opener program only if it passes.
 */
#include "engine/platform/open_url.h"

#include "engine/base/log.h"
#include "engine/platform/process_launcher.h"

namespace eng {

bool OpenUrl::IsAllowed(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!scheme || url.size() > 4096) return false;
    // Read as unsigned, so that UTF-8 bytes from 0x80 up pass instead of counting as negative
    // values.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenUrl::Open(const std::string& url, const std::string& opener) {
    if (!IsAllowed(url)) {
        Log::Warning("OpenUrl: refusing to open '%.80s'", url.c_str());
        return false;
    }
    return ProcessLauncher::SpawnDetached({opener, url});
}

} // namespace eng
