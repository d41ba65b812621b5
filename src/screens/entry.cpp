#include "screens/entry.h"

#include "ui/dialog.h"

#include <span>

namespace tarvel {

namespace {

bool scanFindsDue(Desk& desk, const Reminder& reminder)
{
    if (!reminder.isOn)
        return false;
    const Row first = desk.db.first(reminder.due.orderedBy({}));
    if (!reminder.scanNotice.isEmpty()) {
        const Table& table = reminder.due.table();
        const int left = first ? desk.db.count(from(table).withDeleted().where(enteredAfter(table, first.id()))) : 0;
        notice(reminder.scanNotice + digits(left).rightJustified(10), 0.7);
    }
    return bool(first);
}

/// Being due is the filter and not the base, so that a record which stops being due stays on its open card.
RecordList& dueRecords(Desk& desk, const Reminder& reminder)
{
    const Query& due = reminder.due;
    const Query atFirst = from(due.table()).where(hasIdAmong(due.table(), desk.db.ids(due))).orderedBy(due.order());
    RecordList& list = recordList(desk, atFirst, reminder.access, reminder.columns);
    list.rows().setFilter(Filter(due.condition()));
    return list;
}

std::unique_ptr<Dialog> reminderList(Desk& desk, const Reminder& reminder)
{
    if (!reminder.logText.isEmpty())
        desk.log(reminder.logText);
    desk.declarations.screen(reminder.name, Declarations::shapeOf(reminder.due.table(), reminder.columns));
    auto dialog = std::make_unique<Dialog>(reminder.name, reminder.title);
    RecordList& list = dueRecords(desk, reminder);
    Frame frame{.name = reminder.name, .heading = reminder.title, .size = {reminder.width, 520}};
    compose(frame, list, reminder.steps);
    putIntoDialog(*dialog, list, frame, {dialog->acceptButton("Продолжить")});
    list.setFocus();
    return dialog;
}

void remindThenOpen(Desk& desk, std::span<const Reminder> reminders, const Action& openJournal)
{
    while (!reminders.empty()) {
        const Reminder& reminder = reminders.front();
        reminders = reminders.subspan(1);
        if (!scanFindsDue(desk, reminder) || reminder.isHidden)
            continue;
        std::unique_ptr<Dialog> list = reminderList(desk, reminder);
        if (!reminder.isModeless) {
            list->run();
            continue;
        }
        const auto goOn = [&desk, rest = std::vector(reminders.begin(), reminders.end()), openJournal] {
            attempt([&] { remindThenOpen(desk, rest, openJournal); });
        };
        QObject::connect(list.get(), &QDialog::accepted, &desk.workspace, goOn, Qt::QueuedConnection);
        list->removeCloseBox();
        list.release()->showModeless();
        return;
    }
    openJournal();
}

} // namespace

void enter(Desk& desk, const SectionEntry& entry)
{
    if (!desk.workspace.closeAll())
        return;
    if (entry.isAlwaysLogged)
        desk.logAlways(entry.logText);
    else if (!entry.logText.isEmpty())
        desk.log(entry.logText);

    if (entry.section.isEmpty() || desk.isFirstTime(entry.section))
        remindThenOpen(desk, entry.reminders, entry.openJournal);
    else
        entry.openJournal();
}

} // namespace tarvel
