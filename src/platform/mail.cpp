/*
 * Sends one letter over SMTP with libcurl. The letter is encoded before a transfer exists, so a
 * refused address or an unreadable attachment throws before the server is involved. The server's
 * settings, the stop token and the envelope then go onto one Transfer, and the upload comes last
 * because it needs them all.
 */
#include "platform/mail.h"

#include "core/error.h"
#include "platform/transfer.h"

#include <QUrl>

namespace tarvel {
namespace {

/// Ends a transfer that trickles on without ever falling silent.
constexpr std::chrono::seconds longestTransfer = std::chrono::minutes(10);

QByteArray urlOf(const MailServer& server)
{
    QUrl url;
    url.setScheme(server.security == MailServer::Security::ImplicitTls ? "smtps" : "smtp");
    url.setHost(server.host);
    // QUrl leaves the host empty when it cannot parse it, so the URL's own host is tested, not the
    // text from the settings.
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
    // CURLUSESSL_ALL makes the transfer fail where TLS cannot be had, instead of going on in clear
    // text.
    if (server.security != MailServer::Security::None)
        transfer.set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    transfer.trust(server.authorities);
    if (server.account) {
        transfer.set(CURLOPT_USERNAME, server.account->user.toUtf8().constData());
        transfer.set(CURLOPT_PASSWORD, server.account->password.toUtf8().constData());
    }

    const auto patience = long(server.patience.count());
    transfer.set(CURLOPT_CONNECTTIMEOUT, patience);
    transfer.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, patience);
    // Under one byte a second throughout `patience` ends the transfer: by default, 30 seconds of
    // near silence.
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
    // With `ssl` set, 587 gives StartTls; without it, even 465 gives None.
    return port == implicitTlsPort ? Security::ImplicitTls : Security::StartTls;
}

void sendMail(const MailServer& server, const Letter& letter, std::stop_token stop)
{
    const EncodedLetter encoded = encode(letter);
    Transfer transfer("Письмо не передано почтовому серверу");
    aimAt(server, transfer);
    transfer.stopWhen(std::move(stop));
    transfer.set(CURLOPT_MAIL_FROM, encoded.sender.constData());
    for (const QByteArray& recipient : encoded.recipients)
        transfer.append(CURLOPT_MAIL_RCPT, recipient);
    transfer.upload(encoded.message);
}

} // namespace tarvel
