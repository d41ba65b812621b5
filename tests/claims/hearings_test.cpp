/*
 * Tests the hearing rules and the screens built on them. The HearingRules tests put rows straight
 * into the store and call the rule functions on them, so they check searches, filling, links, log
 * texts and calendar counts without opening a window. The Schedule and OlderSchedule tests open a
 * screen through the simulated user, click and type by visible caption, then check what is shown,
 * stored or logged. Rights and the current user sit on the shared desk or workstation, so a change
 * in the middle of a test applies to what the test does next.
 */
#include "claims/claims.h"
#include "claims/hearings.h"
#include "data/claims.h"
#include "data/hearings.h"
#include "screens/calendar.h"
#include "support/paper.h"
#include "support/screen_test.h"

namespace tarvel::claims {
namespace {

using testing::ElementsAre;

// Inserts a claim complete enough for the rules to accept it: it has a key, a kind, both parties,
// a demand and a sum. Values passed in come after the usual ones and win over them, so a test that
// passes its own istez gets that plaintiff and keeps the rest.
RowId addClaimRow(Store& db, const Values& values)
{
    // The key is drawn from the lastn5 counter on each call, so several claims in one test get
    // different keys. A claim inserted without this helper has no key, which the link test below
    // relies on.
    const Values usual{{ysk::nn, db.numbers().next(lastn5)}, {ysk::vid, "Исковое"},
                       {ysk::istez, "ООО «Нить»"},           {ysk::otvet, "АО «Лен»"},
                       {ysk::sodtreb, "Взыскать долг"},      {ysk::summa, Money::fromRoubles(1500)}};
    return db.insert(ysk::table, usual + values);
}

// Collects one text field from the rows that a query finds, in the order the query gives them, so
// that comparing the result checks both which rows were found and their order.
QStringList texts(const Store& db, const Query& rows, const Field<QString>& field)
{
    QStringList found;
    for (const Row& row : db.rows(rows))
        found += row.text(field);
    return found;
}

using HearingRules = WorkstationTest;

// In this test isk doubles as the label of a row: the expected lists name rows by it. Each
// searched field is blank in at least one row, so that an empty search text can be seen to skip
// blanks.
TEST_F(HearingRules, EachSearchFindsItsFieldInAnyCaseAndNeverABlankOne)
{
    using namespace yskras;
    // The numbers 12, 112 and 120 hold the digits 12 at the start, the end or throughout, while 21
    // holds them in the wrong order and 0 stands for no claim number.
    db.insert(table, {{isk, "по иску Нити"}, {sudia, "ПЕТРОВ"}, {nomisk, 12}, {vremja, "10:30"}});
    db.insert(table, {{isk, "x"}, {sudia, " "}, {nomisk, 112}, {mesto, "Арбитражный суд"}});
    db.insert(table, {{isk, "y"}, {ispol, "Котов"}, {nomisk, 120}});
    db.insert(table, {{isk, "z"}, {nomisk, 0}, {mesto, "  "}});
    db.insert(table, {{isk, "w"}, {nomisk, 21}});
    // An empty text means "the field is filled in", and blanks alone do not count as filled: the
    // judge " " and the place "  " are left out. Numbers are matched as digits, so "12" finds 12,
    // 112 and 120 but not 21. Searching for "0" finds 120 and not the row whose number is 0, since
    // that row has no number to search.
    const struct {
        Filter filter;
        QStringList found;
    } cases[] = {
        {holding(sudia, "петров"), {"по иску Нити"}},
        {holding(sudia, ""), {"по иску Нити"}},
        {holding(isk, " ИСКУ "), {"по иску Нити"}},
        {holding(mesto, ""), {"x"}},
        {holding(ispol, "кот"), {"y"}},
        {holding(vremja, "10"), {"по иску Нити"}},
        {claimNumberHolding("12"), {"по иску Нити", "x", "y"}},
        {claimNumberHolding(""), {"по иску Нити", "x", "y", "w"}},
        {claimNumberHolding("0"), {"y"}},
    };
    for (int index = 0; const auto& [filter, found] : cases)
        EXPECT_EQ(texts(db, from(table).where(filter), isk), found) << index++;
}

// Filling works out the values to write and leaves the writing to the caller, which is why each
// call is wrapped in an update. The test fills a partly typed hearing, an empty one, the first one
// again after the claim has changed, and one by the rules of release 2.8.
TEST_F(HearingRules, HearingTakesFromItsClaimOnlyWhatItLacksButAlwaysTheNumbers)
{
    const RowId claimId = addClaimRow(db, {{ysk::nndop, 7},
                                           {ysk::ndel, "А40-1/2025"},
                                           {ysk::naimsud, "АС г. Москвы"},
                                           {ysk::ispoln, "Котов"},
                                           {ysk::fiotels, "Петров, 123"},
                                           {ysk::datvslu, QDateTime(QDate(2025, 4, 2), QTime(9, 5))}});
    const Row claim = db.row(ysk::table, claimId);
    // This hearing already has a place, which must survive, and an outdated case number, which
    // must not: the case number is replaced even where one is present.
    const RowId typed = db.insert(yskras::table, {{yskras::mesto, "Зал 3"}, {yskras::ndel, "старый"}});
    const Values values = filledFromClaim(db.row(yskras::table, typed), claim, Release::V29);
    const RowId blank = db.insert(yskras::table, {});
    db.update(typed, values);
    db.update(blank, filledFromClaim(db.row(yskras::table, blank), claim, Release::V29));
    const Row filled = db.row(yskras::table, typed);
    // The description joins the case number, kind, plaintiff, defendant, demand and sum with
    // commas. The sum is written with a point and two decimals, so 1500 roubles become 1500.00.
    EXPECT_EQ(filled.text(yskras::isk), "А40-1/2025, Исковое, Истец ООО «Нить», Ответчик АО «Лен», Взыскать долг, "
                                        "сумма иска 1500.00");
    EXPECT_EQ(filled.text(yskras::mesto), "Зал 3") << "what the user typed stays";
    EXPECT_EQ(filled.text(yskras::ispol) + filled.text(yskras::sudia), "КотовПетров, 123");
    // One moment in the claim feeds two fields of the hearing: 2 April 2025 at 9:05 gives the date
    // and the text "09:05", with the leading zero kept.
    EXPECT_EQ(filled[yskras::dat], Date(2025, 4, 2));
    EXPECT_EQ(filled.text(yskras::vremja), "09:05");
    // Under release 2.9 the hearing points to its claim by nndop, the registration number 7, and
    // not by the key nn.
    EXPECT_EQ(filled[yskras::nomisk], 7);
    EXPECT_EQ(filled.text(yskras::ndel), "А40-1/2025") << "the case number follows the claim's";
    EXPECT_EQ(db.row(yskras::table, blank).text(yskras::mesto), "АС г. Москвы");

    // The case number, the executor and the hearing moment all change in the claim, so the second
    // filling shows which of them reaches a hearing that is already filled. The cleared moment
    // also sets up the check of an empty date further down.
    db.update(claimId, {{ysk::ndel, "А40-2/2025"}, {ysk::ispoln, "Орлова"}, {ysk::datvslu, QDateTime()}});
    const Row again = db.row(yskras::table, typed);
    db.update(typed, filledFromClaim(again, db.row(ysk::table, claimId), Release::V29));
    EXPECT_EQ(db.row(yskras::table, typed).text(yskras::ndel), "А40-2/2025");
    EXPECT_EQ(db.row(yskras::table, typed).text(yskras::ispol), "Котов") << "a second time changes only the case";

    const RowId older = db.insert(yskras::table, {});
    db.update(older, filledFromClaim(db.row(yskras::table, older), db.row(ysk::table, claimId), Release::V28));
    const Row olderRow = db.row(yskras::table, older);
    // The claim row read at the start is still good for this comparison, because the update in
    // between did not touch its key.
    EXPECT_EQ(olderRow[yskras::nomisk], claim[ysk::nn]) << "release 2.8 names the claim by its key";
    // The older description starts with the kind of claim, without the case number in front. The
    // judge and the case number stay empty in the hearing although the claim has both.
    EXPECT_TRUE(olderRow.text(yskras::isk).startsWith("Исковое, ")) << olderRow.text(yskras::isk).toStdString();
    EXPECT_EQ(olderRow.text(yskras::sudia) + olderRow.text(yskras::ndel), "");
    EXPECT_TRUE(olderRow[yskras::dat].isEmpty()) << "a claim without a hearing leaves the date empty";
}

// Goes through each reason why a hearing's claim number may fail to lead to a claim, one number
// for each outcome, and ends by withdrawing the right to claims.
TEST_F(HearingRules, ClaimIsUsedOnlyWithTheRightAndTheSight)
{
    // With this user, a claim counts as visible when its pop1 mark equals the user's own "Я".
    // Claim 6 carries another mark and so comes out as Hidden, although it exists.
    ws.user = {.ispp7 = "Я", .svrsv = true};
    ws.rights.claims.open = true;
    addClaimRow(db, {{ysk::nndop, 5}, {ysk::visibility.pop1, "Я"}, {ysk::istez, "первый"}});
    // Two claims share the number 5. The lookup must settle on the one inserted first, so the
    // plaintiffs differ to show which was taken.
    addClaimRow(db, {{ysk::nndop, 5}, {ysk::visibility.pop1, "Я"}, {ysk::istez, "второй"}});
    addClaimRow(db, {{ysk::nndop, 6}, {ysk::visibility.pop1, "Чужой"}});
    // Inserted directly and not through addClaimRow, so that the claim has a number and a visible
    // mark but no key.
    db.insert(ysk::table, {{ysk::nndop, 8}, {ysk::visibility.pop1, "Я"}});
    // The lambda captures by reference and looks the claim up on each call, so the rights changed
    // at the end of the test apply to the next call without building anything anew.
    const auto link = [&](int number) { return linkTo(ws, number, claimNumbered(db, number, ws.release)); };
    EXPECT_EQ(claimNumbered(db, 5, ws.release).text(ysk::istez), "первый");
    EXPECT_EQ(link(5), ClaimLink::Usable);
    EXPECT_EQ(link(0), ClaimLink::NoNumber);
    EXPECT_EQ(link(9), ClaimLink::NotFound);
    EXPECT_EQ(link(6), ClaimLink::Hidden);
    EXPECT_EQ(link(8), ClaimLink::NoKey);
    // Claim 5 was usable a moment ago and is still visible. The missing right alone turns the
    // result into NoRight.
    ws.rights.claims.open = false;
    EXPECT_EQ(link(5), ClaimLink::NoRight);
}

// A hearing belongs to a claim if either its claim number or its case number matches, and an empty
// value on both sides is not a match.
TEST_F(HearingRules, ClaimsHearingsAreThoseOfItsNumberOrOfItsCaseNumber)
{
    using namespace yskras;
    db.insert(table, {{isk, "по номеру"}, {nomisk, 7}});
    // The case number is stored in small letters with blanks around it, yet it must match
    // "А40-1/2025": letter case and outer blanks are ignored.
    db.insert(table, {{isk, "по делу"}, {ndel, " а40-1/2025 "}});
    db.insert(table, {{isk, "без номера и дела"}});
    db.insert(table, {{isk, "чужой"}, {nomisk, 8}, {ndel, "Б"}});
    // The last case is a claim with neither number. It must find nothing, although one hearing
    // also has neither: if empty values were compared, that hearing would be listed.
    const struct {
        Values claim;
        QStringList found;
    } cases[] = {
        {{{ysk::nndop, 7}, {ysk::ndel, "А40-1/2025"}}, {"по номеру", "по делу"}},
        {{{ysk::nndop, 7}}, {"по номеру"}},
        {{{ysk::ndel, "А40-1/2025"}}, {"по делу"}},
        {{}, {}},
    };
    for (int index = 0; const auto& [values, found] : cases) {
        // The claim is inserted and read back so that hearingsOf receives a real row, with the
        // fields that the case leaves out present but empty.
        const Row claim = db.row(ysk::table, db.insert(ysk::table, values));
        EXPECT_EQ(texts(db, hearingsOf(claim), isk), found) << index++;
    }
}

// The hearing names its period by nnn, here 2. Period 1 comes first in the table and has other
// dates, so taking the first period would give January in the text.
TEST_F(HearingRules, DeletedHearingIsLoggedWithTheDatesOfItsOwnPeriod)
{
    db.insert(yskint::table, {{yskint::nn, 1}, {yskint::nach, Date(2025, 1, 1)}, {yskint::kon, Date(2025, 1, 31)}});
    db.insert(yskint::table, {{yskint::nn, 2}, {yskint::nach, Date(2025, 2, 1)}, {yskint::kon, Date(2025, 2, 28)}});
    const Row hearing =
        db.row(yskras::table,
               db.insert(yskras::table, {{yskras::nnn, 2}, {yskras::nomisk, 12}, {yskras::dat, Date(2025, 2, 3)}}));
    EXPECT_EQ(deletionText(db, hearing),
              "удаление слушания по иску рег. номер 12 от 03.02.2025 в интервале с 01.02.2025 по 28.02.2025");
}

// Five hearings are used: two on 1 March, one on 31 March, one on 1 April and one without a date.
// The first and last days of March check that both ends of the month are included.
TEST_F(HearingRules, CalendarCountsTheRecordsOfEachDayOfTheMonth)
{
    using namespace yskras;
    for (const Date day : {Date(2025, 3, 1), Date(2025, 3, 1), Date(2025, 3, 31), Date(2025, 4, 1), Date()})
        db.insert(table, {{dat, day}});
    const Calendar calendar{.rows = scheduledHearings(), .dates = {&dat}};
    // March gives two records under day 1 and one under day 31. Days without records have no entry
    // in the map at all, not an entry of zero, and the undated hearing falls into no month tested
    // here.
    EXPECT_EQ(recordsByDay(db, calendar, 2025, 3), (std::map<int, int>{{1, 2}, {31, 1}}));
    EXPECT_EQ(recordsByDay(db, calendar, 2025, 2), (std::map<int, int>{}));
    markForCalendar(db);
    // Marking is wider than counting: all five rows get the mark, including the one that has no
    // date.
    EXPECT_EQ(db.count(from(table).where(odin == 1)), 5);
}

// Opens both sections by default, because the schedule and the claims reached from it have
// separate rights. Tests take rights away afterwards, before or between the commands they check.
class Schedule : public ScreenTest {
protected:
    Schedule() { desk.rights.claims.open = desk.rights.hearings.open = true; }

    // Returns the period's key, which a hearing must carry in nnn to belong to the period. Dates
    // play no part in that link, and several tests use this.
    int addPeriod(Date start, Date end)
    {
        const int key = db.numbers().next(lastn6);
        db.insert(yskint::table, {{yskint::nn, key}, {yskint::nach, start}, {yskint::kon, end}});
        return key;
    }
    void addHearingRow(const Values& values) { db.insert(yskras::table, values); }
    QStringList shown() const { return user.column("Иск"); }
    // Runs a screen's entry function. The usual one is sl, which heeds the rights of the section;
    // the rights test passes slp as well.
    void open(void (*entry)(Desk&) = sl)
    {
        user.run([=, this] { entry(desk); });
    }
};

// Follows one period and one hearing from creation to deletion, and checks both the order in which
// the screen allows the steps and the events that they leave in the log.
TEST_F(Schedule, PeriodsAndTheirHearingsAreAddedAndDeleted)
{
    open();
    user.click("Добавить слушание");
    // A hearing cannot exist outside a period, so with no periods in the table the command gives a
    // notice and adds nothing.
    user.expectNotice("Выберите интервал...");
    user.click("+ Интервал");
    EXPECT_EQ(db.first(from(yskint::table))[yskint::nn], 1);
    user.typeCell(0, "Начало", "01.03.2025");
    user.typeCell(0, "Окончание", "31.03.2025");
    user.click("Добавить слушание");
    // A new hearing starts with the first day of its period, which is why the period's dates are
    // typed before the hearing is added.
    EXPECT_EQ(user.current("Дата"), "01.03.2025");
    user.typeCell(0, "Иск", "Первое");
    // Deleting a period that still has hearings is refused before any question is asked. Once the
    // hearing is gone, the same button asks and deletes.
    user.click("- Интервал");
    user.expectNotice("Сначала надо удалить все слушания в интервале!");
    user.click("Удалить выбранное слушание");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(shown(), QStringList());
    user.click("- Интервал");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(db.count(from(yskint::table)), 0);
    // The refused attempts leave no entry, nor do the typed cells. The deleted hearing is logged
    // with number 0 because it was never tied to a claim, and with the period's dates as they were
    // typed.
    EXPECT_THAT(eventLog(),
                ElementsAre("Слушания", "расписание слушаний", "добавление интервала", "добавление слушания",
                            "удаление слушания по иску рег. номер 0 от 01.03.2025 в интервале с "
                            "01.03.2025 по 31.03.2025",
                            "удаление интервала с 01.03.2025 по 31.03.2025"));
}

TEST_F(Schedule, ShowsThePeriodsHearingsAndSearchesEveryPeriod)
{
    const int march = addPeriod(Date(2025, 3, 1), Date(2025, 3, 31));
    const int april = addPeriod(Date(2025, 4, 1), Date(2025, 4, 30));
    addHearingRow({{yskras::nnn, march}, {yskras::isk, "мартовское"}, {yskras::dat, Date(2025, 3, 5)}});
    // This hearing belongs to the April period but is dated in March. It shows that the list of a
    // period goes by nnn, while the search by date goes by the day.
    addHearingRow({{yskras::nnn, april},
                   {yskras::isk, "апрельское"},
                   {yskras::dat, Date(2025, 3, 20)},
                   {yskras::sudia, "ИВАНОВ"}});
    addHearingRow({{yskras::nnn, april}, {yskras::isk, "позднее"}, {yskras::dat, Date(2025, 4, 20)}});
    open();
    EXPECT_EQ(shown(), QStringList{"мартовское"});
    EXPECT_TRUE(user.sees("1 слушание"));
    user.clickCell(1, "Начало");
    EXPECT_EQ(shown(), (QStringList{"апрельское", "позднее"}));
    // The search starts while the April period is selected, and from here on the list is no longer
    // bound to that period, as the next two steps show with hearings of both.
    user.choose("Поиск по", "Судье");
    user.type("Текст для поиска", "иван");
    EXPECT_EQ(shown(), QStringList{"апрельское"});
    user.click("Все записи");
    EXPECT_EQ(shown(), (QStringList{"мартовское", "апрельское", "позднее"}));
    EXPECT_TRUE(user.sees("3 слушания"));
    user.choose("Поиск по", "Дате");
    user.fill("с", "01.03.2025");
    user.fill("по", "31.03.2025");
    user.click("Ввод");
    EXPECT_EQ(shown(), (QStringList{"мартовское", "апрельское"})) << "a range of days reaches every period";
    // Choosing a period ends the search: the hearing dated 20 March disappears again because it
    // belongs to April.
    user.clickCell(0, "Начало");
    EXPECT_EQ(shown(), QStringList{"мартовское"});

    user.choose("Поиск по", "Иску");
    // The text is part of "мартовское" and "апрельское" but not of "позднее", so the two periods
    // are both represented in the result that must survive closing the window.
    user.type("Текст для поиска", "ское");
    user.click("Выход");
    open();
    EXPECT_EQ(shown(), (QStringList{"мартовское", "апрельское"})) << "the search is in force when it opens again";
    EXPECT_EQ(user.text("Текст для поиска"), "ское");
    // Choosing a period drops the remembered search, and the choice of period itself is not
    // remembered: on the next opening the first period is selected, not April.
    user.clickCell(1, "Начало");
    user.click("Выход");
    open();
    EXPECT_EQ(shown(), QStringList{"мартовское"}) << "a period's hearings give way to the first period's";
}

// The first hearing shown belongs to the March period and falls on 5 March, which decides the day.
// The list of that day then takes in the hearing of the April period too, in the order of
// insertion.
TEST_F(Schedule, CalendarOpensOnTheDayOfTheFirstHearingShownWithThatDaysHearings)
{
    const int march = addPeriod(Date(2025, 3, 1), Date(2025, 3, 31));
    const int april = addPeriod(Date(2025, 4, 1), Date(2025, 4, 30));
    addHearingRow({{yskras::nnn, april}, {yskras::isk, "апрельское"}, {yskras::dat, Date(2025, 3, 5)}});
    addHearingRow({{yskras::nnn, march}, {yskras::isk, "мартовское"}, {yskras::dat, Date(2025, 3, 5)}});
    addHearingRow({{yskras::nnn, march}, {yskras::isk, "позднее"}, {yskras::dat, Date(2025, 3, 9)}});
    open();
    user.click("Календарь");
    EXPECT_EQ(user.screenName(), "kalendar");
    EXPECT_TRUE(user.sees("05.03.2025: 2 слушания"));
    EXPECT_EQ(shown(), (QStringList{"апрельское", "мартовское"})) << "a day's hearings come from every period";
    EXPECT_TRUE(user.typeCell(0, "Иск", "изменено")) << "as the schedule's rights allow";
    // All three hearings carry the calendar mark after the screen has opened, the one on 9 March
    // included, although it is not in the day's list.
    EXPECT_EQ(db.count(from(yskras::table).where(yskras::odin == 1)), 3);
}

// The claim is fetched when the user leaves the row after typing its number, so each typing is
// followed by a click into the other row.
TEST_F(Schedule, ClaimNumberFillsTheHearingFromAClaimThatTheUserMaySee)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    addClaimRow(db, {{ysk::nndop, 31}, {ysk::naimsud, "АС г. Москвы"}, {ysk::visibility.pop1, "Я"}});
    addClaimRow(db, {{ysk::nndop, 32}, {ysk::naimsud, "Чужой суд"}, {ysk::visibility.pop1, "Чужой"}});
    const int period = addPeriod(Date(2025, 3, 1), Date(2025, 3, 31));
    addHearingRow({{yskras::nnn, period}, {yskras::isk, "первое"}});
    addHearingRow({{yskras::nnn, period}});
    open();
    // Claim 32 exists but carries another user's mark. The number can be typed, yet nothing of the
    // claim, such as its court, may show up in the hearing.
    user.typeCell(1, "Рег. № иска", "32");
    user.clickCell(0, "Время");
    EXPECT_EQ(user.column("Место"), (QStringList{"", ""})) << "a foreign claim fills nothing";
    user.typeCell(0, "Рег. № иска", "31");
    user.clickCell(1, "Время");
    EXPECT_EQ(user.column("Место"), (QStringList{"АС г. Москвы", ""}));
    // The description was there before the number was typed, so filling added the place and left
    // the description alone.
    EXPECT_EQ(shown()[0], "первое");
}

TEST_F(Schedule, ShowsTheCardOfTheHearingsClaimAloneOrSaysWhyNot)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    addClaimRow(db, {{ysk::nndop, 31}, {ysk::nomeru, "А-31"}, {ysk::visibility.pop1, "Я"}});
    addClaimRow(db, {{ysk::nndop, 32}, {ysk::nomeru, "А-32"}, {ysk::visibility.pop1, "Я"}});
    addClaimRow(db, {{ysk::nndop, 33}, {ysk::visibility.pop1, "Чужой"}});
    const int period = addPeriod(Date(2025, 3, 1), Date(2025, 3, 31));
    // One hearing for each outcome: 31 is the user's own claim, 33 belongs to somebody else, 99
    // does not exist and 0 means no claim. The number also serves as the text of the row.
    for (const int number : {31, 33, 99, 0})
        addHearingRow({{yskras::nnn, period}, {yskras::isk, QString::number(number)}, {yskras::nomisk, number}});
    open();
    const auto showClaimOf = [this](int row) {
        user.clickCell(row, "Иск");
        user.click("Показать Иск");
    };
    showClaimOf(0);
    ASSERT_EQ(user.screenName(), "yskkar");
    EXPECT_EQ(user.text("Номер иска"), "А-31");
    EXPECT_FALSE(user.sees("Следующая запись")) << "the claim alone, not the others";
    EXPECT_FALSE(user.sees("Слушания")) << "nor its hearings again";
    user.click("Выход");
    EXPECT_EQ(user.screenName(), "ysksl");
    showClaimOf(1);
    user.expectNotice("У Вас нет прав для доступа к данному иску!");
    showClaimOf(2);
    user.expectNotice("Такой номер иска не найден!");
    showClaimOf(3);
    EXPECT_EQ(user.screenName(), "ysksl") << "a hearing without a claim opens nothing";
    // The schedule stays open while the rights change. They are looked at when the command is
    // clicked, so the same row now opens a different card, and after the next change none.
    desk.rights.claims.noEditing = true;
    showClaimOf(0);
    EXPECT_EQ(user.screenName(), "yskkarwp");
    user.click("Выход");
    desk.rights.claims.open = false;
    showClaimOf(0);
    user.expectNotice("У Вас нет прав на просмотр исков!");
}

// For each set of rights the test checks the commands for adding and deleting, and whether cells
// of both grids accept typing.
TEST_F(Schedule, RightsHideTheCommandsAndLockTheCells)
{
    const int period = addPeriod(Date(2025, 3, 1), Date(2025, 3, 31));
    addHearingRow({{yskras::nnn, period}, {yskras::isk, "первое"}});
    // Forbidding editing also removes the delete commands but leaves adding. The last entry, slp,
    // offers none of these commands and locks the cells even with full rights.
    const struct {
        void (*entry)(Desk&);
        SectionRights rights;
        bool adds, deletes, edits;
    } cases[] = {
        {sl, {.open = true}, true, true, true},
        {sl, {.open = true, .noAdding = true}, false, true, true},
        {sl, {.open = true, .noDeleting = true}, true, false, true},
        {sl, {.open = true, .noEditing = true}, true, false, false},
        {slp, {.open = true}, false, false, false},
    };
    for (int index = 0; const auto& [entry, rights, adds, deletes, edits] : cases) {
        desk.rights.hearings = rights;
        open(entry);
        EXPECT_EQ(user.sees("+ Интервал"), adds) << index;
        EXPECT_EQ(user.sees("Добавить слушание"), adds) << index;
        EXPECT_EQ(user.sees("- Интервал"), deletes) << index;
        EXPECT_EQ(user.sees("Удалить выбранное слушание"), deletes) << index;
        EXPECT_EQ(user.typeCell(0, "Иск", "изменено"), edits) << index;
        EXPECT_EQ(user.typeCell(0, "Начало", "02.03.2025"), edits) << index++;
        // The typing above may have changed both rows, so they are put back and the next case
        // starts from the same data.
        db.updateAll(from(yskras::table), {{yskras::isk, "первое"}});
        db.updateAll(from(yskint::table), {{yskint::nach, Date(2025, 3, 1)}});
    }
}

// Here the screen is opened from a claim, so the hearings listed are the claim's own, and a new
// one needs a period that the user has to pick.
TEST_F(Schedule, ClaimsHearingsTakeTheClaimIntoThePeriodChosen)
{
    const int period = addPeriod(Date(2025, 5, 1), Date(2025, 5, 31));
    addHearingRow({{yskras::nnn, period}, {yskras::ndel, "а40-9"}, {yskras::isk, "по делу"}});
    const Row claim =
        db.row(ysk::table, addClaimRow(db, {{ysk::nndop, 4}, {ysk::ndel, "А40-9"}, {ysk::naimsud, "АС г. Москвы"}}));
    user.run([&] { yskslush(desk, claim); });
    EXPECT_EQ(shown(), QStringList{"по делу"});
    user.click("Добавить слушание");
    // Adding first shows the periods: the user selects one and confirms, and the hearing is
    // created then.
    user.clickCell(0, "Начало");
    user.click("Ввод");
    // The new hearing gets its court from the claim and its date from the chosen period's start.
    // The hearing that was already listed by its case number keeps its empty place and date.
    EXPECT_EQ(user.column("Место"), (QStringList{"", "АС г. Москвы"}));
    EXPECT_EQ(user.column("Дата"), (QStringList{"", "01.05.2025"}));
    EXPECT_EQ(db.count(from(yskras::table).where(yskras::nomisk == 4 && yskras::nnn == period)), 1);
}

// This list is opened for one period and follows other rules than the schedule: adding and
// deleting are offered in spite of the rights on hearings, and a claim is shown as a list with one
// row or none.
TEST_F(Schedule, PlainListShowsTheClaimOfAHearingByItsRegistrationNumber)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    desk.rights.hearings = {.noAdding = true, .noDeleting = true, .noEditing = true}; // the list asks none of them
    const int period = addPeriod(Date(2025, 3, 1), Date(2025, 3, 31));
    addClaimRow(db, {{ysk::nndop, 3}, {ysk::istez, "Свой"}, {ysk::visibility.pop1, "Я"}});
    addClaimRow(db, {{ysk::nndop, 1}, {ysk::istez, "Чужой"}, {ysk::visibility.pop1, "Чужой"}});
    addHearingRow({{yskras::nnn, period}, {yskras::isk, "без иска"}});
    addHearingRow({{yskras::nnn, period}, {yskras::isk, "свой"}, {yskras::nomisk, 3}});
    addHearingRow({{yskras::nnn, period}, {yskras::isk, "чужой"}, {yskras::nomisk, 1}});
    user.run([&] { yskslras(desk, db.first(from(yskint::table))); });
    EXPECT_EQ(user.text("Отчетный период"), "01.03.2025 - 31.03.2025");
    EXPECT_TRUE(user.sees("Добавить пункт"));
    EXPECT_TRUE(user.sees("Удалить пункт"));
    EXPECT_FALSE(user.typeCell(0, "№ интервала", "5"));
    user.click("Показать иск");
    user.expectNotice("В данной записи отсутствует номер иска");
    user.clickCell(1, "Иск");
    user.click("Показать иск");
    EXPECT_EQ(user.screenName(), "yskpok");
    EXPECT_EQ(user.column("Истец"), QStringList{"Свой"});
    user.click("Выход");
    user.clickCell(2, "Иск");
    user.click("Показать иск");
    // Unlike in the schedule, a foreign claim gives no notice here: the window opens with an empty
    // list.
    EXPECT_EQ(user.column("Истец"), QStringList()) << "a claim that the user may not see is not shown";
    user.click("Выход");
    // The right to edit claims governs the list of claims alone. The hearings behind it still
    // accept typing, as checked after the window is closed.
    desk.rights.claims.noEditing = true;
    user.clickCell(1, "Иск");
    user.click("Показать иск");
    EXPECT_FALSE(user.typeCell(0, "Истец", "другой"));
    user.click("Выход");
    EXPECT_TRUE(user.typeCell(1, "Иск", "изменено")) << "the list itself stays editable";
    desk.rights.claims.open = false;
    user.click("Показать иск");
    user.expectNotice("У Вас нет прав на просмотр исков!");
}

// The order of columns is kept once for all users: one user moves a column, and after kikkis
// changes the next opening shows the same order.
TEST_F(Schedule, EverybodyFindsTheColumnsAsTheLastOneLeftThem)
{
    open();
    EXPECT_EQ(user.headers("Иск"),
              (QStringList{"Дата", "Иск", "Рег. № иска", "Время", "Место", "Судья", "Исполнитель"}));
    user.dragColumn("Время", 0);
    user.click("Выход");
    desk.user.kikkis = 7;
    open();
    EXPECT_EQ(user.headers("Иск").first(), "Время");
    user.click("Печать");
    const QString printed = previewedText(user);
    EXPECT_LT(printed.indexOf("Время"), printed.indexOf("Дата")) << "the print keeps the grid's order";
    EXPECT_LT(printed.indexOf("Судья"), printed.indexOf("Исполнитель"));
    user.closeWindow();
}

// The same open rights as in Schedule, on top of a fixture for release 2.8.
class OlderSchedule : public Release28ScreenTest {
protected:
    OlderSchedule() { desk.rights.claims.open = desk.rights.hearings.open = true; }
};

// Covers where the older release differs: the period's key is shown, there is no judge column or
// button for all records, a new hearing has no date and claims are found by key.
TEST_F(OlderSchedule, KeepsItsOwnWaysWithPeriodsHearingsAndClaims)
{
    desk.rights.hearings.noEditing = true;
    const RowId claim = addClaimRow(db, {{ysk::nndop, 40}, {ysk::naimsud, "АС г. Москвы"}});
    db.insert(yskint::table, {{yskint::nn, 3}, {yskint::nach, Date(2025, 3, 1)}});
    db.insert(yskras::table, {{yskras::nnn, 3}, {yskras::isk, "первое"}});
    user.run([this] { sl(desk); });
    EXPECT_EQ(user.column("№"), QStringList{"3"});
    EXPECT_FALSE(user.headers("Иск").contains("Судья"));
    EXPECT_FALSE(user.sees("Все записи"));
    EXPECT_FALSE(user.typeCell(0, "Иск", "изменено"));
    // Editing is forbidden but adding is not, so the command is still there while the cells of
    // existing hearings refuse typing.
    user.click("Добавить слушание");
    EXPECT_EQ(user.current("Дата"), "") << "a new hearing has no date";
    user.click("Выход");

    desk.rights.hearings.noEditing = false;
    user.run([this] { sl(desk); });
    // 40 is the claim's registration number, which release 2.9 would accept. Here the number is
    // looked up among the keys, so the claim is found only when its nn is typed.
    user.typeCell(1, "Рег. № иска", "40");
    user.expectNotice("Такой номер иска не найден!");
    user.typeCell(1, "Рег. № иска", QString::number(db.row(ysk::table, claim)[ysk::nn]));
    user.clickCell(0, "Исполнитель");
    EXPECT_EQ(user.column("Место"), (QStringList{"", "АС г. Москвы"})) << "the claim is named by its key";
}

} // namespace
} // namespace tarvel::claims
