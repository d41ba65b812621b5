/*
 * Stores rows in the test database and checks which of them the shared filters and queries find.
 * The first two tests ask for one inserted row by its id, so rows left by earlier cases cannot
 * answer for it. The third reads employment periods back through insa1 and checks both their order
 * and their owner.
 */
#include "data/hr.h"
#include "data/hr_record.h"
#include "support/workstation_test.h"

namespace tarvel {
namespace {

using EmployeeRecordTest = WorkstationTest;

TEST_F(EmployeeRecordTest, ARowIsOfTheBranchWhoseNumberItsTrimmedBranchFieldIs)
{
    // Blanks on either side are dropped and the rest must match as a whole: " 1" is of branch 1,
    // while "12" is not, though it begins with the same digit.
    const struct {
        QString nfil;
        bool ofBranchOne;
    } cases[] = {{"1", true}, {"1 ", true}, {" 1", true}, {"12", false}, {"", false}, {"2", false}};
    for (const auto& [nfil, ofBranchOne] : cases) {
        const RowId row = db.insert(sotr::table, {{sotr::nfil, nfil}, {sotr::nfam, 5}});
        EXPECT_EQ(db.exists(from(sotr::table).withId(row).where(sotr::ofBranch("1"))), ofBranchOne)
            << nfil.toStdString();
    }
}

TEST_F(EmployeeRecordTest, EachRowIsOfExactlyOneKind)
{
    // The values index kinds[] below, so the order here must be the order of the filters there.
    enum Kind { Working, Dismissed, History, Vacancy };
    const struct {
        bool his;
        int nfam;
        Date duvol;
        Kind kind;
    } cases[] = {{false, 7, {}, Working},
                 {false, 7, Date(2024, 5, 6), Dismissed},
                 {true, 7, {}, History},
                 {true, 7, Date(2024, 5, 6), History}, // a version saved after the dismissal
                 {true, 0, {}, Vacancy}};
    for (const auto& [his, nfam, duvol, kind] : cases) {
        const RowId row =
            db.insert(sotr::table, {{sotr::nfil, "1"}, {sotr::his, his}, {sotr::nfam, nfam}, {sotr::duvol, duvol}});
        const auto is = [&](const Filter& filter) { return db.exists(from(sotr::table).withId(row).where(filter)); };
        const bool kinds[] = {is(sotr::working("1")), is(sotr::dismissed("1")), is(sotr::historyOf(7, "1")),
                              is(sotr::vacancies("1"))};
        for (int each = Working; each <= Vacancy; ++each)
            EXPECT_EQ(kinds[each], each == kind) << "case of kind " << kind << ", filter " << each;
        EXPECT_FALSE(is(sotr::historyOf(8, "1"))) << "another employee's history";
        EXPECT_FALSE(is(sotr::working("12") || sotr::dismissed("12") || sotr::vacancies("12")));
    }
}

TEST_F(EmployeeRecordTest, ServicePeriodsAreReadLatestFirstAndOnlyTheEmployeesOwn)
{
    // Employee 4 has the latest date, so a query that ignored the number would put 2010 first.
    // Employee 3's dates go in oldest first, so plain insertion order would fail too.
    db.insert(intsta::table, {{intsta::nn, 3}, {intsta::dat1, Date(2001, 1, 1)}});
    db.insert(intsta::table, {{intsta::nn, 4}, {intsta::dat1, Date(2010, 1, 1)}});
    db.insert(intsta::table, {{intsta::nn, 3}, {intsta::dat1, Date(2005, 1, 1)}});
    std::vector<Date> starts;
    for (const Row& period : db.rows(insa1(3)))
        starts.push_back(period[intsta::dat1]);
    EXPECT_EQ(starts, (std::vector{Date(2005, 1, 1), Date(2001, 1, 1)}));
    EXPECT_EQ(db.first(from(intsta::table))[intsta::koef], 1.0) << "a new period counts each day once";
}

} // namespace
} // namespace tarvel
