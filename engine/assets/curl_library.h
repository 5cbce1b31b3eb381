#pragma once
// CurlLibrary: libcurl, opened at the first transfer instead of when the game starts. Linking it would load
// it and its TLS, Kerberos and LDAP libraries into every start (a few milliseconds of the start to the first
// frame) though the first frame never downloads. Only the calls the game makes are resolved:
//
//     const eng::CurlLibrary* curl = eng::CurlLibrary::Get();   // nullptr (one log line): no libcurl
//     if (!curl) return Fail("cannot start a transfer");
//     CURL* handle = curl->easyInit();
//     curl->easySetopt(handle, CURLOPT_URL, url.c_str());
//
// Get() also runs curl_global_init once. Any thread may call it.
#include <curl/curl.h>

namespace eng {

struct CurlLibrary {
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;

    /// The library, opened and set up on the first call; nullptr when it cannot be opened or lacks a call.
    static const CurlLibrary* Get();
    /// Get() for code that has already checked that it opened.
    static const CurlLibrary& Opened() { return *Get(); }
};

} // namespace eng
