/*
 * Checks that the counter inside a document number is read alike in two places: by counterPart()
 * in memory and by counterPartOf() as a database condition. Stored numbers go through both
 * readings and must give the same integer. The second test builds on that reading and filters
 * outgoing rows by year and counter range.
 */
#include "correspondence/rules/numbering.h"
#include "data/correspondence.h"
#include "support/workstation_test.h"

namespace tarvel::correspondence {
namespace {

using FiltersTest = WorkstationTest;

/// The numbers of the outgoing rows that pass, in order of entry.
QStringList passing(const Store& db, const Filter& filter)
{
    QStringList numbers;
    for (const Row& row : db.rows(from(is::table).where(filter)))
        numbers += row.text(is::nmestonah);
    return numbers;
}

TEST_F(FiltersTest, TheContainerReadsTheCounterPartAsTheProgramDoes)
{
    const Numbering none;
    const Numbering prefixed{.prefix = "И-"};
    const Numbering both{.prefix = "ИС-", .suffix = "/2"};
    const struct {
        QString stored;
        const Numbering& numbering;
        // Blanks at the ends go first, then as many characters as the prefix and the suffix have,
        // whatever they are; the leading integer of the rest counts, or 0. "ИС-123" with "ИС-" and
        // "/2" leaves "1", hence 1.
        int part;
    } cases[] = {
        {"И-42", prefixed, 42}, {"42", prefixed, 0}, // typed without the prefix: its first two letters are dropped
        {"Б-17", prefixed, 17}, {" И-7 ", prefixed, 7}, {"И-", prefixed, 0},    {"И- 5", prefixed, 0},
        {"И-5а", prefixed, 5},  {"И-x5", prefixed, 0},  {"И--3", prefixed, -3}, {"И-+3", prefixed, 0},
        {"ИС-7/2", both, 7},    {"ИС-12/2", both, 12},  {"ИС-/2", both, 0},     {"ИС-1", both, 0},
        {"ИС-123", both, 1},    {"12", none, 12},       {"", none, 0},          {"007", none, 7},
        {"3/2025", none, 3},    {"1e5", none, 1},       {"1.5", none, 1},
    };
    for (const auto& [stored, numbering, part] : cases) {
        SCOPED_TRACE(stored.toStdString());
        const RowId id = db.insert(is::table, {{is::nmestonah, stored}});
        EXPECT_EQ(counterPart(stored, numbering), part);
        // Rows of earlier cases stay in the table and many share the part 0, so the count is tied
        // to the row just inserted.
        EXPECT_EQ(db.count(from(is::table)
                               .where(counterPartOf(is::nmestonah, numbering) == part)
                               .where(hasIdAmong(is::table, {id}))),
                  1);
    }
}

TEST_F(FiltersTest, ANumberIntervalKeepsTheCountersOfItsYearWhateverTheirPrefix)
{
    const Numbering numbering{.prefix = "ИС-", .suffix = "/2"};
    for (const auto& [number, date] : {std::pair{"ИС-7/2", Date(2025, 2, 1)},
                                       {"ИС-12/2", Date(2025, 3, 1)},
                                       {"ИС-5/2", Date(2024, 12, 31)},
                                       {"ИС-10/2", Date()},
                                       {"АБ-10/2", Date(2025, 1, 1)},
                                       {"ИС-4/2", Date(2025, 1, 1)}})
        db.insert(is::table, {{is::nmestonah, number}, {is::datt, date}});
    // Both bounds belong to the interval: 10 passes here and 5 passes for 2024. 12 and 4 fall
    // outside, and the undated row belongs to neither year.
    EXPECT_EQ(passing(db, numbersWithin(is::nmestonah, is::datt, numbering, 2025, 5, 10)),
              (QStringList{"ИС-7/2", "АБ-10/2"}));
    EXPECT_EQ(passing(db, numbersWithin(is::nmestonah, is::datt, numbering, 2024, 5, 10)), QStringList{"ИС-5/2"});
    // Bounds given in reverse are not swapped; they match nothing.
    EXPECT_EQ(passing(db, numbersWithin(is::nmestonah, is::datt, numbering, 2025, 10, 5)), QStringList());
}

} // namespace
} // namespace tarvel::correspondence
