/*
 * Turns a fetch or a probe into one call of Run, and builds the URLs that such calls take. FileUrl
 * makes a folder into a base URL by way of JoinUrl, which can then append a relative path to that
 * base.
 */
#include "engine/assets/downloader.h"

#include <filesystem>

namespace eng {

DownloadResult Downloader::Fetch(const std::string& url, size_t maxBytes, const std::atomic<bool>* cancel) const {
    return Run(url, maxBytes, false, cancel);
}

bool Downloader::Probe(const std::string& url, const std::atomic<bool>* cancel) const {
    return Run(url, 0, true, cancel).answered;
}

std::string Downloader::JoinUrl(const std::string& base, const std::string& relativePath) {
    std::string url = base;
    if (url.empty() || url.back() != '/') url += '/';
    size_t start = 0;
    // The bound is inclusive so that an empty last part still takes a turn: "a/" keeps its
    // trailing slash, and an empty path yields just the base.
    while (start <= relativePath.size()) {
        size_t slash = relativePath.find('/', start);
        if (slash == std::string::npos) slash = relativePath.size();
        const std::string part = relativePath.substr(start, slash - start);
        // Unsigned, so a byte above 127 indexes kHex correctly: 0xC3 becomes "%C3". A "%" is
        // encoded too, so pass unencoded paths.
        for (unsigned char ch : part) {
            const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                               ch == '-' || ch == '_' || ch == '.' || ch == '~';
            if (plain) {
                url += char(ch);
            } else {
                static constexpr char kHex[] = "0123456789ABCDEF";
                url += '%';
                url += kHex[ch >> 4];
                url += kHex[ch & 15];
            }
        }
        if (slash == relativePath.size()) break;
        url += '/';
        start = slash + 1;
    }
    return url;
}

std::string Downloader::FileUrl(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec) absolute = folder;
    // Normalising resolves ".." by text alone: "/game/bin/../content" becomes "/game/content".
    std::string path = absolute.lexically_normal().generic_string();
    if (path.empty() || path.back() != '/') path += '/';
    // Percent-encode each part, keeping the slashes (the path's own leading "/" is the third one here).
    return JoinUrl("file:///", path.substr(1));
}

} // namespace eng
