/*
 * Checks that filters over a date column treat an unreadable stored value just as they treat an
 * empty one. For each filter the test inserts one row, proves that a good date is found, notes
 * whether the empty date is found, and then expects the same answer for each unreadable literal.
 * The literals go in through a second connection, and the filter's query is run again after each
 * store.
 */
#include "attorney/rules/filters.h"
#include "contracts/rules/deadlines.h"
#include "contracts/rules/totals.h"
#include "counterparties/rules/contact_rules.h"
#include "data/attorney.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "data/hr_details.h"
#include "data/hr_reminders.h"
#include "data/pretrial_claims.h"
#include "employees/forms/rules/reports.h"
#include "employees/rules/reminders.h"
#include "pretrial/rules/claims.h"
#include "store/connection.h"
#include "support/screen_test.h"

#include <algorithm>
#include <span>

namespace tarvel {
namespace {

// The reference is to the check itself, not to the list searched. A name that the release does not
// have throws, which fails the test at once.
const employees::ReminderCheck& reminderNamed(Release release, const char* name)
{
    for (const employees::ReminderCheck* check : employees::reminderChecks(release))
        if (qstrcmp(name, check->name) == 0)
            return *check;
    throw Error(QString("no reminder ") + name);
}

template <class Base>
class StoredDates : public Base {
protected:
    /// Writes the value as another program would, past every check of the program's own.
    void store(const AnyField& field, RowId id, const QString& literal)
    {
        // The field brings its own table and column names. The literal is put into the SQL
        // unquoted, so 20250518 and '20250518' arrive as a number and as text.
        Connection(this->db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run(
                {"UPDATE " + field.table().name() + " SET " + field.name() + " = " + literal + " WHERE _id = ?", {id}});
    }
};

using BothReleases = testing::Types<ScreenTest, Release28ScreenTest>;
TYPED_TEST_SUITE(StoredDates, BothReleases);

// Each filter of a register, report or reminder over a stored date, for each value that another program may store
// there and that a row reads as no date: the row is found exactly where it would be with the empty date, whatever the
// bounds.
TYPED_TEST(StoredDates, EveryFilterCountsADateThatReadsAsNoneAsTheEmptyDate)
{
    Desk& desk = this->desk;
    desk.settings.basaooo = 1;
    // Taken from the desk, as the dates placed relative to it must agree with filters that are
    // given only the desk.
    const Date today = desk.today();
    const Date first(2025, 1, 1);
    const Date last(2025, 12, 31);
    using Bounded = std::function<Query(Date from, Date to)>;
    // Gives a query without bounds the same signature as the others, ignoring both dates. It is
    // captured by value because the parameter is gone once this function returns.
    const auto unbounded = [](std::function<Query()> query) { return [query](Date, Date) { return query(); }; };
    const struct {
        const char* what;
        const Field<Date>& date;
        Values row;
        Date inside; // where the rest of the row puts it among those found
        Bounded found;
        bool bounded = false;
    } places[] = {
        {"contracts' analytics",
         preddog::datzak,
         {{preddog::nreg, 1}},
         Date(2025, 2, 1),
         [&](Date from, Date to) {
             return contracts::selectedContracts(
                 desk, {.registration = contracts::Registration::Any, .fromDate = from, .toDate = to});
         },
         true},
        {"transfers report",
         perev::dperev,
         {{perev::detail.nfil, 1}},
         Date(2025, 2, 1),
         [&](Date from, Date to) { return employees::branchTransfers(desk, from, to); },
         true},
        {"powers of attorney of a month", dover::datdov, {}, Date(2025, 2, 1), unbounded([] {
             return from(dover::table).where(attorney::issuedIn(2025, 2));
         })},
        {"powers of attorney to return", dover::podat, {}, today - 1, unbounded([&] {
             return from(dover::table).where(attorney::dueForReminder(today, 5));
         })},
        {"overdue pretrial claims", preten::srok, {}, today - 1, unbounded([&] {
             return from(preten::table).where(pretrial::overdue(today));
         })},
        {"contacts due", hissto::datkon, {}, today - 1, unbounded([&] {
             return from(hissto::table).where(counterparties::dueContacts(desk));
         })},
        {"contracts ending", preddog::dataok, {{preddog::nreg, 2}}, today, unbounded([&] {
             return contracts::endingContracts(desk);
         })},
        {"approvals overdue", dss::dn1, {{dss::dney, 1}}, today - 5, unbounded([&] {
             return contracts::overdueApprovals(desk);
         })},
        {"payments due", prddopp::datt, {}, today, unbounded([&] { return contracts::duePayments(desk); })},
        {"birthdays", sotr::drosh, {{sotr::nfil, desk.settings.upravl}}, Date(1980, 3, 16), unbounded([&] {
             return employees::dueRows(desk, reminderNamed(desk.release, "dniron"), 7);
         })},
        {"events, due without a date", sobit::dat, {{sobit::detail.nfil, 1}}, today, unbounded([&] {
             return employees::dueRows(desk, reminderNamed(desk.release, "opsob"), 0);
         })},
    };
    // Near misses as well as nonsense: no dashes, a 30 February, a leading space, a one-digit
    // month. Compared as plain text, 'вчера' would sort after every date and ' 2025-02-01' before
    // every one, so an open bound could let them in.
    const QString noDates[] = {"'вчера'", "'20250518'", "'2025-02-30'", "20250518", "' 2025-02-01'", "'2025-2-01'"};
    // No bound, a lower one, an upper one and both. Filters without bounds use only the first
    // pair.
    const std::pair<Date, Date> bounds[] = {{}, {first, {}}, {{}, last}, {first, last}};
    for (const auto& place : places) {
        const Table& table = place.date.table();
        const RowId id = this->db.insert(table, place.row + Values{{place.date, place.inside}});
        for (const auto& [from, to] : std::span(bounds).first(place.bounded ? std::size(bounds) : 1)) {
            const std::string why = place.what + periodText(from, to).toStdString();
            // Runs the query anew at each call. A row returned twice counts as not found.
            const auto isFound = [&] { return std::ranges::count(this->db.ids(place.found(from, to)), id) == 1; };
            this->store(place.date, id, "'" + place.inside.iso() + "'");
            // Without this a row missing for some other reason would be absent every time, and all
            // the comparisons below would agree without testing the date.
            ASSERT_TRUE(isFound()) << why << ": the rest of the row passes";
            this->store(place.date, id, "''");
            // The answer is noted, not assumed to be false, since a filter may also find rows
            // without a date.
            const bool asEmpty = isFound();
            for (const QString& stored : noDates) {
                this->store(place.date, id, stored);
                EXPECT_EQ(isFound(), asEmpty) << why << ", " << stored.toStdString();
            }
        }
        // Two of the places use preddog, so the row is removed before the next one inserts its
        // own.
        this->db.remove(table, id);
    }
}

} // namespace
} // namespace tarvel
