/*
 * Builds the journal's filter boxes and wires each to the record list. A box turns its choice into
 * a condition and hands it to the list with a `FilterSource`, which filterShownBy gives for the
 * boxes that show that filter. The conditions come from the shared search rules, while the text
 * search and the extended search are made here, through SearchPanel and ExtendedSearch. Handlers
 * run long after the builders return, so they capture shared state by value and refer only to what
 * outlives them.
 */
#include "contracts/search_panel.h"

#include "contracts/rules/search.h"
#include "core/text.h"
#include "data/attorney.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "data/counterparties.h"
#include "screens/directory_choice.h"
#include "screens/period.h"
#include "screens/search.h"
#include "store/key_lookup.h"

#include <QTextDocument>

namespace tarvel::contracts {

namespace {

Editor& typeChoice(RecordList& list)
{
    using namespace prdspd;
    // Both handlers below hold copies of `type`, since this local is gone by the time they run.
    const RowChoice type(list.desk().db, "Тип Договора", from(table).orderedBy(nn), {nn, nn1, pol, pol1, pol2, pol3});
    const FilterSource by = list.filterShownBy({&type.box()});
    return type.box().wide(18).onChoice([&list, type, by] {
        // The condition is passed as a function, so the chosen row is read when that is called,
        // not when the panel is built.
        list.showFilter([type] { return ofClassification(type.chosen()); }, by, true);
        list.setFocus();
    });
}

Editor& branchBox(RecordList& list)
{
    Editor& box = input("Филиал").wide(16);
    const FilterSource by = list.filterShownBy({&box});
    // A picker that gives nothing, or an empty row, leaves both the box and the filter in force as
    // they were.
    const Action choose = [&list, &box, by] {
        if (const Row branch = list.desk().links.branchPicker("spruffo1").value_or(Row())) {
            box.set(branch.text(spruf::naim));
            list.applyFilter(ofBranch(branch[spruf::nnn]), by);
        }
    };
    return box.pickedBy(choose, Gesture::Click);
}

// Choosing and searching are two steps: the picker stores the counterparty's key and shows it, and
// the button beside the box filters by the stored key.
Editor& counterpartyBox(RecordList& list)
{
    // One number shared by the handlers below; a copy in each would leave the button searching by
    // an outdated key.
    const auto picked = std::make_shared<int>(0); // typing into the box does not change it
    Editor& box = input("Поиск по КА", 0).wide(6);
    // When the list calls this back, the stored key follows the number that the box then holds.
    const FilterSource by = list.filterShownBy({&box}, [&box, picked] { *picked = box.get<int>(); });
    const Action choose = [&list, &box, picked] {
        const Links& links = list.desk().links;
        if (const auto counterparty = list.rows().access().edit ? links.predspk1() : links.predspk1p()) {
            *picked = (*counterparty)[prdspka::nn];
            box.setToolTip(Qt::convertFromPlainText(counterparty->text(prdspka::namek)));
        }
        // Runs after a cancelled picker too, and then puts the stored key back over whatever was
        // typed.
        box.set(*picked);
    };
    const auto find = [&list, picked, by] {
        list.applyFilter(withParty(*picked), by);
        noteCounterpartySearch();
    };
    return box.pickedBy(choose, Gesture::Click).beside(iconButton("search", "Найти договоры контрагента", find));
}

// Whichever box was changed last decides: the year box filters by the whole year, dropping a
// month's condition, and the month box by that month of the year shown beside it. The year 0 finds
// the contracts without a date.
Item periodFilter(RecordList& list)
{
    const PeriodBoxes period = rememberedPeriod(list.desk(), lastdat2::doggod, lastdat2::dogmes);
    const FilterSource by = list.filterShownBy({&period.year, &period.month});
    // The focus stays in the spinner, which the user may be stepping through the years.
    period.year.onChoice([&list, period, by] { list.showFilter(concludedIn(period.year.get<int>()), by); });
    period.month.onChoice([&list, period, by] {
        list.applyFilter(inMonth(preddog::datzak, period.year.get<int>(), period.month.get<int>()), by);
    });
    return HBox{period.year, period.month};
}

/// Either way round, so that a number is also found by a longer text that quotes it. A longer text finds fewer rows
/// that contain it, but may find more that it contains: those are looked up by the field's key, where it has one, and
/// every row is searched again where it has none. The rows found before are searched by their keys alone.
SearchMode textOf(const QString& caption, const Field<QString>& field)
{
    // Stays empty for a field without a sort key, so Search then has only the full condition to
    // work with.
    Search::Besides besides;
    if (const SortKey* key = field.table().sortKeyOf(field))
        besides = [key](const QString& before, const QString& after) -> std::optional<Narrowing> {
            // When 12 grows to 123, rows holding 3 or 23 begin to match, for they occur in 123 but
            // not in 12. Among the rows already shown, 1234 stays and 125 drops out.
            const std::optional<Filter> more = occurringOnlyInGrown(*key, before, after);
            if (!more)
                return std::nullopt;
            // The first condition brings in rows not yet shown; the second tests the shown ones
            // again, and both are needed for the same result as a full search.
            return Narrowing{.besides = *more, .amongShown = containsOrOccursIn(*key, after)};
        };
    // Field and key are only referred to, so they must outlive the mode. The fields passed below
    // are at namespace scope.
    return {caption,
            Search([&field](const QString& text) { return contains(field, text) || occursIn(field, text); }, besides)};
}

// The first test keeps contracts with 0 in `nomdov` from matching a text that yields 0.
Filter signedUnder(const QString& powerOfAttorney)
{
    return preddog::nomdov != 0 && preddog::nomdov == leadingNumber(powerOfAttorney);
}

/// What the choices of the "Поиск по" list do. A choice is known by its beginning.
std::vector<SearchMode> searchModes(const Workstation& ws)
{
    using namespace preddog;
    const Store& db = ws.db;
    // The last entry goes on using this choice after the function has returned, hence the shared
    // pointer.
    const auto approvers = std::make_shared<RowChoice>(db, "Согласующий", from(otd::table).orderedBy(otd::otd1),
                                                       std::vector<FieldRef>{otd::otd1, otd::fio});
    return {
        textOf("ОКДП", okdp),
        textOf("№ договора", fullnom),
        textOf("Классификации", klasdog),
        textOf("Основанию (инициатору)", osnov),
        textOf("Краткому описанию", krop),
        {"№ доверенности", signedUnder},
        textOf("Контролю за исполнением", whoreg),
        textOf("Примечанию", primech),
        textOf("Условиям договора", uslov),
        textOf("Согласованию нестанд. договора", soglnes),
        SearchMode::dates("Дате заключения", ws, {datzak}),
        SearchMode::dates("Дате окончания", ws, {dataok}),
        SearchMode::amounts("Сумме", summa),
        {"Доходные", beginsWith(ndohras, incomeCode)},
        {"Расходные", beginsWith(ndohras, expenseCode)},
        {"Закрытые", Filter(zakr)},
        {"Нестандартные", Filter(nestand)},
        {"На хранении", Filter(kl1)},
        SearchMode::choosing("Согласующему", approvers,
                             [](const Row& approver) { return sentToApprover(approver[otd::nnn]); }),
    };
}

/// "Поиск по", which takes its entries from a table.
Item fieldSearch(RecordList& list, Action onChoice)
{
    Desk& desk = list.desk();
    QStringList entries;
    for (const Row& row : desk.db.rows(poiskdog::table))
        entries += row.text(poiskdog::nam);
    // Takes out exact matches only. The mode itself remains in searchModes, with no entry of that
    // caption leading to it.
    if (desk.isRelease28())
        entries.removeAll("ОКДП");
    auto* panel = new SearchPanel(
        list, searchModes(desk), "№ договора",
        {.live = true, .captions = entries, .choiceWidth = 23, .boxWidth = 22, .placeholder = "Текст для поиска"});
    panel->choice().onChoice(std::move(onChoice));
    return panel->item();
}

// Joins what the user filled in into one condition, or gives none when ask() does.
std::optional<Filter> superp()
{
    using namespace preddog;
    ExtendedSearch search("superp");
    search.range("Дата заключения", datzak);
    search.range("Дата окончания", dataok);
    search.range("Преддог. №", nreg);
    // Zero is a lower bound like any other here: it leaves out the negative amounts.
    const Editor& leastAmount = search.range("Сумма", summa);
    search.text("№ договора", fullnom);
    search.text("Внутренний номер", nomvnu);
    search.text("Контрагент", ispolsog);
    search.text("Краткое описание", krop);
    search.text("Классификация", klasdog);
    search.text("Доходный/Расходный", dohras);
    search.text("Филиал", karu);
    search.options("Состояние", {{"Все", everyRow()}, {"Не закрытые", !zakr}, {"Закрытые", zakr}});

    search.startColumn();
    search.text("Основание (Инициатор)", osnov).wide(28);
    search.text("Контроль за исполнением", whoreg);
    search.text("Журнал Вх./Исх.", mestvhod);
    search.text("Условия оплаты", usop);
    search.text("Форма оплаты", forop);
    search.text("Компетенция заключения", kompet);
    search.text("Оформление", of);
    search.text("Количество сторон", kol);
    search.text("Определение Контрагента", opka);
    search.text("Вид Договора", viddog);
    search.text("Периодичность", period);
    search.text("Срок действия", srok);

    const std::optional<Filter> found = search.ask();
    // The amount is read only now that the dialog has been answered. A bound of 100 keeps 100 and
    // leaves out 99.
    return found ? std::optional(*found && summa >= leastAmount.get<Money>()) : std::nullopt;
}

} // namespace

Items searchPanel(RecordList& list, Action onSearchBy)
{
    // A braced list is evaluated from left to right, so the boxes are created in the order in
    // which they are listed.
    return {typeChoice(list),
            branchBox(list),
            counterpartyBox(list),
            periodFilter(list),
            fieldSearch(list, std::move(onSearchBy)),
            HBox{extendedSearchButton(list, superp), list.allRecordsButton()}};
}

void noteCounterpartySearch()
{
    // The zero is fixed, not counted: the callers' search has been requested before this notice.
    // It is padded to ten characters.
    notice("Производится поиск по базе! Осталось записей" + digits(0).rightJustified(10), 0.7);
}

} // namespace tarvel::contracts
