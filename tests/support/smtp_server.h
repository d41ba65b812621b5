#pragma once

#include "support/loopback_server.h"

#include <QMap>

namespace tarvel {

/// A message as the server took it and as a mail program reads it.
struct ReceivedMail {
    QString sender; // of the envelope
    QStringList recipients; // of the envelope
    QStringList headers; // their names
    QString from;
    QString subject;
    QString html;
    QMap<QString, QByteArray> attachments; // by file name
    bool encrypted = false;
};

/// A real SMTP server on loopback. It refuses the recipient "nobody@…".
class SmtpServer : public LoopbackServer {
public:
    /// The options are `--tls starttls`, `--tls implicit`, `--account USER PASSWORD` and `--silent-after-data`.
    explicit SmtpServer(const QStringList& options = {}) : LoopbackServer("smtp_server.py", options) {}

    /// A message is here by the time that its sender has been told of success.
    std::vector<ReceivedMail> received() const;
    /// The one message received. Fails the test when there are more or none.
    ReceivedMail only() const;
};

} // namespace tarvel
