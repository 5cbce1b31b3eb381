// The downloader's transfers on libcurl (the desktop builds).
#include "engine/assets/downloader.h"

#include <memory>

#include "engine/assets/curl_library.h"
#include "engine/platform/reachability.h"

namespace eng {
namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { CurlLibrary::Opened().easyCleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct Transfer {
    std::vector<uint8_t>* out = nullptr;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (n > t->maxBytes - t->out->size()) {
        t->tooLarge = true;
        return 0; // makes curl stop with CURLE_WRITE_ERROR
    }
    t->out->insert(t->out->end(), data, data + n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

bool IsHttp(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

/// Whether a failed transfer had reached the server: a connection was made (curl timed it) or the failure is
/// one that only a connected transfer can have.
bool ReachedServer(CURL* c, CURLcode code) {
    if (code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR || code == CURLE_PARTIAL_FILE)
        return true;
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY)
        return false;
    curl_off_t connectMicros = 0;
    return CurlLibrary::Opened().easyGetinfo(c, CURLINFO_CONNECT_TIME_T, &connectMicros) == CURLE_OK &&
           connectMicros > 0;
}

} // namespace

// The network library starts at the first transfer (on a worker), not while the game starts up: its set-up
// reads the TLS configuration, which the first frame does not need.
Downloader::Downloader(DownloaderOptions options) : options_(options) {}

DownloadResult Downloader::Run(const std::string& url, size_t maxBytes, bool headOnly,
                               const std::atomic<bool>* cancel) const {
    DownloadResult result;
    const bool http = IsHttp(url);
    if (!http && url.rfind("file://", 0) != 0) {
        result.error = "unsupported URL " + url;
        return result;
    }
    if (!CurlLibrary::Get()) {
        result.error = "cannot start a transfer (no network library)";
        return result;
    }
    CurlHandle curl(CurlLibrary::Opened().easyInit());
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Transfer transfer{&result.bytes, maxBytes, false, cancel};
    CURL* c = curl.get();
    CurlLibrary::Opened().easySetopt(c, CURLOPT_URL, url.c_str());
    CurlLibrary::Opened().easySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    CurlLibrary::Opened().easySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_FAILONERROR, 1L); // an error page is not content: stop before its body
    CurlLibrary::Opened().easySetopt(c, CURLOPT_NOSIGNAL, 1L);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_TIMEOUT, options_.transferTimeoutSeconds);
    // Below one byte a second for stallSeconds: nothing is coming.
    CurlLibrary::Opened().easySetopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_LOW_SPEED_TIME, options_.stallSeconds);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_WRITEFUNCTION, OnData);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_WRITEDATA, &transfer);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_NOPROGRESS, 0L);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    CurlLibrary::Opened().easySetopt(c, CURLOPT_XFERINFODATA, &transfer);
    if (headOnly) CurlLibrary::Opened().easySetopt(c, CURLOPT_NOBODY, 1L);
    if (maxBytes > 0 && !headOnly) CurlLibrary::Opened().easySetopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));

    const CURLcode code = CurlLibrary::Opened().easyPerform(c);
    long status = 0;
    CurlLibrary::Opened().easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = status;
    result.answered = http ? status != 0 : code != CURLE_FILE_COULDNT_READ_FILE;
    const bool reached = result.answered || (http && ReachedServer(c, code));

    if (http && status != 0 && (status < 200 || status >= 300)) {
        result.error = url + ": HTTP status " + std::to_string(status);
        result.failure = DownloadFailure::Refused;
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = url + ": larger than the expected " + std::to_string(maxBytes) + " bytes";
        result.failure = DownloadFailure::Refused;
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = url + ": cancelled";
        result.failure = DownloadFailure::Cancelled;
    } else if (code != CURLE_OK && http && reached) {
        result.failure = DownloadFailure::ServerFailed;
        if (code == CURLE_OPERATION_TIMEDOUT)
            result.error =
                url + ": the server failed: the transfer stalled (" + CurlLibrary::Opened().easyStrerror(code) + ")";
        else if (code == CURLE_GOT_NOTHING)
            result.error = url + ": the server failed: it closed the connection without an answer";
        else
            result.error = url + ": the server failed: " + CurlLibrary::Opened().easyStrerror(code);
    } else if (code != CURLE_OK) {
        result.failure = http ? DownloadFailure::NoNetwork : DownloadFailure::Refused;
        result.error = url + (http ? ": no connection to the server (network): " : ": ") +
                       CurlLibrary::Opened().easyStrerror(code);
    } else {
        result.ok = true;
    }
    // A server that was reached shows the network is there, even when it failed: the next try goes ahead.
    if (http && result.failure != DownloadFailure::Cancelled) Reachability::ReportAnswer(reached);
    if (!result.ok) result.bytes.clear();
    return result;
}

} // namespace eng
