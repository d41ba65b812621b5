/*
 * Runs the directory of courts from the entry to the card. su checks the right to open it and
 * hands enter the function that opens the journal; dlsud then builds the list and surrounds it
 * with commands, search, printing and a status line. The commands share the list's selection, and
 * the court card works on that same selection, so whatever row is current there is the one the
 * card shows. courtListing gives the same courts and columns as a plain table.
 */
#include "claims/claims.h"
#include "claims/court_screens.h"
#include "claims/courts.h"
#include "claims/rules/courts.h"
#include "screens/counting.h"
#include "screens/entry.h"
#include "screens/journal.h"
#include "screens/printing.h"
#include "screens/search.h"
#include "ui/layout.h"
#include "ui/messages.h"

// The court directory, which "Суды" opens.

namespace tarvel::claims {

using namespace dlspsud;

namespace {

// The three forms follow Russian counting: 1 суд, 2 суда, 5 судов.
const Noun courtNoun{"суд", "суда", "судов"};

// Used by both the journal and courtListing, so a change here alters both.
Columns courtColumns()
{
    return {Column{namsud, "Наименование суда"}.wide(36),
            Column{tzkug, "Тел. канцелярии по угол. делам"}.wide(17),
            Column{fzkug, "Факс канцелярии по угол. делам"}.wide(17),
            Column{tzkgd, "Тел. канцелярии по гражд. делам"}.wide(17),
            Column{fzkgd, "Факс канцелярии по гражд. делам"}.wide(17),
            Column{strana, "Страна"}.wide(10),
            Column{gorod, "Город"}.wide(14),
            Column{obl, "Область"}.wide(14),
            Column{index, "Индекс"}.wide(7),
            Column{ul, "Улица"}.wide(18),
            Column{dom, "Дом"}.wide(5),
            Column{korp, "Корпус"}.wide(5),
            Column{okr, "Округ"}.wide(10),
            Column{ray, "Район"}.wide(12),
            Column{metro, "Ближайшее метро"}.wide(14)};
}

// The printed list has its own columns and shorter captions, and includes the e-mail and site,
// which the journal's table leaves out.
ListLayout joursud()
{
    return {.name = "joursud",
            .title = "Справочник судов",
            .columns = {Column{namsud, "Наименование суда"}, Column{tzkug, "Тел. канц. по угол. делам"},
                        Column{tzkgd, "Тел. канц. по гражд. делам"}, Column{gorod, "Город"}, Column{ul, "Улица"},
                        Column{dom, "Дом"}, Column{email, "E-mail"}, Column{www, "WWW"}}};
}

void add(RecordList& list)
{
    Desk& desk = list.desk();
    // vvsud is given no row, only the selection, so the new court has to be added before the card
    // opens. The list takes the focus back once the card returns.
    addCourt(list.rows());
    desk.log("добавление суда");
    vvsud(desk, list.rows());
    list.setFocus();
}

/// A button that opens what hangs on the current court, with its count where the settings ask for counts.
Button& detailButton(RecordList& list, const QString& caption, std::function<void(const Row&)> open,
                     const Field<int>& key, const Table& counted, const Field<int>& owner)
{
    // onCurrent hands `open` the row that is current at the press, and the text is for when there
    // is none.
    Button& detail = button(caption, list.onCurrent(std::move(open), "Выберите Дело!"));
    if (!list.desk().settings.loklok)
        return detail;
    return countingButton(detail, list.rows(), counted, [&db = list.desk().db, &key, &owner](const Row& court) {
        // A key below 1 gives 0 without a query, so records with an empty owner aren't counted for
        // a court that has no key yet.
        return court[key] < 1 ? 0 : db.count(rowsWith(owner, court[key]));
    });
}

Commands courtCommands(RecordList& list)
{
    Desk& desk = list.desk();
    // Read once, when the commands are built, and then passed to each detail list, so those open
    // for editing only where the directory itself may be edited.
    const bool editable = list.rows().access().edit;
    const Deletion deletion{.logText = [](const Row& court) { return "удаление суда " + court.text(namsud).trimmed(); },
                            .noMovesOn = true};
    // The row is ignored on purpose: the card needs the whole selection, to edit and to step
    // through, and finds the current court there.
    const auto card = [&desk, &list](const Row&) { vvsud(desk, list.rows()); };
    const auto judges = [&desk, editable](const Row& court) {
        // Having a current court isn't enough for judges: they hang on `nono`, a key separate from
        // the `nsud` used by the other two lists, and it can still be below 1.
        if (court[nono] < 1)
            return notice("Выберите Дело!");
        dlssudyi(desk, court, editable);
    };
    const auto territory = [&desk, editable](const Row& court) { dlspod(desk, court, editable); };
    const auto staff = [&desk, editable](const Row& court) { dlssud(desk, court, editable); };
    return {"Работа с Судом",
            {list.addButton("Новая запись", [&list] { add(list); }).withIcon("plus-lg"),
             list.deleteButton("Удалить запись", deletion),
             button("Карточка суда", list.onCurrent(card, "Выберите Суд!")).withIcon("card-text"),
             shownIf(!desk.isRelease28(), detailButton(list, "Судьи", judges, nono, sudyi.table, sudyi.nn)),
             detailButton(list, "Подведомственность", territory, nsud, dlpodved::table, dlpodved::nnsud),
             detailButton(list, "Аппарат", staff, nsud, dlsuds::table, dlsuds::nnsud)}};
}

Items courtSearch(RecordList& list)
{
    // The starting choice is given by its caption, so "Наименованию" has to be spelled the same in
    // both places. The telephone entry searches through courtPhones() rather than one field, as a
    // court has several numbers.
    const auto* panel = new SearchPanel(list,
                                        {{"Наименованию", namsud},
                                         {"Телефону", courtPhones()},
                                         {"Городу", gorod},
                                         {"Улице", ul},
                                         {"E-mail", email},
                                         {"WWW", www}},
                                        "Наименованию", {.live = true, .boxCaption = "Поиск", .boxWidth = 24});
    return {panel->choice(), panel->boxes(), list.allRecordsButton()};
}

Item printing(RecordList& list)
{
    Desk& desk = list.desk();
    // The query is taken when a destination is chosen, not when the button is made, so the print
    // goes by what the list holds at that moment.
    return printControls(
        "Печать", [&desk, &list](Destination to) { printJournal(desk, "uotsud", joursud(), list.rows().query(), to); });
}

} // namespace

void dlsud(Desk& desk)
{
    desk.log("справочник судов");
    // Comes before the list is built because the judges' button turns away a court whose `nono` is
    // below 1. Release 2.8 doesn't show that button and skips the step.
    if (!desk.isRelease28())
        giveJudgeKeys(desk.db);
    RecordList& list = recordList(desk, courts(), desk.access(desk.rights.courts), courtColumns());
    // Without the right to edit, a double click is given no handler here; the card can still be
    // reached through its button.
    if (list.rows().access().edit)
        list.setDoubleClick(list.onCurrent([&desk, &list](const Row&) { vvsud(desk, list.rows()); }, "Выберите Дело!"));
    Items status;
    if (!desk.isRelease28())
        status.push_back(list.countLabel(courtNoun));
    // A text of the screen, not of its title, which is the heading alone.
    status.push_back(hint("\"Двойной щелчок\" на запись вызывает карточку"));
    openJournal(list, {
                          .name = "dlsud",
                          .heading = "Справочник судов",
                          .commands = {courtCommands(list), {"Работа с Журналом", {printing(list)}}},
                          .filters = courtSearch(list),
                          .status = status,
                      });
}

Listing courtListing(Desk& desk)
{
    // The right to open the courts travels with the listing as a value; nothing is refused at this
    // point, unlike in su.
    return {"Суды", desk.rights.courts.open, courts(), courtColumns()};
}

void su(Desk& desk)
{
    // The check stands before enter, so a refused user gets the notice and neither the log entry
    // nor the journal.
    if (!desk.rights.courts.open)
        return notice("У Вас нет прав для доступа к разделу «Суды».");
    enter(desk,
          {.section = "courts", .logText = "Суды", .isAlwaysLogged = true, .openJournal = [&desk] { dlsud(desk); }});
}

} // namespace tarvel::claims
