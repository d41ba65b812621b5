/*
 * Runs the journal of fines, from the section's entry to its commands, filters and print. Both
 * entries go through enterWith and differ in the access they pass, which regshtr then hands to the
 * list. Adding, copying and opening a fine end in the same card over the journal's own selection,
 * so the card and the journal share the current row. The export takes the same columns and the
 * same visible rows without opening a screen.
 */
#include "fines/fines.h"

#include "data/fines.h"
#include "fines/card.h"
#include "fines/directories.h"
#include "fines/rules/record.h"
#include "screens/entry.h"
#include "screens/journal.h"
#include "screens/printing.h"

namespace tarvel::fines {

namespace {

const Noun fineNoun{"штраф", "штрафа", "штрафов"};

/// The journal's columns, which its print and the export share. Without pickers they fill nothing.
Columns fineColumns(const Pick& authority = {})
{
    return {
        Column{shtr::nshtr, "№"}.locked(),
        Column{shtr::dshtr, "Дата"}.sortedBy(shtr::dshtr),
        Column{shtr::org, "Кем наложен"}.wide(30).sortedBy(shtr::org).pickedBy(authority, Gesture::Click),
        Column{shtr::vid, "Вид нарушения"}.wide(20),
        Column{shtr::summa, "Сумма"},
        Column{shtr::opl, "Оплачен"},
        Column{shtr::osn, "Основание"}.wide(40).multiline(),
    };
}

// An empty model gives a blank fine, and the copy command passes the current row instead. addFine
// has to come first: it makes the new fine current, and that is the row the card then shows.
void add(RecordList& list, const Row& model)
{
    addFine(list.desk(), list.rows(), model);
    showCard(list.desk(), list.rows());
}

void print(RecordList& list, Destination destination)
{
    const ListLayout layout{
        .name = "jourshtr", .title = "Журнал штрафов", .columns = fineColumns(), .summed = {shtr::summa}};
    // The query comes from the list's own rows, not from a new visibleFines, so the print follows
    // the journal it was called from.
    printList(list.desk(), layout, list.rows().query(), destination);
}

void regshtr(Desk& desk, const Access& access)
{
    // Logged after the section's own «Штрафы», which makes this the second line of the event log.
    desk.log("журнал штрафов");
    // The commands below hold this list by reference, so they are usable just as long as the list
    // exists.
    RecordList& list = recordList(desk, visibleFines(desk), access, fineColumns(authorityPick(desk)));
    const Action openCard = list.onCurrent([&list](const Row&) { showCard(list.desk(), list.rows()); });
    list.setDoubleClick(openCard);
    const Deletion deletion{.logText = followedBy("удаление штрафа № ", shtr::nshtr)};
    openJournal(
        list,
        {
            .name = "regshtr",
            .heading = "Журнал штрафов",
            .commands = {{"Работа со штрафом",
                          {list.addButton({}, [&list] { add(list, {}); }).withTip("Создать новый штраф"),
                           list.copyButton({}, [&list] { add(list, list.current()); }).withTip("Скопировать штраф"),
                           list.deleteButton({}, deletion).withTip("Удалить выделенный штраф"),
                           button("Карточка", openCard).withIcon("card-text")}},
                         {"Работа с журналом",
                          {list.editToggle(), printControls("Печать", [&list](Destination to) { print(list, to); })}}},
            .filters = {list.yearBox(shtr::dshtr, desk.today().year()),
                        list.searchBox("Поиск", anyContains({shtr::org, shtr::osn})), list.allRecordsButton()},
            .status = {list.countLabel(fineNoun), directoryLegend(desk)},
        });
}

void enterWith(Desk& desk, const Access& access)
{
    // `access` is captured by value, so the callback does not depend on this function's reference
    // parameter.
    enter(desk, {.section = "fines",
                 .logText = "Штрафы",
                 .openJournal = [&desk, access] { regshtr(desk, access); },
                 .journal = visibleFines(desk)});
}

} // namespace

void shtrv(Desk& desk, const SectionRights& rights)
{
    enterWith(desk, desk.access(rights));
}

void shtrvp(Desk& desk)
{
    // Read-only whatever rights the desk has, since they are not consulted here.
    enterWith(desk, Access::readOnly());
}

Listing journalListing(Desk& desk, const SectionRights& rights)
{
    return {"Штрафы", rights.open, visibleFines(desk), fineColumns()};
}

} // namespace tarvel::fines
