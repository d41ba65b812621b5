/*
 * Assembles the mail about one record, addressed to its branch or to the person who holds it. Each
 * public function looks the recipient up in a directory, fills a MailParty and passes it to
 * mailTo, which adds the event texts, the subject and the two kinds of attachment. Nothing is sent
 * or stored here; the caller gets a RecordMail to work with.
 */
#include "attorney/mail.h"

#include "core/text.h"
#include "data/attorney.h"
#include "data/hr.h"

namespace tarvel::attorney {

namespace {

AttachmentKind copyIn(const Row& record, const Field<QString>& field, int tip, const QString& description)
{
    AttachmentKind kind{.tip = tip, .caption = capitalised(description)};
    // Without a file name the kind keeps an empty file list but is still returned, so both kinds
    // appear in the mail.
    if (!record.text(field).isEmpty())
        kind.files.push_back({Folder::dover, record.text(field), "файл", description});
    return kind;
}

RecordMail mailTo(const Row& record, MailParty party, const QString& roleWhenViewed)
{
    const QString number = digits(record[dover::ndov]);
    const QString about = " для доверенности № " + number;
    // Needs party.role filled in already, and has to precede the return, where party is copied
    // into the result.
    party.events = {.sent = "отправлено сообщение " + party.role + about,
                    .notSent = "не получилось отправить сообщение " + party.role + about,
                    .viewed = "просмотр сообщений " + roleWhenViewed + about};
    return {
        .composer = "vvsoobdov",
        .archive = "soobshadov",
        .nn = record[dover::ndov],
        .subject = "Доверенность номер " + number + " от " + record[dover::datdov].printed() + " получатель "
                   + record.text(dover::fam),
        .party = party,
        .kinds = {copyIn(record, dover::pdf, 1, "согласованная доверенность"),
                  copyIn(record, dover::pdf1, 3, "подписанная доверенность")},
    };
}

} // namespace

RecordMail mailToBranch(const Store& db, const Row& record)
{
    // The same number finds the branch and marks the mail twice, as dopnom and dopnom1.
    const int code = leadingNumber(record[dover::nfil]);
    return mailTo(record,
                  {.adresat = 424,
                   .role = "Филиала",
                   .name = record.text(dover::fil),
                   .address = findBranch(db, code, record[dover::fil]).text(spruf::email),
                   .dopnom = code,
                   .dopnom1 = code},
                  "филиала");
}

RecordMail mailToHolder(const Store& db, const Row& record)
{
    const QString role = "Лица, на которое выдана доверенность";
    const Row employee = findEmployee(db, record[dover::fam]);
    return mailTo(record,
                  {.adresat = 425,
                   .role = role,
                   .name = record.text(dover::fam),
                   .address = employee.text(sotr::email),
                   .dopnom = employee[sotr::nfam]},
                  role);
}

} // namespace tarvel::attorney
