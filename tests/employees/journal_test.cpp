/*
 * Drives the employees' journal as a simulated user and checks both what the screen shows and what
 * the database holds afterwards. A test inserts its rows first, sets rights and settings on the
 * desk, opens the journal and then acts by the captions the user sees. One table holds three kinds
 * of row: an employee, a saved version of one (his set, with a number) and a vacancy (his set, no
 * number). Rows and desk outlive the window, so closing and reopening it within a test shows what
 * the journal remembers.
 */
#include "data/hr.h"
#include "data/hr_journal.h"
#include "data/hr_record.h"
#include "employees/employees.h"
#include "store/connection.h"
#include "support/screen_test.h"

#include <tuple>

namespace tarvel::employees {
namespace {

using namespace sotr;

class EmployeeJournal : public ScreenTest {
protected:
    // Gives the right to open the section; individual tests then add restrictions to it. The
    // organisation's name is needed because the event log line about a deleted vacancy ends with
    // it.
    EmployeeJournal()
    {
        desk.rights.employees.open = true;
        desk.settings.basaooo1 = "АО «Полюс»";
    }

    // Numbers run 1, 2, 3 in order of insertion, and tests rely on this when they name a number,
    // as in version(2, "Орлов") for the second employee. Values in more come last and win over the
    // usual ones: Петров with pol "жен" is not listed among the men.
    RowId employee(const QString& surname, const Values& more = {})
    {
        return db.insert(table, Values{{nfam, ++m_number}, {nfil, "1"}, {family, surname}, {pol, "муж"}} + more);
    }
    // The number must be that of an employee already inserted, since it is what ties the version
    // to him. It does not advance m_number.
    RowId version(int number, const QString& surname)
    {
        return db.insert(table, {{nfam, number}, {his, true}, {nfil, "1"}, {family, surname}});
    }
    // Carries no nfam, which sets a vacancy apart from a saved version; both have his set.
    RowId vacancy(const QString& position)
    {
        return db.insert(table, {{his, true}, {nfil, "1"}, {doltru, position}, {okl, Money::fromRoubles(30'000)}});
    }

    // The journal stays open after this returns. A test that opens it again clicks «Выход» first.
    void open()
    {
        user.run([&] { openJournal(desk); });
    }
    // Surnames in the order of the rows, so a single comparison checks the filter and the sorting
    // together.
    QString shown() const { return user.column("Фамилия").join(" "); }

private:
    int m_number = 0;
};

TEST_F(EmployeeJournal, CountsItsRowsAndAsksForAnEmployeeWhereThereIsNone)
{
    open();
    EXPECT_EQ(user.screenName(), "predssoo");
    EXPECT_TRUE(user.sees("0 сотрудников"));
    // With no rows there is nothing selected, so these five commands must answer with a notice
    // instead of acting on an empty row.
    for (const QString command :
         {"Просмотр Карточки", "Изменить Карточку", "Уволить Сотрудника", "Удалить Сотрудника", "История Сотрудника"}) {
        user.click(command);
        user.expectNotice("Выберите сотрудника");
    }
    user.click("Показать вакансии");
    EXPECT_TRUE(user.sees("0 вакансий"));
    EXPECT_FALSE(user.sees("Новый Сотрудник"));

    user.click("Выход");
    // 22 takes the form «сотрудника», where 0 took «сотрудников», so the count's grammar is
    // checked too. The dismissed Уволенов is the 23rd row, and the count must leave him out.
    for (int each = 0; each < 22; ++each)
        employee("Орлов");
    employee("Уволенов", {{duvol, Date(2024, 1, 9)}});
    open();
    EXPECT_TRUE(user.sees("22 сотрудника"));
    EXPECT_FALSE(user.sees("Дата увольнения"));
}

TEST_F(EmployeeJournal, TheFirstOpeningOfTheDayRecalculatesEveryoneBeforeTheJournalShows)
{
    // The length of service depends on today's date, so the clock is fixed before the journal
    // opens.
    clock.moment = QDateTime(QDate(2026, 3, 19), QTime(9, 0));
    constexpr int many = 1'234; // written in several steps
    for (int each = 0; each < many; ++each)
        employee("Орлов", {{dattru, Date(2026, 3, 9)}});
    desk.settings.stara = true;
    desk.rights.employees.noEditing = true; // the day is reckoned whoever opens it
    open();
    user.expectNotice("Выполняется расчет стажа сотрудников на текущую дату...");
    EXPECT_EQ(user.screenName(), "predssoo");
    // Both end days count: from 9 to 19 March is 19 - 9 + 1 = 11 days.
    EXPECT_EQ(db.count(from(table).where(stamsm == "0 лет 0 месяцев 11 дней")), many);
    // The day reckoned is stored here, and it is what the second opening below depends on.
    EXPECT_EQ(db.first(from(ldds::table))[ldds::dd], Date(2026, 3, 19));

    user.click("Выход");
    // Blanking the result makes a second calculation visible: had the same day been reckoned
    // again, the rows would hold «11 дней» once more.
    db.updateAll(from(table), {{stamsm, ""}});
    open();
    EXPECT_EQ(user.screenName(), "predssoo");
    EXPECT_EQ(db.count(from(table).where(stamsm == "")), many) << "the day has been counted";
}

TEST_F(EmployeeJournal, TheDaysRecalculationLeavesAnEmployeeThatItCannotReadAsStored)
{
    clock.moment = QDateTime(QDate(2026, 3, 19), QTime(9, 0));
    const RowId sound = employee("Орлов", {{dattru, Date(2026, 3, 9)}});
    // A result that a recalculation would surely change: from 9 March 2020 to 19 March 2026 is
    // over six years, while the stored text says five. An unchanged row therefore proves that it
    // was skipped, not that it came out the same.
    const Values counted{{dattru, Date(2020, 3, 9)}, {stamsm, "5 лет 0 месяцев 0 дней"}, {koef0, 1.0}};
    // As another program stored them, the row's own fields or one of the employee's earlier periods.
    const char* const cases[] = {
        "UPDATE sotr SET dattru = 'garbage'",
        "UPDATE sotr SET dattru = '12345-01-01'",
        "UPDATE sotr SET dattesz = '2026-02-30'",
        "UPDATE sotr SET stg1 = 'garbage'",
        "UPDATE sotr SET koef0 = 'abc'",
        "UPDATE sotr SET koef0 = 1e999",
        "UPDATE sotr SET pps = 5",
        "INSERT INTO intsta (nn, dat1, dat2, kl) SELECT nfam, 'garbage', '2019-12-31', 1 FROM sotr",
        "INSERT INTO intsta (nn, dat1, dat2, koef) SELECT nfam, '2010-01-01', '2019-12-31', 'два' FROM sotr",
    };
    std::vector<std::pair<RowId, Row>> unread;
    // Each damaged value gets its own employee, so that one case can't hide another. The condition
    // on _id is appended to the INSERT statements as well, which works because they end in a
    // SELECT from sotr.
    for (const char* stock : cases) {
        const RowId id = employee("Гусев", counted);
        Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({QString(stock) + " WHERE _id = ?", {id}});
        // The snapshot is taken after the damage, since the damaged row is what must survive the
        // recalculation. For the last two cases the damage lies in intsta and the employee's own
        // row is still whole.
        unread.emplace_back(id, db.row(table, id));
    }
    desk.settings.stara = true;
    open();
    user.expectNotice("Выполняется расчет стажа сотрудников на текущую дату...");
    EXPECT_EQ(user.screenName(), "predssoo");
    // The readable employee is counted in the same pass, so the unreadable ones must not stop it.
    EXPECT_EQ(db.row(table, sound)[stamsm], "0 лет 0 месяцев 11 дней");
    // cases and unread run in step, one entry of unread for each statement, so the index names the
    // statement that failed.
    for (size_t each = 0; each < unread.size(); ++each)
        EXPECT_EQ(db.row(table, unread[each].first), unread[each].second) << cases[each];
}

TEST_F(EmployeeJournal, TheHistoryShowsSavedVersionsThatNobodyTypesInto)
{
    employee("Гусев", {{tn, "7"}});
    employee("Орлов");
    version(1, "Гусев");
    version(1, "Гусев");
    open();
    // Гусев is first by surname and so is the current row, which is whose history opens. His
    // number is 1, the one both versions carry.
    user.click("История Сотрудника");
    EXPECT_EQ(shown(), "Гусев Гусев");
    EXPECT_TRUE(user.sees("2 записи"));
    EXPECT_TRUE(user.sees("Журнал Сотрудников"));
    EXPECT_TRUE(user.headers().contains("Кто вносил изменения"));

    user.click("Изменить Карточку");
    user.expectNotice("Историю не изменить!");
    user.click("Уволить Сотрудника");
    user.expectNotice("Историю не изменить!");
    user.click("Редактировать");
    EXPECT_FALSE(user.typeCell(0, "Фамилия", "Другой"));
    // One employee row and two versions, none of them renamed by the typing above.
    EXPECT_EQ(db.count(from(table).where(family == "Гусев")), 3);

    user.click("Журнал Сотрудников");
    EXPECT_EQ(shown(), "Гусев Орлов");
    EXPECT_FALSE(user.headers().contains("Кто вносил изменения"));
    // The name and patronymic were never filled in, so only the points after their initials
    // remain.
    EXPECT_EQ(eventLog().last(), "история сотрудника Гусев . .");
}

TEST_F(EmployeeJournal, TheDismissedListOutlivesTheWindowAndASearchLeavesIt)
{
    employee("Иванов");
    employee("Ивашкин", {{duvol, Date(2024, 1, 9)}});
    employee("Петров", {{pol, "жен"}});
    open();
    user.click("Показать уволенных");
    EXPECT_EQ(shown(), "Ивашкин");
    EXPECT_TRUE(user.headers().contains("Дата увольнения"));
    user.click("Выход");

    open();
    EXPECT_EQ(shown(), "Ивашкин");
    // The button names the list it would switch to, so this caption means that the dismissed are
    // on show.
    EXPECT_TRUE(user.sees("Показать работающих"));
    user.type("Поиск", "ив");
    EXPECT_EQ(shown(), "Иванов Ивашкин"); // a search finds the dismissed too
    EXPECT_TRUE(user.sees("Показать уволенных"));
    user.click("Муж.");
    EXPECT_EQ(shown(), "Иванов"); // the working men: the search is dropped, its text stays
    EXPECT_EQ(user.text("Поиск"), "ив");
    user.click("Все записи");
    EXPECT_EQ(shown(), "Иванов Петров");
}

TEST_F(EmployeeJournal, AHeaderSortsAndMovedColumnsComeBack)
{
    employee("Орлов", {{tn, "2"}});
    employee("Гусев", {{tn, "3"}});
    employee("Белов", {{tn, "1"}});
    open();
    EXPECT_EQ(shown(), "Белов Гусев Орлов");
    EXPECT_EQ(user.sortMark("Фамилия"), "ascending");
    user.clickHeader("Таб. №");
    // By number the order is Белов 1, Орлов 2, Гусев 3, which differs from the order by surname
    // and so proves the new sort.
    EXPECT_EQ(shown(), "Белов Орлов Гусев");
    EXPECT_EQ(user.sortMark("Фамилия"), "");
    user.click("Все записи"); // by surname again, and so marked
    EXPECT_EQ(shown(), "Белов Гусев Орлов");
    EXPECT_EQ(user.sortMark("Фамилия"), "ascending");
    EXPECT_EQ(user.sortMark("Таб. №"), "");
    // Sorted by another column just before leaving, so that the reopening shows the difference:
    // the column order is kept, the sort is not.
    user.clickHeader("Таб. №");
    user.dragColumn("Фамилия", 2);
    user.click("Выход");
    open();
    EXPECT_EQ(user.headers().mid(0, 3), (QStringList{"Имя", "Отчество", "Фамилия"}));
    EXPECT_EQ(shown(), "Белов Гусев Орлов"); // the entry sorts by surname again
    EXPECT_EQ(user.sortMark("Фамилия"), "ascending");
}

TEST_F(EmployeeJournal, RightsLeaveOnlyWhatTheUserMayDo)
{
    employee("Орлов");
    vacancy("Кладовщик");
    const QStringList commands{"Новый Сотрудник",    "Удалить Сотрудника", "Изменить Карточку",
                               "Уволить Сотрудника", "Редактировать",      "Просмотр Карточки"};
    const struct {
        SectionRights rights;
        QStringList seen; // of the commands, and then of the vacancy grid's two
        bool vacanciesTyped;
    } cases[] = {
        {{.open = true, .noAdding = true},
         {"Удалить Сотрудника", "Изменить Карточку", "Уволить Сотрудника", "Редактировать", "Просмотр Карточки",
          "Удалить вакансию"},
         true},
        {{.open = true, .noDeleting = true},
         {"Новый Сотрудник", "Изменить Карточку", "Уволить Сотрудника", "Редактировать", "Просмотр Карточки",
          "Добавить вакансию"},
         true},
        {{.open = true, .noEditing = true}, {"Просмотр Карточки"}, false},
    };
    // The journal is left from the vacancies each time and still opens on the employees, where
    // «Новый Сотрудник» can be seen. The visible commands are gathered in the order of the lists,
    // so seen must be written in that order.
    for (const auto& [rights, seen, vacanciesTyped] : cases) {
        desk.rights.employees = rights;
        open();
        QStringList visible;
        for (const QString& command : commands)
            if (user.sees(command))
                visible += command;
        user.click("Показать вакансии");
        for (const QString command : {"Добавить вакансию", "Удалить вакансию"})
            if (user.sees(command))
                visible += command;
        EXPECT_EQ(visible, seen);
        EXPECT_EQ(user.typeCell(0, "КТУ", "1,5"), vacanciesTyped);
        user.click("Выход");
    }
}

TEST_F(EmployeeJournal, AVacancyIsPricedAsItsFiguresAreTyped)
{
    open();
    user.click("Показать вакансии");
    user.click("Добавить вакансию");
    EXPECT_TRUE(user.sees("1 вакансия"));
    user.typeCell(0, "Оклад", "1000");
    user.typeCell(0, "Надбавка %", "10");
    user.typeCell(0, "Доп. надбавка 3 %", "5");
    // 1 000 plus 10 % (100) plus 5 % (50) makes 1 150. Each percent also stores its own amount in
    // roubles, checked below in nadrub and kat.
    EXPECT_EQ(user.current("Оклад с надбавкой"), "1 150,00");
    const Row added = db.first(from(table).where(vacancies("1")));
    EXPECT_EQ(added[nadrub], Money::fromRoubles(100));
    EXPECT_EQ(added[kat], Money::fromRoubles(50));
    EXPECT_EQ(added[nfam], 0);
    user.click("Удалить вакансию");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_TRUE(user.sees("0 вакансий"));
    EXPECT_EQ(eventLog().last(), "удаление вакансии в базе АО «Полюс»");

    user.click("Показать работающих");
    EXPECT_TRUE(user.sees("0 сотрудников"));
    EXPECT_TRUE(user.sees("Новый Сотрудник"));
}

// Another program's percent that is no figure: a salary typed beside it prices nothing, and the row stays as it was.
TEST_F(EmployeeJournal, AVacancyIsNotPricedFromAPercentThatCannotBeRead)
{
    const RowId id = vacancy("Завхоз");
    // The row begins consistent: 30 000 plus 10 % (3 000) is 33 000. A partial repricing after the
    // salary is typed would show against these figures.
    db.update(id, {{nadpro, 10.0}, {nadrub, Money::fromRoubles(3'000)}, {itogo, Money::fromRoubles(33'000)}});
    // A word, a number with a space and a comma, and one beyond the range of a double. None may be
    // taken for zero, as that would give a wrong total without a word.
    for (const QString stored : {"'abc'", "'12 345,67'", "'1e400'"}) {
        SCOPED_TRACE(stored.toStdString());
        Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({"UPDATE sotr SET nadpro1 = " + stored + " WHERE doltru = 'Завхоз'"});
        const Row before = db.row(table, id);
        open();
        user.click("Показать вакансии");
        user.click("Просмотр");
        // The cell accepts the typing; it is the storing that is refused. The change is still
        // pending when the window closes, hence the question below, and it must be dropped for the
        // next round to start from the stored row.
        ASSERT_TRUE(user.typeCell(0, "Оклад", "40000"));
        user.answer("«Оклад с надбавкой» не изменён: сумма одного из пунктов записана так, что её нельзя прочитать.");
        EXPECT_EQ(db.row(table, id), before) << "nothing written";
        user.click("Выход");
        user.answer("Закрыть окно без него?", "Да");
    }
}

TEST_F(EmployeeJournal, ListsTheVacanciesByDepartmentAndThenPosition)
{
    // Inserted out of order in both department and position, so neither insertion order nor a sort
    // by position alone gives the expected list.
    for (const auto& [department, position] : {std::pair{"Склад", "Кладовщик"},
                                               {"Бухгалтерия", "Кассир"},
                                               {"Склад", "Грузчик"},
                                               {"Бухгалтерия", "Бухгалтер"}})
        db.insert(table, {{his, true}, {nfil, "1"}, {spod, department}, {doltru, position}});
    open();
    user.click("Показать вакансии");
    const QStringList ordered{"Бухгалтер", "Кассир", "Грузчик", "Кладовщик"};
    EXPECT_EQ(user.column("Должность"), ordered);
    user.click("Показать работающих");
    user.click("на базе вакансии");
    user.click("Новый Сотрудник");
    EXPECT_EQ(user.column("Должность"), ordered); // the picker's too
    user.closeWindow();
}

TEST_F(EmployeeJournal, HiringOntoAVacancyMakesItTheNewEmployee)
{
    employee("Орлов");
    // The employee above was inserted past the journal, so the counter of issued numbers is set by
    // hand to match him. The next number issued is then 2.
    db.updateFirst({{lastn12.pn, 1}});
    const RowId post = vacancy("Кладовщик");
    int cards = 0;
    // Stands in for the employee's card and counts how often it is opened.
    desk.links.kartso1 = [&](Selection&) { ++cards; };
    open();
    user.click("на базе вакансии");
    user.click("Новый Сотрудник");
    EXPECT_EQ(user.screenName(), "vibvakan");
    user.closeWindow(); // a cancelled pick issues no number
    EXPECT_EQ(db.first(from(lastn12.table))[lastn12.pn], 1);
    EXPECT_EQ(shown(), "Орлов");

    user.click("Новый Сотрудник");
    user.click("Ввод");
    EXPECT_EQ(cards, 1);
    // The vacancy's own row receives the number, so hiring turns it into the employee and leaves
    // no vacancy behind.
    EXPECT_EQ(db.row(table, post)[nfam], 2);
    EXPECT_EQ(user.current("Должность"), "Кладовщик");
    EXPECT_TRUE(user.isChecked("на базе вакансии"));

    // This click clears the box, so the next employee gets a fresh row with number 3 and no picker
    // appears.
    user.click("на базе вакансии");
    user.click("Новый Сотрудник");
    EXPECT_EQ(cards, 2);
    EXPECT_EQ(db.last(from(table))[nfam], 3);
    EXPECT_TRUE(user.sees("3 сотрудника"));
}

TEST_F(EmployeeJournal, DeletingAnEmployeeTakesHisVersionsAndNoMovesOn)
{
    employee("Белов");
    const RowId orlov = employee("Орлов");
    version(2, "Орлов");
    version(2, "Орлов");
    employee("Петров");
    open();
    user.click("Удалить Сотрудника");
    // «Нет» is the No of the test's name: the question was about Белов, the first row, and
    // refusing moves the selection to Орлов. The second click therefore deletes Орлов.
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("Фамилия"), "Орлов");
    user.click("Удалить Сотрудника");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(shown(), "Белов Петров");
    EXPECT_FALSE(db.row(table, orlov));
    // Versions carry the employee's number too, so this covers his row and both of them.
    EXPECT_FALSE(db.exists(from(table).where(nfam == 2)));
    EXPECT_EQ(eventLog().last(), "удаление сотрудника Орлов . .");
}

class EmployeeJournal28 : public Release28ScreenTest {};

TEST_F(EmployeeJournal28, ShowsNoCountAndThreeAllowancesOfAVacancy)
{
    desk.rights.employees.open = true;
    db.insert(table, {{nfam, 1}, {nfil, "1"}, {family, "Орлов"}});
    user.run([&] { openJournal(desk); });
    EXPECT_FALSE(user.sees("1 сотрудник"));
    user.click("Показать вакансии");
    // Captions are matched as written, and this release spells the button differently from the one
    // in the tests above.
    user.click("Дабавить вакансию");
    EXPECT_EQ(user.headers("КТУ"), (QStringList{"Отдел", "Должность", "Оклад", "Надбавка 1 %", "Надбавка 2 %",
                                                "Надбавка 3 %", "Оклад с надбавкой", "КТУ"}));
    user.typeCell(0, "Оклад", "1000");
    user.typeCell(0, "Надбавка 3 %", "10");
    EXPECT_EQ(user.current("Оклад с надбавкой"), "1 100,00");
    EXPECT_EQ(db.first(from(table).where(vacancies("1")))[dokl], 0.0);
}

TEST_F(EmployeeJournal28, TheViewCardStepsThroughTheWorkingEmployeesWhateverTheJournalShows)
{
    desk.rights.employees.open = true;
    // Links the real card, because the test steps through records inside it.
    desk.links.kartso = [this](Selection& employees) { kartso(desk, employees); };
    for (const auto& [number, surname, sex] :
         {std::tuple{1, "Юдина", "жен"}, std::tuple{2, "Орлов", "муж"}, std::tuple{3, "Белова", "жен"}})
        db.insert(table, {{nfam, number}, {nfil, "1"}, {family, surname}, {pol, sex}});
    user.run([&] { openJournal(desk); });
    user.click("Жен.");
    EXPECT_EQ(user.column("Фамилия"), (QStringList{"Белова", "Юдина"}));
    user.click("Просмотр Карточки");
    // The card opens on Белова. Following the journal's filter, the next would be Юдина; among the
    // working employees by surname it is Орлов.
    user.click("Следующая запись");
    EXPECT_EQ(user.text("Фамилия"), "Орлов") << "by surname, of every working employee";
    user.click("Выход");
}

} // namespace
} // namespace tarvel::employees
