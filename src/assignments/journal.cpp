/*
 * Builds the journal of assignments in three variants: one that can be edited and two that are
 * read-only. Each variant gives assignmentList a query, an access and columns, then passes the
 * resulting list to openJournal with its buttons and filters. New and copied rows go through
 * addAssignment, which makes the new row current, and then open on the card "vvodpor0". rp2, rp1
 * and rp1p enter the section and name the variant to open, while journalListing offers the same
 * kind of rows and columns as a listing.
 */
#include "assignments/journal.h"

#include "assignments/assignments.h"
#include "assignments/card.h"
#include "assignments/directories.h"
#include "assignments/print.h"
#include "assignments/rules/record.h"
#include "assignments/search.h"
#include "data/assignments.h"
#include "screens/entry.h"
#include "screens/journal.h"

#include <QLabel>

namespace tarvel::assignments {

namespace {

const QString title = "Регистрация Поручений";
const Noun assignmentNoun{"поручение", "поручения", "поручений"};

// A member left empty gives a column without a picker. assignmentColumns() relies on this: it
// passes {} and gets the plain grid from the same table of columns.
struct Pickers {
    Pick content, source, executor1, executor2;
};

// The grids with and without pickers both come from here, so a column added or moved changes the
// three journals, the assignments dialog of the outgoing documents and the listing together.
Columns columnsWith(const Pickers& pickers)
{
    return {
        Column{poruch::npor, "№поруч."}.locked(),
        Column{poruch::dpor, "Дата поруч."},
        Column{poruch::sodpor, "Краткое содержание поручения"}.wide(17).pickedBy(pickers.content),
        Column{poruch::sporpod, "Содержание поручения"}.wide(20).multiline(),
        Column{poruch::istpor, "Источник поручения"}.wide(13).pickedBy(pickers.source, Gesture::Click),
        Column{poruch::ispol1, "Исполнитель1"}.wide(12).pickedBy(pickers.executor1, Gesture::Click),
        Column{poruch::disp1, "Дата И1"},
        Column{poruch::ispol2, "Исполнитель2"}.wide(12).pickedBy(pickers.executor2, Gesture::Click),
        Column{poruch::disp2, "Дата И2"},
        Column{poruch::sostisp, "Краткое состояние исполнения"}.wide(12),
        Column{poruch::sisppod, "Состояние исполнения"}.wide(12).multiline(),
        Column{poruch::kontr, "Контроль"},
    };
}

// What the three variants share: the log entry, the saved positions and the deadline colour. The
// list starts locked whatever access it was given.
RecordList& assignmentList(Desk& desk, const Query& rows, const Access& access, Columns columns)
{
    desk.log("журнал поручений");
    RecordList& list = recordList(desk, rows, access, std::move(columns), {.positions = &orpor});
    list.setLocked(true);
    // The date, the lead days and the colour are read from the desk each time a row is tested, not
    // once when the list is built. The desk is held by reference and has to outlive the list.
    list.setHighlight([&desk](const Row& row) {
        return isNearDeadline(row, desk.today(), desk.settings.kondog) ? desk.reminderColour() : QColor();
    });
    return list;
}

Button& cardButton(RecordList& list, const QString& cardName)
{
    // cardName is copied into the handler because the caller's string is gone by the time the
    // button is pressed. The list is held by reference. Its own selection goes to showCard, so the
    // card works on the grid's current record.
    const auto open = [&list, cardName](const Row& row) {
        list.desk().log("карточка поручения № " + row.text(poruch::npor));
        showCard(list.desk(), list.rows(), cardName);
    };
    return button("Карточка", list.onCurrent(open)).withIcon("card-text");
}

Commands otherJournals(Desk& desk)
{
    return {"Другие журналы",
            {button("Исходящие документы", [&desk] { regish(desk); }),
             button("Мелкие поручения", [&desk] { prosba(desk); })}};
}

void add(RecordList& list)
{
    Desk& desk = list.desk();
    // The number is known only after the insertion, so the log text takes it from the returned
    // row. By then the new row is current, and the card below opens on it.
    desk.log("создание поручения № " + addAssignment(desk, list.rows()).text(poruch::npor));
    showCard(desk, list.rows(), "vvodpor0");
}

void copy(RecordList& list)
{
    Desk& desk = list.desk();
    // Read before addAssignment moves the current row to the new record; afterwards list.current()
    // would no longer be the model.
    const Row model = list.current();
    const Row made = addAssignment(desk, list.rows(), model);
    // The copy has a number and a date of its own. If No. 15 is copied and the counter gives 48,
    // the log names 48 as created and 15 as its model.
    desk.log("создание поручения №" + made.text(poruch::npor) + " (скопировано поручение №" + model.text(poruch::npor)
             + ")");
    showCard(desk, list.rows(), "vvodpor0");
}

Commands recordCommands(RecordList& list)
{
    // The text is tied to the field, not to a value, because the row to be deleted is not known
    // when the button is built.
    const Deletion deletion{.logText = followedBy("удаление поручения № ", poruch::npor)};
    return {"Работа с Поручением",
            {list.addButton({}, [&list] { add(list); }).withTip("Создать новое поручение"),
             list.copyButton({}, [&list] { copy(list); }).withTip("Скопировать выделенное поручение"),
             list.deleteButton({}, deletion).withTip("Удалить выделенное поручение"),
             cardButton(list, "vvodpor0").shownIf(list.rows().access().edit)}};
}

/// The full journal.
void regpor2(Desk& desk)
{
    // The pickers follow the order of the members of Pickers: content, source, first executor,
    // second executor. All four have one type, so a swap would compile and put a choice into the
    // wrong field.
    RecordList& list = assignmentList(desk, visibleAssignments(desk), desk.access(desk.rights.assignments),
                                      columnsWith({sodpor(desk), istoch(desk), ispoln77(desk), ispoln2(desk)}));
    // Kept by reference because it serves twice: as a filter box, and as the place where printing
    // reads the chosen name.
    Editor& executor = executorChoice(list);
    openJournal(list, {
                          .name = "regpor2",
                          .heading = title,
                          .commands = {recordCommands(list),
                                       {"Работа с Журналом",
                                        {list.editToggle("редактирование журнала поручений"),
                                         assignmentsPrint(list, "Печать", &executor)}},
                                       otherJournals(desk)},
                          .filters = {list.yearBox(poruch::dpor, desk.today().year()), executor, fieldSearch(list),
                                      list.allRecordsButton(), extendedSearchButton(list, rpppor)},
                          .status = desk.isRelease28() ? Items{legend(desk.marks().directory,
                                                                      {"Поля с заполнением", "из справочников"})}
                                                       : Items{list.countLabel(assignmentNoun), directoryLegend(desk)},
                      });
}

/// The executor's own assignments.
void regpor1(Desk& desk)
{
    // The limit to the user's own assignments is part of the list's base query, not one of the
    // filters offered in the window.
    RecordList& list = assignmentList(desk, ownAssignments(desk), Access::readOnly(), assignmentColumns());
    // The grid is read-only for everyone here; noEditing only decides whether the card button is
    // shown. assignmentsPrint gets no executor box, so a printed interval is not narrowed by name.
    openJournal(
        list, {
                  .name = "regpor1",
                  .heading = title,
                  .commands = {{"Работа с Журналом",
                                {cardButton(list, "vvodporp").shownIf(!desk.rights.assignments.noEditing),
                                 assignmentsPrint(list)}},
                               otherJournals(desk)},
                  .filters = {list.yearBox(poruch::dpor, firstShownYear), phraseSearch(list), list.allRecordsButton()},
                  .status = desk.isRelease28() ? Items() : Items{list.countLabel(assignmentNoun)},
              });
}

/// The journal of users who only read.
void regpor1p(Desk& desk)
{
    // Rows are taken by visibility, so other people's assignments can appear too. That is why this
    // journal has an executor box and regpor1 does not.
    RecordList& list = assignmentList(desk, visibleAssignments(desk), Access::readOnly(), assignmentColumns());
    openJournal(list, {
                          .name = "regpor1p",
                          .heading = title,
                          .commands = {{"Работа с Журналом", {cardButton(list, "vvodporp00"), assignmentsPrint(list)}},
                                       otherJournals(desk)},
                          .filters = {list.yearBox(poruch::dpor, firstShownYear), executorChoice(list),
                                      phraseSearch(list), list.allRecordsButton()},
                          .extent = Workspace::Extent::Designed,
                      });
}

// The journal is opened from the callback given to enter, not directly. A plain function pointer
// is enough because each variant needs nothing but the desk.
void enterWith(Desk& desk, void (*journal)(Desk&))
{
    enter(desk, {.section = "assignments", .logText = "Поручения", .openJournal = [&desk, journal] { journal(desk); }});
}

} // namespace

Columns assignmentColumns()
{
    return columnsWith({});
}

// The predicate is moved into the stored callback, so a caller may pass a temporary lambda. A row
// that fails it gets an invalid QColor, meaning no colour. Callers bring their own rule: the
// assignments dialog marks rows with kontr set, the small tasks those with vipol not set.
Editor& colouringChoice(RecordList& list, std::function<bool(const Row&)> isUnderControl)
{
    return list.colouringChoice([isUnderControl = std::move(isUnderControl)](const Row& row) {
        return isUnderControl(row) ? QColor(0, 255, 0) : QColor();
    });
}

void rp2(Desk& desk)
{
    enterWith(desk, regpor2);
}

void rp1(Desk& desk)
{
    enterWith(desk, regpor1);
}

void rp1p(Desk& desk)
{
    enterWith(desk, regpor1p);
}

// The right to open the journal goes along with the rows, and the columns are those of the
// read-only grids, so the listing follows any change made to them.
Listing journalListing(Desk& desk)
{
    // An operator whose journal holds only their own assignments exports no more than that.
    return {"Поручения", desk.rights.assignments.open,
            desk.user.keepsToOwnAssignments() ? ownAssignments(desk) : visibleAssignments(desk), assignmentColumns()};
}

} // namespace tarvel::assignments
