// The downloader's transfers in the browser: the page's fetch (Emscripten's fetch API, synchronous on the
// asset system's worker threads). File URLs read the browser's file system (the preloaded content).
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/downloader.h"
#include "engine/platform/files.h"
#include "engine/platform/reachability.h"

namespace eng {
namespace {

bool IsHttp(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

/// "file:///a%20b/c" -> "/a b/c".
std::string FilePath(const std::string& url) {
    std::string path;
    for (size_t i = std::strlen("file://"); i < url.size(); ++i) {
        // An escape needs two characters after the percent sign. A "%4" that ends the URL fails
        // this test and is copied as it stands.
        if (url[i] == '%' && i + 2 < url.size()) {
            path += char(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            // Skips the two hex digits; the loop's own step passes the percent sign. "%20" is read
            // as 0x20, one space.
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

// Lets a unique_ptr own the fetch, so each way out of Run after the request closes it and frees
// the body it holds.
struct FetchCloser {
    void operator()(emscripten_fetch_t* f) const { emscripten_fetch_close(f); }
};

} // namespace

Downloader::Downloader(DownloaderOptions options) : options_(options) {}

// File URLs are answered from the browser's file system and return early; the rest is one blocking
// fetch whose status decides the result. Bytes are copied into the result only on success.
DownloadResult Downloader::Run(const std::string& url, size_t maxBytes, bool headOnly,
                               const std::atomic<bool>* cancel) const {
    DownloadResult result;
    if (!IsHttp(url)) {
        if (url.rfind("file://", 0) != 0) {
            result.error = "unsupported URL " + url;
            return result;
        }
        const std::string path = FilePath(url);
        result.answered = Files::Exists(path);
        if (!result.answered) {
            result.error = url + ": no such file";
            result.failure = DownloadFailure::Refused;
            return result;
        }
        if (headOnly) return result;
        // A maxBytes of 0 means no limit here, as it does for the HTTP branch.
        std::optional<std::vector<uint8_t>> bytes =
            maxBytes > 0 ? Files::ReadAllBytes(path, maxBytes) : Files::ReadAllBytes(path);
        result.ok = bytes.has_value();
        if (result.ok) result.bytes = std::move(*bytes);
        if (!result.ok) {
            result.error = url + ": cannot read it, or larger than the expected " + std::to_string(maxBytes);
            result.failure = DownloadFailure::Refused;
            result.bytes.clear();
        }
        return result;
    }
    // The flag is read once, before the request: the synchronous fetch then holds this thread
    // until it ends.
    if (cancel && cancel->load()) {
        result.error = url + ": cancelled";
        result.failure = DownloadFailure::Cancelled;
        return result;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, headOnly ? "HEAD" : "GET");
    // SYNCHRONOUS makes emscripten_fetch return only when the transfer is over, which is why the
    // status can be read straight after it. LOAD_TO_MEMORY puts the whole body in fetch->data.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    // The option is in seconds and the field in milliseconds: 30 becomes 30000.
    attr.timeoutMSecs = static_cast<unsigned long>(options_.transferTimeoutSeconds * 1000);
    std::unique_ptr<emscripten_fetch_t, FetchCloser> fetch(emscripten_fetch(&attr, url.c_str()));
    // No request was made, so this returns before ReportAnswer and leaves the reachability state
    // alone.
    if (!fetch) {
        result.error = url + ": cannot start a transfer";
        return result;
    }
    const long status = fetch->status;
    result.httpStatus = status;
    result.answered = status != 0;
    // Status 0 means no HTTP answer came at all; an error page still has a status and goes to the
    // next branch.
    if (status == 0) {
        result.failure = DownloadFailure::NoNetwork;
        result.error = url + ": no connection to the server (network)";
    } else if (status < 200 || status >= 300) {
        result.failure = DownloadFailure::Refused;
        result.error = url + ": HTTP status " + std::to_string(status);
    } else if (maxBytes > 0 && !headOnly && size_t(fetch->numBytes) > maxBytes) {
        // The size is compared once the body is in memory. With maxBytes 1000, a body of 1000
        // bytes passes and one of 1001 is refused.
        result.failure = DownloadFailure::Refused;
        result.error = url + ": larger than the expected " + std::to_string(maxBytes) + " bytes";
    } else {
        result.ok = true;
        if (!headOnly) result.bytes.assign(fetch->data, fetch->data + fetch->numBytes);
    }
    // Any status counts as an answer, so a 404 reports true. File URLs and cancelled calls have
    // returned by now and report nothing.
    Reachability::ReportAnswer(result.answered);
    return result;
}

} // namespace eng
