/*
 * Drives the personal card command from the press to the finished document through the simulated
 * user of the screen fixture. press opens the date screen for a stored employee, confirm accepts
 * the date and checks whether the notice znap1 comes up, and made expects the waiting notice, so
 * the steps have to follow that order. The tests then look at what the launcher opened and at what
 * was written to the employee's row.
 */
#include "employees/forms/personal_card_run.h"

#include "data/hr.h"
#include "data/hr_card.h"
#include "store/connection.h"
#include "support/documents.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PersonalCardRun : public ScreenTest {
protected:
    PersonalCardRun()
    {
        // Fixes today at 14.03.2026, the date that the button gives and that is proposed for
        // employee 8, who has no hire date.
        clock.moment = QDateTime(QDate(2026, 3, 14), QTime(9, 0));
        desk.settings.oof = false;
        db.insert(sotr::table, {{sotr::nfam, 7},
                                {sotr::family, "Иванов"},
                                {sotr::name, "Иван"},
                                {sotr::name1, "Петрович"},
                                {sotr::dattru, Date(2020, 1, 10)}});
        db.insert(sotr::table, {{sotr::nfam, 8}, {sotr::family, "Петров"}, {sotr::koef0, 2.0}});
    }

    Row employee(int number) const { return db.first(from(sotr::table).where(sotr::nfam == number)); }

    void press(int number)
    {
        // The row is read at each press, so the second press in a test works on what the first one
        // stored.
        user.run([this, number] { personalCard(desk, employee(number)); });
    }
    /// Confirms the date proposed; the notice comes up where it is still on.
    void confirm(bool noticeShown)
    {
        user.click("Ввод");
        EXPECT_EQ(user.screenName() == "znap1", noticeShown);
    }
    void made() { user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD"); }
};

TEST_F(PersonalCardRun, TheDateIsTheHireDateOrTodayAndCancellingMakesNothing)
{
    const struct {
        int employee;
        QString proposed;
    } cases[] = {{7, "10.01.2020"}, {8, "14.03.2026"}};
    for (const auto& c : cases) {
        press(c.employee);
        ASSERT_EQ(user.screenName(), "vvtedat");
        EXPECT_EQ(user.text("Дата составления"), c.proposed);
        // The null string leaves the proposed date as it stands; the other one types a day that no
        // month has. The button must replace both.
        for (const QString& typed : {QString(), QString("32.01.2020")}) {
            if (!typed.isNull())
                user.type("Дата составления", typed);
            user.click("Сегодня");
            EXPECT_EQ(user.text("Дата составления"), "14.03.2026") << "over «" << typed.toStdString() << "»";
        }
        user.click("Отмена");
    }
    EXPECT_THAT(launcher.opened, IsEmpty());
    EXPECT_EQ(employee(7)[sotr::koef0], 0) << "nothing is written either";
}

TEST_F(PersonalCardRun, TheNoticeStaysAwayOnceTickedAndEachPressGivesADocumentOfItsOwn)
{
    press(7);
    confirm(true);
    user.click("Больше не показывать");
    user.click("Продолжить");
    made();
    press(7);
    confirm(false);
    made();

    EXPECT_TRUE(db.first(znap1::table)[znap1::nn]);
    ASSERT_THAT(launcher.opened, SizeIs(2));
    EXPECT_NE(launcher.opened[0], launcher.opened[1]);
    EXPECT_TRUE(documentText(launcher.opened[0]).contains("Иванов"));
    EXPECT_EQ(employee(7)[sotr::koef0], 1) << "a coefficient of 0 is stored as the 1 that it counts as";
}

TEST_F(PersonalCardRun, ACoefficientThatAnotherProgramStoredAsNoFigureStands)
{
    // Raw SQL on a second connection puts text where the other tests keep a number.
    Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
        .run({"UPDATE sotr SET koef0 = 'abc' WHERE nfam = 7"});
    press(7);
    confirm(true);
    user.click("Продолжить");
    made();
    EXPECT_EQ(employee(7).value(sotr::koef0), Value(QString("abc")));
}

} // namespace
} // namespace tarvel::employees
