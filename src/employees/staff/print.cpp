/*
 * Prints the lists of employees and vacancies, and sends the employees to a workbook. Both printed
 * lists pass through `printNumbered`, which adds a running number and a total to the layout before
 * `printList` gets it. The two actions in `employeePrintControls` call `reapply` before they take
 * the list's query, so that they work from the list it has put in force, and afterwards return the
 * focus to the first column.
 */
#include "employees/staff/print.h"

#include "data/hr.h"
#include "employees/staff/rules/export.h"
#include "screens/office_output.h"
#include "screens/printing.h"

namespace tarvel::employees {

using namespace sotr;

namespace {

/// "№пп": the rows' places in the list as it is printed. The print keeps them to itself: two workstations printing
/// at once never number each other's lists.
Column runningNumber(const std::vector<Row>& rows)
{
    // Shared ownership lets the column's function outlive this call, with copies of the column
    // reading the same places.
    auto places = std::make_shared<std::map<RowId, int>>();
    // The size is taken before the row goes in, so the first row gets 1 and the second 2.
    // `emplace` leaves an id that is already there with its first place.
    for (const Row& row : rows)
        places->emplace(row.id(), int(places->size()) + 1);
    return Column([places](const Row& row) { return QString::number(places->at(row.id())); }, "№пп");
}

void printNumbered(const Workstation& ws, ListLayout layout, const Query& rows, Destination destination)
{
    const std::vector<Row> shown = ws.db.rows(rows);
    // `layout` came by value, so the number column and the total go into this print's copy and not
    // into the caller's.
    layout.columns.insert(layout.columns.begin(), runningNumber(shown));
    layout.summary = "Всего: " + QString::number(shown.size());
    printList(ws, layout, rows, destination);
}

void joursot(const Workstation& ws, const Query& employees, Destination destination)
{
    const ListLayout layout{.name = "joursot",
                            .title = "Список сотрудников",
                            .columns = {Column{tn, "Таб. №"}, Column{family, "Фамилия"}, Column{name, "Имя"},
                                        Column{name1, "Отчество"}, Column{spod, "Структурное подразделение"},
                                        Column{doltru, "Должность"}, Column{dattru, "Дата приема"},
                                        Column{sdtru, "Срок договора"}, Column{staob, "Стаж общий"},
                                        Column{stanep, "Стаж непрерывный"}, Column{stamsm, "Стаж на предприятии"}}};
    printNumbered(ws, layout, employees, destination);
}

/// The open suite is not started for an empty list: there would be nothing to show.
void exportList(Desk& desk, const Query& employees)
{
    if (desk.settings.oof && !desk.db.exists(employees))
        return;
    showWorkbook(desk, employeeSheet(desk.db, employees));
}

} // namespace

Item employeePrintControls(RecordList& employees, std::function<void()> reapply)
{
    Desk& desk = employees.desk();
    // The list is held by reference, so this action must not be run after the list is gone.
    const auto print = [&desk, &employees, reapply](Destination destination) {
        reapply();
        joursot(desk, employees.rows().query(), destination);
        employees.focusFirstColumn();
    };
    const auto toOffice = [&desk, &employees, reapply] {
        reapply();
        exportList(desk, employees.rows().query());
        employees.focusFirstColumn();
    };
    return printControls(desk, {}, "в OO Calc", "в MS Excel", print, toOffice);
}

void printVacancies(RecordList& vacancies, Destination destination)
{
    Desk& desk = vacancies.desk();
    // Release 2.8 numbers its three allowances; other releases show the same three fields under
    // other headers and add three more.
    const bool isRelease28 = desk.isRelease28();
    Columns columns{Column{spod, "Отдел"},
                    Column{doltru, "Должность"},
                    Column{okl, "Оклад"},
                    Column{nadpro, isRelease28 ? "Надбавка 1 %" : "Надбавка %"},
                    Column{nadpro1, isRelease28 ? "Надбавка 2 %" : "Доп. надбавка 1 %"},
                    Column{nadpro2, isRelease28 ? "Надбавка 3 %" : "Доп. надбавка 2 %"}};
    if (!isRelease28)
        columns.insert(columns.end(), {Column{upr, "Доп. надбавка 3 %"}, Column{npnd, "Доп. надбавка 4 %"},
                                       Column{chepriz, "Доп. надбавка 5 %"}});
    // Appended last, so that the total follows the allowances in either release: 8 columns in 2.8
    // and 11 otherwise, before the running number joins them.
    columns.insert(columns.end(), {Column{itogo, "Оклад с надбавкой"}, Column{ktu, "КТУ"}});
    // `summary` is not given here because `printNumbered` sets it from the number of rows.
    printNumbered(desk, {.name = "jourv", .title = "Список вакансий", .columns = columns, .summed = {itogo}},
                  vacancies.rows().query(), destination);
}

} // namespace tarvel::employees
