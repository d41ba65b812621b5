/*
 * Finds which days of a month have records and shows them in a dialog, a month grid beside the
 * list of the chosen day. Turning the page or a change in the list's rows counts the month again
 * through `recordsByDay` and redraws the marks, while choosing a day puts a new filter on the
 * list. Both questions are built by `onAnyOf`, so a day is marked by the same date fields that
 * list its records.
 */
#include "screens/calendar.h"

#include "screens/frame.h"
#include "ui/dialog.h"
#include "ui/field_helpers.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTextCharFormat>

#include <set>

namespace tarvel {

namespace {

// Starts from a filter that finds nothing and widens it by one test per date field, so a calendar
// without dates finds no row rather than all of them.
Filter onAnyOf(const Calendar& calendar, const std::function<Filter(const Field<Date>&)>& test)
{
    Filter any = noRow();
    for (const Field<Date>* date : calendar.dates)
        any = any || test(*date);
    return any;
}

Filter onDay(const Calendar& calendar, Date day)
{
    return onAnyOf(calendar, [day](const Field<Date>& date) { return date == day; });
}

const QColor markedDay(0xdd, 0xe8, 0xf7);

/// Marks the days of the month shown that have records, and clears the marks of any other month.
void markDays(QCalendarWidget& month, const std::map<int, int>& byDay)
{
    // A null date clears the format of every day in Qt. Without this, a day whose last record has
    // gone would keep its mark.
    month.setDateTextFormat({}, {});
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setForeground(colours::accent);
    marked.setBackground(markedDay);
    for (const auto& [day, count] : byDay) {
        QTextCharFormat format = marked;
        format.setToolTip(QString::number(count));
        month.setDateTextFormat(QDate(month.yearShown(), month.monthShown(), day), format);
    }
}

QString dayCaption(const Calendar& calendar, Date day, int count)
{
    return day.text() + ": " + calendar.noun.counted(count);
}

} // namespace

std::map<int, int> recordsByDay(const Store& db, const Calendar& calendar, int year, int month)
{
    const Date first(year, month, 1);
    // Found by going a month on and a day back, which gets the month's length right: for February
    // 2024, 1 March less a day is 29 February.
    const Date last(QDate(year, month, 1).addMonths(1).addDays(-1));
    std::map<int, int> byDay;
    const Query inMonth =
        calendar.rows.where(onAnyOf(calendar, [&](const Field<Date>& date) { return within(date, first, last); }));
    db.forEach(inMonth, [&](const Row& row) {
        std::set<int> days; // a record whose dates share a day counts once on it
        for (const Field<Date>* date : calendar.dates) {
            // The query lets a row in when any one of its dates is in the month, so each date is
            // tested again. A record of 30 January and 2 February counts for February on day 2
            // only.
            const Date day = row[*date];
            if (!day.isEmpty() && day >= first && day <= last)
                days.insert(day.toQDate().day());
        }
        for (const int day : days)
            ++byDay[day];
    });
    return byDay;
}

void kalendar(Desk& desk, const Calendar& calendar)
{
    Dialog dialog("kalendar", calendar.title);
    QCalendarWidget* month = newCalendar();
    const Date opening = calendar.shown.isEmpty() ? desk.today() : calendar.shown;
    // Chosen before the signals are connected, so no handler runs for it; the two direct calls
    // before `run` fill the marks and the list instead.
    month->setSelectedDate(opening.toQDate());
    RecordList& list = recordList(desk, calendar.rows, calendar.access, calendar.columns);
    QLabel& count = label({});
    const auto showMonth = [&desk, &calendar, month](int year, int monthNumber) {
        markDays(*month, recordsByDay(desk.db, calendar, year, monthNumber));
    };
    const auto showDay = [&calendar, &list, &count, month] {
        const Date day(month->selectedDate());
        list.rows().show(onDay(calendar, day));
        // The size is that of the day's rows only after `show` has put the new filter on.
        count.setText(dayCaption(calendar, day, list.rows().size()));
    };
    QObject::connect(month, &QCalendarWidget::currentPageChanged, &dialog,
                     [showMonth](int year, int monthNumber) { attempt([&] { showMonth(year, monthNumber); }); });
    QObject::connect(month, &QCalendarWidget::selectionChanged, &dialog, [showDay] { attempt(showDay); });
    // A record moved to another day, or added, changes the marks of the month.
    QObject::connect(&list.rows(), &Selection::rowsChanged, &dialog,
                     [showMonth, month] { attempt([&] { showMonth(month->yearShown(), month->monthShown()); }); });
    showMonth(month->yearShown(), month->monthShown());
    showDay();
    const Item side = VBox{month, legend(markedDay, " - дни, на которые есть " + calendar.marked), Stretch{}};
    dialog.setContent(HBox{side, VBox{count, Item(list).stretched()}.stretched()}, {Stretch{}, dialog.closeButton()});
    dialog.setPreferredSize(1100, 560);
    dialog.run();
}

} // namespace tarvel
