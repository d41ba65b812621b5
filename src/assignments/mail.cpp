#include "assignments/mail.h"

#include "core/text.h"
#include "data/assignments.h"
#include "data/users.h"

namespace tarvel::assignments {

namespace {

/// Ends each of the party's log texts with the assignment's number.
RecordMail mailTo(MailParty party, const Row& assignment)
{
    const QString number = digits(assignment[poruch::npor]);
    for (QString* text : {&party.events.sent, &party.events.notSent, &party.events.viewed})
        *text += number;
    return {
        .composer = "vvsoobporuch",
        .archive = "soobshaporuch",
        .nn = assignment[poruch::npor],
        .subject = "Поручение номер " + number + " от " + assignment[poruch::dpor].printed(),
        .party = party,
    };
}

QString addressOfUser(const Store& db, const QString& name)
{
    return findByName(db, login9::text, name).text(login9::email1);
}

} // namespace

RecordMail mailToSource(const Store& db, const Row& assignment)
{
    const QString name = assignment.text(poruch::istpor);
    const MailParty source{
        .adresat = 924,
        .role = "Источника поручения",
        .name = name,
        .address = findByName(db, istporu::istoch, name).text(istporu::email),
        .events = {"отправлено сообщение для Источника поручения № ",
                   "не получилось отправить сообщение для Источника поручения № ",
                   "просмотр сообщений Источника поручения № "},
    };
    return mailTo(source, assignment);
}

RecordMail mailToExecutor1(const Store& db, const Row& assignment)
{
    const QString name = assignment.text(poruch::ispol1);
    const MailParty executor{
        .adresat = 925,
        .role = "Исполнителя 1",
        .name = name,
        .address = addressOfUser(db, name),
        .events = {"отправлено сообщение Исполнителю 1 для поручения № ",
                   "не получилось отправить сообщение Исполнителю 1 для поручения № ",
                   "просмотр сообщений Исполнителю 1 для поручения № "},
    };
    return mailTo(executor, assignment);
}

RecordMail mailToExecutor2(const Store& db, const Row& assignment)
{
    const QString name = assignment.text(poruch::ispol2);
    const MailParty executor{
        .adresat = 926,
        .role = "Исполнителя 2",
        .name = name,
        .address = addressOfUser(db, name),
        .events = {"отправлено сообщение Исполнителю 2 для поручения № ",
                   "не получилось отправить сообщение Исполнителю 2 для поручения № ",
                   "просмотр сообщений Исполнителя 2 для поручения № "},
    };
    return mailTo(executor, assignment);
}

} // namespace tarvel::assignments
