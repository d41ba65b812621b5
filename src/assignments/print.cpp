/*
 * Prints the assignments and the outgoing documents. Both ask through vopros() whether to print an
 * interval of numbers or the current selection, and both print the query the list holds at that
 * moment. An interval is applied as a filter on the list itself, so the grid on the screen follows
 * it. With the setting logus7 the assignments skip the question and go to a window of print
 * options.
 */
#include "assignments/print.h"

#include "data/assignments.h"
#include "screens/printing.h"

namespace tarvel::assignments {

namespace {

const QString journalTitle = "Журнал поручений";

/// Two fields in one cell, one under the other, which leaves the long texts more of the page's width.
Column stacked(const AnyField& upper, const AnyField& lower, const QString& header)
{
    // The fields are captured by reference and have to outlive the column. trimmed() drops the
    // line break left over when one of the two is empty, so a name without a date takes one line,
    // not two.
    return {[&upper, &lower](const Row& row) { return (row.text(upper) + '\n' + row.text(lower)).trimmed(); }, header};
}

// An interval from 5 to 12 gives " с № 5 по № 12". The leading space lets a title take it as it
// is.
QString numbers(const PrintInterval& interval)
{
    return QString(" с № %1 по № %2").arg(interval.first).arg(interval.last);
}

ListLayout assignmentsLayout(const QString& name, const QString& title)
{
    return {.name = name,
            .title = title,
            .columns = {{poruch::npor, "№"},
                        {poruch::dpor, "Дата"},
                        stacked(poruch::sodpor, poruch::sporpod, "Содержание поручения"),
                        {poruch::istpor, "Источник"},
                        stacked(poruch::ispol1, poruch::disp1, "Исполнитель 1, срок"),
                        stacked(poruch::ispol2, poruch::disp2, "Исполнитель 2, срок"),
                        stacked(poruch::sostisp, poruch::sisppod, "Состояние исполнения"),
                        {poruch::kontr, "Контроль"}}};
}

ListLayout regpor(const PrintInterval& interval)
{
    return assignmentsLayout("regpor", "Поручения" + numbers(interval));
}

ListLayout regpor4()
{
    return assignmentsLayout("regpor4", journalTitle);
}

// One layout serves both cases: for a selection the title leaves the numbers out.
ListLayout vxisx(const PrintInterval& interval)
{
    return {.name = "vxisx",
            .title = "Исходящие документы юридического отдела" + (interval.selection ? QString() : numbers(interval)),
            .columns = {{ish::npor, "Рег. №"},
                        {ish::dpor, "Дата"},
                        {ish::tipdoc, "Тип документа"},
                        stacked(ish::sodpor, ish::sporpod, "Содержание"),
                        {ish::istpor, "Кому"},
                        {ish::podp, "Подпись"},
                        stacked(ish::ispol1, ish::disp1, "Исполнитель 1, дата"),
                        stacked(ish::ispol2, ish::disp2, "Исполнитель 2, дата"),
                        stacked(ish::sostisp, ish::sisppod, "Состояние исполнения"),
                        {ish::nporuch, "№ поруч."},
                        {ish::kontr, "Контроль"}}};
}

void printAssignments(RecordList& list, const QString& executor, Destination destination)
{
    const Desk& desk = list.desk();
    // This branch hands over the grid's own columns and query. The filter stays as it is, and
    // neither the executor nor the destination is used.
    if (desk.settings.logus7) {
        showPrintOptions(desk, "uotpor", {.name = "regpor4", .title = journalTitle, .columns = list.columns()},
                         list.rows().query());
        return;
    }
    const std::optional<PrintInterval> interval = vopros();
    // No answer means no printing, and the list keeps its filter.
    if (!interval)
        return;
    // The rows are printed as the list holds them, with the filters now in force, so no filter is
    // set or cleared here.
    if (interval->selection) {
        printList(desk, regpor4(), list.rows().query(), destination);
        list.setFocus();
        return;
    }
    // Has to come before query() is read below, or the interval would not reach the printout. The
    // name is compared with the first executor only, while the executor box on the screen matches
    // either of the two.
    list.applyFilter(between(poruch::npor, interval->first, interval->last)
                     && (executor.isEmpty() ? everyRow() : sameName(poruch::ispol1, executor)));
    printList(desk, regpor(*interval), list.rows().query(), destination);
    // Ends the filter of the interval, so the grid does not stay on the printed numbers.
    list.applyFilter(everyRow());
}

void printOutgoing(RecordList& list)
{
    const std::optional<PrintInterval> interval = vopros();
    if (!interval)
        return;
    if (!interval->selection)
        list.applyFilter(between(ish::npor, interval->first, interval->last));
    printList(list.desk(), vxisx(*interval), list.rows().query(), Destination::Preview);
}

} // namespace

Item assignmentsPrint(RecordList& list, const QString& caption, const Editor* executor)
{
    // The name is read when printing is asked for, not when the control is built, so the current
    // choice counts and the box has to outlive the control. Without a box the name is empty, which
    // printAssignments takes as no restriction.
    return printControls(caption, [&list, executor](Destination destination) {
        printAssignments(list, executor ? executor->get<QString>() : QString(), destination);
    });
}

Button& outgoingPrint(RecordList& list)
{
    return iconButton("printer", "Печать", [&list] { printOutgoing(list); });
}

} // namespace tarvel::assignments
