/*
 * Sends one HTTP POST through libcurl on the calling thread and blocks until the transfer ends.
 * Send checks the scheme and the library, sets up a handle and header list owned by smart
 * pointers, and runs the transfer. Meanwhile curl hands the answer to OnData, which appends to the
 * result's body up to a cap. The status and the curl code then decide between success and an error
 * line. Nothing is kept between calls.
 */
#include "engine/assets/http_post.h"

#include <algorithm>
#include <memory>

#include "engine/assets/curl_library.h"

namespace eng {
namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { CurlLibrary::Opened().easyCleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { CurlLibrary::Opened().slistFreeAll(list); }
};

struct Answer {
    std::string* body = nullptr;
    size_t maxBytes = 0;
};

// Returns the full n even when bytes are dropped, because curl takes a smaller count as a write
// error and stops. With a cap of 65536 and 60000 bytes stored, a piece of 16384 adds 5536 and
// still returns 16384.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* a = static_cast<Answer*>(user);
    const size_t n = size * count;
    // Compared before subtracting, since size_t would wrap to a huge room if the body were ever
    // above the cap.
    const size_t room = a->maxBytes > a->body->size() ? a->maxBytes - a->body->size() : 0;
    a->body->append(data, std::min(n, room)); // the rest is read and dropped
    return n;
}

} // namespace

HttpPostResult HttpPost::Send(const std::string& url, std::string_view body, const HttpPostOptions& options) {
    HttpPostResult result;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        result.error = "not an http(s) URL: " + url;
        return result;
    }
    if (!CurlLibrary::Get()) {
        result.error = "cannot start a transfer (no network library)";
        return result;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(CurlLibrary::Opened().easyInit());
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    const std::string contentType = "Content-Type: " + options.contentType;
    curl_slist* rawHeaders = CurlLibrary::Opened().slistAppend(nullptr, contentType.c_str());
    rawHeaders =
        CurlLibrary::Opened().slistAppend(rawHeaders, "Expect:"); // send the body at once, no 100-continue round trip
    // curl keeps only the pointer to this list, so the list must live until easyPerform has
    // returned.
    std::unique_ptr<curl_slist, SlistDeleter> headers(rawHeaders);

    Answer answer{&result.responseBody, options.maxResponseBytes};
    CURL* c = curl.get();
    CurlLibrary::Opened().easySetopt(c, CURLOPT_URL, url.c_str());
    CurlLibrary::Opened().easySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: its 3xx status comes back and is reported as an error below.
    CurlLibrary::Opened().easySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which matters when transfers run on several
    // threads.
    CurlLibrary::Opened().easySetopt(c, CURLOPT_NOSIGNAL, 1L);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_TIMEOUT, options.transferTimeoutSeconds);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_POST, 1L);
    // curl does not copy the body, so the caller's bytes must stay valid until Send returns. A
    // string_view need not end in NUL, hence the explicit size on the next option.
    CurlLibrary::Opened().easySetopt(c, CURLOPT_POSTFIELDS, body.data());
    CurlLibrary::Opened().easySetopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    CurlLibrary::Opened().easySetopt(c, CURLOPT_HTTPHEADER, headers.get());
    CurlLibrary::Opened().easySetopt(c, CURLOPT_WRITEFUNCTION, OnData);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_WRITEDATA, &answer);

    const CURLcode code = CurlLibrary::Opened().easyPerform(c);
    long status = 0;
    CurlLibrary::Opened().easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = status;
    result.answered = status != 0;
    // The status is looked at first, so a 500 is reported as such whatever the curl code. A 200
    // whose body then times out falls to the next branch: answered, but not ok.
    if (status != 0 && (status < 200 || status >= 300))
        result.error = url + ": HTTP status " + std::to_string(status);
    else if (code != CURLE_OK)
        result.error = url + ": " + CurlLibrary::Opened().easyStrerror(code);
    else
        result.ok = true;
    return result;
}

} // namespace eng
