#pragma once

#include "core/text.h"
#include "screens/desk.h"
#include "ui/column.h"

#include <map>

namespace tarvel {

/// A section's records by their dates: the days of a month that have records are marked, and the records of the day
/// chosen are listed beneath. A section declares what it shows; the rows are those that the user may see, and the
/// list lets the user do to them what the section lets.
struct Calendar {
    QString title;
    /// In the order that a day lists them.
    Query rows;
    /// A record falls on each of the days that these hold.
    std::vector<const Field<Date>*> dates;
    Columns columns;
    Access access = Access::readOnly();
    /// What a day's count says.
    Noun noun;
    /// What the marked days have, for the legend.
    QString marked = "записи";
    /// The day that it opens on; today, when it is empty.
    Date shown;
};

/// "Календарь". Waits until it is closed.
void kalendar(Desk& desk, const Calendar& calendar);

/// The records of each day of a month that have any, by the day of the month.
std::map<int, int> recordsByDay(const Store& db, const Calendar& calendar, int year, int month);

} // namespace tarvel
