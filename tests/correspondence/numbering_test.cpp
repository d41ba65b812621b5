/*
 * Checks how registration numbers are made. numberingOf reads an organisation's prefix, suffix and
 * on/off switch from its rekv row, and takeNumber raises the counter of the document's kind there
 * and joins the parts. A journal reads its numbering once, on opening, and passes the same one for
 * every later document, while the counter is shared; the tests therefore use both fresh and kept
 * numberings. counterPart goes the other way, from a stored number back to its counter.
 */
#include "correspondence/rules/numbering.h"

#include "data/correspondence.h"
#include "data/settings.h"
#include "support/workstation_test.h"

#include <set>
#include <thread>

namespace tarvel::correspondence {
namespace {

class NumberingTest : public WorkstationTest {
protected:
    NumberingTest()
    {
        // The columns ending in 1, 2 and 3 belong to incoming, outgoing and internal documents.
        // The blanks around "A-" must not reach a number, and a counter at 41 makes the next one
        // 42.
        db.updateFirst({{rekv::nn, 1}, {rekv::vkl, true}, {rekv::pre1, " A- "}, {rekv::pos1, "/B"}, {rekv::pn1, 41}});
    }

    /// As a journal opened now takes it.
    QString take(Kind kind, int organisation = 1)
    {
        return takeNumber(db, organisation, kind, numberingOf(db, organisation, kind));
    }
    Row requisites(int organisation = 1) const { return db.first(rowsWith(rekv::nn, organisation)); }
};

TEST_F(NumberingTest, ANumberIsPrefixCounterAndSuffixOfItsKindAlone)
{
    EXPECT_EQ(take(Kind::Incoming), "A-42/B");
    EXPECT_EQ(take(Kind::Incoming), "A-43/B");
    EXPECT_EQ(take(Kind::Outgoing), "1"); // no prefix, no suffix: the counter's digits alone
    EXPECT_EQ(requisites()[rekv::pn1], 43);
    EXPECT_EQ(requisites()[rekv::pn2], 1);
    // A kind that nobody used keeps both its counter and its use mark.
    EXPECT_EQ(requisites()[rekv::pn3], 0);
    EXPECT_EQ(requisites()[rekv::ppn3], 0);
}

TEST_F(NumberingTest, WithNumberingOffOnlyTheUseIsMarked)
{
    db.updateFirst({{rekv::vkl, false}});
    EXPECT_EQ(take(Kind::Internal), "");
    EXPECT_EQ(requisites()[rekv::pn3], 0);
    EXPECT_EQ(requisites()[rekv::ppn3], 1);
    EXPECT_EQ(numberingOf(db, 1, Kind::Incoming).prefix, "A-"); // still there for the searches and the sort
}

TEST_F(NumberingTest, AnOrganisationWithoutRequisitesGetsNoNumberAndWritesNothing)
{
    EXPECT_EQ(take(Kind::Incoming, 7), "");
    // Organisation 7 has no row, and the mark must not land on organisation 1 instead.
    EXPECT_EQ(requisites()[rekv::ppn1], 0);
}

TEST_F(NumberingTest, AnOpenJournalKeepsItsNumberingAndNeverGivesANumberHeld)
{
    const auto document = [&](const QString& number, int organisation = 1) {
        return db.insert(vx::table, {{vx::org, organisation}, {vx::nmestonah, number}});
    };
    const Numbering opened = numberingOf(db, 1, Kind::Incoming);
    // Takes a number and stores a document with it, as a journal does; later numbers are checked
    // against these documents.
    const auto registered = [&](const Numbering& numbering) {
        const QString number = takeNumber(db, 1, Kind::Incoming, numbering);
        document(number);
        return number;
    };
    db.updateFirst({{rekv::pre1, "Z-"}, {rekv::vkl, false}}); // in the settings, while the journal is open
    EXPECT_EQ(registered(opened), "A-42/B");
    EXPECT_EQ(registered(numberingOf(db, 1, Kind::Incoming)), ""); // opened again: numbering is off
    db.updateFirst({{rekv::vkl, true}});
    const Numbering reopened = numberingOf(db, 1, Kind::Incoming);
    EXPECT_EQ(registered(reopened), "Z-43/B");
    document(" Z-44/B "); // typed by hand
    // A removed document still holds its number. With the counter at 43, 44 and 45 are taken,
    // while 46 is free because it stands in another organisation.
    db.remove(vx::table, document("Z-45/B"));
    document("Z-46/B", 2); // another organisation's
    EXPECT_EQ(registered(reopened), "Z-46/B");
    // Only documents with the journal's own prefix count: A-42 is the highest of them, so A-43
    // follows, not 41. After A-44 the counter is 44, but Z-46 would be next to a standing Z-45
    // only by chance; Z-46 is held, so the other journal gets 47.
    db.updateFirst({{rekv::pn1, 40}}); // set back below documents that stand: it goes on past the highest of them
    EXPECT_EQ(registered(opened), "A-43/B");
    EXPECT_EQ(registered(opened), "A-44/B");
    EXPECT_EQ(registered(reopened), "Z-47/B");
    db.updateFirst({{rekv::pre1, "Y-"}, {rekv::pn1, 0}});
    EXPECT_EQ(registered(reopened), "Z-48/B"); // the journal opened before still writes Z-
    EXPECT_EQ(registered(numberingOf(db, 1, Kind::Incoming)), "Y-49/B");
    // The Z- journal goes past its Z-48 to 49 and leaves the counter there; the A- journal, whose
    // own highest is 44, therefore continues with 50.
    db.updateFirst({{rekv::pn1, 0}});
    EXPECT_EQ(registered(reopened), "Z-49/B");
    EXPECT_EQ(registered(opened), "A-50/B");
}

TEST_F(NumberingTest, EachOrganisationCountsForItself)
{
    db.insert(rekv::table, {{rekv::nn, 2}, {rekv::vkl, true}, {rekv::pre1, "П"}, {rekv::pn1, 7}});
    EXPECT_EQ(take(Kind::Incoming, 2), "П8");
    EXPECT_EQ(take(Kind::Incoming, 1), "A-42/B");
    EXPECT_EQ(take(Kind::Incoming, 2), "П9");
}

// The text is trimmed, then as many characters are cut off as the prefix and suffix have, without
// comparing them: "ZZ42/Q" gives 42 and "AB-42/B" leaves "-42". Reading stops at the first
// character that is no digit, so "42x" is 42. A leading blank, nothing left, or a value too large
// for an int gives 0.
TEST_F(NumberingTest, CounterPartDropsThePrefixAndSuffixLengths)
{
    const Numbering numbering{.prefix = "A-", .suffix = "/B"};
    const struct {
        QString stored;
        int counter;
    } cases[] = {{"A-42/B", 42},   {"  A-42/B ", 42}, {"ZZ42/Q", 42}, {"A-42x/B", 42},
                 {"AB-42/B", -42}, {"A-/B", 0},       {"", 0},        {"A-", 0},
                 {"A- 4/B", 0},    {"A-0017/B", 17},  {"A-42", 0},    {"A-9999999999/B", 0}};
    for (const auto& [stored, counter] : cases)
        EXPECT_EQ(counterPart(stored, numbering), counter) << stored.toStdString();
    EXPECT_EQ(counterPart("15", {}), 15);
}

TEST_F(NumberingTest, WorkstationsTakingNumbersAtOnceGetDifferentOnes)
{
    constexpr int workstations = 4;
    constexpr int numbersEach = 15;
    std::vector<QString> taken[workstations];
    {
        // The threads join at the end of this block, so the results are complete before they are
        // read.
        std::vector<std::jthread> running;
        for (int started = 0; started < workstations; ++started)
            running.emplace_back([&, started] {
                // Each thread opens the database for itself, as a workstation would, and writes to
                // its own vector, so the test needs no lock. No documents are stored, which leaves
                // the counter alone to keep the numbers apart.
                Store own(db.path(), wholeSchema());
                for (int made = 0; made < numbersEach; ++made)
                    taken[started].push_back(takeNumber(own, 1, Kind::Incoming, numberingOf(own, 1, Kind::Incoming)));
            });
    }
    std::set<QString> all;
    for (const std::vector<QString>& each : taken)
        all.insert(each.begin(), each.end());
    // A number given twice would shrink the set below 60; a lost update would leave the counter
    // short of 101.
    EXPECT_EQ(std::ssize(all), workstations * numbersEach);
    EXPECT_EQ(requisites()[rekv::pn1], 41 + workstations * numbersEach);
    EXPECT_EQ(requisites()[rekv::pn2], 0); // the other kinds do not move
}

} // namespace
} // namespace tarvel::correspondence
