#pragma once
// Downloader: fetches one URL into memory with libcurl (http, https and file URLs only, no redirects),
// for the asset system's worker threads. A fetch is synchronous on the calling thread and bounded: it stops
// at `maxBytes`, after the connect and transfer timeouts, after `stallSeconds` without a byte, or when the
// cancel flag is set. Every attempt at an http(s) URL is reported to Reachability: a server that was reached
// but failed (stalled, or closed the connection without an answer) shows the network is there, so the next
// attempt goes ahead; only a connection that could not be made at all counts as no network.
//
//     eng::Downloader downloader;
//     eng::DownloadResult r = downloader.Fetch(url, expectedSize);
//     if (r.ok) Use(r.bytes); else eng::Log::Warning("%s", r.error.c_str());
//
// Thread-safe: each fetch has its own curl handle (freed by RAII); the library is set up once per process.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Why a fetch failed.
enum class DownloadFailure {
    None,
    /// No connection to the server could be made (no network, no such host, nothing listening).
    NoNetwork,
    /// The server was reached but gave no whole answer: it stalled, or closed or reset the connection.
    ServerFailed,
    /// The server answered with something other than the content (an error status, too large a body), or the
    /// URL is not one the downloader fetches.
    Refused,
    Cancelled,
};

struct DownloadResult {
    /// The whole body arrived with status 2xx (file URLs: the file was read).
    bool ok = false;
    /// The server sent an HTTP answer (any status), or the file URL was reachable.
    bool answered = false;
    long httpStatus = 0;
    std::vector<uint8_t> bytes;
    DownloadFailure failure = DownloadFailure::None;
    /// One line saying what went wrong (empty when ok).
    std::string error;
};

struct DownloaderOptions {
    long connectTimeoutSeconds = 5;
    long transferTimeoutSeconds = 60;
    /// A transfer that receives nothing for this long fails as a stalled server.
    long stallSeconds = 15;
};

class Downloader {
public:
    explicit Downloader(DownloaderOptions options = {});

    /// Fetches `url`. A body longer than `maxBytes` fails ("too large") without reading the rest.
    DownloadResult Fetch(const std::string& url, size_t maxBytes, const std::atomic<bool>* cancel = nullptr) const;
    /// A HEAD request to `url`: true when the server answered (the answer is reported to Reachability).
    bool Probe(const std::string& url, const std::atomic<bool>* cancel = nullptr) const;

    /// `base` + each "/"-separated part of `relativePath`, percent-encoded where needed.
    static std::string JoinUrl(const std::string& base, const std::string& relativePath);
    /// "file://" + the absolute folder path with a trailing "/".
    static std::string FileUrl(const std::string& folder);

private:
    DownloadResult Run(const std::string& url, size_t maxBytes, bool headOnly, const std::atomic<bool>* cancel) const;

    DownloaderOptions options_;
};

} // namespace eng
