/*
 * Opens the register for editing or for reading, depending on the rights to assignments, and
 * offers the same rows and columns as a listing. A document can carry the number of an assignment,
 * and a button then shows the assignments in a dialog placed on that one. New documents are
 * numbered from the counter lastn1. Users who may edit can also change that counter in the window,
 * through a selection separate from the list of documents.
 */
#include "assignments/assignments.h"
#include "assignments/directories.h"
#include "assignments/journal.h"
#include "assignments/print.h"
#include "assignments/rules/record.h"
#include "data/assignments.h"
#include "data/correspondence.h"
#include "screens/directory_choice.h"
#include "screens/journal.h"
#include "ui/binding.h"
#include "ui/counter_box.h"
#include "ui/dialog.h"

// The legal department's own register of outgoing documents.

namespace tarvel::assignments {

namespace {

const QString title = "Регистрация Исходящих документов Юридического отдела";

/// Newest first, so that a new row is the first one.
Query documents()
{
    return from(ish::table).orderedBy(Order(ish::npor).reversed());
}

// The same columns serve the editable window, the read-only one and the listing. Apart from the
// locked number, what may be changed is decided by the Access given to the list.
Columns documentColumns(Desk& desk)
{
    return {
        Column{ish::npor, "Рег.№"}.locked(),
        Column{ish::tipdoc, "Тип документа"}.wide(12).pickedBy(tipdoc(desk, ish::ntip, ish::tipdoc), Gesture::Click),
        Column{ish::dpor, "Дата рег-и"},
        Column{ish::sodpor, "Краткое содержание документа"}.wide(20).pickedBy(ksdoc(desk)),
        Column{ish::sporpod, "Сод.Док."}.wide(20).multiline().readable(),
        Column{ish::istpor, "Кому"}.pickedBy(komu(desk), Gesture::Click),
        Column{ish::podp, "Подпись"}.wide(14).pickedBy(ispod(desk), Gesture::Click),
        Column{ish::ispol1, "Исполнитель1"}.wide(14).pickedBy(isisp(desk), Gesture::Click),
        Column{ish::disp1, "Дата исп.1"},
        Column{ish::ispol2, "Исполнитель 2"}.wide(14).pickedBy(isisp1(desk), Gesture::Click),
        Column{ish::disp2, "Дата исп.2"},
        Column{ish::sostisp, "Краткое состояние исполнения"}.wide(14),
        Column{ish::sisppod, "Сост. Исп."}.multiline().readable(),
        Column{ish::nporuch, "№ поручения"},
        Column{ish::kontr, "Контроль"},
    };
}

/// The assignments, opened on the one with that number.
void vibpor(Desk& desk, int number)
{
    Dialog dialog("vibpor", "Регистрация Поручений");
    RecordList& list =
        recordList(desk, visibleAssignments(desk), Access::readOnly(), assignmentColumns(), {.positions = &orpor});
    list.setLocked(true);
    // moveToRow works by row id, so the number is first resolved to a record of the assignments
    // table.
    list.rows().moveToRow(desk.db.first(rowsWith(poruch::npor, number)).id());
    // This list gets no deadline highlight, unlike the journals themselves. The drop-down colours
    // the rows under control on demand instead.
    putIntoDialog(
        dialog, list,
        {.buttons = {colouringChoice(list, [](const Row& row) { return row[poruch::kontr]; })}, .size = {1280, 600}},
        {dialog.closeButton()});
    dialog.run();
}

void showAssignment(RecordList& list)
{
    // Zero counts as no number and leads to the notice. A document that carries 37 opens the
    // dialog on assignment No. 37.
    if (const int number = list.current()[ish::nporuch])
        vibpor(list.desk(), number);
    else
        notice("В данной записи отсутствует номер поручения", 2);
}

void add(RecordList& list)
{
    // The values are given as a callback, so a number is drawn from the counter only when the list
    // asks for them, not when the handler is set up.
    list.appendAndType([&] { return Values{{ish::npor, nextOutgoingNumber(list.desk().db)}}; });
    list.rows().settleNewRow(); // it has no date yet, so a chosen year hides it
    // Position 0 is the top of the grid, where the descending order of documents() puts the
    // highest number.
    list.rows().moveTo(0);
}

Editor& typeChoice(RecordList& list)
{
    // The entries are sorted by name, but the value of the box is the code ntip1. The filter below
    // therefore compares it with ish::ntip and not with the printed type.
    Editor& choice = input("Тип Док.")
                         .oneOf(directoryChoice(list.desk().db, from(tipdoc::table).orderedBy(tipdoc::tipdoc1),
                                                tipdoc::ntip1, {tipdoc::tipdoc1, tipdoc::ntip1}))
                         .wide(24);
    return choice.onChoice([&list, &choice] { list.applyFilter(sameName(ish::ntip, choice.get<QString>())); });
}

/// The counter, locked until "Изменить". Its binding lives as long as the list.
Items counterControls(RecordList& list)
{
    // A selection of its own, so that work on the counter does not move the current row of the
    // documents. The list becomes its QObject parent and deletes it, hence the new without a
    // delete.
    auto* counter = new Selection(list.desk().db, lastn1.table);
    counter->setParent(&list);
    // Adding a document draws from this same counter, so the box would show an outdated number if
    // it were not read again when the list becomes active.
    list.onActiveAgain([counter] { counter->reread(); });
    // The box holds the last number issued, not the next one. With 40 in it the next document gets
    // 41, or a later number if 41 is already taken.
    Editor& last =
        counterBox(Binding::ownedBy(*counter, *counter), {.counter = lastn1.pn,
                                                          .counts = Counts::LastIssued,
                                                          .caption = "Номер последнего документа",
                                                          .held = [](const Row&) { return lastn1.numbered(); }})
            .locked();
    return {last, toggleButton("Изменить", "Сохранить", [&last](bool editing) { last.locked(!editing).setFocus(); })};
}

} // namespace

void regish(Desk& desk)
{
    const Access access = desk.access(desk.rights.assignments);
    const bool edits = access.edit;
    // Without the edit right the access is replaced as a whole, so any other permission it carries
    // is dropped too.
    RecordList& list = recordList(desk, documents(), edits ? access : Access::readOnly(), documentColumns(desk));
    // Every document under control is coloured, whatever its dates. The nearness of a deadline
    // plays no part here, unlike in the assignments journals.
    list.setHighlight([&desk](const Row& row) { return row[ish::kontr] ? desk.reminderColour() : QColor(); });
    // The two cases differ in name, hint, counter and legend. counterControls is called only for
    // those who edit, so a reader's window creates no counter selection.
    openJournal(
        list,
        {
            .name = edits ? "regish" : "regishp",
            .heading = title,
            .hint = edits ? "для работы с журналом нажмите кнопку \"Редактировать\"" : QString(),
            .commands = {{.buttons = {list.addButton("Добавить пункт", [&list] { add(list); }),
                                      list.deleteButton("Удалить пункт"), list.editToggle()}},
                         {.buttons = {button("Содержание поручения", [&list] { showAssignment(list); }),
                                      outgoingPrint(list)}},
                         {.buttons = edits ? counterControls(list) : Items()}},
            .filters = {list.yearBox(ish::dpor, firstShownYear), typeChoice(list), list.allRecordsButton()},
            .status = edits ? Items{legend(desk.marks().directory,
                                           desk.isRelease28() ? QStringList{"Поля с заполнением", "из справочников"}
                                                              : QStringList{"Поля с заполнением из справочников"})}
                            : Items(),
        });
}

// The query has no part that depends on the user, so the rows are the same for everyone to whom
// the listing is offered.
Listing outgoingListing(Desk& desk)
{
    return {"Исходящие документы юридического отдела", desk.rights.assignments.open, documents(),
            documentColumns(desk)};
}

} // namespace tarvel::assignments
