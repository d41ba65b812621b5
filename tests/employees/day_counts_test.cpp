/*
 * Opens the lists behind the card's records buttons one after another and, for each period found
 * in them, types dates and counts into a new row to see when the count of days is worked out
 * again. personnelLists gathers the buttons for the release under test, and periodsShown picks out
 * the column triples to try. The fixture supplies one employee, number 7, and count() reads
 * whichever column the test has named in `days`. Each list is then opened a second time to see
 * that stored counts come back unaltered.
 */
#include "data/hr.h"
#include "employees/card_pages.h"
#include "screens/record_list.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::IsSupersetOf;

/// Every list behind a button of the card's pages, as this release's card has them.
std::vector<const RecordsButton*> personnelLists(Release release)
{
    std::vector<const RecordsButton*> lists;
    // Cells marked newerOnly are dropped for V28 alone, so the same walk serves both releases; the
    // part is tested before the records pointer is taken.
    for (const Page& page : cardPages())
        for (const auto* sections : {&page.left, &page.right})
            for (const Section& section : *sections)
                for (const Line& line : section.lines)
                    for (const Cell& cell : line)
                        if (cell.part == Part::Records && !(cell.newerOnly && release == Release::V28))
                            lists.push_back(cell.records);
    return lists;
}

bool isDate(const Column& column)
{
    // A column may have no field; it is turned away before its kind is asked.
    return column.field && column.kind() == Kind::Day;
}

/// A period that the list shows: the count of days and the two date columns before it.
struct Shown {
    // These point into the Columns handed to periodsShown, so that object must outlive them; the
    // test keeps it in a local and not in a temporary.
    const Column* first;
    const Column* last;
    const Column* days;
};

/// Whole-number columns that speak of days after two date columns, unless their own hook counts them.
std::vector<Shown> periodsShown(const Columns& columns)
{
    std::vector<Shown> periods;
    std::vector<const Column*> dates;
    // The nearest two dates to the left win: with columns date A, date B, date C, count, the
    // period is B to C. The dates are not cleared after a match, so a second count with no new
    // dates before it gets the same pair.
    for (const Column& column : columns) {
        if (isDate(column))
            dates.push_back(&column);
        // Lower-casing lets a header that begins with "Дн" match as well.
        const bool counts = column.field && column.kind() == Kind::Number && column.header.toLower().contains("дн");
        if (counts && dates.size() >= 2 && !column.afterChange && !column.afterDone)
            periods.push_back({dates[dates.size() - 2], dates.back(), &column});
    }
    return periods;
}

class DayCounts : public ScreenTest, public testing::WithParamInterface<Release> {
protected:
    DayCounts() : ScreenTest(GetParam())
    {
        clock.moment = QDateTime(QDate(2027, 1, 3), QTime(9, 0));
        desk.settings.basaooo = 1;
        employee = db.row(sotr::table, db.insert(sotr::table, {{sotr::nfam, 7},
                                                               {sotr::nfil, "1"},
                                                               {sotr::family, "Белова"},
                                                               {sotr::name, "Анна"},
                                                               {sotr::name1, "Ильинична"}}));
    }

    Columns columnsShown() const
    {
        const auto* list = user.screen().findChild<RecordList*>();
        // No list on the screen gives empty columns, hence no periods, and the test just leaves
        // that screen.
        return list ? list->columns() : Columns();
    }

    // Reads the current row, and needs `days` set first.
    QString count() const { return user.current(days); }

    Row employee;
    QString days;
};

TEST_P(DayCounts, EveryPeriodOfThePersonnelFileCountsItsDaysAsTypedAndKeepsATypedCount)
{
    // Names of the screens where a period was really tried, so that the final check fails if the
    // loop skipped them all.
    QStringList counted;
    for (const RecordsButton* button : personnelLists(GetParam())) {
        SCOPED_TRACE(button->caption.toStdString());
        const DetailRow& detail = *button->detail;
        user.run([&] { button->open(desk, employee, true); });
        const QString name = user.screenName();
        const Columns columns = columnsShown();
        const std::vector<Shown> periods = periodsShown(columns);
        if (periods.empty()) {
            user.click("Выход");
            continue;
        }
        for (const Shown& period : periods) {
            SCOPED_TRACE((name + ": " + period.days->header).toStdString());
            days = period.days->header;
            user.click("Добавить пункт");
            // The added row is expected at the bottom, hence the last index.
            const int row = int(user.column(days).size()) - 1;
            const QString before = count();
            ASSERT_TRUE(user.typeCell(row, period.first->header, "28.12.2026"));
            EXPECT_EQ(count(), before) << "the last day is not there yet";
            ASSERT_TRUE(user.typeCell(row, period.last->header, "10.01.2027"));
            // 28 to 31 December is 4 days and 1 to 10 January is 10, which makes 14 across the
            // year's end.
            EXPECT_EQ(count(), "14") << "both days counted";
            ASSERT_TRUE(user.typeCell(row, days, "12"));
            EXPECT_EQ(count(), "12") << "the clerk's own count stays";
            ASSERT_TRUE(user.typeCell(row, period.last->header, "05.01.2027"));
            // 4 days of December and 5 of January; the typed 12 gives way as soon as a date
            // changes.
            EXPECT_EQ(count(), "9") << "a changed date counts again";
            ASSERT_TRUE(user.typeCell(row, period.first->header, "06.01.2027"));
            // The first date, 06.01, is now past the last, 05.01. Lists with checked dates refuse
            // it and keep the 9; the others take it and show 0. Both branches end with 01.01
            // typed, so the checks after them are shared.
            if (detail.dates.checked) {
                user.answer("позже, чем «" + period.last->header + "» 05.01.2027.");
                EXPECT_EQ(count(), "9") << "a period that would end before it begins is refused, and counts nothing";
                user.type(period.first->header, "01.01.2027");
                user.press(Qt::Key_Return);
            } else {
                EXPECT_EQ(count(), "0") << "no days in a period that ends before it begins";
                ASSERT_TRUE(user.typeCell(row, period.first->header, "01.01.2027"));
            }
            EXPECT_EQ(count(), "5") << "the period mended counts again";
            ASSERT_TRUE(user.typeCell(row, period.last->header, ""));
            EXPECT_EQ(count(), "5") << "a date cleared leaves the count";
            // The newest row of employee 7 is the one just typed; its nn1 plus one numbers the row
            // inserted below.
            const Row typed = db.last(rowsWith(detail.nn, 7));
            EXPECT_EQ(typed.text(*period.days->field), "5");
            // Another program's count, however it came to it, is shown as it is stored.
            db.insert(detail.nn.table(), {{detail.nn, 7},
                                          {detail.nn1, typed[detail.nn1] + 1},
                                          {period.first->field, toValue(Date(2027, 2, 1))},
                                          {period.last->field, toValue(Date(2027, 2, 28))},
                                          {period.days->field, toValue(3)}});
        }
        counted += name;
        user.click("Выход");

        user.run([&] { button->open(desk, employee, true); });
        // The 3 was stored beside 1 to 28 February, which would count as 28, so finding it shows
        // that opening the list recounts nothing.
        for (const Shown& period : periods)
            EXPECT_THAT(user.column(period.days->header), IsSupersetOf({"5", "3"})) << "nothing counted on opening";
        user.click("Выход");
    }
    EXPECT_THAT(counted, IsSupersetOf({"spbol", "spprogul"}));
}

INSTANTIATE_TEST_SUITE_P(BothReleases, DayCounts, testing::Values(Release::V29, Release::V28),
                         [](const auto& info) { return info.param == Release::V28 ? "Release28" : "Release29"; });

} // namespace
} // namespace tarvel::employees
