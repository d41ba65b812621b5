#include "platform/mail.h"

#include "core/error.h"

#include <QBuffer>
#include <QUrl>

#include <curl/curl.h>

namespace tarvel {
namespace {

/// Ends a transfer that trickles on without ever falling silent.
constexpr std::chrono::seconds longestTransfer = std::chrono::minutes(10);

/// One use of libcurl. Texts given to `set` are copied.
class Transfer {
public:
    Transfer()
    {
        static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        m_handle.reset(started ? curl_easy_init() : nullptr);
        if (!m_handle)
            fail(CURLE_FAILED_INIT);
        set(CURLOPT_ERRORBUFFER, m_reason);
        set(CURLOPT_NOSIGNAL, 1L);
    }
    Q_DISABLE_COPY_MOVE(Transfer)

    template <class T>
    void set(CURLoption option, T value)
    {
        if (const CURLcode code = curl_easy_setopt(m_handle.get(), option, value))
            fail(code);
    }

    void addRecipient(const QByteArray& address)
    {
        m_recipients.reset(curl_slist_append(m_recipients.release(), address.constData()));
        set(CURLOPT_MAIL_RCPT, m_recipients.get());
    }

    void upload(const QByteArray& message)
    {
        QBuffer source;
        source.setData(message);
        source.open(QIODevice::ReadOnly);
        const curl_read_callback read = [](char* into, size_t size, size_t count, void* buffer) {
            return size_t(static_cast<QBuffer*>(buffer)->read(into, qint64(size * count)));
        };
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_READFUNCTION, read);
        set(CURLOPT_READDATA, &source);
        set(CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
        if (const CURLcode code = curl_easy_perform(m_handle.get()))
            fail(code);
    }

private:
    [[noreturn]] void fail(CURLcode code) const
    {
        throw Error(QString("Письмо не передано почтовому серверу: %1")
                        .arg(QString::fromUtf8(m_reason[0] ? m_reason : curl_easy_strerror(code))));
    }

    char m_reason[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_recipients{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{nullptr, curl_easy_cleanup};
};

QByteArray urlOf(const MailServer& server)
{
    QUrl url;
    url.setScheme(server.security == MailServer::Security::ImplicitTls ? "smtps" : "smtp");
    url.setHost(server.host);
    if (url.host().isEmpty() || server.port < 1 || server.port > 65535)
        throw Error(
            QString("Неверный адрес почтового сервера: «%1», порт %2.").arg(server.host, QString::number(server.port)));
    url.setPort(server.port);
    return url.toEncoded();
}

void aimAt(const MailServer& server, Transfer& transfer)
{
    transfer.set(CURLOPT_URL, urlOf(server).constData());
    transfer.set(CURLOPT_PROXY, ""); // A web proxy named in the environment does not carry mail.
    if (server.security != MailServer::Security::None)
        transfer.set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!server.authorities.isEmpty())
        transfer.set(CURLOPT_CAINFO, QFile::encodeName(server.authorities).constData());
    if (server.account) {
        transfer.set(CURLOPT_USERNAME, server.account->user.toUtf8().constData());
        transfer.set(CURLOPT_PASSWORD, server.account->password.toUtf8().constData());
    }

    const auto patience = long(server.patience.count());
    transfer.set(CURLOPT_CONNECTTIMEOUT, patience);
    transfer.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, patience);
    transfer.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.set(CURLOPT_LOW_SPEED_TIME, patience);
    transfer.set(CURLOPT_TIMEOUT, long(longestTransfer.count()));
}

} // namespace

MailServer::Security MailServer::securityFor(bool ssl, int port)
{
    constexpr int implicitTlsPort = 465;
    if (!ssl)
        return Security::None;
    return port == implicitTlsPort ? Security::ImplicitTls : Security::StartTls;
}

void sendMail(const MailServer& server, const Letter& letter)
{
    const EncodedLetter encoded = encode(letter);
    Transfer transfer;
    aimAt(server, transfer);
    transfer.set(CURLOPT_MAIL_FROM, encoded.sender.constData());
    for (const QByteArray& recipient : encoded.recipients)
        transfer.addRecipient(recipient);
    transfer.upload(encoded.message);
}

} // namespace tarvel
