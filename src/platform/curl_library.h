#pragma once

#include <curl/curl.h>

namespace tarvel {

/// libcurl, loaded at the first transfer rather than with the program: it and the libraries that it pulls in took a
/// good part of every start, which seldom sends mail or asks a service.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
};

/// Loaded and started once; throws an Error, led by `failure`, when libcurl is missing or does not start.
const CurlLibrary& curlLibrary(const QString& failure);

} // namespace tarvel
