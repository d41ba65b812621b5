#pragma once

#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

namespace tarvel {

/// What a person has typed as a site, as one http or https address. Throws when it is anything else, so that the
/// result is safe to hand to a browser.
QUrl webAddress(const QString& typed);
/// The same, where only an address written with its scheme is one: nothing for a file's name.
std::optional<QUrl> linkAddress(const QString& typed);
/// A mail address as a "mailto:" address for a new letter to it alone: no blanks, no second address, no subject or
/// other parts. Throws when it is anything else.
QUrl mailtoAddress(const QString& typed);

struct WebService {
    QUrl address; // https only
    QString authorities = {}; // a file of certificates to trust instead of the system's
    std::chrono::milliseconds timeLimit{15'000};
};

struct WebRequest {
    WebService service;
    QStringList headers; // "Name: value"
    QByteArray body; // text
};

struct WebReply {
    int status = 0;
    QByteArray body;
};

/// Posts the request and waits for the reply, whatever its status. Throws when there is none in time, or when the
/// server's certificate is not trusted.
WebReply postRequest(const WebRequest& request);

} // namespace tarvel
