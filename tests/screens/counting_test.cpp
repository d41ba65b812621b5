#include "data/assignments.h"
#include "screens/counting.h"
#include "store/background_work.h"
#include "support/workstation_test.h"

#include <QCoreApplication>

namespace tarvel {
namespace {

/// A caption counts the executors whose organisation bears the assignment's number: at once over a small table, and
/// on a thread of its own over one that lists read so.
class CountedCaption : public DataFolderTest {
protected:
    explicit CountedCaption(bool aside)
    {
        if (aside)
            db.setBackgroundReadsFrom(0);
        first = db.insert(poruch::table, {{poruch::npor, 1}});
        db.insert(poruch::table, {{poruch::npor, 2}});
        rows.showAll();
        rows.moveToRow(first);
    }

    /// The caption once the counts under way have come.
    static QString settled(const Button& button)
    {
        while (BackgroundWork::inProgress() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return button.text();
    }

    void addExecutor(int organisation) { db.insert(ispolpor::table, {{ispolpor::org, organisation}}); }

    static Query executorsOf(const Row& assignment)
    {
        return from(ispolpor::table).where(ispolpor::org == assignment[poruch::npor]);
    }

    RowId first = 0;
    Selection rows{db, from(poruch::table).orderedBy(poruch::npor)};
    Button button{"Исполнители", {}};
};

class Counting : public CountedCaption, public testing::WithParamInterface<bool> {
protected:
    Counting() : CountedCaption(GetParam()) {}
};

class CountingAside : public CountedCaption {
protected:
    CountingAside() : CountedCaption(true) {}
};

TEST_P(Counting, FollowsTheCurrentRowAndWritesToTheCountedTable)
{
    countingButton(button, rows, ispolpor::table, executorsOf);
    EXPECT_EQ(settled(button), "Исполнители");

    addExecutor(1);
    addExecutor(2);
    addExecutor(2);
    EXPECT_EQ(settled(button), "Исполнители (1)");
    rows.moveTo(1);
    EXPECT_EQ(settled(button), "Исполнители (2)");
    rows.show(noRow());
    EXPECT_EQ(settled(button), "Исполнители");
}

TEST_P(Counting, IsTakenAgainForAnotherWorkstationsWritesButNotForTheRecordsOwn)
{
    int taken = 0;
    countingButton(button, rows, ispolpor::table, [&taken](const Row& assignment) {
        ++taken;
        return executorsOf(assignment);
    });
    rows.write({{poruch::sodpor, "новое"}});
    settled(button);
    EXPECT_EQ(taken, 1);

    Store(db.path(), wholeSchema()).insert(ispolpor::table, {{ispolpor::org, 1}});
    rows.refresh();
    EXPECT_EQ(settled(button), "Исполнители (1)");
    EXPECT_EQ(taken, 2);
}

TEST_F(CountingAside, KeepsTheCaptionUntilTheLatestCountComes)
{
    addExecutor(1);
    addExecutor(2);
    addExecutor(2);
    countingButton(button, rows, ispolpor::table, executorsOf);
    EXPECT_EQ(settled(button), "Исполнители (1)");

    rows.moveTo(1);
    EXPECT_EQ(button.text(), "Исполнители (1)") << "counted on the interface thread";
    rows.moveTo(0);
    rows.moveTo(1);
    EXPECT_EQ(settled(button), "Исполнители (2)");

    // A count under way when the button goes comes to nothing.
    auto* going = new Button("Исполнители", {});
    countingButton(*going, rows, ispolpor::table, executorsOf);
    delete going;
    EXPECT_EQ(BackgroundWork::inProgress(), 0);
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(, Counting, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAThreadOfItsOwn" : "AtOnce"; });

} // namespace
} // namespace tarvel
