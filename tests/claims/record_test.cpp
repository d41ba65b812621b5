/*
 * Checks the rules behind a claim's row without opening a screen: how it is numbered and copied,
 * when it is due, what removing its case status takes along, and how it is written in the month's
 * journal. The tests call the rule functions on the fixture's store and workstation and compare
 * the rows that result. The last test starts several processes that add claims to the same store
 * file at once, since the counters have to hold between workstations as well as within one.
 */
#include "claims/rules/month_journal.h"
#include "claims/rules/register.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "support/child_process.h"
#include "support/workstation_test.h"

#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace tarvel::claims {
namespace {

using namespace ysk;
using testing::ElementsAre;

using ClaimRecord = WorkstationTest;

TEST_F(ClaimRecord, KeysAndRegistrationNumbersComeFromTheirOwnCountersAndAreNeverGivenAgain)
{
    ws.user.ispp7 = "Орлова";
    // Sets the key counter to 40, so the keys go on with 41 and 42, while the registration numbers
    // start at 1.
    db.updateFirst({{lastn5.pn, 40}});
    Selection claims(db, visibleClaims(ws), Access{.add = true, .remove = true, .edit = false});
    const Row first = addClaim(ws, claims, Date(2025, 1, 9));
    // The first claim is removed before the second is made. Were numbers derived from the rows
    // present, the second would get 41 and 1 again; it gets 42 and 2.
    claims.removeCurrent();
    const Row second = addClaim(ws, claims, Date(2025, 1, 10));
    EXPECT_EQ(std::pair(first[nn], first[nndop]), std::pair(41, 1));
    EXPECT_EQ(std::pair(second[nn], second[nndop]), std::pair(42, 2));
    // The registration date is the one passed in, while the date of entry comes from the clock.
    EXPECT_EQ(second[datareg], Date(2025, 1, 10));
    EXPECT_EQ(second[datvnes], clock.today());
    EXPECT_EQ(second[visibility.pop1], "Орлова");
    EXPECT_TRUE(claims.mayEditCurrent()); // only the claim just made
}

TEST_F(ClaimRecord, ACopyTakesTheCaseButNeitherTheNumbersTheProcedureTheBranchCodeNorTheAccess)
{
    // Each copied text field gets a letter with a blank on both sides, which shows whether the
    // copy trims it.
    Values everything;
    for (const FieldRef& field : copiedFields())
        if (field.get().kind() == Kind::Text)
            everything.emplace_back(&field.get(), QString(" к "));
    const RowId source = db.insert(table, everything
                                              + Values{{nn, 7},
                                                       {nndop, 3},
                                                       {summa, Money::fromRoubles(100)},
                                                       {zav, true},
                                                       {datapel, Date(2024, 5, 1)},
                                                       {upro, true},
                                                       {uprokod, "12"},
                                                       {nfil, 4},
                                                       {ssp, "ОСП"},
                                                       {visibility.pop2, "Группа"}});
    Selection claims(db, visibleClaims(ws));
    // The source row as the last argument is what makes this a copy; without it addClaim starts
    // from an empty claim, as in the test above.
    const Row copy = addClaim(ws, claims, Date(2025, 2, 1), db.row(table, source));
    const Row original = db.row(table, source);
    for (const FieldRef& copied : copiedFields()) {
        const QString name = copied.get().name();
        // These three fields keep their blanks, " к " staying " к ", while the other texts are
        // trimmed to "к".
        const bool asItStands = name == "shab" || name == "val" || name == "status";
        if (copied.get().kind() == Kind::Text)
            EXPECT_EQ(copy.value(copied), Value(QString(asItStands ? " к " : "к"))) << name.toStdString();
        else
            EXPECT_EQ(copy.value(copied), original.value(copied)) << name.toStdString();
    }
    // The loops above run over the list itself and would not notice a field dropped from it. The
    // fixed count does, so it has to change together with the list.
    EXPECT_EQ(copiedFields().size(), 54);
    for (const FieldRef& notCopied : std::vector<FieldRef>{nndop, upro, uprokod, nfil, ssp, visibility.pop2})
        EXPECT_NE(copy.value(notCopied), original.value(notCopied)) << notCopied.get().name().toStdString();
    EXPECT_EQ(copy[datareg], Date(2025, 2, 1));
}

TEST_F(ClaimRecord, RemovingTheCaseStatusTakesOnlyTheClaimsOwnRows)
{
    // Two rows for claim 5 show that all of its rows go, and the one for claim 6 that a
    // neighbour's stay.
    for (const int claim : {5, 5, 6})
        db.insert(ysk1::table, {{ysk1::nnnn, claim}});
    removeCaseStatus(db, db.row(table, db.insert(table, {{nn, 5}})));
    removeCaseStatus(db, Row()); // no claim: nothing of the rows without one goes
    std::vector<int> left;
    for (const Row& row : db.rows(ysk1::table))
        left.push_back(row[ysk1::nnnn]);
    EXPECT_THAT(left, ElementsAre(6));
}

TEST_F(ClaimRecord, IsDueOnceTheControlDateLessTheLeadDaysHasPassed)
{
    const Date today = clock.today();
    // With three lead days, a control date of today + 3 gives today, which has not passed, so the
    // claim is not due. Today + 2 gives yesterday, and it is. An empty date or a claim not under
    // control is not due, however old the date.
    const struct {
        bool underControl;
        Date control;
        bool due;
    } cases[] = {{true, today + 3, false},
                 {true, today + 2, true},
                 {true, today - 40, true},
                 {true, Date(), false},
                 {false, today - 40, false}};
    for (const auto& [underControl, control, due] : cases) {
        const Row claim = db.row(table, db.insert(table, {{nakontr, underControl}, {datkon, control}}));
        EXPECT_EQ(isDue(claim, today, 3), due) << control.printed().toStdString() << underControl;
    }
}

TEST_F(ClaimRecord, TheMonthJournalWritesAmountsPlainlyAndEveryClaimOfTheMonthInEntryOrder)
{
    // Kopecks are padded to two digits (1205 is "12,05"), thousands are not separated, and the
    // minus survives when there are no whole roubles (-5 is "-0,05").
    const struct {
        qint64 kopecks;
        QString written;
    } amounts[] = {{1250, "12,50"}, {1205, "12,05"}, {0, "0,00"}, {123456789, "1234567,89"}, {-5, "-0,05"}};
    for (const auto& [kopecks, written] : amounts)
        EXPECT_EQ(plainAmount(Money::fromKopecks(kopecks)), written);

    // This user is restricted to his own claims, so the row numbered 3, which lacks his name,
    // stays out of the journal. The removed row and the one from March 2024 stay out as well.
    ws.user = {.ispp7 = "Я", .svrsv = true};
    const Values mine{{visibility.pop1, "Я"}};
    db.insert(table, mine + Values{{nndop, 9}, {datareg, Date(2025, 3, 30)}, {zav, true}});
    db.insert(table, mine + Values{{nndop, 2}, {datareg, Date(2025, 3, 1)}, {summa, Money::fromKopecks(1250)}});
    db.insert(table, {{nndop, 3}, {datareg, Date(2025, 3, 2)}});
    db.remove(table, db.insert(table, mine + Values{{nndop, 4}, {datareg, Date(2025, 3, 3)}}));
    db.insert(table, mine + Values{{nndop, 5}, {datareg, Date(2024, 3, 3)}});

    const office::LabelledLines open = monthJournal(ws, 2025, 3, office::Suite::Open);
    EXPECT_EQ(open.heading, "Журнал исков за март 2025 года");
    EXPECT_EQ(open.storedAs, "jysk.doc");
    // Two claims are left, 9 before 2: the order is that of entry, not of number or date.
    ASSERT_EQ(open.blocks.size(), 2);
    EXPECT_EQ(open.blocks[0].size(), 47);
    EXPECT_EQ(open.blocks[0][1], "Регистрационный номер:  9");
    EXPECT_EQ(open.blocks[0][41], "Производство завершено: Да");
    EXPECT_EQ(open.blocks[1][1], "Регистрационный номер:  2");
    EXPECT_EQ(open.blocks[1][15], "Сумма иска: 12,50");
    // An empty date is written as blanks between its dots, so the line keeps its place and width.
    EXPECT_EQ(open.blocks[1][23], "Дата и время слушания:   .  .    ");
    // The two suites differ in the heading, which has two blanks after "исков" here.
    EXPECT_EQ(monthJournal(ws, 2025, 3, office::Suite::Microsoft).heading, "Журнал исков  за март 2025 года");
}

/// Adds claims on a workstation of its own, as another process.
pid_t addingElsewhere(const QString& path, int claims)
{
    // The child opens the file through a store, clock and workstation of its own, so it shares
    // nothing with the others but the file. Its exit status is what the parent learns of it.
    return inChildProcess([&] {
        Store own(path, wholeSchema());
        TestClock clock;
        TestLauncher launcher;
        Workstation elsewhere(own, Release::V29, clock, launcher);
        Selection rows(own, from(table));
        for (int claim = 0; claim < claims; ++claim)
            addClaim(elsewhere, rows, clock.today());
    });
}

TEST_F(ClaimRecord, WorkstationsAddingAtOnceNeverShareAKeyOrANumber)
{
    constexpr int workstations = 4;
    constexpr int each = 50;
    std::vector<pid_t> children;
    // All the children are started before the first is waited for; otherwise they would add their
    // claims in turn and never compete.
    for (int station = 0; station < workstations; ++station)
        children.push_back(addingElsewhere(db.path(), each));
    for (const pid_t child : children) {
        // Starts as -1, so a failed wait is not taken for a child that ended well with 0.
        int status = -1;
        EXPECT_TRUE(waitpid(child, &status, 0) == child && status == 0);
    }
    // Sets drop duplicates, so 4 stations with 50 claims each must leave 200 keys and 200 numbers;
    // one shared number would leave 199.
    std::set<int> keys;
    std::set<int> numbers;
    for (const Row& claim : db.rows(table)) {
        keys.insert(claim[nn]);
        numbers.insert(claim[nndop]);
    }
    EXPECT_EQ(db.count(table), workstations * each);
    EXPECT_EQ(int(keys.size()), workstations * each);
    EXPECT_EQ(int(numbers.size()), workstations * each);
    // A single claim left without a number would still count as a distinct value above, so zero is
    // ruled out separately.
    EXPECT_FALSE(numbers.contains(0));
}

} // namespace
} // namespace tarvel::claims
