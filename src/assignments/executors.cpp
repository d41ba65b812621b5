#include "assignments/assignments.h"
#include "assignments/directories.h"
#include "assignments/rules/record.h"
#include "data/assignments.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "screens/employee_picker.h"

// The screens over the executors directory.

namespace tarvel::assignments {

namespace {

const QString title = "Справочник Исполнителей";
const QString logText = "справочник исполнителей";

enum class Department { Left, Taken };

/// Names alone, of every organisation.
Directory executorNames(Desk& desk, const QString& name, Department department)
{
    const auto fromEmployee = [&desk, department](const Row& employee) {
        return Values{{ispolpor::nispol, nextCode(desk.db, ispolpor::nispol)},
                      {ispolpor::ispol, employeeName(employee)},
                      {ispolpor::otdel, department == Department::Taken ? employee.text(sotr::spod) : QString()}};
    };
    Directory names = namesDirectory(name, title, ispolpor::ispol, "Исполнитель");
    names.search = nameBegins(ispolpor::ispol);
    names.logText = logText;
    names.newRow = withNextCode(desk.db, ispolpor::nispol);
    names.escapeCloses = false;
    names.steps.push_back(placing(&Frame::buttons, [=](RecordList& list) {
        return Items{addEmployeeButton(list, "Из справочника", fromEmployee)};
    }));
    return names;
}

Pick spotdel(Desk& desk)
{
    Directory departments = namesDirectory("spotdel", "Справочник Отделов", spstpod::nam, "Отдел");
    departments.newRow = withNextCode(desk.db, spstpod::nn);
    return picking(desk, departments, {{ispolpor::otdel, spstpod::nam}});
}

Values newExecutor(Desk& desk, const Row& employee = {})
{
    return {{ispolpor::nfam, desk.db.numbers().next(lnisp)},
            {ispolpor::nispol, nextCode(desk.db, ispolpor::nispol)},
            {ispolpor::org, desk.settings.basaooo},
            {ispolpor::ispol, employeeName(employee)},
            {ispolpor::otdel, employee.text(sotr::spod)},
            {ispolpor::email, desk.isRelease28() ? QString() : employee.text(sotr::email)}};
}

/// Release 2.8 opens the directory with the search that it was last left with.
void keepFilter(RecordList& list, const std::shared_ptr<Filter>& kept)
{
    list.rows().show(*kept);
    list.follow([&list, kept](const Row&) { *kept = list.rows().filter(); });
}

Directory executorsToPick(Desk& desk, const QString& name)
{
    const Filter ours = ispolpor::org == desk.settings.basaooo;
    const Search anywhere = anyContains({ispolpor::ispol, ispolpor::otdel, ispolpor::email});
    Directory executors{
        .name = name,
        .title = title,
        .rows = from(ispolpor::table).orderedBy(ispolpor::ispol),
        .columns = {Column{ispolpor::ispol, "Исполнитель"}.wide(32).sortedBy(ispolpor::ispol),
                    Column{ispolpor::otdel, "Отдел"}.wide(26).sortedBy(ispolpor::otdel).pickedBy(spotdel(desk)),
                    Column{ispolpor::email, "E-mail"}.wide(24).inert(desk.user.neppa)},
        .search = [=](const QString& typed) { return ours && anywhere(typed); },
        .allRecords = ours,
        .logText = logText,
        .newRow = [&desk] { return newExecutor(desk); },
        .addCaption = "Добавить запись",
        .steps = {[&desk, kept = std::make_shared<Filter>(everyRow())](Frame& frame, RecordList& list) {
            if (desk.isRelease28())
                keepFilter(list, kept);
            const auto fromEmployee = [&desk](const Row& employee) { return newExecutor(desk, employee); };
            frame.buttons.push_back(addEmployeeButton(list, "Добавить сотрудника", fromEmployee));
        }},
    };
    return executors;
}

Pick executorsDirectory(Desk& desk, const QString& name, const Field<QString>& code, const Field<QString>& text)
{
    return picking(desk, executorsToPick(desk, name), [&code, &text](const Row& executor) {
        return Values{{code, digits(executor[ispolpor::nfam])}, {text, executorText(executor)}};
    });
}

} // namespace

std::optional<Row> pickExecutor(Desk& desk, const QString& name)
{
    return pick(desk, executorsToPick(desk, name));
}

Pick isisp(Desk& desk)
{
    return picking(desk, executorNames(desk, "isisp", Department::Left),
                   {{ish::nispol1, ispolpor::nispol}, {ish::ispol1, ispolpor::ispol}});
}

Pick isisp1(Desk& desk)
{
    return picking(desk, executorNames(desk, "isisp1", Department::Left),
                   {{ish::nispol2, ispolpor::nispol}, {ish::ispol2, ispolpor::ispol}});
}

Pick ispoln3(Desk& desk)
{
    return picking(desk, executorNames(desk, "ispoln3", Department::Taken),
                   {{prosba1::nkomu, ispolpor::nispol}, {prosba1::komu, ispolpor::ispol}});
}

Pick ispoln(Desk& desk)
{
    return executorsDirectory(desk, "ispoln", is::nispol, is::ispol);
}

Pick ispoln7(Desk& desk)
{
    return executorsDirectory(desk, "ispoln7", vx::ndop6, vx::dop6);
}

Pick ispoln0(Desk& desk)
{
    const Directory coded{
        .name = "ispoln0",
        .title = title,
        .rows = ispolp0::table,
        .columns = {Column{ispolp0::nispol, "Код"}.wide(5).locked(),
                    Column{ispolp0::ispol, "Исполнитель"}.wide(44).withoutMenu()},
        .newRow = withNextCode(desk.db, ispolp0::nispol),
        .doubleClickPicks = false,
        .deletion = {.title = {}},
    };
    return picking(desk, coded, {{poruch0::nispol1, ispolp0::nispol}, {poruch0::ispol1, ispolp0::ispol}});
}

} // namespace tarvel::assignments
