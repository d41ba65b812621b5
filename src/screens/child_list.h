#pragma once

#include "screens/frame.h"

namespace tarvel {

struct DetailRow;

/// The rows that belong to one record, typed in a grid: payments of a contract, accounts of a counterparty.
/// `rows` names the owner by its key, so the list stays with that owner whatever happens behind it. Its frame has
/// the add and delete buttons at the foot, then the steps' buttons, and its way out at the right.
struct ChildList {
    QString name;
    QString title;
    Query rows;
    /// Where two date columns are followed by a count of days, changing a date counts them (`dayCountsOf`).
    Columns columns;
    Access access;
    /// The owner's key, which every new row is given. `ownedBy` sets it together with `rows`.
    Values owner;
    /// A new row's further first values. Worked out inside the row's transaction.
    std::function<Values()> newRow;
    /// Where rows are numbered within their owner: a new row gets the last row's number plus one.
    const Field<int>* number = nullptr;
    QString logText;
    Highlight highlight;
    Deletion deletion{.noMovesOn = true};
    QString addCaption = "Добавить пункт";
    QString deleteCaption = "Удалить пункт";
    QString exitCaption = "Выход";
    /// To open with. A width of 0 is the content's own.
    QSize size{0, 440};
    bool isMaximised = false;
    bool isMaximisable = true;
    /// What the register and decorators add to the frame.
    FrameSteps steps;
    /// Runs once the list has closed, where its access let the user change it: such as to store the rows' total in
    /// the owner. A read-only list writes nothing, so it never runs this.
    std::function<void()> afterEditing;
};

/// The rows that one record owns in the table of `key`, numbered by `number` where it is given.
ChildList ownedBy(const Field<int>& key, int owner, const Access& access, const Field<int>* number = nullptr);
/// The rows of one employee in a personnel-file table, numbered among theirs.
ChildList ownedBy(const DetailRow& detail, int employee, const Access& access);
/// Runs after each write to the list's table from this workstation, whichever way a row was added, changed or
/// deleted, such as to keep the owner in step with its rows.
FrameStep afterWriting(std::function<void(const RecordList&)> then);

/// Waits until the list is closed.
void showChildList(Desk& desk, const ChildList& declaration);
/// Returns at once; the list stays usable above the screen that opened it.
void openChildList(Desk& desk, const ChildList& declaration);

} // namespace tarvel
