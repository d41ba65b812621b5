/*
 * Opens lists of one employee's details on a test screen, then checks what the user sees against
 * what the store holds. The fixture inserts an employee numbered 7, and the tests find a list's
 * rows again by that number. A test declares a DetailList, opens it inside user.run, works it by
 * column and button titles and reads the result through db. The last test opens its list as a
 * child and acts on it after the declaration has gone out of scope.
 */
#include "employees/staff/detail_list.h"

#include "data/hr_details.h"
#include "data/hr_reminders.h"
#include "support/documents.h"
#include "support/screen_test.h"
#include "ui/button.h"

namespace tarvel::employees {
namespace {

using namespace povkv;

class DetailLists : public ScreenTest {
protected:
    DetailLists()
    {
        // Differs from the employee's own branch "1", so a new row holding 3 proves that the stamp
        // comes from the settings.
        desk.settings.basaooo = 3;
        const Values belova{{sotr::nfam, 7}, {sotr::nfil, "1"}, {sotr::family, "Белова"}, {sotr::name, "Анна"}};
        employee = db.first(from(sotr::table).withId(db.insert(sotr::table, belova)));
    }

    /// Courses with the reminder of their certificates, which stamp a new row with the branch and the name.
    DetailList courses()
    {
        return {.name = "courses",
                .title = "Курсы",
                .detail = &detail,
                .columns = {Column{detail.nn1, "№пп"}.locked(), Column{svedpov, "Курс"}.multiline(),
                            Column{datoksv, "Окончание свидетельства"}},
                .logSubject = "курсы сотрудника ",
                .newRow =
                    [this](const Row& whose) {
                        return Values{{detail.sot, sotr::fullName(whose)}, {detail.nfil, desk.settings.basaooo}};
                    },
                .reminder = ReminderPair{&opomed::kl1, &opomed::za1},
                .buttons =
                    [this](RecordList& list, const Row& whose) {
                        // The click comes after this call has returned, so the row is captured by
                        // value. The list is captured by reference and must still exist at the
                        // click; its current row is read only then.
                        return Items{button("Чей курс", [this, &list, whose] {
                            pressed = whose.text(sotr::family) + " " + list.current().text(svedpov);
                        })};
                    },
                .steps = {afterAdding([this](RecordList& list) { hooked = list.current()[detail.nn1]; })}};
    }

    Row employee;
    // Written by the extra button's handler, so that a test can tell which employee and which row
    // it was given.
    QString pressed;
    int hooked = 0; // the number of the row that the hook after adding was given
};

TEST_F(DetailLists, StampANewRowBindTheReminderPairAndHandTheirButtonsTheRow)
{
    const DetailList declared = courses();
    user.run([&] { showDetailList(desk, declared, employee, true); });
    EXPECT_FALSE(user.sees("Печать в MS Word")) << "a list without a print has no print button";

    user.click("Добавить пункт");
    // newRow stamps only the name and the branch, so finding the row under 7 also shows that the
    // list itself ties it to the employee.
    const Row added = db.first(rowsWith(detail.nn, 7));
    EXPECT_EQ(added[detail.nn1], 1);
    EXPECT_EQ(added[detail.sot], "Белова Анна ");
    EXPECT_EQ(added[detail.nfil], 3);
    EXPECT_EQ(hooked, 1) << "the hook after adding has the new row";
    EXPECT_FALSE(user.typeCell(0, "№пп", "5")) << "a locked number";
    user.typeCell(0, "Курс", "Охрана труда");
    user.click("Чей курс");
    // The course was typed after the buttons were built, so this text shows that the handler reads
    // the current row at the click.
    EXPECT_EQ(pressed, "Белова Охрана труда");

    user.click("Включить напоминание");
    user.fill("Напоминать за ", "30");
    const Row settings = db.first(opomed::table);
    EXPECT_TRUE(settings[opomed::kl1]);
    EXPECT_EQ(settings[opomed::za1], 30);
    // The pair names kl1 and za1, and the other switch in the same settings row has to stay off.
    EXPECT_FALSE(settings[opomed::kl2]);
    user.click("Выход");

    // Opened with false, the same declaration gets a "p" after its screen name. The reminder shows
    // its stored state but can't be changed, while the list's own button still works.
    user.run([&] { showDetailList(desk, declared, employee, false); });
    EXPECT_EQ(user.screenName(), "coursesp");
    EXPECT_TRUE(user.isChecked("Включить напоминание"));
    EXPECT_FALSE(user.canUse("Включить напоминание"));
    EXPECT_FALSE(user.canUse("Напоминать за "));
    user.click("Чей курс");
    EXPECT_EQ(pressed, "Белова Охрана труда");
    // Two openings and the edits between them share one settings row.
    EXPECT_EQ(db.count(from(opomed::table)), 1);
}

TEST_F(DetailLists, TakeTicksAmountsAndADoubleClickPickerThatFillsTwoFields)
{
    // Stands in for a directory: it opens no screen and writes both fields at once, so one gesture
    // on the event column must also fill the date.
    const Pick briefing = [](Selection& events) {
        events.write(Values{{sobit::sob, "Аттестация"}, {sobit::dat, Date(2025, 3, 1)}});
    };
    const DetailList events{.name = "events",
                            .title = "События",
                            .detail = &sobit::detail,
                            .columns = {Column{sobit::detail.nn1, "№пп"},
                                        Column{sobit::sob, "Событие"}.pickedBy(briefing, Gesture::DoubleClick),
                                        Column{sobit::dat, "Дата"}, Column{sobit::zak, "Закрыто"}},
                            .logSubject = "события сотрудника "};
    db.insert(sobit::table, {{sobit::detail.nn, 7}, {sobit::detail.nn1, 1}});
    user.run([&] { showDetailList(desk, events, employee, true); });
    EXPECT_TRUE(user.sees("- поля с заполнением из справочника"));
    user.clickCell(0, "Событие");
    EXPECT_EQ(db.first(rowsWith(sobit::detail.nn, 7)).text(sobit::sob), "") << "a click only chooses the cell";
    user.doubleClickCell(0, "Событие");
    // The inserted row sets no zak, so a single click is what turns the tick on.
    user.clickCell(0, "Закрыто");
    const Row event = db.first(rowsWith(sobit::detail.nn, 7));
    EXPECT_EQ(event.text(sobit::sob), "Аттестация");
    EXPECT_EQ(event[sobit::dat], Date(2025, 3, 1));
    EXPECT_TRUE(event[sobit::zak]);
    user.click("Выход");

    const DetailList pay{
        .name = "pay",
        .title = "Оклады",
        .detail = &oklad::detail,
        .columns = {Column{oklad::detail.nn1, "№пп"}, Column{oklad::dat1, "С даты"}, Column{oklad::okl, "Оклад"}},
        .logSubject = "оклады сотрудника "};
    user.run([&] { showDetailList(desk, pay, employee, true); });
    EXPECT_FALSE(user.sees("- поля с заполнением из справочника")) << "no column is picked";
    user.click("Добавить пункт");
    // The amount is typed with a decimal comma and one digit: 1500,5 is shown as 1 500,50 and
    // stored as 1500 * 100 + 50 = 150050 kopecks.
    user.typeCell(0, "Оклад", "1500,5");
    EXPECT_EQ(user.column("Оклад"), QStringList{"1 500,50"});
    EXPECT_EQ(db.first(rowsWith(oklad::detail.nn, 7))[oklad::okl], Money::fromKopecks(150050));
}

TEST_F(DetailLists, AModelessListOutlivesItsDeclaration)
{
    db.insert(table, {{detail.nn, 7}, {detail.nn1, 1}, {svedpov, "Охрана труда"}});
    desk.settings.oof = false;
    user.run([&] {
        // A local of this lambda, gone when the clicks below arrive, so the open list must keep
        // what it needs for its print, note and buttons.
        DetailList declared = courses();
        declared.print = DetailPrint{.heading = "Курсы: ", .columns = {{"Курс", printedText(svedpov), 200}}};
        // Added behind the step that courses() already declares, which stays in place.
        declared.steps.push_back(withNote("Курсы за счет организации"));
        openChildList(desk, detailList(desk, declared, employee, true));
    });
    EXPECT_TRUE(user.sees("Курсы за счет организации"));
    user.click("Печать в MS Word");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    ASSERT_THAT(launcher.opened, testing::SizeIs(1));
    // The document has other paragraphs too, so only these two are looked for. The first is the
    // heading followed by the full name, which ends with a space.
    EXPECT_THAT(paragraphsOf(launcher.opened[0]), testing::IsSupersetOf({"Курсы: Белова Анна ", "Охрана труда"}));
}

} // namespace
} // namespace tarvel::employees
