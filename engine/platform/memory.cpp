/*
 * Trims the heap under glibc; compiles to an empty call elsewhere.
 */
#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void Memory::ReleaseFreed() {
#if defined(__GLIBC__)
    // 0 asks for no extra slack at the heap's top.
    malloc_trim(0);
#endif
}

} // namespace eng
