/*
 * Shows two linked lists: the days, and the tasks of one day. prosba opens the days, and its
 * button opens prosba1 for the current one, whose number n ties it to the nn of its tasks. Both
 * lists take their access from the rights to assignments and share one set of deletion options.
 */
#include "assignments/directories.h"
#include "assignments/journal.h"
#include "data/assignments.h"
#include "screens/child_list.h"

// Everyday tasks that are not registered, kept day by day.

namespace tarvel::assignments {

namespace {

const Deletion deletion{.title = {}, .noMovesOn = true};

// Reduces the rights to assignments to a yes or no on editing, the same for both lists.
Access access(const Desk& desk)
{
    return Access::editableIf(desk.access(desk.rights.assignments).edit);
}

void prosba1(Desk& desk, const Row& day)
{
    // nn is the field that ties a task to its day, so newRow below gives only the date. The column
    // of nn is locked, since another number there would move the task to another day.
    ChildList tasks = ownedBy(prosba1::nn, day[prosba::n], access(desk));
    tasks.name = "prosba1";
    tasks.title = "Мелкие поручения на текущую дату";
    tasks.columns = {Column{prosba1::nn, "№"}.locked(), Column{prosba1::dattt, "Дата"},
                     Column{prosba1::komu, "Исполнитель"}.wide(26).pickedBy(ispoln3(desk)),
                     Column{prosba1::prosba, "Поручение"}.wide(44), Column{prosba1::vipol, "Выполнено"}};
    // The date is copied from the day's row, so a task added later to an earlier day carries that
    // day's date and not today's.
    tasks.newRow = [date = day[prosba::datt]] { return Values{{prosba1::dattt, date}}; };
    tasks.deletion = deletion;
    tasks.exitCaption = "ВЫХОД";
    // Captures the parameters by reference, so this step may run only while prosba1 has not
    // returned.
    tasks.steps = {[&](Frame& frame, RecordList& list) {
        // The rule is the reverse of vipol: the tasks still to be done are coloured.
        frame.above.push_back(HBox{input("Текущая дата", day[prosba::datt]).locked(), Stretch{},
                                   colouringChoice(list, [](const Row& task) { return !task[prosba1::vipol]; })});
        frame.below.push_back(legend(desk.marks().directory, desk.isRelease28()
                                                                 ? QStringList{"-Поля с заполнением", "из справочников"}
                                                                 : QStringList{"-Поля с заполнением из справочников"}));
    }};
    showChildList(desk, tasks);
}

} // namespace

void prosba(Desk& desk)
{
    showChildList(desk, {
                            .name = "prosba",
                            .title = "Журнал мелких поручений",
                            .rows = prosba::table,
                            .columns = {Column{prosba::n, "№"}.locked(), Column{prosba::datt, "Дата"}},
                            .access = access(desk),
                            .newRow = [&] { return Values{{prosba::n, desk.db.numbers().next(lastn7)}}; },
                            .deletion = deletion,
                            .exitCaption = "ВЫХОД",
                            .steps = {placing(&Frame::buttons,
                                              [&](RecordList& days) {
                                                  return Items{button("Поручения", [&] {
                                                                   // The current day is read when the button is
                                                                   // pressed, so the tasks shown belong to the row
                                                                   // selected at that moment.
                                                                   prosba1(desk, days.current());
                                                               }).withIcon("list-check")};
                                              })},
                        });
}

} // namespace tarvel::assignments
