/*
 * Checks transfers twice over: first the rules, called directly on a database, then the screen,
 * dialog and printed order through a simulated user. A transfer row is appended with the
 * employee's present post as its old side, gets its new side by hand or from a vacancy, and is
 * then carried out with a chosen set of outcomes: applied to the employee, a vacancy left behind,
 * a new salary period. Both fixtures start from the same employee and pay, so amounts can be
 * compared across the file. Registering the order draws on a separate counter and journal, which
 * the screen tests watch.
 */
#include "employees/personnel_file/transfers.h"

#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "data/hr_orders.h"
#include "data/settings.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/personnel_file/rules/transfers.h"
#include "office/templates.h"
#include "store/connection.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/screen_test.h"
#include "support/workstation_test.h"

#include <QRegularExpression>

namespace tarvel::employees {
namespace {

using namespace perev;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The amounts agree with their percents: 10 % and 5 % of 1 000 are 100 and 50. Tests rely on these
// as the old side of a transfer.
const Values pay{{sotr::spod, "Бухгалтерия"},
                 {sotr::doltru, "Бухгалтер"},
                 {sotr::okl, Money::fromRoubles(1000)},
                 {sotr::nadpro, 10.0},
                 {sotr::nadrub, Money::fromRoubles(100)},
                 {sotr::nadpro1, 5.0},
                 {sotr::nadrub1, Money::fromRoubles(50)},
                 {sotr::ktu, 1.2},
                 {sotr::dokl, 1.0}};

/// The fields as the grid shows them, apart.
QString shown(const Row& row, const std::vector<const AnyField*>& fields)
{
    // The texts come in the order of the list given, so an expected string reads in the same order
    // as the fields in the call.
    QStringList texts;
    for (const AnyField* field : fields)
        texts << row.text(*field);
    return texts.join('|');
}

// Identity only, without pay: the fixtures add pay to it, which also makes an employee without a
// salary possible.
Values employeeNumbered(int number)
{
    return {{sotr::nfam, number},
            {sotr::nfil, "1"},
            {sotr::family, "Белова"},
            {sotr::name, "Анна"},
            {sotr::name1, "Ильинична"}};
}

/// Pay as the transfer's new side has it.
const Values newPay{{newotd, "Юридический отдел"},
                    {newdol, "Юрисконсульт"},
                    {newokl, Money::fromRoubles(2000)},
                    {nnadpro, 20.0},
                    {nnadrub, Money::fromRoubles(400)},
                    {nnadrub2, Money::fromRoubles(30)},
                    {newktu, 1.5},
                    {dperev, Date(2025, 4, 1)}};

// Calls the rules with a workstation and no screen, so refusals arrive as exceptions and not as
// messages to answer.
class TransferRules : public WorkstationTest {
protected:
    TransferRules()
    {
        ws.settings.basaooo = 1;
        // The counter that transfer ids are taken from; starting at 41, it makes the first
        // transfer 42.
        db.updateFirst({{ln2.pn, 41}});
        employee = db.insert(sotr::table, employeeNumbered(7) + pay);
    }

    // Read anew on every call, so a check made after a rule has run sees what is stored now.
    Row person() const { return db.row(sotr::table, employee); }
    Row transfer(RowId id) const { return db.row(table, id); }
    // The four fields that keep the pay and post from before the first transfer: salary, first
    // allowance, department, position.
    QString hireData() const
    {
        const Row row = person();
        return row.text(sotr::perokl) + '|' + row.text(sotr::pernad) + '|' + row.text(sotr::perot) + '|'
               + row.text(sotr::perdol);
    }
    // A vacancy lives in the employees' own table as a row with his set and no employee number.
    // Both conditions are needed to tell it from the row of a person.
    std::vector<Row> vacancies() const { return db.rows(from(sotr::table).where(sotr::his && sotr::nfam == 0)); }

    RowId employee = 0;
};

TEST_F(TransferRules, TheAddTakesTheOldSideAndIdAndTheFirstKeepsTheHireData)
{
    const RowId first = appendTransfer(ws, employee);
    const Row row = transfer(first);
    EXPECT_EQ(row[detail.nn], 7);
    EXPECT_EQ(row[detail.nn1], 1);
    EXPECT_EQ(row[n0], 42);
    // The counter holds the last id given, not the next one.
    EXPECT_EQ(db.first(from(ln2.table))[ln2.pn], 42);
    EXPECT_EQ(row[detail.sot], "Белова Анна Ильинична");
    EXPECT_EQ(row[detail.nfil], 1);
    EXPECT_TRUE(row[fir]);
    EXPECT_EQ(shown(row, {&oldotd, &olddol, &oldokl, &oldnpro, &oldnrub, &oldnpro1, &oldnrub1, &oldnrub2, &oldktu}),
              "Бухгалтерия|Бухгалтер|1 000,00|10|100,00|5|50,00|0,00|1,2");
    EXPECT_EQ(hireData(), "1 000,00|100,00|Бухгалтерия|Бухгалтер") << "written with the mark, whatever follows";

    // Pay changes between two transfers: the second must take 3 000 as its old salary, while the
    // hire data keep the 1 000 from before the first.
    db.update(employee, {{sotr::okl, Money::fromRoubles(3000)}, {sotr::spod, "Склад"}});
    const RowId second = appendTransfer(ws, employee);
    EXPECT_FALSE(transfer(second)[fir]);
    EXPECT_EQ(transfer(second)[detail.nn1], 2);
    EXPECT_EQ(transfer(second)[oldokl], Money::fromRoubles(3000));
    EXPECT_EQ(hireData(), "1 000,00|100,00|Бухгалтерия|Бухгалтер") << "a later transfer keeps them";

    // No remaining row carries the mark now, so the next transfer becomes the first again and
    // overwrites the hire data with today's pay.
    db.remove(table, first);
    const RowId third = appendTransfer(ws, employee);
    EXPECT_TRUE(transfer(third)[fir]) << "no first one is left";
    EXPECT_EQ(hireData(), "3 000,00|100,00|Склад|Бухгалтер");
    // Only the transfer numbered 2 remains, so the next one is 3.
    db.remove(table, third);
    EXPECT_EQ(transfer(appendTransfer(ws, employee))[detail.nn1], 3) << "after the last one left";
}

// Amounts are worked out from the percents, not copied: 10 % of 900 gives 90 although the vacancy
// stores 5, 2.5 % gives 22.50, and the allowance without a percent gives 0. The total, however, is
// copied as 1 000; the sum would be 1 012.50.
TEST_F(TransferRules, AVacancyGivesTheNewSideItsAmountsFromTheSalaryAndGoes)
{
    const RowId vacancy = db.insert(sotr::table, {{sotr::his, true},
                                                  {sotr::nfil, "1"},
                                                  {sotr::spod, "Склад"},
                                                  {sotr::doltru, "Кладовщик"},
                                                  {sotr::okl, Money::fromRoubles(900)},
                                                  {sotr::nadpro, 10.0},
                                                  {sotr::nadrub, Money::fromRoubles(5)},
                                                  {sotr::nadpro2, 2.5},
                                                  {sotr::itogo, Money::fromRoubles(1000)},
                                                  {sotr::ktu, 1.1}});
    const RowId id = appendTransfer(ws, employee);
    takeVacancy(ws, id, vacancy);
    const Row row = transfer(id);
    EXPECT_EQ(shown(row, {&newotd, &newdol, &newokl, &nnadpro, &nnadrub, &nnadrub1, &nnadrub2, &newit, &newktu}),
              "Склад|Кладовщик|900,00|10|90,00|0,00|22,50|1 000,00|1,1");
    EXPECT_THAT(vacancies(), IsEmpty());

    // The vacancy's row is gone after the first taking, so a second transfer cannot use the same
    // id, and its new side stays empty.
    const RowId another = appendTransfer(ws, employee);
    EXPECT_THROW(takeVacancy(ws, another, vacancy), Error) << "taken already";
    EXPECT_EQ(transfer(another)[newokl], Money());
}

TEST_F(TransferRules, EachOutcomeChangesOnlyItsOwnAndTheyGoTogether)
{
    // An earlier period numbered 4, so a new one must be 5; counting the rows would give 2.
    db.insert(oklad::table, {{oklad::detail.nn, 7}, {oklad::detail.nn1, 4}, {oklad::dat1, Date(2020, 1, 1)}});
    const RowId id = appendTransfer(ws, employee);
    db.update(id, newPay);

    // Each case switches on one outcome, the first none. Applied, the total is 2 000 + 400 + 30 =
    // 2 430, and KTU is no factor in it. A period starts on the transfer's date; the blank that
    // ends each text is its empty closing date.
    const struct {
        TransferOutcomes outcomes;
        QString employee; // department, position, salary, allowances 1 and 3, KTU, total
        int vacancies;
        QStringList periods;
    } cases[] = {
        {{}, "Бухгалтерия|Бухгалтер|1 000,00|100,00|0,00|1,2|0,00", 0, {"4 01.01.2020 "}},
        {{.applied = true}, "Юридический отдел|Юрисконсульт|2 000,00|400,00|30,00|1,5|2 430,00", 0, {"4 01.01.2020 "}},
        {{.vacancy = true}, "Бухгалтерия|Бухгалтер|1 000,00|100,00|0,00|1,2|0,00", 1, {"4 01.01.2020 "}},
        {{.period = true},
         "Бухгалтерия|Бухгалтер|1 000,00|100,00|0,00|1,2|0,00",
         0,
         {"4 01.01.2020 ", "5 01.04.2025 "}},
    };
    for (const auto& [outcomes, expected, vacancyCount, periods] : cases) {
        // The checks run inside the transaction, which the exception at the end rolls back, so
        // each case starts from the same employee. An ASSERT in here would return from the lambda
        // before that throw.
        EXPECT_THROW(db.transaction([&] {
            carryOut(ws, id, employee, outcomes);
            const Row row = person();
            EXPECT_EQ(
                QStringList({row.text(sotr::spod), row.text(sotr::doltru), row.text(sotr::okl), row.text(sotr::nadrub),
                             row.text(sotr::nadrub2), row.text(sotr::ktu), row.text(sotr::itogo)})
                    .join('|'),
                expected);
            EXPECT_THAT(vacancies(), SizeIs(vacancyCount));
            QStringList found;
            for (const Row& period : db.rows(rowsWith(oklad::detail.nn, 7)))
                found << period.text(oklad::detail.nn1) + ' ' + period.text(oklad::dat1) + ' '
                             + period.text(oklad::dat2);
            EXPECT_EQ(found, periods);
            throw Cancelled("back, for the next case");
        }),
                     Cancelled);
    }
}

// Applied, the transfer gives the employee the new posts' forms from their directories, which documents print; a post
// that its directory lacks leaves none, not the old one's, and documents print its name as it stands.
TEST_F(TransferRules, TheNewPostsFormsComeWithTheTransfer)
{
    // Forms of the old post, stored beforehand so that any left standing after the transfer would
    // show in the comparison.
    db.update(employee, {{sotr::rodot, "Бухгалтерии"},
                         {sotr::vinotd, "Бухгалтерию"},
                         {sotr::roddolsh, "Бухгалтера"},
                         {sotr::ndoltru, "12"}});
    db.insert(spstpod::table, {{spstpod::nam, "Юридический отдел"},
                               {spstpod::rodit, "Юридического отдела"},
                               {spstpod::vinit, "Юридический отдел"}});
    // The blanks around the name are deliberate data: the lookup has to match it with
    // "Юрисконсульт" all the same.
    db.insert(spdoll::table, {{spdoll::nn, "31"}, {spdoll::nam, " Юрисконсульт "}, {spdoll::rodit, "Юрисконсульта"}});
    const struct {
        const char* department;
        QString expected; // rodot, vinotd, roddolsh, ndoltru
    } cases[] = {
        {"Юридический отдел", "Юридического отдела|Юридический отдел|Юрисконсульта|31"},
        {"Склад", "||Юрисконсульта|31"},
    };
    // The cases build on each other without a rollback. The second starts with the forms that the
    // first one wrote, so its two empty fields show that they were cleared.
    for (const auto& [department, expected] : cases) {
        SCOPED_TRACE(department);
        const RowId id = appendTransfer(ws, employee);
        // The department given here takes the place of the one in newPay, so the later value must
        // win when the two are joined.
        db.update(id, newPay + Values{{newotd, department}});
        carryOut(ws, id, employee, {.applied = true});
        EXPECT_EQ(shown(person(), {&sotr::rodot, &sotr::vinotd, &sotr::roddolsh, &sotr::ndoltru}), expected);
    }
}

// The old post becomes a vacancy with its total worked out: 1 000 + 100 + 50 = 1 150, though the
// employee's own total was never filled in.
TEST_F(TransferRules, TheVacancyOfTheOldPostTotalsItsPayAndThePeriodTheNewOne)
{
    const RowId id = appendTransfer(ws, employee);
    db.update(id, newPay + Values{{srokper, Date(2025, 10, 1)}});
    carryOut(ws, id, employee, {.applied = true, .vacancy = true, .period = true});
    ASSERT_THAT(vacancies(), SizeIs(1));
    const Row post = vacancies()[0];
    EXPECT_EQ(
        shown(post, {&sotr::spod, &sotr::doltru, &sotr::okl, &sotr::nadrub1, &sotr::ktu, &sotr::itogo, &sotr::nfil}),
        "Бухгалтерия|Бухгалтер|1 000,00|50,00|1,2|1 150,00|1");
    // The period's field names do not follow the transfer's: proktu takes the percent 20, ktu the
    // allowance 400,00 and dop1 the 1,5 of newktu. Its end is the transfer's term.
    const Row period = db.first(rowsWith(oklad::detail.nn, 7));
    EXPECT_EQ(shown(period, {&oklad::detail.nn1, &oklad::dat2, &oklad::okl, &oklad::proktu, &oklad::ktu, &oklad::dop1}),
              "1|01.10.2025|2 000,00|20|400,00|1,5");

    // Another workstation has deleted the employee meanwhile: nothing of the transfer is written.
    const RowId again = appendTransfer(ws, employee);
    db.update(again, newPay);
    db.remove(sotr::table, employee);
    // With the employee gone, the vacancy and the period are refused too; the counts of one below
    // are what the first transfer left.
    EXPECT_THROW(carryOut(ws, again, employee, {.applied = true, .vacancy = true, .period = true}), Error);
    EXPECT_THAT(vacancies(), SizeIs(1));
    EXPECT_EQ(db.count(rowsWith(oklad::detail.nn, 7)), 1);
}

TEST_F(TransferRules, AmountsThatAnotherProgramStoredAsNoFiguresAreCopiedAsStoredAndNotTotalled)
{
    // Giving the field's address with a raw Value stores what its type could not hold. The checks
    // read it back with value(), which returns the stored value, where the subscript would give an
    // amount.
    db.update(employee, {{&sotr::nadrub, Value(-1e300)}, {&sotr::okl, Value(QString("garbage"))}});
    const RowId id = appendTransfer(ws, employee);
    EXPECT_EQ(transfer(id).value(oldnrub), Value(-1e300));
    EXPECT_EQ(transfer(id).value(oldokl), Value(QString("garbage")));
    EXPECT_EQ(person().value(sotr::perokl), Value(QString("garbage"))) << "the hire data as well";
    db.update(id, newPay);
    carryOut(ws, id, employee, {.vacancy = true});
    ASSERT_THAT(vacancies(), SizeIs(1));
    const Row post = vacancies()[0];
    EXPECT_EQ(post.value(sotr::nadrub), Value(-1e300));
    // A total of zero is written when a part of it cannot be read, instead of a sum of the
    // readable parts.
    EXPECT_EQ(post.value(sotr::itogo), Value(qint64(0))) << "no total worked out from them";

    // Taken for another transfer, the vacancy's salary is no figure to work the new amounts out from.
    const RowId next = appendTransfer(ws, employee);
    // A figure set before the vacancy is taken, to show that the allowance is neither recalculated
    // nor cleared when the salary cannot be read. The salary itself is still copied as it stands.
    db.update(next, {{nnadrub, Money::fromRoubles(7)}});
    takeVacancy(ws, next, post.id());
    EXPECT_EQ(transfer(next).value(newokl), Value(QString("garbage")));
    EXPECT_EQ(transfer(next)[nnadrub], Money::fromRoubles(7)) << "left as it stood";
}

// Every refused case must leave the employee, the vacancies and the periods untouched, although
// three outcomes are asked for. The employment runs from 15.01.2020 to 30.06.2024 and both days
// count as inside it. A term is compared with the hire date when the transfer itself has no date.
TEST_F(TransferRules, ATransferOutsideTheEmploymentEndingBeforeItStartsOrPayingPastABoxChangesNothing)
{
    db.update(employee, {{sotr::dattru, Date(2020, 1, 15)}, {sotr::duvol, Date(2024, 6, 30)}});
    // As another program may store it: the dialog refuses it where typed.
    const Values pastABox{{newokl, Money::fromRoubles(9'999'999'999'999)},
                          {nnadrub, Money::fromRoubles(99'999'999'999'990)}};
    // The sum past the limit is 9 999 999 999 999 + 99 999 999 999 990 + 30 = 110 000 000 000 019.
    // The unreadable pairs are chosen to cancel out, 1e300 with -1e300 and the largest integer
    // with the smallest, so each amount has to be judged before it is added.
    const struct {
        Date dated, term;
        const char* refusal; // empty where it is carried out
        // Written over newPay in a second update; an empty list leaves newPay as it is.
        Values pay;
    } cases[] = {
        {Date(2019, 4, 1), {}, "«Дата перевода» 01.04.2019 раньше даты приёма 15.01.2020.", {}},
        {Date(2025, 3, 1), {}, "«Дата перевода» 01.03.2025 позже даты увольнения 30.06.2024.", {}},
        {Date(2024, 4, 1),
         Date(2023, 12, 31),
         "«Срок перевода» 31.12.2023 раньше, чем «Дата перевода» 01.04.2024.",
         {}},
        {{}, Date(2019, 12, 31), "«Срок перевода» 31.12.2019 раньше даты приёма 15.01.2020.", {}}, // no date
        {Date(2020, 1, 15),
         {},
         "«Оклад с надбавками» 110 000 000 000 019,00: слишком большое число. Перевод не применен к сотруднику.",
         pastABox},
        {Date(2020, 1, 15),
         {},
         "«Оклад с надбавками» не рассчитан: сумма одного из пунктов записана так, что её нельзя прочитать. Перевод "
         "не применен к сотруднику.",
         {{&nnadrub, Value(1e300)}, {&nnadrub2, Value(-1e300)}}},
        {Date(2020, 1, 15),
         {},
         "«Оклад с надбавками» не рассчитан: сумма одного из пунктов записана так, что её нельзя прочитать. Перевод не "
         "применен к "
         "сотруднику.",
         {{&nnadrub, Value(std::numeric_limits<qint64>::max())},
          {&nnadrub2, Value(std::numeric_limits<qint64>::min())}}},
        {Date(2020, 1, 15), Date(2024, 6, 30), "", {}},
    };
    for (const auto& [dated, term, refusal, changed] : cases) {
        SCOPED_TRACE(refusal);
        const RowId id = appendTransfer(ws, employee);
        db.update(id, newPay + Values{{dperev, dated}, {srokper, term}});
        if (!changed.empty())
            db.update(id, changed);
        // One call for both branches: failureOf() turns its refusal into text, and the accepted
        // case runs it bare so that an exception would fail the test.
        const auto carried = [&] { carryOut(ws, id, employee, {.applied = true, .vacancy = true, .period = true}); };
        if (*refusal) {
            EXPECT_THAT(failureOf(carried), testing::Optional(QString(refusal)));
            EXPECT_EQ(person()[sotr::doltru], "Бухгалтер") << "nothing applied";
            EXPECT_THAT(vacancies(), IsEmpty());
            EXPECT_EQ(db.count(rowsWith(oklad::detail.nn, 7)), 0);
        } else {
            // The accepted case stands last because it changes the employee's position, which the
            // refused ones expect to be "Бухгалтер" still.
            carried();
            EXPECT_EQ(person()[sotr::doltru], "Юрисконсульт") << "the employment's own first and last days";
        }
    }
}

// The percent is taken of the salary at the rate share: 20 % of 2 000 * 0.5 is 200. The third
// amount is zero because the transfer gives it no percent, whatever rubles are stored there.
TEST_F(TransferRules, TheTotalFollowsTheRateShareAndTheFurtherAllowances)
{
    db.update(employee, {{sotr::dokl, 0.5}, {sotr::kat, Money::fromRoubles(70)}});
    const RowId id = appendTransfer(ws, employee);
    db.update(id, newPay);
    const Values amounts = transferAmounts(ws, person(), transfer(id));
    ASSERT_THAT(amounts, SizeIs(3));
    EXPECT_EQ(fromValue<Money>(amounts[0].value), Money::fromRoubles(200)) << "at the rate share";
    EXPECT_EQ(fromValue<Money>(amounts[2].value), Money());
    // The total adds the rubles as stored, 400 and not the 200 just worked out, to half the
    // salary, and includes the employee's further allowance of 70.
    EXPECT_EQ(writableTransferTotal(ws, person(), transfer(id)), Money::fromRoubles(1000 + 400 + 30 + 70));
    // The same data seen by the other release: neither the rate share nor the 70 enters its total,
    // 2 430.
    Workstation release28{db, Release::V28, clock, launcher};
    EXPECT_EQ(writableTransferTotal(release28, person(), transfer(id)), Money::fromRoubles(2000 + 400 + 30))
        << "the whole salary and three allowances";
}

// A percent that another program stored as no figure, as a vacancy taken may bring: its amount is not worked out, and
// the refusal names it as the dialog does; the other allowances are worked out as ever.
TEST_F(TransferRules, AnAllowanceIsNotWorkedOutFromAPercentThatCannotBeRead)
{
    const RowId id = appendTransfer(ws, employee);
    db.update(id, newPay);
    // Raw SQL on a second connection plants text where a number belongs; the row is picked by its
    // transfer id.
    Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
        .run({"UPDATE perev SET nnadpro1 = '12 345,67' WHERE n0 = " + QString::number(transfer(id)[n0])});
    // Without an index all the allowances are worked out, with 1 only the second, counting from
    // zero. Both meet the unreadable percent and must fail with the same words.
    for (const std::optional<int> only : {std::optional<int>(), std::optional<int>(1)}) {
        try {
            transferAmounts(ws, person(), transfer(id), only);
            ADD_FAILURE() << "worked out";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), "Надбавки не рассчитаны: «Надбавка 2 %» записана так, что её нельзя прочитать.");
        }
    }
    // Asking for index 0 leaves the unreadable second percent out of it: 20 % of 2 000 gives 400.
    const Values first = transferAmounts(ws, person(), transfer(id), 0);
    ASSERT_THAT(first, SizeIs(1));
    // The address tells which field the amount is meant for, since a list of values is not tied to
    // a position.
    EXPECT_EQ(first[0].field, &nnadrub);
    EXPECT_EQ(fromValue<Money>(first[0].value), Money::fromRoubles(400));
}

// Drives the same rules through the screen, where edits are stored as the user makes them and
// refusals appear as messages to be answered.
class Transfers : public ScreenTest {
protected:
    Transfers()
    {
        desk.settings.oof = false;
        desk.settings.basaooo = 1;
        desk.settings.basaooo1 = "Главный офис";
        desk.settings.requisites = db.first(chtek::table);
        desk.settings.avtoprik = true;
        // Order numbers start from 7: the first order registered takes it and leaves 8. Tests
        // compare this counter to tell whether a number was spent.
        db.updateAll(rowsWith(chbas::nn, 1), {{chbas::nompri, 7}});
        employee = db.insert(sotr::table, employeeNumbered(7) + pay + Values{{sotr::tn, "0042"}});
    }

    void open(bool editable = true)
    {
        const Row whose = db.row(sotr::table, employee);
        user.run([this, whose, editable] { spperev(desk, whose, editable); });
    }
    // Writes the row directly, without the rules for adding one, so the old side and the first
    // mark are empty unless given. The number serves as the transfer id as well.
    RowId addRow(int number, const Values& values = {})
    {
        return db.insert(table, Values{{detail.nn, 7}, {detail.nn1, number}, {n0, number}} + values);
    }
    // The journal of registered orders, one line each with number, date and title; it stays empty
    // as long as orders are only printed.
    QStringList journal() const
    {
        QStringList rows;
        for (const Row& order : db.rows(from(prikj::table)))
            rows << order.text(prikj::nom) + ' ' + order.text(prikj::datt) + ' ' + order.text(prikj::namprik);
        return rows;
    }

    RowId employee = 0;
};

TEST_F(Transfers, OntoAVacancyThroughTheDialogToTheEmployee)
{
    // The vacancy has a percent but no amounts and no total, so the 90 and 990 shown in the dialog
    // must have been worked out from 900.
    db.insert(sotr::table, {{sotr::his, true},
                            {sotr::nfil, "1"},
                            {sotr::spod, "Склад"},
                            {sotr::doltru, "Кладовщик"},
                            {sotr::okl, Money::fromRoubles(900)},
                            {sotr::nadpro, 10.0}});
    open();
    EXPECT_EQ(user.screenName(), "spperev");
    EXPECT_EQ(user.title(), "Сведения о переводе");
    EXPECT_EQ(user.text("ФИО"), "Белова Анна Ильинична");
    EXPECT_THAT(user.headers(), SizeIs(28));
    EXPECT_TRUE(user.sees("* Сведения о переводах сотрудников за период можно получить в статистических отчетах"));

    // Switches how the next rows are added: the picker of vacancies comes first and the dialog
    // after it. It stays on until clicked again.
    user.click("на базе вакансии");
    user.click("Добавить пункт");
    ASSERT_EQ(user.screenName(), "vibvakan1");
    user.click("Ввод");
    ASSERT_EQ(user.screenName(), "vvdop3");
    EXPECT_EQ(user.text("Новая должность"), "Кладовщик");
    EXPECT_EQ(user.text("Надбавка 1 руб."), "90,00");
    EXPECT_EQ(user.text("Оклад с надбавками"), "990,00");
    // The percent stays at 10, so the amount becomes 100 and the total 1 100, which is what the
    // employee ends up with.
    user.fill("Оклад", "1 000");
    EXPECT_EQ(user.text("Надбавка 1 руб."), "100,00") << "the salary moves the amounts";
    user.fill("Дата перевода", "01.04.2025");
    user.click("Применить к сотруднику");
    user.click("Ввод");

    EXPECT_EQ(user.screenName(), "spperev");
    EXPECT_EQ(user.column("Новая должность"), QStringList({"Кладовщик"}));
    EXPECT_EQ(user.column("Старая должность"), QStringList({"Бухгалтер"}));
    const Row person = db.row(sotr::table, employee);
    EXPECT_EQ(person[sotr::doltru], "Кладовщик");
    EXPECT_EQ(person[sotr::itogo], Money::fromRoubles(1100));
    EXPECT_EQ(person[sotr::perdol], "Бухгалтер");
    EXPECT_EQ(db.count(from(sotr::table).where(sotr::his)), 0) << "the vacancy is taken";
    EXPECT_THAT(eventLog(), ElementsAre("переводы сотрудника Белова Анна Ильинична в базе Главный офис"));
}

// The row is stored before the picker opens, with its old side and the employee's hire data.
// Closing the picker therefore leaves a transfer with an empty new side and undoes nothing.
TEST_F(Transfers, ACancelledVacancyLeavesTheOldSideAndTheHireData)
{
    open();
    user.click("на базе вакансии");
    user.click("Добавить пункт");
    ASSERT_EQ(user.screenName(), "vibvakan1");
    user.closeWindow();
    EXPECT_EQ(user.screenName(), "spperev") << "no dialog follows";
    EXPECT_EQ(user.column("Старая должность"), QStringList({"Бухгалтер"}));
    EXPECT_EQ(user.column("Новая должность"), QStringList({""}));
    const Row person = db.row(sotr::table, employee);
    EXPECT_EQ(person[sotr::perokl], Money::fromRoubles(1000));
    EXPECT_EQ(person[sotr::perot], "Бухгалтерия");
    EXPECT_EQ(person[sotr::perdol], "Бухгалтер");

    user.click("на базе вакансии"); // off again
    user.click("Добавить пункт");
    ASSERT_EQ(user.screenName(), "vvdop3");
    // Applying needs a department and a position, then a salary, and they are asked for in that
    // order. The dialog stays open after each refusal with what has been typed.
    user.click("Применить к сотруднику");
    user.click("Ввод");
    user.answer("Укажите новый отдел и новую должность");
    user.fill("Новый отдел", "Склад");
    user.fill("Новая должность", "Кладовщик");
    user.click("Ввод");
    user.answer("Укажите новый оклад, чтобы применить перевод к сотруднику."); // not the employee's taken away
    // Cancelling closes the dialog but keeps the row that was added for it, hence two rows at the
    // end.
    user.click("Отмена");
    EXPECT_EQ(db.row(sotr::table, employee)[sotr::doltru], "Бухгалтер") << "nothing applied";
    EXPECT_EQ(user.column("№пп"), QStringList({"1", "2"}));
}

TEST_F(Transfers, TheOrderIsNumberedFromTheCounterEachTimeItIsRegistered)
{
    addRow(1, {{vidper, "Постоянный"}, {newdol, "Юрисконсульт"}, {olddol, "Бухгалтер"}});
    open();
    user.click("Перевод (Т-5)");
    ASSERT_EQ(user.screenName(), "nopet");
    EXPECT_TRUE(user.sees("Белова Анна Ильинична"));
    user.click("Зарегистрировать и сформировать");
    ASSERT_EQ(user.screenName(), "vibprint");
    user.click("Просмотр");
    // The printed order takes the personnel number as text, zeros included, and bears the day of
    // registration.
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Т-5"), Mentions("0301004"), Mentions("Юрисконсульт"),
                                           Mentions("Бухгалтер"), Mentions("0042"), Mentions("14.03.2025")));
    user.closeWindow();
    EXPECT_EQ(user.column("№ приказа"), QStringList({"7"}));
    EXPECT_EQ(user.column("Дата приказа"), QStringList({"14.03.2025"}));
    EXPECT_EQ(db.first(rowsWith(chbas::nn, 1))[chbas::nompri], 8);

    // Three days on, a date written afresh would read 17.03.2025, so the unchanged column shows
    // that the first one is kept. The number, in contrast, is replaced by 8.
    clock.moment = clock.moment.addDays(3);
    user.click("Перевод (Т-5)");
    user.click("Зарегистрировать и сформировать");
    // The order is registered before the choice of printer appears, so cancelling there still uses
    // up the number and leaves a journal entry.
    user.click("Отмена"); // the registration stands, nothing is printed
    EXPECT_EQ(user.column("№ приказа"), QStringList({"8"}));
    EXPECT_EQ(user.column("Дата приказа"), QStringList({"14.03.2025"})) << "the date once set stays";
    EXPECT_THAT(journal(), ElementsAre("7 14.03.2025 Приказ о переводе работника на другую работу (Т-5)",
                                       "8 14.03.2025 Приказ о переводе работника на другую работу (Т-5)"));

    user.click("Перевод (Т-5)");
    // Prints without registering: the journal stays at two entries and the counter at 9.
    user.click("Только сформировать");
    EXPECT_EQ(user.screenName(), "t5") << "a preview at once, no choice of printer";
    user.closeWindow();
    EXPECT_THAT(journal(), SizeIs(2));
    EXPECT_EQ(db.first(rowsWith(chbas::nn, 1))[chbas::nompri], 9);
}

TEST_F(Transfers, ATransferOutsideTheEmploymentIsRefusedInTheDialogAndItsOrderIsNotRegistered)
{
    db.update(employee, {{sotr::dattru, Date(2020, 1, 15)}, {sotr::duvol, Date(2024, 6, 30)}});
    addRow(1, {{dperev, Date(2025, 3, 1)}, {newdol, "Юрисконсульт"}});
    open();
    user.click("Перевод (Т-5)");
    // The dates are checked before anything is registered, so the refusal leaves the journal
    // empty, the row without a number and the counter at 7.
    user.click("Зарегистрировать и сформировать");
    user.answer("«Дата перевода» 01.03.2025 позже даты увольнения 30.06.2024.");
    EXPECT_EQ(user.screenName(), "spperev") << "nothing printed";
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_EQ(user.column("№ приказа"), QStringList({""}));
    EXPECT_EQ(db.first(rowsWith(chbas::nn, 1))[chbas::nompri], 7);

    user.click("Добавить пункт");
    ASSERT_EQ(user.screenName(), "vvdop3");
    // In the dialog the refusal comes on filling the box, without waiting for Ввод.
    user.fill("Дата перевода", "01.04.2019");
    user.answer("«Дата перевода» 01.04.2019 раньше даты приёма 15.01.2020.");
    user.type("Дата перевода", "01.04.2020");
    // This term is before the hire date too; the message names the transfer's date, so that
    // comparison comes first.
    user.fill("Срок перевода", "31.12.2019");
    user.answer("«Срок перевода» 31.12.2019 раньше, чем «Дата перевода» 01.04.2020.");
    // An empty term is allowed and lets the transfer be applied.
    user.type("Срок перевода", "");
    user.click("Новый отдел");
    user.type("Новый отдел", "Сбыт");
    user.fill("Новая должность", "Менеджер");
    user.fill("Оклад", "30000");
    user.click("Применить к сотруднику");
    user.click("Ввод");
    EXPECT_EQ(user.screenName(), "spperev");
    EXPECT_EQ(db.row(sotr::table, employee)[sotr::doltru], "Менеджер") << "a transfer within the employment applies";
}

// A percent of 1 000 turns 9 999 999 999 999 into 99 999 999 999 990 more, in total 109 999 999
// 999 989. At 10 % the total is 10 999 999 999 998,90 and is accepted, but adding 99 999 999 999
// 999 to that goes past the limit again.
TEST_F(Transfers, PayThatABoxCouldNotShowIsRefusedWhereTypedAsOnTheCard)
{
    open();
    user.click("Добавить пункт");
    ASSERT_EQ(user.screenName(), "vvdop3");
    user.fill("Оклад", "9999999999999");
    // Taken after the salary was entered, so the comparison below isolates what the refused
    // percent would have written.
    const Row before = db.first(rowsWith(detail.nn, 7));
    user.fill("Надбавка 1 %", "1000");
    user.answer("«Надбавка 1 %» 1000 даёт «Оклад с надбавками» 109 999 999 999 989,00: слишком большое число.");
    EXPECT_EQ(db.first(rowsWith(detail.nn, 7)), before) << "nothing stored";
    // Typed without choosing a box: after the refusal the focus is still in the one that was
    // refused, and Tab then ends the entry.
    user.typeOn("10");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.text("Оклад с надбавками"), "10 999 999 999 998,90");
    user.fill("Надбавка 2 руб.", "99999999999999");
    user.answer("«Надбавка 2 руб.» 99 999 999 999 999,00 даёт «Оклад с надбавками» 110 999 999 999 997,90: слишком "
                "большое число.");
}

// The order shows the number already in the row, and the preview opens at once, without the
// question whether to register. The journal and the counter must stay as they were.
TEST_F(Transfers, TheReadOnlyTwinProducesTheOrderWithoutRegisteringAndChangesNothing)
{
    addRow(1, {{npri, "П-3"}, {newdol, "Юрисконсульт"}});
    open(false);
    EXPECT_EQ(user.screenName(), "spperevp");
    EXPECT_FALSE(user.sees("Добавить пункт"));
    EXPECT_FALSE(user.sees("на базе вакансии"));
    EXPECT_FALSE(user.typeCell(0, "Основание", "Заявление"));
    user.clickCell(0, "Новая должность");
    EXPECT_EQ(user.screenName(), "spperevp") << "no picker opens";
    user.click("Перевод (Т-5)");
    EXPECT_THAT(previewedText(user), Mentions("П-3"));
    user.closeWindow();
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_EQ(db.first(rowsWith(chbas::nn, 1))[chbas::nompri], 7);
}

TEST_F(Transfers, TheFormAndTheListPrintTheRowsOwnOrder)
{
    // The order's number and date come from the row itself; the list prints them joined in one
    // column as "П-3, 03.02.2025".
    addRow(1, {{svperev, "Производственная необходимость"},
               {npri, "П-3"},
               {dapri, Date(2025, 2, 3)},
               {dperev, Date(2025, 2, 10)},
               {newdol, "Юрисконсульт"},
               {oldotd, "Бухгалтерия"}});
    open();
    user.click("Печать в MS Word");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    ASSERT_THAT(launcher.opened, SizeIs(1));
    const ShownBody body = tablesInSuite(launcher.opened[0]);
    ASSERT_THAT(body.tables, SizeIs(2));
    EXPECT_EQ(body.tables[0].rows.at(0).at(0).text, "Сведения о переводах сотрудника: Белова Анна Ильинична");
    EXPECT_EQ(body.tables[1].rows.at(0).at(3).text, "№ приказа, дата");
    EXPECT_EQ(body.tables[1].rows.at(1).at(3).text, "П-3, 03.02.2025");

    // Set while the screen is already open, so it is read at the time of printing. The order then
    // goes to the word processor as a file instead of a preview.
    desk.settings.pripri = true;
    user.click("Перевод (Т-5)");
    user.click("Только сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    // The department stands as typed, "из Бухгалтерия", because no other form of it is stored
    // here. The transfer's date is written out with the month in words.
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("Т-5"), Mentions("о переводе работника на другую работу"), Mentions("П-3"),
                      Mentions("из Бухгалтерия"), Mentions("Юрисконсульт"), Mentions("\"10\" февраля 2025 г.")));

    // Compares the names the code fills in with those the shipped template asks for, so a
    // placeholder added to or renamed in the template without a value fails here.
    const office::FieldValues values =
        transferFields(db.row(sotr::table, employee), db.first(from(table)), desk.settings.requisites);
    // Captures the name between the braces without them; stopping at the first closing brace keeps
    // two placeholders on one line apart.
    static const QRegularExpression field(R"(\{([^}]+)\})");
    for (const QRegularExpressionMatch& match : field.globalMatch(office::shippedTemplate("prikt5"))) {
        EXPECT_TRUE(values.contains(match.captured(1))) << match.captured(1).toStdString();
        EXPECT_LE(match.captured(1).size(), 20) << "Word keeps 20 letters of a name";
    }
}

} // namespace
} // namespace tarvel::employees
