#include "correspondence/pickers.h"

#include "data/assignments.h"
#include "data/attorney.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "screens/picker.h"

namespace tarvel::correspondence {

namespace {

/// The outgoing side's twin of a screen is the incoming one's name followed by "1".
QString sideName(const QString& incoming, const AnyField& target)
{
    return &target.table() == &is::table ? incoming + '1' : incoming;
}

/// A blank row, which another register's directory gives for "Ввод" on an empty list, writes nothing here.
std::optional<Row> unlessBlank(const std::optional<Row>& chosen)
{
    return chosen && *chosen ? chosen : std::nullopt;
}

/// The name, and the code where the document keeps one.
Values named(const Field<QString>& name, const QString& text, const Field<QString>* code, const QString& number)
{
    Values values{{name, text}};
    if (code)
        values.push_back({*code, number});
    return values;
}

/// The delete question moves the list on to the next row whatever the answer, as in the correspondents' directory.
Deletion keptMovingOn()
{
    return {.noMovesOn = true};
}

Pick media(Desk& desk, const QString& screenName, const Field<QString>* code, const Field<QString>& name)
{
    const Directory media{.name = screenName,
                          .title = "Справочник типов носителей",
                          .rows = from(sptnos::table).orderedBy(sptnos::namm),
                          .columns = {Column{sptnos::namm, "Наименование"}.wide(40)},
                          .search = anyHolds({sptnos::namm}),
                          .logText = "справочник типов носителей",
                          .newRow = withNextCode(desk.db, sptnos::nn),
                          .deletion = keptMovingOn()};
    // The code is a number in the directory and a text in the documents; "Ввод" on an empty list gives the empty one.
    return picking(desk, media, [code, &name](const Row& medium) {
        const QString number = medium ? QString::number(medium[sptnos::nn]) : QString();
        return named(name, medium.text(sptnos::namm), code, number);
    });
}

/// A surname and the typed text agree over the shorter of the two, in any letter case: "Иванова" keeps "Иванов", and a
/// row without a surname stays.
Search surnameAgrees()
{
    return Search::narrowing(
        [](const QString& text) { return agreesAtStart(upperCase(sotr::family), text.trimmed().toUpper()); });
}

Pick staff(Desk& desk, const QString& screenName, const Field<QString>* code, const Field<QString>& name)
{
    // It opens on the working employees of this branch, "Все записи" lists its dismissed ones, and a search looks
    // through every row of the table: another branch's, a saved version, a vacancy.
    const QString& branch = desk.settings.upravl;
    const Directory staff{
        .name = screenName,
        .title = "Справочник Сотрудников",
        .rows = from(sotr::table).orderedBy(Order(sotr::family).then(sotr::name).then(sotr::name1)),
        .columns = {Column{sotr::family, "Фамилия"}.wide(18).locked(), Column{sotr::name, "Имя"}.wide(14).locked(),
                    Column{sotr::name1, "Отчество"}.wide(16).locked(), Column{sotr::spod, "Отдел"}.wide(24).locked()},
        .search = surnameAgrees(),
        .allRecords = sotr::dismissed(branch),
        .opening = sotr::working(branch),
        .logText = "выбор сотрудника",
        .access = Access::readOnly(),
        .doubleClickPicks = false,
        .escapeCloses = false};
    return picking(desk, staff, [code, &name](const Row& employee) {
        return named(name, employeeWithDepartment(employee), code, QString::number(employee[sotr::nfam]));
    });
}

Pick correspondents(Desk& desk, const Field<QString>* code, const Field<QString>& name)
{
    // The outgoing side's recipients have a screen of their own over the same rows.
    const bool recipients = &name.table() == &is::table;
    // "Ввод" on an empty list clears the recipient and his code, as the directories of this register do; a further
    // recipient, or an incoming document's sender, stays as it was.
    const bool blankWrites = recipients && code;
    return picking(
        [&desk, recipients, blankWrites] {
            const std::optional<Row> chosen = recipients ? desk.links.sppost1() : desk.links.sppost();
            return blankWrites ? chosen : unlessBlank(chosen);
        },
        [code, &name](const Row& sender) {
            return named(name, sender.text(post::post), code, QString::number(sender[post::nfam]));
        });
}

Pick executorsOf(Desk& desk, const QString& screenName, const Field<QString>* code, const Field<QString>& name)
{
    return picking([&desk, screenName] { return unlessBlank(desk.links.executorPicker(screenName)); },
                   [code, &name](const Row& executor) {
                       return named(name, executorText(executor), code, QString::number(executor[ispolpor::nfam]));
                   });
}

Directory typesDirectory(const QString& screenName)
{
    Directory types = namesDirectory(screenName, "Выбор типа документа", tipdoc::tipdoc1, "Тип Документа");
    types.search = anyHolds({tipdoc::tipdoc1});
    types.logText = "справочник типов документов";
    types.deletion = keptMovingOn();
    return types;
}

} // namespace

Pick sptnos(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    return media(desk, sideName("sptnos", name), &code, name);
}

Pick sptnos(Desk& desk, const QString& screenName, const Field<QString>& name)
{
    return media(desk, screenName, nullptr, name);
}

Pick spmesto(Desk& desk, const Field<QString>& place)
{
    return spmesto(desk, sideName("spmesto", place), place);
}

Pick spmesto(Desk& desk, const QString& screenName, const Field<QString>& place)
{
    const Directory places{.name = screenName,
                           .title = "Справочник Местонахождений оригинала",
                           .rows = from(spmest::table).orderedBy(spmest::mamm),
                           .columns = {Column{spmest::mamm, "Наименование"}.wide(40)},
                           .search = anyHolds({spmest::mamm}),
                           .logText = "справочник местонахождений оригинала",
                           .newRow = withNextCode(desk.db, spmest::nn),
                           .deletion = keptMovingOn()};
    return picking(desk, places, {{place, spmest::mamm}});
}

QString employeeWithDepartment(const Row& employee)
{
    QStringList parts;
    for (const Field<QString>* part : {&sotr::family, &sotr::name, &sotr::name1})
        parts += employee.text(*part).trimmed();
    const QString department = employee.text(sotr::spod).trimmed();
    if (parts.join(QString()).isEmpty())
        return department;
    // The blanks between the parts stay where one is missing, as the documents have always had them; those at the
    // ends go, which no column shows and by which the journal would sort the name before every other.
    const QString name = parts.join(' ');
    return (department.isEmpty() ? name : name + " (" + department + ")").trimmed();
}

Pick spsotr(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    return staff(desk, sideName("spsotr", name), &code, name);
}

Pick spsotr(Desk& desk, const QString& screenName, const Field<QString>& name)
{
    return staff(desk, screenName, nullptr, name);
}

Pick senders(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    return correspondents(desk, &code, name);
}

Pick senders(Desk& desk, const Field<QString>& name)
{
    return correspondents(desk, nullptr, name);
}

Pick executors(Desk& desk, const QString& screenName, const Field<QString>& code, const Field<QString>& name)
{
    return executorsOf(desk, screenName, &code, name);
}

Pick executors(Desk& desk, const QString& screenName, const Field<QString>& name)
{
    return executorsOf(desk, screenName, nullptr, name);
}

Pick documentTypes(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    if (&name.table() == &is::table) {
        Directory types = typesDirectory("tipdoc1");
        types.newRow = withNextCode(desk.db, tipdoc::ntip1);
        return picking(desk, types, {{code, tipdoc::ntip1}, {name, tipdoc::tipdoc1}});
    }
    // The incoming side's directory is another register's, reached only when it is wanted.
    return [&desk, &code, &name](Selection& rows) {
        if (const Pick pick = desk.links.documentTypes(code, name))
            pick(rows);
    };
}

Pick documentTypes(Desk& desk, const QString& screenName, const Field<QString>& name)
{
    return picking(desk, typesDirectory(screenName), {{name, tipdoc::tipdoc1}});
}

} // namespace tarvel::correspondence
