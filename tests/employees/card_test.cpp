/*
 * Opens the employee card, kartso1 for editing and kartso for viewing, on a list of three
 * employees, works its boxes as a user would and compares the boxes, titles and notices with the
 * stored rows. The list and the card share one Selection, so a step in the card moves the list as
 * well. Checks that hold for both releases are written once in the fixture, as methods that a test
 * of each release calls. Other tests follow the screens that the card opens: orders, personal
 * lists, photos, the camera and the lengths of service.
 */
#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_details.h"
#include "data/hr_orders.h"
#include "data/hr_personal.h"
#include "data/hr_record.h"
#include "employees/employees.h"
#include "employees/staff/rules/service_length.h"
#include "store/connection.h"
#include "support/screen_test.h"

#include "platform/camera.h"
#include "platform/file_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTabWidget>

namespace tarvel::employees {
namespace {

using namespace sotr;

// The base decides the release. As it depends on the template parameter, its members are reached
// through this-> here, while the tests below can name them directly.
template <class Screens>
class WithEmployees : public Screens {
protected:
    WithEmployees()
    {
        // Number 1 has a whole rate share and a birth date, on which the pay and age checks rely;
        // his union text is left empty.
        add(1, {{family, "Орлов"},
                {name, "Пётр"},
                {name1, "Ильич"},
                {pol, "муж"},
                {drosh, Date(1990, 3, 15)},
                {dokl, 1.0}});
        // Number 2 has a maiden name and an empty union text, while number 3 has "нет" there; the
        // test of the union options depends on the difference.
        add(2, {{family, "Зимина"}, {name, "Анна"}, {name1, "Павловна"}, {pol, "жен"}, {dfam, "Лесная"}});
        add(3, {{family, "Юдин"}, {name, "Лев"}, {name1, "Ильич"}, {pol, "муж"}, {prof, "нет"}});
        // Ordered by number, so that employee n stands at position n - 1, which openCard counts
        // on.
        employees = std::make_unique<Selection>(this->db, from(table).where(working("1")).orderedBy(nfam),
                                                this->desk.access(this->desk.rights.employees));
    }
    ~WithEmployees() override { this->endScreens(); } // a card left open holds the selection

    void add(int number, const Values& values)
    {
        this->db.insert(table, Values{{nfam, number}, {nfil, "1"}, {zap, true}} + values);
    }
    // A version has the same nfam as its employee, so without !his this could return a version
    // instead of the live row.
    Row stored(int number) const { return this->db.first(from(table).where(nfam == number && !his)); }
    int versions(int number) const { return this->db.count(from(table).where(historyOf(number, "1"))); }

    // Runs the card on the employee with that number, by default the one that edits. It takes the
    // position from the number, which holds only for the list that the constructor made.
    void openCard(int number, void (*card)(Desk&, Selection&) = kartso1)
    {
        employees->moveTo(number - 1);
        // The lambda copies card, so it does not refer to a parameter of a call that may have
        // ended.
        this->user.run([this, card] { card(this->desk, *employees); });
    }
    /// Brings the card's page with that title to the front.
    static void page(const QString& title)
    {
        // A title that no visible card has changes nothing and reports nothing, so a wrong page
        // shows up only in the step that follows.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* tabs =
                top->isVisible() && top->objectName().startsWith("kartso") ? top->findChild<QTabWidget*>() : nullptr;
            // tabs is null for a window that is hidden or is no card, which ends the loop at once.
            for (int at = 0; tabs && at < tabs->count(); ++at) {
                if (tabs->tabText(at) == title)
                    tabs->setCurrentIndex(at);
            }
        }
    }

    /// A photo's name that names no file safely, typed or stored by another program, keeps neither card shut.
    void expectPhotoNamesThatNameNothingShownOrRefused()
    {
        // The folder itself, its parent, the root, a path that leaves the folder of photos, and a
        // name of 1000 letters, far longer than common file systems allow.
        for (const QString& name : QStringList{".", "..", "/", "fotsot/../lusam.dbc", QString(1000, u'я')}) {
            SCOPED_TRACE(name.left(20).toStdString());
            // Stored directly in the row, past the check that the card makes on typing.
            this->db.update(stored(2).id(), {{dopsv, name}});
            openCard(2, kartso);
            EXPECT_EQ(this->user.screenName(), "kartso");
            this->user.closeWindow();
            openCard(2);
            EXPECT_EQ(this->user.text("Файл фото"), name);
            this->user.closeWindow();
        }
        // A good name to start from, so that each refusal can be seen to leave it in place.
        this->db.update(stored(2).id(), {{dopsv, "photo2.jpg"}});
        openCard(2);
        // A full path into the data folder would name another record's file where the door cannot see it.
        const QDir data = this->desk.pth;
        for (const QString& typed :
             {QString("."), QString(".."), QString("fotsot/photo1.jpg"), data.filePath("fotsot/photo1.jpg"),
              data.filePath("fotdok/file2p1.jpg"), data.filePath(containerName)}) {
            this->user.type("Файл фото", typed);
            // Leaving the box is what has the typed name checked and stored.
            this->user.press(Qt::Key_Tab);
            this->user.answer("Недопустимое имя файла: «" + typed + "»");
            EXPECT_EQ(stored(2).text(dopsv), "photo2.jpg") << typed.toStdString();
        }
        // A full path is not refused as such: one that lies outside the data folder is stored as
        // typed.
        const QString outside = this->outsideFile("свой.jpg");
        this->user.type("Файл фото", outside);
        this->user.press(Qt::Key_Tab);
        EXPECT_EQ(stored(2).text(dopsv), outside);
        this->user.closeWindow();
    }

    /// A birth date still to come, stored by another program, is shown and counts as no age; typed, it is refused,
    /// as one after the hire is, in the words of a period that the birth starts and the hire ends, told first.
    void expectBirthDatesAfterTodayOrTheHireRefused()
    {
        this->clock.moment = QDateTime(QDate(2027, 1, 4), QTime(9, 0));
        // Both dates are still ahead of the clock's 4 January 2027, and the birth comes before the
        // hire, so the stored pair breaks just the rule about today.
        this->db.update(stored(1).id(), {{dattru, Date(2031, 3, 1)}, {drosh, Date(2030, 5, 5)}});
        openCard(1);
        EXPECT_EQ(this->user.text("Дата рождения"), "05.05.2030");
        // A birth still to come gives the age 0 and no negative number.
        EXPECT_EQ(stored(1).text(nspod), "0");
        this->user.fill("Дата рождения", "06.05.2030");
        this->user.answer("Дата рождения 06.05.2030 позже сегодняшнего дня 04.01.2027.");
        EXPECT_EQ(stored(1)[drosh], Date(2030, 5, 5)) << "nothing stored";
        // Tomorrow is the first day refused. typeOn goes on in the box, which the refusal did not
        // leave.
        this->user.typeOn("05.01.2027");
        this->user.press(Qt::Key_Tab);
        this->user.answer("Дата рождения 05.01.2027 позже сегодняшнего дня 04.01.2027.");
        // This date is later than today and one day later than the hire; the message about the
        // hire is the one shown.
        this->user.typeOn("02.03.2031");
        this->user.press(Qt::Key_Tab);
        this->user.answer("«Дата рождения» 02.03.2031 позже, чем «Дата приема на работу» 01.03.2031.");
        EXPECT_EQ(stored(1)[drosh], Date(2030, 5, 5));
        this->user.typeOn("15.03.1990");
        this->user.press(Qt::Key_Tab);
        EXPECT_EQ(stored(1)[drosh], Date(1990, 3, 15));
        // The birthday of 2027 is still to come on 4 January, so the age is 2027 - 1990 - 1 = 36.
        EXPECT_EQ(stored(1).text(nspod), "36");
        this->user.closeWindow();
    }

    /// A figure whose pay could not be shown is refused in the box typed into, naming the totals, with nothing
    /// stored; the boxes show what the file holds, a figure past what a box reads too, and ask nothing of it.
    void expectPayTooLargeRefusedWhereTyped()
    {
        // The salary of 120 000 is the base of the figures below: 99999999999 % of it is 119 999
        // 999 998 800, and with the salary 120 000 000 118 800.
        this->db.update(stored(1).id(), {{okl, Money::fromRoubles(120000)}});
        openCard(1);
        page("Трудовая деятельность");
        // Each message names just the results that are too large. In the second case the typed
        // allowance itself still fits and the total, 120 000 more, does not.
        const struct {
            QString box;
            QString typed;
            QString told;
        } refused[] = {
            {"%", "99999999999",
             "«%» 99999999999 даёт «рублей» 119 999 999 998 800,00, «Оклад с надбавкой» 120 000 000 118 800,00: "
             "слишком большое число."},
            {"рублей", "99999999999999",
             "«рублей» 99 999 999 999 999,00 даёт «Оклад с надбавкой» 100 000 000 119 999,00: слишком большое число."},
            // Past every amount's range: the pay stops at its end rather than wrap round to a sound figure, and that
            // end, which no pay came to, is not named.
            {"%", "1" + QString(30, u'0'),
             "«%» 1" + QString(30, u'0') + " даёт «рублей», «Оклад с надбавкой»: слишком большое число."},
        };
        for (const auto& figure : refused) {
            SCOPED_TRACE(figure.box.toStdString() + " " + figure.typed.toStdString());
            const Row before = stored(1);
            this->user.fill(figure.box, figure.typed);
            this->user.answer(figure.told);
            // The whole row is compared, so a total written before the refusal would be noticed
            // too.
            EXPECT_EQ(stored(1), before) << "nothing stored";
            // Asked again on the way out, the refusal stands as told: it names its box itself.
            this->user.closeWindow();
            EXPECT_TRUE(this->user.screen().property("text").toString().startsWith(figure.told + "\n\n"));
            // "Нет" keeps the card open on the same box, where the 10 typed next clears the way
            // for the following case.
            this->user.answer("Введённое значение не сохранено.", "Нет");
            this->user.typeOn("10");
            this->user.press(Qt::Key_Tab);
        }
        // The last case was typed into "%", so its 10 stands: 10 % of 120 000 is 12 000, and the
        // total 132 000.
        EXPECT_EQ(stored(1)[nadpro], 10.0) << "the percent typed last";
        EXPECT_EQ(stored(1)[nadrub], Money::fromRoubles(12000));
        EXPECT_EQ(stored(1)[itogo], Money::fromRoubles(132000));

        // As a file that another program or an earlier fault left.
        this->db.update(stored(1).id(), {{nadrub, Money::fromKopecks(11999999999880000)}});
        page("Паспортные данные"), page("Трудовая деятельность"); // the card reads the row again
        // The same amount that was refused when typed, 11999999999880000 kopecks, is shown in full
        // when it comes from the file.
        EXPECT_EQ(this->user.text("рублей"), "119 999 999 998 800,00");
        this->user.fill("рублей", this->user.text("рублей")); // passed through, not typed into
        this->db.update(stored(1).id(), {{nadrub, Money::fromRoubles(12000)}});
        page("Паспортные данные"), page("Трудовая деятельность");
        EXPECT_EQ(this->user.text("рублей"), "12 000,00") << "the box follows the file";
        this->user.closeWindow(); // and asks nothing
    }

    /// Pay figures that another program stored as texts show as stored, as the total beside them does; passing their
    /// boxes, and the salary's, whose pay is worked out from them, says nothing and writes nothing from them.
    void expectPayFiguresThatCannotBeReadShownAndPassedOver()
    {
        // The older release has no box for the rate share, so that box is passed only in the newer
        // one.
        const bool newer = !this->desk.isRelease28();
        this->db.update(stored(1).id(), {{okl, Money::fromRoubles(1000)}, {nadrub, Money::fromRoubles(100)}});
        // Goes through a connection of its own, as another program would, because these texts do
        // not belong in fields that hold numbers and amounts.
        Connection(this->db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({"UPDATE sotr SET nadpro = 'abc', dokl = 'x', itogo = 'сто' WHERE _id = ?", {stored(1).id()}});
        const Row before = stored(1);
        openCard(1);
        page("Трудовая деятельность");
        EXPECT_EQ(this->user.text("%"), "abc");
        EXPECT_EQ(this->user.text("Оклад с надбавкой"), "сто");
        QStringList passed{"%", "Оклад", "Ставка"};
        if (newer) {
            EXPECT_EQ(this->user.text("Доля ставки"), "x");
            passed += "Доля ставки";
        }
        // Entering and leaving a box without typing is the moment when a card could write back a
        // figure it failed to read.
        for (const QString& box : passed) {
            this->user.click(box);
            this->user.press(Qt::Key_Tab);
        }
        this->user.closeWindow();
        // value is compared instead of the typed field, because the columns now hold texts such as
        // "abc".
        EXPECT_EQ(stored(1).value(nadpro), before.value(nadpro));
        EXPECT_EQ(stored(1).value(dokl), before.value(dokl));
        EXPECT_EQ(stored(1).value(nadrub), before.value(nadrub));
        // Even where the amounts that it is worked out from all read, as without a rate share, the total that
        // another program stored as a text is nobody's to replace unasked.
        EXPECT_EQ(stored(1).value(itogo), before.value(itogo));
    }

    // The cards take it by reference, so a test may replace it only while no card is open.
    std::unique_ptr<Selection> employees;
};

using EmployeeCardTest = WithEmployees<ScreenTest>;
using EmployeeCardTest28 = WithEmployees<Release28ScreenTest>;

TEST_F(EmployeeCardTest, NamesAreRaisedDeclinedAndTheSexShowsTheMaidenName)
{
    // The day before his birthday of 15 March, so the age is 2026 - 1990 - 1 = 35.
    clock.moment = QDateTime(QDate(2026, 3, 14), QTime(9, 0));
    openCard(1);
    EXPECT_EQ(user.screenName(), "kartso1");
    EXPECT_EQ(user.title(), "Карточка сотрудника -  Орлов П. И.");
    EXPECT_EQ(stored(1).text(nspod), "35") << "the age is worked out as the card opens";
    EXPECT_FALSE(user.sees("Девичья фамилия"));

    user.fill("Фамилия", "  сидоров ");
    // The spaces around the name are cut off and its first letter is raised before it is stored.
    EXPECT_EQ(stored(1).text(family), "Сидоров");
    // A changed surname has the case forms made again, for the name and the patronymic too.
    EXPECT_EQ(stored(1).text(rpad), "Сидорова Петра Ильича");
    EXPECT_EQ(user.title(), "Карточка сотрудника -  Сидоров П. И.");
    EXPECT_THAT(eventLog(), testing::Contains("редактирование карточки сотрудника Сидоров Пётр Ильич (изменение "
                                              "фамилии) в базе "));

    // A form corrected by hand stays when a name box is left unchanged.
    user.click("Падежи");
    user.fill("Родительный (кого?)", "Сидорова П. И.");
    user.click("Выход");
    // The same name as stored is no change, so the genitive corrected by hand is not made again.
    user.fill("Имя", "Пётр");
    EXPECT_EQ(stored(1).text(rpad), "Сидорова П. И.");

    user.click("жен");
    EXPECT_TRUE(user.sees("Девичья фамилия"));
    EXPECT_EQ(stored(1).text(pol), "жен");
    EXPECT_EQ(user.text("Пол, как записан"), "жен");
    // For a woman "Сидоров" is not declined, while the name and the patronymic still are; this
    // also replaces the form corrected by hand.
    EXPECT_EQ(stored(1).text(rpad), "Сидоров Петра Ильич") << "a change of sex declines again";
    user.closeWindow();
    EXPECT_EQ(versions(1), 0) << "the close box keeps no version";
}

TEST_F(EmployeeCardTest, PayFollowsTheSalaryAndTheRate)
{
    openCard(1);
    page("Трудовая деятельность");
    user.fill("%", "20");
    user.fill("Оклад", "800");
    // 20 % of 800 is 160, and the allowance follows the salary although the percent was typed
    // first.
    EXPECT_EQ(stored(1)[itogo], Money::fromRoubles(800 + 160));
    user.click("Ставка");
    EXPECT_EQ(stored(1).text(stv), "100%") << "a click fills the rate";
    user.fill("Доля ставки", "0,5");
    // The allowance is taken from the salary for the share: 800 × 0,5 = 400, of which 20 % is 80,
    // and together they make 480.
    EXPECT_EQ(stored(1)[nadrub], Money::fromRoubles(80));
    EXPECT_EQ(stored(1)[itogo], Money::fromRoubles(480));
    user.fill("рублей", "100");
    // An allowance typed in roubles is added as it stands: 400 + 100.
    EXPECT_EQ(stored(1)[itogo], Money::fromRoubles(500));
    user.fill("Доля ставки", "0");
    EXPECT_EQ(stored(1)[nadrub], Money());
    EXPECT_EQ(stored(1)[itogo], Money()) << "a rate share of 0 stands, and so does the pay it gives";
    // A click fills the box from 0 to the whole rate, as the click on "Ставка" filled an empty
    // one.
    user.click("Доля ставки");
    EXPECT_EQ(stored(1)[dokl], 1.0) << "until a click fills the whole rate";
    EXPECT_EQ(user.text("Доля ставки"), "1,000");
    // A share finer than the box shows is refused: shown shortened, it would be written shortened by the next write.
    user.fill("Доля ставки", "0,5555");
    user.expectNotice("Введите число не больше чем с тремя знаками после запятой");
    EXPECT_EQ(stored(1)[dokl], 1.0) << "nothing stored";
    EXPECT_EQ(user.text("Доля ставки"), "0,5555") << "kept to be mended";
    user.type("Доля ставки", "0,555");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(stored(1)[dokl], 0.555);

    user.fill("Дата приема на работу", "01.02.2024");
    // The hire date is also entered as the start stg2.
    EXPECT_EQ(stored(1)[stg2], Date(2024, 2, 1));
    user.closeWindow();
}

TEST_F(EmployeeCardTest, TheUnionOptionsReadTheStoredTextWhichStandsBesideThem)
{
    openCard(3);
    page("Трудовая деятельность");
    EXPECT_TRUE(user.isChecked("нет"));
    // From number 3, the last in the list, the step goes round to number 1, whose union text is
    // empty.
    user.click("Следующая запись");
    EXPECT_TRUE(user.isChecked("нет")) << "after a step only a text that begins with \"да\" reads as a member";
    EXPECT_EQ(user.text("Записано о профсоюзе"), "");
    EXPECT_FALSE(user.canUse("Записано о профсоюзе"));
    user.click("да");
    EXPECT_EQ(stored(1).text(prof), "да");
    EXPECT_EQ(user.text("Записано о профсоюзе"), "да");
    user.fill("Оклад", "800");
    EXPECT_TRUE(user.isChecked("да")) << "another change leaves the choice";
    // Number 2 has an empty text as well and shows "нет" after a step; below, the same employee
    // shows "да" when the card opens on her.
    user.click("Следующая запись");
    EXPECT_TRUE(user.isChecked("нет"));
    user.click("Предыдущая запись");
    EXPECT_TRUE(user.isChecked("да"));
    user.closeWindow();

    openCard(2);
    page("Трудовая деятельность");
    EXPECT_TRUE(user.isChecked("да")) << "on opening an empty text reads as a member";
    user.closeWindow();

    openCard(3, kartso);
    page("Трудовая деятельность");
    EXPECT_EQ(user.text("Состоит в профсоюзе"), "нет") << "the view card shows the text alone";
    EXPECT_FALSE(user.sees("да"));
    user.closeWindow();
}

TEST_F(EmployeeCardTest, PickersFillTheirBoxes)
{
    // The picker of this speciality needs a row to offer; one choice then fills two fields, voivus
    // with the name and vus with the number.
    db.insert(vusl.table, {{vusl.nn, "021"}, {vusl.nam, "Стрелок"}});
    openCard(2);
    user.doubleClick("Семейное положение");
    user.type("Поиск", "замуж");
    user.click("Ввод");
    page("Образование и Воинский учет");
    user.doubleClick("Номер ВУС");
    user.click("Ввод");
    EXPECT_EQ((QStringList{stored(2)[sempol], stored(2)[voivus], stored(2)[vus]}),
              (QStringList{"замужем", "Стрелок", "021"}));
    user.closeWindow();
}

TEST_F(EmployeeCardTest, EachSaveKeepsAVersionOfTheEmployeeShown)
{
    openCard(1);
    user.click("Следующая запись");
    EXPECT_EQ(user.title(), "Карточка сотрудника -  Зимина А. П.");
    EXPECT_TRUE(user.sees("Девичья фамилия"));
    EXPECT_THAT(eventLog(), testing::Contains("редактирование карточки сотрудника Зимина Анна Павловна в базе "));
    user.fill("Таб. №", "17");
    user.click("Ввод");
    user.expectNotice("База сотрудников обновляется - ЖДИТЕ!");
    // The card was opened on number 1 but saved on number 2, and the version belongs to the one
    // shown at the time.
    EXPECT_EQ(versions(1), 0);
    EXPECT_EQ(versions(2), 1);
    openCard(2);
    // Saving adds a version even though nothing was changed since the last one.
    user.click("Ввод");
    user.expectNotice("База сотрудников обновляется - ЖДИТЕ!");
    EXPECT_EQ(versions(2), 2);
    // The version holds the number typed before the save, so it is a copy of the row as saved, not
    // as opened.
    EXPECT_EQ(db.first(from(table).where(historyOf(2, "1"))).text(tn), "17");
}

TEST_F(EmployeeCardTest, StepsWrapAroundTheListAndBringOnTheEmployeeShown)
{
    // The steps go from the last employee to the first, from the first to the last, and to the one
    // woman, for whom the maiden name must appear although the card opened on a man.
    const struct {
        int from;
        QString button;
        QString shown;
        bool maiden;
    } steps[] = {{3, "Следующая запись", "Орлов П. И.", false},
                 {1, "Предыдущая запись", "Юдин Л. И.", false},
                 {1, "Следующая запись", "Зимина А. П.", true}};
    for (const auto& [number, button, shown, maiden] : steps) {
        openCard(number);
        user.click(button);
        EXPECT_EQ(user.title(), "Карточка сотрудника -  " + shown) << qPrintable(button);
        EXPECT_EQ(user.sees("Девичья фамилия"), maiden) << qPrintable(shown);
        user.closeWindow();
    }
    EXPECT_THAT(eventLog(), testing::Contains("редактирование карточки сотрудника Зимина Анна Павловна в базе "));
}

TEST_F(EmployeeCardTest, TheViewCardShowsTheSamePagesAndChangesNothing)
{
    openCard(3, kartso);
    EXPECT_EQ(user.screenName(), "kartso");
    EXPECT_EQ(user.text("Фамилия"), "Юдин");
    EXPECT_FALSE(user.canUse("Фамилия"));
    EXPECT_EQ(user.text("Пол"), "муж") << "the sex as a text";
    EXPECT_FALSE(user.sees("жен"));
    EXPECT_TRUE(user.sees("Телефон мобильный"));
    EXPECT_FALSE(user.sees("Ввод"));
    EXPECT_FALSE(user.sees("Фото"));
    EXPECT_FALSE(user.sees("Отправить сообщение")) << "only a letter in the user's own mail program";
    EXPECT_TRUE(user.sees("Образование")) << "the page of education is named so";
    page("Трудовая деятельность");
    EXPECT_FALSE(user.canUse("Оклад"));
    for (const char* caption : {"Расчет стажа", "Должностная инструкция"})
        EXPECT_FALSE(user.sees(caption)) << caption;
    user.click("Следующая запись");
    EXPECT_EQ(user.title(), "Карточка сотрудника -  Орлов П. И.");
    user.click("Выход");
    // The step moved the shared Selection: from number 3 it went round to number 1 and stayed
    // there after the card closed.
    EXPECT_EQ(employees->current()[nfam], 1) << "the list stands on the employee shown last";
    EXPECT_EQ(stored(3).text(nspod), "") << "the view card writes no age";
    EXPECT_THAT(eventLog(), testing::Contains("просмотр карточки сотрудника Орлов Пётр Ильич в базе "));
}

// What an order lacks is asked only of a user who may edit the employee, and only on his live row; the view card
// registers nothing, and its dismissal order asks the order date twice.
TEST_F(EmployeeCardTest, TheViewCardsOrdersAreProducedButNeverRegistered)
{
    // With this setting off the contract is handed to the launcher as a document, which is what
    // the count of opened files below checks.
    desk.settings.oof = false;
    openCard(3, kartso);
    user.click("Увольнение (Т-8)");
    ASSERT_EQ(user.screenName(), "dappr");
    user.fill("Дата приказа", "28.03.2025");
    // The first question takes the order date; the second asks for it again with that date
    // proposed.
    user.click("Ввод");
    ASSERT_EQ(user.screenName(), "dappr1");
    EXPECT_EQ(user.text("Дата приказа"), "28.03.2025") << "the first date is proposed";
    user.click("Отмена");
    page("Трудовая деятельность");
    user.click("Прием (Т-1)");
    ASSERT_EQ(user.screenName(), "vvdop") << "the hire conditions are missing";
    user.fill("Характер работы", "постоянная");
    user.click("Выход");
    ASSERT_EQ(user.screenName(), "padeg");
    user.closeWindow();
    ASSERT_EQ(user.screenName(), "vibprint");
    user.click("Отмена");
    user.click("Трудовой  договор");
    user.expectNotice("ПОДОЖДИТЕ");
    EXPECT_EQ(launcher.opened.size(), 1);
    user.closeWindow();
    // What was missing is stored on the employee even from the view card, though the order itself
    // gets no number and no entry in prikj.
    EXPECT_EQ(stored(3).text(hara), "постоянная");
    EXPECT_EQ(stored(3).text(nprtru) + stored(3).text(ndtru), "") << "no number";
    EXPECT_FALSE(db.exists(from(prikj::table)));

    // A version of number 3, on which missing conditions must not be asked for, since a version is
    // not edited.
    const Row version = db.row(table, db.insert(table, {{nfam, 3}, {nfil, "1"}, {his, true}, {family, "Юдин"}}));
    // Two cases in which the question about missing conditions is left out: a version seen by a
    // user who may edit, and a live row seen by one who may not.
    const struct {
        Query rows;
        bool readOnlyUser;
    } unchanged[] = {{from(table).where(historyOf(3, "1")), false}, {from(table).where(working("1")), true}};
    for (const auto& [rows, readOnlyUser] : unchanged) {
        // The rights have to be set before the Selection is made, because it gets its access from
        // them when it is constructed.
        desk.rights.employees.noEditing = readOnlyUser;
        employees = std::make_unique<Selection>(db, rows, desk.access(desk.rights.employees));
        employees->moveToRow(readOnlyUser ? stored(3).id() : version.id());
        user.run([this] { kartso(desk, *employees); });
        page("Трудовая деятельность");
        user.click("Прием (Т-1)");
        EXPECT_EQ(user.screenName(), "vibprint") << "the order goes on with what is stored";
        user.click("Отмена");
        user.closeWindow();
    }
}

// The personnel-file lists open on the employee shown, and their buttons count his rows.
TEST_F(EmployeeCardTest, ThePositionsHeldOpenOnTheEmployeeShownAndAreCounted)
{
    desk.settings.loklok = true;
    // The second row belongs to number 1 and must stay out of both the count and the list of
    // number 3.
    db.insert(dolsh::table, {{dolsh::detail.nn, 3}, {dolsh::detail.nn1, 1}, {dolsh::dol, "Юрист"}});
    db.insert(dolsh::table, {{dolsh::detail.nn, 1}, {dolsh::detail.nn1, 1}, {dolsh::dol, "Бухгалтер"}});
    openCard(3);
    page("Трудовая деятельность");
    user.click("Должности (1)");
    EXPECT_EQ(user.screenName(), "spdolsh");
    EXPECT_EQ(user.column("Должность"), QStringList{"Юрист"});
    user.click("Добавить пункт");
    user.click("Выход");
    // The caption is counted anew when the list closes, not just when the card opens.
    EXPECT_TRUE(user.sees("Должности (2)"));
    user.click("Ввод");
    user.expectNotice("База сотрудников обновляется - ЖДИТЕ!");

    openCard(3, kartso);
    page("Трудовая деятельность");
    user.click("Должности (2)");
    // The view card opens a list of its own, spdolshp, which offers no adding.
    EXPECT_EQ(user.screenName(), "spdolshp");
    EXPECT_FALSE(user.sees("Добавить пункт"));
}

TEST_F(EmployeeCardTest, TheRanksAreThereOnlyForTheCivilService)
{
    openCard(3);
    page("Образование и Воинский учет");
    EXPECT_FALSE(user.sees("Классные чины, воинские звания"));
    user.click("Достижения");
    EXPECT_EQ(user.screenName(), "spstep");
    user.click("Выход");
    user.closeWindow();

    desk.settings.lalala = true;
    openCard(3, kartso);
    // The view card names this page without the military record, so the longer title of the
    // editing card would not be found.
    page("Образование");
    user.click("Классные чины, воинские звания");
    EXPECT_EQ(user.screenName(), "spklap");
}

// Three buttons of the personal lists read otherwise while the counts are off.
TEST_F(EmployeeCardTest, ThePersonalListsButtonsAreWhereTheirPagesHaveThem)
{
    // One photo of the passport and one row of further data give these two buttons a count of 1.
    // The lists without rows show no number at all, not even a zero.
    db.insert(fpas.table, {{fpas.detail.nn, 3}, {fpas.detail.nn1, 1}});
    db.insert(further::table, {{further::detail.nn, 3}, {further::detail.nn1, 1}});
    const struct {
        const char* page;
        const char* withoutCounts;
        const char* counted;
        const char* screen;
    } buttons[] = {
        {"Общие сведения о Сотруднике", "Состав семьи", "Состав семьи", "spsemja"},
        {"Паспортные данные", "ФотоПаспорта", "Фото паспорта (1)", "spfpas"},
        {"Паспортные данные", "Фото З.Паспорта", "Фото загр. паспорта", "spfzpasq"},
        {"Образование и Воинский учет", "Военный билет", "Военный билет", "spfvoen"},
        {"Трудовая деятельность", "ФотоТруд.Книжки", "ФотоТруд.Книжки", "spftru"},
        {"Трудовая деятельность", "Знание языков", "Знание языков", "spjazik"},
        {"Трудовая деятельность", "Профессии", "Профессии", "spprofes"},
        {"Трудовая деятельность", "Доп. сведения", "Доп. свед. (1)", "spdopsv"},
    };
    // The captions depend on the setting when the card opens, so the card is opened again for each
    // value.
    for (const bool counts : {false, true}) {
        desk.settings.loklok = counts;
        openCard(3);
        for (const auto& button : buttons) {
            page(button.page);
            user.click(counts ? button.counted : button.withoutCounts);
            EXPECT_EQ(user.screenName(), button.screen);
            EXPECT_EQ(user.text("ФИО"), "Юдин Лев Ильич");
            user.click("Выход");
        }
        user.closeWindow();
    }
}

// The card's orders and its print ask their first question over the employee shown.
TEST_F(EmployeeCardTest, TheOrdersAndThePrintStartFromTheCard)
{
    openCard(3);
    for (const auto& [caption, page, screen] : {std::tuple{"Увольнение (Т-8)", "Общие сведения о Сотруднике", "dappr1"},
                                                std::tuple{"Прием (Т-1)", "Трудовая деятельность", "nopet"},
                                                std::tuple{"Трудовой  договор", "Трудовая деятельность", "nopet1"}}) {
        // The loop's own page hides the method of that name, hence this->.
        this->page(page);
        user.click(caption);
        EXPECT_EQ(user.screenName(), screen) << caption;
        // Closes just the first question of the order; the card stays open for the next caption.
        user.closeWindow();
    }
    EXPECT_TRUE(user.sees("Основные сведения"));
    user.closeWindow();

    openCard(3, kartso);
    EXPECT_TRUE(user.sees("Основные сведения"));
}

// A letter goes only to a mail address, and a scan opens only by a bare name in its folder.
TEST_F(EmployeeCardTest, TheViewCardOpensTheLetterAndTheScansByWhatIsStored)
{
    const FileStore scans(desk.pth.path(), Folder::fotdok);
    // Opening a file for writing does not create its folder, so the folder is made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(scans.pathOf("doc1_1.pdf")).path()));
    QFile scan(scans.pathOf("doc1_1.pdf"));
    ASSERT_TRUE(scan.open(QIODevice::WriteOnly));
    scan.close();
    // The mail field has two addresses, and the letter is to go to the first alone; the second
    // scan has a name that leads out of its folder.
    db.update(stored(1).id(),
              {{email, "orlov@example.ru, boss@example.ru"}, {pdf1, "doc1_1.pdf"}, {pdf2, "../lusam.dbc"}});
    openCard(1, kartso);
    user.click("Написать письмо");
    page("Паспортные данные");
    EXPECT_EQ(user.text("Свидетельство о рождении"), "doc1_1.pdf");
    user.click("Открыть: Свидетельство о рождении");
    user.click("Открыть: Подпись");
    user.answer("Имя указывается без папки");
    // The exact list also shows that the refused scan was not opened.
    EXPECT_THAT(launcher.opened, testing::ElementsAre("mailto:orlov@example.ru", scans.pathOf("doc1_1.pdf")));
    user.closeWindow();
}

TEST_F(EmployeeCardTest, TheActualAddressTakesTheRegisteredOne)
{
    db.update(stored(1).id(), {{mreggor, "Тверь"}, {spezva, "Россия"}, {mprogor, "Москва"}, {mproul, "Арбат"}});
    openCard(1);
    page("Паспортные данные");
    user.click("->По месту регистрации");
    // The address is replaced as a whole: the registered one has no street, so "Арбат" is emptied
    // instead of being left beside "Тверь".
    EXPECT_EQ((QStringList{stored(1)[mprogor], stored(1)[mproul], stored(1)[nsu]}),
              (QStringList{"Тверь", "", "Россия"}));
    user.closeWindow();
}

TEST_F(EmployeeCardTest, ASiteOpensOnlyByItsWebAddress)
{
    openCard(1);
    // A file address must not reach the launcher, which would open a local file.
    user.fill("WWW", "file:///etc/passwd");
    user.click("Открыть сайт");
    user.answer("не является адресом сайта");
    user.fill("WWW", "orlov.example.ru");
    user.click("Открыть сайт");
    EXPECT_THAT(launcher.opened, testing::ElementsAre("http://orlov.example.ru"));
    user.closeWindow();
}

TEST_F(EmployeeCardTest, TheEmploymentPageKeepsFurtherDataAllowancesAndDocuments)
{
    openCard(1);
    page("Трудовая деятельность");
    user.fill("Оклад", "1000");
    user.click("Дополнительно");
    user.fill("Испытательный срок, дней", "90");
    user.fill("Условия труда", "нормальные");
    user.click("Выход");
    user.click("+");
    user.fill("Доп. надбавка 1, %", "10");
    // The salary of 1000 with the further allowance of 10 % makes 1 100, which is stored in itogo
    // as well once the screen closes.
    EXPECT_EQ(user.text("Оклад с надбавками"), "1 100,00");
    user.click("Выход");
    EXPECT_EQ(stored(1)[ispit], 90);
    EXPECT_EQ(stored(1).text(usltrud), "нормальные");
    EXPECT_EQ(stored(1)[nadrub1], Money::fromRoubles(100));
    EXPECT_EQ(stored(1)[itogo], Money::fromRoubles(1100));

    user.click("Доп. документы");
    EXPECT_EQ(user.screenName(), "dopdok");
    user.closeWindow();
    user.click("Должностная инструкция");
    EXPECT_EQ(user.screenName(), "aa1");
    user.closeWindow();
    EXPECT_FALSE(user.sees("Проверить адрес регистрации")) << "the lookup service is off";
    user.closeWindow();
}

TEST_F(EmployeeCardTest, APhotoIsKeptUnderTheEmployeesNumberAndItsSourceForEveryone)
{
    const QString picture = outsideFile("me.jpeg");
    // A real picture is needed, as the file is saved as a JPEG and taken in by its own name.
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture, "JPG"));

    openCard(2);
    EXPECT_TRUE(user.isChecked("Файл"));
    user.click("Фото");
    user.chooseFile(picture);
    // The photo is named after the employee's number and keeps the extension of the chosen file.
    EXPECT_EQ(stored(2).text(dopsv), "photo2.jpeg");
    EXPECT_TRUE(QFile::exists(FileStore(desk.pth.path(), Folder::fotsot).pathOf("photo2.jpeg")));

    user.click("Сканер");
    user.click("Фото");
    EXPECT_FALSE(user.sees("Одна страница в файл TIFF")) << "only a picture that the card can show";
    user.click("Сканировать");
    // The scanned picture takes the place of the chosen one in the row, under its own extension.
    EXPECT_EQ(stored(2).text(dopsv), "photo2.JPG");

    user.click("Камера");
    // The choice is kept in kff, apart from the employee, so the card of number 1 opens below with
    // the camera chosen.
    EXPECT_TRUE(db.first(from(kff::table))[kff::kf]);
    user.closeWindow();
    openCard(1);
    EXPECT_TRUE(user.isChecked("Камера")) << "the source chosen last";
    user.closeWindow();
}

TEST_F(EmployeeCardTest, TheCamerasPictureBecomesThePhotoOfTheEmployeeForWhomItWasTaken)
{
    const QDir data = desk.pth;
    // ASSERT_TRUE returns from this lambda alone and needs it to return nothing; the test itself
    // goes on.
    const auto put = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // A photo that does not exist reads as empty, so comparing it with the expected content simply
    // fails.
    const auto photo = [this](const QString& name) {
        QFile file(FileStore(desk.pth.path(), Folder::fotsot).pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The camera program is the test's own: it fails unless it was started without arguments where the hand-off
    // lies, once what an earlier picture left there was cleared.
    const QString picture = outsideFile("снимок.jpg", "first");
    // Takes the steps by value, because replace changes them in place.
    const auto camera = [this, &picture](QByteArray then) {
        // The path is put in as the file system encodes it, since the picture's name has Cyrillic
        // letters. The script leaves with 3 before doing its steps if it gets an argument or finds
        // an old picture or marker.
        const QString program =
            outsideFile("camera", "#!/bin/sh\n[ $# -eq 0 ] && [ ! -e oledb.sys ] && [ ! -e foto1.jpg ] || exit 3\n"
                                      + then.replace("PICTURE", QFile::encodeName(picture)) + '\n');
        // Without the right to execute, the script could not be started.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        launcher.standIn = program;
    };
    // Both leftovers of an earlier picture are there when the camera starts; unless they are
    // cleared first, the script stops.
    put(data.filePath("foto1.jpg"), "old");
    put(data.filePath("oledb.sys"), "");

    openCard(2);
    user.click("Камера");
    // The picture comes first and the marker after it, so the marker means that the picture is
    // complete.
    camera("cp \"PICTURE\" foto1.jpg && : > oledb.sys");
    user.click("Фото");
    EXPECT_EQ(launcher.programs.back(), "tarvel-camera");
    // The program gets no path as an argument; the data folder it is started in tells it where to
    // leave the picture.
    EXPECT_EQ(launcher.folders, QStringList{desk.pth.path()});
    EXPECT_EQ(stored(2).text(dopsv), "photo2.jpg");
    EXPECT_EQ(photo("photo2.jpg"), "first");
    EXPECT_FALSE(data.exists("foto1.jpg") || data.exists("oledb.sys")) << "the hand-off is cleared once taken in";

    // The picture counts only once the marker is there, by which time the card may show someone else.
    put(picture, "second");
    // This camera leaves no marker, so the card goes on waiting while the user steps to number 3.
    camera("cp \"PICTURE\" foto1.jpg");
    user.click("Фото");
    user.click("Следующая запись");
    // Now the picture is complete, although the card shows number 3; it has to go to number 2, for
    // whom it was asked.
    put(data.filePath("oledb.sys"), "");
    // A click in the card, after which the picture must have been taken in without moving the card
    // back to number 2.
    user.click("Общие сведения о Сотруднике");
    EXPECT_EQ(photo("photo2.jpg"), "second");
    EXPECT_EQ(stored(3).text(dopsv), "");
    EXPECT_EQ(user.title(), "Карточка сотрудника -  Юдин Л. И.") << "the card stays where it was";

    // A marker without a picture leaves the photo as it was.
    user.click("Предыдущая запись");
    camera(": > oledb.sys");
    user.click("Фото");
    user.answer("не оставила снимка");
    EXPECT_EQ(stored(2).text(dopsv), "photo2.jpg");
    EXPECT_EQ(photo("photo2.jpg"), "second");
    // The marker is cleared even when there was no picture, or it would pass for the end of the
    // next one.
    EXPECT_FALSE(data.exists("oledb.sys"));

    // No file has this name, so starting the program fails at once.
    launcher.standIn = picture + ".absent";
    user.click("Фото");
    user.answer("Не удалось запустить программу tarvel-camera");
    user.closeWindow();
}

TEST_F(EmployeeCardTest, APhotosNameThatNamesNothingIsRefusedOrShownAndNeverKeepsTheCardShut)
{
    expectPhotoNamesThatNameNothingShownOrRefused();
}

TEST_F(EmployeeCardTest28, APhotosNameThatNamesNothingIsRefusedOrShownAndNeverKeepsTheCardShut)
{
    expectPhotoNamesThatNameNothingShownOrRefused();
}

TEST_F(EmployeeCardTest, ABirthDateAfterTodayOrTheHireIsRefusedAndAStoredOneCountsAsNoAge)
{
    expectBirthDatesAfterTodayOrTheHireRefused();
}

TEST_F(EmployeeCardTest, OpeningTheCardAndPassingItsBoxesWriteNothingOverDatesThatCannotBeRead)
{
    // As another program stored them.
    Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
        .run({"UPDATE sotr SET drosh = '12345-01-01', dattru = 'garbage', dztk = '2025-02-30', nspod = '41' "
              "WHERE _id = ?",
              {stored(1).id()}});
    // Taken after the bad values are stored and before the card opens, so opening alone may not
    // change a single field either.
    const Row before = stored(1);
    openCard(1);
    EXPECT_EQ(user.text("Дата рождения"), "");
    EXPECT_EQ(user.text("Полных лет"), "41") << "no age is worked out from a birth date that cannot be read";
    user.click("Дата рождения");
    user.press(Qt::Key_Tab);
    page("Трудовая деятельность");
    for (const QString box : {"Дата приема на работу", "Дата договора"}) {
        user.click(box);
        user.press(Qt::Key_Tab);
    }
    user.click("Расчет стажа");
    // Dates that cannot be read stop the whole calculation, so no length is written from the rest.
    user.click("Рассчитать");
    user.answer("Стаж не рассчитан: дата или число сотрудника или его периодов стажа записаны так, что их нельзя "
                "прочитать. Исправьте их и нажмите «Рассчитать» снова.");
    // The first closes the calculation, the second the card.
    user.closeWindow();
    user.closeWindow();
    // The whole row is equal: the unreadable texts are still there, and so is the age 41.
    EXPECT_EQ(stored(1), before);
}

TEST_F(EmployeeCardTest, PayThatABoxCouldNotShowIsRefusedWhereTypedAndTheBoxesShowTheFile)
{
    expectPayTooLargeRefusedWhereTyped();
}

TEST_F(EmployeeCardTest28, PayThatABoxCouldNotShowIsRefusedWhereTypedAndTheBoxesShowTheFile)
{
    expectPayTooLargeRefusedWhereTyped();
}

TEST_F(EmployeeCardTest, PayFiguresThatCannotBeReadShowAsStoredAndPassingTheirBoxesChangesNothing)
{
    expectPayFiguresThatCannotBeReadShownAndPassedOver();
}

TEST_F(EmployeeCardTest28, PayFiguresThatCannotBeReadShowAsStoredAndPassingTheirBoxesChangesNothing)
{
    expectPayFiguresThatCannotBeReadShownAndPassedOver();
}

TEST_F(EmployeeCardTest28, ABirthDateAfterTodayOrTheHireIsRefusedAndAStoredOneCountsAsNoAge)
{
    expectBirthDatesAfterTodayOrTheHireRefused();
}

// The picture and its marker have fixed names in the data folder, so two workstations at once would take each other's.
TEST_F(EmployeeCardTest, TheCameraHandsItsPictureToOneWorkstationAtATime)
{
    const QDir data = desk.pth;
    const auto photo = [this](const QString& name) {
        QFile file(FileStore(desk.pth.path(), Folder::fotsot).pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Unlike the script in the test above, this one does not check what it finds, since here files
    // of the other workstation are meant to lie there.
    const auto camera = [this](const QByteArray& steps) {
        const QString program = outsideFile("camera", "#!/bin/sh\n" + steps + '\n');
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        launcher.standIn = program;
    };
    // Each workstation needs a launcher of its own, so that their started programs can be counted
    // apart.
    TestLauncher otherLauncher;
    CameraHandOff other(desk.pth.path()); // another workstation's, whose camera is still at work
    // Writes a picture but no marker, so the other workstation still holds the hand-off.
    camera("echo other > foto1.jpg");
    // Gives the script to the other launcher and empties ours in one step.
    otherLauncher.standIn = std::exchange(launcher.standIn, {});
    other.start(otherLauncher);

    openCard(2);
    user.click("Камера");
    camera("echo mine > foto1.jpg && : > oledb.sys");
    user.click("Фото");
    user.answer("Камерой сейчас снимает другое рабочее место");
    EXPECT_EQ(stored(2).text(dopsv), "");
    EXPECT_EQ(launcher.programs, QStringList()) << "no camera program of ours started";
    EXPECT_TRUE(data.exists("foto1.jpg")) << "the other's picture stays";

    // The marker ends the other's picture; it may now take it and, by clearing, free the hand-off.
    QFile marker(data.filePath("oledb.sys"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_TRUE(other.isDone() && other.picture());
    // Without this the next click would be refused again.
    other.clear();

    user.click("Фото");
    EXPECT_EQ(stored(2).text(dopsv), "photo2.jpg");
    // echo ends its text with a line break, hence the \n.
    EXPECT_EQ(photo("photo2.jpg"), "mine\n");

    // And the other way round: while this card waits for its picture, the other is refused.
    camera("echo mine again > foto1.jpg");
    user.click("Фото");
    EXPECT_THAT([&] { other.start(otherLauncher); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("другое рабочее место")));
    // Still just the one start from the beginning: the refused one ended before its program ran.
    EXPECT_TRUE(otherLauncher.programs.size() == 1);
    user.closeWindow();
    EXPECT_NO_THROW(other.start(otherLauncher)) << "a card that closes lets the hand-off go";
}

TEST_F(EmployeeCardTest, TheDepartmentPickLeavesTheAgeAndTheLengthsAreWorkedOutForTheEmployeeShown)
{
    clock.moment = QDateTime(QDate(2026, 3, 14), QTime(9, 0));
    // The department has its genitive in rodit; the pick copies both forms, to spod and rodot.
    db.insert(spstpod::table, {{spstpod::nn, "7"}, {spstpod::nam, "Бухгалтерия"}, {spstpod::rodit, "Бухгалтерии"}});
    db.update(stored(1).id(), {{dattru, Date(2020, 3, 1)}});
    openCard(1);
    user.doubleClick("Структурное подразделение (Отдел)");
    user.click("Ввод");
    // The age from the opening of the card, 35, stands after the pick.
    EXPECT_EQ((QStringList{stored(1)[spod], stored(1)[rodot], stored(1)[nspod]}),
              (QStringList{"Бухгалтерия", "Бухгалтерии", "35"}));

    page("Трудовая деятельность");
    user.click("Расчет стажа");
    EXPECT_EQ(user.screenName(), "rassta");
    user.click("Рассчитать");
    // Works out the expected lengths by the same rule, without earlier periods, so the test checks
    // that the screen uses the employee shown and today.
    const ServiceLengths expected = lengthsOfService(stored(1), {}, desk.today(), Release::V29);
    // Guards the comparisons below, which two empty texts would pass.
    EXPECT_FALSE(expected.stamsm.isEmpty());
    EXPECT_EQ(stored(1).text(stamsm), expected.stamsm);
    EXPECT_EQ(user.text("Стаж работы на предприятии"), expected.stamsm);
    user.closeWindow();
    user.closeWindow();
}

TEST_F(EmployeeCardTest,
       TheServiceScreenRefusesACoefficientOutOfItsRangeAPeriodEndingBeforeItStartsAndOneBeforeTheBirth)
{
    openCard(1);
    page("Трудовая деятельность");
    user.click("Расчет стажа");
    user.click("Добавить пункт");
    // A period from 1976 begins before the birth of 1990 and is refused as soon as the cell is
    // left.
    ASSERT_TRUE(user.typeCell(0, "С даты", "01.01.1976"));
    user.answer("«С даты» 01.01.1976 раньше, чем «Дата рождения» 15.03.1990.");
    EXPECT_EQ(db.first(from(intsta::table))[intsta::dat1], Date()) << "nothing stored";
    // The refused cell is still being edited, so it is corrected in place and confirmed with
    // Return.
    user.type("С даты", "01.01.2010");
    user.press(Qt::Key_Return);
    // The end is compared with the start stored just before, 01.01.2010.
    ASSERT_TRUE(user.typeCell(0, "По дату", "31.12.2005"));
    user.answer("«По дату» 31.12.2005 раньше, чем «С даты» 01.01.2010.");
    user.type("По дату", "31.12.2014");
    user.press(Qt::Key_Return);
    ASSERT_TRUE(user.typeCell(0, "Коэффициент", "-1,5"));
    user.answer("«Коэффициент» -1,5 меньше нуля.");
    // This can be read as a number, so it is the upper limit of 100 that refuses it and not the
    // reading.
    user.type("Коэффициент", "1e300");
    user.press(Qt::Key_Return);
    user.answer("«Коэффициент» больше 100: слишком большое число.");
    user.type("Коэффициент", "1,5");
    user.press(Qt::Key_Return);
    const Row period = db.first(from(intsta::table));
    EXPECT_EQ(period[intsta::dat2], Date(2014, 12, 31));
    EXPECT_EQ(period[intsta::koef], 1.5);

    // The coefficient of the current job has the same range, though it is a box of the screen and
    // not a cell of the periods.
    user.fill("Коэффициент текущей работы", "-2");
    user.answer("«Коэффициент текущей работы» -2 меньше нуля.");
    EXPECT_EQ(stored(1)[koef0], 0) << "nothing stored";
    user.fill("Коэффициент текущей работы", "100,5");
    user.answer("«Коэффициент текущей работы» больше 100: слишком большое число.");
    EXPECT_EQ(stored(1)[koef0], 0) << "nothing stored";
    user.fill("Коэффициент текущей работы", "2");
    EXPECT_EQ(stored(1)[koef0], 2);
    user.closeWindow();
    user.closeWindow();
}

// A current job begun after today would count for no length, and one begun before the birth from the birth.
TEST_F(EmployeeCardTest, TheCurrentJobsStartIsRefusedAfterTodayAndBeforeTheBirthAndTheLengthsStand)
{
    openCard(1);
    page("Трудовая деятельность");
    user.click("Расчет стажа");
    user.click("Рассчитать");
    const Row counted = stored(1);
    // Without a length worked out first, the later checks that it did not fall would compare two
    // empty values.
    ASSERT_FALSE(counted[staob].isEmpty());
    const Date today = clock.today();
    const QString afterToday = " позже сегодняшнего дня " + today.printed() + ".";
    const QString beforeBirth = " раньше, чем «Дата рождения» 15.03.1990.";
    // Each rule is tried at its edge, tomorrow and the day before the birth, and with a date far
    // beyond it.
    for (const auto& [typed, why] :
         {std::pair((today + 1).printed(), afterToday), std::pair(QString("01.01.2030"), afterToday),
          std::pair(QString("14.03.1990"), beforeBirth), std::pair(QString("01.01.1970"), beforeBirth)}) {
        SCOPED_TRACE(typed.toStdString());
        user.fill("Начало текущей работы", typed);
        user.answer("«Начало текущей работы» " + typed + why);
        EXPECT_EQ(stored(1)[dattesz], counted[dattesz]) << "nothing stored";
    }
    user.click("Рассчитать");
    // The refused start was not stored, so the calculation asks before it goes on without it.
    user.answer("Продолжить без него?", "Да");
    EXPECT_EQ(stored(1)[staob], counted[staob]) << "no length fell for a refused start";
    EXPECT_EQ(stored(1)[stamsm], counted[stamsm]);
    // The limits themselves are allowed: a start on today's date, and below one on the day of
    // birth.
    user.fill("Начало текущей работы", today.printed());
    EXPECT_EQ(stored(1)[dattesz], today) << "a job begun today is taken";
    user.fill("Начало текущей работы", "15.03.1990");
    EXPECT_EQ(stored(1)[dattesz], Date(1990, 3, 15)) << "and one begun on the birth";
    user.closeWindow();
    user.closeWindow();
}

// An earlier job's days are what was: a day after today would count the days to come in every length it counts for.
TEST_F(EmployeeCardTest, AnEarlierJobsDaysAndTheContinuousLengthsStartAfterTodayAreRefusedAndTheLengthsStand)
{
    openCard(1);
    page("Трудовая деятельность");
    user.click("Расчет стажа");
    user.click("Рассчитать");
    const Row counted = stored(1);
    const Date today = clock.today();
    user.click("Добавить пункт");
    const QStringList starts = user.column("С даты");
    const int row = int(starts.indexOf(QString())); // the new row, wherever its empty start sorts
    ASSERT_GE(row, 0);
    ASSERT_TRUE(user.typeCell(row, "С даты", "01.02.2010"));
    // The row is looked up again, because its new start may have moved it in the sorted list.
    const int typedInto = int(user.column("С даты").indexOf("01.02.2010"));
    // Reads the end of the period from the table by its start, whatever row it now has on the
    // screen.
    const auto periodEnd = [&] {
        return db.first(rowsWith(intsta::nn, stored(1)[nfam]).where(intsta::dat1 == Date(2010, 2, 1)))
            .text(intsta::dat2);
    };
    // On the first pass the stored end is empty, on the second it is today, so the refusal is seen
    // to leave either of them alone.
    for (const QString& typed : {(today + 1).printed(), QString("31.12.2030")}) {
        SCOPED_TRACE(typed.toStdString());
        const QString before = periodEnd();
        ASSERT_TRUE(user.typeCell(typedInto, "По дату", typed));
        user.answer("«По дату» " + typed + " позже сегодняшнего дня " + today.printed() + ".");
        EXPECT_EQ(periodEnd(), before) << "nothing stored";
        // The cell stays open after the refusal, so the end is corrected there; today is the last
        // day allowed.
        user.type("По дату", today.printed());
        user.press(Qt::Key_Return);
        EXPECT_EQ(periodEnd(), today.printed()) << "a job that ended today is taken";
    }
    EXPECT_EQ(stored(1)[staob], counted[staob]);
    user.closeWindow();
    // Nor does the continuous length start after today, which would count none of the periods before it.
    const Date start = stored(1)[stg1];
    user.fill("Стаж работы страховой", "01.01.2030");
    user.answer("«Стаж работы страховой» 01.01.2030 позже сегодняшнего дня " + today.printed() + ".");
    EXPECT_EQ(stored(1)[stg1], start) << "nothing stored";
    // The refused box keeps the cursor, so the correction is typed straight into it.
    user.typeOn(today.printed());
    user.press(Qt::Key_Tab);
    EXPECT_EQ(stored(1)[stg1], today);
    user.closeWindow();
}

TEST_F(EmployeeCardTest28, TheOlderReleaseLacksTheCountryTheRateShareThePartTimeJobsAndTheCurrentJobsStart)
{
    openCard(1);
    page("Паспортные данные");
    EXPECT_FALSE(user.sees("Страна"));
    // The caption has a longer arrow and a space here, unlike the newer card's "->По месту
    // регистрации".
    EXPECT_TRUE(user.sees("--> По месту регистрации"));
    page("Трудовая деятельность");
    EXPECT_FALSE(user.sees("Доля ставки"));
    EXPECT_FALSE(user.sees("Совместительства"));
    EXPECT_TRUE(user.sees("Совмещения"));
    user.fill("Оклад", "800");
    // With no rate share in this release, the salary counts in full.
    EXPECT_EQ(stored(1)[itogo], Money::fromRoubles(800));
    EXPECT_TRUE(user.sees("Больнич. листы"));
    EXPECT_TRUE(user.sees("Доп. сведения"));
    user.click("Расчет стажа"); // the current job starts at the hire, and there is no fourth or fifth length
    EXPECT_TRUE(user.sees("Коэффициент текущей работы"));
    for (const char* lacked : {"Начало текущей работы", "Не входит в четвертый стаж", "Не входит в пятый стаж"})
        EXPECT_FALSE(user.sees(lacked)) << lacked;
    user.closeWindow();
    user.closeWindow();

    openCard(1, kartso);
    page("Трудовая деятельность");
    EXPECT_TRUE(user.sees("Больн. листы")) << "the view card of its day names two buttons otherwise";
    EXPECT_TRUE(user.sees("Доп. свед."));
    EXPECT_FALSE(user.sees("Доп. сведения"));
    user.closeWindow();
}

} // namespace
} // namespace tarvel::employees
