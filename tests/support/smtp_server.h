#pragma once

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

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

/// A real SMTP server on loopback, which lives as long as this object. It refuses the recipient "nobody@…".
class SmtpServer {
public:
    static constexpr auto host = "127.0.0.1";

    /// The options are `--tls starttls`, `--tls implicit` and `--account USER PASSWORD`.
    explicit SmtpServer(const QStringList& options = {});
    ~SmtpServer();

    int port() const { return m_port; }
    /// The file of the self-signed certificate that the server shows with `--tls`.
    QString certificate() const { return m_folder.filePath("certificate.pem"); }
    /// A message is here by the time that its sender has been told of success.
    std::vector<ReceivedMail> received() const;
    /// The one message received. Fails the test when there are more or none.
    ReceivedMail only() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

} // namespace tarvel
