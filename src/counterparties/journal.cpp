/*
 * Shows the journal of counterparties and runs the entry into the section. One list serves two
 * views: live records, or the old versions of one counterparty. A number kept by the desk selects
 * the view, and showList derives the filter, the date column, the button and the count from it.
 * Buttons and double clicks lead to the card, contracts, contacts and blacklist. On entry, old
 * versions may be purged before the list is built.
 */
#include "screens/journal.h"
#include "core/text.h"
#include "counterparties/card.h"
#include "counterparties/contacts.h"
#include "counterparties/counterparties.h"
#include "counterparties/details.h"
#include "counterparties/dialogs.h"
#include "counterparties/prints.h"
#include "counterparties/rules/requisites.h"
#include "data/contracts.h"
#include "screens/counting.h"
#include "ui/theme.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

// The three forms go with Russian numerals: 1 контрагент, 2 контрагента, 5 контрагентов.
const Noun counterpartyNoun{"контрагент", "контрагента", "контрагентов"};
const Noun versionNoun{"запись", "записи", "записей"};
// The index of datt in journalColumns, counted from 0. Moving columns there requires changing it,
// or showList will show and hide the wrong one.
constexpr int savedAtColumn = 2;
const Kept<int> shownHistory; // whose versions the journal lists, and will list when it is opened again; 0 for none

Columns journalColumns()
{
    return {
        Column{namek, "Краткое наименование контрагента"}.wide(60).multiline(),
        Column{inn, "ИНН"}.wide(13),
        Column{datt, "Дата-время"}.inert().hidden(),
        Column{sdel, "Статус контрагента"}.wide(28).inert(),
    };
}

// Declared ahead because openCard reopens the journal through it. A start row of 0 means no
// particular record.
void predspkk(Desk& desk, RowId startRow = 0);

/// The journal's list, which shows either the counterparties or the versions of one of them.
class CounterpartyList : public RecordList {
public:
    explicit CounterpartyList(Desk& desk)
        : CounterpartyList(desk, counterpartyRows(desk, table, Selection::Reading::InBackground))
    {}

    Commands journalCommands()
    {
        const Deletion deletion{.logText = followedBy("удаление контрагента ", namek), .noMovesOn = true};
        return {"Работа с Журналом",
                {addButton("Добавить", [this] { add(); }), deleteButton("Удалить", deletion),
                 editToggle("редактирование журнала контрагентов"),
                 button("Журнал контактов", [this] { kont(desk()); }).withIcon("list-check"),
                 journalPrintControls(*this)}};
    }

    Commands recordCommands()
    {
        // Only this button logs the viewing of a card. A double click calls view directly and
        // leaves no such row.
        const auto logAndView = [this](const Row& row) {
            logAbout(desk(), "просмотр карточки контрагента", row);
            view();
        };
        const bool mayEdit = rows().access().edit;
        // Release 2.9 offers the edit card to everybody; it opens as the view card for a user who may not edit.
        return {"Работа с Контрагентом",
                {button("Карточка контрагента", onCurrent(logAndView)).withIcon("card-text"),
                 button("Изменить карточку", onCurrent([this](const Row& row) { edit(row); }))
                     .withIcon("pencil")
                     .shownIf(mayEdit || !desk().isRelease28()),
                 m_history, contracts(),
                 button("В Черный Список", onCurrent([this](const Row& row) { vvchs(desk(), row); }))
                     .withIcon("slash-circle")
                     .shownIf(mayEdit)}};
    }

    Items filters()
    {
        Editor& kind = input("Статус").oneOf({{partyName(Party::Company), company},
                                              {partyName(Party::Person), person},
                                              {partyName(Party::Entrepreneur), entrepreneur}});
        // The choice of kind and the search both repeat the condition on his, since a condition
        // without it would let old versions in among the live records.
        kind.onChoice([this, &kind] { applyFilter(!his && sameName(nsdel, kind.get<QString>())); });
        Editor& search =
            searchBox("Поиск", Search::narrowing([](const QString& text) { return !his && matchingIfGiven(text); }));
        return {search.wide(34).withPlaceholder("наименование или ИНН"), kind.wide(31), allRecordsButton(!his)};
    }

    Items status()
    {
        return {shownIf(!desk().isRelease28(), m_count), legend(marks().currentRow, " - текущий контрагент (курсор)"),
                legend(blacklistColour, "- в черном списке")};
    }

private:
    // The base is initialised before m_rows, so it copies the pointer first and the member can
    // then take it over by moving.
    CounterpartyList(Desk& desk, std::shared_ptr<Selection> rows)
        : RecordList(desk, rows, journalColumns()), m_rows(std::move(rows))
    {
        setHighlight(blacklistHighlight);
        // The card opens this way only while the list is not locked.
        setDoubleClick([this] {
            if (!isLocked())
                view();
        });
        // The rows are read in the background, so the count taken in the constructor may be early.
        // It is taken again when the selection is reset.
        connect(&this->rows(), &Selection::reset, this, [this] { showCount(); });
        showList();
    }

    // Returns a reference into the desk's storage, so an assignment through it outlasts this list.
    // That is how a journal opened anew comes back to the same view.
    int& historyOf() const { return desk().kept(shownHistory); }

    void showList()
    {
        // With 15 kept, the list holds the old versions numbered 15. With 0 it holds the live
        // records of all counterparties.
        const bool history = historyOf() != 0;
        rows().show(history ? his && npor == historyOf() : !his);
        setColumnShown(savedAtColumn, history);
        // The caption names the view that a click leads to, not the one being shown.
        m_history.setText(history ? "Журнал КА" : "История");
        m_history.coloured(history ? colours::alarm : colours::required, history ? "arrow-left" : "clock-history");
        showCount();
    }

    void showCount() { m_count.setText((historyOf() ? versionNoun : counterpartyNoun).counted(rows().size())); }

    void switchList()
    {
        // The number is saved before it is overwritten, because the way back needs it. From
        // counterparty 15 the first click stores 15 and shows its versions. The second stores 0,
        // shows the live list and returns the cursor to number 15.
        const int left = historyOf();
        // Zero means no history, so a row without a number cannot open one.
        if (!left && !current()[npor])
            return notice("Выберите запись!");
        historyOf() = left ? 0 : current()[npor];
        showList();
        if (left)
            rows().moveToRow(desk().db.first(numbered(left)).id());
    }

    Button& contracts()
    {
        const QString caption = "Договоры контрагента";
        Button& open = contractsButton(desk(), caption, onCurrent([this](const Row& row) { spdog(desk(), row); }));
        // Counting queries the contracts for the current row, so it is done only when this setting
        // asks for it.
        if (!desk().settings.loklok)
            return open;
        const auto count = [this](const Row& row) { return desk().db.count(contractsOf(desk(), row[npor])); };
        return countingButton(open, rows(), preddog::table, count);
    }

    void add()
    {
        // Relies on addCounterparty leaving the new record current, since the card opens on the
        // current row.
        if (addCounterparty(*this, "vvspka"))
            openCard(CardMode::Edit);
    }

    void view() { openCard(CardMode::View); }

    void edit(const Row& row)
    {
        // Old versions are refused before the record is marked for editing, so a refusal leaves no
        // mark.
        if (row[his])
            return notice("Историю не изменить!!!");
        markForEditing(desk(), rows());
        openCard(CardMode::Edit);
    }

    /// Release 2.8 closes the journal for the card, whose way out opens the journal anew on the row shown.
    void openCard(CardMode mode)
    {
        Desk& desk = this->desk();
        // Under release 2.8 the card shares ownership of the rows, which must outlive the journal
        // that closes. For the same reason the callback captures the desk and not this list.
        if (desk.isRelease28())
            showCardInPlace(desk, m_rows, mode, [&desk](RowId shown) { predspkk(desk, shown); });
        else
            showCard(desk, rows(), mode);
    }

    const std::shared_ptr<Selection> m_rows;
    Button& m_history = button("История", [this] { switchList(); });
    QLabel& m_count = label({});
};

void predspkk(Desk& desk, RowId startRow)
{
    desk.log("журнал контрагентов");
    auto* list = new CounterpartyList(desk);
    list->rows().moveToRow(startRow);
    // The name "predspkkp" needs three things at once: release 2.8, a return to a given row and a
    // user who only reads. Otherwise it is "predspkk".
    openJournal(*list,
                {
                    .name = desk.isRelease28() && startRow && desk.user.onlyReads() ? "predspkkp" : "predspkk",
                    .heading = "Журнал КА",
                    .hint = "доступ к документам через карточку (DblClk на краткое наим. КА в режиме Редактировать)",
                    .commands = {list->journalCommands(), list->recordCommands()},
                    .filters = list->filters(),
                    .status = list->status(),
                });
}

} // namespace

void ka(Desk& desk)
{
    // The purge comes before the journal is built, so the list does not start with versions about
    // to go. It runs inside attempt, and opening the journal follows as a separate step.
    const auto open = [&desk] {
        if (desk.isFirstTime("purge of counterparties"))
            attempt([&] { purgeVersions(desk); });
        predspkk(desk);
    };
    enter(desk, {.section = "counterparties",
                 .logText = "журнал контрагентов",
                 .reminders = {proverko(desk)},
                 .openJournal = open});
}

Listing journalListing(Desk& desk)
{
    // Offers the live records with the journal's own columns, so a change to journalColumns
    // reaches this listing too.
    return {"Контрагенты", desk.rights.counterparties.open, live(), journalColumns()};
}

} // namespace tarvel::counterparties
