#include "support/smtp_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

ReceivedMail parse(const QJsonObject& record)
{
    QMap<QString, QByteArray> attachments;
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

SmtpServer::SmtpServer(const QStringList& options)
{
    m_process.setWorkingDirectory(m_folder.path());
    // The distribution's own interpreter is the one that sees python3-aiosmtpd.
    m_process.start("/usr/bin/python3", QStringList{TEST_SUPPORT_FOLDER "/smtp_server.py"} + options);
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(60'000))
            throw std::runtime_error("The SMTP server did not start: "
                                     + m_process.readAllStandardError().toStdString());
    }
    m_port = m_process.readLine().trimmed().toInt();
}

SmtpServer::~SmtpServer()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

std::vector<ReceivedMail> SmtpServer::received() const
{
    std::vector<ReceivedMail> messages;
    QFile file(m_folder.filePath("received.jsonl"));
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd())
            messages.push_back(parse(QJsonDocument::fromJson(file.readLine()).object()));
    }
    return messages;
}

ReceivedMail SmtpServer::only() const
{
    const std::vector<ReceivedMail> messages = received();
    EXPECT_EQ(messages.size(), 1U) << "messages received";
    return messages.empty() ? ReceivedMail() : messages.back();
}

} // namespace tarvel
