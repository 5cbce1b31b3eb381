#pragma once
// HttpPost: sends one HTTP(S) POST with libcurl and waits for the answer, for worker threads (the analytics
// uploads). Bounded: connect and transfer timeouts, no redirects, the answer's body capped in size.
//
//     eng::HttpPostResult r = eng::HttpPost::Send("http://127.0.0.1:8080/collect", json);
//     if (!r.ok) eng::Log::Warning("%s", r.error.c_str());
//
// Thread-safe: each call has its own curl handle (freed by RAII). Only http:// and https:// URLs.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

struct HttpPostOptions {
    std::string contentType = "application/json";
    long connectTimeoutSeconds = 5;
    long transferTimeoutSeconds = 15;
    /// Longer answers are cut here (the request still counts as answered).
    size_t maxResponseBytes = size_t(64) << 10;
};

struct HttpPostResult {
    /// The server answered with a 2xx status.
    bool ok = false;
    /// The server sent an HTTP answer (any status).
    bool answered = false;
    long httpStatus = 0;
    std::string responseBody;
    /// One line saying what went wrong (empty when ok).
    std::string error;
};

class HttpPost {
public:
    /// Posts `body` to `url` and waits for the answer.
    static HttpPostResult Send(const std::string& url, std::string_view body, const HttpPostOptions& options = {});
};

} // namespace eng
