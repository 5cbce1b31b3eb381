#include "engine/assets/http_post.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace eng {
namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct Answer {
    std::string* body = nullptr;
    size_t maxBytes = 0;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* a = static_cast<Answer*>(user);
    const size_t n = size * count;
    const size_t room = a->maxBytes > a->body->size() ? a->maxBytes - a->body->size() : 0;
    a->body->append(data, std::min(n, room)); // the rest is read and dropped
    return n;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpPostResult HttpPost::Send(const std::string& url, std::string_view body, const HttpPostOptions& options) {
    HttpPostResult result;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        result.error = "not an http(s) URL: " + url;
        return result;
    }
    GlobalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    const std::string contentType = "Content-Type: " + options.contentType;
    curl_slist* rawHeaders = curl_slist_append(nullptr, contentType.c_str());
    rawHeaders = curl_slist_append(rawHeaders, "Expect:"); // send the body at once, no 100-continue round trip
    std::unique_ptr<curl_slist, SlistDeleter> headers(rawHeaders);

    Answer answer{&result.responseBody, options.maxResponseBytes};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.transferTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);

    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = status;
    result.answered = status != 0;
    if (status != 0 && (status < 200 || status >= 300))
        result.error = url + ": HTTP status " + std::to_string(status);
    else if (code != CURLE_OK)
        result.error = url + ": " + curl_easy_strerror(code);
    else
        result.ok = true;
    return result;
}

} // namespace eng
