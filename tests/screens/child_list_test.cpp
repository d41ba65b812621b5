/*
 * Opens lists of one owner's rows as a user would and compares what the screens show with what the
 * table holds. The fixture inserts course rows straight into the database, builds the list
 * definition for one employee and reads that employee's rows back as text. Where a test needs a
 * hook or an access mode, it sets it on the definition after courses() returns and before the list
 * opens. The hooks capture local counters by reference, so those counters have to outlive the open
 * list.
 */
#include "screens/child_list.h"

#include "data/hr.h"
#include "support/screen_test.h"
#include "ui/dialog.h"

#include <QApplication>

namespace tarvel {
namespace {

using namespace povkv;

struct ChildLists : ScreenTest {
    using ScreenTest::ScreenTest;

    void addCourse(int employee, int number, const QString& course)
    {
        db.insert(table, {{detail.nn, employee}, {detail.nn1, number}, {svedpov, course}});
    }

    // The name given here is also what the last test looks for, as objectName and as screenName.
    ChildList courses(int employee)
    {
        ChildList list = ownedBy(detail, employee, {});
        list.name = "courses";
        list.title = "Повышение квалификации";
        list.columns = {Column{detail.nn1, "№"}, Column{svedpov, "Курс"}};
        list.addCaption = "Добавить";
        return list;
    }

    // Reads the table rather than the screen. The order by number makes last() the row with the
    // highest one.
    QStringList coursesOf(int employee) const
    {
        QStringList found;
        for (const Row& row : db.rows(rowsWith(detail.nn, employee).orderedBy(detail.nn1)))
            found += row.text(detail.nn1) + ' ' + row.text(svedpov);
        return found;
    }
};

TEST_F(ChildLists, KeepToTheirOwnerAndNumberANewRowAfterItsLast)
{
    addCourse(7, 1, "Охрана труда");
    // Number 9 is higher than any of employee 7's, so numbering across the whole table would give
    // the new row 10 instead of 5.
    addCourse(8, 9, "Чужой курс");
    addCourse(7, 4, "Делопроизводство");
    ChildList list = courses(7);
    // A key that the further values repeat does not take the row to another owner.
    list.newRow = [] { return Values{{detail.nn, 8}, {svedpov, "Новый"}}; };
    int writes = 0;
    list.steps.push_back(afterWriting([&writes](const RecordList&) { ++writes; }));
    user.run([&] { showChildList(desk, list); });

    EXPECT_EQ(user.column("Курс"), QStringList({"Охрана труда", "Делопроизводство"}));
    user.click("Добавить");
    EXPECT_EQ(coursesOf(7), QStringList({"1 Охрана труда", "4 Делопроизводство", "5 Новый"}));
    EXPECT_EQ(coursesOf(8), QStringList({"9 Чужой курс"}));
    // How many writes an added row takes is left open; the count is kept so that the edit below is
    // measured on its own.
    EXPECT_GE(writes, 1);
    const int afterAdding = writes;
    // Rows count from 0, so this is the added row, which keeps its number 5 while its text
    // changes.
    user.typeCell(2, "Курс", "Архивное дело");
    EXPECT_GT(writes, afterAdding);
    EXPECT_EQ(coursesOf(7).last(), "5 Архивное дело");
}

TEST_F(ChildLists, RunWhatFollowsEditingOnlyOnceAnEditableListCloses)
{
    addCourse(7, 1, "Охрана труда");
    for (const bool editable : {true, false}) {
        ChildList list = courses(7);
        list.access = Access::editableIf(editable);
        int runs = 0;
        list.afterEditing = [&runs] { ++runs; };
        user.run([&] { showChildList(desk, list); });
        EXPECT_EQ(runs, 0) << "while it is open";
        user.click("Выход");
        EXPECT_EQ(runs, editable ? 1 : 0) << editable;
    }
}

// Where the window manager leaves the list behind the card, pressing the card's button again brings it forward.
TEST_F(ChildLists, AModelessOneOpenedAgainForItsOwnerComesToTheFront)
{
    user.run([&] {
        Dialog card("card", "Карточка");
        card.setContent(VBox{button("Курсы 7", [&] { openChildList(desk, courses(7)); }),
                             button("Курсы 8", [&] { openChildList(desk, courses(8)); })},
                        {card.closeButton()});
        card.run();
    });
    // Hidden windows are skipped, and a second window for the same owner would appear as a
    // repeated subject and fail the comparison below.
    const auto openLists = [] {
        QStringList subjects;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"courses" && window->isVisible())
                subjects += dynamic_cast<const Dialog&>(*window).subject();
        }
        return subjects;
    };
    // The second press repeats the list opened last; the fourth returns to 7 after 8 has come to
    // the front.
    for (const char* press : {"Курсы 7", "Курсы 7", "Курсы 8", "Курсы 7"}) {
        SCOPED_TRACE(press);
        user.switchTo("card");
        user.click(press);
        QApplication::processEvents();
        const auto* front = dynamic_cast<const Dialog*>(QApplication::activeWindow());
        // The cast gives null when no window is active or it is not a Dialog, and the next line
        // dereferences it.
        ASSERT_TRUE(front);
        EXPECT_EQ(front->subject(), QString(press).endsWith('7') ? "nn = 7" : "nn = 8");
    }
    EXPECT_THAT(openLists(), testing::UnorderedElementsAre("nn = 7", "nn = 8"));
    // Closes however many lists are left, until the card is current for the last click.
    while (user.screenName() == u"courses")
        user.click("Выход");
    user.click("Выход");
}

} // namespace
} // namespace tarvel
