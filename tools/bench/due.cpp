#include "bench/rig.h"

#include <QStandardItemModel>
#include <QTableView>

// The first entry into the contracts, through each reminder list that is due to the journal: with a third of
// 1,000,000 due, on a folder whose check has not ended, in a program just started on a new folder, and for a
// restricted user over 100,000 with none or a third due.

namespace tarvel::bench {

namespace {

const QString contractsItem = "Договоры";

/// The reminders that are on, with the ends of the lists that they show, and the journal's ids after them.
struct Entry {
    std::vector<PlainReminder> reminders;
    std::vector<PassedList> due;
    /// What the program showed of each list that is due, and then of the journal.
    std::vector<Screenful> screens;
    std::vector<qint64> journal;
    QString journalPlan;
};

Entry plainEntry(PlainSql& sql, Date today, const QString& visible)
{
    Entry entry;
    for (PlainReminder& reminder : plainContractReminders(sql, today, visible)) {
        if (!reminder.isOn)
            continue;
        if (const std::vector<qint64> ids = sql.run(reminder.scan); !ids.empty())
            entry.due.push_back({reminder.list, endsOf(ids)});
        entry.reminders.push_back(std::move(reminder));
    }
    return entry;
}

/// The lists and the journal once read by plain SQL, as the floor of an entry reads them, each that is due shown
/// in a stock table in turn, and the journal after them.
void readEntry(PlainSql& sql, const Entry& entry, std::vector<std::vector<qint64>>& read)
{
    read.clear();
    auto screen = entry.screens.begin();
    for (const PlainReminder& reminder : entry.reminders) {
        read.push_back(sql.run(reminder.scan));
        if (!read.back().empty() && screen != entry.screens.end())
            showInStockTable(*screen++);
    }
    read.push_back(sql.run(entry.journalPlan));
    if (screen != entry.screens.end())
        showInStockTable(*screen);
}

/// Learns what an entry shows, in a program whose reminders are all to come.
void learnEntry(Rig& rig, Entry& entry)
{
    rig.keepScreens(true);
    rig.open(contractsItem);
    rig.keepScreens(false);
    check(rig.passed() == entry.due, "the entry shows the lists that plain SQL finds due");
    entry.screens = rig.passedScreens();
    entry.journal = idsOf(rig.grid());
    auto journal = std::make_shared<QStandardItemModel>();
    copyScreenful(rig.grid(), *journal);
    entry.screens.push_back({std::move(journal), rig.grid().size()});
}

QString detailOf(const Entry& entry)
{
    QStringList lists;
    for (const PassedList& list : entry.due)
        lists += QString("%1 of %2").arg(list.ends.front()).arg(list.name);
    return QString(", %1 scans and the journal of %2, through %3")
        .arg(entry.reminders.size())
        .arg(entry.journal.size())
        .arg(lists.isEmpty() ? "no list" : lists.join(", "));
}

/// Each run starts the program anew, and so meets the entry's reminders.
Figure firstEntryInto(const QString& folder, const Entrant& entrant, int runs)
{
    PlainSql sql(folder);
    std::optional<Rig> rig;
    const auto startAnew = [&] {
        rig.reset();
        rig.emplace(folder, entrant);
    };
    startAnew();
    const User& user = rig->desk().user;
    const QString visible = entrant.isRestricted ? plainVisible(user) : "1";
    Entry entry = plainEntry(sql, rig->desk().today(), visible);
    learnEntry(*rig, entry);
    const QString shown =
        entrant.isRestricted ? shownContracts + " AND " + plainVisibleBySets(sql, user, "preddog") : shownContracts;
    entry.journalPlan = quickestPlainPlan(sql, "preddog", shown, registrationOrder, entry.journal);

    int entered = 0;
    const auto firstEntry = [&] {
        rig->enter(contractsItem, [&](const Grid& grid) { return endsAs(grid, entry.journal); });
        entered += rig->passed() == entry.due;
    };
    // The program is closed before the floor runs, so that its check after start does not go on beside the floor.
    int shownWhole = 0;
    const auto closed = [&] {
        shownWhole += idsOf(rig->grid()) == entry.journal;
        rig.reset();
    };
    std::vector<std::vector<qint64>> read;
    Figure figure = ratio(runs, {firstEntry, startAnew}, {[&] { readEntry(sql, entry, read); }, closed});
    check(entered == runs && shownWhole == runs, "each entry went through the lists that plain SQL finds due");
    check(read.back() == entry.journal, "the floor read the journal's ids");
    figure.detail += detailOf(entry) + ", " + planName(entry.journalPlan);
    return figure;
}

Trial pageDown(Grid& grid)
{
    return {[&grid] {
        const int before = grid.rows().currentIndex();
        untilShown([&] { press(grid, Qt::Key_PageDown); },
                   [&](const Grid& shown) { return &shown == &grid && grid.rows().currentIndex() > before; });
    }};
}

bool isTheReminder(const Grid& grid, const std::vector<qint64>& due)
{
    return grid.window()->objectName() == "proverd" && endsAs(grid, due);
}

} // namespace

Figure due()
{
    const QString folder = dueContracts(millionRecords);
    PlainSql sql(folder);
    const std::vector<qint64> ending = sql.run(plainEndingContracts(sql, Clock().today(), "1"));
    check(ending.size() > millionRecords * 3 / 10, "about a third of the contracts is due");
    return firstEntryInto(folder, {}, 5);
}

Figure firstEntry()
{
    return firstEntryInto(dataFolder(sample::addContracts, millionRecords), {.afterStart = Check::Running}, 5);
}

Figure reminders()
{
    // A day before any of the sample's deadlines; a contract paid monthly is due in any year, on its days.
    const QString early = copyOf(dataFolder(sample::addContracts, manyRecords), "nothing-due");
    PlainSql(early).run("UPDATE preddog SET zakr = 1 WHERE substr(dataok, 9) BETWEEN '10' AND '15'");
    const Entrant restrictedEarly{.isRestricted = true, .now = QDateTime(QDate(1950, 1, 10), QTime(9, 0))};
    const Figure none = firstEntryInto(early, restrictedEarly, 9);
    check(none.detail.contains("through no list"), "nothing is due");
    return worstOf(
        {{"nothing due", none}, {"a third due", firstEntryInto(dueContracts(manyRecords), {.isRestricted = true}, 9)}});
}

Figure firstStart()
{
    const QString fresh = freshFolder(sample::addContracts, manyRecords);
    Entry entry;
    {
        PlainSql sql(fresh);
        entry = plainEntry(sql, Clock().today(), "1");
    }
    // Learnt on a copy, so that the folder itself is never opened by the program.
    {
        Rig learning(copyOf(fresh, "first-start"));
        learnEntry(learning, entry);
        PlainSql sql(copyOf(fresh, "first-start-plain"));
        entry.journalPlan = quickestPlainPlan(sql, "preddog", shownContracts, registrationOrder, entry.journal);
    }

    std::optional<Rig> rig;
    int entered = 0;
    const Entrant starting{.afterStart = Check::Running, .admitted = true};
    const auto started = [&] {
        rig.emplace(QDir().absoluteFilePath("first-start"), starting);
        rig->enter(contractsItem, [&](const Grid& grid) { return endsAs(grid, entry.journal); });
        entered += rig->passed() == entry.due;
    };
    const auto anew = [&] {
        rig.reset();
        admit(copyOf(fresh, "first-start"), starting);
    };
    // The floor opens the file and reads its structure, every row of the small tables that hold the settings and
    // directories, the reminders' scans and the journal's ids, showing each in a stock table as the entry does.
    std::vector<std::vector<qint64>> read;
    qint64 bytes = 0;
    const auto plain = [&] {
        PlainSql sql(QDir().absoluteFilePath("first-start-plain"));
        bytes = sql.read("SELECT * FROM sqlite_master");
        for (const QString& table : sql.texts("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            if (countOf(sql, QString("\"%1\"").arg(table), "1") < 10'000)
                bytes += sql.read(QString("SELECT * FROM \"%1\"").arg(table));
        }
        readEntry(sql, entry, read);
    };
    const auto plainAnew = [&] {
        rig.reset(); // so that its check after start does not go on beside the floor
        copyOf(fresh, "first-start-plain");
    };
    Figure figure = ratio(5, {started, anew}, {plain, plainAnew});
    check(entered == 5, "each start went through the lists that plain SQL finds due");
    check(bytes > 0 && read.back() == entry.journal, "the floor read the settings and the journal's ids");
    figure.detail += detailOf(entry);
    return figure;
}

namespace {

/// A page down in the list of due contracts, against `floor` of that list or of the journal over the same contracts.
Figure pagedDown(const std::function<Trial(Grid& list, Grid& journal, PlainSql& sql)>& floor)
{
    const QString folder = dueContracts(millionRecords);
    PlainSql sql(folder);
    const std::vector<qint64> dueIds = sql.run(plainEndingContracts(sql, Clock().today(), "1"));
    const int count = countOf(sql, "preddog", shownContracts);
    Rig journal(folder);
    journal.enter(contractsItem, [count](const Grid& grid) { return grid.rows().size() == count; });
    Grid& journalGrid = journal.grid();

    Rig reminding(folder);
    ContractRights& rights = reminding.desk().rights.contracts; // the list paged is the first of the entry
    rights.noApprovalReminder = rights.noPaymentReminder = rights.noAgreementReminder = true;
    return inDialog([&] { reminding.choose(contractsItem); },
                    [&](QWidget& dialog) {
                        auto& list = static_cast<Grid&>(widgetIn(dialog, "Список записей"));
                        untilShown([] {},
                                   [&](const Grid& grid) { return &grid == &list && isTheReminder(grid, dueIds); });
                        return ratio(9, pageDown(list), floor(list, journalGrid, sql));
                    },
                    "proverd");
}

} // namespace

Figure duePage()
{
    Figure figure = pagedDown(
        [](Grid& list, Grid&, PlainSql& sql) { return plainStepping(list, sql, "preddog", Qt::Key_PageDown, 1); });
    figure.detail += " for a page down in the list of due contracts, and in a stock table with plain SQL";
    return figure;
}

Figure duePageAgainstJournal()
{
    Figure figure = pagedDown([](Grid&, Grid& journal, PlainSql&) { return pageDown(journal); });
    figure.detail += " for a page down in the list of due contracts and in the journal";
    return figure;
}

} // namespace tarvel::bench
