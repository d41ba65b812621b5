/*
 * Tests the claims journal and the screens reached from it: the card, the case status, the
 * payments, the state duty, the extended search and the reports. Most tests insert claims with a
 * known key and registration number, open the journal through the simulated user and compare the
 * numbers shown with a short string. The payment tests watch how the total of a list is carried
 * back into a field of the claim when the list closes, and when it must not be. The last tests
 * repeat parts of this for release 2.8, which has its own numbering.
 */
#include "claims/claims.h"
#include "claims/journal.h"
#include "claims/payments.h"
#include "core/text.h"
#include "data/claim_directories.h"
#include "data/claim_files.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/courts.h"
#include "store/connection.h"
#include "support/documents.h"
#include "support/input.h"
#include "support/paper.h"
#include "support/screen_test.h"

namespace tarvel::claims {
namespace {

using namespace ysk;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

const QString newClaim = "Создать новый иск";
const QString copyClaim = "Скопировать выделенный иск";
const QString deleteClaim = "Удалить выбранный иск";

// Gives the tests a short way to insert claims, open the journal and read the order of its rows.
class ClaimsJournal : public ScreenTest {
protected:
    // The key is the registration number plus 100, so claim 2 has the key 102. That makes it
    // visible which of the two a log entry or a linked row uses. Values in more replace the
    // default ones, for example the date of registration.
    RowId add(int number, const Values& more = {})
    {
        return db.insert(table, Values{{nn, number + 100}, {nndop, number}, {datareg, Date(2025, 3, 1)}} + more);
    }

    void open(bool readOnly = false)
    {
        user.run([&] { readOnly ? yskp(desk) : ysk(desk); });
    }

    // Joins the visible numbers in the order of the rows, so "3 2 1" and "1 2 3" are different
    // results and an empty string means an empty list.
    QString shown() const { return user.column("№").join(" "); }

    /// Gives the claim-date dialog a date.
    void registerOn(const QString& date)
    {
        // A failed assertion ends this helper but not the test that called it, which goes on with
        // its next step.
        ASSERT_EQ(user.screenName(), "vvnew1");
        user.fill("Дата иска", date);
        user.click("Ввод");
    }
};

TEST_F(ClaimsJournal, NewAndCopyAskForTheDateAndAreLoggedByTheRegistrationNumber)
{
    add(3, {{istez, "ООО «Лен»"}, {sumbuh, Money::fromRoubles(5)}});
    // Rows made by add do not draw from the counters, so the counters are moved by hand to the
    // highest key and number in use. The next claim then gets the number 4 and not one that is
    // taken.
    db.updateFirst({{lastn5.pn, 103}});
    db.updateFirst({{lastn51.pn, 3}});
    open();
    user.click(newClaim);
    user.closeWindow();
    EXPECT_EQ(db.first(from(lastn5.table))[lastn5.pn], 103) << "a closed dialog takes no number";
    user.click(newClaim);
    // An empty date is refused with a notice and the dialog stays open, which registerOn confirms
    // by finding it still on the screen.
    user.fill("Дата иска", "");
    user.click("Ввод");
    user.expectNotice("Введите дату");
    registerOn("01.02.2025");
    EXPECT_EQ(user.screenName(), "yskkar") << "a new claim opens its card";
    user.click("Выход");
    // The first row has to be selected again, since the copy is made of the claim in hand and that
    // would otherwise be the one just created.
    user.clickCell(0, "№");
    user.click(copyClaim);
    registerOn("05.02.2025");
    user.click("Выход");

    EXPECT_EQ(shown(), "3 4 5");
    // The copy takes over the plaintiff but has its own number and the date given in the dialog.
    // The new claim has an empty plaintiff.
    EXPECT_THAT(user.column("Истец"), ElementsAre("ООО «Лен»", "", "ООО «Лен»"));
    EXPECT_THAT(user.column("Дата регистрации"), ElementsAre("01.03.2025", "01.02.2025", "05.02.2025"));
    // Keys and registration numbers come from separate counters: the numbers run 3, 4, 5 without a
    // gap while the copy's key has moved on to 108.
    EXPECT_EQ(db.last(from(table))[nn], 108) << "after the keys of the rows that the first card readied";
    EXPECT_THAT(eventLog(), ElementsAre("Исковые заявления", "журнал исковых заявлений", "добавление иска рег. №4",
                                        "создание иска рег. №108 (скопирован иск рег. №103)"))
        << "a copy by the keys";
    EXPECT_TRUE(user.sees("3 иска"));
}

// Works on three claims, starting from the first. The answer "No" moves the selection from 1 to 2
// without deleting, and the answer "Yes" deletes 2 and leaves 3 selected.
TEST_F(ClaimsJournal, DeletingTakesTheCaseStatusAlongAndMovesOnWhateverTheAnswer)
{
    for (const int number : {1, 2, 3})
        add(number);
    // Two status rows belong to claim 2 and one to claim 3, by their keys. One row left at the end
    // means that both rows of the deleted claim went and the other claim's row stayed.
    for (const int claim : {102, 102, 103})
        db.insert(ysk1::table, {{ysk1::nnnn, claim}});
    db.insert(buhvip::table, {{buhvip::nn, 102}});
    open();
    user.click(deleteClaim);
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("№"), "2");
    user.click(deleteClaim);
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(shown(), "1 3");
    EXPECT_EQ(user.current("№"), "3");
    EXPECT_EQ(db.count(from(ysk1::table)), 1);
    EXPECT_EQ(db.count(from(buhvip::table)), 1) << "the payments stay";
    EXPECT_EQ(eventLog().last(), "удаление иска рег. №102") << "by the key";
}

TEST_F(ClaimsJournal, RightsHideWhatTheUserMayNotDo)
{
    add(1);
    // The last case has full rights but opens the read-only journal, which must hide the commands
    // by itself. Forbidding editing takes the delete command away as well but leaves adding.
    const struct {
        void (*restrict)(SectionRights&);
        bool readOnly;
        bool adds, deletes, edits;
    } cases[] = {
        {[](SectionRights&) {}, false, true, true, true},
        {[](SectionRights& claims) { claims.noAdding = true; }, false, false, true, true},
        {[](SectionRights& claims) { claims.noDeleting = true; }, false, true, false, true},
        {[](SectionRights& claims) { claims.noEditing = true; }, false, true, false, false},
        {[](SectionRights&) {}, true, false, false, false},
    };
    for (const auto& [restrict, readOnly, adds, deletes, edits] : cases) {
        // The rights start afresh for each case, so that one restriction does not carry over into
        // the next.
        desk.rights.claims = {};
        desk.rights.claims.open = true;
        restrict(desk.rights.claims);
        open(readOnly);
        EXPECT_EQ(user.sees(newClaim) && user.sees(copyClaim), adds);
        EXPECT_EQ(user.sees(deleteClaim), deletes);
        EXPECT_EQ(user.sees("Редактировать"), edits);
        EXPECT_EQ(user.screenName(), readOnly ? "yskp" : "ysk");
    }

    // Without the right to open the section, the entry function answers with a message in place of
    // the journal.
    desk.rights.claims.open = false;
    user.run([&] { ysk(desk); });
    user.answer("У Вас нет прав для доступа к разделу «Исковые заявления».");
}

// Each filter here takes the place of the one before it and does not narrow it. The data is
// arranged so that combining two of them would give a different or empty list.
TEST_F(ClaimsJournal, PeriodListsAndSearchesReplaceOneAnother)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    const Values mine{{visibility.pop1, "Я"}};
    db.insert(spisk1::table, {{spisk1::nn, 1}, {spisk1::arbob, "Арбитражный суд"}});
    db.insert(yskstat::table, {{yskstat::nam, "Иск подан"}});
    // Number and month are the same for these four, so the expected lists read as months: 10, 11
    // and 12 are October to December 2025.
    for (const int month : {1, 10, 11, 12})
        add(month, mine + Values{{datareg, Date(2025, month, 5)}, {istez, "Иванов"}, {arbobsh, "Суд"}});
    add(20, mine + Values{{datareg, Date(2024, 1, 5)}, {arbobsh, "Арбитражный суд г. Москвы"}, {zav, true}});
    add(21, mine + Values{{datareg, Date(2024, 2, 5)}, {istez, "иванова"}, {status, "Иск подан повторно"}});
    // This claim has no visibility mark for the user. It would match both January 2025 and the
    // search for the plaintiff, yet it must not turn up in any list below.
    add(30, {{datareg, Date(2025, 1, 5)}, {istez, "Иванов"}});
    open();
    user.choose("Месяц", "январь");
    // Claim 20 is also dated in January, but of 2024, and is missing: a month is taken together
    // with a year.
    EXPECT_EQ(shown(), "1") << "neither October nor the other months that begin with a 1";
    user.fill("Год", "2024");
    EXPECT_EQ(shown(), "20 21") << "a year drops the month";
    // The year's list ignores the month, but the month last chosen remains stored next to the
    // year.
    EXPECT_EQ(db.first(lastdat1::table).text(lastdat1::iskmes), "январь");
    EXPECT_EQ(db.first(lastdat1::table)[lastdat1::iskgod], 2024);

    // The "1" is the number of the entry in the directory, which stands for "Арбитражный суд". The
    // claims of 2025 hold just "Суд" and do not match.
    user.choose("Арб/Общ.Юр.", "1");
    EXPECT_EQ(shown(), "20") << "a longer name that begins with the chosen one";
    // Claim 21 has no court, so it could not be found if the court chosen before were still in
    // force.
    user.choose("Статус", "Иск подан");
    EXPECT_EQ(shown(), "21");

    user.choose("Поиск по", "Истцу");
    // This search ignores letter case: it finds both "Иванов" and "иванова", over all years.
    user.type("Текст для поиска", "ИВАН");
    EXPECT_EQ(shown(), "1 10 11 12 21");
    user.type("Текст для поиска", "Иванов Иван");
    EXPECT_EQ(shown(), "") << "the field must hold the text, not the other way round";
    user.type("Текст для поиска", "");
    EXPECT_EQ(shown(), "") << "an empty text finds nothing";
    user.choose("Поиск по", "Завершенные");
    EXPECT_EQ(shown(), "20");
    user.choose("Поиск по", "Дате регистрации");
    ASSERT_EQ(user.screenName(), "vvsdd");
    user.closeWindow();
    EXPECT_EQ(shown(), "20") << "a cancelled range changes nothing";

    user.click("Расширенный поиск");
    // The extended search tells small letters from capitals, so "иван" finds "иванова" and none of
    // the claims of "Иванов".
    user.fill("Истец", "иван");
    user.click("Найти");
    EXPECT_EQ(shown(), "21") << "letter case counts";
    user.click("Расширенный поиск");
    // A form that is cancelled leaves the list alone, whatever was entered in it.
    user.fill("Дата регистрации с", "01.10.2025");
    user.click("Не завершено");
    user.click("Отмена");
    EXPECT_EQ(shown(), "21");
    // The conditions of one form apply together: the date leaves 10, 11 and 12, and the upper
    // number drops 12. The plaintiff typed in an earlier search is not carried over, since "иван"
    // would exclude both results.
    user.click("Расширенный поиск");
    user.fill("Дата регистрации с", "01.10.2025");
    user.fill("Рег. № по", "11");
    user.click("Найти");
    EXPECT_EQ(shown(), "10 11");
    user.click("Все записи");
    // Seven claims are stored and six are counted: even the list of all records leaves out the one
    // that the user may not see.
    EXPECT_TRUE(user.sees("6 исков"));
}

// Three claims match every filter used, so the rows stay the same and only the selected claim
// tells the filters apart.
TEST_F(ClaimsJournal, TheMonthAndTheListsKeepTheClaimInHandWhereTheYearAndTheSearchesGoToTheFirst)
{
    db.insert(spisk2::table, {{spisk2::nn, 1}, {spisk2::region, "Москва"}});
    for (const int number : {1, 2, 3})
        add(number, {{datareg, Date(2025, 3, number)}, {region, "Москва"}, {istez, "Иванов"}});
    open();
    user.fill("Год", "2025");
    user.clickCell(2, "№");
    user.choose("Месяц", "март");
    EXPECT_EQ(user.current("№"), "3");
    user.choose("Регион", "1");
    EXPECT_EQ(user.current("№"), "3");
    // The year 2024 empties the list on the way, and going back to 2025 selects the first claim
    // rather than the third that was in hand.
    user.fill("Год", "2024");
    user.fill("Год", "2025");
    EXPECT_EQ(user.current("№"), "1");
    user.clickCell(2, "№");
    user.choose("Поиск по", "Истцу");
    user.type("Текст для поиска", "Иван");
    EXPECT_EQ(user.current("№"), "1");
}

TEST_F(ClaimsJournal, ThirteenHeadersSortAndKeepTheClaimInHandWhileTheOthersDoNothing)
{
    // Twelve captions are listed here. The thirteenth header that sorts is "№" itself, which the
    // loop clicks to restore the order.
    const QStringList sorting{"Дата регистрации",
                              "Арбитраж/Суд общ.юрисд.",
                              "Регион",
                              "Истец",
                              "Ответчик",
                              "Третьи лица",
                              "Наименование суда",
                              "№ дела",
                              "ФИО, телефон судьи",
                              "Исполнитель",
                              "Место нахождения материалов",
                              "Статус дела"};
    // Every field falls as the number rises, so that any order by a field reverses the rows.
    for (const int number : {1, 2, 3}) {
        // For the claims 1, 2 and 3 this gives the letters В, Б and А, and the next line the dates
        // 3, 2 and 1 January.
        const QString text(QChar(u'Г' - number));
        const Date day(2025, 1, 4 - number);
        const Money amount = Money::fromRoubles(4 - number);
        Values values{{datareg, day},   {datapel, day},         {datkass, day},     {datnadz, day},
                      {daper, day},     {summa, amount},        {gosp, amount},     {ressum, amount},
                      {sumbuh, amount}, {nakontr, number == 1}, {zav, number == 1}, {isppr, number == 1}};
        for (const Field<QString>* field :
             {&arbobsh,  &region,  &istez, &otvet,   &treti,   &sodtreb, &naimsud, &ndel,    &fiotels, &ispoln,
              &mestomat, &sodresh, &apel,  &msapel,  &resapel, &kass,    &mskass,  &reskass, &nadz,    &msnadz,
              &resnadz,  &nomeru,  &udot1, &nomlist, &koper,   &tekoper, &status,  &ysk::val})
            values.push_back({*field, text});
        add(number, values);
    }
    open();
    const QStringList headers = user.headers();
    // Pins the number of columns, so that a new column makes someone decide here whether its
    // header sorts.
    ASSERT_EQ(headers.size(), 41);
    for (const QString& header : headers) {
        // Returns the rows to 1 2 3 before each header. A header that does nothing then leaves
        // that order, and one that sorts turns it into 3 2 1.
        user.clickHeader("№");
        user.clickHeader(header);
        EXPECT_EQ(shown(), sorting.contains(header) ? "3 2 1" : "1 2 3") << header.toStdString();
    }
    user.clickHeader("№");
    user.clickCell(1, "№");
    user.clickHeader("Истец");
    // The selection follows the claim and not the position in the list. With three rows the middle
    // one stays in place, so the claim is checked by its number.
    EXPECT_EQ(user.current("№"), "2");
    user.click("Карточка иска");
    user.click("Выход");
    EXPECT_EQ(shown(), "3 2 1") << "the order outlives the card";
    EXPECT_EQ(user.current("№"), "2");
}

// Outside the edit mode a double click opens no directory and cells refuse typing. Inside it both
// work, except for the number, which stays locked.
TEST_F(ClaimsJournal, OnlyTheEditModeWritesCellsAndOpensPickersAndTheNumberNeverChanges)
{
    const RowId claim = add(1);
    open();
    user.doubleClickCell(0, "Регион");
    EXPECT_EQ(user.screenName(), "ysk") << "no picker outside the edit mode";
    EXPECT_FALSE(user.typeCell(0, "Истец", "Петров"));
    user.click("Редактировать");
    EXPECT_FALSE(user.typeCell(0, "№", "7"));
    EXPECT_TRUE(user.typeCell(0, "Истец", "Петров"));
    EXPECT_EQ(db.row(table, claim).text(istez), "Петров") << "written at once";
    user.click("Карточка иска");
    user.click("Выход");
    user.doubleClickCell(0, "Регион");
    EXPECT_EQ(user.screenName(), "spisk2") << "the edit mode outlives the card";
    user.closeWindow();
    // The typed name was already in the store before this click. What the button does for the test
    // is end the edit mode, so the next typing is refused.
    user.click("Сохранить");
    EXPECT_FALSE(user.typeCell(0, "Истец", "Сидоров"));
    EXPECT_EQ(db.row(table, claim)[nndop], 1);
}

// Linked rows are counted by the claim's key: claim 1 has three status rows and one office file,
// claim 2 has one picture.
TEST_F(ClaimsJournal, TheButtonsCountTheClaimsRowsOnlyWhereTheSettingsAskForIt)
{
    add(1);
    add(2);
    for (int each = 0; each < 3; ++each)
        db.insert(ysk1::table, {{ysk1::nnnn, 101}});
    db.insert(prdofisy::table, {{prdofisy::nnreg, 101}});
    db.insert(yfot::table, {{yfot::nnn, 102}});
    open();
    EXPECT_TRUE(user.sees("Изображения") && user.sees("Состояние дела") && user.sees("Файлы Office"));

    // With loklok set, a caption carries its count, and a count of zero is left out rather than
    // shown as (0). The caption for pictures changes too. Selecting another claim refreshes the
    // counts.
    desk.settings.loklok = true;
    open();
    EXPECT_TRUE(user.sees("Состояние дела (3)") && user.sees("Фото иска") && user.sees("Файлы Office (1)"));
    user.clickCell(1, "№");
    EXPECT_TRUE(user.sees("Состояние дела") && user.sees("Фото иска (1)") && user.sees("Файлы Office"));
    EXPECT_FALSE(user.sees("Изображения"));
}

// Shows how the extended search treats values and bounds that were not filled in.
TEST_F(ClaimsJournal, TheExtendedSearchCountsAnEmptyDateBelowEveryDateAndAZeroBoundAsNone)
{
    add(1);
    add(2, {{datkon, Date(2025, 6, 1)}, {summa, Money::fromRoubles(100)}});
    add(3, {{datkon, Date(2025, 9, 1)}, {summa, Money::fromRoubles(7'000'000)}});
    // The negative sum keeps this claim out of every expected list, even the first, where its
    // empty control date would pass.
    add(4, {{summa, Money::fromRoubles(-5)}});
    open();
    // An upper date lets in claim 1, which has no date, and a lower date keeps it out. The upper
    // sum 0 is no limit, since claim 3 with 7 million is still found, while the lower sum 1 drops
    // claim 1, whose sum is zero.
    const struct {
        QString box, value, shown;
    } cases[] = {
        {"Дата контроля по", "01.07.2025", "1 2"},
        {"Дата контроля с", "01.01.2025", "2 3"},
        {"Сумма иска по", "0", "1 2 3"},
        {"Сумма иска с", "1", "2 3"},
    };
    for (const auto& [box, value, shown] : cases) {
        user.click("Расширенный поиск");
        user.fill(box, value);
        user.click("Найти");
        // The name shown from the case hides the fixture's method inside the loop, so the method
        // is called through this.
        EXPECT_EQ(this->shown(), shown) << box.toStdString();
    }
}

// With no claim in the journal there is no row to open a screen for, so both commands answer with
// a notice.
TEST_F(ClaimsJournal, OnAnEmptyJournalEachScreenOfAClaimAsksForOne)
{
    open();
    for (const QString caption : {"Состояние дела", "Выплаты"}) {
        user.click(caption);
        user.expectNotice("Выберите Иск!");
    }
}

// The claim's field starts at 999, which no set of its payments adds up to, so any rewriting of
// the field by a closing list can be seen.
TEST_F(ClaimsJournal, AfterTheEditablePaymentsTheClaimHoldsTheirTotalAndAfterTheReadOnlyOnesWhatItHeld)
{
    desk.settings.loklok = true;
    add(1, {{sumbuh, Money::fromRoubles(999)}});
    add(2);
    db.insert(buhvip::table, {{buhvip::nn, 101}, {buhvip::summa, Money::fromRoubles(100)}});
    db.insert(buhvip::table, {{buhvip::nn, 101}, {buhvip::summa, Money::fromRoubles(20)}});
    db.insert(buhvip::table, {{buhvip::nn, 102}, {buhvip::summa, Money::fromRoubles(7)}});

    // Without the right to edit, the button opens the read-only list ysk2p. It shows the total of
    // 100 and 20 but leaves 999 in the claim when it closes.
    desk.rights.claims.noEditing = true;
    open();
    user.click("Выплаты (2)");
    ASSERT_EQ(user.screenName(), "ysk2p");
    EXPECT_TRUE(user.sees("Итого: 120,00"));
    user.click("Выход");
    EXPECT_EQ(db.first(from(table))[sumbuh], Money::fromRoubles(999));

    desk.rights.claims.noEditing = false;
    open();
    user.click("Выплаты (2)");
    ASSERT_EQ(user.screenName(), "ysk2");
    // Nothing was changed in the list, yet closing the editable one writes 120 into the claim, and
    // the journal behind it shows the new figure at once.
    user.click("Выход");
    EXPECT_EQ(db.first(from(table))[sumbuh], Money::fromRoubles(120)) << "not the total that the claim was copied with";
    EXPECT_EQ(user.column("Сумма выплат по бухгалтерии").first(), "120,00");
    user.click("Выплаты (2)");
    user.click("Добавить пункт");
    // The total under the list follows the cell while the window is open: 100 + 20 + 3. It reaches
    // the claim on closing, along with the new count on the button.
    user.typeCell(2, "Сумма", "3");
    EXPECT_TRUE(user.sees("Итого: 123,00"));
    user.click("Выход");
    EXPECT_EQ(db.first(from(table))[sumbuh], Money::fromRoubles(123));
    EXPECT_TRUE(user.sees("Выплаты (3)"));
    user.clickCell(1, "№");
    EXPECT_TRUE(user.sees("Выплаты (1)"));
}

// Checks totals that do not fit into the range of an amount, in both directions.
TEST_F(ClaimsJournal, SumsPastTheRangeAreToldAsBoundsAndTheClaimKeepsItsOwnTotal)
{
    desk.settings.loklok = true;
    // A 64-bit number of kopecks ends at 9 223 372 036 854 775 807. One such payment still fits,
    // but two of them add up to 18 quintillion, so the total can be given only as "not less than"
    // the end of the range.
    const Money large = Money::fromKopecks(9'000'000'000'000'000'000);
    const struct {
        int row;
        Money each;
        QString total;
        QString why;
    } cases[] = {{0, large, "не менее 92 233 720 368 547 758,07", "слишком большое число"},
                 {1, -large, "не более -92 233 720 368 547 758,08", "слишком малое число"}};
    for (const auto& [row, each, total, why] : cases) {
        add(row + 1, {{summa, large}, {sumbuh, Money::fromRoubles(5)}});
        // The payments are tied to the claim by its key: row 0 holds claim 1 with the key 101, and
        // row 1 holds claim 2 with 102.
        for (int payment = 0; payment < 2; ++payment)
            db.insert(buhvip::table, {{buhvip::nn, 101 + row}, {buhvip::summa, each}});
    }
    open();
    for (const auto& [row, each, total, why] : cases) {
        user.clickCell(row, "№");
        user.click("Выплаты (2)");
        EXPECT_TRUE(user.sees("Итого: " + total)) << total.toStdString();
        // Editing a remark counts as a change of the list, so closing it tries to bring the
        // claim's total up to date, explains why it cannot, and leaves 5,00 in place.
        user.typeCell(0, "Примечание", "сверено");
        user.click("Выход");
        user.answer("«Сумма выплат по бухгалтерии» не изменена: итог " + total + " — " + why + u'.');
        EXPECT_EQ(user.column("Сумма выплат по бухгалтерии").at(row), "5,00");
    }
    user.click("Печать журнала");
    // The sums of the two claims are both large and positive, so their total in the printed
    // journal passes the range too and is printed as a bound.
    EXPECT_THAT(previewedText(user), Mentions("не менее 92 233 720 368 547 758,07"));
}

/// A payment that another program stored as no amount, or a total that no box could show, is no total for the claim:
/// closing either list of payments leaves the claim's field as it stands, and says why where the person changed the
/// list, since only then did they mean a total.
TEST_F(ClaimsJournal, PaymentsWhoseTotalIsNoFigureLeaveTheClaimsFieldAsItStandsAndSayWhy)
{
    const QString unread = "сумма одного из пунктов записана так, что её нельзя прочитать.";
    // The first column is an SQL literal. 250.5 is not a whole number of kopecks and shows as
    // 2,505. The last value fits the range and so does its total with the other 100 roubles, but
    // that total is larger than a box can show, so it is refused with its exact figure.
    const struct {
        QString stored;
        QString shown; // in the payment's cell
        QString why;
    } cases[] = {
        {"'garbage'", "garbage", unread},
        {"250.5", "2,505", unread},
        {"1e300", "не менее 92 233 720 368 547 758,07",
         "итог не менее 92 233 720 368 547 758,07 — слишком большое число."},
        {"9000000000000000000", "90 000 000 000 000 000,00", "итог 90 000 000 000 000 100,00 — слишком большое число."},
    };
    // Each list is described twice: by plain names for the raw SQL statement and by table and
    // field objects for the store. The caption is the claim's field as the message names it.
    const struct {
        QString table, amount, caption;
        const Table& paidTable;
        const Field<int>& key;
        const Field<Money>& paidAmount;
        const Field<Money>& total;
        std::function<void(Selection&)> open;
    } lists[] = {
        {"buhvip", "summa", "Сумма выплат по бухгалтерии", buhvip::table, buhvip::nn, buhvip::summa, sumbuh,
         [&](Selection& claims) { ysk2(desk, claims, false); }},
        {"gospo", "summ", "Госпошлина", gospo::table, gospo::nn, gospo::summ, gosp,
         [&](Selection& claims) { ysk5(desk, claims); }},
    };
    const RowId claim = add(1, {{udot, "1"}});
    Selection claims(db, from(table), Access::editableIf(true));
    for (const auto& [paid, amount, caption, paidTable, key, paidAmount, total, openList] : lists) {
        for (const auto& [stored, shown, why] : cases) {
            // Puts the claim's field back to a figure that none of the payments could produce.
            db.update(claim, {{total, Money::fromRoubles(5)}});
            const RowId payment = db.insert(paidTable, {{key, 101}});
            db.insert(paidTable, {{key, 101}, {paidAmount, Money::fromRoubles(100)}});
            // Writes through a connection of its own, because the store's typed fields take
            // amounts and these values are not amounts. The literal goes into the statement text
            // so that it keeps its SQL type; the row id is bound as a parameter.
            Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
                .run({QString("UPDATE %1 SET %2 = %3 WHERE _id = ?").arg(paid, amount, stored), {payment}});
            user.run([&] { openList(claims); });
            EXPECT_THAT(user.column("Сумма"), ElementsAre(shown, "100,00")) << stored.toStdString();
            user.click("Выход"); // and nothing is said
            EXPECT_EQ(db.row(table, claim)[total], Money::fromRoubles(5)) << paid.toStdString();
            user.run([&] { openList(claims); });
            // The edit is made in the remark of the sound payment, so the amounts stay as they
            // were and the message results from the list having been changed at all.
            user.typeCell(1, "Примечание", "сверено");
            user.click("Выход");
            user.answer(u'«' + caption + "» не изменена: " + why);
            EXPECT_EQ(db.row(table, claim)[total], Money::fromRoubles(5))
                << paid.toStdString() << " " << stored.toStdString();
            // The cases share the claim's key, so payments left behind would be added to the next
            // case's list.
            db.removeAll(from(paidTable));
        }
    }
}

TEST_F(ClaimsJournal, APaymentIsRefusedAtItsCellWhereTheClaimsTotalWouldPassItsBox)
{
    // In roubles this is 99 999 999 999 999,99.
    const Money largest = Money::fromKopecks(9'999'999'999'999'999); // that a box reads
    const RowId claim = add(1, {{gosp, Money::fromRoubles(50)}});
    const RowId paid = db.insert(gospo::table, {{gospo::nn, 101}, {gospo::summ, Money::fromRoubles(4000)}});
    Selection claims(db, from(table), Access::editableIf(true));
    user.run([&] { ysk5(desk, claims); });
    // The payment held 4000 before. The check must take that out before adding the new amount: the
    // largest amount alone is allowed, while the largest amount plus 4000 would be refused.
    EXPECT_TRUE(user.typeCell(0, "Сумма", "99999999999999,99")) << "the payment itself is not counted twice";
    user.click("Добавить пункт");
    // One kopeck on top of the largest amount makes exactly 100 000 000 000 000,00, the first
    // total that is refused.
    user.typeCell(1, "Сумма", "0,01");
    user.answer("«Сумма» 0,01 даёт «Госпошлина» 100 000 000 000 000,00: слишком большое число.");
    user.click("Выход");
    // The refused cell still blocks closing, so the window asks whether to close without the
    // value. The claim then gets the total of the accepted payments.
    user.answer("Закрыть окно без него?", "Да");
    EXPECT_EQ(db.row(gospo::table, paid)[gospo::summ], largest);
    EXPECT_EQ(db.row(table, claim)[gosp], largest) << "the total of what was taken";
}

// The refusal must come when the cell is left with Tab, by whichever route the user entered it, in
// the list of payments as well as in that of the state duty.
TEST_F(ClaimsJournal, APaymentPastTheClaimsTotalIsRefusedAtTabHoweverItsCellIsComeInto)
{
    // Sends the text one key at a time, as a person would type it. This works for digits because
    // their character codes equal the Qt key codes.
    const auto press = [this](const QString& keys) {
        for (const QChar key : keys)
            user.press(Qt::Key(key.unicode()));
    };
    // The cell's editor has the focus once F2 has opened it, so the click goes into the middle of
    // the box that is already open.
    const auto openBox = [this] {
        QWidget* box = QApplication::focusWidget();
        user.run([box] { clickOn(*box, box->rect().center()); });
    };
    const struct {
        const char* way;
        std::function<void()> enter; // into the new payment's amount
    } ways[] = {
        {"at once", [&] { user.clickCell(1, "Сумма"); }},
        {"F2", [&] { user.clickCell(1, "Сумма"), user.press(Qt::Key_F2); }},
        {"Tab from the date", [&] { user.clickCell(1, "Дата"), user.press(Qt::Key_F2), user.press(Qt::Key_Tab); }},
        {"a click into the open box", [&] { user.clickCell(1, "Сумма"), user.press(Qt::Key_F2), openBox(); }},
        {"a double click", [&] { user.doubleClickCell(1, "Сумма"); }},
    };
    const RowId claim = add(1, {{udot, "1"}});
    Selection claims(db, from(table), Access::editableIf(true));
    // The first element spells out the pair type, and the second takes the same type from it.
    const auto lists = {
        std::pair<std::function<void()>, QString>{[&] { ysk2(desk, claims, false); }, "Сумма выплат по бухгалтерии"},
        {[&] { ysk5(desk, claims); }, "Госпошлина"}};
    db.insert(buhvip::table, {{buhvip::nn, 101}, {buhvip::summa, Money::fromRoubles(5)}});
    db.insert(gospo::table, {{gospo::nn, 101}, {gospo::summ, Money::fromRoubles(5)}});
    for (const auto& [open, total] : lists) {
        for (const auto& [way, enter] : ways) {
            user.run(open);
            user.click("Добавить пункт");
            user.press(Qt::Key_Return);
            enter();
            // Together with the 5 roubles already in the list this makes 100 000 000 000 004,
            // while the payment by itself would still fit the box.
            press("99999999999999");
            user.press(Qt::Key_Tab);
            user.answer("«Сумма» 99 999 999 999 999,00 даёт «" + total
                        + "» 100 000 000 000 004,00: слишком большое число.");
            user.click("Выход");
            user.answer("Закрыть окно без него?", "Да");
            EXPECT_EQ(db.row(table, claim)[total == "Госпошлина" ? gosp : sumbuh], Money::fromRoubles(5)) << way;
            // The added payment stays in the table with a zero amount after the window is closed
            // without its value. It is removed so that the next way again finds one payment and
            // adds its own as row 1.
            db.removeAll(from(buhvip::table).where(buhvip::summa == Money()));
            db.removeAll(from(gospo::table).where(gospo::summ == Money()));
        }
    }
}

// The claim holds 50 while its duty payments add up to 4000. A selection that may not be edited
// must keep 50, and an editable one takes 4000. In both cases sumbuh, the total of the other list,
// stays at zero.
TEST_F(ClaimsJournal, TheStateDutyGoesIntoItsOwnTotalWhereTheClaimMayBeChanged)
{
    const RowId claim = add(1, {{gosp, Money::fromRoubles(50)}});
    db.insert(gospo::table, {{gospo::nn, 101}, {gospo::summ, Money::fromRoubles(4000)}});
    for (const bool editable : {false, true}) {
        Selection claims(db, from(table), Access::editableIf(editable));
        user.run([&] { ysk5(desk, claims); });
        ASSERT_EQ(user.screenName(), "ysk5");
        EXPECT_EQ(user.sees("Добавить пункт"), editable);
        user.click("Выход");
        EXPECT_EQ(db.row(table, claim)[gosp], Money::fromRoubles(editable ? 4000 : 50));
        EXPECT_EQ(db.row(table, claim)[sumbuh], Money());
    }
}

TEST_F(ClaimsJournal, ColoursClaimsDueAndKeepsTheMovedColumnsForEverybody)
{
    // With 2 days set, a claim under control that is due tomorrow is coloured and one due in
    // exactly 2 days is not. Claim 4 is 9 days overdue but not under control, so it stays white.
    desk.settings.kondog = 2;
    add(1);
    add(2, {{nakontr, true}, {datkon, desk.today() + 1}});
    add(3, {{nakontr, true}, {datkon, desk.today() + 2}});
    add(4, {{nakontr, false}, {datkon, desk.today() - 9}});
    open();
    EXPECT_EQ(user.rowColour(1), desk.reminderColour());
    EXPECT_EQ(user.rowColour(2), QColor(Qt::white));
    EXPECT_EQ(user.rowColour(3), QColor(Qt::white));

    user.dragColumn("Истец", 0);
    EXPECT_EQ(orisk.columns[4].name(), "or5");
    // Positions are stored counting from 1, so the column dragged to index 0 holds 1. The row
    // belongs to no particular user, which is how the order reaches everybody.
    EXPECT_EQ(db.first(orisk.table)[orisk.columns[4]], 1);
    open();
    EXPECT_EQ(user.headers().first(), "Истец");
}

TEST_F(ClaimsJournal, TheMonthJournalGoesToEitherSuiteAndTheReportSortsTheJournalByRegistration)
{
    // Claim 2 has the earlier date of registration, so an order by date gives 2 1 and an order by
    // number gives 1 2. April's claim must stay out of both kinds of report.
    add(2, {{datareg, Date(2025, 3, 9)}, {istez, "Весенний истец"}, {summa, Money::fromKopecks(1205)}});
    add(1, {{datareg, Date(2025, 3, 20)}, {istez, "Поздний истец"}});
    add(3, {{datareg, Date(2025, 4, 1)}, {istez, "Апрельский истец"}});
    for (const bool oof : {true, false}) {
        desk.settings.oof = oof;
        open();
        user.choose("Месяц", "март");
        user.fill("Год", "2025");
        user.click(oof ? "В OO Writer за месяц" : "В MS Word за месяц");
        // The report for the month is handed to an office program as a document, and the preview
        // command is switched off while that option is chosen.
        EXPECT_FALSE(user.canUse("Просмотр"));
        user.click("Печать журнала");
        user.takeNotices();
        EXPECT_EQ(launcher.opened.last().endsWith("shabl/jysk.doc"), oof);
        // The two forms differ in their heading: one of them has two blanks before "за".
        EXPECT_THAT(documentText(launcher.opened.last()),
                    AllOf(Mentions(oof ? "Журнал исков за март 2025 года" : "Журнал исков  за март 2025 года"),
                          Mentions("Истец: Весенний истец"), Mentions("Сумма иска: 12,05"),
                          Mentions("Истец: Поздний истец"), Not(Mentions("Апрельский"))));
    }
    // The option is still on from the last pass of the loop, so this click turns it off and the
    // same print command now gives the ordinary report, with a preview.
    user.click("В MS Word за месяц");
    user.click("Печать журнала");
    const QString printed = previewedText(user);
    EXPECT_THAT(printed, AllOf(Mentions("Журнал исковых заявлений"), Not(Mentions("Апрельский истец"))));
    EXPECT_LT(printed.indexOf("Весенний"), printed.indexOf("Поздний"));
    user.closeWindow();
    EXPECT_EQ(shown(), "2 1") << "the journal keeps the report's order of registration";
    user.clickHeader("№");
    EXPECT_EQ(shown(), "1 2") << "until a header sorts it otherwise";
}

/// The journal and the card over a claim whose sum another program stored past the range, in either release.
template <class Base>
class StoredSums : public Base {
protected:
    // Reads the field past the store, over a connection of its own. The SQL function quote returns
    // the value as a literal, so a change of type, such as text becoming a number, shows up as
    // well as a change of value. The test keeps one claim, so no condition is needed.
    QString storedSum() const
    {
        return fromValue<QString>(Connection(this->db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
                                      .scalar({"SELECT quote(summa) FROM ysk"}));
    }

    /// Shown as the bound that is true of it, never as the end of the range as a figure, and never written back.
    void expectASumPastTheRangeShownAsItsBound()
    {
        const RowId claim = this->db.insert(table, {{nn, 101}, {nndop, 1}});
        const struct {
            QString stored, shown;
        } cases[] = {{"1e300", "не менее 92 233 720 368 547 758,07"},
                     {"-1e300", "не более -92 233 720 368 547 758,08"},
                     {"'сто'", "сто"}};
        for (const auto& [stored, shown] : cases) {
            Connection(this->db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
                .run({"UPDATE ysk SET summa = " + stored + " WHERE _id = ?", {claim}});
            // Read back after the update and not taken from the case, because the database may
            // write the same number in another form.
            const QString before = storedSum();
            this->user.run([&] { ysk(this->desk); });
            EXPECT_THAT(this->user.column("Сумма иска"), ElementsAre(shown)) << stored.toStdString();
            this->user.click("Карточка иска");
            EXPECT_EQ(this->user.text("Сумма иска"), shown) << stored.toStdString();
            this->user.click("Выход");
            EXPECT_EQ(storedSum(), before) << stored.toStdString();
            // Closes the journal so that the next case opens it anew and reads the value just
            // stored.
            this->desk.workspace.closeAll();
        }
    }
};

using ClaimsStoredSums = StoredSums<ScreenTest>;
using OlderClaimsStoredSums = StoredSums<Release28ScreenTest>;

TEST_F(ClaimsStoredSums, ASumPastTheRangeIsShownAsItsBoundAndNeverWrittenBack)
{
    expectASumPastTheRangeShownAsItsBound();
}

TEST_F(OlderClaimsStoredSums, ASumPastTheRangeIsShownAsItsBoundAndNeverWrittenBack)
{
    expectASumPastTheRangeShownAsItsBound();
}

using OlderClaimsJournal = Release28ScreenTest;

// The claim has the key 17 and the number 1. This release shows 17 under "№" and has no line with
// the number of claims.
TEST_F(OlderClaimsJournal, ShowsTheKeyAsTheNumberAndCountsNothing)
{
    db.insert(table, {{nn, 17}, {nndop, 1}});
    user.run([&] { ysk(desk); });
    EXPECT_THAT(user.column("№"), ElementsAre("17"));
    EXPECT_FALSE(user.sees("1 иск"));
}

// The two claims hold the same two sums in swapped fields, so a range from 100 to 1000 finds claim
// 1 by the sum claimed and would find claim 2 by the sum awarded. Closing the card refreshes the
// list, and the range must still go by the first field.
TEST_F(OlderClaimsJournal, TheSumRangeKeepsToTheClaimsSumWhenACardCloses)
{
    db.insert(table, {{nn, 1}, {summa, Money::fromRoubles(500)}, {ressum, Money::fromRoubles(5)}});
    db.insert(table, {{nn, 2}, {summa, Money::fromRoubles(5)}, {ressum, Money::fromRoubles(500)}});
    user.run([&] { ysk(desk); });
    user.choose("Поиск по", "Сумме иска");
    user.fill("с", "100");
    user.fill("по", "1000");
    user.click("Ввод");
    EXPECT_THAT(user.column("№"), ElementsAre("1"));
    user.click("Карточка иска");
    user.click("Выход");
    EXPECT_THAT(user.column("№"), ElementsAre("1")) << "not the sum awarded";
}

} // namespace
} // namespace tarvel::claims
