/*
 * Runs a Python script as a child process and talks with it through its output and a temporary
 * folder. The first line printed is the port, later lines are for `said`, and `records` reads a
 * file in the folder.
 */
#include "support/loopback_server.h"

#include <QJsonDocument>

namespace tarvel {

LoopbackServer::LoopbackServer(const QString& script, const QStringList& options)
{
    m_process.setWorkingDirectory(m_folder.path());
    // The distribution's own interpreter is the one that sees python3-aiosmtpd.
    m_process.start("/usr/bin/python3", QStringList{"-B", TEST_SUPPORT_FOLDER "/" + script} + options);
    // Waits for a whole line, as output may arrive in pieces. A script that ends early also lands
    // in the exception.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(60'000))
            throw std::runtime_error("The server did not start: " + m_process.readAllStandardError().toStdString());
    }
    m_port = m_process.readLine().trimmed().toInt();
}

LoopbackServer::~LoopbackServer()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

bool LoopbackServer::said(const QString& line)
{
    // Lines that do not match are used up, so ask in the order of printing: after `said("b")` has
    // passed over "a", `said("a")` no longer finds it.
    while (m_process.canReadLine() || m_process.waitForReadyRead(60'000)) {
        if (m_process.canReadLine() && m_process.readLine().trimmed() == line)
            return true;
    }
    return false;
}

std::vector<QJsonObject> LoopbackServer::records() const
{
    std::vector<QJsonObject> records;
    QFile file(m_folder.filePath("received.jsonl"));
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd())
            records.push_back(QJsonDocument::fromJson(file.readLine()).object());
    }
    return records;
}

} // namespace tarvel
