#include "correspondence/pickers.h"

#include "core/text.h"
#include "correspondence/rules/parties.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "screens/employee_picker.h"
#include "screens/picker.h"

namespace tarvel::correspondence {

namespace {

/// The name, and the code where the page keeps one.
Values named(const Field<QString>& target, const QString& name, const Field<QString>* code, const QString& number)
{
    Values values{{target, name}};
    if (code)
        values.push_back({*code, number});
    return values;
}

Directory names(const QString& name, const QString& title, const Field<QString>& names, const QString& header,
                const QString& logText)
{
    Directory directory = namesDirectory(name, title, names, header);
    directory.search = anyHolds({names});
    directory.logText = logText;
    return directory;
}

} // namespace

Pick documentTypes(Desk& desk, const QString& name, const Field<QString>& type, const Field<QString>* code)
{
    const Directory types =
        names(name, "Выбор типа документа", tipdoc::tipdoc1, "Тип Документа", "справочник типов документов");
    return picking(desk, types, [&type, code](const Row& chosen) {
        return named(type, chosen.text(tipdoc::tipdoc1), code, chosen.text(tipdoc::ntip1));
    });
}

Pick media(Desk& desk, const QString& name, const Field<QString>& medium, const Field<QString>* code)
{
    const Directory kinds =
        names(name, "Справочник типов носителей", sptnos::namm, "Наименование", "справочник типов носителей");
    // The documents keep the code as text.
    return picking(desk, kinds, [&medium, code](const Row& chosen) {
        return named(medium, chosen.text(sptnos::namm), code, chosen ? digits(chosen[sptnos::nn]) : QString());
    });
}

Pick locations(Desk& desk, const QString& name, const Field<QString>& location)
{
    const Directory places = names(name, "Справочник Местонахождений оригинала", spmest::mamm, "Наименование",
                                   "справочник местонахождений оригинала");
    return picking(desk, places, {{location, spmest::mamm}});
}

Pick correspondents(Desk& desk, const Field<QString>& correspondent, const Field<QString>* code)
{
    return picking([&desk] { return desk.links.sppost(); },
                   [&correspondent, code](const Row& chosen) {
                       return named(correspondent, chosen.text(post::post), code, digits(chosen[post::nfam]));
                   });
}

Pick employees(Desk& desk, const QString& name, const Field<QString>& employee, const Field<QString>* code)
{
    return picking([&desk, name] { return pick(desk, staffToPick(desk, name, "выбор сотрудника")); },
                   [&employee, code](const Row& chosen) {
                       return named(employee, employeeText(chosen), code, digits(chosen[sotr::nfam]));
                   });
}

Pick executors(Desk& desk, const QString& name, const Field<QString>& executor, const Field<QString>* code)
{
    return picking([&desk, name] { return desk.links.executorPicker(name); },
                   [&executor, code](const Row& chosen) {
                       return named(executor, chosen ? executorText(chosen) : QString(), code,
                                    chosen.text(ispolpor::nispol));
                   });
}

} // namespace tarvel::correspondence
