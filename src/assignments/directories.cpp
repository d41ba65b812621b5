#include "assignments/directories.h"

#include "data/assignments.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "screens/employee_picker.h"

namespace tarvel::assignments {

Pick istoch(Desk& desk)
{
    const auto fromEmployee = [&desk](const Row& employee) {
        return Values{{istporu::nist, nextCode(desk.db, istporu::nist)},
                      {istporu::istoch, employeeName(employee)},
                      {istporu::email, employee.text(sotr::email)}};
    };
    const Directory sources{
        .name = "istoch",
        .title = "Справочник Источников Поручений",
        .rows = from(istporu::table).orderedBy(istporu::istoch),
        .columns = {Column{istporu::istoch, "Источник поручений"}.wide(40), Column{istporu::email, "E-mail"}.wide(26)},
        .search = anyContains({istporu::istoch, istporu::email}),
        .logText = "справочник источников поручений",
        .newRow = withNextCode(desk.db, istporu::nist),
        .escapeCloses = false,
        .steps = {placing(
            &Frame::buttons,
            [=](RecordList& list) { return Items{addEmployeeButton(list, "Из справочника", fromEmployee)}; })},
    };
    return picking(desk, sources, {{poruch::nistpor, istporu::nist}, {poruch::istpor, istporu::istoch}});
}

Pick sodpor(Desk& desk)
{
    const Directory contents{
        .name = "sodpor",
        .title = "Краткие содержания поручений",
        .rows = from(sodpor::table).orderedBy(sodpor::krsod),
        .columns = {Column{sodpor::nsod, "№"}.wide(4), Column{sodpor::krsod, "Краткое содержание поручения"}.wide(56)},
        .search = anyContains({sodpor::krsod}),
        .logText = "справочник кратких содержаний поручений",
        .escapeCloses = false,
    };
    return picking(desk, contents, {{poruch::nsodp, sodpor::nsod}, {poruch::sodpor, sodpor::krsod}});
}

Pick tipdoc(Desk& desk, const Field<QString>& code, const Field<QString>& name)
{
    Directory types = namesDirectory("tipdoc", "Выбор типа документа", tipdoc::tipdoc1, "Тип Документа");
    types.logText = "справочник типов документов";
    types.newRow = withNextCode(desk.db, tipdoc::ntip1);
    return picking(desk, types, {{code, tipdoc::ntip1}, {name, tipdoc::tipdoc1}});
}

Pick ksdoc(Desk& desk)
{
    const Directory contents =
        namesDirectory("ksdoc", "Краткие содержания документов", soddoc::krsod, "Краткое содержание документа");
    return picking(desk, contents, {{ish::sodpor, soddoc::krsod}});
}

Pick komu(Desk& desk)
{
    return picking(desk, namesDirectory("komu", "Справочник Адресатов", komu::nam, "Кому"), {{ish::istpor, komu::nam}});
}

Pick ispod(Desk& desk)
{
    Directory signatories = namesDirectory("ispod", "Справочник Подписей", podpis::pp, "Подписавшее лицо");
    signatories.logText = "справочник подписей";
    signatories.newRow = withNextCode(desk.db, podpis::np);
    signatories.escapeCloses = false;
    return picking(desk, signatories, {{ish::npodp, podpis::np}, {ish::podp, podpis::pp}});
}

} // namespace tarvel::assignments
