/*
 * Checks which records get into the prints of the assignment journal and of the outgoing
 * documents, either by the current selection or by an interval of numbers. The fixture's six
 * records carry marks from «дело1» to «дело6»; printed() finds these marks in the previewed text
 * and reduces a print to its layout name and record numbers. Tests compare that with shown(), the
 * numbers left in the grid, to see whether printing changed the filter.
 */
#include "assignments/assignments.h"
#include "core/text.h"
#include "data/assignments.h"
#include "data/users.h"
#include "support/paper.h"
#include "support/screen_test.h"

#include <QRegularExpression>

namespace tarvel::assignments {
namespace {

class AssignmentPrints : public ScreenTest {
protected:
    /// Records 1 to 6. The odd assignments are Орлова's, and the last three are of this year.
    AssignmentPrints()
    {
        db.insert(login9::table, {{login9::key, "2_"}, {login9::parent, "1_"}, {login9::text, "Орлова"}});
        for (int number = 1; number <= 6; ++number) {
            const bool odd = number % 2 == 1;
            // The search in printed() captures one digit after the word, so record numbers have to
            // stay below 10.
            const QString mark = "дело" + digits(number);
            // Three records are exceptions. Number 4 has Орлова as its second executor, number 3
            // belongs to another user by pop1, and the even ones have code 21, which begins with
            // Орлова's code 2 and so exposes a match by prefix.
            db.insert(poruch::table, {{poruch::npor, number},
                                      {poruch::dpor, Date(number > 3 ? 2025 : 2024, 2, 1)},
                                      {poruch::sporpod, mark},
                                      {poruch::ispol1, odd ? "Орлова" : "Котов"},
                                      {poruch::nispol1, odd ? "2" : "21"},
                                      {poruch::ispol2, number == 4 ? "Орлова" : ""},
                                      {poruch::visibility.pop1, number == 3 ? "Чужой" : "Котов"}});
            db.insert(ish::table, {{ish::npor, number}, {ish::sporpod, mark}});
        }
    }

    void printInterval(const QString& first, const QString& last)
    {
        user.click("Печать");
        user.fill("с", first);
        user.type("по", last);
        user.click("Ввод");
    }

    void printSelection()
    {
        user.click("Печать");
        user.click("Печатать результат выборки");
        user.click("Ввод");
    }

    /// The layout's name and the numbers of the records in it. Closes the preview.
    QString printed()
    {
        // The name is read while the preview is still open. As the preview is closed at the end,
        // this can be called once per print.
        QString found = user.screenName();
        for (const QRegularExpressionMatch& mark : QRegularExpression("дело(\\d)").globalMatch(previewedText(user)))
            found += ' ' + mark.captured(1);
        user.click("Закрыть");
        return found;
    }

    QString shown(const QString& header = "№поруч.") { return user.column(header).join(u' '); }
};

TEST_F(AssignmentPrints, SelectionKeepsTheFilterAndIntervalDropsIt)
{
    user.run([&] { rp2(desk); });
    user.fill("Год", "2024");
    printSelection();
    EXPECT_EQ(printed(), "regpor4 1 2 3");
    EXPECT_EQ(shown(), "1 2 3");

    // Zero is refused and the prompt stays open, so it has to be closed by hand; the year filter
    // survives.
    printInterval("0", "5");
    user.expectNotice("Введите номера поручений");
    user.closeWindow();
    EXPECT_EQ(shown(), "1 2 3");

    // Records 3 to 5 span both years, so all three can appear only if the filter for 2024 is
    // dropped.
    printInterval("3", "5");
    EXPECT_EQ(printed(), "regpor 3 4 5");
    EXPECT_EQ(shown(), "1 2 3 4 5 6");

    printInterval("5", "3");
    user.answer("Начало интервала 5 больше его конца 3.");
    EXPECT_EQ(user.text("с") + " " + user.text("по"), "5 3") << "the prompt stays as typed";
    user.closeWindow();
    EXPECT_EQ(shown(), "1 2 3 4 5 6");

    // The executor, unlike the year, still narrows the interval: of 2 to 6 it leaves 3 and 5, not
    // 4.
    user.choose("Исполнитель", "Орлова");
    printInterval("2", "6");
    EXPECT_EQ(printed(), "regpor 3 5") << "as the first executor only";
}

TEST_F(AssignmentPrints, IntervalStaysWithinWhatTheUserMaySee)
{
    desk.user.svrsv = true;
    desk.user.ispp7 = "Котов";
    desk.user.lev = "2";
    // The interval 1 to 9 covers all six records, so only the rights narrow it: rp2 and rp1p leave
    // out the foreign number 3, while rp1 keeps those whose nispol1 equals lev.
    const std::pair<void (*)(Desk&), QString> cases[] = {{rp2, "1 2 4 5 6"}, {rp1p, "1 2 4 5 6"}, {rp1, "1 3 5"}};
    for (const auto& [entry, numbers] : cases) {
        user.run([&] { entry(desk); });
        printInterval("1", "9");
        EXPECT_EQ(printed(), "regpor " + numbers);
        EXPECT_EQ(shown(), numbers);
        user.click("Выход");
    }
}

TEST_F(AssignmentPrints, GoToThePrinterOrThroughTheOptionsWhenAsked)
{
    user.run([&] { rp2(desk); });
    user.click("Просмотр");
    printSelection();
    EXPECT_EQ(user.screenName(), "printer");
    user.closeWindow();

    // With logus7 set, the print button first opens the options screen, and the print starts from
    // there.
    desk.settings.logus7 = true;
    user.fill("Год", "2024");
    user.click("Печать");
    EXPECT_EQ(user.screenName(), "uotpor");
    user.click("Печать");
    EXPECT_EQ(printed(), "regpor4 1 2 3");
}

// This grid runs from the highest number down. The interval stays in force on it, so a later print
// of the selection gives the same 4 3 2, in the same layout.
TEST_F(AssignmentPrints, OutgoingIntervalStaysOnTheGrid)
{
    user.run([&] { rp2(desk); });
    user.click("Исходящие документы");
    printInterval("2", "4");
    EXPECT_EQ(printed(), "vxisx 4 3 2");
    EXPECT_EQ(shown("Рег.№"), "4 3 2");

    printSelection();
    EXPECT_EQ(printed(), "vxisx 4 3 2");
    EXPECT_EQ(shown("Рег.№"), "4 3 2");
}

} // namespace
} // namespace tarvel::assignments
