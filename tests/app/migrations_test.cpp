/*
 * Runs the upgrade steps over a store filled with older data and checks what they change, what
 * they keep and that a finished step is not repeated. runMigrations does the work; hasStepsLeft
 * tells whether a step is still unmarked and hasWorkLeft whether one would alter data, so the
 * first can be true while the second is false. Some tests reach the file from outside the store,
 * through the sqlite3 program or a connection of their own, to cause a failure or plant raw
 * values.
 */
#include "app/migrations.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/settings.h"
#include "store/connection.h"
#include "support/workstation_test.h"

#include <QProcess>

namespace tarvel::app {
namespace {

using Migrations = DataFolderTest;

TEST_F(Migrations, SeedOnlyTheNumberingThatHasNoPrefix)
{
    db.updateFirst({{avtoz::prev, "ВХ-"}, {avtoz::prei, "ИСХ-"}, {avtoz::preu, "ВН-"}});
    db.updateFirst({{lastn31.pn, 31}});
    db.updateFirst({{lastn32.pn, 32}});
    db.updateFirst({{lastn39.pn, 39}});
    // The second numbering has a prefix, so it keeps И/ and 7. The third holds only blanks, which
    // count as no prefix, so ВН- and 39 replace them and the 3.
    db.updateFirst({{rekv::pre2, "И/"}, {rekv::pn2, 7}, {rekv::pre3, "  "}, {rekv::pn3, 3}});
    const RowId other = db.insert(rekv::table, {{rekv::nn, 2}}); // only the first row is seeded

    runMigrations(db);

    const Row organisation = db.first(rekv::table);
    EXPECT_EQ(organisation[rekv::pre1], "ВХ-");
    EXPECT_EQ(organisation[rekv::pn1], 31);
    EXPECT_TRUE(organisation[rekv::vkl]);
    EXPECT_EQ(organisation[rekv::pre2], "И/");
    EXPECT_EQ(organisation[rekv::pn2], 7);
    EXPECT_EQ(organisation[rekv::pre3], "ВН-");
    EXPECT_EQ(organisation[rekv::pn3], 39);
    EXPECT_TRUE(organisation[rekv::fir]);
    EXPECT_EQ(db.row(rekv::table, other)[rekv::pre1], "");
}

TEST_F(Migrations, TrainingRowsTakeTheLastVersionOfTheirEmployeeBeforeBranchesAreReset)
{
    db.insert(sotr::table, {{sotr::nfam, 5}, {sotr::family, "Орлова"}, {sotr::nfil, "2"}});
    const RowId lastVersion = db.insert(sotr::table, {{sotr::nfam, 5},
                                                      {sotr::family, "Белова "},
                                                      {sotr::name, "Анна"},
                                                      {sotr::name1, "Ильинична"},
                                                      {sotr::nfil, "3"}});
    // Though removed, this row is still the last version of employee 5 and supplies the training
    // row's name and branch, with the blank after Белова dropped.
    db.remove(sotr::table, lastVersion);
    db.insert(povkv::table, {{povkv::detail.nn, 5}});
    // No employee row has number 6, so the name already here must stay.
    db.insert(perepod::table, {{perepod::detail.nn, 6}, {perepod::detail.sot, "Чужой"}});

    runMigrations(db);

    EXPECT_EQ(db.first(povkv::table)[povkv::detail.sot], "Белова Анна Ильинична");
    // Branch 3 can only come from the employee's row as it was before the reset; resetting first
    // would give 1 here.
    EXPECT_EQ(db.first(povkv::table)[povkv::detail.nfil], 3);
    EXPECT_EQ(db.first(perepod::table)[perepod::detail.sot], "Чужой");
    EXPECT_EQ(db.first(sotr::table)[sotr::nfil], "1");
}

TEST_F(Migrations, AnInterruptedStepLeavesNothingAndIsRunAgainButOnlyOnce)
{
    const auto runSql = [&](const QString& sql) { ASSERT_EQ(QProcess::execute("sqlite3", {db.path(), sql}), 0); };
    const RowId incoming = db.insert(vx::table, {{vx::org, 4}});
    db.insert(vnu::table, {{vnu::org, 4}});
    // Any update of vnu now aborts, so the run fails on that table, and vx must be found unchanged
    // as well.
    runSql("CREATE TRIGGER fault BEFORE UPDATE ON vnu BEGIN SELECT RAISE(ABORT, 'fault'); END");

    EXPECT_THROW(runMigrations(db), Error);
    EXPECT_EQ(db.first(vx::table)[vx::org], 4);

    runSql("DROP TRIGGER fault");
    runMigrations(db);
    EXPECT_EQ(db.first(vx::table)[vx::org], 1);
    EXPECT_EQ(db.first(vnu::table)[vnu::org], 1);

    // A step run a second time would turn this 2 into 1, as it did the 4.
    db.update(incoming, {{vx::org, 2}});
    runMigrations(db);
    EXPECT_EQ(db.first(vx::table)[vx::org], 2);
}

// A step that would change nothing need not wait for a check of the whole file before the first screen: only its
// mark is written, and that may come later.
TEST_F(Migrations, AStepHasWorkOnlyWhereItWouldChangeSomething)
{
    db.updateFirst({{rekv::pre1, "ВХ-"}, {rekv::pre2, "ИСХ-"}, {rekv::pre3, "ВН-"}});
    db.insert(sotr::table, {{sotr::nfam, 5},
                            {sotr::family, "Орлова"},
                            {sotr::name, "Анна"},
                            {sotr::name1, "Ильинична"},
                            {sotr::nfil, "1"}});
    const RowId training = db.insert(
        povkv::table, {{povkv::detail.nn, 5}, {povkv::detail.sot, "Орлова Анна Ильинична"}, {povkv::detail.nfil, 1}});
    db.insert(vx::table, {{vx::org, 1}});
    db.updateFirst({{nast::poptrim, true}}); // a step that only its run can tell
    ASSERT_TRUE(hasStepsLeft(db));
    ASSERT_FALSE(hasWorkLeft(db));

    // Each gives a step something to change, such as a prefix of blanks, a branch other than 1 or
    // a training row that disagrees with its employee.
    const std::function<void(Store&)> changes[] = {
        [](Store& other) { other.updateFirst({{rekv::pre2, " "}}); },
        [](Store& other) { other.insert(sotr::table, {{sotr::nfam, 6}, {sotr::nfil, "2"}}); },
        [&](Store& other) { other.update(training, {{povkv::detail.nfil, 2}}); },
        [](Store& other) { other.insert(is::table, {{is::org, 3}}); },
        [](Store& other) { other.updateFirst({{nast::poptrim, false}}); },
    };
    for (size_t change = 0; change < std::size(changes); ++change) {
        // A fresh snapshot for each change keeps them apart and leaves db itself unmigrated for
        // the check after the loop.
        const QString copy = folder.filePath(QString("copy%1.dbc").arg(change));
        db.copies().snapshot(copy);
        Store other(copy, wholeSchema());
        changes[change](other);
        EXPECT_TRUE(hasWorkLeft(other)) << "change " << change;
        runMigrations(other);
        EXPECT_FALSE(hasStepsLeft(other) || hasWorkLeft(other)) << "change " << change;
    }

    // Only the marks of the steps are written.
    for (const QString table : {"sotr", "povkv", "vx", "is", "vnu"}) {
        // %1 stands for the table in both places. With the trigger set, an update of any row in
        // that table would make the run below fail.
        const QString refusal =
            "CREATE TRIGGER \"untouched_%1\" BEFORE UPDATE ON \"%1\" BEGIN SELECT RAISE(ABORT, 'written'); END";
        ASSERT_EQ(QProcess::execute("sqlite3", {db.path(), refusal.arg(table)}), 0);
    }
    runMigrations(db);
    EXPECT_FALSE(hasStepsLeft(db));
}

TEST_F(Migrations, NamesThatAnotherProgramWroteWithBlanksAroundThemAreTrimmed)
{
    const RowId contract = db.insert(preddog::table, {{preddog::visibility.pop1, "Орлова"}});
    const RowId incoming = db.insert(vx::table);
    Connection other(db.path(), Connection::Mode::Existing, Store::usualLockWait);
    other.run({"UPDATE preddog SET pop3 = ' Юристы ' WHERE _id = ?", {contract}});
    // A tab before the name and a carriage return with a line feed after it, so trimming spaces
    // alone would not be enough.
    other.run({"UPDATE vx SET pop5 = char(9) || 'Котов' || char(13, 10) WHERE _id = ?", {incoming}});

    runMigrations(db);

    const Row trimmed = db.row(preddog::table, contract);
    EXPECT_EQ(trimmed[preddog::visibility.pop1], "Орлова");
    EXPECT_EQ(trimmed[preddog::visibility.pop3], "Юристы");
    EXPECT_EQ(db.row(vx::table, incoming)[vx::visibility.pop5], "Котов");
}

} // namespace
} // namespace tarvel::app
