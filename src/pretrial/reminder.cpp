/*
 * Builds the reminder of overdue claims from the journal's parts: its visible rows narrowed by
 * `overdue`, its columns less two, and its print layout under another title. The buttons act on
 * the current row of the reminder's list, to open its card or to close the claim. The filter lets
 * through open claims only, so closing one also removes it from the list.
 */
#include "pretrial/reminder.h"

#include "data/pretrial_claims.h"
#include "pretrial/card.h"
#include "pretrial/columns.h"
#include "pretrial/rules/claims.h"
#include "ui/layout.h"

namespace tarvel::pretrial {

namespace {

/// An overdue claim is open and has no result yet.
Columns openClaimColumns()
{
    Columns columns = claimColumns();
    // Columns are recognised by the address of their field, so a changed caption or order in
    // claimColumns does no harm here.
    std::erase_if(
        columns, [](const Column& column) { return column.field == &preten::result || column.field == &preten::zakr; });
    return columns;
}

Items reminderButtons(RecordList& list)
{
    Desk& desk = list.desk();
    Selection& rows = list.rows();
    const auto openCard = [&desk, &rows](const Row& claim) {
        desk.log("карточка претензии № " + claim.text(preten::npret));
        showCard(desk, rows);
    };
    // Once zakr is set the claim no longer meets the filter, but the list shows that only after it
    // is read again, so the refresh has to follow the write.
    const auto close = [&rows](const Row&) {
        rows.write({{preten::zakr, true}});
        rows.refresh();
    };
    const auto print = [&desk, &rows](Destination to) {
        // jourpret returns a fresh layout by value, so the new title stays out of the journal's
        // own print.
        ListLayout layout = jourpret();
        layout.title = "Претензии с истекшим сроком ответа";
        printList(desk, layout, rows.query(), to);
    };
    return {button("Карточка претензии", list.onCurrent(openCard, "Выберите претензию!")).withIcon("card-text"),
            button("Закрыть претензию", list.onCurrent(close, {}))
                .writes()
                .withIcon("check-lg")
                .shownIf(rows.access().edit),
            printControls({}, print)};
}

} // namespace

Reminder proverpret(Desk& desk, const Access& access)
{
    return {
        .name = "proverpret",
        .title = "Напоминание",
        .due = visibleClaims(desk).where(overdue(desk.today())),
        .columns = openClaimColumns(),
        .isOn = !desk.rights.preTrialClaims.noReminder,
        .logText = "оповещение по претензиям",
        .access = access,
        .steps = {[](Frame& frame, RecordList& list) {
            list.setLocked(true);
            frame.above.push_back(hint("Открытые претензии, срок ответа на которые истек"));
            // Added to the buttons that the frame already has, which a plain assignment would
            // drop.
            frame.buttons = frame.buttons + reminderButtons(list);
        }},
    };
}

} // namespace tarvel::pretrial
