/*
 * Describes five reference directories and hands each to `picking`, with the rule for turning a
 * chosen row into values of the offer. A directory is plain data: a query, columns, a title, a log
 * text, and where needed a search and a deletion rule. Two of them also carry a FrameStep, which
 * gets the frame and its list and replaces or extends the controls there. Nothing is written to an
 * offer here directly: the pairs or the lambda given to `picking` name the kpvx fields that a
 * choice fills, mostly a code with its name beside it.
 */
#include "offers/pickers.h"

#include "data/contract_directories.h"
#include "data/oferta.h"
#include "offers/rules/classification.h"
#include "screens/employee_picker.h"

namespace tarvel::offers {

namespace {

/// The resolutions' search line, whose "Все записи" hands the keyboard back to the grid: the box without a caption
/// in front of it.
FrameStep searchingInGrid(const Search& search)
{
    // `search` is captured by value, because the step runs after this function has returned and
    // its argument is gone.
    return [search](Frame& frame, RecordList& list) {
        frame.filters = {Item(list.searchBox("Поиск", search).withoutCaption()).stretched(), list.allRecordsButton()};
    };
}

/// The persons stand as they were entered until the user searches, asks for them all or takes one from the staff:
/// from then on, by name.
FrameStep imposersByNameOnceAsked()
{
    using namespace kress;
    // Works only together with a query that has no order of its own, as in spkress: the test for
    // empty keys below would otherwise never let the order by name in.
    return [](Frame& frame, RecordList& list) {
        Selection& rows = list.rows();
        // Sets the order only while there is none, so repeated searches do not set it again, and
        // an order already in force stays.
        const auto byName = [&rows] {
            if (rows.order().keys().empty())
                rows.setOrder(namm);
        };
        const Search contained = anyContains({namm});
        // Wraps the plain search to hook the moment of searching: the order is set first, then the
        // same filter is returned as `contained` would give.
        const Search search = Search::narrowing([contained, byName](const QString& text) {
            byName();
            return contained(text);
        });
        // Lifts the filter with everyRow() and, like a search, puts the rows in order by name
        // first.
        const auto all = [&list, byName] {
            byName();
            list.applyFilter(everyRow());
        };
        frame.filters = {Item(list.searchBox("Поиск", search).withoutCaption()).stretched(), button("Все записи", all)};
        // Whoever is chosen, or nobody, makes a row: the user deletes what is not wanted.
        const auto named = [](const Row& employee) { return Values{{namm, employeeName(employee)}}; };
        // byName() runs after the staff picker has closed and before the row is handed on, so the
        // order changes even if nobody was chosen.
        const auto chosen = [byName](Desk& desk) {
            const Row employee = predssodv(desk);
            byName();
            return employee;
        };
        // The button is appended to those already in the frame, whereas `filters` above is
        // replaced whole.
        frame.buttons = frame.buttons + Items{addEmployeeButton(list, "Из справочника", named, chosen)};
    };
}

} // namespace

Pick predsvd1(Desk& desk)
{
    using namespace viddof;
    const Directory activities{
        .name = "predsvd1",
        .title = "Справочник Видов деятельности",
        .rows = from(table).orderedBy(namm),
        .columns = {Column{nnn, "№"}.wide(8), Column{namm, "Наименование"}.wide(48)},
        .search = anyContains({namm}),
        .logText = "справочник видов деятельности",
    };
    return picking(desk, activities, {{kpvx::nvid, nnn}, {kpvx::vid, namm}});
}

Pick predspd1(Desk& desk)
{
    using namespace prdspd;
    const Directory classifications{
        .name = "predspd1",
        .title = "Классификация Договоров",
        .rows = from(table).orderedBy(nn),
        .columns = {Column{nn, "Код"}.wide(6), Column{nn1, "Доп. код"}.wide(6), Column{pol, "Поле1"}.wide(16),
                    Column{pol1, "Поле2"}.wide(16), Column{pol2, "Поле3"}.wide(14), Column{pol3, "Поле4"}.wide(14)},
        .search = Search::narrowing(classificationNameContains),
        .logText = "справочник классификаций договоров",
    };
    // A lambda is needed in place of field pairs, because the code and the name are each put
    // together from the whole row by a function.
    return picking(desk, classifications, [](const Row& chosen) {
        // A blank pick clears both, rather than writing the point alone.
        return Values{{kpvx::kdog, chosen ? classificationCode(chosen) : QString()},
                      {kpvx::klasdog, chosen ? classificationName(chosen) : QString()}};
    });
}

Pick spress(Desk& desk)
{
    using namespace ress;
    const Directory resolutions{
        .name = "spress",
        .title = "Справочник Резолюций",
        .rows = from(table).orderedBy(namm),
        .columns = {Column{namm, "Наименование"}.wide(50)},
        .logText = "справочник резолюций",
        .steps = {searchingInGrid(anyContains({namm}))},
    };
    return picking(desk, resolutions, {{kpvx::nresol, nn}, {kpvx::resol, namm}});
}

Pick spkress(Desk& desk)
{
    using namespace kress;
    // The query has no orderedBy: the step relies on that to show the persons as entered at first.
    const Directory imposers{
        .name = "spkress",
        .title = "Справочник лиц, накладывающих резолюции",
        .rows = from(table),
        .columns = {Column{namm, "Наименование"}.wide(50)},
        .logText = "справочник лиц, накладывающих резолюции",
        .deletion = {.noMovesOn = true},
        .steps = {imposersByNameOnceAsked()},
    };
    return picking(desk, imposers, {{kpvx::nktores, nn}, {kpvx::ktores, namm}});
}

Pick spfdok(Desk& desk)
{
    using namespace tarvel::spfdok;
    const Directory forms{
        .name = "spfdok",
        .title = "Справочник Форм доклада",
        .rows = from(table),
        .columns = {Column{nn, "Код"}.wide(8), Column{namm, "Наименование"}.wide(48)},
        .logText = "справочник форм доклада",
        .deletion = {.noMovesOn = true},
    };
    return picking(desk, forms, {{kpvx::nfdok, nn}, {kpvx::fdok, namm}});
}

} // namespace tarvel::offers
