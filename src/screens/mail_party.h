#pragma once

#include "platform/file_store.h"
#include "store/store.h"

namespace tarvel {

// What a register declares in order to mail a record. See record_mail.h for the buttons that use it.

/// A file kept with a record.
struct MailFile {
    /// Without a folder, `name` is a full path.
    std::optional<Folder> folder;
    /// A file without a name is neither attached nor counted.
    QString name;
    QString op; // its kind in words
    QString opis; // its description
};

/// The record's files that one check box of the compose dialog attaches.
struct AttachmentKind {
    int tip; // 1 to 3
    QString caption;
    std::vector<MailFile> files;
};

/// Whole texts for the event log.
struct MailEvents {
    QString sent;
    QString notSent;
    QString viewed;
};

/// One party of one record.
struct MailParty {
    int adresat; // addressee code
    QString role = {}; // in the genitive: "Исполнителя 1"
    QString name;
    QString address;
    int dopnom = 0;
    int dopnom1 = 0;
    MailEvents events;
};

/// What is stored and shown about a message's fate.
struct MailWording {
    QString statusSent = "отправлено";
    QString statusNotSent = "не отправлено";
    /// These two follow the quoted subject.
    QString sent = " отправлено успешно.";
    QString notSent =
        " не получилось отправить.\nПроверьте доступность интернета, настройки почтового сервера и правильность e-mail";
    QString filesHeading = "Вложенные файлы:";
};

/// All that is needed to write to one party about one record, or to list what was written.
struct RecordMail {
    QString composer; // short name of the compose dialog
    QString archive; // short name of the message archive
    /// The record's number. Where the party is the record itself there is none, and `dopnom` tells its messages.
    std::optional<int> nn = {};
    QString subject = {};
    MailParty party;
    /// A file that cannot be copied is named to the user and left out: the message records and lists only what it
    /// carries, and goes with the rest.
    std::vector<AttachmentKind> kinds = {};
    MailWording wording = {};
};

// Looking parties up. Each gives no row for a blank name, and no row has a blank address and the number 0.

Row findByName(const Store& db, const Field<QString>& nameField, const QString& name);
/// The first row with both the code and the name, else with the code, else with the name.
Row findByCodeOrName(const Store& db, const Filter& hasCode, const Field<QString>& nameField, const QString& name);
/// The row of spruf.
Row findBranch(const Store& db, int code, const QString& name);
/// The row of sotr, not a history row, whose surname, first name and patronymic make up this name.
Row findEmployee(const Store& db, const QString& fullName);

} // namespace tarvel
