/*
 * Runs the claims journal: the ways into the section, the list with its commands and search, and
 * the making of new claims. An entry point settles the access and passes it to enterWith, which
 * hands over the reminder together with a callback that opens the journal. The commands, the
 * search and the card all share the one RecordList and its rows, so what one of them makes current
 * is what the next one works on.
 */
#include "pretrial/pretrial.h"

#include "data/pretrial_claims.h"
#include "pretrial/card.h"
#include "pretrial/columns.h"
#include "pretrial/reminder.h"
#include "pretrial/rules/claims.h"
#include "screens/entry.h"
#include "screens/journal.h"
#include "screens/search.h"

namespace tarvel::pretrial {

namespace {

using namespace preten;

const QString heading = "Журнал претензий";
// The three forms follow Russian counting: 1 претензия, 2 претензии, 5 претензий.
const Noun claimNoun{"претензия", "претензии", "претензий"};

// Serves both the new and the copy button: a blank `model` makes an empty claim, a filled one
// lends its matter. The log comes after addClaim because the number is known only then. The card
// needs no row passed to it, as addClaim has already made the new claim current in the same rows.
void add(RecordList& list, const Row& model)
{
    Desk& desk = list.desk();
    const Row made = addClaim(desk, list.rows(), model);
    desk.log(model ? "создание претензии № " + made.text(npret) + " (скопирована претензия № " + model.text(npret) + ")"
                   : "создание претензии № " + made.text(npret));
    showCard(desk, list.rows());
}

Button& cardButton(RecordList& list)
{
    // The row passed in serves the log line only; the card finds the claim through the list's
    // current row.
    const auto open = [&list](const Row& claim) {
        list.desk().log("карточка претензии № " + claim.text(npret));
        showCard(list.desk(), list.rows());
    };
    return button("Карточка", list.onCurrent(open)).withIcon("card-text");
}

Commands claimCommands(RecordList& list)
{
    const Deletion deletion{.logText = followedBy("удаление претензии № ", npret)};
    return {"Работа с претензией",
            {list.addButton({}, [&list] { add(list, {}); }).withTip("Создать новую претензию"),
             list.copyButton({}, [&list] { add(list, list.current()); }).withTip("Скопировать выделенную претензию"),
             list.deleteButton({}, deletion).withTip("Удалить выделенную претензию"), cardButton(list)}};
}

Commands journalCommands(RecordList& list)
{
    Desk& desk = list.desk();
    // The query is asked for when printing starts, so the print follows the list as it stands
    // then, not as it stood when the button was built.
    const auto print = [&desk, &list](Destination to) {
        printJournal(desk, "uotpret", jourpret(), list.rows().query(), to);
    };
    return {"Работа с журналом",
            {list.editToggle("редактирование журнала претензий"), printControls("Печать журнала", print)}};
}

Item claimSearch(RecordList& list)
{
    // The last search mode captures this reference, which binds to the desk itself, so it stays
    // valid after this function returns. Today's date is likewise read at each search rather than
    // fixed here.
    const Workstation& ws = list.desk();
    return searchPanel(list,
                       {
                           {"Контрагент", kontr},
                           {"Предмет претензии", predm},
                           {"Исполнитель", isp},
                           {"Результат", result},
                           SearchMode::numbers("Номер", npret, "Номер претензии"),
                           SearchMode::dates("Дата претензии", ws, {datpr}),
                           SearchMode::dates("Срок ответа", ws, {srok}),
                           SearchMode::amounts("Сумма требований", summa),
                           {"Открытые", !zakr},
                           {"Закрытые", zakr},
                           {"Просроченные", [&ws](const QString&) { return overdue(ws.today()); }},
                       },
                       "Контрагент");
}

void regpret(Desk& desk, const Access& access)
{
    desk.log("журнал претензий");
    RecordList& list = recordList(desk, visibleClaims(desk), access, claimColumns(pickers(desk)));
    // The list starts locked even where `access` permits editing; the toggle for it is among the
    // journal commands.
    list.setLocked(true);
    // isOverdue judges a loaded row, while the search for overdue claims uses the filter
    // `overdue`. The two state one rule twice and must change together, or the coloured rows and
    // the found rows would differ. An invalid QColor stands for no highlight.
    list.setHighlight(
        [&desk](const Row& claim) { return isOverdue(claim, desk.today()) ? desk.reminderColour() : QColor(); });
    const Action openCard = list.onCurrent([&list](const Row&) { showCard(list.desk(), list.rows()); });
    list.setDoubleClick(openCard);
    openJournal(list,
                {
                    .name = "regpret",
                    .heading = heading,
                    .commands = {claimCommands(list), journalCommands(list)},
                    .filters = {list.yearBox(datpr, desk.today().year()), claimSearch(list), list.allRecordsButton()},
                    .status = {list.countLabel(claimNoun), directoryLegend(desk),
                               legend(desk.reminderColour(), "- Срок ответа истек")},
                });
}

void enterWith(Desk& desk, const Access& access)
{
    // `access` is copied into the callback because it may refer to a temporary, as it does when
    // ptp calls; the desk is held by reference and must outlive the callback.
    enter(desk, {.section = "pretrial",
                 .logText = "Претензии",
                 .reminders = {proverpret(desk, access)},
                 .openJournal = [&desk, access] { regpret(desk, access); },
                 .journal = visibleClaims(desk)});
}

} // namespace

void pt(Desk& desk)
{
    enterWith(desk, desk.access(desk.rights.preTrialClaims));
}

void ptp(Desk& desk)
{
    enterWith(desk, Access::readOnly());
}

Listing journalListing(Desk& desk)
{
    return {"Претензии", desk.rights.preTrialClaims.open, visibleClaims(desk), claimColumns()};
}

} // namespace tarvel::pretrial
