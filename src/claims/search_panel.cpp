/*
 * Builds the filter bar above the claims journal and the extended search dialog. Each control
 * turns the user's choice into a Filter on the claim's fields and hands it to the same RecordList.
 * The period boxes, directory lists and field search act on the list directly, while superysk
 * returns its filter for the button to apply. Both searches adapt to the release, since 2.8 has a
 * different registration number and lacks one of the modes.
 */
#include "claims/search_panel.h"

#include "claims/rules/register.h"
#include "data/claim_directories.h"
#include "data/claims.h"
#include "data/courts.h"
#include "screens/search.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

// The two boxes work unevenly. Choosing a year looks only at the year box, while choosing a month
// reads both, so year 2020 and then March filters on March 2020.
Item periodFilter(RecordList& list, const PeriodBoxes& period)
{
    const FilterSource by = list.filterShownBy({&period.year, &period.month});
    // The focus stays in the spinner, which the user may be stepping through the years.
    period.year.onChoice([&list, period, by] { list.showFilter(yearBegins(datareg, period.chosenYear()), by); });
    // A month only narrows the period, so the claim in hand stays in hand while it is shown.
    period.month.onChoice([&list, period, by] {
        list.applyFilter(inMonth(datareg, period.chosenYear(), period.chosenMonth()), by, true);
    });
    return HBox{period.year, period.month};
}

/// A list of a directory's entries, which shows the claims whose field begins with the entry chosen.
Editor& directoryList(RecordList& list, const RowChoice& entries, const Field<QString>& named,
                      const Field<QString>& field, int width)
{
    const FilterSource by = list.filterShownBy({&entries.box()});
    // The entries are captured by value because directoryLists keeps them in locals that are gone
    // by the time the user chooses. The two fields are held by reference, so they must outlive the
    // list.
    return entries.box().wide(width).onChoice([&list, entries, &named, &field, by] {
        // The filter is passed as a function, so the chosen entry's text is read when the filter
        // is worked out and not when the control is built.
        list.applyFilter([entries, &named, &field] { return beginsExactlyWith(field, entries.chosen().text(named)); },
                         by, true);
    });
}

Items directoryLists(RecordList& list)
{
    const Store& db = list.desk().db;
    const RowChoice types(db, "Арб/Общ.Юр.", from(spisk1::table).orderedBy(spisk1::nn), {spisk1::nn, spisk1::arbob});
    const RowChoice regions(db, "Регион", from(spisk2::table).orderedBy(spisk2::nn), {spisk2::nn, spisk2::region});
    const RowChoice statuses(db, "Статус", from(yskstat::table).orderedBy(yskstat::nam), {yskstat::nam});
    return {directoryList(list, types, spisk1::arbob, arbobsh, 28),
            directoryList(list, regions, spisk2::region, region, 22),
            directoryList(list, statuses, yskstat::nam, status, 28)};
}

std::vector<SearchMode> searchModes(const Workstation& ws)
{
    // The captions are in the dative because they complete "Поиск по". The logical fields come
    // with a ready filter, having no text to look for.
    std::vector<SearchMode> modes{
        {"Виду иска", vid},
        SearchMode::dates("Дате регистрации", ws, {datareg}),
        {"Номеру иска", nomeru},
        {"Истцу", istez},
        {"Ответчику", otvet},
        {"Третьим лицам", treti},
        {"Содержанию требований", sodtreb},
        SearchMode::amounts("Сумме иска", summa),
        {"Наименованию суда", naimsud},
        {"№ дела", ndel},
        {"ФИО телефону судьи", fiotels},
        {"Исполнителю", ispoln},
        {"Филиалу", fil},
        {"Содержанию решения", sodresh},
        {"Завершенные", Filter(zav)},
        {"В исполнит. производстве", Filter(isppr)},
    };
    // Added at the end, so the other modes keep the same order in both releases.
    if (!ws.isRelease28())
        modes.push_back({"По упрощ. системе", Filter(upro)});
    return modes;
}

Item fieldSearch(RecordList& list)
{
    // The starting mode is named by its caption, which must match one in searchModes letter for
    // letter; a change there has to be repeated here.
    auto* panel = new SearchPanel(list, searchModes(list.desk()), "Истцу",
                                  {.live = true, .choiceWidth = 22, .boxWidth = 18, .placeholder = "Текст для поиска"});
    return panel->item();
}

/// Three ways with a logical field: either, set, or not set.
std::vector<std::pair<QString, Filter>> eitherWay(const QString& set, const QString& notSet, const Filter& isSet)
{
    return {{"Все", everyRow()}, {set, isSet}, {notSet, !isSet}};
}

} // namespace

std::optional<Filter> superysk(const Workstation& ws)
{
    ExtendedSearch search("superysk");
    search.range("Дата решения", datresh);
    search.range("Дата регистрации", datareg);
    search.range("Дата контроля", datkon);
    search.range("Дата рассм. ап. жал.", datapel);
    search.range("Дата рассм. кас. жал.", datkass);
    search.range("Дата рассм. надз. жал.", datnadz);
    search.range("Дата передачи исп. листа", daper);
    search.range("Рег. №", registrationNumber(ws));
    // Zero is a lower bound like any other here: it leaves out the negative amounts.
    const Editor& leastAmount = search.range("Сумма иска", summa);
    // `udot` keeps the outcome as the text "1" or "2". A claim with any other value, such as an
    // undecided one left blank, appears only under "Все".
    search.options(
        "Результат",
        {{"Все", everyRow()}, {"Удовлетворено", holdsExactly(udot, "1")}, {"Отклонено", holdsExactly(udot, "2")}});
    search.options("Производство", eitherWay("Завершено", "Не завершено", Filter(zav)));
    search.options("Исп. производство", eitherWay("Начато", "Не начато", Filter(isppr)));

    // The second member is an expression and not a plain field, which lets one line search the
    // places of all three complaints joined together.
    const std::pair<QString, Expr<QString>> texts[] = {
        {"Номер иска", nomeru},
        {"Регион", region},
        {"Филиал", fil},
        {"Арбитраж/Общ.Юр.", arbobsh},
        {"Истец", istez},
        {"Ответчик", otvet},
        {"Третьи лица", treti},
        {"Наименование суда", naimsud},
        {"ФИО, телефон судьи", fiotels},
        {"№ дела", ndel},
        {"Исполнитель", ispoln},
        {"Место нахождения материалов", mestomat},
        {"Место рассм. жалоб, судья", msapel + mskass + msnadz},
        {"ФИО судебного пристава", koper},
        {"Вид иска", vid},
        {"Статус дела", status},
        {"Валюта", ysk::val},
    };
    for (int line = 0; const auto& [caption, field] : texts) {
        if (line++ % 9 == 0)
            search.startColumn();
        search.exactText(caption, field).wide(15);
    }

    const std::optional<Filter> found = search.ask();
    // The amount is read only after ask() returns, when the user has filled the box, so `search`
    // and its editors must still exist here. Cancelling gives no filter at all, which is not the
    // same as a filter that passes every row.
    return found ? std::optional(*found && summa >= leastAmount.get<Money>()) : std::nullopt;
}

Items claimFilters(RecordList& list, const PeriodBoxes& period)
{
    const Workstation& ws = list.desk();
    Items filters{periodFilter(list, period), list.allRecordsButton()};
    for (const Item& each : directoryLists(list))
        filters.push_back(each);
    filters.push_back(fieldSearch(list));
    // `ws` is itself a reference to the list's desk, so capturing it by reference reaches the desk
    // and not a local that ends with this function.
    filters.push_back(extendedSearchButton(list, [&ws] { return superysk(ws); }));
    return filters;
}

} // namespace tarvel::claims
