/*
 * Drives the contracts journal as a user would: a test enters contracts in the database, opens the
 * journal, clicks and types, then compares the grid, the notices, the event log or the stored
 * rows. Contracts are numbered from 1 in the order of entry, so an expectation such as "1 3" names
 * the first and third contracts that the test entered, and an added or moved entry shifts the
 * numbers after it. Rights, settings and picker stubs are set on the desk before the journal is
 * opened or the command is given that uses them. Most tests look at the grid through shown(),
 * which keeps the grid's order, so sorting is checked together with filtering.
 */
#include "contracts/journal_screen.h"
#include "core/text.h"
#include "data/attorney.h"
#include "data/counterparties.h"
#include "data/settings.h"

#include <QProcess>

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::ElementsAre;

using ContractsJournal = JournalScreen;

// Follows one contract from draft to deletion. The commands that are refused or answered "Нет"
// also matter: the log at the end must hold no entry for them.
TEST_F(ContractsJournal, LawyerDraftsRegistersCopiesAndDeletes)
{
    // Both a prefix and a suffix are set, yet the journal's command gives "Д-1": a registration
    // from the journal leaves the suffix out.
    db.updateFirst({{prover::prev, "Д-"}, {prover::prev1, "/25"}});
    open();
    user.click("Карточка договора");
    user.expectNotice("Выберите Договор!");

    user.click("Создать новый договор");
    EXPECT_EQ(user.screenName(), "vvoddog");
    user.click("Выход");
    user.click("Зарегистрировать договор");
    EXPECT_EQ(user.text("Рег. №"), "Д-1");
    user.click("Зарегистрировать договор");
    user.expectNotice("Договор уже зарегистрирован");

    // The copy becomes contract 2 and does not inherit "Д-1". After its card is left, the current
    // row is contract 1, so the deletion below applies to the source and not to the copy.
    user.click("Скопировать выделенный договор");
    user.click("Выход");
    EXPECT_EQ(shown(), "2 1"); // no number sorts first
    EXPECT_TRUE(user.sees("2 договора"));
    user.click("Удалить выделенный договор");
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("Преддог. №"), "1");
    user.click("Удалить выделенный договор");
    user.answer("Удалить эту запись?", "Да");
    // With contract 1 gone, the card opens on the remaining row, contract 2, without a click in
    // the grid; the last log entry shows it.
    user.click("Карточка договора");
    user.click("Выход");

    // The whole log is compared in order. The card asked for with nothing selected, the second
    // registration and the refused deletion add nothing to it.
    EXPECT_THAT(eventLog(), ElementsAre("Договоры", "журнал договоров", "создание договора преддог №1",
                                        "зарегистрирован договор преддог. номер 1, рег. номер Д-1",
                                        "создание договора преддог. №2 (скопирован договор преддог. №1)",
                                        "удаление договора преддог №1", "карточка договора преддог. номер 2"));
}

// A new contract does not meet the filter in force, so its card has to step through a wider set
// than the grid shows, though still not through contracts hidden from this user.
TEST_F(ContractsJournal, CardOfANewContractStepsPastTheFilterButNotPastVisibility)
{
    // With svrsv set, the user sees the contracts whose pop1 holds the name in ispp7. Contract 2
    // belongs to "Котов" and must stay out of reach from the card too.
    desk.user.svrsv = true;
    desk.user.ispp7 = "Орлова";
    enter({{visibility.pop1, "Орлова"}});
    enter({{visibility.pop1, "Котов"}});
    enter({{visibility.pop1, "Орлова"}, {zakr, true}});
    open();
    user.choose("Поиск по", "Закрытые");
    user.click("Создать новый договор");
    // From the new contract 4 the steps go to 1, 3 and back to 4: past the last row they begin
    // again at the first, contract 2 is passed over, and 1 and 4 are reached although they are not
    // closed.
    for (int steps = 0; steps < 3; ++steps)
        user.click("Следующая запись");
    user.click("Выход");

    EXPECT_THAT(eventLog().filter("переход"), ElementsAre(Mentions("№ 1"), Mentions("№ 3"), Mentions("№ 4")));
    // Leaving the card brings the closed filter back, so neither the new contract nor contract 1
    // appears in the grid.
    EXPECT_EQ(shown(), "3");
}

TEST_F(ContractsJournal, RightsHideCommands)
{
    enter();
    // The order matters: each mark in the strings below stands for the command at the same place
    // in this list.
    const QStringList commands{"Создать новый договор", "Скопировать выделенный договор", "Удалить выделенный договор",
                               "Зарегистрировать договор", "Редактировать"};
    // Rights start from the full set in each call, so that one restriction does not carry over
    // into the next case, and they are set before the journal opens.
    const auto offered = [&](void (*entry)(Desk&), bool SectionRights::* restriction) {
        desk.rights = Rights::all(desk.release);
        desk.rights.contracts.*restriction = true;
        open(entry);
        QString marks;
        for (const QString& command : commands)
            marks += user.sees(command) ? '+' : '-';
        return marks;
    };
    EXPECT_EQ(offered(provv1, &SectionRights::noAdding), "--+++");
    EXPECT_EQ(offered(provv1, &SectionRights::noDeleting), "++-++");
    // Without editing, deletion goes as well, together with registering and the edit mode; adding
    // and copying stay.
    EXPECT_EQ(offered(provv1, &SectionRights::noEditing), "++---");
    // Entered through provv1p, the journal offers none of the five commands, and its cells take no
    // typing.
    EXPECT_EQ(offered(provv1p, &SectionRights::noReminder), "-----");
    EXPECT_FALSE(user.typeCell(0, "Номер Договора", "7"));
}

// Outside the edit mode the number box is locked; saving both stores what was typed and locks it
// again.
TEST_F(ContractsJournal, EditModeOpensTheGridAndTheNumberBox)
{
    enter();
    open();
    EXPECT_FALSE(user.canUse("Рег. №"));
    user.click("Редактировать");
    EXPECT_TRUE(user.typeCell(0, "Сумма с НДС", "1500,5"));
    // The pre-contract number stays closed even in the edit mode, for child rows refer to their
    // contract by it.
    EXPECT_FALSE(user.typeCell(0, "Преддог. №", "9"));
    user.type("Рег. №", "12/5");
    user.click("Сохранить");
    EXPECT_FALSE(user.canUse("Рег. №"));
    EXPECT_EQ(stored(1)[fullnom], "12/5");
    // "1500,5" is read with a decimal comma as 1500 roubles 50 kopecks, which is 150'050 kopecks.
    EXPECT_EQ(stored(1)[summa], Money::fromKopecks(150'050));
}

TEST_F(ContractsJournal, RowsAreColouredSortedAndArrangedForEachUser)
{
    // Contracts that end within 30 days are to be coloured; contract 2, ending in 29 days, falls
    // inside that span.
    db.updateFirst({{prover::kl1, false}, {prover::dog, 30}});
    desk.reloadSettings(); // as the reminder settings do
    desk.settings.chichi = true;
    desk.user.kikkis = 5;
    enter({{fullnom, "1"}, {karu, "Юг"}});
    enter({{fullnom, "10"}, {karu, "Восток"}, {dataok, desk.today() + 29}});
    enter({{fullnom, "9"}, {karu, "Север"}, {dataok, desk.today()}, {zakr, true}});
    // This contract has kll set and must not show up in the journal, which is why no expected
    // order below contains 4.
    enter({{kll, true}});
    open();
    // Rows count from 0 and stand by registration number as 1, 9, 10, so row 1 is contract 3. It
    // both ends today and is closed, and the grey of a closed contract wins over the reminder
    // colour that row 2 gets.
    EXPECT_EQ(user.rowColour(1), QColor(196, 196, 196));
    EXPECT_EQ(user.rowColour(2), desk.reminderColour());
    user.clickHeader("Филиал");
    EXPECT_EQ(shown(), "2 3 1");
    // With chichi set the numbers sort by value: 1, 9, 10 gives contracts 1 3 2, where sorting as
    // text would give 1 2 3.
    user.clickHeader("Номер Договора");
    EXPECT_EQ(shown(), "1 3 2");

    EXPECT_THAT(user.headers().mid(9, 3), ElementsAre("Доходный/Расходный", "Контроль за исполн.", "Филиал"));
    EXPECT_THAT(user.headers().mid(25), ElementsAre("Сумма с НДС", "НДС", "Аванс"));
    // The moved column is still first when the same user opens the journal again. For user 6 the
    // usual arrangement returns, so the arrangement is kept under kikkis.
    user.dragColumn("Дата закл.", 0);
    open();
    EXPECT_EQ(user.headers().first(), "Дата закл.");
    desk.user.kikkis = 6;
    open();
    EXPECT_EQ(user.headers().first(), "Номер Договора");
}

TEST_F(ContractsJournal, EachChoiceOfTheSearchListFindsItsContracts)
{
    // The order of both arrays fixes the contract numbers: the nine typed choices get contracts 1
    // to 9 and the five fixed ones 10 to 14. Each contract fills the field of a single choice, so
    // a search in the wrong field finds another number.
    const std::pair<const char*, const Field<QString>*> typed[] = {
        {"№ договора", &fullnom}, {"Классификации", &klasdog},          {"Основанию", &osnov},
        {"Краткому", &krop},      {"Контролю за исполнением", &whoreg}, {"Примечанию", &primech},
        {"Условиям", &uslov},     {"Согласованию нестанд.", &soglnes},  {"ОКДП", &okdp}};
    const std::pair<const char*, Values> fixed[] = {{"Доходные", {{ndohras, "1"}}},
                                                    {"Расходные", {{ndohras, "2"}}},
                                                    {"Закрытые", {{zakr, true}}},
                                                    {"На хранении", {{kl1, true}}},
                                                    {"Нестандартные", {{nestand, true}}}};
    for (const auto& [choice, field] : typed)
        enter({{*field, "Склад-12"}});
    for (const auto& [choice, values] : fixed)
        enter(values);
    open();

    // Runs on through both loops, so after the ninth typed choice the first fixed one expects 10.
    int number = 0;
    for (const auto& [choice, field] : typed) {
        user.choose("Поиск по", choice);
        // A piece from the middle of "Склад-12" is enough to find it.
        user.type("Текст для поиска", "ад-1");
        EXPECT_EQ(shown(), digits(++number)) << choice;
    }
    // Still under the last typed choice, "ОКДП". The stored "Склад-12" is found inside the longer
    // text whatever the case of its letters, while the empty fields of the other contracts do not
    // count as occurring in it.
    user.type("Текст для поиска", "ангар и склад-12"); // the field may also occur in the text
    EXPECT_EQ(shown(), "9");
    // An emptied search box finds nothing here, rather than showing all contracts.
    user.type("Текст для поиска", "");
    EXPECT_EQ(shown(), "");
    for (const auto& [choice, values] : fixed) {
        user.choose("Поиск по", choice);
        EXPECT_EQ(shown(), digits(++number)) << choice;
    }
    EXPECT_FALSE(user.sees("Текст для поиска"));
}

/// A longer text finds fewer contracts that contain it, but more that it contains, such as "ов" for "ров": whether a
/// letter narrows what the letters before found or every contract is searched again, it finds what the whole text
/// finds typed at once.
TEST_F(ContractsJournal, ASearchTypedALetterAtATimeFindsWhatTheTextFindsAtOnce)
{
    const QStringList texts{
        "Экспедирование контейнеров", "кровля", "ов", "  В ", "ро", "Ёж", "прокат", "р", "Рова", "лёд"};
    // Of these, the description has a key by which the rows found besides are looked up; the ground has none.
    const std::pair<const char*, const Field<QString>*> kinds[] = {{"Краткому описанию", &krop},
                                                                   {"Основанию (инициатору)", &osnov}};
    // Contracts 1 to 10 carry the texts in the description, 11 to 20 the same texts in the ground,
    // so results for the two kinds differ by 10.
    for (const auto& [kind, field] : kinds)
        for (const QString& text : texts)
            enter({{*field, text}});
    open();
    const auto found = [&](const QString& text) {
        user.type("Текст для поиска", text);
        QStringList numbers = user.column("Преддог. №");
        // The grid's order is not the subject here, so the numbers are put in numeric order; as
        // strings, "11" would come before "2".
        std::ranges::sort(numbers,
                          [](const QString& left, const QString& right) { return left.toInt() < right.toInt(); });
        return numbers.join(u' ');
    };
    // Emptying the box first leaves no earlier result to narrow, so the text is searched from the
    // start.
    const auto atOnce = [&](const QString& text) {
        found("");
        return found(text);
    };
    user.choose("Поиск по", "Краткому описанию");
    // Contracts 1, 2 and 9 contain "ров"; 3, 4, 5 and 8 hold "ов", "В", "ро" and "р", which "ров"
    // contains. The blanks around "В" do not prevent the match.
    EXPECT_EQ(atOnce("ров"), "1 2 3 4 5 8 9");

    // Typed on, a letter deleted, one typed in the middle, blanks around.
    const QStringList typed{"р", "ро", "ров", "рова",  "ров",    "ро", "рво", "рвов",
                            " ", " р", " ро", " ров ", " ров в", "л",  "ле",  "лё"};
    for (const auto& [kind, field] : kinds) {
        user.choose("Поиск по", kind);
        // The expected results are gathered before the stepwise typing starts, since atOnce()
        // empties the box and would break the sequence under test.
        QStringList expected;
        for (const QString& text : typed)
            expected += atOnce(text);
        found("");
        for (int step = 0; step < typed.size(); ++step)
            EXPECT_EQ(found(typed[step]), expected[step]) << kind << " «" << typed[step].toStdString() << "»";
    }

    // Another kind chosen in between, and another workstation's new contract.
    user.choose("Поиск по", "Краткому описанию");
    // The result for "ро" in the description must not be narrowed for "ров" in the ground: that
    // finds the same texts as above, ten numbers higher.
    found("ро");
    user.choose("Поиск по", "Основанию (инициатору)");
    EXPECT_EQ(found("ров"), "11 12 13 14 15 18 19");
    user.choose("Поиск по", "Краткому описанию");
    found("");
    found("ро");
    {
        // Contract 21 is stored by a second connection between "ро" and "рощ". Narrowing the
        // earlier result alone would miss it; 5 and 8 are found because "рощ" contains their "ро"
        // and "р".
        Store other(db.path(), wholeSchema());
        enterContract(other, {{krop, "роща"}});
    }
    EXPECT_EQ(found("рощ"), "5 8 21");
}

/// As an office's import script or the sqlite3 shell writes them, without the keys that the program keeps.
TEST_F(ContractsJournal, ContractsThatAnotherProgramWroteAreSortedAndFoundAsTheProgramsOwn)
{
    // Entered by the program first, so that it has a key for the old description, which the script
    // then replaces.
    const RowId ours = enter({{krop, "Аренда офиса"}}).id();
    open();
    const QString script = QString("INSERT INTO preddog (krop) VALUES ('ШИФЕР плоский'), ('шифер волнистый'), "
                                   "('Шифер кровельный'); UPDATE preddog SET krop = 'Хладокомбинат: склад' "
                                   "WHERE _id = %1")
                               .arg(ours);
    // Needs the sqlite3 shell on the search path. It is asserted because nothing after it can hold
    // without the script's rows.
    ASSERT_EQ(QProcess::execute("sqlite3", {db.path(), script}), 0);

    user.clickHeader("Краткое описание договора");
    // Case is ignored also for Cyrillic, so the three descriptions sort by their second words:
    // "волнистый", "кровельный", "плоский".
    const QStringList sorted{"Хладокомбинат: склад", "шифер волнистый", "Шифер кровельный", "ШИФЕР плоский"};
    EXPECT_EQ(user.column("Краткое описание договора"), sorted);
    user.choose("Поиск по", "Краткому описанию");
    for (const char* typed : {"ш", "ши", "шиф"})
        user.type("Текст для поиска", typed);
    EXPECT_EQ(user.column("Краткое описание договора"), sorted.mid(1));
    // Typed letter by letter, so that the search may narrow its earlier rows; the contract once
    // called "Аренда офиса" must not turn up through a key left from that text.
    for (const char* typed : {"а", "ар", "аре"})
        user.type("Текст для поиска", typed);
    EXPECT_EQ(user.column("Краткое описание договора"), QStringList()) << "nor by the text that it had";
}

// Choosing a range asks for both ends, and the filter changes when "Ввод" is clicked. "Отмена"
// leaves the rows as they were and puts the former choice back in the list.
TEST_F(ContractsJournal, RangesApplyOnlyWhenConfirmed)
{
    enter({{datzak, {2024, 5, 1}}, {summa, roubles(100)}, {nomdov, 15}});
    enter({{dataok, {2031, 5, 1}}, {summa, roubles(200)}});
    open();
    const auto range = [&](const char* choice, const char* from, const char* to, const char* answer) {
        user.choose("Поиск по", choice);
        user.fill("с", from);
        user.fill("по", to);
        user.click(answer);
        return shown();
    };
    // An empty start leaves the range open on that side, and the end date itself is included.
    // Contract 2 has no conclusion date and is not found.
    EXPECT_EQ(range("Дате заключения", "", "01.05.2024", "Ввод"), "1");
    EXPECT_EQ(range("Дате окончания", "01.05.2031", "01.05.2031", "Отмена"), "1");
    EXPECT_EQ(user.text("Поиск по"), "Дате заключения");
    EXPECT_FALSE(user.sees("Текст для поиска"));
    EXPECT_EQ(range("Дате окончания", "01.05.2031", "01.05.2031", "Ввод"), "2");
    // The sum of 100 roubles lies on the lower bound and is found, while 200 is just past 199,99.
    EXPECT_EQ(range("Сумме", "100", "199,99", "Ввод"), "1");

    user.choose("Поиск по", "№ доверенности");
    // The field is a number, so the text counts by the digits it begins with: "15а" finds 15,
    // while "а15" has none at its start and finds nothing.
    user.type("Текст для поиска", "а15");
    EXPECT_EQ(shown(), "");
    user.type("Текст для поиска", "15а");
    EXPECT_EQ(shown(), "1");
}

// Each filter takes the place of the one before instead of adding to it: contract 3, found by its
// party, has no branch and is not of the chosen type.
TEST_F(ContractsJournal, FiltersByTypeBranchPartyAndApprover)
{
    db.insert(prdspd::table, {{prdspd::nn, 3}, {prdspd::nn1, "1"}, {prdspd::pol, "Аренда"}});
    const Row branch = db.row(spruf::table, db.insert(spruf::table, {{spruf::nnn, 4}, {spruf::naim, "Север"}}));
    // The stubs return a fixed row at once, in place of the dialogs in which the user would pick a
    // branch or a party.
    desk.links.branchPicker = [branch](const QString&) { return branch; };
    db.insert(otd::table, {{otd::nnn, 6}, {otd::otd1, "Бухгалтерия"}});
    const Row party = db.row(prdspka::table, db.insert(prdspka::table, {{prdspka::nn, 8}}));
    desk.links.predspk1 = [party] { return party; };
    // Near misses are built in: branch 44 must not pass for 4, nor "3/11" for "3/1", while "3.1"
    // counts the same as "3/1".
    enter({{kdog, "3/1"}, {nkaru, 44}});
    enter({{kdog, "3.1"}, {nkaru, 4}});
    enter({{kdog, "3/11"}});
    // The party and the approver are found through child rows, tied to the contract by its
    // pre-contract number in nnreg.
    db.insert(prdka::table, {{prdka::nnreg, 3}, {prdka::nka, 8}});
    db.insert(dss::table, {{dss::nnreg, 1}, {dss::nnn, 6}});
    open();

    user.choose("Тип Договора", "3");
    EXPECT_EQ(shown(), "1 2");
    user.click("Филиал");
    EXPECT_EQ(user.text("Филиал"), "Север");
    EXPECT_EQ(shown(), "2");
    user.click("Поиск по КА");
    user.click("Найти договоры контрагента");
    user.expectNotice("Производится поиск по базе!");
    EXPECT_EQ(shown(), "3");
    user.choose("Поиск по", "Согласующему");
    user.choose("Согласующий", "Бухгалтерия");
    EXPECT_EQ(shown(), "1");
    user.click("Все записи");
    EXPECT_EQ(shown(), "1 2 3");
}

TEST_F(ContractsJournal, OnlyTheBoxesOfTheFilterInForceLookSoAlsoAfterAnalytics)
{
    db.insert(prdspd::table, {{prdspd::nn, 3}, {prdspd::nn1, "1"}, {prdspd::pol, "Аренда"}});
    const Row branch = db.row(spruf::table, db.insert(spruf::table, {{spruf::nnn, 4}, {spruf::naim, "Север"}}));
    desk.links.branchPicker = [branch](const QString&) { return branch; };
    enter({{kdog, "3/1"}, {krop, "склад"}});
    enter({{nkaru, 4}, {krop, "офис"}});
    open();
    // Reads the property that marks a box as belonging to the filter in force; a box may show a
    // value without being marked.
    const auto inForce = [&](const QString& caption) { return user.widget(caption).property("inForce").toBool(); };
    EXPECT_FALSE(inForce("Год")) << "the remembered period is shown but not applied";

    user.choose("Тип Договора", "3");
    EXPECT_TRUE(inForce("Тип Договора"));
    user.click("Филиал");
    EXPECT_TRUE(inForce("Филиал"));
    EXPECT_FALSE(inForce("Тип Договора"));
    user.choose("Поиск по", "Краткому описанию");
    EXPECT_TRUE(inForce("Филиал")) << "a text mode takes over at the first keystroke";
    user.type("Текст для поиска", "скл");
    EXPECT_EQ(shown(), "1");
    EXPECT_TRUE(inForce("Текст для поиска"));
    EXPECT_FALSE(inForce("Филиал"));

    // Going to the analytics and back keeps the rows, the search text and the mark. The branch box
    // still shows "Север" unmarked, and typing goes on working.
    user.click("Аналитика");
    user.click("Выход");
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(user.text("Поиск по") + " " + user.text("Текст для поиска"), "Краткому описанию скл");
    EXPECT_TRUE(inForce("Текст для поиска"));
    EXPECT_EQ(user.text("Филиал"), "Север");
    EXPECT_FALSE(inForce("Филиал"));
    user.type("Текст для поиска", "офис");
    EXPECT_EQ(shown(), "2");
}

TEST_F(ContractsJournal, PeriodIsRememberedButNotAppliedOnEntry)
{
    enter({{datzak, {2012, 1, 31}}});
    enter({{datzak, {2012, 10, 1}}});
    enter();
    open();
    // Year 0 stands for contracts without a conclusion date, here contract 3.
    user.fill("Год", "0");
    EXPECT_EQ(shown(), "3");
    user.fill("Год", "2012");
    EXPECT_EQ(shown(), "1 2");
    user.choose("Мес", "январь");
    EXPECT_EQ(shown(), "1");

    // Opened again, the journal shows the last year and month in their boxes but lists all three
    // contracts.
    open();
    EXPECT_EQ(user.text("Год") + user.text("Мес"), "2012январь");
    EXPECT_EQ(shown(), "1 2 3");
}

TEST_F(ContractsJournal, ExtendedSearchCombinesItsCriteria)
{
    enter({{krop, "АРЕНДА склада"}, {datzak, {2024, 3, 1}}});
    enter({{krop, "Субаренда"}, {datzak, {2024, 4, 1}}, {zakr, true}});
    enter({{krop, "Аренда"}});
    // A negative sum keeps contract 4 out even when the search form is confirmed untouched, while
    // contracts entered without a sum are found.
    enter({{summa, roubles(-5)}});
    open();
    user.click("Расширенный поиск");
    user.click("Найти");
    EXPECT_EQ(shown(), "1 2 3");

    user.click("Расширенный поиск");
    // Each criterion rules out something: contract 2 matches the text and the date but is closed,
    // contract 3 has no date, and contract 1 lies exactly on the first day.
    user.fill("Краткое описание", "аренда");
    user.fill("Дата заключения с", "01.03.2024");
    user.click("Не закрытые");
    user.click("Найти");
    // Cancelling a second search must leave the result of the first in place.
    user.click("Расширенный поиск");
    user.click("Отмена");
    EXPECT_EQ(shown(), "1");
}

TEST_F(ContractsJournal, CountersAreCorrectedButNotBelowIssuedNumbers)
{
    // Two contracts take the numbers 1 and 2, so the draft counter may not be set below 2.
    enter();
    enter();
    const QString drafts = "Значение счетчика регистратора по преддоговорной работе";
    user.run([&] { dognom(desk); });
    EXPECT_FALSE(user.canUse(drafts));
    user.click("Изменить");
    user.type(drafts, "1");
    user.click("Сохранить");
    user.answer("Значение счетчика регистратора по преддоговорной работе не может быть меньше 2: номер 2 уже выдан."
                "\n\nВведённое значение не сохранено. Продолжить без него?",
                "Нет"); // one message, which says why
    EXPECT_EQ(user.text(drafts), "1") << "the refused value stays to be corrected";
    user.type(drafts, "2");
    user.click("Сохранить");

    // The index picks the second "Изменить", that of the registration counter. No contract holds a
    // registration number, so 500 is accepted, and closing the window stores it without a click on
    // "Сохранить".
    user.click("Изменить", 1);
    user.type("Значение счетчика регистратора договора", "500");
    user.closeWindow();
    EXPECT_EQ(db.first(lnom.table)[lnom.pn], 500);
    EXPECT_EQ(db.first(lastn8.table)[lastn8.pn], 2);
}

} // namespace
} // namespace tarvel::contracts
