#pragma once

#include "data/hr.h"
#include "workstation/workstation.h"

namespace tarvel::employees {

/// A date that a reminder tests, and what a person calls it.
struct Dated {
    const Field<Date>& field;
    const char* label;
};

/// One reminder at the entry into the section: its switch and lead days, and the rows that it finds.
struct ReminderCheck {
    const char* name; // of its list
    const char* title;
    const Field<bool>& isOn;
    const Field<int>& leadDays;
    const Table& table;
    /// The dates that make a row due, any one of them.
    std::vector<Dated> dates;
    /// Whose the row is, for a personnel-file table; none for the employee's own row.
    const DetailRow* detail = nullptr;
    /// A closed row is never due.
    const Field<bool>* closed = nullptr;
    /// An empty date is not due. Where this is false an empty date is long past, and so due.
    bool needsDate = true;
    /// The date comes back every year, as a birthday does.
    bool isYearly = false;
    /// What the row is about; without it, the labels of its dates that are due.
    const Field<QString>* about = nullptr;
    bool isIn28 = true;
};

/// The reminders in the order in which they are shown.
std::vector<const ReminderCheck*> reminderChecks(Release release);

/// The rows that are due `leadDays` ahead of `today`, in the current branch. Personnel-file rows are the branch's
/// by the number of the branch in which they were added; an employee's own row must be a working one.
Query dueRows(const Workstation& ws, const ReminderCheck& check, int leadDays);

/// What the row is about, and the first of its dates that is due.
QString subjectOf(const ReminderCheck& check, const Row& row, Date today, int leadDays);
Date dueDateOf(const ReminderCheck& check, const Row& row, Date today, int leadDays);

/// The next birthday from today on, 29 February counting as 28 February.
Date nextBirthday(Date birth, Date today);

/// The working or dismissed employee whose number a personnel-file row carries, or an empty row.
Row employeeOf(const Store& db, int nfam);

/// Deletes the history rows of employees saved more than `nast.ochs1` days ago, when `nast.ochs` asks for it, and
/// packs `sotr` if nobody else has worked today. Vacancies are never purged.
void purgeHistory(Workstation& ws);

} // namespace tarvel::employees
