#include "engine/assets/curl_library.h"

#include <dlfcn.h>

#include "engine/base/log.h"

namespace eng {
namespace {

// The soname of libcurl's ABI 4 (Debian's libcurl4).
constexpr const char* kLibraryName = "libcurl.so.4";

template <class Fn> bool Resolve(void* library, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    if (!fn) Log::Error("network: %s has no %s", kLibraryName, name);
    return fn != nullptr;
}

/// nullptr (with a log line) when the library or one of its calls is missing.
const CurlLibrary* Open() {
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Error("network: cannot open %s: %s", kLibraryName, dlerror());
        return nullptr;
    }
    static CurlLibrary curl;
    using GlobalInit = CURLcode (*)(long);
    GlobalInit globalInit = nullptr;
    const bool ok = Resolve(library, "curl_global_init", globalInit) &&
                    Resolve(library, "curl_easy_init", curl.easyInit) &&
                    Resolve(library, "curl_easy_setopt", curl.easySetopt) &&
                    Resolve(library, "curl_easy_perform", curl.easyPerform) &&
                    Resolve(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                    Resolve(library, "curl_easy_cleanup", curl.easyCleanup) &&
                    Resolve(library, "curl_easy_strerror", curl.easyStrerror) &&
                    Resolve(library, "curl_slist_append", curl.slistAppend) &&
                    Resolve(library, "curl_slist_free_all", curl.slistFreeAll);
    if (!ok) return nullptr; // the library stays open: the process is not going to download anyway
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("network: %s would not start", kLibraryName);
        return nullptr;
    }
    return &curl;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* library = Open(); // once, thread-safe
    return library;
}

} // namespace eng
