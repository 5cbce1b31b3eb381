// The browser has no programs to start: what the desktop hands to its opener (a link, a file to share or to
// keep) goes to the page instead, which opens a link in a new tab and offers a file as a download.
#include <emscripten/emscripten.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/process_launcher.h"

namespace eng {

bool ProcessLauncher::SpawnDetached(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        Log::Warning("ProcessLauncher: the browser starts no programs (%s)", args.empty() ? "" : args[0].c_str());
        return false;
    }
    // Runs on the page's thread, where the window and the file system are; the game does not wait for it.
    MAIN_THREAD_ASYNC_EM_ASM(
        {
            const target = UTF8ToString($0);
            _free($0);
            if (/^(https?:|mailto:)/.test(target)) {
                window.open(target, '_blank', 'noopener');
                return;
            }
            try {
                const bytes = FS.readFile(target);
                const link = document.createElement('a');
                link.href = URL.createObjectURL(new Blob([bytes]));
                link.download = target.split('/').pop();
                document.body.appendChild(link);
                link.click();
                link.remove();
                setTimeout(() => URL.revokeObjectURL(link.href), 10000);
            } catch (e) {
                console.warn('tailor: cannot offer ' + target + ': ' + e);
            }
        },
        strdup(args[1].c_str()));
    return true;
}

std::optional<std::string> ProcessLauncher::RunAndRead(const std::vector<std::string>&, double, size_t) {
    return std::nullopt;
}

} // namespace eng
