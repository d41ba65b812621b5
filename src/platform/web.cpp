#include "platform/web.h"

#include "core/error.h"
#include "platform/transfer.h"

#include <QRegularExpression>

namespace tarvel {

namespace {

/// The typed text as an http or https address, or nothing. Without a scheme it is an http one only if `bare` allows.
std::optional<QUrl> addressOf(const QString& text, bool bare)
{
    // The scheme, a host name with its port if any, and then anything: a file's name may hold blanks, which the
    // address carries encoded.
    static const QRegularExpression form(R"(^(https?://)?\w[\w.-]*(:\d+)?([/?#].*)?$)",
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || (!bare && !match.hasCaptured(1)))
        return std::nullopt;
    const QUrl address(match.hasCaptured(1) ? text : "http://" + text);
    if (!address.isValid())
        return std::nullopt;
    return address;
}

} // namespace

QUrl webAddress(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        throw Error("Адрес сайта не указан.");
    const std::optional<QUrl> address = addressOf(text, true);
    if (!address)
        throw Error("«" + text + "» не является адресом сайта.");
    return *address;
}

std::optional<QUrl> linkAddress(const QString& typed)
{
    return addressOf(typed.trimmed(), false);
}

QUrl mailtoAddress(const QString& typed)
{
    const QString text = typed.trimmed();
    // A name, one at sign and a host name: nothing that the mail program could read as another part of the letter.
    static const QRegularExpression form(R"(^[\w.+'-]+@\w[\w.-]*$)", QRegularExpression::UseUnicodePropertiesOption);
    if (!form.match(text).hasMatch())
        throw Error("«" + text + "» не является адресом электронной почты.");
    return QUrl("mailto:" + text);
}

WebReply postRequest(const WebRequest& request)
{
    const WebService& service = request.service;
    Transfer transfer("Нет связи с " + service.address.host());
    transfer.set(CURLOPT_URL, service.address.toEncoded().constData());
    transfer.set(CURLOPT_PROTOCOLS_STR, "https");
    transfer.set(CURLOPT_TIMEOUT_MS, long(service.timeLimit.count()));
    transfer.trust(service.authorities);
    for (const QString& header : request.headers)
        transfer.append(CURLOPT_HTTPHEADER, header.simplified().toUtf8());
    transfer.set(CURLOPT_COPYPOSTFIELDS, request.body.constData());
    QByteArray body = transfer.download();
    return {transfer.responseCode(), std::move(body)};
}

} // namespace tarvel
