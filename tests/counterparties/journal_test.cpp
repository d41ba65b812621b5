/*
 * Drives the counterparties' journal, its version history, the blacklist screen and the pickers as
 * a user would, then compares what the screens show with what the table holds. The tests start
 * from the three counterparties of the fixture, so journal row 0 is number 1 and the first number
 * that a test can spend is 4. Live rows and saved versions share one table, which is why several
 * tests store a version first and then expect lists, counts and printouts without it.
 */
#include "counterparties/fixture.h"
#include "data/contracts.h"
#include "data/settings.h"
#include "support/documents.h"
#include "support/paper.h"

namespace tarvel::counterparties {
namespace {

using namespace prdspka;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The pickers head the name column otherwise than the journal does, so a test must use the heading
// of the screen it is on; nameColumn belongs to the journal.
const QString pickerColumn = "Наименование Контрагента";

TEST_F(CounterpartyScreens, AddingWarnsOfANamesakeAndSpendsTheNumberWhenGivenUp)
{
    openJournal();
    user.click("Добавить");
    user.click("Ввод");
    user.expectNotice("Заполните реквизиты Контрагента");
    // The leading space and the small letters do not hide the namesake: this text still counts as
    // the stored "ООО Вектор".
    user.type("Наименование Контрагента", " ооо вектор");
    user.click("Ввод");
    user.answer("уже есть", "Нет");
    user.closeWindow();
    EXPECT_EQ(db.count(table), 3);

    user.click("Добавить");
    user.type("Наименование Контрагента", "ООО Вектор");
    user.click("...");
    // Row 1 of the kinds is the person, so the same name goes on to the card without a namesake
    // question to answer.
    user.doubleClickCell(1, "Статус");
    user.click("Ввод");
    EXPECT_EQ(user.screenName(), "kartfl");
    user.click("В журнал");
    user.expectNotice("ИНН должен состоять из 12 цифр!"); // the card opened in it, and the button leaves it
    EXPECT_EQ(user.current("Статус контрагента"), "Физическое лицо");
    // The fixture spent 1 to 3 and the window closed above spent 4, so the new row gets 5: a
    // number is taken when adding starts and is not given back.
    EXPECT_EQ(stored(5)[nn], 5);
    EXPECT_THAT(eventLog(), Contains("создание контрагента ООО Вектор"));
}

TEST_F(CounterpartyScreens, FindsByNameNumberAndKind)
{
    // Puts a second row named "ООО Вектор" into the table; a search that forgot to leave versions
    // out would list it twice and count 4 below.
    saveVersion(desk, stored(1));
    openJournal();
    user.type("Поиск", "77");
    // The text is sought anywhere in the number: 7701000001 begins with 77, while 690177000003 has
    // it in the middle.
    EXPECT_THAT(user.column(nameColumn), ElementsAre("ООО Вектор", "ИП Юдин"));
    user.type("Поиск", "орлов");
    EXPECT_TRUE(user.sees("1 контрагент"));
    // The kind replaces the typed search instead of narrowing it, or "орлов" together with an
    // entrepreneur would find nothing.
    user.choose("Статус", "Индивидуальный");
    EXPECT_THAT(user.column(nameColumn), ElementsAre("ИП Юдин"));
    user.click("Все записи");
    EXPECT_TRUE(user.sees("3 контрагента"));
}

TEST_F(CounterpartyScreens, EachSaveAddsAVersionThatIsNeverEdited)
{
    // Each pass saves the card, which adds one version, and opens it again for the next, so two
    // phones make two versions and one card is left open to close.
    open(3, "Изменить карточку");
    for (const char* phone : {"11", "22"}) {
        user.type("Контактный телефон", phone);
        user.takeNotices();
        user.click("В журнал");
        user.click("Изменить карточку");
    }
    user.closeWindow();

    user.click("История");
    EXPECT_TRUE(user.sees("2 записи"));
    EXPECT_THAT(user.headers(), Contains("Дата-время"));
    user.click("Изменить карточку");
    user.expectNotice("Историю не изменить!!!");
    user.click("Редактировать");
    // The edit mode is on, yet a cell of the history still refuses typing; the same step on the
    // journal's live rows succeeds at the end of the test.
    EXPECT_FALSE(user.typeCell(0, "ИНН", "1"));
    // The history runs from the oldest version, so row 0 holds phone 11 and the next record 22.
    user.doubleClickCell(0, nameColumn);
    EXPECT_EQ(user.screenName(), "kartp");
    EXPECT_EQ(user.text("Контактный телефон"), "11");
    user.click("Следующая запись");
    EXPECT_EQ(user.text("Контактный телефон"), "22");
    user.click("Выход");

    openJournal();
    user.click("Журнал КА");
    EXPECT_EQ(user.current(nameColumn), "ИП Юдин");
    EXPECT_THAT(user.headers(), Not(Contains("Дата-время")));
    user.click("Редактировать");
    EXPECT_TRUE(user.typeCell(0, "ИНН", "1"));
}

TEST_F(CounterpartyScreens, BlacklistsWithAReason)
{
    open(2, "В Черный Список");
    // The journal's button and the button of the screen it opens have the same caption: the first
    // click opened the screen, this one tries to blacklist.
    user.click("В Черный Список");
    user.expectNotice("Заполните причину");
    user.type("Причина внесения в черный список", "долг");
    user.click("В Черный Список");
    // Makes row 0 the current one, so the colour of row 1 is read while the cursor is elsewhere.
    user.clickCell(0, nameColumn);
    EXPECT_EQ(user.rowColour(1), QColor(192, 192, 192));

    // With a day in between, datchs below can equal today only if the removal wrote its own date
    // over that of the entry.
    clock.moment = clock.moment.addDays(1);
    open(2, "В Черный Список");
    user.click("В Черный Список");
    user.expectNotice("уже в черном списке");
    user.click("Из Черного Списка");
    EXPECT_EQ(std::tuple(stored(2)[chs], stored(2)[datchs], stored(2)[oschs]),
              std::tuple(false, desk.today(), QString("долг")));
    // The removal led back to the journal, so this click opens the screen again and blacklists
    // nobody; that is why the next one is told that she is not in the list.
    user.click("В Черный Список");
    user.click("Из Черного Списка");
    user.expectNotice("не в черном списке");
    EXPECT_EQ(user.screenName(), "predspkk");
}

TEST_F(CounterpartyScreens, ListsTheContractsThatItCounts)
{
    db.insert(preddog::table, {{preddog::nkol, "2"}, {preddog::fullnom, "12/25"}});
    // A contract with kll set is neither counted in the caption nor listed, so the button says 1
    // although two rows name counterparty 2.
    db.insert(preddog::table, {{preddog::nkol, "2"}, {preddog::kll, true}});
    open(2, "Договоры контрагента (1)");
    EXPECT_THAT(user.column("Рег. номер"), ElementsAre("12/25"));
    user.click("Выход");

    desk.rights.contracts.open = false;
    openJournal();
    EXPECT_FALSE(user.canUse("Договоры контрагента"));
    user.click("Карточка контрагента");
    EXPECT_FALSE(user.canUse("Договоры контрагента"));
}

TEST_F(CounterpartyScreens, PrintsTheList)
{
    saveVersion(desk, stored(1));
    openJournal();
    // 6901 begins the numbers of both Орлова and Юдин but is not in that of Вектор, so the
    // printout must follow the search.
    user.type("Поиск", "6901");
    user.click("Печать Журнала");
    EXPECT_THAT(previewedText(user), Mentions("Орлова Анна 690100000002 Физическое лицо"));
    EXPECT_THAT(previewedText(user), Not(Mentions("Вектор")));
    user.closeWindow();

    desk.settings.oof = false;
    openJournal();
    user.click("MS Word");
    EXPECT_FALSE(user.canUse("Просмотр"));
    user.click("Печать Журнала");
    user.takeNotices();
    // value(0) yields an empty path if nothing was opened, so the check fails instead of reading
    // past the end.
    EXPECT_THAT(paragraphsOf(launcher.opened.value(0)),
                ElementsAre("Список контрагентов.", "", "         1. ООО Вектор - Юридическое лицо",
                            "         2. Орлова Анна - Физическое лицо",
                            "         3. ИП Юдин - Индивидуальный предприниматель"));
}

TEST_F(CounterpartyScreens, TheFirstEntryRemindsAndPurges)
{
    db.insert(hissto::table, {{hissto::namkomp, "Просрочен"}, {hissto::datkon, desk.today() - 1}});
    // Nine days ahead is too far to be reminded of, so just the overdue contact appears on
    // entering.
    db.insert(hissto::table, {{hissto::namkomp, "Нескоро"}, {hissto::datkon, desk.today() + 9}});
    const Values oldVersion{{his, true}, {datt, clock.now().addYears(-2)}};
    db.updateFirst({{nast::ochk, true}});
    db.insert(table, oldVersion);
    openJournal();
    EXPECT_THAT(user.column("Название компании"), ElementsAre("Просрочен"));
    user.click("Продолжить");
    EXPECT_EQ(db.count(table), 3);

    // The second entry neither reminds nor purges: open reaches the journal's row at once, and
    // this old version is still there to make the count 4.
    db.insert(table, oldVersion);
    open(1, "Журнал контактов");
    EXPECT_THAT(user.column("Название компании"), ElementsAre("Просрочен", "Нескоро"));
    EXPECT_EQ(db.count(table), 4);
}

TEST_F(CounterpartyScreens, APickerAddsACounterpartyAndReturnsIt)
{
    std::optional<Row> chosen;
    // The picker returns its row when it closes, so chosen may be read only after the closing
    // click.
    user.run([&] { chosen = predspk1(desk); });
    EXPECT_FALSE(user.sees("Удалить КА"));
    user.click("Добавить КА");
    user.type("Наименование Контрагента", "АО Заря");
    user.click("Ввод");
    EXPECT_EQ(user.screenName(), "kartkax");
    user.click("В журнал");
    EXPECT_EQ(user.column(pickerColumn).size(), 4);
    user.doubleClickCell(3, "ИНН");
    user.click("Ввод");
    EXPECT_EQ(chosen.value()[nn], 4);

    desk.rights.counterparties.open = false;
    user.run([&] { chosen = predspk1(desk); });
    EXPECT_FALSE(user.sees("Добавить КА"));
    user.closeWindow();
    // Closing without a choice writes an empty result over the counterparty chosen in the first
    // half.
    EXPECT_FALSE(chosen);
}

TEST_F(CounterpartyScreens, TheOtherPickersSearchEachInItsOwnWay)
{
    db.update(stored(2).id(), {{bank, "Тверь"}, {bik, "170100"}, {fioruk, "Лесная"}, {fiobux, "5"}});
    std::optional<Row> chosen;
    user.run([&] { chosen = predspk7(desk); });
    user.type("Поиск", " ");
    EXPECT_THAT(user.column(pickerColumn), IsEmpty());
    user.type("Поиск", "02");
    user.doubleClickCell(0, pickerColumn);
    user.click("Ввод");
    // Parts that are not filled in keep their labels, so the text ends with an empty "корп." and
    // "кв.".
    EXPECT_EQ(address(chosen.value()), "Тверь, 170100, ул. Лесная, дом 5, корп. , кв. ");

    user.run([&] { chosen = predspk4(desk); });
    user.type("Поиск", "юдин");
    // Typing leaves all three rows in this picker; its button then moves to the match instead of
    // filtering.
    EXPECT_EQ(user.column(pickerColumn).size(), 3);
    user.click("Найти");
    user.click("Ввод");
    EXPECT_EQ(chosen.value()[nn], 3);

    std::optional<ChosenCounterparty> party;
    user.run([&] { party = predspka(desk); });
    user.type("ИНН", "77");
    user.click("Найти", 1);
    // Here 77 must begin the number, so 690177000003, which the journal's search finds, is left
    // out.
    EXPECT_THAT(user.column(pickerColumn), ElementsAre("ООО Вектор"));
    user.doubleClickCell(0, pickerColumn);
    EXPECT_EQ(party.value().by, ChosenCounterparty::By::NameCell);
}

} // namespace
} // namespace tarvel::counterparties
