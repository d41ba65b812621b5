/*
 * Builds the search controls of the assignments journals. The executor box filters its list
 * directly, and the two panels are attached to a list with the fields they search. rpppor is
 * different: it knows no list and only returns a filter, so it can be handed to the extended
 * search button as a plain function.
 */
#include "assignments/search.h"

#include "data/assignments.h"
#include "data/users.h"
#include "screens/directory_choice.h"

namespace tarvel::assignments {

Editor& executorChoice(RecordList& list)
{
    Editor& choice = input("Исполнитель")
                         .oneOf(directoryChoice(list.desk().db, login9::users().orderedBy(login9::text), login9::text,
                                                {login9::text, login9::lvv}))
                         .wide(20);
    // Registers the box as the one that shows this filter. The same source is then passed with
    // each applyFilter below.
    const FilterSource by = list.filterShownBy({&choice});
    return choice.onChoice([&list, &choice, by] {
        const auto name = choice.get<QString>();
        // A match in either field is enough, so an assignment with two executors is found under
        // both names. The comparison is by name, as the entries are keyed by login9::text.
        list.applyFilter(sameName(poruch::ispol1, name) || sameName(poruch::ispol2, name), by);
    });
}

Item fieldSearch(RecordList& list)
{
    const Desk& desk = list.desk();
    // The last argument repeats the caption of one of the modes, so the two have to be changed
    // together.
    return searchPanel(list,
                       {
                           SearchMode::numbers("Номеру поручения", poruch::npor, "Интервал номеров поручений"),
                           SearchMode::dates("Дате поручения", desk, {poruch::dpor}),
                           {"Краткому содержанию", poruch::sodpor},
                           {"Содержанию", poruch::sporpod},
                           {"Источнику", poruch::istpor},
                           {"Исполнителям", anyHolds({poruch::ispol1, poruch::ispol2})},
                           SearchMode::dates("Датам исполнения", desk, {poruch::disp1, poruch::disp2}),
                           {"Краткому состоянию", poruch::sostisp},
                           {"Состоянию", poruch::sisppod},
                           {"На контроле", poruch::kontr},
                       },
                       "Содержанию");
}

Item phraseSearch(RecordList& list)
{
    // The phrase needs to occur in only one of these seven fields. The source and both executors
    // are among them, so a surname is found as well as a piece of text.
    return searchPanel(list, "Введите ключевую фразу  для поиска",
                       anyHolds({poruch::sodpor, poruch::sporpod, poruch::sostisp, poruch::sisppod, poruch::istpor,
                                 poruch::ispol1, poruch::ispol2}));
}

std::optional<Filter> rpppor()
{
    ExtendedSearch search("rpppor");
    search.range("Номер поручения", poruch::npor);
    search.range("Дата поручения", poruch::dpor);
    // One question covers the dates of both executors, whereas their names are asked for
    // separately below.
    search.range<Date>("Дата исполнения", {poruch::disp1, poruch::disp2});
    search.text("Краткое содержание", poruch::sodpor);
    search.text("Источник", poruch::istpor);
    search.text("Исполнитель 1", poruch::ispol1);
    search.text("Исполнитель 2", poruch::ispol2);
    search.text("Краткое состояние", poruch::sostisp);
    // "Все" stands for everyRow(), which adds no condition; the other two split the rows by kontr.
    search.options("Контроль",
                   {{"Все", everyRow()}, {"На контроле", poruch::kontr}, {"Не на контроле", !poruch::kontr}});
    // An empty optional means there is no filter to apply, which is not the same as everyRow().
    return search.ask();
}

} // namespace tarvel::assignments
