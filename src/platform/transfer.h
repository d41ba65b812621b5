#pragma once

#include <QString>

#include "platform/curl_library.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

namespace tarvel {

/// One use of libcurl, for this layer's own files. Texts given to `set` are copied.
class Transfer {
public:
    /// `failure` opens the message of every Error; the reason follows it: the server's refusal, or libcurl's.
    explicit Transfer(QString failure);
    Q_DISABLE_COPY_MOVE(Transfer)

    template <class T>
    void set(CURLoption option, T value)
    {
        check(m_curl.easySetopt(m_handle.get(), option, value));
    }
    /// Adds to the transfer's one list: a mail's recipients or a request's headers.
    void append(CURLoption list, const QByteArray& item);
    /// Trusts the certificates of this file instead of the system's, if a file is named.
    void trust(const QString& authorities);
    /// Gives up at once when a stop is asked for, rather than wait for a silent server: the connection is shut,
    /// whatever libcurl waits on, its wait for the server's last reply to a letter among them.
    void stopWhen(std::stop_token stop);

    void upload(const QByteArray& content);
    QByteArray download();
    int responseCode() const;

private:
    void check(CURLcode code) const;
    QString reason(CURLcode code) const;

    QString m_failure;
    const CurlLibrary& m_curl;
    QString m_refusal; // the last reply of a mail server that said no
    std::stop_token m_stop;
    std::mutex m_socketsInUse; // the stop shuts them from another thread, and libcurl closes them on this one
    std::vector<curl_socket_t> m_sockets; // open now: more than one while a name's addresses are tried at once
    std::optional<std::stop_callback<std::function<void()>>> m_shutOnStop;
    char m_reason[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(CurlLibrary::slistFreeAll)> m_list{nullptr, m_curl.slistFreeAll};
    std::unique_ptr<CURL, decltype(CurlLibrary::easyCleanup)> m_handle{nullptr, m_curl.easyCleanup};
};

} // namespace tarvel
