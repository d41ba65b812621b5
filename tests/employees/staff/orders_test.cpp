/*
 * Checks how personnel orders and labour contracts are named, numbered, dated and entered in their
 * journals. An order is built from the employee's row, and registerOrder then settles its number
 * and date, writes them to the record it is given, adds a journal row and moves the branch's
 * counter on. A number may be proposed beforehand with proposeOrderNumber and passed in later,
 * when others may have taken it. The tests therefore set counters back, place numbers in other
 * tables and let several workstations register at once.
 */
#include "employees/staff/rules/orders.h"

#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_orders.h"
#include "data/hr_reminders.h"
#include "support/workstation_test.h"

#include <QProcess>
#include <QRegularExpression>

#include <set>
#include <thread>

namespace tarvel::employees {
namespace {

class OrdersTest : public WorkstationTest {
protected:
    OrdersTest()
    {
        // Switches automatic numbering on; the tests that need typed numbers switch it off again.
        ws.settings.avtoprik = true;
        ws.settings.basaooo = 1;
        // The spaces here and around the surname below are deliberate: the journal and the order
        // texts must come out without them.
        ws.settings.basaooo1 = " Головной офис ";
        // Starting points for the tests: the next order is 7 and the next contract is 30.
        db.updateAll(rowsWith(chbas::nn, 1), {{chbas::nompri, 7}, {chbas::nomdog, 30}});
        employee = db.insert(sotr::table, {{sotr::nfam, 4},
                                           {sotr::nfil, "1"},
                                           {sotr::family, " Петров "},
                                           {sotr::name, "Иван"},
                                           {sotr::name1, "Сергеевич"},
                                           {sotr::doltru, "Инженер"}});
    }

    // Read anew at each call. Orders must be built from the row as it is now, since registering
    // changes its number and date.
    Row row() const { return db.row(sotr::table, employee); }
    Row branch() const { return db.first(rowsWith(chbas::nn, 1)); }
    void setBranch(const Values& values) { db.updateAll(rowsWith(chbas::nn, 1), values); }
    // Joins a journal row into one text in the order id, branch, branch name, number, date, title,
    // person. The last six go into a single arg call, which replaces them in one pass, so a
    // percent sign inside a value can't be taken for a place marker.
    QStringList journal() const
    {
        QStringList rows;
        for (const Row& order : db.rows(from(prikj::table)))
            rows << QString("%1|%2|%3|%4|%5|%6|%7")
                        .arg(order[prikj::nn])
                        .arg(order[prikj::nfill], order[prikj::fill], order[prikj::nom], order[prikj::datt].text(),
                             order[prikj::namprik], order[prikj::nakogo]);
        return rows;
    }

    RowId employee;
};

TEST_F(OrdersTest, EachOrderIsNamedAndTitledAsItsKindIs)
{
    const Row person = row();
    // The dismissal alone ends the person with a comma and a space. A penalty's wording is trimmed
    // before it joins the title, and a blank one leaves "Приказ" with no space after it.
    const struct {
        HrOrder order;
        QString title;
        QString concerns;
    } cases[] = {
        {dismissalOrder(person), "Приказ об увольнении работника (Т-8)", "Петров И.С., "},
        {hiringOrder(person), "Приказ о приеме работника на работу (Т-1)", "Петров И.С."},
        {transferOrder(person, sotr::nprtru, sotr::dapri), "Приказ о переводе работника на другую работу (Т-5)",
         "Петров Иван Сергеевич"},
        {awardOrder(person, sotr::nprtru, sotr::dapri), "Приказ о поощрении работника (Т-11)", "Петров Иван Сергеевич"},
        {penaltyOrder(person, " о замечании ", sotr::nprtru, sotr::dapri), "Приказ о замечании",
         "Петров Иван Сергеевич"},
        {penaltyOrder(person, "  ", sotr::nprtru, sotr::dapri), "Приказ", "Петров Иван Сергеевич"},
        {leaveOrder(person, sotr::nprtru, sotr::dapri), "Приказ о предоставлении отпуска работнику (Т-6)",
         "Петров Иван Сергеевич"},
    };
    for (const auto& [order, title, concerns] : cases) {
        EXPECT_EQ(order.title, title);
        EXPECT_EQ(order.concerns, concerns);
    }
    // An order carries the addresses of the fields that its number and date go to, so these
    // compare which field is meant and not its value.
    EXPECT_EQ(hiringOrder(person).number, &sotr::nprtru);
    EXPECT_EQ(dismissalOrder(person).number, &sotr::npruvol);
    EXPECT_EQ(dismissalOrder(person).date, &sotr::dapruv);
}

TEST_F(OrdersTest, AutomaticNumbersArePrefixCounterAndSuffixAndMoveTheCounterOn)
{
    // The prefix is trimmed before use, so " К- ", the counter 7 and "/лс" give "К-7/лс".
    setBranch({{chbas::prefpri1, " К- "}, {chbas::prefpri2, "/лс"}});
    EXPECT_EQ(registerOrder(ws, employee, hiringOrder(row())), "К-7/лс");
    EXPECT_EQ(registerOrder(ws, employee, hiringOrder(row())), "К-8/лс");
    EXPECT_EQ(row()[sotr::nprtru], "К-8/лс") << "the record shows the last one";
    EXPECT_EQ(row()[sotr::dapri], Date(2025, 3, 14)) << "an empty order date becomes today";
    EXPECT_EQ(branch()[chbas::nompri], 9);
    EXPECT_EQ(journal(), (QStringList{"1|1|Головной офис|К-7/лс|14.03.2025|Приказ о приеме работника на работу (Т-1)|"
                                      "Петров И.С.",
                                      "2|1|Головной офис|К-8/лс|14.03.2025|Приказ о приеме работника на работу (Т-1)|"
                                      "Петров И.С."}));
    // Two orders took the journal ids 1 and 2, and this row now holds 3.
    EXPECT_EQ(db.first(from(priklnn::table))[priklnn::pn], 3);
    EXPECT_EQ(db.first(from(priklnn::table))[priklnn::pn1], 1);

    db.update(employee, {{sotr::dapri, Date(2025, 1, 9)}});
    registerOrder(ws, employee, hiringOrder(row()));
    EXPECT_EQ(row()[sotr::dapri], Date(2025, 1, 9)) << "a date already given stays";
}

// The rule refuses a hiring or a transfer order typed after the dismissal, so its default is never later.
TEST_F(OrdersTest, AnEmptyHiringOrTransferOrderDateBecomesTodayButNeverPassesTheDismissal)
{
    // Today is 14.03.2025. A dismissal on 30.06.2024 lies before it and becomes the order's date;
    // one on today's date gives that same day; without a dismissal today is used, even ahead of a
    // hire on 01.04.2025.
    const struct {
        Date hired;
        Date dismissed;
        Date dated;
    } cases[] = {
        {Date(2020, 1, 15), Date(2024, 6, 30), Date(2024, 6, 30)},
        {Date(2020, 1, 15), Date(2025, 3, 14), Date(2025, 3, 14)},
        {Date(2025, 4, 1), Date(), Date(2025, 3, 14)}, // an order may come before the hire
    };
    for (const auto& [hired, dismissed, dated] : cases) {
        SCOPED_TRACE(dismissed.text().toStdString());
        // The order date is emptied for each case, because a date left by the case before would be
        // kept.
        db.update(employee, {{sotr::dattru, hired}, {sotr::duvol, dismissed}, {sotr::dapri, Date()}});
        registerOrder(ws, employee, hiringOrder(row()));
        EXPECT_EQ(row()[sotr::dapri], dated);
        // The transfer has its own row, tied to the employee by number 4. The order is built from
        // the employee's row, but its number and date are written to this one.
        const RowId transfer = db.insert(perev::table, {{perev::detail.nn, 4}, {perev::dperev, hired}});
        registerOrder(ws, transfer, transferOrder(row(), perev::npri, perev::dapri));
        EXPECT_EQ(db.row(perev::table, transfer)[perev::dapri], dated);
        EXPECT_EQ(db.last(from(prikj::table))[prikj::datt], dated) << "and the journal's row";
    }
}

TEST_F(OrdersTest, WithoutAutomaticNumbersTheTypedNumberIsJournalledAndNoCounterButTheIdMoves)
{
    ws.settings.avtoprik = false;
    db.update(employee, {{sotr::nprtru, " 15-к "}});
    // The typed number loses its surrounding spaces on the way to the journal.
    EXPECT_EQ(registerOrder(ws, employee, hiringOrder(row())), "15-к");
    db.update(employee, {{sotr::nprtru, ""}});
    // An order without a number is still journalled and takes the next id, 2.
    registerOrder(ws, employee, hiringOrder(row()));
    EXPECT_EQ(branch()[chbas::nompri], 7);
    // With automatic numbering off there is nothing to propose, so the result is empty.
    EXPECT_FALSE(proposeOrderNumber(ws));
    const std::vector<Row> orders = db.rows(from(prikj::table));
    ASSERT_EQ(orders.size(), 2);
    EXPECT_EQ(orders[0][prikj::nom], "15-к");
    EXPECT_EQ(orders[1][prikj::nom], "");
    EXPECT_EQ(orders[1][prikj::nn], 2);
    EXPECT_TRUE(orders[1][prikj::datt].isEmpty()) << "no date is given without a number";
    EXPECT_TRUE(row()[sotr::dapri].isEmpty());
}

TEST_F(OrdersTest, AProposedNumberStandsUnlessTakenMeanwhileAndATypedOneIsKept)
{
    // Made once and passed to every case below, each of which puts the counter back to the 7 that
    // it was made from.
    const std::optional<ProposedNumber> shown = proposeOrderNumber(ws);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "7");
    // With nothing taken, 7 stands and the counter goes to 8. With two taken, 7 and 8 are gone, so
    // 9 is given and the counter goes to 10. A typed "7-у" is kept and the counter still moves to
    // 8. A typed "5" is kept while three others took 7 to 9, which leaves the counter at 10.
    const struct {
        QString inRecord; // what the record holds at "Уволить"
        int takenMeanwhile; // orders that other screens registered since the proposal
        QString registered;
        int counterAfter;
    } cases[] = {{"7", 0, "7", 8}, {"7", 2, "9", 10}, {"7-у", 0, "7-у", 8}, {"5", 3, "5", 10}};
    for (const auto& [inRecord, takenMeanwhile, registered, counterAfter] : cases) {
        setBranch({{chbas::nompri, 7}});
        db.removeAll(from(prikj::table)); // each case afresh: numbers that orders hold are never given again
        db.upkeep().pack(prikj::table);
        // Cleared before the other orders register: a number left from the previous case would
        // count as held and they would pass over it.
        db.update(employee, {{sotr::npruvol, QString()}});
        for (int other = 0; other < takenMeanwhile; ++other)
            registerOrder(ws, employee, hiringOrder(row()));
        // Written after the others have registered, as the dialog's number was settled without
        // knowing of them.
        db.update(employee, {{sotr::npruvol, inRecord}, {sotr::dapruv, Date()}});
        EXPECT_EQ(registerOrder(ws, employee, dismissalOrder(row()), shown), registered) << inRecord.toStdString();
        EXPECT_EQ(row()[sotr::npruvol], registered);
        EXPECT_EQ(row()[sotr::dapruv], Date()) << "the dismissal keeps an empty order date";
        EXPECT_EQ(branch()[chbas::nompri], counterAfter) << "never set back";
        EXPECT_EQ(db.last(from(prikj::table))[prikj::nom], registered);
    }
}

TEST_F(OrdersTest, AProposalThatStandsInItsRecordIsPassedOverByTheOthersAndKept)
{
    const std::optional<ProposedNumber> shown = proposeOrderNumber(ws);
    // From here the proposal counts as held, although the journal has no row for it and the
    // counter hasn't moved.
    db.update(employee, {{sotr::npruvol, shown->text}}); // as the dialog shows it
    const RowId other = db.insert(sotr::table, {{sotr::nfam, 5}, {sotr::nfil, "1"}, {sotr::family, "Орлов"}});
    EXPECT_EQ(proposeOrderNumber(ws)->text, "8");
    EXPECT_EQ(registerOrder(ws, other, hiringOrder(db.row(sotr::table, other))), "8");
    EXPECT_EQ(registerOrder(ws, employee, dismissalOrder(row()), shown), "7");
    // 8 was registered before 7, and both are used, so the counter stands right after them.
    EXPECT_EQ(branch()[chbas::nompri], 9) << "no number left out";
}

TEST_F(OrdersTest, ACounterSetBackProposesAndGivesNoNumberHeldInAnyYear)
{
    setBranch({{chbas::prefpri2, "-к"}});
    for (int order = 0; order < 3; ++order)
        registerOrder(ws, employee, hiringOrder(row())); // 7-к to 9-к
    // A number from 2019 still counts as held. With 7 to 9 registered, the next one is 12 and not
    // the free 10, because numbering goes on past the highest.
    db.insert(prikj::table, {{prikj::nfill, "1"}, {prikj::nom, "11-к"}, {prikj::datt, Date(2019, 12, 30)}});
    db.insert(prikj::table, {{prikj::nfill, "2"}, {prikj::nom, "10-к"}}); // another branch's
    setBranch({{chbas::nompri, 8}}); // as another program may leave it
    const std::optional<ProposedNumber> shown = proposeOrderNumber(ws);
    EXPECT_EQ(shown->text, "12-к") << "past the highest held, of an earlier year";
    // The proposal stands in this record itself, and that must not stop the record from
    // registering it.
    db.update(employee, {{sotr::npruvol, shown->text}});
    EXPECT_EQ(registerOrder(ws, employee, dismissalOrder(row()), shown), "12-к");
    EXPECT_EQ(registerOrder(ws, employee, hiringOrder(row())), "13-к") << "numbers run on from year to year";
    EXPECT_EQ(branch()[chbas::nompri], 14);
}

/// A record that holds a number of the branch's counter without the journal's knowing it: typed into its field, or
/// written by another program.
struct HeldElsewhere {
    const char* where;
    // The table that the holder is inserted into, kept by address so that one test body can serve
    // all the tables.
    const Table* table;
    Values holder;
    QStringList given; // by the transfer order, then by the leave order
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const HeldElsewhere& held, std::ostream* out)
{
    *out << held.where;
}

// Adds the parameter to the same fixture, so each case starts with the counter at 7 and the same
// employee.
class OrdersSetBack : public OrdersTest, public testing::WithParamInterface<HeldElsewhere> {};

TEST_P(OrdersSetBack, TheTransferAndTheLeaveOrderPassOverEveryNumberHeld)
{
    const HeldElsewhere& held = GetParam();
    setBranch({{chbas::prefpri2, "-к"}});
    registerOrder(ws, employee, hiringOrder(row())); // 7-к
    registerOrder(ws, employee, hiringOrder(row())); // 8-к
    // Inserted directly, without registerOrder, so the counter learns nothing of the number.
    db.insert(*held.table, held.holder); // 9-к
    // Sets the counter back from another process, behind the back of the open store. It needs the
    // sqlite3 program on the search path; without it the status isn't 0 and the test stops here.
    ASSERT_EQ(QProcess::execute("sqlite3", {db.path(), "UPDATE chbas SET nompri = 7 WHERE nn = 1"}), 0);

    const RowId transfer = db.insert(perev::table, {{perev::detail.nn, 4}, {perev::detail.nfil, 1}});
    const RowId leave = db.insert(otpusk1::table, {{otpusk1::detail.nn, 4}, {otpusk1::detail.nfil, 1}});
    // A braced list is evaluated from left to right, so the transfer is numbered before the leave
    // and the order of the expected pair is fixed.
    const QStringList given{registerOrder(ws, transfer, transferOrder(row(), perev::npri, perev::dapri)),
                            registerOrder(ws, leave, leaveOrder(row(), otpusk1::plus, otpusk1::dapri))};
    EXPECT_EQ(given, held.given);
    EXPECT_EQ(db.row(perev::table, transfer)[perev::npri], given[0]);
    EXPECT_EQ(db.row(otpusk1::table, leave)[otpusk1::plus], given[1]);
    // Cutting the two characters of "-к" from the second number leaves the count: "11-к" gives 11,
    // and the counter must stand at 12.
    EXPECT_EQ(branch()[chbas::nompri], held.given[1].chopped(2).toInt() + 1);
}

// The counter is back at 7 while 7 and 8 are held. A 9 in the same branch, wherever it stands,
// makes the next two 10 and 11. Spaces around the number or a history record don't hide it. A 9 of
// branch 2 doesn't count, so those cases give 9 and 10.
const HeldElsewhere heldElsewhere[] = {
    {"journal", &prikj::table, {{prikj::nfill, "1"}, {prikj::nom, "9-к"}}, {"10-к", "11-к"}},
    {"transfer",
     &perev::table,
     {{perev::detail.nn, 5}, {perev::detail.nfil, 1}, {perev::npri, "9-к"}},
     {"10-к", "11-к"}},
    {"leave",
     &otpusk1::table,
     {{otpusk1::detail.nn, 5}, {otpusk1::detail.nfil, 1}, {otpusk1::plus, " 9-к "}},
     {"10-к", "11-к"}},
    {"award", &poosh::table, {{poosh::detail.nn, 5}, {poosh::detail.nfil, 1}, {poosh::ndoc, "9-к"}}, {"10-к", "11-к"}},
    {"penalty",
     &vsiska::table,
     {{vsiska::detail.nn, 5}, {vsiska::detail.nfil, 1}, {vsiska::ndoc, "9-к"}},
     {"10-к", "11-к"}},
    {"hiring", &sotr::table, {{sotr::nfam, 5}, {sotr::nfil, "1"}, {sotr::nprtru, "9-к"}}, {"10-к", "11-к"}},
    {"dismissal",
     &sotr::table,
     {{sotr::nfam, 5}, {sotr::nfil, "1"}, {sotr::his, true}, {sotr::npruvol, "9-к"}},
     {"10-к", "11-к"}},
    {"other branch's transfer",
     &perev::table,
     {{perev::detail.nn, 5}, {perev::detail.nfil, 2}, {perev::npri, "9-к"}},
     {"9-к", "10-к"}},
    {"other branch's employee",
     &sotr::table,
     {{sotr::nfam, 5}, {sotr::nfil, "2"}, {sotr::nprtru, "9-к"}},
     {"9-к", "10-к"}},
};

INSTANTIATE_TEST_SUITE_P(Everywhere, OrdersSetBack, testing::ValuesIn(heldElsewhere),
                         [](const testing::TestParamInfo<HeldElsewhere>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // rest is removed: "other branch's transfer" becomes
                             // "otherbranchstransfer".
                             return QString(info.param.where).remove(QRegularExpression("[^A-Za-z]")).toStdString();
                         });

TEST_F(OrdersTest, ABranchWithoutItsRowGivesTheLeastNumberNotHeld)
{
    // Takes away the row that holds the counters, so numbers can come only from what is already
    // held.
    db.removeAll(from(chbas::table));
    EXPECT_EQ(proposeOrderNumber(ws)->text, "1");
    EXPECT_EQ(registerOrder(ws, employee, hiringOrder(row())), "1");
    EXPECT_EQ(proposeOrderNumber(ws)->text, "2");
    EXPECT_EQ(registerOrder(ws, employee, hiringOrder(row())), "2");
    // Contracts are counted apart from orders: this is 1 although orders 1 and 2 exist. The next
    // employee then gets 2.
    EXPECT_EQ(numberContract(ws, employee), "1");
    journalContract(ws, employee);
    EXPECT_EQ(numberContract(ws, db.insert(sotr::table, {{sotr::nfil, "1"}})), "2");
    // Personnel numbers have no such fallback, and without the branch's row none is given.
    EXPECT_EQ(takePersonnelNumber(ws), std::nullopt);
}

TEST_F(OrdersTest, WorkstationsRegisteringAtOnceGetDifferentNumbersAndIds)
{
    constexpr int workstations = 4;
    constexpr int ordersEach = 10;
    // Each thread appends to its own vector and so needs no lock.
    std::vector<QString> numbers[workstations];
    std::vector<RowId> dismissed;
    // Every thread dismisses a person of its own, so the threads compete for numbers and ids and
    // not for one record.
    for (int each = 0; each < workstations; ++each)
        dismissed.push_back(db.insert(sotr::table, {{sotr::nfam, 10 + each}, {sotr::family, "Сидоров"}}));
    {
        // The jthreads join when this vector goes out of scope, so the results below are read
        // after all of them have finished.
        std::vector<std::jthread> running;
        // The index is captured by value, since the loop changes it while the threads run.
        for (int started = 0; started < workstations; ++started)
            running.emplace_back([&, started] {
                // Each thread opens the same database file through a Store and a Workstation of
                // its own, as separate workstations would.
                Store own(db.path(), wholeSchema());
                Workstation other{own, Release::V29, clock, launcher};
                other.settings = ws.settings;
                const RowId id = dismissed[started];
                for (int made = 0; made < ordersEach; ++made) {
                    // Each shows the number it proposes, which the others may take before it registers.
                    const std::optional<ProposedNumber> shown = proposeOrderNumber(other);
                    // The proposal must be in the record before the order is built, because
                    // registerOrder compares it with what the record holds.
                    own.update(id, {{sotr::npruvol, shown->text}});
                    const HrOrder order = dismissalOrder(own.row(sotr::table, id));
                    numbers[started].push_back(registerOrder(other, id, order, shown));
                }
            });
    }
    std::set<QString> all;
    for (const std::vector<QString>& each : numbers)
        all.insert(each.begin(), each.end());
    // A set drops duplicates, so 4 * 10 = 40 entries mean that no number was given twice.
    EXPECT_EQ(std::ssize(all), workstations * ordersEach);
    // 7 + 40 = 47: the counter moved once for each order, with none passed over.
    EXPECT_EQ(branch()[chbas::nompri], 7 + workstations * ordersEach);
    std::set<int> ids;
    for (const Row& order : db.rows(from(prikj::table)))
        ids.insert(order[prikj::nn]);
    EXPECT_EQ(std::ssize(ids), workstations * ordersEach);
}

TEST_F(OrdersTest, ALabourContractIsNumberedJournalledAndNotedAtTheDismissal)
{
    setBranch({{chbas::prefdog1, "ТД-"}});
    // The end of the contract's term, which the journal repeats in datdog and in the note.
    db.update(employee, {{sotr::sdtru, Date(2026, 3, 13)}});
    EXPECT_EQ(numberContract(ws, employee), "ТД-30");
    EXPECT_EQ(branch()[chbas::nomdog], 31);
    // Receives no number, only the employee, so the contract must be numbered first.
    journalContract(ws, employee);
    const Row contract = db.first(from(trudog::table));
    EXPECT_EQ(contract[trudog::nn], 1);
    EXPECT_EQ(contract[trudog::nfill], "1");
    EXPECT_EQ(contract[trudog::nom], "ТД-30");
    EXPECT_EQ(contract[trudog::datt], Date(2025, 3, 14));
    EXPECT_EQ(contract[trudog::namprik], "Трудовой договор");
    EXPECT_EQ(contract[trudog::nakogo], "Петров Иван Сергеевич");
    EXPECT_EQ(contract[trudog::dol], "Инженер");
    EXPECT_EQ(contract[trudog::datdog], Date(2026, 3, 13));
    EXPECT_EQ(contract[trudog::prim], "Срок договора 13.03.2026");

    // Appends to the note that is already there, and finds the contract by the number in the
    // employee's row.
    noteDismissal(ws, row(), Date(2025, 6, 30));
    EXPECT_EQ(db.first(from(trudog::table))[trudog::prim], "Срок договора 13.03.2026, уволен 30.06.2025");
    db.update(employee, {{sotr::ndtru, "ТД-31"}});
    noteDismissal(ws, row(), Date(2025, 7, 1));
    EXPECT_EQ(db.first(from(trudog::table))[trudog::prim], "Срок договора 13.03.2026, уволен 30.06.2025")
        << "another contract number finds no contract";

    ws.settings.avtoprik = false;
    // With automatic numbering off no contract number is given and the counter stays at 31.
    EXPECT_EQ(numberContract(ws, employee), std::nullopt);
    EXPECT_EQ(branch()[chbas::nomdog], 31);
}

TEST_F(OrdersTest, PersonnelNumbersAreGivenOnlyWhereTheBranchGivesThem)
{
    // The branch doesn't give personnel numbers until tabn is set.
    EXPECT_EQ(takePersonnelNumber(ws), std::nullopt);
    // This counter holds the last number given, unlike the one for orders, which holds the next:
    // from 41 come 42 and 43, and it ends at 43.
    setBranch({{chbas::tabn, true}, {chbas::tabno, 41}});
    EXPECT_EQ(takePersonnelNumber(ws), 42);
    EXPECT_EQ(takePersonnelNumber(ws), 43);
    EXPECT_EQ(branch()[chbas::tabno], 43);
    EXPECT_EQ(branch()[chbas::tabno1], 1);
}

} // namespace
} // namespace tarvel::employees
