/*
 * Tests pre-trial claims at two levels: first the rules, called directly on the database, then the
 * screens, driven through a simulated user who clicks, types and reads what is shown. Both use a
 * clock the test controls, so deadlines are written relative to today. Screen tests set the user
 * and the rights on the desk before opening the journal, as these decide which rows, buttons and
 * forms appear. Results are checked on the screen and, where it matters, in the stored rows and
 * the event log.
 */
#include "core/text.h"
#include "data/complaint_directories.h"
#include "data/counterparties.h"
#include "data/pretrial_claims.h"
#include "platform/file_store.h"
#include "pretrial/pretrial.h"
#include "pretrial/rules/claims.h"
#include "support/paper.h"
#include "support/screen_test.h"

namespace tarvel::pretrial {
namespace {

using namespace preten;
using testing::ElementsAre;

using ClaimRules = WorkstationTest;

// The rule exists twice, as a function on a loaded row and as a query condition. Both are asked
// about the same claims, so they cannot drift apart unnoticed.
TEST_F(ClaimRules, OnlyAnOpenClaimPastItsDeadlineIsOverdue)
{
    // A claim due today is not overdue yet, a closed one no longer is, and one without a deadline
    // never becomes so.
    const Date today = clock.today();
    const struct {
        Date deadline;
        bool closed;
        bool overdue;
    } cases[] = {{today - 1, false, true},  {today - 30, false, true}, {today, false, false},
                 {today + 1, false, false}, {today - 1, true, false},  {Date(), false, false}};
    for (int number = 1; const auto& [deadline, closed, expected] : cases) {
        const RowId id = ws.db.insert(table, {{npret, number++}, {srok, deadline}, {zakr, closed}});
        const Row claim = ws.db.row(table, id);
        EXPECT_EQ(isOverdue(claim, today), expected) << claim.text(npret).toStdString();
        // Narrowed to the row just inserted, the count is 0 or 1 and can be compared with the
        // expected flag.
        EXPECT_EQ(ws.db.count(from(table).where(overdue(today) && hasIdAmong(table, {id}))), int(expected))
            << claim.text(npret).toStdString();
    }
}

TEST_F(ClaimRules, ACopyTakesTheMatterButNeitherTheOutcomeNorTheNumber)
{
    ws.user.ispp7 = "Орлова";
    Selection claims(ws.db, visibleClaims(ws), {});
    const Row first = addClaim(ws, claims);
    // Goes into the claim that addClaim has just made the current one.
    claims.write({{kontr, "АО «Лен»"},
                  {nkon, 4},
                  {predm, "Неустойка"},
                  {summa, Money::fromRoubles(1500)},
                  {srok, clock.today() + 10},
                  {isp, "Котов"},
                  {result, "Отказ"},
                  {zakr, true}});
    // Uses up number 2 and deletes its claim, so that the copy shows whether the counter goes
    // back.
    ws.db.remove(table, addClaim(ws, claims).id());
    clock.moment = clock.moment.addDays(3);
    // The row is read again because the one in hand was taken before the fields were written.
    const Row copy = addClaim(ws, claims, ws.db.row(table, first.id()));

    EXPECT_EQ(first[npret], 1);
    EXPECT_EQ(copy[npret], 3) << "a deleted claim's number is not given again";
    EXPECT_EQ(copy[datpr], clock.today());
    EXPECT_EQ(copy.text(kontr) + digits(copy[nkon]) + copy.text(predm) + copy.text(summa) + copy.text(isp),
              "АО «Лен»4Неустойка1 500,00Котов");
    // The deadline is copied as a date: it stays 10 days after the first claim's day, though the
    // copy is made 3 days later.
    EXPECT_EQ(copy[srok], first[datpr] + 10);
    EXPECT_EQ(copy.text(result), "");
    EXPECT_FALSE(copy[zakr]);
    EXPECT_EQ(copy.text(visibility.pop1), "Орлова");
    EXPECT_EQ(claims.currentId(), copy.id());
}

// Brings the journal to the screen and replaces the choice of a counterparty by a prepared answer,
// so that no other section has to be opened.
class Claims : public ScreenTest {
protected:
    Claims()
    {
        // Reads the member at the time of the call, so a test can change the answer between two
        // double-clicks.
        desk.links.predspk1 = [this]() -> std::optional<Row> {
            ++picked;
            return chosenCounterparty;
        };
    }

    RowId add(const Values& values = {})
    {
        // The number comes from the counter lnpret, so claims made later through the screen
        // continue it; in a fresh test the first is 1. Values passed by the test take the place of
        // the usual ones.
        const Values usual{{npret, db.numbers().next(lnpret)},
                           {datpr, clock.today()},
                           {kontr, "ООО «Нить»"},
                           {predm, "Оплата поставки"},
                           {srok, clock.today() + 20}};
        return db.insert(table, usual + values);
    }
    Row stored(int number) { return db.first(rowsWith(npret, number)); }
    // The numbers in the order of the rows, such as "1 2 3", so one comparison checks both the
    // rows found and their order.
    QString shown() const { return user.column("№").join(u' '); }
    void open(void (*entry)(Desk&) = pt)
    {
        user.run([=, this] { entry(desk); });
    }

    std::optional<Row> chosenCounterparty;
    int picked = 0;
};

TEST_F(Claims, AreAddedCopiedAndDeletedFromTheJournal)
{
    desk.rights.preTrialClaims.noReminder = true;
    add({{summa, Money::fromRoubles(700)}});
    open();
    user.click("Скопировать выделенную претензию");
    EXPECT_EQ(user.screenName(), "vvpret");
    EXPECT_EQ(user.text("№ претензии"), "2");
    user.click("Выход");
    user.click("Создать новую претензию");
    user.fill("Предмет претензии", "Возврат аванса");
    // Closing the card with required fields empty brings a notice, but the new claim stays in the
    // journal.
    user.click("Выход");
    user.expectNotice("Заполните обязательные поля");
    EXPECT_EQ(shown(), "1 2 3");
    EXPECT_EQ(user.current("Предмет претензии"), "Возврат аванса");
    // Rows count from 0, so this is claim 2, the copy.
    user.clickCell(1, "№");
    user.click("Удалить выделенную претензию");
    user.answer("Удалить эту запись?", "Да");

    EXPECT_EQ(shown(), "1 3");
    EXPECT_EQ(stored(3)[summa], Money()) << "a new claim takes nothing from the current one";
    EXPECT_EQ(user.current("Сумма требований"), "0,00");
    EXPECT_THAT(eventLog(),
                ElementsAre("Претензии", "журнал претензий", "создание претензии № 2 (скопирована претензия № 1)",
                            "создание претензии № 3", "удаление претензии № 2"));
}

TEST_F(Claims, EverySearchFindsItsRowsAndNeverAForeignOne)
{
    // With svrsv set, the user sees just the claims that bear his own name.
    desk.user = {.ispp7 = "Я", .svrsv = true};
    desk.rights.preTrialClaims.noReminder = true;
    // Each claim meets one search and no other, so the search in place n must find claim n alone.
    // The second round below adds the same six under another owner, as numbers 7 to 12, which must
    // never show.
    const std::pair<QString, Values> cases[] = {
        {"Контрагент", {{kontr, "ООО «Иск»"}}}, {"Предмет претензии", {{predm, "подать ИСК"}}},
        {"Исполнитель", {{isp, "Искрова"}}},    {"Результат", {{result, "иск подан"}}},
        {"Закрытые", {{zakr, true}}},           {"Просроченные", {{srok, clock.today() - 1}}},
    };
    for (const QString owner : {"Я", "Чужой"}) {
        for (const auto& [mode, values] : cases)
            add(values + Values{{visibility.pop1, owner}});
    }
    open();
    EXPECT_EQ(shown(), "1 2 3 4 5 6");

    // Blanks around the text and mixed case must not matter: it has to find "Иск", "ИСК" and
    // "Искрова". The searches for closed and overdue claims find rows without this text, so they
    // take no notice of it.
    user.type("Текст для поиска", " иСк ");
    for (int number = 1; const auto& [mode, values] : cases) {
        user.choose("Поиск по", mode);
        user.click("Найти");
        EXPECT_EQ(shown(), digits(number++)) << mode.toStdString();
    }
    user.choose("Поиск по", "Открытые");
    user.click("Найти");
    // All but number 5, which is the closed one; the overdue claim 6 is still open.
    EXPECT_EQ(shown(), "1 2 3 4 6");
    user.fill("Год", digits(clock.today().year() - 1));
    EXPECT_EQ(shown(), "");
    user.click("Все записи");
    EXPECT_TRUE(user.sees("6 претензий"));
}

TEST_F(Claims, CardPicksTheCounterpartyAndTheExecutorAndPrintsItsOneClaim)
{
    desk.rights.preTrialClaims.noReminder = true;
    add();
    add({{kontr, "АО «Лен»"}, {summa, Money::fromRoubles(2500)}});
    db.insert(prdspka::table, {{prdspka::npor, 9}, {prdspka::namek, "ЗАО «Ветер»"}});
    open();
    user.click("Карточка");
    // A choice was made, but of a blank row, which differs from no choice at all.
    chosenCounterparty = Row();
    user.doubleClick("Контрагент");
    EXPECT_EQ(user.text("Контрагент"), "ООО «Нить»") << "a blank choice writes nothing";
    chosenCounterparty = db.first(rowsWith(prdspka::npor, 9));
    user.doubleClick("Контрагент");
    // The name and the number of the counterparty are written together, so the claim keeps
    // pointing at the right record.
    EXPECT_EQ(stored(1).text(kontr) + digits(stored(1)[nkon]), "ЗАО «Ветер»9");
    db.insert(shalisp::table, {{shalisp::nnn, 3}, {shalisp::fam, "Котов П.Л."}});
    desk.links.complaintExecutor = [this] { return std::optional(db.first(rowsWith(shalisp::nnn, 3))); };
    user.doubleClick("Исполнитель");
    EXPECT_EQ(stored(1).text(isp) + digits(stored(1)[nisp]), "Котов П.Л.3");

    user.click("Печать");
    // Claim 2 names another counterparty, whose absence shows that just the current claim was
    // printed.
    EXPECT_THAT(previewedText(user), testing::AllOf(Mentions("Карточка претензии"), Mentions("ЗАО «Ветер»"),
                                                    Mentions("Котов П.Л."), testing::Not(Mentions("АО «Лен»"))));
    user.closeWindow();
    user.click("Следующая запись");
    EXPECT_EQ(user.text("№ претензии"), "2") << "printing left the rows to step through";
    // Two double-clicks on the counterparty, two calls; choosing the executor went by another
    // link.
    EXPECT_EQ(picked, 2);
}

TEST_F(Claims, ReadOnlyFormAndRightsChangeNothing)
{
    // Each case gives the way in, the rights, whether adding and deleting are offered, and which
    // card opens. Losing the right to edit takes deleting away as well but leaves adding, while
    // the read-only way in offers neither, whatever the rights allow.
    const struct {
        void (*entry)(Desk&);
        SectionRights rights;
        bool adds, deletes;
        QString card;
    } cases[] = {
        {pt, {.open = true, .noReminder = true}, true, true, "vvpret"},
        {pt, {.open = true, .noAdding = true, .noReminder = true}, false, true, "vvpret"},
        {pt, {.open = true, .noDeleting = true, .noReminder = true}, true, false, "vvpret"},
        {pt, {.open = true, .noEditing = true, .noReminder = true}, true, false, "vvpretp"},
        {ptp, {.open = true, .noReminder = true}, false, false, "vvpretp"},
    };
    add();
    for (const auto& [entry, rights, adds, deletes, card] : cases) {
        desk.rights.preTrialClaims = rights;
        open(entry);
        EXPECT_EQ(user.sees("Создать новую претензию"), adds) << card.toStdString();
        EXPECT_EQ(user.sees("Удалить выделенную претензию"), deletes) << card.toStdString();
        user.click("Карточка");
        EXPECT_EQ(user.screenName(), card);
        EXPECT_EQ(user.sees("Пользователи"), card == "vvpret");
        user.click("Выход");
    }
    EXPECT_EQ(stored(1).text(predm), "Оплата поставки");
}

// A user without the right to edit must still be able to fill in a claim he has just added. This
// lasts while its card stays open.
TEST_F(Claims, WithoutEditingOnlyTheClaimJustMadeCanBeChanged)
{
    desk.rights.preTrialClaims = {.open = true, .noEditing = true, .noReminder = true};
    add();
    open();
    user.click("Создать новую претензию");
    EXPECT_TRUE(user.canUse("Предмет претензии"));
    user.click("Следующая запись");
    EXPECT_EQ(user.text("№ претензии"), "1");
    EXPECT_FALSE(user.canUse("Предмет претензии"));
    EXPECT_FALSE(user.canUse("Претензия закрыта"));
    // With two claims the steps go round: from 2 to 1, and here back to 2, which can still be
    // changed although another claim was shown in between.
    user.click("Следующая запись");
    user.fill("Предмет претензии", "Неустойка");
    user.fill("Контрагент", "АО «Лен»");
    user.click("Выход");
    user.click("Карточка");
    EXPECT_FALSE(user.canUse("Предмет претензии")) << "once its card has closed";
    EXPECT_EQ(stored(2).text(predm) + stored(2).text(kontr), "НеустойкаАО «Лен»");
}

TEST_F(Claims, ReminderListsOverdueOpenClaimsOnceAndClosesThem)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    const Values mine{{visibility.pop1, "Я"}};
    // In order: two days overdue, due today, closed, another user's, and one day overdue. That
    // leaves numbers 1 and 5 for the reminder.
    add(mine + Values{{srok, clock.today() - 2}});
    add(mine + Values{{srok, clock.today()}});
    add(mine + Values{{srok, clock.today() - 5}, {zakr, true}});
    add({{srok, clock.today() - 5}, {visibility.pop1, "Чужой"}});
    add(mine + Values{{srok, clock.today() - 1}});
    open();
    ASSERT_EQ(user.screenName(), "proverpret");
    EXPECT_EQ(shown(), "1 5");
    user.click("Закрыть претензию");
    EXPECT_TRUE(stored(1)[zakr]);
    // The closed claim leaves the list at once, without reopening it.
    EXPECT_EQ(shown(), "5");
    user.click("Карточка претензии");
    EXPECT_EQ(user.text("№ претензии"), "5");
    user.click("Выход");
    user.click("Продолжить");
    EXPECT_EQ(user.screenName(), "regpret");
    EXPECT_EQ(shown(), "1 2 3 5");
    // Rows count from 0 and claim 4 is hidden, so row 3 is claim 5, still overdue. Row 0 is claim
    // 1, which lost the colour when it was closed.
    EXPECT_EQ(user.rowColour(3), desk.reminderColour());
    EXPECT_NE(user.rowColour(0), desk.reminderColour());

    // Claim 5 is still open and overdue, so the reminder is missing only because it has been shown
    // already.
    open();
    EXPECT_EQ(user.screenName(), "regpret") << "once a run";
    EXPECT_THAT(eventLog(), testing::Contains("оповещение по претензиям"));
}

TEST_F(Claims, ReminderIsOffByTheUsersRight)
{
    desk.rights.preTrialClaims.noReminder = true;
    // Overdue by two days, so without that right being set the reminder would have something to
    // show.
    add({{srok, clock.today() - 2}});
    open();
    EXPECT_EQ(user.screenName(), "regpret");
}

TEST_F(Claims, PagesBelongToTheirClaimAndNeverShareAFile)
{
    desk.rights.preTrialClaims.noReminder = true;
    add();
    add();
    open();
    user.click("Карточка");
    user.click("Изображения");
    EXPECT_EQ(user.screenName(), "fotpret");
    user.click("Добавить изображение");
    user.chooseFile(outsideFile("лист.jpg"));
    // The name holds the claim's number and, after the "a", a number that runs on from claim to
    // claim.
    EXPECT_EQ(user.current("Файл"), "pret1a1.jpg");
    user.click("Выход");
    EXPECT_TRUE(user.sees("Изображения (1)"));
    user.click("Следующая запись");
    EXPECT_TRUE(user.sees("Изображения"));
    user.click("Изображения");
    user.click("Добавить изображение");
    user.chooseFile(outsideFile("ответ.jpg"));
    // The second claim's first page gets file number 2, while its place in the list starts at 1
    // again.
    EXPECT_EQ(user.current("Файл") + user.current("№пп"), "pret2a2.jpg1");
    user.click("Выход");
    EXPECT_TRUE(FileStore(folder.path(), Folder::photos).has("pret1a1.jpg"));
}

TEST_F(Claims, ExportListsOnlyWhatTheUserMaySee)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    add({{visibility.pop1, "Я"}});
    add({{visibility.pop1, "Чужой"}});
    const Listing listing = journalListing(desk);
    EXPECT_EQ(listing.title, "Претензии");
    // The listing carries a query rather than finished rows; counting it shows that the limit to
    // the user's own claims is part of that query.
    EXPECT_EQ(db.count(listing.rows), 1);
}

} // namespace
} // namespace tarvel::pretrial
