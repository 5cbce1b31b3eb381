#pragma once
// Reachability: whether the game can reach its content server, for the "check your network connection"
// messages. Content served from a file:// URL (the build's own remote folder) is always reachable; an
// http(s) server counts as reachable while it was reached recently (any HTTP answer, even an error status,
// and also a connection the server then failed: a stall or a close without an answer is the server's fault,
// not a missing network, so the next press tries again). `--offline` forces "not reachable" and stops every
// download.
//
//     eng::Reachability::SetContentUrl(url);            // once at start-up (the asset system does this)
//     if (!eng::Reachability::IsInternetAvailable()) ShowNetworkError();
//
// The downloader reports every attempt with ReportAnswer. When the last answer is older than
// FreshSeconds(), IsInternetAvailable asks the installed probe (the asset system's downloader sends a
// request in the background, at most once per FreshSeconds()) and answers from what is known until then.
// All methods are thread-safe.
#include <functional>
#include <string>

namespace eng {

class Reachability {
public:
    static constexpr double kDefaultFreshSeconds = 30.0;

    /// True when content can be fetched now (see the header paragraph).
    static bool IsInternetAvailable();

    /// The URL content is fetched from ("" = none: not reachable).
    static void SetContentUrl(const std::string& url);
    static std::string ContentUrl();
    /// True when the URL is file:// (content on this machine).
    static bool IsLocalContent();

    /// Forces "not reachable" (and makes the downloader refuse to fetch).
    static void SetOffline(bool offline);
    static bool IsOffline();

    /// The downloader's report of one request to the content server: true when the server was reached.
    static void ReportAnswer(bool answered);
    /// How long an answer counts as recent.
    static void SetFreshSeconds(double seconds);
    static double FreshSeconds();
    /// Called (on the asking thread, at most once per FreshSeconds()) when the last answer is stale. The
    /// probe must not block; it reports through ReportAnswer later. nullptr removes it.
    static void SetProbe(std::function<void()> probe);

    /// Back to the start state: no URL, online, no answer known, no probe, default freshness.
    static void Reset();
};

} // namespace eng
