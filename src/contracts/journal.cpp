/*
 * Builds the contracts journal from a View, which carries the filter, order, current row and
 * search panel state. contractList applies the first three to the grid, and showJournal surrounds
 * it with commands, search panel and status line, then restores the panel. dg1 starts from a
 * nearly empty View, while "Аналитика" may close the journal and later reopen it from a saved one.
 * The VAT flag is shared by reference: the search panel clears it and the printing reads it.
 */
#include "contracts/journal.h"

#include "contracts/analytics.h"
#include "contracts/card.h"
#include "contracts/columns.h"
#include "contracts/contracts.h"
#include "contracts/details.h"
#include "contracts/journal_printing.h"
#include "contracts/rules/deadlines.h"
#include "contracts/rules/drafting.h"
#include "contracts/rules/numbering.h"
#include "contracts/rules/register.h"
#include "contracts/search_panel.h"
#include "screens/journal.h"
#include "ui/binding.h"

#include <QLabel>

namespace tarvel::contracts {

namespace {

// The Russian forms for counts such as 1, 2 and 5.
const Noun contractNoun{"договор", "договора", "договоров"};
// Used both for the rows and for the legend, so the two agree.
constexpr QColor closedColour{196, 196, 196};
// Whether the open suite's text document names the VAT: as the setting says, until "Поиск по" is first changed.
const Kept<bool> vatLine;

/// What the journal shows, kept while it is closed for "Аналитика".
struct View {
    Filter filter = everyRow();
    Order order;
    // Zero means no remembered row; the journal then opens on its first one.
    RowId current = 0;
    FiltersShown filters; // what the search panel showed
};

// Declared ahead because showJournal builds the command that calls analyse, and analyse calls
// showJournal.
void showJournal(Desk& desk, const Access& access, const View& view);

/// From the card of a new contract the arrows lead through all contracts, whatever the journal's filter.
void draft(RecordList& list, void (*make)(Workstation&, Selection&))
{
    Selection& rows = list.rows();
    // A copy, since setFilter below replaces the filter in the selection.
    const Filter inForce = rows.filter();
    make(list.desk(), rows);
    // Widened only after the contract is made and before its card opens. The old filter returns
    // when the card is closed, so a new contract that does not match it may not be among the rows
    // then.
    rows.setFilter(everyRow());
    vvoddog(list.desk(), rows);
    rows.setFilter(inForce);
}

void registerCurrent(RecordList& list)
{
    // An empty result means success. After a refusal the refresh and the focus still follow.
    if (const auto refusal = registerContract(list.desk(), list.rows(), RegisteredFrom::Journal))
        notice(*refusal);
    list.rows().refresh(); // the new number may belong elsewhere in the order
    list.setFocus();
}

/// Open to typing together with the grid.
Editor& numberBox(RecordList& list)
{
    // Starts locked and then follows the grid's lock through the signal. With the box as the
    // receiver, Qt drops the connection when the box is destroyed.
    Editor& box = Binding::ownedBy(list, list.rows(), list.marks()).field(preddog::fullnom, "Рег. №").wide(10).locked();
    QObject::connect(&list, &Grid::lockChanged, &box, [&box](bool locked) { box.locked(locked); });
    return box;
}

Commands contractCommands(RecordList& list)
{
    const Deletion deletion{.logText = followedBy("удаление договора преддог №", preddog::nreg), .noMovesOn = true};
    // The card is offered to readers too, while registering changes the contract and is shown only
    // with the right to edit.
    return {"Работа с Договором",
            {list.addButton({}, [&list] { draft(list, addContract); }).withTip("Создать новый договор"),
             list.copyButton({}, [&list] { draft(list, copyContract); }).withTip("Скопировать выделенный договор"),
             list.deleteButton({}, deletion).withTip("Удалить выделенный договор"),
             button("Карточка договора", [&list] { vvoddog1(list.desk(), list.rows()); }),
             button("Зарегистрировать договор", [&list] { registerCurrent(list); })
                 .writes()
                 .shownIf(list.rows().access().edit),
             numberBox(list)}};
}

/// Release 2.8 keeps the journal open behind the selections; the later one closes it and opens it anew.
void analyse(RecordList& list)
{
    Desk& desk = list.desk();
    if (desk.isRelease28()) {
        analit(desk);
        return;
    }
    const Selection& rows = list.rows();
    // Copied before closeAll, which takes the list down; after it neither list nor rows may be
    // touched. The callback therefore holds the view and the access by value.
    const View view{rows.filter(), rows.query().order(), rows.currentId(), list.filtersShown()};
    const Access access = rows.access();
    // If the workspace refuses to close, nothing more happens and the journal stays as it was.
    if (desk.workspace.closeAll())
        analit(desk, [&desk, access, view] { showJournal(desk, access, view); });
}

Commands journalCommands(RecordList& list, const bool& withVat)
{
    // After the reports dialog closes, the journal's filter is dropped and every contract is shown
    // again.
    const auto reports = [&list] {
        otchet0(list.desk());
        list.rows().setFilter(everyRow());
        list.setFocus();
    };
    return {"Работа с Журналом",
            {list.editToggle(), button("Аналитика", [&list] { analyse(list); }), button("Отчеты", reports),
             journalPrintControls(list, withVat)}};
}

Items statusLine(RecordList& list)
{
    const Desk& desk = list.desk();
    const bool older = desk.isRelease28();
    // Release 2.8 gets an empty item in place of the count.
    return {older ? Item() : list.countLabel(contractNoun),
            legend(desk.reminderColour(), " - напоминание по дате окончания"),
            legend(desk.marks().currentRow, older ? " - текущий договор (курсор)" : " - текущий"),
            legend(closedColour, older ? "- закрытые договоры" : "- закрытые")};
}

RecordList& contractList(Desk& desk, const Access& access, const View& view)
{
    RecordList& list = recordList(desk, visibleContracts(desk).orderedBy(view.order), access,
                                  journalColumns(byRegistrationNumber(desk)),
                                  {.positions = &ordog, .widths = &wdog, .userKey = desk.user.kikkis});
    // The filter comes first, so that the row is sought among those that remain.
    list.rows().setFilter(view.filter);
    list.rows().moveToRow(view.current);
    // A closed contract is tested first, so it stays grey even when its end is near. An invalid
    // QColor leaves the row uncoloured.
    list.setHighlight([&desk](const Row& contract) {
        if (contract[preddog::zakr])
            return closedColour;
        return isNearItsEnd(contract, desk.today(), desk.settings.kondog) ? desk.reminderColour() : QColor();
    });
    return list;
}

void showJournal(Desk& desk, const Access& access, const View& view)
{
    desk.log("журнал договоров");
    RecordList& list = contractList(desk, access, view);
    // A reference to the value the desk keeps, not a copy: the search panel's callback and the
    // print button use it long after this function returns.
    bool& withVat = desk.kept(vatLine, desk.settings.valut);
    // A user who may add but not edit still gets the full journal's name; only the lack of both
    // gives "preddogp".
    const bool onlyReads = !access.add && !access.edit;
    openJournal(list, {
                          .name = onlyReads ? "preddogp" : "preddog",
                          .heading = "Журнал Договоров",
                          .hint = "Clk на шапку столбца таблицы упорядочивает записи по соответствующему полю",
                          .commands = {contractCommands(list), journalCommands(list, withVat)},
                          .filters = searchPanel(list, [&withVat] { withVat = false; }),
                          .beside = {detailButtons(desk, list.rows(), DetailsOf::Journal)},
                          .status = statusLine(list),
                      });
    // Comes last, because the search panel has to be built before its state can be put back.
    list.showFiltersAgain(view.filters);
}

} // namespace

// The filter, row and panel state stay at the View defaults, so only the order is given.
void dg1(Desk& desk, const Access& access)
{
    showJournal(desk, access, {.order = byRegistrationNumber(desk)});
}

Listing journalListing(Desk& desk)
{
    return {"Договоры", desk.rights.contracts.open, visibleContracts(desk), journalColumns()};
}

} // namespace tarvel::contracts
