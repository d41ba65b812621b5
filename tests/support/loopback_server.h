#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace tarvel {

/// One of this folder's server scripts, running for as long as this object lives.
class LoopbackServer {
public:
    static constexpr auto host = "127.0.0.1";

    LoopbackServer(const QString& script, const QStringList& options);
    ~LoopbackServer();

    int port() const { return m_port; }
    /// The file of the self-signed certificate that the server shows when it speaks TLS.
    QString certificate() const { return m_folder.filePath("certificate.pem"); }
    /// Whether the script has printed `line` within a minute, a generous patience.
    bool said(const QString& line);
    /// What the script has noted of each thing that it received.
    std::vector<QJsonObject> records() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

} // namespace tarvel
