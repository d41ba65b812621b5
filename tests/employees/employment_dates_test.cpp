#include "data/hr.h"
#include "employees/dismissal.h"
#include "employees/employees.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using namespace sotr;

const Date hired(2019, 6, 13);
const Date dismissed(2026, 11, 5);

/// A door that writes one of the dates that the hire and the dismissal are held to, as a person opens it from the
/// employee journal.
struct Door {
    const char* name;
    const Field<Date>* field; // what it writes; the order's print writes nothing
    bool ofDismissed; // opened on the employee dismissed on `dismissed`, for the hire to be moved
    void (*type)(Driver& user, const QString& date);
    /// The box that keeps a refused date, framed, until the window is closed; none where the window keeps no
    /// refused value.
    const char* box = nullptr;
    bool keepsRefused = false;
    bool prints = false; // what it gives is a print, not a stored date
};

void openCard(Driver& user, const QString& page = {})
{
    user.click("Изменить Карточку");
    if (!page.isEmpty())
        user.click(page);
}

const Door doors[] = {
    {"the dismissal dialog", &duvol, false,
     [](Driver& user, const QString& date) {
         user.click("Уволить Сотрудника");
         user.fill("Дата увольнения", date);
         user.fill("Основание увольнения", "по собственному желанию");
         user.click("Уволить");
     }},
    {"the card's dismissal date", &duvol, false,
     [](Driver& user, const QString& date) {
         openCard(user);
         user.fill("Дата увольнения", date);
     },
     "Дата увольнения", true},
    {"the card's dismissal order date", &dapruv, false,
     [](Driver& user, const QString& date) {
         openCard(user);
         user.fill("Дата приказа на увольн.", date);
     },
     "Дата приказа на увольн.", true},
    {"the card's hire date", &dattru, true,
     [](Driver& user, const QString& date) {
         openCard(user, "Трудовая деятельность");
         user.fill("Дата приема на работу", date);
     },
     "Дата приема на работу", true},
    {"the journal's hire date", &dattru, true,
     [](Driver& user, const QString& date) {
         user.click("Редактировать");
         user.typeCell(0, "Дата приема на работу", date);
     },
     nullptr, true},
    {"the dismissal order's print", &dapruv, false,
     [](Driver& user, const QString& date) {
         openCard(user);
         user.click("Увольнение (Т-8)");
         user.fill("Дата приказа", date);
         user.click("Ввод");
     },
     nullptr, false, true},
};

/// A date typed a day before, on or a day after the one it is held to, and what is refused.
struct Typed {
    int days; // from the date it is held to
    const char* dismissal; // refused where a dismissal date is typed, empty where taken
    const char* hire; // the same for the hire
};

const Typed typings[] = {
    {-1, "раньше даты приёма 13.06.2019.", ""},
    {0, "", ""},
    {1, "", "Дата приёма 06.11.2026 позже даты увольнения 05.11.2026."},
};

class EmploymentDates : public ScreenTest, public testing::WithParamInterface<Release> {
protected:
    EmploymentDates() : ScreenTest(GetParam())
    {
        desk.rights.employees.open = true;
        desk.links.kartso1 = [this](Selection& employees) { kartso1(desk, employees); };
        desk.links.vvspso = [this](Selection& employees) { vvspso(desk, employees); };
        clock.moment = QDateTime(QDate(2027, 1, 3), QTime(9, 0));
        employee = db.insert(table, {{nfam, 1},
                                     {nfil, "1"},
                                     {family, "Белова"},
                                     {name, "Анна"},
                                     {name1, "Ильинична"},
                                     {pol, "жен"},
                                     {rpad, "Беловой Анны Ильиничны"},
                                     {npruvol, "5-к"},
                                     {dattru, hired}});
    }

    Row stored() const { return db.row(table, employee); }
    /// Closes what the door opened, and the journal; the first close asks whether to go on without a date refused in
    /// its box.
    void closeAll(bool boxRefused)
    {
        while (!user.screenName().isEmpty()) {
            if (user.screenName() == "predssoo")
                user.click("Выход");
            else
                user.closeWindow();
            if (std::exchange(boxRefused, false))
                user.answer("Введённое значение не сохранено", "Да");
        }
    }

    RowId employee = 0;
};

TEST_P(EmploymentDates, EveryDoorRefusesADismissalBeforeTheHireStoringNothing)
{
    for (const Door& door : doors) {
        for (const Typed& typed : typings) {
            SCOPED_TRACE(std::string(door.name) + ", " + std::to_string(typed.days) + " days off");
            const Date end = door.ofDismissed ? dismissed : Date();
            db.update(employee, {{dattru, hired}, {duvol, end}, {dapruv, end}, {osuvol, ""}});
            const Row before = stored();
            const Date date = (door.ofDismissed ? dismissed : hired) + typed.days;
            const QString refusal = door.ofDismissed ? typed.hire : typed.dismissal;

            user.run([this] { openJournal(desk); });
            // The journal keeps its list for the rest of the run.
            if (user.sees(door.ofDismissed ? "Показать уволенных" : "Показать работающих"))
                user.click(door.ofDismissed ? "Показать уволенных" : "Показать работающих");
            door.type(user, date.printed());
            if (refusal.isEmpty() && door.prints) {
                EXPECT_EQ(user.screenName(), "vibprint") << "printed";
                user.click("Отмена");
            } else if (refusal.isEmpty()) {
                EXPECT_EQ(stored()[*door.field], date);
            } else {
                user.answer(refusal);
                EXPECT_NE(user.screenName(), "vibprint") << "nothing printed";
                for (const Field<Date>* each : {&dattru, &duvol, &dapruv})
                    EXPECT_EQ(stored()[*each], before[*each]) << "nothing stored";
            }
            const bool boxRefused = !refusal.isEmpty() && door.keepsRefused;
            if (boxRefused && door.box) {
                EXPECT_TRUE(user.widget(door.box).property("refused").toBool()) << "the date stays in its box, framed";
            }
            closeAll(boxRefused);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothReleases, EmploymentDates, testing::Values(Release::V29, Release::V28),
                         [](const auto& info) { return info.param == Release::V28 ? "Release28" : "Release29"; });

} // namespace
} // namespace tarvel::employees
