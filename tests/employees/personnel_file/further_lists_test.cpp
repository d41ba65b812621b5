/*
 * Runs one scenario over a table of detail lists: a row is added, typed into and printed in an
 * editable window, and then the read-only twin must leave it alone. Each table entry names a list
 * and one column to try, and the check of print column widths loops over the same table. The
 * salary list, whose new rows start with values copied from the employee, has a test of its own.
 * The fixture fixes the clock and the employee, since the expected salary dates depend on both.
 */
#include "employees/personnel_file/further_lists.h"

#include "core/table.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_reminders.h"
#include "support/documents.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

/// A list, a column of it typed into, and the field that takes what was typed.
struct Case {
    DetailList (*declare)(Desk&);
    QString name;
    QString header;
    // Written just as the database field gives it back as text, because the two are compared
    // unchanged: an amount as "42 000,00", a date as "01.02.2027".
    QString typed;
    // A pointer to the common field type lets fields of different types share one table.
    const AnyField* field;
};

const Case cases[] = {
    {salaries, "spokl", "Оклад", "42 000,00", &oklad::okl},
    {workRecordBook, "sptrud", "Сведения о приеме, переводе, увольнении", "Принята на должность юриста", &trud::zap},
    {events, "sobit", "Событие", "Окончание испытательного срока", &sobit::sob},
    {combinedDuties, "spsovme", "Совмещаемая должность", "Секретарь", &spsovme::sovdol},
    {partTimeJobs, "spsovmest", "Подразделение", "Бухгалтерия", &spsovmest::otd},
    {businessTrips, "spkoma", "Куда командирован", "г. Тверь", &koma::kuda},
    {absences, "spprogul", "Примечание", "Акт об отсутствии", &progul::prim},
    {medicalBook, "spmedk", "Терапевт", "01.02.2027", &medk::nach},
    {sickLeaves, "spbol", "Вид нетрудоспособности", "Заболевание", &bol::vid},
    {benefits, "splgo", "Наименование льготы", "Вычет на ребенка", &lgo::lgo},
    {achievements, "spstep", "Достижение", "Почетная грамота", &step::nam},
    {classRanks, "spkla", "Разряд, классный чин, ранг, звание", "Советник 3 класса", &klass::nam},
};

class FurtherLists : public ScreenTest {
protected:
    FurtherLists()
    {
        // Today falls between the hire on 01.02.2024 and the contract's end on 31.01.2027, so a
        // start date taken from the clock differs from both.
        clock.moment = QDateTime(QDate(2026, 5, 12), QTime(9, 0));
        // Differs from the employee's own nfil "1", so a new row stamped with 3 proves that the
        // value came from the settings.
        desk.settings.basaooo = 3;
        desk.settings.oof = false;
        // The pay values differ from one another, so one copied into the wrong salary field is
        // noticed.
        const Values belova{{sotr::nfam, 7},
                            {sotr::nfil, "1"},
                            {sotr::family, "Белова"},
                            {sotr::name, "Анна"},
                            {sotr::name1, "Ильинична"},
                            {sotr::dattru, Date(2024, 2, 1)},
                            {sotr::sdtru, Date(2027, 1, 31)},
                            {sotr::okl, Money::fromRoubles(40000)},
                            {sotr::nadpro, 10.0},
                            {sotr::nadrub, Money::fromRoubles(4000)},
                            {sotr::nadpro2, 5.0},
                            {sotr::nadrub2, Money::fromRoubles(2000)},
                            {sotr::ktu, 1.2}};
        employee = db.first(from(sotr::table).withId(db.insert(sotr::table, belova)));
    }

    Row rowOf(const Case& list, int number)
    {
        // `detail` has to point to something that outlives the list declared here, since that list
        // is gone after this line.
        const DetailRow& detail = *list.declare(desk).detail;
        return db.first(from(detail.nn.table()).where(detail.nn == 7 && detail.nn1 == number));
    }

    Row employee;
};

TEST_F(FurtherLists, EachAddsANumberedStampedRowPrintsItAndItsTwinChangesNothing)
{
    for (const Case& list : cases) {
        SCOPED_TRACE(list.name.toStdString());
        const DetailList declared = list.declare(desk);
        const DetailRow& detail = *declared.detail;
        // Employee 7 has row 4, so the added row is number 5 and sits second in the window, at
        // index 1. Numbering that ignored the employee would give 10 because of employee 8's row
        // 9.
        db.insert(detail.nn.table(), {{detail.nn, 7}, {detail.nn1, 4}});
        db.insert(detail.nn.table(), {{detail.nn, 8}, {detail.nn1, 9}}); // another employee's
        ASSERT_TRUE(declared.print);
        EXPECT_EQ(declared.print->shifts.size() + 1, declared.print->columns.size()) << "a separator between each two";

        user.run([&] { showDetailList(desk, declared, employee, true); });
        EXPECT_EQ(user.screenName(), list.name);
        EXPECT_EQ(user.text("ФИО"), "Белова Анна Ильинична");
        user.click("Добавить пункт");
        const Row added = rowOf(list, 5);
        ASSERT_TRUE(added) << "the last number + 1";
        EXPECT_EQ(added[detail.nfil], 3);
        EXPECT_EQ(added[detail.sot], "Белова Анна Ильинична");
        EXPECT_TRUE(user.typeCell(1, list.header, list.typed));
        EXPECT_EQ(rowOf(list, 5).text(*list.field), list.typed);

        user.click("Печать в MS Word");
        user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
        ASSERT_FALSE(launcher.opened.empty());
        // The print has to contain the heading with the full name, each column's Word header where
        // it has one and its window header otherwise, and the typed value. Other paragraphs may be
        // there too.
        QStringList expected{declared.print->heading + "Белова Анна Ильинична"};
        for (const PrintedColumn& column : declared.print->columns)
            expected += column.wordHeader.isEmpty() ? column.header : column.wordHeader;
        expected += list.typed;
        // The opened documents pile up over the loop, so the last one is this list's print.
        EXPECT_THAT(paragraphsOf(launcher.opened.back()), IsSupersetOf(expected));
        user.click("Выход");

        user.run([&] { showDetailList(desk, declared, employee, false); });
        EXPECT_EQ(user.screenName(), list.name + "p");
        EXPECT_FALSE(user.sees("Добавить пункт"));
        EXPECT_FALSE(user.sees("Удалить пункт"));
        EXPECT_FALSE(user.typeCell(1, list.header, "другое"));
        user.doubleClickCell(1, list.header);
        EXPECT_EQ(user.screenName(), list.name + "p") << "no picker opens";
        // The twin shows the reminder switch only for a list that declares a reminder, and then
        // disabled.
        EXPECT_EQ(user.sees("Включить напоминание"), bool(declared.reminder));
        if (declared.reminder) {
            EXPECT_FALSE(user.canUse("Включить напоминание"));
        }
        EXPECT_TRUE(user.sees("Печать в MS Word"));
        user.click("Выход");
        EXPECT_EQ(rowOf(list, 5).text(*list.field), list.typed);
        EXPECT_EQ(db.count(rowsWith(detail.nn, 7)), 2);
    }
}

TEST_F(FurtherLists, ASalaryStartsFromTheCurrentPayTheFirstOnTheHireDay)
{
    using namespace oklad;
    user.run([&] { showDetailList(desk, salaries(desk), employee, true); });
    // The first click finds no salary row, so the new one takes the hire day and the contract's
    // term; the second finds one and starts today with no end date.
    user.click("Добавить пункт");
    user.click("Добавить пункт");
    const std::vector<Row> periods = db.rows(rowsWith(detail.nn, 7));
    ASSERT_THAT(periods, SizeIs(2));
    // The field names cross over: oklad::ktu takes the 4 000 of sotr::nadrub, while the 1.2 of
    // sotr::ktu goes to oklad::dop1.
    for (const Row& period : periods) {
        EXPECT_EQ(period[okl], Money::fromRoubles(40000));
        EXPECT_EQ(period[proktu], 10.0);
        EXPECT_EQ(period[ktu], Money::fromRoubles(4000));
        EXPECT_EQ(period[nadpro2], 5.0);
        EXPECT_EQ(period[nadrub2], Money::fromRoubles(2000));
        EXPECT_EQ(period[dop1], 1.2) << "the coefficient, not the allowance of the same name";
    }
    EXPECT_EQ(periods[0][dat1], Date(2024, 2, 1));
    EXPECT_EQ(periods[0][dat2], Date(2027, 1, 31)) << "the contract's term";
    EXPECT_EQ(periods[1][dat1], Date(2026, 5, 12)) << "a later one starts today";
    EXPECT_EQ(periods[1][dat2], Date());
    EXPECT_EQ(user.column("Оклад"), QStringList({"40 000,00", "40 000,00"}));
    user.click("Выход");

    // Within the employment: no later than the dismissal, no earlier than a hire still to come.
    for (const auto& [hired, dismissed, starts] : {std::tuple(Date(2024, 2, 1), Date(2026, 3, 31), Date(2026, 3, 31)),
                                                   std::tuple(Date(2026, 6, 1), Date(), Date(2026, 6, 1))}) {
        // Salary rows exist by now, so the start would be today, 12.05.2026, unless the employment
        // limits it: a dismissal on 31.03.2026 pulls it back, a hire on 01.06.2026 pushes it
        // forward. The employee is then read again so that the list is given the new dates.
        db.update(employee.id(), {{sotr::dattru, hired}, {sotr::duvol, dismissed}});
        user.run([&] { showDetailList(desk, salaries(desk), db.row(sotr::table, employee.id()), true); });
        user.click("Добавить пункт");
        EXPECT_EQ(db.last(rowsWith(detail.nn, 7))[dat1], starts);
        user.click("Выход");
    }
}

TEST_F(FurtherLists, EachOfficeSuiteColumnHoldsANumberAndADateColumnADate)
{
    // Of the table's 10 000 units, on the page that the print sets up, 600 hold "№пп" in 8 pt and 1 100 a date.
    for (const Case& list : cases) {
        const DetailPrint print = *list.declare(desk).print;
        const std::vector<tabular::Column> columns = tabular::shiftedColumns(int(print.columns.size()), print.shifts);
        for (size_t at = 0; at < columns.size(); ++at) {
            const QString& header = print.columns[at].header;
            SCOPED_TRACE((list.name + ": " + header).toStdString());
            // A header with "дат" in either case marks a date column, which needs 1 100 of 10 000,
            // or 11 % of the width; the others need 6 %.
            EXPECT_GE(columns[at].share, header.contains("дат", Qt::CaseInsensitive) ? 1100 : 600);
        }
    }
}

} // namespace
} // namespace tarvel::employees
