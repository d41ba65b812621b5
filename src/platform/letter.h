#pragma once

#include <QByteArrayList>
#include <QStringList>

namespace tarvel {

struct Letter {
    QString from; // an address, or "Name <address>"
    QString to; // one address, or several between commas
    QString subject;
    QString html;
    QStringList attachments = {}; // full paths
};

/// A letter as SMTP carries it.
struct EncodedLetter {
    QByteArray sender;
    QByteArrayList recipients;
    QByteArray message;
};

/// No text of the letter can add a header, a recipient or a command: a line break in the subject becomes a blank,
/// and an address that is not plainly one is refused. Throws, too, when an attachment cannot be read.
EncodedLetter encode(const Letter& letter);

} // namespace tarvel
