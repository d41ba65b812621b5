/*
 * Drives one employee's vacation list as a user would, by clicking, typing and closing windows,
 * and compares what the screen shows and the database holds. The fixture is a template over the
 * screen base, so checks that must hold in release 2.8 as well are written once in it and called
 * from a test for each. Opening an editable list already recalculates and stores dates, so the
 * order of inserting, opening and reading matters throughout. Later tests follow the dialogs
 * reached from the list, the user's rights, and the card button that may ask for name cases first.
 */
#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_details.h"
#include "data/hr_record.h"
#include "data/hr_vacations.h"
#include "data/settings.h"
#include "employees/employees.h"
#include "employees/vacations/vacations.h"
#include "store/connection.h"
#include "support/screen_test.h"

#include <QApplication>
#include <QTabWidget>

#include <limits>

namespace tarvel::employees {
namespace {

using namespace otpusk1;
using testing::ElementsAre;
using namespace std::chrono_literals;

// The base class depends on the template parameter, so its members have to be reached through
// this-> here; the tests below derive from a concrete instance and can name them directly.
template <class Screens>
class Vacations : public Screens {
protected:
    Vacations()
    {
        this->desk.settings.basaooo = 3;
        // The employee number 7 ties everything together: vacation() files its rows under it, and
        // the yearly-days dialog makes its row for it. The hire date and the dative are set
        // because later tests expect the first to be proposed and the second to keep the case
        // dialog away.
        const Values own{{sotr::nfam, 7},
                         {sotr::nfil, "3"},
                         {sotr::family, "Белова"},
                         {sotr::name, "Анна"},
                         {sotr::name1, "Ильинична"},
                         {sotr::dattru, Date(2020, 5, 17)},
                         {sotr::dpad, "Беловой Анне Ильиничне"}};
        belova = this->db.first(from(sotr::table).withId(this->db.insert(sotr::table, own)));
    }

    // With editable false the view form opens, which has a screen name of its own and writes no
    // dates on opening.
    void open(bool editable = true)
    {
        this->user.run([this, editable] { spotpusk(this->desk, belova, editable); });
    }
    // Inserts straight into the table, so the row has no calculated end or total until an editable
    // list opens or a cell is left.
    RowId vacation(const Values& values) { return this->db.insert(table, Values{{detail.nn, 7}} + values); }
    Row stored(RowId id) const { return this->db.first(from(table).withId(id)); }
    /// Writes the row as another program does, past what its fields read.
    void asAnotherProgram(RowId row, const QString& assignments)
    {
        // The assignments go into the statement as SQL text, which lets a case put a word into a
        // number column or a day that no calendar has; the row id is bound as a parameter. A
        // second connection keeps the write outside the one that the screens use.
        Connection(this->db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({"UPDATE otpusk1 SET " + assignments + " WHERE _id = ?", {row}});
    }
    /// The balance that the list shows as it opens, closed again.
    qint64 balanceOnOpening()
    {
        open();
        // toLongLong gives 0 for text that is no whole number, so a balance shown with hundredths
        // would be lost here. A caller that compares balances has to clear nast::otpusk first.
        const qint64 shown = this->user.text("Осталось дней отпуска").toLongLong();
        this->user.click("Выход");
        return shown;
    }

    /// A row that another program stored past what its fields read, or whose dates would fall past the calendar, is
    /// left as it stands however often the list opens, and moves the balance neither way.
    void expectOpeningLeavesWhatItCannotRead()
    {
        // This is the setting that the "hundredths" box of the yearly-days dialog turns on; with
        // it off the balance is a whole number.
        this->db.updateFirst({{nast::otpusk, false}});
        vacation({{detail.nn1, 1}, {nach, Date(2024, 8, 1)}, {koldn, 14}});
        const qint64 without = balanceOnOpening();
        const RowId row = vacation({{detail.nn1, 2}, {nach, Date(2025, 3, 3)}, {koldn, 10}, {dopot, 2}});
        const qint64 sound = balanceOnOpening();
        // The second row must cost its 10 + 2 days while it can be read. Otherwise the later
        // comparisons with the balance without it would prove nothing.
        ASSERT_EQ(sound, without - 12);
        // Taken after an opening, so these values include the dates and total that the list itself
        // wrote.
        const Values written = stored(row).allValues();
        // The cases cover counts too large or too small, words in place of figures, days that do
        // not exist, a year of five digits and a flag of 5. Each damages the row in one statement,
        // and the rest of it stays readable.
        const char* const cases[] = {
            "koldn = 9e18, vsego = 9e18",
            "koldn = 1e300",
            "koldn = -9e18",
            "koldn = 2147483647", // reads, but its end would fall past the calendar
            "dopot = 'два'",
            "nach = '12345-01-01'",
            "nach = 'garbage'",
            "nach = '2025-02-30'",
            "vsego = 'abc'",
            "vsego = -9e18",
            "okonch = '12345-01-01'",
            "pmm1 = 'garbage'",
            "period1 = '12345-01-01'",
            "neop = 5",
        };
        for (const char* stock : cases) {
            // Restoring the whole row first keeps the damage of one case out of the next.
            this->db.update(row, written);
            asAnotherProgram(row, stock);
            const Row before = stored(row);
            // The balance must equal the one without the row: an unreadable row counts as 0 days,
            // not as the 12 it had before.
            EXPECT_EQ(balanceOnOpening(), without) << stock;
            EXPECT_EQ(stored(row), before) << stock;
        }
        // 9e18 still fits a 64-bit integer, so the cell can show it digit for digit although it is
        // no usable day count.
        asAnotherProgram(row, "koldn = 9e18");
        open();
        EXPECT_THAT(this->user.column("Колич. дней"), ElementsAre("14", "9000000000000000000")) << "shown as stored";
    }
    /// A cell of the row's dates passed with nothing typed writes no date or total worked out from it over one that
    /// another program stored as no figure or day, in either release's way of ending the main part.
    void expectPassingACellOverWhatCannotBeReadChangesNothing()
    {
        const RowId row = vacation({{detail.nn1, 1}, {nach, Date(2026, 1, 5)}, {koldn, 12}, {dopot, 2}});
        // F2 starts editing and Tab leaves the cell with its text untouched, which is enough to
        // set off the recalculation in a sound row.
        const auto pass = [this](const QString& cell) {
            open();
            this->user.clickCell(0, cell);
            this->user.press(Qt::Key_F2);
            this->user.press(Qt::Key_Tab);
            this->user.click("Выход");
        };
        // This first pass lets the screen write its own dates and total. With them as the starting
        // point, a later difference can come only from the damaged value.
        pass("Колич. дней"); // the dates as passing a cell gives them
        const Values sound = stored(row).allValues();
        const std::pair<const char*, const char*> cases[] = {
            {"vsego = 2.5", "Колич. дней"},        {"vsego = 2.5", "Дней доп. отп."},
            {"vsego = 2.5", "Начало отпуска"},     {"vsego = 'н/д'", "Колич. дней"},
            {"okonch = 'garbage'", "Колич. дней"}, {"pmm1 = '2026-02-30'", "Дней доп. отп."},
        };
        for (const auto& [stock, cell] : cases) {
            this->db.update(row, sound);
            asAnotherProgram(row, stock);
            const Row before = stored(row);
            pass(cell);
            EXPECT_EQ(stored(row), before) << stock << " passing " << cell;
        }
    }
    /// Picks the kind in the leave-kind directory that has opened.
    void pickKind(const QString& kind)
    {
        // A failed ASSERT ends this helper alone; the test that called it runs on.
        ASSERT_EQ(this->user.screenName(), "vidott");
        // indexOf gives -1 for a kind that is not listed, which the next check catches before the
        // click.
        const int at = int(this->user.column("Вид отпуска").indexOf(kind));
        ASSERT_GE(at, 0) << kind.toStdString();
        this->user.clickCell(at, "Вид отпуска");
        this->user.click("Ввод");
    }

    // Read once, when the fixture is built. Tests that look for a later change to the employee
    // query the table again by its id.
    Row belova;
};

using VacationsScreen = Vacations<ScreenTest>;
using VacationsScreen28 = Vacations<Release28ScreenTest>;

TEST_F(VacationsScreen, NewRowsTakeTheCounterTheNextNumberAndTheBranchAndStandByTheirNumbers)
{
    // The two rows go in with the higher number first, so the order 2, 5 on the screen comes from
    // sorting and not from insertion.
    vacation({{detail.nn1, 5}, {n0, 40}});
    vacation({{detail.nn1, 2}, {n0, 41}});
    // Were this row counted, the next number would be 10 instead of 6.
    this->db.insert(table, {{detail.nn, 8}, {detail.nn1, 9}}); // another employee's
    db.updateFirst({{ln3.pn, 41}});
    open();
    EXPECT_EQ(user.screenName(), "spotpusk");
    EXPECT_EQ(user.title(), "Сведения об отпусках");
    EXPECT_EQ(user.headers(),
              QStringList({"№пп", "Вид отпуска", "Начало отпуска", "Колич. дней", "Дней доп. отп.", "Всего дней",
                           "Окончание отпуска", "Начало периода", "Окончание периода", "№ приказа", "Дата приказа",
                           "Основание", "Вид дополнительного отпуска", "Основание дополнительного отпуска",
                           "Год. доп. отп.", "Дорога", "Закрыто"}));
    EXPECT_THAT(user.column("№пп"), ElementsAre("2", "5"));

    // The counter stands at 41, so this row gets 42 and the second new one 43. Typing 1 over the
    // first one's number moves it to the front, which leaves 5 as the last, and the second
    // therefore becomes 6.
    user.click("Добавить пункт");
    EXPECT_TRUE(user.typeCell(2, "№пп", "1")) << "the number may be typed over";
    user.click("Добавить пункт");
    QStringList rows;
    for (const Row& row : db.rows(rowsWith(detail.nn, 7).orderedBy(detail.nn1)))
        rows << row.text(detail.nn1) + ':' + row.text(n0) + ':' + row.text(detail.nfil);
    EXPECT_THAT(rows, ElementsAre("1:42:3", "2:41:0", "5:40:0", "6:43:3"))
        << "a new row follows the last in the screen's order, takes the next id and keeps the branch";
    EXPECT_THAT(user.column("№пп"), ElementsAre("1", "2", "5", "6"));
}

TEST_F(VacationsScreen, LeavingAStartADayCountOrTheAdditionalKindRecalculatesTheRowChangedOrNot)
{
    const RowId row = vacation({{detail.nn1, 1}, {nach, Date(2026, 1, 5)}, {koldn, 14}});
    open();
    // The holiday is added after the list has opened, so the dates written on opening cannot
    // include it. An end on 19 January instead of 18 shows that leaving the cell calculated afresh
    // with the present calendar.
    db.insert(rasp::table, {{rasp::prdat, Date(2026, 1, 7)}});
    const auto endAfterLeaving = [&](const QString& cell) {
        // Blanking the end and the total behind the screen's back makes a recalculation visible
        // even though the cell is retyped with the text it already has.
        db.update(row, {{okonch, Date()}, {vsego, 0}});
        EXPECT_TRUE(user.typeCell(0, cell, user.column(cell).at(0))) << cell.toStdString();
        user.clickCell(0, "№пп"); // the cell is left
        return stored(row)[okonch];
    };
    for (const QString cell : {"Начало отпуска", "Колич. дней", "Дней доп. отп.", "Вид дополнительного отпуска"}) {
        EXPECT_EQ(endAfterLeaving(cell), Date(2026, 1, 19)) << cell.toStdString();
        // The holiday moves the end by a day but is not part of the total, which stays at 14.
        EXPECT_EQ(stored(row)[vsego], 14) << cell.toStdString();
    }
    EXPECT_TRUE(endAfterLeaving("Основание").isEmpty()) << "other cells leave the dates alone";
}

TEST_F(VacationsScreen, ADayCountWhoseDatesFallPastTheCalendarIsRefusedWithNothingStored)
{
    const RowId row = vacation({{detail.nn1, 1}, {nach, Date(2026, 1, 5)}, {koldn, 14}});
    open();
    // Entering the count that is already there settles the end on 18 January, so there is a real
    // date to compare after the refusal.
    EXPECT_TRUE(user.typeCell(0, "Колич. дней", "14"));
    user.clickCell(0, "№пп");
    const Row before = stored(row);
    // Three million days are over 8,200 years, which takes the end past the year 10000.
    user.typeCell(0, "Колич. дней", "3000000");
    user.answer("«Колич. дней» 3000000 даёт «Окончание отпуска»: слишком большое число.");
    EXPECT_EQ(stored(row)[koldn], 14);
    EXPECT_EQ(stored(row)[okonch], before[okonch]);
    EXPECT_EQ(before[okonch], Date(2026, 1, 18));
}

TEST_F(VacationsScreen, OpeningLeavesARowThatItCannotReadAsStoredAndCountsItAsNothing)
{
    expectOpeningLeavesWhatItCannotRead();
}

TEST_F(VacationsScreen28, OpeningLeavesARowThatItCannotReadAsStoredAndCountsItAsNothing)
{
    expectOpeningLeavesWhatItCannotRead();
}

TEST_F(VacationsScreen, PassingACellOfTheDatesOverWhatCannotBeReadChangesNothing)
{
    expectPassingACellOverWhatCannotBeReadChangesNothing();
}

TEST_F(VacationsScreen28, PassingACellOfTheDatesOverWhatCannotBeReadChangesNothing)
{
    expectPassingACellOverWhatCannotBeReadChangesNothing();
}

TEST_F(VacationsScreen, TypingBesideAStartThatCannotBeReadWritesOnlyWhatWasTyped)
{
    const RowId row = vacation({{detail.nn1, 1}, {nach, Date(2026, 1, 5)}, {koldn, 14}});
    open();
    // The first opening stores the end, 18 January. It has to be there before the start is
    // damaged, or the final comparison could not show that it survives.
    user.click("Выход");
    asAnotherProgram(row, "nach = '12345-01-01'");
    const Row before = stored(row);
    ASSERT_EQ(before[okonch], Date(2026, 1, 18));
    open();
    EXPECT_TRUE(user.typeCell(0, "Колич. дней", "20"));
    user.clickCell(0, "№пп");
    // Twenty days from 5 January would end on the 24th; with no readable start the stored 18
    // January and the total of 14 remain.
    EXPECT_EQ(stored(row), before.with({{koldn, 20}})) << "the end and the total stay as they were";
}

// The choosers copy two things from the directory, the name and the unpaid flag: neop for the main
// kind, neop1 for the additional one. Typing into the cell changes the name alone, so the flag may
// then belong to the kind picked earlier.
TEST_F(VacationsScreen, TheKindChoosersWriteTheKindWithItsFlagAndACloseWithoutAChoiceNothing)
{
    const RowId row = vacation({{detail.nn1, 1}, {nach, Date(2026, 1, 5)}, {koldn, 3}, {okonch, Date(2026, 1, 7)}});
    open();
    user.clickCell(0, "Вид отпуска");
    pickKind("За свой счет");
    EXPECT_EQ(stored(row).text(otpusk1::vidot), "За свой счет");
    EXPECT_TRUE(stored(row)[neop]);
    EXPECT_EQ(stored(row)[okonch], Date(2026, 1, 7)) << "the main kind recalculates nothing by itself";

    user.doubleClickCell(0, "Вид дополнительного отпуска");
    pickKind("Учебный");
    EXPECT_EQ(stored(row).text(dop3), "Учебный");
    EXPECT_FALSE(stored(row)[neop1]);

    user.clickCell(0, "Вид отпуска");
    ASSERT_EQ(user.screenName(), "vidott");
    // Closing the directory must leave both the kind and its flag from the first choice.
    user.closeWindow();
    EXPECT_EQ(stored(row).text(otpusk1::vidot), "За свой счет");
    EXPECT_TRUE(stored(row)[neop]);

    ASSERT_TRUE(user.typeCell(0, "Вид отпуска", "ежегодный"));
    EXPECT_TRUE(stored(row)[neop]) << "typing changes only the text";
}

TEST_F(VacationsScreen, LeavingTheWorkingYearsStartSetsItsEndOverWhatWasTyped)
{
    const RowId row = vacation({{detail.nn1, 1}});
    open();
    // The end is typed first on purpose: entering the start afterwards replaces 1 June with 31
    // December, and emptying the start empties the end.
    ASSERT_TRUE(user.typeCell(0, "Окончание периода", "01.06.2024"));
    ASSERT_TRUE(user.typeCell(0, "Начало периода", "01.01.2024"));
    EXPECT_EQ(stored(row)[period2], Date(2024, 12, 31));
    ASSERT_TRUE(user.typeCell(0, "Начало периода", ""));
    EXPECT_TRUE(stored(row)[period2].isEmpty());
}

TEST(WorkingYear, EndsTheDayBeforeTheSameDayAYearLater)
{
    // A fixed number of days would not do, as 1 January 2024 to 31 December spans 366. From 29
    // February 2024 the end is 28 February 2025; moving the start to the 28th before stepping back
    // a day would give the 27th.
    const std::pair<Date, Date> cases[] = {
        {Date(2023, 3, 15), Date(2024, 3, 14)}, {Date(2024, 1, 1), Date(2024, 12, 31)},
        {Date(2024, 2, 29), Date(2025, 2, 28)}, // no 29 February the year after
        {Date(2023, 3, 1), Date(2024, 2, 29)},  {Date(), Date()},
    };
    for (const auto& [start, end] : cases)
        EXPECT_EQ(workingYearEnd(start), end) << start.text().toStdString();
}

TEST_F(VacationsScreen, TheYearlyDaysComeFromTheRegimeByItsTrimmedNameAndAre28Otherwise)
{
    // Spaces around the name are ignored both in the directory and on the employee, but case is
    // not: the two spellings give 31 and 35. A regime that is not listed, or none, gives 28.
    db.insert(dop2::table, {{dop2::nam, "  ненормированный "}, {dop2::dney, 31}});
    db.insert(dop2::table, {{dop2::nam, "Ненормированный"}, {dop2::dney, 35}});
    const std::pair<QString, int> cases[] = {
        {" ненормированный", 31}, {"Ненормированный", 35}, {"сменный", 28}, {"", 28}};
    for (const auto& [regime, days] : cases) {
        db.update(belova.id(), {{sotr::reshim, regime}});
        EXPECT_EQ(yearlyLeaveDays(db, db.first(from(sotr::table))), days) << regime.toStdString();
    }
}

TEST_F(VacationsScreen, TheRegimeIsPickedWithItsDaysAndStoredOnTheEmployee)
{
    db.insert(dop2::table, {{dop2::nam, "сменный"}, {dop2::dney, 30}});
    open();
    user.click("Режим труда");
    ASSERT_EQ(user.screenName(), "spdop2");
    EXPECT_THAT(user.column("Дней отпуска в году"), ElementsAre("30"));
    // No row is clicked first; with a single regime in the list, confirming takes that one.
    user.click("Ввод");
    EXPECT_EQ(db.first(from(sotr::table).withId(belova.id())).text(sotr::reshim), "сменный");
    EXPECT_EQ(user.text("Режим труда"), "сменный");
}

TEST_F(VacationsScreen, TheHolidayCalendarKeepsTheDatesTyped)
{
    open();
    user.click("Праздничные дни");
    ASSERT_EQ(user.screenName(), "rasp");
    user.click("Добавить пункт");
    ASSERT_TRUE(user.typeCell(0, "Праздничный день", "07.01.2026"));
    user.click("Выход");
    ASSERT_EQ(db.rows(from(rasp::table)).size(), 1);
    EXPECT_EQ(db.first(from(rasp::table))[rasp::prdat], Date(2026, 1, 7));
}

TEST_F(VacationsScreen, TheYearlyDaysDialogMakesTheEmployeesRowAndProposesTheHireDate)
{
    open();
    user.click("Установка количества дней отпуска за год");
    ASSERT_EQ(user.screenName(), "vopros1");
    // The row exists as soon as the dialog opens, before anything is entered, and its start date
    // is still empty.
    ASSERT_EQ(db.count(rowsWith(sotrdop::nfam, 7)), 1) << "made at once, with the employee number only";
    EXPECT_TRUE(db.first(rowsWith(sotrdop::nfam, 7))[sotrdop::sdati].isEmpty());
    // With no date stored, ticking the box fills in the hire date, 17 May 2020. Once a date has
    // been entered, a further click must not bring the hire date back.
    user.click("Количество оставшихся дней считать с ");
    EXPECT_EQ(db.first(rowsWith(sotrdop::nfam, 7))[sotrdop::sdati], Date(2020, 5, 17));
    user.fill("Количество оставшихся дней считать с ", "01.02.2021");
    user.click("Количество оставшихся дней считать с ");
    EXPECT_EQ(db.first(rowsWith(sotrdop::nfam, 7))[sotrdop::sdati], Date(2021, 2, 1)) << "a date is kept";
    user.click("Количество оставшихся дней с сотыми долями");
    EXPECT_TRUE(db.first(from(nast::table))[nast::otpusk]);
    user.closeWindow();
    EXPECT_EQ(user.screenName(), "spotpusk");
}

TEST_F(VacationsScreen, TheRightsForbidAddingDeletingOrAnyChange)
{
    vacation({{detail.nn1, 1}});
    // Gives one mark for each thing still possible: + adding, - deleting, e typing in a cell, r
    // the reminder.
    const auto opened = [this](bool SectionRights::* forbidden) {
        // The rights are rebuilt for each call, so a ban from the call before does not linger, and
        // they are set before the list opens.
        desk.rights.employees = {.open = true};
        desk.rights.employees.*forbidden = true;
        open();
        const QString seen = QString(user.sees("Добавить пункт") ? "+" : "") + (user.sees("Удалить пункт") ? "-" : "")
                             + (user.typeCell(0, "Основание", "x") ? "e" : "")
                             + (user.canUse("Напоминать за ") ? "r" : "");
        user.closeWindow();
        return seen;
    };
    EXPECT_EQ(opened(&SectionRights::noAdding), "-er");
    EXPECT_EQ(opened(&SectionRights::noDeleting), "+er");
    // Forbidding edits takes away adding, deleting and the reminder as well, although their own
    // bans are not set.
    EXPECT_EQ(opened(&SectionRights::noEditing), "");
}

TEST_F(VacationsScreen, TheViewCardsFormChangesNothing)
{
    const RowId row = vacation({{detail.nn1, 1}, {nach, Date(2026, 1, 5)}, {koldn, 14}});
    open(false);
    EXPECT_EQ(user.screenName(), "spotpuskp");
    EXPECT_FALSE(user.sees("Добавить пункт"));
    EXPECT_FALSE(user.typeCell(0, "Колич. дней", "20"));
    // The editable list would have stored an end of 18 January for this row on opening.
    EXPECT_TRUE(stored(row)[okonch].isEmpty()) << "no row is written";
    EXPECT_TRUE(user.sees("Рассчитать отпуск"));
    EXPECT_TRUE(user.sees("Отпуск (Т-6)"));
}

TEST_F(VacationsScreen28, TheOlderReleaseHasNoReminderNoClosedColumnAndAPassiveAdditionalKind)
{
    const RowId row = vacation({{detail.nn1, 1}, {nach, Date(2026, 1, 5)}, {koldn, 14}});
    open();
    EXPECT_EQ(user.headers().size(), 16);
    EXPECT_FALSE(user.headers().contains("Закрыто"));
    EXPECT_FALSE(user.sees("Включить напоминание"));
    // Blanked after opening, which may have written an end; the date would return if leaving the
    // additional kind recalculated the row, as it does in the newer release.
    db.update(row, {{okonch, Date()}});
    user.typeCell(0, "Вид дополнительного отпуска", "учебный");
    user.clickCell(0, "№пп");
    EXPECT_TRUE(stored(row)[okonch].isEmpty());
}

/// The card's button, which has the cases of the name asked for where the dative is missing.
class VacationsButton : public VacationsScreen {
protected:
    // The body of this destructor runs before the members are destroyed, so the screens end while
    // the Selection that the card was given still exists.
    ~VacationsButton() override { endScreens(); }

    void openFromCard(void (*card)(Desk&, Selection&), const QString& button = "Отпуска")
    {
        // Assigning a new Selection destroys the previous one, so a test has to close the earlier
        // card before it calls this again.
        employees = std::make_unique<Selection>(db, from(sotr::table), desk.access(desk.rights.employees));
        user.run([this, card] { card(desk, *employees); });
        // The button is on the card's last tab. Hidden top-level windows are passed over, and so
        // are visible ones without tabs.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* tabs = top->isVisible() ? top->findChild<QTabWidget*>() : nullptr)
                tabs->setCurrentIndex(tabs->count() - 1);
        user.click(button);
    }

    std::unique_ptr<Selection> employees;
};

TEST_F(VacationsButton, AsksForTheCasesOnlyWhereTheDativeIsMissing)
{
    openFromCard(kartso1);
    EXPECT_EQ(user.screenName(), "spotpusk");
    // The first close ends the vacation list, the second the card beneath it.
    user.closeWindow();
    user.closeWindow();

    db.update(belova.id(), {{sotr::dpad, ""}});
    openFromCard(kartso1);
    ASSERT_EQ(user.screenName(), "padeg");
    // Closing the case dialog without filling it in does not stop the vacations from opening. The
    // dative stays empty, which is why the view card below asks again.
    user.closeWindow();
    EXPECT_EQ(user.screenName(), "spotpusk");
    user.closeWindow();
    user.closeWindow();

    openFromCard(kartso);
    ASSERT_EQ(user.screenName(), "padeg") << "the view card fills them in too, for whoever may edit the employee";
    user.closeWindow();
    EXPECT_EQ(user.screenName(), "spotpuskp");
}

TEST_F(VacationsButton, TheOtherOrdersAskWhereTheGenitiveIsMissing)
{
    db.update(belova.id(), {{sotr::rpad, ""}});
    openFromCard(kartso1);
    EXPECT_EQ(user.screenName(), "spotpusk") << "the vacations need only the dative";
    user.closeWindow();
    user.closeWindow();

    for (const char* button : {"Переводы", "Поощрения, награжд.", "Командировки"}) {
        SCOPED_TRACE(button);
        // The genitive is emptied for each button, so every round starts with it missing whatever
        // the round before did.
        db.update(belova.id(), {{sotr::rpad, ""}});
        openFromCard(kartso, button);
        ASSERT_EQ(user.screenName(), "padeg");
        // Three windows are stacked by now: the case dialog, the screen behind the button and the
        // card. All must go before the next card is opened.
        user.closeWindow();
        user.closeWindow();
        user.closeWindow();
    }
}

} // namespace
} // namespace tarvel::employees
