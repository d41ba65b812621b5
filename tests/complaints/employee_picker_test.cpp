#include "complaints/directories.h"
#include "data/complaint_directories.h"
#include "data/complaints.h"
#include "data/hr.h"
#include "screens/employee_picker.h"
#include "support/screen_test.h"

namespace tarvel::complaints {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class EmployeePicker : public ScreenTest {
protected:
    EmployeePicker()
    {
        desk.settings.upravl = "1";
        const Date dismissed(2024, 5, 1);
        employee(7, "Иванов", "Иван", "Иванович", "1", {{sotr::email, " ivanov@example.org "}});
        employee(8, "Иванова", "Анна", "", "1 ", {{sotr::duvol, dismissed}, {sotr::email, "anna@example.org"}});
        employee(9, "Ивлев", "Олег", "Петрович", "12");
        employee(10, "ивашов", "Глеб", "Ильич", "1");
        employee(11, "Петров", "Иван", "Ильич", "2");
        employee(7, "Иванов", "Иван", "Иваныч", "1", {{sotr::his, true}}); // his earlier version
        employee(0, "", "", "", "1", {{sotr::his, true}}); // a vacancy
    }

    void employee(int number, const QString& surname, const QString& name, const QString& patronymic,
                  const QString& organisation, const Values& more = {})
    {
        db.insert(sotr::table, Values{{sotr::nfam, number},
                                      {sotr::family, surname},
                                      {sotr::name, name},
                                      {sotr::name1, patronymic},
                                      {sotr::nfil, organisation}}
                                   + more);
    }
    void openPicker()
    {
        user.run([this] { chosen = spspsh1(desk); });
    }
    QStringList shown() const { return user.column("Фамилия"); }

    std::optional<Row> chosen;
};

TEST_F(EmployeePicker, ListsTheWorkingThenTheOrganisationsStaffAndFindsByTheChosenField)
{
    openPicker();
    EXPECT_THAT(shown(), UnorderedElementsAreArray({"Иванов", "ивашов", "Ивлев", "Петров"}));
    user.click("Все записи");
    EXPECT_THAT(shown(), UnorderedElementsAreArray({"Иванов", "Иванова", "ивашов"})) << "not organisation 12";

    const struct {
        QString field;
        QString text;
        QStringList found;
    } cases[] = {
        {"фамилии", "Ив", {"Иванов", "Иванова", "Ивлев"}},
        {"фамилии", "Иванова", {"Иванов", "Иванова"}},
        {"фамилии", "ив", {"ивашов"}},
        {"фамилии", "", {"Иванов", "Иванова", "ивашов", "Ивлев", "Петров"}}, // never a history row or a vacancy
        {"имени", "Иван", {"Иванов", "Петров"}},
        {"отчеству", "Ильич", {"Иванова", "ивашов", "Петров"}}, // hers is empty
    };
    for (const auto& [field, text, found] : cases) {
        user.choose("Поиск по", field);
        user.type("Текст для поиска", text);
        user.click("Найти");
        EXPECT_THAT(shown(), UnorderedElementsAreArray(found)) << (field + " " + text).toStdString();
    }
    user.type("Текст для поиска", "Петров");
    EXPECT_EQ(shown().size(), 3) << "typing alone searches nothing";

    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.screenName(), "spspsh1") << "left only by a pick";
    user.clickCell(int(shown().indexOf("Петров")), "Телефон местный");
    user.click("Ввод");
    EXPECT_EQ(chosen.value()[sotr::nfam], 11);
    EXPECT_THAT(eventLog(), ElementsAre("выбор сотрудника"));
}

TEST_F(EmployeePicker, AnExecutorTakenFromTheStaffHasTheirNameCodeAndAddress)
{
    db.insert(shalisp::table, {{shalisp::nnn, 3}, {shalisp::fam, "Ким"}});
    const struct {
        QString surname; // searched for; none is the empty list
        int key;
        QString fam;
        int kod;
        QString email;
    } cases[] = {
        {"Иванов", 4, "Иванов Иван Иванович", 7, "ivanov@example.org"},
        {"Иванова", 5, "Иванова Анна ", 8, "anna@example.org"}, // a blank where the patronymic is missing
        {"Сидоров", 6, "  ", 0, ""},
    };
    const RowId complaint = db.insert(shall::table, {{shall::nreg, 1}});
    Selection complaints(db, shall::table);
    for (const auto& [surname, key, fam, kod, email] : cases) {
        user.run([&] { spshal3(desk)(complaints); });
        user.click("Из справочника");
        user.type("Текст для поиска", surname);
        user.click("Найти");
        if (surname == "Иванова")
            user.doubleClickCell(1, "Фамилия");
        else
            user.click("Ввод");
        EXPECT_EQ(user.screenName(), "spshal3");
        user.click("Ввод");

        const Row added = db.last(from(shalisp::table).orderedBy(shalisp::nnn));
        EXPECT_EQ(added[shalisp::nnn], key);
        EXPECT_EQ(added[shalisp::fam], fam);
        EXPECT_EQ(added[shalisp::kod], kod);
        EXPECT_EQ(added[shalisp::email], email);
        EXPECT_EQ(db.row(shall::table, complaint)[shall::nisvnu], key) << "the new row is current";
    }
}

} // namespace
} // namespace tarvel::complaints
