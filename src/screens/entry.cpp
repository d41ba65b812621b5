#include "screens/entry.h"

#include "data/users.h"
#include "screens/ahead.h"
#include "ui/dialog.h"

namespace tarvel {

namespace {

using Scanned = ReadsApart::Scanned;

/// Counts the entries, so that a scan that comes back after another entry has begun goes no further.
int entries = 0;

Scanned scanHere(const Store& db, const Query& due)
{
    const Table& table = due.table();
    Scanned scanned{.ids = db.ids(due)};
    if (!scanned.ids.empty()) {
        scanned.first = *std::ranges::min_element(scanned.ids);
        scanned.enteredAfter = db.count(from(table).withDeleted().where(enteredAfter(table, scanned.first)));
    }
    return scanned;
}

/// Tells what the scan found, and whether there is a list to show.
bool tellScanned(const Reminder& reminder, const Scanned& scanned)
{
    if (!reminder.scanNotice.isEmpty())
        tellRowsLeft(reminder.scanNotice, scanned.enteredAfter);
    return scanned.first && !reminder.isHidden;
}

/// The reminders of one entry. Every large table is scanned on a thread of its own, all of them queued as the entry
/// begins and run side by side, so that the window goes on turning meanwhile and the lists after the first are mostly
/// found by the time that it is over. They open their connections in the reminders' order, so that the first list's
/// scan, which the entry waits on, is not the last to begin.
struct Round {
    Round(Desk& desk, std::vector<Reminder> all) : reminders(std::move(all))
    {
        // What a list lets the user do may change what is due: any write but the log's.
        const auto matters = [](const Table& table) { return &table != &syslog::table; };
        for (const Reminder& reminder : reminders) {
            const Query& due = reminder.due;
            if (reminder.isOn && desk.db.apart().readsInBackground(due.table()))
                scans.emplace_back(
                    std::in_place, &desk.workspace, desk.db, matters,
                    [&db = desk.db, due, turn = desk.db.apart().nextTurn()] { return db.apart().scan(due, turn); },
                    desk.sideBySide());
            else
                scans.emplace_back();
        }
    }

    const std::vector<Reminder> reminders;
    std::vector<std::optional<Ahead<Scanned>>> scans;
    /// Begins once the first scan is over, so as not to hold up the one that the first list waits for.
    Action readJournalAhead;
};
using Reminders = std::shared_ptr<Round>;

QString rowsLeft(const QString& text, int left)
{
    return text + digits(left).rightJustified(10);
}

/// Done while the window waits on a scan for the first time: what the first list pays once whatever is found.
void useTheWait(const Reminder& reminder)
{
    static bool done = false;
    if (std::exchange(done, true))
        return;
    if (!reminder.scanNotice.isEmpty())
        warmNotice(rowsLeft(reminder.scanNotice, 1234567890));
}

void scan(Desk& desk, const Reminders& round, size_t next, std::function<void(const Scanned&)> then)
{
    std::optional<Ahead<Scanned>>& ahead = round->scans[next];
    const Reminder& reminder = round->reminders[next];
    if (!ahead)
        return then(scanHere(desk.db, reminder.due));
    useTheWait(reminder);
    ahead->take([then = std::move(then), entry = entries](const Scanned& scanned) {
        if (entry == entries)
            then(scanned);
    });
}

/// Being due is the filter and not the base, so that a record which stops being due stays on its open card.
/// The scan has read the rows, in their order.
RecordList& dueRecords(Desk& desk, const Reminder& reminder, RowIds scanned)
{
    const Query& due = reminder.due;
    const Query atFirst = from(due.table()).where(hasIdInSet(due.table(), IdSet(scanned))).orderedBy(due.order());
    auto rows = std::make_shared<Selection>(desk.db, atFirst, reminder.access, Selection::Reading::InBackground,
                                            Filter(due.condition()), std::move(scanned));
    return *new RecordList(desk, std::move(rows), reminder.columns);
}

std::unique_ptr<Dialog> reminderList(Desk& desk, const Reminder& reminder, RowIds scanned)
{
    if (!reminder.logText.isEmpty())
        desk.log(reminder.logText);
    desk.declarations.screen(reminder.name, Declarations::shapeOf(reminder.due.table(), reminder.columns));
    auto dialog = std::make_unique<Dialog>(reminder.name, reminder.title);
    RecordList& list = dueRecords(desk, reminder, std::move(scanned));
    Frame frame{.name = reminder.name, .heading = reminder.title, .size = {reminder.width, 520}};
    compose(frame, list, reminder.steps);
    Button& goOn = dialog->acceptButton("Продолжить");
    putIntoDialog(*dialog, list, frame, {goOn});
    if (reminder.isModeless)
        dialog->removeCloseBox(goOn);
    list.setFocus();
    return dialog;
}

/// Shows the reminders from `next` on that are due, one after another, and then opens the journal.
void remindFrom(Desk& desk, const Reminders& reminders, size_t next, const Action& openJournal)
{
    const std::vector<Reminder>& all = reminders->reminders;
    for (; next < all.size(); ++next) {
        const Reminder& reminder = all[next];
        if (reminder.before)
            reminder.before();
        if (reminder.isOn)
            break;
    }
    if (next == all.size())
        return openJournal();
    const Reminder& reminder = all[next];
    const auto goOn = [&desk, reminders, next, openJournal] {
        attempt([&] { remindFrom(desk, reminders, next + 1, openJournal); });
    };
    scan(desk, reminders, next, [&desk, &reminder, goOn, reminders](const Scanned& scanned) {
        if (reminders->readJournalAhead)
            std::exchange(reminders->readJournalAhead, {})();
        if (!tellScanned(reminder, scanned))
            return goOn();
        std::unique_ptr<Dialog> list = reminderList(desk, reminder, scanned.ids);
        if (!reminder.isModeless) {
            list->run();
            return goOn();
        }
        QObject::connect(list.get(), &QDialog::accepted, &desk.workspace, goOn, Qt::QueuedConnection);
        list.release()->showModeless();
    });
}

} // namespace

void tellRowsLeft(const QString& text, int left)
{
    notice(rowsLeft(text, left), 0.7);
}

void enter(Desk& desk, const SectionEntry& entry)
{
    if (entry.logText.isEmpty() != entry.isUnlogged)
        throw std::logic_error("a section entry either names its event log row or is declared unlogged");
    if (!desk.workspace.closeAll())
        return;
    if (entry.isAlwaysLogged)
        desk.logAlways(entry.logText);
    else if (!entry.isUnlogged)
        desk.log(entry.logText);

    ++entries;
    if (entry.section.isEmpty() || desk.isFirstTime(entry.section)) {
        auto round = std::make_shared<Round>(desk, entry.reminders);
        if (entry.journal && desk.db.apart().readsInBackground(entry.journal->table()))
            round->readJournalAhead = [&db = desk.db, journal = *entry.journal] { db.apart().readIdsAhead(journal); };
        remindFrom(desk, round, 0, entry.openJournal);
    } else
        entry.openJournal();
}

} // namespace tarvel
