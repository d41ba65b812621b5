/*
 * Turns the server's JSON records into messages that a test can check. Each call of `received`
 * reads and parses the records afresh, and `only` builds on it.
 */
#include "support/smtp_server.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

ReceivedMail parse(const QJsonObject& record)
{
    QMap<QString, QByteArray> attachments;
    // Contents arrive as base64 text. The map is keyed by file name, so of two attachments with
    // one name the later stays.
    for (const QJsonValue file : record["attachments"].toArray())
        attachments[file["name"].toString()] = QByteArray::fromBase64(file["content"].toString().toLatin1());
    return {
        .sender = record["sender"].toString(),
        .recipients = record["recipients"].toVariant().toStringList(),
        .headers = record["headers"].toVariant().toStringList(),
        .from = record["from"].toString(),
        .subject = record["subject"].toString(),
        .html = record["html"].toString(),
        .attachments = attachments,
        .encrypted = record["encrypted"].toBool(),
    };
}

} // namespace

std::vector<ReceivedMail> SmtpServer::received() const
{
    std::vector<ReceivedMail> messages;
    std::ranges::transform(records(), std::back_inserter(messages), parse);
    return messages;
}

ReceivedMail SmtpServer::only() const
{
    const std::vector<ReceivedMail> messages = received();
    // The failure does not end the function: with several messages the last is returned, with none
    // an empty one.
    EXPECT_EQ(messages.size(), 1U) << "messages received";
    return messages.empty() ? ReceivedMail() : messages.back();
}

} // namespace tarvel
