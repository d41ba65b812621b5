/*
 * Follows a leave order from its dates to its paper. The first group of tests calls the rules
 * directly: a vacation row and the holidays give periods, and the periods give the Russian date
 * phrases. The second group presses the order button in a vacations grid and walks through the
 * registration, date and print screens. Those tests share one employee, one branch counter and a
 * fixed clock, and read the outcome from the preview, the grid, the journal and the stored row.
 * Steps inside a test build on what earlier steps stored, so their order matters.
 */
#include "employees/vacations/leave_order.h"

#include "data/hr_orders.h"
#include "data/hr_vacations.h"
#include "data/settings.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/staff/detail_list.h"
#include "employees/vacations/rules/leave_order.h"
#include "office/templates.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/printing.h"
#include "support/screen_test.h"
#include "ui/button.h"

#include <QRegularExpression>

namespace tarvel::employees {
namespace {

using namespace otpusk1;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// 1 to 8 January 2024, a holiday a row.
void newYearHolidays(Store& db)
{
    // The eight days are adjacent on purpose: an end pushed off one holiday lands on the next,
    // which the cases that count rounds depend on.
    for (int day = 1; day <= 8; ++day)
        db.insert(rasp::table, {{rasp::prdat, Date(2024, 1, day)}});
}

// Supplies vacation rows of employee 1 to the date rules, which are called without any screen.
class LeavePeriodsTest : public DataFolderTest {
protected:
    // The holidays are stored before a test body starts, so a test that reads them with
    // Holidays::of(db) finds all eight.
    LeavePeriodsTest() { newYearHolidays(db); }

    // Inserts and reads back, so the rules get a stored Row as they do in the program. Where both
    // operands of the sum name a field, the right one wins.
    Row vacation(Values values) { return db.row(table, db.insert(table, Values{{detail.nn, 1}} + values)); }

    /// A leave of `main` and `additional` days from `start`, with its total as the screen keeps it.
    Row leave(Date start, int main, int additional, Values more = {})
    {
        // `more` stands last so that a case can replace a field set here: {vsego, 12} overrides
        // the sum 7 + 3 = 10.
        return vacation(Values{{nach, start}, {koldn, main}, {dopot, additional}, {vsego, main + additional}} + more);
    }
};

// A part first runs its plain number of days, then its end moves on by the holidays it covers,
// again and again as the move covers more. Seven days from 29 December end on 4 January; four
// holidays are inside, so the end goes to 8 January, which takes in four more and gives 12
// January.
TEST_F(LeavePeriodsTest, EachPartIsLengthenedByTheHolidaysInsideItAndTheWholeFollowsTheStoredTotal)
{
    // Seven days from here reach into the holidays, and four days end exactly on the first of
    // them, 1 January.
    const Date newYearsEve(2023, 12, 29);
    // Seven days from here end on 31 December, so the main part meets no holiday and only what
    // follows it can be lengthened.
    const Date christmas(2023, 12, 25);
    // `end` is computed from the stored total, apart from the parts. With a total of 12 from 25
    // December the plain end is 5 January and the eight holidays make it 13 January, although the
    // parts add up to 10 days. With no main days mainEnd is the day before the start, and with no
    // additional days additionalStart is the day after mainEnd, so neither date alone tells that a
    // part exists.
    const struct {
        const char* why;
        Row vacation;
        Release release;
        Date mainEnd, additionalStart, end;
    } cases[] = {
        {"both parts across the holidays", leave(newYearsEve, 7, 3), Release::V29, Date(2024, 1, 12), Date(2024, 1, 13),
         Date(2024, 1, 15)},
        {"a study main part is not lengthened, the additional part is",
         leave(newYearsEve, 7, 3, {{otpusk1::vidot, "учебный отпуск"}}), Release::V29, Date(2024, 1, 4),
         Date(2024, 1, 5), Date(2024, 1, 11)},
        {"a main part that ends on 31 December", leave(christmas, 7, 3), Release::V29, Date(2023, 12, 31),
         Date(2024, 1, 1), Date(2024, 1, 11)},
        {"an unpaid additional part is not lengthened", leave(christmas, 7, 3, {{neop1, true}}), Release::V29,
         Date(2023, 12, 31), Date(2024, 1, 1), Date(2024, 1, 3)},
        {"holidays one by one, nine rounds", leave(newYearsEve, 4, 0), Release::V29, Date(2024, 1, 9),
         Date(2024, 1, 10), Date(2024, 1, 9)},
        {"the same in release 2.8, four rounds", leave(newYearsEve, 4, 0), Release::V28, Date(2024, 1, 5),
         Date(2024, 1, 6), Date(2024, 1, 5)},
        {"no main days", leave(christmas, 0, 10), Release::V29, Date(2023, 12, 24), christmas, Date(2024, 1, 11)},
        {"the stored total, not the parts' sum, ends the leave", leave(christmas, 7, 3, {{vsego, 12}}), Release::V29,
         Date(2023, 12, 31), Date(2024, 1, 1), Date(2024, 1, 13)},
        {"a kind that only contains an exempt text is lengthened",
         leave(newYearsEve, 7, 0, {{otpusk1::vidot, "отпуск учебный"}}), Release::V29, Date(2024, 1, 12),
         Date(2024, 1, 13), Date(2024, 1, 12)},
    };
    // Read once for all cases, as the calendar is the same for each of them; the release is what
    // changes the number of rounds.
    const Holidays holidays = Holidays::of(db);
    for (const auto& c : cases) {
        // Release 2.8 stops after four rounds: the end goes from 1 January to 5 January, itself a
        // holiday, while the later release carries on to 9 January.
        const LeavePeriods periods = leavePeriods(c.vacation, holidays, c.release);
        EXPECT_EQ(periods.start, c.vacation[nach]) << c.why;
        EXPECT_EQ(periods.mainEnd, c.mainEnd) << c.why;
        EXPECT_EQ(periods.additionalStart, c.additionalStart) << c.why;
        EXPECT_EQ(periods.end, c.end) << c.why;
    }
}

// A phrase needs both of its dates and, for a part, at least one day. Anything less gives an empty
// phrase, not half a sentence.
TEST_F(LeavePeriodsTest, APhraseNamesBothEndsAndAPartOfNoDaysOrADateMissingHasNone)
{
    // Only the first case has a full working year. The last one has just its beginning, which must
    // not produce a phrase.
    const Values year{{period1, Date(2024, 3, 15)}, {period2, Date(2025, 3, 14)}};
    // Expected phrases stand in the order working year, main, additional, whole. With one part
    // missing, the whole leave has the same phrase as the part that is there.
    const struct {
        const char* why;
        Row vacation;
        LeavePhrases phrases;
    } cases[] = {
        {"both parts",
         leave(Date(2025, 5, 1), 28, 3, year),
         {"с \"15\" марта 2024 года по \"14\" марта 2025 года", "с \"1\" мая 2025 года по \"28\" мая 2025 года",
          "с \"29\" мая 2025 года по \"31\" мая 2025 года", "с \"1\" мая 2025 года по \"31\" мая 2025 года"}},
        {"a main part to the month's end, the next part in the next month",
         leave(Date(2025, 6, 3), 28, 7),
         {{},
          "с \"3\" июня 2025 года по \"30\" июня 2025 года",
          "с \"1\" июля 2025 года по \"7\" июля 2025 года",
          "с \"3\" июня 2025 года по \"7\" июля 2025 года"}},
        {"main days only",
         leave(Date(2025, 6, 3), 14, 0),
         {{},
          "с \"3\" июня 2025 года по \"16\" июня 2025 года",
          {},
          "с \"3\" июня 2025 года по \"16\" июня 2025 года"}},
        {"additional days only",
         leave(Date(2025, 6, 3), 0, 5),
         {{}, {}, "с \"3\" июня 2025 года по \"7\" июня 2025 года", "с \"3\" июня 2025 года по \"7\" июня 2025 года"}},
        {"no start and half a working year", leave(Date(), 14, 3, {{period1, Date(2024, 3, 15)}}), {}},
    };
    // The holiday list is empty here, so the expected dates are plain day counts: 28 days from 3
    // June end on 30 June, and the next 7 run from 1 to 7 July.
    for (const auto& c : cases) {
        const LeavePhrases phrases = leavePhrases(c.vacation, leavePeriods(c.vacation, Holidays(), Release::V29));
        EXPECT_EQ(phrases.workingYear, c.phrases.workingYear) << c.why;
        EXPECT_EQ(phrases.main, c.phrases.main) << c.why;
        EXPECT_EQ(phrases.additional, c.phrases.additional) << c.why;
        EXPECT_EQ(phrases.whole, c.phrases.whole) << c.why;
    }
}

/// An employee with vacations, in a list of them that offers the order as the vacations screen does.
class LeaveOrderTest : public ScreenTest {
protected:
    LeaveOrderTest()
    {
        // With this setting and without document forms the order is shown in the preview, where
        // the first test reads it.
        desk.settings.oof = false;
        desk.settings.basaooo = 1;
        desk.settings.basaooo1 = "Главный офис";
        // Registration takes its number from the branch counter; a test that switches this off
        // gets the row's own number instead.
        desk.settings.avtoprik = true;
        desk.settings.requisites = db.first(chtek::table);
        // The blanks around the prefix and the suffix are deliberate: the printed number must come
        // out as П-15/о, without them.
        db.updateAll(rowsWith(chbas::nn, 1),
                     {{chbas::nompri, 15}, {chbas::prefpri1, " П- "}, {chbas::prefpri2, " /о "}});
        const Values own{{sotr::nfam, 7},       {sotr::nfil, "1"},          {sotr::family, "Белова"},
                         {sotr::name, "Анна"},  {sotr::name1, "Ильинична"}, {sotr::tn, "0042"},
                         {sotr::spod, "Касса"}, {sotr::doltru, "Кассир"}};
        // Kept as a Row because the grid is opened for it; it has to be read after the insert to
        // carry its stored identity.
        belova = db.row(sotr::table, db.insert(sotr::table, own));
        // Both holidays fall inside the leave that addLeave() stores, and so lengthen its main
        // part by two days.
        db.insert(rasp::table, {{rasp::prdat, Date(2025, 5, 1)}});
        db.insert(rasp::table, {{rasp::prdat, Date(2025, 5, 9)}});
    }

    // Stores the leave that the order is made for: 14 main days from 28 April would end on 11 May,
    // and the holidays of 1 and 9 May move that to 13 May. The 3 additional days then run from 14
    // to 16 May. Entries in `more` replace the defaults, but the total is not recomputed, so a
    // test that changes the days must pass vsego as well.
    void addLeave(Values more = {})
    {
        db.insert(table, Values{{detail.nn, 7},
                                {detail.nn1, 1},
                                {n0, 1},
                                {otpusk1::vidot, "Ежегодный основной оплачиваемый"},
                                {dop3, "Ежегодный дополнительный оплачиваемый"},
                                {nach, Date(2025, 4, 28)},
                                {koldn, 14},
                                {dopot, 3},
                                {vsego, 17},
                                {period1, Date(2024, 9, 1)},
                                {period2, Date(2025, 8, 31)}}
                             + more);
    }

    // Shows the grid with the order button. Call it after the rows are stored and the settings
    // made; `editable` false gives the read-only list.
    void open(bool editable = true)
    {
        const DetailList vacations{
            .name = "vacations",
            .title = "Сведения об отпусках",
            .detail = &detail,
            .columns = {Column{detail.nn1, "№пп"}, Column{nach, "Начало"}, Column{plus, "№ приказа"},
                        Column{dapri, "Дата приказа"}},
            .logSubject = "отпуска сотрудника ",
            .buttons =
                [this](RecordList& list, const Row& employee) {
                    // The list is captured by reference because the order has to refresh the grid
                    // that is on the screen, while the employee is copied into the handler.
                    return Items{button("Отпуск (Т-6)", [this, &list, employee] { leaveOrder(desk, list, employee); })};
                },
        };
        user.run([this, vacations, editable] { showDetailList(desk, vacations, belova, editable); });
    }

    // One string per registered order: number, date, title and employee, parted by bars. An empty
    // number therefore shows as a leading bar.
    QStringList journal() const
    {
        QStringList rows;
        for (const Row& order : db.rows(from(prikj::table)))
            rows << order.text(prikj::nom) + '|' + order[prikj::datt].text() + '|' + order.text(prikj::namprik) + '|'
                        + order.text(prikj::nakogo);
        return rows;
    }

    // Reads the database anew on each call, so it shows what was saved and not what the grid
    // displays. It relies on the tests storing a single leave.
    Row stored() const { return db.first(from(table)); }

    Row belova;
};

// Registers twice. The first run uses the counter, 15, and leaves 16 behind; the second finds no
// branch row and falls back to the bare number 1.
TEST_F(LeaveOrderTest, ARegisteredOrderTakesTheBranchNumberAndTodayAndShowsThemInTheGrid)
{
    addLeave();
    open();
    // Taken after the grid is opened, so that log rows written by the opening do not count against
    // the order.
    const QStringList logged = eventLog();
    user.click("Отпуск (Т-6)");
    ASSERT_EQ(user.screenName(), "nopet");
    EXPECT_TRUE(user.sees("Белова Анна Ильинична"));
    user.click("Зарегистрировать и сформировать");
    ASSERT_EQ(user.screenName(), "vibprint") << "the registration gave the date, which is not asked";
    user.click("Просмотр");
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("Т-6"), Mentions("0301005"), Mentions("о предоставлении отпуска работнику"),
                      Mentions("П-15/о"), Mentions("14.03.2025"), Mentions("Белова Анна Ильинична"), Mentions("0042"),
                      Mentions("Касса"), Mentions("Кассир"),
                      Mentions("за период работы с \"1\" сентября 2024 года по \"31\" августа 2025 года"),
                      Mentions("ежегодный основной оплачиваемый отпуск"),
                      Mentions("с \"28\" апреля 2025 года по \"13\" мая 2025 года"),
                      Mentions("ежегодный дополнительный оплачиваемый"),
                      Mentions("с \"14\" мая 2025 года по \"16\" мая 2025 года"),
                      Mentions("с \"28\" апреля 2025 года по \"16\" мая 2025 года"), Mentions("ознакомлен")))
        << "the first and the ninth of May lengthen the main part";
    user.closeWindow();
    EXPECT_EQ(user.column("№ приказа"), QStringList({"П-15/о"}));
    EXPECT_EQ(user.column("Дата приказа"), QStringList({"14.03.2025"}));
    EXPECT_THAT(journal(),
                ElementsAre("П-15/о|14.03.2025|Приказ о предоставлении отпуска работнику (Т-6)|Белова Анна Ильинична"));
    EXPECT_EQ(db.first(rowsWith(chbas::nn, 1))[chbas::nompri], 16);
    EXPECT_EQ(eventLog(), logged) << "an order writes no log row";

    // Without the branch row there is no counter, prefix or suffix to draw on.
    db.removeAll(from(chbas::table));
    // Moves today to 17 March. Had the second registration written today's date again, the grid
    // would no longer show 14.03.2025.
    clock.moment = clock.moment.addDays(3);
    user.click("Отпуск (Т-6)");
    user.click("Зарегистрировать и сформировать");
    user.click("Отмена");
    EXPECT_EQ(user.column("№ приказа"), QStringList({"1"})) << "a branch without its row: no prefix, no suffix";
    EXPECT_EQ(user.column("Дата приказа"), QStringList({"14.03.2025"})) << "a date already there stays";
    EXPECT_THAT(journal(), SizeIs(2)) << "the registration stands when nothing is printed";
}

// Walks one row through four states: cancelled at the first question, cancelled at the date, dated
// but not printed, and registered with the date it already has. The date is saved as soon as it is
// entered, before the print choice, which is why the later presses do not ask for it.
TEST_F(LeaveOrderTest, AnOrderDateIsAskedOnlyOfARowWithoutOneAndKeptWhateverFollows)
{
    addLeave();
    // The counter must stay at 15 throughout, as the last line of the test checks.
    desk.settings.avtoprik = false;
    open();
    // Cancelling the first question must leave nothing behind, or the next press would not get as
    // far as asking for a date.
    user.click("Отпуск (Т-6)");
    user.click("Отмена");
    user.click("Отпуск (Т-6)");
    user.click("Только сформировать");
    ASSERT_EQ(user.screenName(), "dappr");
    EXPECT_EQ(user.text("Дата приказа"), "14.03.2025") << "today is proposed";
    user.click("Отмена");
    EXPECT_EQ(user.screenName(), "vacations") << "no date, no order";
    EXPECT_TRUE(stored()[dapri].isEmpty());

    user.click("Отпуск (Т-6)");
    user.click("Только сформировать");
    user.fill("Дата приказа", "20.03.2025");
    user.click("Ввод");
    ASSERT_EQ(user.screenName(), "vibprint");
    user.click("Отмена");
    EXPECT_EQ(stored()[dapri], Date(2025, 3, 20)) << "kept although nothing was printed";
    EXPECT_EQ(user.column("Дата приказа"), QStringList({"20.03.2025"}));
    EXPECT_THAT(journal(), IsEmpty());

    user.click("Отпуск (Т-6)");
    user.click("Только сформировать");
    EXPECT_EQ(user.screenName(), "vibprint") << "the stored date is the order's";
    user.click("Отмена");

    // Registration still adds a journal line here, with the stored date of 20 March and not
    // today's.
    user.click("Отпуск (Т-6)");
    user.click("Зарегистрировать и сформировать");
    user.click("Отмена");
    EXPECT_THAT(journal(), ElementsAre("|20.03.2025|Приказ о предоставлении отпуска работнику (Т-6)|Белова Анна "
                                       "Ильинична"))
        << "without automatic numbers the row's own number, empty, is registered";
    EXPECT_EQ(db.first(rowsWith(chbas::nn, 1))[chbas::nompri], 15);
}

// Covers the other way of producing the order, where a template is filled and opened as a
// document. The second half compares the template's field names with the names that leaveFields()
// supplies.
TEST_F(LeaveOrderTest, WithDocumentFormsTheOrderIsItsTemplateFilledWithThePhrases)
{
    // Five additional days and no main ones: 28 April to 2 May, and the holiday of 1 May makes the
    // end 3 May. The total is passed too, since the end of the whole leave follows it.
    addLeave({{plus, "О-3"}, {dapri, Date(2025, 3, 1)}, {koldn, 0}, {dopot, 5}, {vsego, 5}});
    desk.settings.pripri = true;
    open();
    user.click("Отпуск (Т-6)");
    user.click("Только сформировать");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("Т-6"), Mentions("0301005"), Mentions("О-3"), Mentions("01.03.2025"),
                      Mentions("Белова Анна Ильинична"), Mentions("на ____ календарных дней"),
                      Mentions("с \"28\" апреля 2025 года по \"3\" мая 2025 года"), Not(Mentions("{"))))
        << "a part of no days is left to the pen";

    // Empty phrases are enough, because only the names of the fields are checked; a name must be
    // supplied even when its value has nothing to say.
    const LeavePhrases phrases;
    const office::FieldValues values = leaveFields(belova, desk.settings.requisites, stored(), Date(), phrases);
    // Captures the name between the braces without the braces, which is the form used as a key in
    // `values`.
    static const QRegularExpression field(R"(\{([^}]+)\})");
    for (const QRegularExpressionMatch& match : field.globalMatch(office::shippedTemplate("prikt6"))) {
        EXPECT_TRUE(values.contains(match.captured(1))) << match.captured(1).toStdString();
        EXPECT_LE(match.captured(1).size(), 20) << "Word keeps 20 letters of a name";
    }
}

// An empty list has no row to order for, and a read-only list must not register. In both cases the
// journal stays empty.
TEST_F(LeaveOrderTest, WithoutARowOrInTheReadOnlyListNothingIsAskedOrRegistered)
{
    open();
    user.click("Отпуск (Т-6)");
    EXPECT_EQ(user.screenName(), "vacations") << "an empty list";
    user.closeWindow();

    // The row already has an order date, so the press in the read-only list goes straight to the
    // print choice.
    addLeave({{dapri, Date(2025, 3, 1)}});
    open(false);
    user.click("Отпуск (Т-6)");
    ASSERT_EQ(user.screenName(), "vibprint");
    user.click("Отмена");
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_EQ(stored().text(plus), "");
}

} // namespace
} // namespace tarvel::employees
