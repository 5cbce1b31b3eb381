// HTTP posts in the browser: the page's fetch, synchronous on the calling worker thread.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/assets/http_post.h"

namespace eng {

// Makes one blocking fetch and copies what is needed out of it before the Closer frees it on
// return.
HttpPostResult HttpPost::Send(const std::string& url, std::string_view body, const HttpPostOptions& options) {
    HttpPostResult result;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        result.error = "unsupported URL " + url;
        return result;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    // With SYNCHRONOUS the call returns after the transfer, so the headers and body that attr
    // points to need to live only as long as this function's locals and arguments.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(options.transferTimeoutSeconds * 1000);
    // Names and values alternate, and the null pointer marks the end of the list.
    const char* headers[] = {"Content-Type", options.contentType.c_str(), nullptr};
    attr.requestHeaders = headers;
    attr.requestData = body.data();
    attr.requestDataSize = body.size();
    struct Closer {
        void operator()(emscripten_fetch_t* f) const { emscripten_fetch_close(f); }
    };
    std::unique_ptr<emscripten_fetch_t, Closer> fetch(emscripten_fetch(&attr, url.c_str()));
    // A null fetch and a status of 0 are treated alike: answered stays false and httpStatus stays
    // 0.
    if (!fetch || fetch->status == 0) {
        result.error = url + ": no connection to the server";
        return result;
    }
    result.answered = true;
    result.httpStatus = fetch->status;
    result.ok = fetch->status >= 200 && fetch->status < 300;
    // The body is cut, not refused: with a cap of 65536, an answer of 100000 bytes keeps its first
    // 65536. It is kept for error statuses too.
    result.responseBody.assign(fetch->data, std::min<size_t>(fetch->numBytes, options.maxResponseBytes));
    if (!result.ok) result.error = url + ": HTTP status " + std::to_string(fetch->status);
    return result;
}

} // namespace eng
