/*
 * Shows the personnel reports as read-only lists. The menu dialog has a button for each report;
 * pressing one builds a `ReportList` describing the query, columns, search and wording, and
 * `showReportList` turns that description into a window with search, count and printing. A new
 * report needs only another function that returns a `ReportList` and a button that shows it.
 */
#include "employees/forms/reports.h"

#include "core/error.h"
#include "data/hr_details.h"
#include "data/hr_orders.h"
#include "employees/forms/rules/reports.h"
#include "screens/declarations.h"
#include "screens/frame.h"
#include "screens/printing.h"
#include "ui/bounds.h"
#include "ui/dialog.h"

namespace tarvel::employees {

namespace {

/// A list that the reports show: read, searched and printed, never written.
struct ReportList {
    // Used for the declared screen, the dialog and the print alike.
    QString name;
    /// Of the print, which names the organisation under it; the window names it after.
    QString title;
    Query rows;
    Columns columns;
    Search search;
    // The three Russian plural forms, in the order for 1, 2 and 5: 1 приказ, 2 приказа, 5
    // приказов.
    Noun noun;
    // Stands unless a report gives its own size, as the transfers do for their ten columns.
    QSize size{1100, 560};
};

// Declares the screen's shape, builds the list and runs the dialog. The print closure refers to
// `report` and `list`, so it may be called only while this function is running.
void showReportList(Desk& desk, const ReportList& report)
{
    desk.declarations.screen(report.name, Declarations::shapeOf(report.rows.table(), report.columns));
    Dialog dialog(report.name, report.title + " - " + desk.settings.basaooo1.trimmed());
    RecordList& list = recordList(desk, report.rows, Access::readOnly(), report.columns);
    list.setLocked(true);
    // Query and columns are taken from the list at the moment of printing, not from `report`, so
    // the print follows the list's present state.
    const auto print = [&](Destination destination) {
        printList(desk, {.name = report.name, .title = report.title, .columns = list.columns()}, list.rows().query(),
                  destination);
    };
    putIntoDialog(dialog, list,
                  {.filters = {list.searchBox("Поиск", report.search).wide(30)},
                   .buttons = {printControls("Печать", print)},
                   .status = {list.countLabel(report.noun)},
                   .size = report.size},
                  {dialog.closeButton()});
    list.setFocus();
    dialog.run();
}

// The search covers the number, the name of the order and the employee, but not the date.
ReportList orders(const Desk& desk)
{
    using namespace prikj;
    return {.name = "jourprik",
            .title = "Журнал приказов",
            .rows = branchOrders(desk),
            .columns = {Column{nom, "№ приказа"}.wide(9).sortedBy(nom), Column{datt, "Дата"}.sortedBy(datt),
                        Column{namprik, "Наименование приказа"}.wide(44).sortedBy(namprik),
                        Column{nakogo, "Сотрудник"}.wide(28).sortedBy(nakogo)},
            .search = anyContains({nom, namprik, nakogo}),
            .noun = {"приказ", "приказа", "приказов"}};
}

// One set of columns serves both releases: those that release 2.8 lacks are hidden rather than
// left out, so the order of columns stays the same.
ReportList contracts(const Desk& desk)
{
    using namespace trudog;
    // Release 2.8 keeps neither the position nor the end of the term in the journal.
    const bool isRelease28 = desk.isRelease28();
    return {.name = "jourtrud",
            .title = "Журнал трудовых договоров",
            .rows = branchContracts(desk),
            .columns = {Column{nom, "№ договора"}.wide(9).sortedBy(nom), Column{datt, "Дата"}.sortedBy(datt),
                        Column{nakogo, "Сотрудник"}.wide(28).sortedBy(nakogo),
                        Column{dol, "Должность"}.wide(26).hidden(isRelease28),
                        Column{datdog, "Срок договора"}.hidden(isRelease28), Column{prim, "Примечание"}.wide(22)},
            .search = anyContains({nom, nakogo, dol, prim}),
            .noun = {"договор", "договора", "договоров"}};
}

// The same two dates go into the title and the query, so the heading of the window and of the
// print states the period the rows were chosen by.
ReportList transfers(const Desk& desk, Date from, Date to)
{
    using namespace perev;
    return {.name = "jourper",
            .title = "Переводы сотрудников" + periodText(from, to),
            .rows = branchTransfers(desk, from, to),
            .columns = {Column{dperev, "Дата перевода"}.sortedBy(dperev),
                        Column{detail.sot, "Сотрудник"}.wide(22).sortedBy(detail.sot),
                        Column{vidper, "Вид перевода"}.wide(11), Column{oldotd, "Старый отдел"}.wide(18),
                        Column{olddol, "Старая должность"}.wide(18), Column{newotd, "Новый отдел"}.wide(18),
                        Column{newdol, "Новая должность"}.wide(18), Column{srokper, "Срок перевода"},
                        Column{npri, "№ приказа"}.wide(7), Column{dapri, "Дата приказа"}},
            .search = anyContains({detail.sot, oldotd, olddol, newotd, newdol, npri}),
            .noun = {"перевод", "перевода", "переводов"},
            .size = {1340, 600}};
}

} // namespace

void otchet(Desk& desk)
{
    Dialog dialog("otchet", "Отчеты по кадрам");
    // The period starts as the current year so far: opened on 15 March 2024, it runs from 1
    // January 2024 to 15 March 2024.
    Editor& from = input<Date>("с", Date(desk.today().year(), 1, 1));
    Editor& to = input<Date>("по", desk.today());
    const Bounds& period = bounds(from, to, {"Переводы сотрудников"});
    // The dates are read inside the closure, when the button is pressed, so later edits of the two
    // fields count. `checked` puts the test of the bounds around the report.
    const Action showTransfers =
        period.checked([&] { showReportList(desk, transfers(desk, from.get<Date>(), to.get<Date>())); });
    // A button for each report, so that a report is one click away.
    dialog.setContent(
        VBox{Group{"Журналы",
                   VBox{button("Журнал приказов", [&desk] { showReportList(desk, orders(desk)); }),
                        button("Журнал трудовых договоров", [&desk] { showReportList(desk, contracts(desk)); })}},
             Group{"Переводы сотрудников за период",
                   VBox{HBox{from, to, Stretch{}}, button("Переводы сотрудников", showTransfers)}}},
        {Stretch{}, dialog.closeButton()});
    dialog.setPreferredSize(420);
    dialog.run();
}

} // namespace tarvel::employees
