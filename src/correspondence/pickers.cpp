#include "correspondence/pickers.h"

#include "data/assignments.h"
#include "data/attorney.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "screens/picker.h"

namespace tarvel::correspondence {

Pick sptnos(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    const Directory media{.name = "sptnos",
                          .title = "Справочник типов носителей",
                          .rows = from(sptnos::table).orderedBy(sptnos::namm),
                          .columns = {Column{sptnos::namm, "Наименование"}.wide(40)},
                          .search = anyContains({sptnos::namm}),
                          .logText = "справочник типов носителей",
                          .newRow = withNextCode(desk.db, sptnos::nn),
                          .blankPickWrites = false};
    // The code is a number in the directory and a text in the documents.
    return picking(desk, media, [&code, &name](const Row& medium) {
        return Values{{code, QString::number(medium[sptnos::nn])}, {name, medium.text(sptnos::namm)}};
    });
}

Pick spmesto(Desk& desk, const Field<QString>& place)
{
    const Directory places{.name = "spmesto",
                           .title = "Справочник Местонахождений оригинала",
                           .rows = from(spmest::table).orderedBy(spmest::mamm),
                           .columns = {Column{spmest::mamm, "Наименование"}.wide(40)},
                           .search = anyContains({spmest::mamm}),
                           .logText = "справочник местонахождений оригинала",
                           .newRow = withNextCode(desk.db, spmest::nn),
                           .blankPickWrites = false};
    return picking(desk, places, {{place, spmest::mamm}});
}

QString employeeWithDepartment(const Row& employee)
{
    QStringList parts;
    for (const Field<QString>* part : {&sotr::family, &sotr::name, &sotr::name1})
        parts += employee.text(*part).trimmed();
    const QString name = parts.join(' ').trimmed();
    const QString department = employee.text(sotr::spod).trimmed();
    if (name.isEmpty())
        return department;
    return department.isEmpty() ? name : name + " (" + department + ")";
}

Pick spsotr(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    const Directory staff{
        .name = "spsotr",
        .title = "Справочник Сотрудников",
        .rows = from(sotr::table).where(!sotr::his && isEmpty(sotr::duvol)).orderedBy(sotr::family),
        .columns = {Column{sotr::family, "Фамилия"}.wide(18).locked(), Column{sotr::name, "Имя"}.wide(14).locked(),
                    Column{sotr::name1, "Отчество"}.wide(16).locked(), Column{sotr::spod, "Отдел"}.wide(24).locked()},
        .search = nameBegins(sotr::family),
        .logText = "выбор сотрудника",
        .access = Access::readOnly(),
        .blankPickWrites = false};
    return picking(desk, staff, [&code, &name](const Row& employee) {
        return Values{{code, QString::number(employee[sotr::nfam])}, {name, employeeWithDepartment(employee)}};
    });
}

Pick senders(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    return picking([&desk] { return desk.links.sppost(); },
                   [&code, &name](const Row& sender) {
                       return Values{{code, QString::number(sender[post::nfam])}, {name, sender.text(post::post)}};
                   });
}

Pick executors(Desk& desk, const QString& screenName, const Field<QString>& code, const Field<QString>& name)
{
    return picking([&desk, screenName] { return desk.links.executorPicker(screenName); },
                   [&code, &name](const Row& executor) {
                       return Values{{code, QString::number(executor[ispolpor::nfam])}, {name, executorText(executor)}};
                   });
}

Pick documentTypes(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    // The directory is another register's, reached only when it is wanted.
    return [&desk, &code, &name](Selection& rows) {
        if (const Pick pick = desk.links.documentTypes(code, name))
            pick(rows);
    };
}

} // namespace tarvel::correspondence
