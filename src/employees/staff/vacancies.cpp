/*
 * Builds the vacancies grid, its commands and the two dialogs that choose a vacancy. Grid and
 * dialogs take their rows from one query, so they show the same vacancies in the same order. A
 * typed salary or percentage goes through `payOf`, and the amounts that it gives are written back
 * into the current row. The commands act on the list that they are given and keep references to it
 * and to its desk, so both have to outlive the buttons.
 */
#include "employees/staff/vacancies.h"

#include "data/hr.h"
#include "employees/staff/directories.h"
#include "employees/staff/print.h"
#include "employees/staff/rules/staff.h"
#include "screens/picker.h"
#include "screens/printing.h"

namespace tarvel::employees {

using namespace sotr;

namespace {

/// The vacancies list's own order: by department, and within it by position.
Query vacancyRows(const Desk& desk)
{
    return from(table).where(vacancies(desk.settings.upravl)).orderedBy(Order(spod).then(doltru));
}

/// The amounts follow the salary and the percentages as each is typed.
Columns vacancyColumns(Desk& desk)
{
    // Held by value, since `pay` and `recompute` stay in the columns and run after this function
    // has returned.
    const bool isRelease28 = desk.isRelease28();
    const auto pay = [isRelease28](const Row& vacancy) { return payOf(vacancy, isRelease28); };
    // Without a current row there is nothing to price, and nothing is written.
    const Pick recompute = [pay](Selection& rows) {
        if (const Row vacancy = rows.current())
            rows.write(pay(vacancy));
    };
    // Captures by reference, which holds because it is called only here, while the columns are
    // being built.
    const auto figure = [&](const AnyField& field, const QString& header) {
        return Column{field, header}.wide(7).followedBy(pay).onDone(recompute);
    };
    Columns columns{Column{spod, "Отдел"}.wide(22).pickedBy(spstpod(desk), Gesture::Click),
                    Column{doltru, "Должность"}.wide(20).pickedBy(spdoll(desk), Gesture::Click),
                    figure(okl, "Оклад").wide(11),
                    figure(nadpro, isRelease28 ? "Надбавка 1 %" : "Надбавка %"),
                    figure(nadpro1, isRelease28 ? "Надбавка 2 %" : "Доп. надбавка 1 %"),
                    figure(nadpro2, isRelease28 ? "Надбавка 3 %" : "Доп. надбавка 2 %")};
    // Release 2.8 shows three percentages, the other releases six. The total and `ktu` are
    // appended after this choice, so they close the grid either way.
    if (!isRelease28)
        columns.insert(columns.end(), {figure(upr, "Доп. надбавка 3 %"), figure(npnd, "Доп. надбавка 4 %"),
                                       figure(chepriz, "Доп. надбавка 5 %")});
    columns.insert(columns.end(), {Column{itogo, "Оклад с надбавкой"}.wide(11), Column{ktu, "КТУ"}.wide(5)});
    return columns;
}

} // namespace

RecordList& vacancyList(Desk& desk, const Access& access)
{
    RecordList& list = recordList(desk, vacancyRows(desk), access, vacancyColumns(desk));
    list.setLocked(!access.edit);
    return list;
}

Items vacancyCommands(RecordList& vacancies)
{
    Desk& desk = vacancies.desk();
    // The actions keep a copy of this text, so the log names the branch as it stood when the
    // commands were built.
    const QString branch = desk.settings.basaooo1.trimmed();
    const auto add = [&desk, &vacancies, branch] {
        desk.log("добавление вакансии в базу " + branch);
        addVacancy(desk, vacancies.rows());
        vacancies.focusForTyping();
    };
    const Deletion deletion{.logText = [branch](const Row&) { return "удаление вакансии в базе " + branch; },
                            .noMovesOn = true};
    return {
        vacancies.addButton(desk.isRelease28() ? "Дабавить вакансию" : "Добавить вакансию", add).withIcon("plus-lg"),
        vacancies.deleteButton("Удалить вакансию", deletion).withIcon("trash"),
        printControls({}, [&vacancies](Destination to) { printVacancies(vacancies, to); })};
}

namespace {

std::optional<RowId> chooseVacancy(Desk& desk, const QString& name)
{
    const Directory directory{
        .name = name,
        .title = "Вакансии",
        .rows = vacancyRows(desk),
        .columns = {Column{spod, "Отдел"}.wide(30), Column{doltru, "Должность"}.wide(30), Column{okl, "Оклад"}.wide(12),
                    Column{itogo, "Оклад с надбавкой"}.wide(12)},
        .access = Access::readOnly(),
        .blankPickWrites = false,
    };
    const std::optional<Row> chosen = pick(desk, directory);
    // `pick` may answer with no row or with an empty one. Both become nothing here, so callers
    // have a single case to test before they use the id.
    if (!chosen || !*chosen)
        return std::nullopt;
    return chosen->id();
}

} // namespace

// Differs from `vibvakan1` in the directory's name alone; rows, columns and read-only access are
// shared.
std::optional<RowId> vibvakan(Desk& desk)
{
    return chooseVacancy(desk, "vibvakan");
}

std::optional<RowId> vibvakan1(Desk& desk)
{
    return chooseVacancy(desk, "vibvakan1");
}

} // namespace tarvel::employees
