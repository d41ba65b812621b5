#pragma once

#include "screens/record_list.h"

namespace tarvel {

/// The rows that belong to one record, typed in a grid: payments of a contract, accounts of a counterparty.
/// `rows` names the owner by its key, so the list stays with that owner whatever happens behind it.
struct ChildList {
    QString name;
    QString title;
    Query rows;
    Columns columns;
    Access access;
    /// The owner's key and other first values. Worked out inside the row's transaction.
    std::function<Values()> newRow;
    /// Where rows are numbered within their owner: a new row gets the last row's number plus one.
    const Field<int>* number = nullptr;
    QString logText;
    Highlight highlight;
    Deletion deletion{.noMovesOn = true};
    QString addCaption = "Добавить пункт";
    QString deleteCaption = "Удалить пункт";
    QString exitCaption = "Выход";
    /// What stands above and below the grid, and further buttons after the delete button.
    std::function<Item(RecordList&)> above;
    std::function<Item(RecordList&)> below;
    std::function<Items(RecordList&)> extras;
    /// Shares the width with the grid.
    std::function<Item(RecordList&)> beside;
    /// Takes the place of the add and delete buttons. `append` adds a row as the add button does.
    std::function<Items(RecordList&, const Action& append)> controls;
    /// To open with. A width of 0 is the content's own.
    QSize size{0, 440};
    bool isMaximised = false;
};

/// Waits until the list is closed.
void showChildList(Desk& desk, const ChildList& declaration);
/// Returns at once; the list stays usable above the screen that opened it.
void openChildList(Desk& desk, const ChildList& declaration);

} // namespace tarvel
