#pragma once

#include "store/kept_writes.h"
#include "store/query.h"
#include "store/row.h"
#include "ui/pick.h"
#include "ui/typed_rules.h"

#include <QColor>

namespace tarvel {

/// One column of a grid. Prints and exports are made from the same declarations.
///
///     Column{poruch::istpor, "Источник поручения"}.wide(22).pickedBy(sources, Gesture::Click)
struct Column {
    using Text = std::function<QString(const Row&)>;

    Column(const AnyField& field, QString header);
    /// A text worked out from the row. It is never edited.
    Column(Text text, QString header);

    /// About so many letters. Text columns also share the room that is left over.
    Column wide(int letters) &&;
    /// Never edited, even while the grid is unlocked.
    Column locked(bool locked = true) &&;
    /// Edited in a box of several lines. Makes every row of the grid two lines high.
    Column multiline() &&;
    /// Its whole text can be opened for reading while the cell is locked.
    Column readable() &&;
    /// A right click on the cell opens no shortcut menu, even while it is unlocked.
    Column withoutMenu() &&;
    /// Filled from a directory: the header is tinted, and the gesture opens the picker while the cell is unlocked.
    Column pickedBy(Pick pick, Gesture gesture = Gesture::DoubleClick) &&;
    /// Gives the header a colour of its own, which a picked column's mark does not replace.
    Column tinted(const QColor& colour) &&;
    /// The cell is a button with its text on it. It works in a locked grid too.
    Column asButton(Pick action) &&;
    /// Sees what was typed before it is written, and throws an Error to refuse it.
    Column checkedBy(std::function<void(const Value&)> test) &&;
    /// The same for a test that needs the row as it stands before the write.
    Column checkedBy(std::function<void(const Row& row, const Value& typed)> test) &&;
    /// What a change of the cell brings about in its row, as a total from its parts: written with the change, and the
    /// change refused where it would leave a total too large for a cell (`withTotals`).
    Column followedBy(Totals totals) &&;
    /// A total that the screen works out from the row as a change leaves it and keeps out of the row, such as the
    /// total of a record's payments: the change is refused where it would leave one that no box can show.
    Column totalling(ShownTotal total) &&;
    /// What a change of the cell writes beyond its row, worked out from the row as the change leaves it: in the same
    /// transaction, and again from the file as it then stands where a busy file puts the change off.
    Column writingBeyond(FollowOn write) &&;
    /// Runs after the user has changed the cell.
    Column onChange(Pick hook) &&;
    /// Once for each finished edit of the unlocked cell: when a change is written, by whatever ends the typing, or
    /// when the cursor leaves the cell, or the focus the grid, with the value unchanged; a button, a pick or the
    /// window's close leaves it too.
    Column onDone(Pick hook) &&;
    /// A click on the header puts the rows in this order; in a grid that sorts on a right click, that click.
    Column sortedBy(Order order) &&;
    /// Locked, and a double click on it is not the grid's double click.
    Column inert(bool inert = true) &&;
    /// A hidden column keeps its place in the layout memory.
    Column hidden(bool hidden = true) &&;
    /// Where it stands, from 1, until the user moves it. Without this, columns stand as they are listed.
    Column at(int position) &&;

    Kind kind() const { return field ? field->kind() : Kind::Text; }
    QString textOf(const Row& row) const;

    const AnyField* field = nullptr;
    Text computed;
    QString header;
    QColor tint;
    int letters;
    int position = 0;
    bool isLocked = false;
    bool isMultiline = false;
    bool isReadable = false;
    bool hasMenu = true;
    bool isInert = false;
    bool isHidden = false;
    Pick pick;
    Gesture gesture = Gesture::DoubleClick;
    Pick press;
    std::function<void(const Row&, const Value&)> check;
    std::vector<Totals> totals;
    std::vector<ShownTotal> shownTotals;
    FollowOn beyond;
    Pick afterChange;
    Pick afterDone;
    std::optional<Order> order;
};

using Columns = std::vector<Column>;

/// A field that a list or a form shows or fills is of its own table. Anything else is a fault of the program.
void requireOwnField(const Table& table, const AnyField& field);
/// Every column of a list is of the list's table, or worked out from its row, and its header is one line.
void requireOwnColumns(const Table& table, const Columns& columns);

} // namespace tarvel
