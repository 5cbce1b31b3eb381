// The browser's data folder is in memory: the page copies it to IndexedDB (web/tailor_page.js,
// tailorPersistSoon) on its own thread, whichever thread wrote.
#include <emscripten/emscripten.h>

#include "engine/platform/persist.h"

namespace eng {

void Persist::Soon() {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module['tailorPersistSoon']) Module['tailorPersistSoon']();
    });
}

} // namespace eng
