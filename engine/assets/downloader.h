#pragma once
// Downloader: fetches one URL into memory with libcurl (http, https and file URLs only, no redirects),
// for the asset system's worker threads. A fetch is synchronous on the calling thread and bounded: it stops
// at `maxBytes`, after the connect and transfer timeouts, or when the cancel flag is set. Every attempt at
// an http(s) URL is reported to Reachability (the server answered or not).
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

struct DownloadResult {
    /// The whole body arrived with status 2xx (file URLs: the file was read).
    bool ok = false;
    /// The server sent an HTTP answer (any status), or the file URL was reachable.
    bool answered = false;
    long httpStatus = 0;
    std::vector<uint8_t> bytes;
    /// One line saying what went wrong (empty when ok).
    std::string error;
};

struct DownloaderOptions {
    long connectTimeoutSeconds = 5;
    long transferTimeoutSeconds = 60;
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
