#pragma once

#include "employees/staff/rules/detail_print.h"
#include "employees/staff/rules/employment_dates.h"
#include "screens/child_list.h"

#include <optional>

namespace tarvel::employees {

/// A reminder's switch and its lead days, in the one row of `opomed`.
struct ReminderPair {
    const Field<bool>* on;
    const Field<int>* days;
};

/// One of the lists of an employee's personnel file: their rows in a table that begins with a DetailRow, typed in
/// a grid or filled from directories, and printed for them or for every working employee. One declaration serves
/// the editable list and its read-only twin.
struct DetailList {
    /// Of the editable list; the read-only one adds "p".
    QString name;
    QString title;
    const DetailRow* detail;
    /// A new row also keeps the employee's full name in `sot`, where the list's table asks for it.
    bool namesEmployee = false;
    /// The rows stand by their number, then as entered, where the number may be typed over.
    bool byNumber = false;
    /// The employees' section rights decide whether rows may be added, deleted and edited.
    bool underRights = false;
    /// A picked column fills one field or several; its header takes the directories' colour.
    Columns columns;
    /// Of the event log row, which goes on with the employee's name and the organisation's.
    QString logSubject;
    /// Beside the directories' colour, where a column is picked.
    QString legend = "- поля с заполнением из справочника";
    /// A new row's further first values, after its employee, number, name and branch. Worked out inside the row's
    /// transaction.
    std::function<Values(const Row& employee)> newRow;
    std::optional<DetailPrint> print;
    /// Before the office program's name on the print button.
    QString printCaption = "Печать ";
    std::optional<ReminderPair> reminder;
    /// Buttons of the list's own, after adding and deleting. They are made for both forms.
    std::function<Items(RecordList& rows, const Row& employee)> buttons;
    /// What else the list adds to its frame or to its adding, after the common parts.
    FrameSteps steps;
    QSize size{780, 480};
};

/// The print of the employee's rows, or of every working employee's, in the office program of the settings. The
/// open suite's is stored in `shabl`, and the user is handed his own copy; nothing is opened when it fails.
void printDetails(Desk& desk, const DetailRow& detail, const DetailPrint& print, const Row& employee, PrintScope scope);

/// The columns with the dates that `dates` checks refused as they are typed: a period that would end before it
/// starts, an event outside the employee's employment as it stands at the write, and a count below zero.
Columns checkingDates(Desk& desk, Columns columns, const EmploymentDates& dates, RowId employee);

/// The employee's list, for decorators such as `withFileSlot`, then `showChildList` or `openChildList`. In the
/// read-only form nothing can be typed, added, deleted or picked, and the reminder pair only shows; the print stays.
ChildList detailList(Desk& desk, const DetailList& declared, const Row& employee, bool editable);
/// Waits until the list is closed.
void showDetailList(Desk& desk, const DetailList& declared, const Row& employee, bool editable);

} // namespace tarvel::employees
