/*
 * Turns a share request into a detached opener process for a file, or a clipboard write for a
 * text, and reports the outcome as a bool.
 */
#include "engine/platform/share.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/process_launcher.h"

namespace eng {

bool Share::File(const std::string& path, const std::string& opener) {
    // A leading '-' is refused because an opener would take such a path for an option.
    if (path.empty() || path[0] == '-' || !Files::Exists(path) || Files::IsDirectory(path)) {
        Log::Warning("Share: no file at '%s'", path.c_str());
        return false;
    }
    return ProcessLauncher::SpawnDetached({opener, path});
}

bool Share::Text(const std::string& subject, const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Warning("Share: no clipboard without SDL video");
        return false;
    }
    const std::string all = subject.empty() ? text : subject + "\n" + text;
    if (SDL_SetClipboardText(all.c_str()) != 0) {
        Log::Warning("Share: cannot copy to the clipboard: %s", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace eng
