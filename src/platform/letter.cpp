#include "platform/letter.h"

#include "core/error.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace tarvel {
namespace {

[[noreturn]] void refuseAddress(const QString& text)
{
    throw Error(QString("Неверный адрес электронной почты: «%1».").arg(text.simplified().left(100)));
}

QByteArray address(const QString& text)
{
    static const QRegularExpression shape(R"(\A *([^\p{C}\p{Z}@<>()\[\]\\,;:"]{1,64})@([\p{L}\p{N}.-]{1,253}) *\z)");
    const auto match = shape.match(text);
    const QByteArray domain = QUrl::toAce(match.captured(2));
    if (domain.isEmpty())
        refuseAddress(text);
    return match.captured(1).toUtf8() + '@' + domain;
}

QByteArrayList addresses(const QString& list)
{
    static const QRegularExpression separator("[,;]");
    QByteArrayList found;
    for (const QString& entry : list.split(separator, Qt::SkipEmptyParts))
        found << address(entry);
    if (found.isEmpty())
        refuseAddress(list);
    return found;
}

/// Header text as RFC 2047 words, one to a line, none of them ending inside a character.
QByteArray encodedWords(QString text)
{
    constexpr qsizetype bytesInWord = 39;
    static const QRegularExpression lineBreak(R"(\R|\p{Cc})");
    const QByteArray utf8 = text.replace(lineBreak, " ").toUtf8();

    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < utf8.size(); start = end) {
        end = std::min(start + bytesInWord, utf8.size());
        while (end < utf8.size() && (utf8[end] & 0xC0) == 0x80)
            --end;
        words << "=?utf-8?B?" + utf8.sliced(start, end - start).toBase64() + "?=";
    }
    return words.join("\r\n ");
}

struct Mailbox {
    QByteArray address;
    QByteArray header;
};

Mailbox mailbox(const QString& text)
{
    static const QRegularExpression named(R"re(\A"?([^\p{C}<>"]*)"? *<([^<>]*)>\z)re");
    const auto match = named.match(text);
    const QByteArray bare = address(match.hasMatch() ? match.captured(2) : text);
    return {bare, (encodedWords(match.captured(1).trimmed()) + " <" + bare + '>').trimmed()};
}

/// The file name as RFC 2231 parameters, one to a line.
QByteArray fileNameParameters(const QString& name)
{
    constexpr qsizetype bytesInLine = 16;
    const QByteArray utf8 = name.toUtf8();

    QByteArray parameters;
    for (qsizetype line = 0; line * bytesInLine < utf8.size(); ++line) {
        parameters += ";\r\n filename*" + QByteArray::number(line) + (line == 0 ? "*=utf-8''" : "*=")
                      + utf8.mid(line * bytesInLine, bytesInLine).toPercentEncoding();
    }
    return parameters;
}

QByteArray part(const QByteArray& headers, const QByteArray& content)
{
    constexpr qsizetype bytesInLine = 57;
    QByteArray text = headers + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype start = 0; start < content.size(); start += bytesInLine)
        text += content.mid(start, bytesInLine).toBase64() + "\r\n";
    return text;
}

QByteArray attachment(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(QString("Не удалось прочитать вложение «%1»: %2").arg(path, file.errorString()));

    const QString name = QFileInfo(path).fileName();
    QByteArray type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
    // These two may not be sent in base64.
    if (type.startsWith("message/") || type.startsWith("multipart/"))
        type = "application/octet-stream";
    // Older mail programs know only the `name` parameter.
    return part("Content-Type: " + type + ";\r\n name=\"" + encodedWords(name) + "\"\r\n"
                    + "Content-Disposition: attachment" + fileNameParameters(name),
                content);
}

QByteArray uniqueWord()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128);
}

QByteArray content(const Letter& letter)
{
    const QByteArray body = part("Content-Type: text/html; charset=utf-8", letter.html.toUtf8());
    if (letter.attachments.isEmpty())
        return body;

    const QByteArray boundary = "=_" + uniqueWord();
    const QByteArray divider = "\r\n--" + boundary;
    QByteArray text = "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n" + divider + "\r\n" + body;
    for (const QString& path : letter.attachments)
        text += divider + "\r\n" + attachment(path);
    return text + divider + "--\r\n";
}

} // namespace

EncodedLetter encode(const Letter& letter)
{
    const Mailbox sender = mailbox(letter.from);
    const QByteArrayList recipients = addresses(letter.to);
    const QByteArrayList lines{
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + sender.header,
        "To: " + recipients.join(",\r\n "),
        "Subject: " + encodedWords(letter.subject),
        "Message-ID: <" + uniqueWord() + sender.address.mid(sender.address.indexOf('@')) + '>',
        "MIME-Version: 1.0",
        content(letter),
    };
    return {sender.address, recipients, lines.join("\r\n")};
}

} // namespace tarvel
