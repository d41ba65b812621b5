#include "platform/curl_library.h"

#include "core/error.h"

#include <QLibrary>

#include <optional>

namespace tarvel {

namespace {

std::optional<CurlLibrary> load()
{
    QLibrary library("curl", 4);
    if (!library.load())
        return std::nullopt;
    // Kept loaded for the program's life: QLibrary unloads nothing that it is not told to.
    const auto resolve = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    };
    CurlLibrary curl;
    const bool complete =
        resolve(curl.globalInit, "curl_global_init") && resolve(curl.easyInit, "curl_easy_init")
        && resolve(curl.easySetopt, "curl_easy_setopt") && resolve(curl.easyPerform, "curl_easy_perform")
        && resolve(curl.easyGetinfo, "curl_easy_getinfo") && resolve(curl.easyStrerror, "curl_easy_strerror")
        && resolve(curl.easyCleanup, "curl_easy_cleanup") && resolve(curl.slistAppend, "curl_slist_append")
        && resolve(curl.slistFreeAll, "curl_slist_free_all");
    if (!complete || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

} // namespace

const CurlLibrary& curlLibrary(const QString& failure)
{
    static const std::optional<CurlLibrary> loaded = load();
    if (!loaded)
        throw Error(failure + ": не удалось загрузить библиотеку libcurl.");
    return *loaded;
}

} // namespace tarvel
