/*
 * Checks a button whose caption carries a count for the current row, and when that count is taken
 * again. Each test ties buttons to a Selection over poruch and to the table tipdoc through
 * countingButton, then moves the row or writes to a table and reads the captions. The count
 * functions are chosen so that the caption itself tells which row was counted or how often.
 */
#include "data/assignments.h"
#include "data/correspondence.h"
#include "screens/counting.h"
#include "store/connection.h"
#include "support/workstation_test.h"

namespace tarvel {
namespace {

using Counting = DataFolderTest;

TEST_F(Counting, FollowsTheCurrentRowAndWritesToTheCountedTable)
{
    const RowId first = db.insert(poruch::table, {{poruch::npor, 1}});
    db.insert(poruch::table, {{poruch::npor, 2}});
    Selection rows(db, from(poruch::table).orderedBy(poruch::npor));
    rows.showAll();
    rows.moveToRow(first);
    // The documents of an assignment: as many types as its number, to tell the rows apart.
    const auto count = [this](const Row& row) { return std::min(row[poruch::npor], db.count(from(tipdoc::table))); };
    Button button("Типы", {});
    countingButton(button, rows, tipdoc::table, count);
    // With no types stored the count is 0, and the caption stands bare instead of showing "(0)".
    EXPECT_EQ(button.text(), "Типы");

    db.insert(tipdoc::table, {{tipdoc::ntip1, "П"}});
    db.insert(tipdoc::table, {{tipdoc::ntip1, "А"}});
    // Row 1 gives min(1, 2) = 1; after the move below, row 2 gives min(2, 2) = 2.
    EXPECT_EQ(button.text(), "Типы (1)");
    rows.moveTo(1);
    EXPECT_EQ(button.text(), "Типы (2)");
    // Without a current row there is nothing to count for, so the number goes.
    rows.show(noRow());
    EXPECT_EQ(button.text(), "Типы");
}

TEST_F(Counting, IsTakenAgainForAnotherWorkstationsWritesButNotForTheRecordsOwn)
{
    db.insert(poruch::table, {{poruch::npor, 1}});
    Selection rows(db, from(poruch::table));
    rows.showAll();
    // The count function returns how many times it has run, so the caption shows the number of
    // counts taken.
    int taken = 0;
    Button button("Типы", {});
    countingButton(button, rows, tipdoc::table, [&taken](const Row&) { return ++taken; });
    rows.write({{poruch::sodpor, "новое"}});
    EXPECT_EQ(button.text(), "Типы (1)");

    // A second Store on the same file plays the other workstation. Its write does not pass through
    // db, so the caption is read only after rows.refresh().
    Store(db.path(), wholeSchema()).insert(tipdoc::table, {{tipdoc::ntip1, "П"}});
    rows.refresh();
    EXPECT_EQ(button.text(), "Типы (2)");
}

// A count only shows what it reads: on a busy file the captions show no number, rather than another row's, no wait is
// shown for any of them, and each is taken again once the file is free.
TEST_F(Counting, OnABusyFileShowsNoNumberWithoutAWordAndIsTakenAgainOnceItIsFree)
{
    const RowId first = db.insert(poruch::table, {{poruch::npor, 1}});
    db.insert(poruch::table, {{poruch::npor, 2}});
    db.insert(tipdoc::table, {{tipdoc::ntip1, "П"}});
    Selection rows(db, from(poruch::table).orderedBy(poruch::npor));
    rows.showAll();
    rows.moveToRow(first);
    int waits = 0;
    db.waits().setLockWait(std::chrono::milliseconds(30));
    // Had a count reported its wait, this handler would run and raise the counter, which is
    // expected to stay 0.
    db.waits().show(
        std::chrono::milliseconds(0),
        [&waits](LockWait, const QString&, const std::function<Retry()>& again) {
            ++waits;
            while (again()) {
            }
        },
        std::chrono::milliseconds(0));
    // countingButton receives each button by reference; holding them by pointer keeps their
    // addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Button>> buttons;
    for (const char* caption : {"Типы", "Виды", "Роды"}) {
        buttons.push_back(std::make_unique<Button>(caption, Action{}));
        // With one type stored the count equals the row's number: 1 * 1 = 1, then 2 * 1 = 2. A
        // leftover "(1)" after the move would therefore be the other row's.
        countingButton(*buttons.back(), rows, tipdoc::table,
                       [this](const Row& row) { return int(row[poruch::npor] * db.count(from(tipdoc::table))); });
    }
    const auto captions = [&] {
        QStringList texts;
        for (const auto& each : buttons)
            texts += each->text();
        return texts;
    };
    // Numbers must be there before the file is locked, or the bare captions later would prove
    // nothing.
    ASSERT_EQ(captions(), (QStringList{"Типы (1)", "Виды (1)", "Роды (1)"}));

    Connection holder(db.path(), Connection::Mode::Existing, std::chrono::milliseconds(0));
    // Holds the file from here to the ROLLBACK, so the counts taken in between find it busy.
    holder.run({"BEGIN EXCLUSIVE"});
    rows.moveTo(1);
    EXPECT_EQ(captions(), (QStringList{"Типы", "Виды", "Роды"}));
    EXPECT_EQ(waits, 0);
    // A turn of the event loop while the file is still held must not bring a number back.
    QCoreApplication::processEvents();
    EXPECT_EQ(captions(), (QStringList{"Типы", "Виды", "Роды"}));
    holder.run({"ROLLBACK"});
    // The new counts arrive through the event loop, not with the ROLLBACK itself, so a few turns
    // are allowed for them.
    for (int turns = 0; turns < 5; ++turns)
        QCoreApplication::processEvents();
    EXPECT_EQ(captions(), (QStringList{"Типы (2)", "Виды (2)", "Роды (2)"}));
}

} // namespace
} // namespace tarvel
