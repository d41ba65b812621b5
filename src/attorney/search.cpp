/*
 * Builds the controls that narrow the journal, each of them ending in a filter for the list. The
 * branch and type choices apply theirs directly, together with a source made from their own
 * editors; the field search hands its table of captions to the shared panel, and the extended
 * search returns its filter to the caller. The branch choice also goes through `countingFilter`,
 * which keeps a row count in step with the list.
 */
#include "attorney/search.h"

#include "attorney/rules/filters.h"
#include "attorney/rules/records.h"
#include "screens/directory_choice.h"

namespace tarvel::attorney {

using namespace dover;

Item branchChoice(RecordList& list)
{
    Editor& choice = input("Показать по филиалу")
                         .oneOf(directoryChoice(list.desk().db, from(spruf::table).orderedBy(spruf::nnn), spruf::naim,
                                                {spruf::naim, spruf::nnn}))
                         .wide(22);
    Editor& unreturned = input("Не возвращенные", false);
    Editor& count = input("Кол-во").locked().wide(6);
    const FilterSource by = list.filterShownBy({&choice, &unreturned, &count});
    // The callback outlives this function, but its references lead to the editors and the list
    // themselves, not to local copies. The state of "Не возвращенные" is read at the moment a
    // branch is chosen.
    choice.onChoice([&, apply = countingFilter(list, count, by)] {
        apply(ofBranch(choice.get<QString>(), unreturned.get<bool>()));
    });
    return HBox{choice, unreturned, count};
}

std::function<void(const Filter&)> countingFilter(RecordList& list, Editor& count, const FilterSource& by)
{
    // Shared by the returned function, which writes it, and the signal handler, which compares
    // with it. It is empty until the first filter is applied, and an empty optional equals no
    // filter, so the count stays untouched until then.
    const auto asked = std::make_shared<std::optional<Sql>>();
    // Counts while the list still has the filter asked for here. Once another control has put its
    // own filter in place, the texts differ and the old count is left alone.
    const auto recount = [&rows = list.rows(), &count, asked] {
        if (*asked == rows.filter().sql())
            count.set(digits(rows.size()));
    };
    // `count` is the context of the connections, so they end with the editor that the handler
    // writes to.
    for (const auto signal : {&Selection::reset, &Selection::rowsChanged})
        QObject::connect(&list.rows(), signal, &count, recount);
    // The filter is noted before it is applied, so that a signal sent during `applyFilter` already
    // finds it. The recount at the end serves the case where no signal comes.
    return [&list, by, asked, recount](const Filter& filter) {
        *asked = filter.sql();
        list.applyFilter(filter, by);
        recount();
    };
}

Editor& typeChoice(RecordList& list)
{
    Editor& choice = input("Юр/Бух").oneOf(textChoices({legalType, accountingType}));
    const FilterSource by = list.filterShownBy({&choice});
    return choice.onChoice([&, by] { list.applyFilter(ofType(choice.get<QString>()), by); });
}

Item fieldSearch(RecordList& list)
{
    // An entry can be a field to search in, a complete filter, or a function that makes one.
    // "Просроченные" is a function so that today's date is read when the search is made, not when
    // the panel is built; it ignores the typed text.
    return searchPanel(list,
                       {
                           {"ФИО", fam},
                           {"Должность", dol},
                           {"Текст доверенности", urot},
                           {"Организация", otkg},
                           {"Основание", schet},
                           {"Возвращенные", kl0},
                           {"Просроченные", [&desk = list.desk()](const QString&) { return overdue(desk.today()); }},
                           {"Причина невозврата", nevoz},
                           {"Номер бланка", blank},
                           {"Филиал", fil},
                           {"Юридические", ofType(legalType)},
                           {"Бухгалтерские", ofType(accountingType)},
                           {"Потребитель", potr},
                           {"Плательщик", plat},
                           {"Доп. номер", dopnom},
                       },
                       "ФИО");
}

std::optional<Filter> rppkom()
{
    ExtendedSearch search("rppkom");
    search.range("Номер доверенности", ndov);
    search.range("Дата выдачи", datdov);
    search.range("Срок действия", podat);
    search.text("ФИО", fam);
    search.text("Должность", dol);
    search.text("Организация", otkg);
    search.text("Основание", schet);
    search.text("Филиал", fil);
    // The first option of each group accepts every row, so leaving it chosen does not narrow the
    // search.
    search.options("Тип", {{"Любой", everyRow()},
                           {"Юридические", contains(razdel, legalType)},
                           {"Бухгалтерские", contains(razdel, accountingType)}});
    search.options("Возврат", {{"Все", everyRow()}, {"Возвращенные", kl0}, {"Не возвращенные", !kl0}});
    return search.ask();
}

} // namespace tarvel::attorney
