/*
 * Describes the mail about one assignment to its source or to either of its executors. Each public
 * function states only what differs for its party: a number, the wording, the field that holds the
 * name and the directory to search. mailTo turns that into a RecordMail and finds the address by
 * the name.
 */
#include "assignments/mail.h"

#include "core/text.h"
#include "data/assignments.h"
#include "data/users.h"

namespace tarvel::assignments {

namespace {

// Filled by position in the functions below, so the order of the members matters. nameInDirectory
// is a reference, and the field it names has to outlive the Party.
struct Party {
    int adresat;
    QString role;
    FieldRef name;
    const Field<QString>& nameInDirectory;
    FieldRef addressInDirectory;
    MailEvents events; // each is followed by the assignment's number
};

// The address is looked up at the time of the call, with the name written in the assignment as the
// key. A corrected address in the directory therefore takes effect without touching the
// assignment.
RecordMail mailTo(const Party& party, const Store& db, const Row& assignment)
{
    // For No. 15 the subject begins "Поручение номер 15 от " and each event text ends in "№ 15",
    // which is why those texts end with a space.
    const QString number = digits(assignment[poruch::npor]);
    const QString name = assignment.text(party.name);
    const MailEvents& events = party.events;
    return {
        .composer = "vvsoobporuch",
        .archive = "soobshaporuch",
        .nn = assignment[poruch::npor],
        .subject = "Поручение номер " + number + " от " + assignment[poruch::dpor].printed(),
        .party = {.adresat = party.adresat,
                  .role = party.role,
                  .name = name,
                  .address = findByName(db, party.nameInDirectory, name).text(party.addressInDirectory),
                  .events = {events.sent + number, events.notSent + number, events.viewed + number}},
    };
}

} // namespace

RecordMail mailToSource(const Store& db, const Row& assignment)
{
    const MailEvents events{"отправлено сообщение для Источника поручения № ",
                            "не получилось отправить сообщение для Источника поручения № ",
                            "просмотр сообщений Источника поручения № "};
    return mailTo({924, "Источника поручения", poruch::istpor, istporu::istoch, istporu::email, events}, db,
                  assignment);
}

// Both executors are looked up among the users in login9, while the source has a directory of its
// own, istporu.
RecordMail mailToExecutor1(const Store& db, const Row& assignment)
{
    const MailEvents events{"отправлено сообщение Исполнителю 1 для поручения № ",
                            "не получилось отправить сообщение Исполнителю 1 для поручения № ",
                            "просмотр сообщений Исполнителю 1 для поручения № "};
    return mailTo({925, "Исполнителя 1", poruch::ispol1, login9::text, login9::email1, events}, db, assignment);
}

RecordMail mailToExecutor2(const Store& db, const Row& assignment)
{
    const MailEvents events{"отправлено сообщение Исполнителю 2 для поручения № ",
                            "не получилось отправить сообщение Исполнителю 2 для поручения № ",
                            "просмотр сообщений Исполнителя 2 для поручения № "};
    return mailTo({926, "Исполнителя 2", poruch::ispol2, login9::text, login9::email1, events}, db, assignment);
}

} // namespace tarvel::assignments
