#include "data/assignments.h"
#include "data/correspondence.h"
#include "screens/counting.h"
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
    EXPECT_EQ(button.text(), "Типы");

    db.insert(tipdoc::table, {{tipdoc::ntip1, "П"}});
    db.insert(tipdoc::table, {{tipdoc::ntip1, "А"}});
    EXPECT_EQ(button.text(), "Типы (1)");
    rows.moveTo(1);
    EXPECT_EQ(button.text(), "Типы (2)");
    rows.show(noRow());
    EXPECT_EQ(button.text(), "Типы");
}

TEST_F(Counting, IsTakenAgainForAnotherWorkstationsWritesButNotForTheRecordsOwn)
{
    db.insert(poruch::table, {{poruch::npor, 1}});
    Selection rows(db, from(poruch::table));
    rows.showAll();
    int taken = 0;
    Button button("Типы", {});
    countingButton(button, rows, tipdoc::table, [&taken](const Row&) { return ++taken; });
    rows.write({{poruch::sodpor, "новое"}});
    EXPECT_EQ(button.text(), "Типы (1)");

    Store(db.path(), wholeSchema()).insert(tipdoc::table, {{tipdoc::ntip1, "П"}});
    rows.refresh();
    EXPECT_EQ(button.text(), "Типы (2)");
}

} // namespace
} // namespace tarvel
