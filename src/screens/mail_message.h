#pragma once

#include "platform/mail.h"
#include "screens/mail_party.h"
#include "workstation/stored_files.h"

#include <QSet>

namespace tarvel {

class Workstation;

/// What the user leaves in the compose dialog.
struct MailDraft {
    QString from;
    QString to;
    QString subject;
    QString text = {};
    QSet<int> kinds = {}; // the `tip` of each kind chosen
};

/// One message about a record, from the taking of its number to its outcome: its rows and its copies of files.
class MailMessage {
public:
    /// Spends a message number.
    MailMessage(Workstation& ws, RecordMail mail);
    /// Unless the message was filed, removes the files that were added to it.
    ~MailMessage();
    Q_DISABLE_COPY_MOVE(MailMessage)

    const RecordMail& mail() const { return m_mail; }
    MailDraft firstDraft() const;
    /// As it was filed.
    const QString& subject() const { return m_draft.subject; }

    /// Its rows of dopfiles.
    Query files() const;
    void addFile(const QString& path);
    void removeFile(const Row& file);

    /// Writes the message into the archive, where it stays whatever happens next. Filed again, it replaces what was
    /// filed.
    void file(const MailDraft& draft);

    struct Parcel {
        Letter letter;
        QStringList missingFiles = {};
    };
    /// Copies the files of the chosen kinds for the filed message, and makes the letter to send. The message's row
    /// counts, and its text lists, only the files that the letter carries.
    Parcel pack();
    /// Stores and logs the outcome of sending it.
    void conclude(bool sent);

private:
    Values rowOf(const MailDraft& draft) const;
    /// How many of the kind's files it has attached.
    int attach(const AttachmentKind& kind, Parcel& parcel);
    void list(const MailFile& file, int tip, int number);
    QString listOfFiles() const;

    Workstation& m_ws;
    const RecordMail m_mail;
    const StoredFiles m_copies;
    const int m_number;
    MailDraft m_draft;
    RowId m_row = 0;
    bool m_listed = false; // a file of it may have been listed
};

/// The server of the settings. Throws when its password cannot be read.
MailServer mailServer(const Workstation& ws);

/// The rows of soob for this party of this record.
Query messagesOf(const RecordMail& mail);

} // namespace tarvel
