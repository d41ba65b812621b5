/*
 * Drives the assignment journals and the screens opened from them as a user would, by the captions
 * of buttons, fields and columns. The fixture prepares a small tree of users and one source of
 * assignments; tests add rows, open a journal and then check the screen, the stored row or the
 * event log. Numbers for new rows come from the program's own counter, so the order in which a
 * test adds rows decides the numbers it expects. The last two tests run the same screens in
 * release 2.8.
 */
#include "assignments/assignments.h"
#include "data/assignments.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/users.h"
#include "support/screen_test.h"

namespace tarvel::assignments {
namespace {

using testing::Contains;

// Tests set the rights, settings and user on `desk` themselves, before the step that depends on
// them.
class Assignments : public ScreenTest {
protected:
    Assignments()
    {
        // A group with one user below it: the user's `parent` is the group's `key`. Only the user
        // has a code, "2", which is what an assignment stores for its executor.
        db.insert(login9::table, {{login9::key, "1_"}, {login9::parent, "0_"}, {login9::text, "Юристы"}});
        db.insert(login9::table,
                  {{login9::key, "2_"}, {login9::parent, "1_"}, {login9::text, "Орлова"}, {login9::lvv, "2"}});
        db.insert(istporu::table, {{istporu::nist, "7"}, {istporu::istoch, "Директор"}});
    }

    // Takes the next number from the counter, so rows are numbered 1, 2, 3 in the order added, and
    // an assignment created on screen continues from there.
    RowId add(const Values& values = {})
    {
        return db.insert(poruch::table, Values{{poruch::npor, db.numbers().next(lastn)}} + values);
    }
    // Reads the database anew at each call, so it shows what has been saved and not what the
    // screen holds.
    Row stored(int number) { return db.first(rowsWith(poruch::npor, number)); }
    // Numbers of the visible rows in screen order, such as "5 6"; empty when no row is shown.
    QString shown() { return user.column("№поруч.").join(u' '); }
    // `entry` chooses the journal: rp2 unless a test passes another one, such as rp1 or rp1p.
    void open(void (*entry)(Desk&) = rp2)
    {
        user.run([=, this] { entry(desk); });
    }
    // The notice about required fields does not keep the card open or undo what was entered; tests
    // go on from the journal with the text stored.
    void leaveIncompleteCard()
    {
        user.click("Выход");
        user.expectNotice("Заполните обязательные поля");
    }
};

TEST_F(Assignments, ClerkRegistersAnAssignment)
{
    desk.user.ispp7 = "Котов";
    open();
    user.click("Создать новое поручение");
    // The date is filled in beforehand from the test's clock.
    EXPECT_EQ(user.text("Дата поручения"), "14.03.2025");
    user.fill("Краткое содержание поручения", "Ответить на запрос");
    user.doubleClick("Источник поручения");
    user.doubleClickCell(0, "Источник поручений");
    user.click("Исполнитель 1");
    // A group cannot be an executor. The notice leaves the list open, so the user can be chosen
    // straight after.
    user.choose("Группы и пользователи", "Юристы");
    user.click("Ввод");
    user.expectNotice("Выберите пользователя");
    user.choose("Группы и пользователи", "Орлова");
    user.click("Ввод");
    user.click("Контроль");
    user.type("Дата исполнения 1", "1.4.25"); // still being typed when the card closes
    user.click("Выход");

    const Row row = stored(1);
    EXPECT_EQ(row[poruch::sodpor], "Ответить на запрос");
    // Joins code and name to check both at once: source "7" with "Директор", and below it executor
    // "2" with "Орлова".
    EXPECT_EQ(row[poruch::nistpor] + row[poruch::istpor], "7Директор");
    EXPECT_EQ(row[poruch::nispol1] + row[poruch::ispol1], "2Орлова");
    EXPECT_EQ(row[poruch::disp1], Date(2025, 4, 1));
    EXPECT_TRUE(row[poruch::kontr]);
    // The creator goes into the first place of the access list.
    EXPECT_EQ(row[poruch::visibility.pop1], "Котов");
    EXPECT_TRUE(user.sees("1 поручение"));
    // Compares the whole log, so an extra, missing or misplaced entry fails.
    EXPECT_EQ(eventLog(), (QStringList{"Поручения", "журнал поручений", "создание поручения № 1",
                                       "справочник источников поручений", "пользователи"}));
}

TEST_F(Assignments, CopyTakesTheContentButNotTheAccessList)
{
    // The blanks round the text check that copying trims it; the date shows that content is
    // carried over, and the name in `pop2` that access is not.
    add({{poruch::sporpod, " текст\n"}, {poruch::disp2, Date(2024, 1, 1)}, {poruch::visibility.pop2, "Орлова"}});
    open();
    user.click("Скопировать выделенное поручение");
    leaveIncompleteCard();
    EXPECT_EQ(stored(2)[poruch::sporpod], "текст");
    EXPECT_EQ(stored(2)[poruch::disp2], Date(2024, 1, 1));
    EXPECT_EQ(stored(2)[poruch::visibility.pop2], "");
    EXPECT_THAT(eventLog(), Contains("создание поручения №2 (скопировано поручение №1)"));

    user.click("Удалить выделенное поручение");
    user.answer("Удалить эту запись?", "Да");
    // After the copy is deleted, the original becomes the current row.
    EXPECT_EQ(user.current("№поруч."), "1");
    EXPECT_THAT(eventLog(), Contains("удаление поручения № 2"));
}

// The same six rows are added for two owners: 1 to 6 belong to the current user and 7 to 12 to
// another. Any number above 6 in a result would be a foreign row.
TEST_F(Assignments, EverySearchFindsItsRowsAndNeverAForeignOne)
{
    desk.user = {.ispp7 = "Котов", .svrsv = true};
    // Each row has the phrase in a different field, and its place here is its number, so a search
    // by one field must find just that row.
    const Values marks[] = {
        {{poruch::sodpor, "Иск"}, {poruch::dpor, Date(2024, 5, 1)}},
        {{poruch::sporpod, "подать ИСК"}, {poruch::kontr, true}},
        {{poruch::istpor, "иск"}, {poruch::ispol1, "Орлова"}},
        {{poruch::ispol2, "Искрова"}, {poruch::disp2, clock.today()}},
        {{poruch::sostisp, "иск"}, {poruch::dpor, clock.today()}},
        {{poruch::sisppod, "иск"}},
    };
    for (const QString owner : {"Котов", "Чужой"}) {
        for (const Values& values : marks)
            add(values + Values{{poruch::visibility.pop1, owner}});
    }
    open();

    // Blanks at the ends and the case of letters must not matter.
    user.type("Текст для поиска", " иСк ");
    const std::pair<QString, QString> byText[] = {
        {"Краткому содержанию", "1"}, {"Содержанию", "2"}, {"Источнику", "3"},  {"Исполнителям", "4"},
        {"Краткому состоянию", "5"},  {"Состоянию", "6"},  {"На контроле", "2"}};
    for (const auto& [mode, numbers] : byText) {
        user.choose("Поиск по", mode);
        user.click("Найти");
        EXPECT_EQ(shown(), numbers) << mode.toStdString();
    }
    // No dates are entered, so the range offered at first has to include today: row 5 was given
    // today, and row 4 is due today.
    for (const auto& [mode, numbers] : {std::pair{"Дате поручения", "5"}, {"Датам исполнения", "4"}}) {
        user.choose("Поиск по", mode);
        user.click("Ввод");
        EXPECT_EQ(shown(), numbers);
    }
    // The range reaches 9, but 7 to 9 are the other owner's, which leaves "5 6".
    user.choose("Поиск по", "Номеру поручения");
    user.fill("с", "5");
    user.fill("по", "9");
    user.click("Ввод");
    EXPECT_EQ(shown(), "5 6");
    // Row 1 lies outside the range 5 to 9, so a new search replaces the last one and does not
    // narrow it.
    user.fill("Год", "2024");
    EXPECT_EQ(shown(), "1");
    user.choose("Исполнитель", "Орлова");
    EXPECT_EQ(shown(), "3");

    // Here the conditions do combine: from number 2 on, without row 2, which is under control.
    user.click("Расширенный поиск");
    user.fill("Номер поручения с", "2");
    user.click("Не на контроле");
    user.click("Найти");
    EXPECT_EQ(shown(), "3 4 5 6");
    user.click("Все записи");
    EXPECT_TRUE(user.sees("6 поручений"));
}

// With the setting at 5, a deadline 4 days ahead is marked and one 5 days ahead is not. The other
// white rows have no deadline, or a passed one but no control. Row 0 has the colour of the current
// row.
TEST_F(Assignments, RowUnderControlTurnsTheReminderColourNearItsDeadline)
{
    desk.settings.kondog = 5;
    const Date today = clock.today();
    add();
    add({{poruch::kontr, true}, {poruch::disp2, today + 4}});
    add({{poruch::kontr, true}, {poruch::disp1, today + 5}});
    add({{poruch::kontr, true}});
    add({{poruch::disp1, today - 1}});
    open();
    EXPECT_EQ(user.rowColour(0), desk.marks().currentRow);
    EXPECT_EQ(user.rowColour(1), desk.reminderColour());
    for (const int row : {2, 3, 4})
        EXPECT_EQ(user.rowColour(row), Qt::white) << row;
}

TEST_F(Assignments, GridIsEditedOnlyBetweenThePressesOfItsToggle)
{
    add();
    open();
    EXPECT_FALSE(user.typeCell(0, "Краткое состояние исполнения", "рано"));
    // Comes before the toggle and must do nothing, like the click after saving. Only the one in
    // between counts; one more would turn the mark off again.
    user.clickCell(0, "Контроль");
    user.click("Редактировать");
    // The number stays closed even while the grid is being edited.
    EXPECT_FALSE(user.typeCell(0, "№поруч.", "9"));
    EXPECT_TRUE(user.typeCell(0, "Состояние исполнения", "две\nстроки"));
    user.clickCell(0, "Контроль");
    user.clickCell(0, "Источник поручения");
    user.click("Ввод");
    user.click("Сохранить");
    user.clickCell(0, "Контроль");

    EXPECT_EQ(stored(1)[poruch::sisppod], "две\nстроки");
    EXPECT_EQ(stored(1)[poruch::istpor], "Директор");
    EXPECT_TRUE(stored(1)[poruch::kontr]);
}

TEST_F(Assignments, UserWhoMayNotEditChangesOnlyTheRowJustCreated)
{
    desk.rights.assignments.noEditing = true;
    add();
    open();
    for (const QString hidden : {"Карточка", "Редактировать", "Удалить выделенное поручение"})
        EXPECT_FALSE(user.sees(hidden));

    user.click("Создать новое поручение");
    EXPECT_TRUE(user.canUse("Краткое состояние исполнения"));
    // From the new row 2 the step leads to row 1, which existed before and is therefore locked.
    user.click("Следующая запись");
    EXPECT_EQ(user.text("№ поручения"), "1") << "wraps around";
    EXPECT_FALSE(user.canUse("Краткое состояние исполнения"));
    EXPECT_FALSE(user.canUse("Контроль"));
    // Must open no list, so that the next click closes the card itself.
    user.click("Исполнитель 1");
    user.click("Выход");
    EXPECT_EQ(user.current("№поруч."), "1");
    EXPECT_THAT(eventLog(), Contains("переход в поручение рег. № 1"));

    user.click("Исходящие документы");
    EXPECT_EQ(user.screenName(), "regishp");
    EXPECT_EQ(user.title(), "Регистрация Исходящих документов Юридического отдела");
    EXPECT_FALSE(user.sees("Поля с заполнением из справочников"));
}

// Rows 1 and 3 match code "2", the latter despite its leading blank. Row 2 does not: "21" merely
// begins with the code, and a place in the access list is not enough here.
TEST_F(Assignments, OperatorSeesOwnAssignmentsByCodeAlone)
{
    desk.user = {.ispp7 = "Орлова", .lll = "2", .lev = "2", .svrsv = true};
    add({{poruch::nispol1, "2"}, {poruch::nispol2, "2"}, {poruch::dpor, Date(2024, 5, 1)}});
    add({{poruch::nispol1, "21"}, {poruch::visibility.pop1, "Орлова"}});
    add({{poruch::nispol2, " 2"}, {poruch::istpor, "Директор"}, {poruch::dpor, Date(2025, 2, 1)}});
    open(rp1);
    // The year shown at first does not filter: rows of 2024 and 2025 are both listed under 2001.
    EXPECT_EQ(user.text("Год") + ": " + shown(), "2001: 1 3");
    user.fill("Год", "2024");
    EXPECT_EQ(shown(), "1");
    user.type("Год", "2024");
    // The arrow raises the typed 2024 to 2025 and searches at once, which finds row 3.
    user.press(Qt::Key_Up);
    EXPECT_EQ(shown(), "3");
    user.fill("Год", "2");
    EXPECT_EQ(shown(), "1 3") << "the years that begin with the digits typed";
    user.click("Все записи");
    user.click("Найти");
    EXPECT_EQ(shown(), "") << "an empty phrase is in no field";
    user.type("Введите ключевую фразу  для поиска", "ректор");
    user.press(Qt::Key_Return);
    EXPECT_EQ(shown(), "3");
    user.click("Карточка");
    EXPECT_FALSE(user.canUse("Источник поручения"));
}

// The journals are separate screens, but they share one order of columns.
TEST_F(Assignments, MovedColumnStaysMovedInEveryJournal)
{
    open();
    user.dragColumn("Контроль", 0);
    const QStringList moved = user.headers();
    open(rp1p);
    EXPECT_EQ(user.screenName(), "regpor1p");
    EXPECT_EQ(user.headers(), moved);
    EXPECT_EQ(moved.first(), "Контроль");
}

TEST_F(Assignments, AwkwardTextsAreKeptAndFoundAsTyped)
{
    add();
    add({{poruch::sporpod, "обычное"}});
    open();
    // 13 characters 45,000 times and 5 more make 585,005.
    const QString huge = QString("очень длинно ").repeated(45'000) + "конец";
    for (const QString& text :
         {QString("'; DROP TABLE \"poruch\" --"), QString("100%_"), QString("<b>../x</b>\nвторая"), huge}) {
        // Opens row 1 each time. Row 2 has plain text and must stay out of every result, so
        // quotes, percent signs and underscores have to be searched for literally.
        user.click("Карточка");
        user.type("Полное содержание поручения", text);
        leaveIncompleteCard();
        // A plain comparison, so a failure does not print the huge text.
        EXPECT_TRUE(stored(1)[poruch::sporpod] == text);
        user.type("Текст для поиска", text.right(20));
        user.click("Найти");
        EXPECT_EQ(shown(), "1");
    }
}

TEST_F(Assignments, OutgoingDocumentsAreNumberedFromTheCorrectedCounter)
{
    add({{poruch::visibility.pop1, "Чужой"}});
    add({{poruch::visibility.pop1, "Котов"}});
    desk.user = {.ispp7 = "Котов", .svrsv = true};
    open();
    user.click("Исходящие документы");
    EXPECT_EQ(user.title(), "Регистрация Исходящих документов Юридического отдела - для работы с журналом нажмите "
                            "кнопку \"Редактировать\"");
    EXPECT_TRUE(user.sees("Поля с заполнением из справочников"));
    user.click("Изменить");
    // The corrected number counts as already used, so the next document gets 501.
    user.type("Номер последнего документа", "500");
    user.click("Сохранить");
    user.click("Добавить пункт");
    EXPECT_EQ(user.column("Рег.№"), QStringList{"501"});
    EXPECT_EQ(user.text("Номер последнего документа"), "501");

    // The document has no assignment number yet, so there is nothing to open.
    user.click("Содержание поручения");
    user.expectNotice("отсутствует номер поручения");
    user.click("Редактировать");
    user.clickCell(0, "Тип документа");
    user.click("Добавить пункт");
    user.typeCell(0, "Тип Документа", "Письмо");
    user.click("Ввод");
    // Number 1 belongs to the other user; the journal opened below must still list only number 2.
    user.typeCell(0, "№ поручения", "1");
    user.choose("Тип Док.", "Письмо");
    EXPECT_EQ(user.column("Тип документа"), QStringList{"Письмо"});

    user.click("Содержание поручения");
    EXPECT_EQ(shown(), "2") << "a foreign assignment stays hidden";
    // The first exit returns to the outgoing documents, the second to the journal of assignments.
    user.click("Выход");
    user.click("Выход");
    EXPECT_EQ(user.screenName(), "regpor2");
}

TEST_F(Assignments, SmallAssignmentsBelongToTheirDay)
{
    db.insert(sotr::table, {{sotr::family, "Лаптев"}, {sotr::name, "Илья"}, {sotr::spod, "Склад"}});
    // A row tied to another day, number 9, which must not appear among those of the new day.
    db.insert(prosba1::table, {{prosba1::nn, 9}, {prosba1::prosba, "другого дня"}});
    open();
    user.click("Мелкие поручения");
    user.click("Добавить пункт");
    user.typeCell(0, "Дата", "17.03.2025");
    user.click("Поручения");
    EXPECT_TRUE(user.sees("-Поля с заполнением из справочников"));
    user.click("Добавить пункт");
    user.doubleClickCell(0, "Исполнитель");
    // Takes the employee into the directory of executors first. The first confirmation picks the
    // employee, the second the executor for the assignment.
    user.click("Из справочника");
    user.click("Ввод");
    user.click("Ввод");

    EXPECT_EQ(user.column("Дата"), QStringList{"17.03.2025"});
    EXPECT_EQ(user.column("Исполнитель"), QStringList{"Лаптев Илья"});
    EXPECT_EQ(db.last(prosba1::table)[prosba1::nkomu], "1");
    EXPECT_EQ(db.first(ispolpor::table)[ispolpor::otdel], "Склад");
}

TEST_F(Assignments, ExecutorsDirectoryWritesNameWithDepartment)
{
    // The blank after the name checks trimming. The search for "архи" fits this row by its
    // department and the next one by its name, but only this one is of organisation 1.
    db.insert(ispolpor::table,
              {{ispolpor::nfam, 4}, {ispolpor::ispol, "Белов "}, {ispolpor::otdel, "Архив"}, {ispolpor::org, 1}});
    db.insert(ispolpor::table, {{ispolpor::ispol, "Архипов"}, {ispolpor::org, 2}});
    // An empty document to receive the choice; the directory writes the code and the name with its
    // department into its current row.
    db.insert(vx::table);
    Selection documents(db, vx::table);
    user.run([&] { ispoln7(desk)(documents); });
    EXPECT_EQ(user.column("Исполнитель").size(), 2);
    user.type("Поиск", "архи");
    EXPECT_EQ(user.column("Исполнитель"), QStringList{"Белов"}) << "a search keeps to the organisation";
    user.click("Ввод");
    EXPECT_EQ(documents.current()[vx::ndop6], "4");
    EXPECT_EQ(documents.current()[vx::dop6], "Белов (Архив)");
}

TEST_F(Assignments, CodedExecutorsPickOnlyByEnterAndKeepTheirCodes)
{
    // The code in use is 3, so the executor added on screen must get 4.
    db.insert(ispolp0::table, {{ispolp0::nispol, "3"}, {ispolp0::ispol, "Белов"}});
    db.insert(poruch0::table);
    Selection target(db, poruch0::table);
    user.run([&] { ispoln0(desk)(target); });
    EXPECT_EQ(user.screenName(), "ispoln0");
    EXPECT_FALSE(user.sees("Поиск"));
    user.click("Добавить пункт");
    EXPECT_EQ(user.column("Код"), (QStringList{"3", "4"})) << "a new executor can be told apart by its code";
    user.typeCell(1, "Исполнитель", "Жукова");
    // The screen must stay open, since in this directory only the button picks.
    user.doubleClickCell(1, "Исполнитель");
    EXPECT_EQ(user.screenName(), "ispoln0") << "a double click picks nothing";
    user.click("Ввод");
    EXPECT_EQ(target.current()[poruch0::nispol1], "4");
    EXPECT_EQ(target.current()[poruch0::ispol1], "Жукова");
}

// In this release the legend is two separate labels on all three screens, so each half is looked
// for by itself.
TEST_F(Release28ScreenTest, DirectoryLegendsStandOnTwoLines)
{
    user.run([&] { rp2(desk); });
    EXPECT_TRUE(user.sees("Поля с заполнением") && user.sees("из справочников"));
    user.click("Исходящие документы");
    EXPECT_TRUE(user.sees("Поля с заполнением") && user.sees("из справочников"));
    user.click("Выход");
    user.click("Мелкие поручения");
    user.click("Поручения");
    EXPECT_TRUE(user.sees("-Поля с заполнением") && user.sees("из справочников"));
}

TEST_F(Release28ScreenTest, AssignmentsHaveNoCountAndNoStepping)
{
    user.run([&] { rp2(desk); });
    EXPECT_FALSE(user.sees("0 поручений"));
    // The journal is also narrower than the window here.
    EXPECT_LT(user.screen().width(), window->width());
    user.click("Создать новое поручение");
    EXPECT_FALSE(user.sees("Следующая запись"));
}

} // namespace
} // namespace tarvel::assignments
