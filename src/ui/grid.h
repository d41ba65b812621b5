#pragma once

#include "store/selection.h"
#include "ui/column.h"
#include "ui/messages.h"
#include "ui/refusal.h"
#include "ui/theme.h"
#include "ui/typing.h"

#include <QTableView>

class QLabel;

namespace tarvel {

/// The background of a row that is not the current one; an invalid colour for white.
using Highlight = std::function<QColor(const Row&)>;

/// A selection shown as a table. Its current row is the selection's; an edited cell is written at once.
class Grid : public QTableView, public Typing {
    Q_OBJECT

public:
    Grid(std::shared_ptr<Selection> rows, Columns columns, const Marks& marks);
    ~Grid() override;

    Selection& rows() const { return *m_rows; }
    const Columns& columns() const { return m_columns; }
    const Marks& marks() const { return m_marks; }

    /// While the grid is locked no cell is edited and no picker opens. It starts unlocked.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    void setHighlight(Highlight highlight);
    /// For a list whose colours say more than the cursor does: the current row keeps its highlight too.
    void highlightCurrentRowToo() { m_highlightsCurrentRow = true; }
    /// What a double click does, in the columns that have no picker of their own.
    void setDoubleClick(Action action) { m_doubleClick = std::move(action); }
    bool actsOnDoubleClick() const { return bool(m_doubleClick); }

    /// A right click on a column's header sorts the rows by its order, the next one the other way round, and the
    /// header shows which; a left click sorts nothing. The other headers show no direction.
    void sortOnRightClick();
    bool sortsOnRightClick() const { return m_sortsOnRightClick; }

    /// Puts the focus on the first cell of the current row that can be typed into.
    void focusForTyping();
    /// Puts the focus on the first column as designed, which in a journal is the record's number.
    void focusFirstColumn();

    /// Display positions from 1, in the columns' design order. One out of range, or missing at the end, leaves its
    /// column where it is.
    std::vector<int> positions() const;
    void setPositions(const std::vector<int>& positions);
    /// Shows or hides a column, and shares the width out anew.
    void setColumnShown(int column, bool shown);
    /// Widths in pixels, in design order. 0 leaves a column's width to the grid.
    void setWidths(const std::vector<int>& widths);
    /// In pixels, the same for every row.
    int rowHeight() const;
    void setRowHeight(int height);
    /// A thin strip left of the rows whose row edges the user drags to make every row higher or lower.
    void letUserSizeRows();

    QColor background(int row) const;
    /// The grid is locked, or the cell's row is one that may not be changed.
    bool isOnlyShown(const QModelIndex& cell) const;
    bool mayChange(const QModelIndex& cell) const;
    /// Writes what was typed into a cell, if anything was. False when that is refused: the cell's box stays open.
    bool writeTyped(RowId row, int column, const std::optional<QString>& text);
    /// A cell's box is open.
    bool isTyping() const { return state() == EditingState; }
    /// The open box holds a value refused as it stands.
    bool holdsRefusedValue() const;
    /// Before the user goes on elsewhere: an open cell is ended as `mayGoOn` ends it. False when the user stays in it.
    bool finishCell() { return !isTyping() || mayGoOn(*this); }
    /// What a key or gesture that leaves the open cell does first: takes over what is typed, or where the value is
    /// refused already, asks as every other way out of the cell does. False when the cell stays open.
    bool commitOrAsk() { return holdsRefusedValue() ? finishCell() : commit(); }
    /// The gesture of a picked column made on its open box: what was typed is written first.
    void pickFromOpenBox();

    /// Whether cells shown could not be read, as the file is busy: the grid says so in a line of its own, not in a
    /// box, until the file is found free and they are read again.
    void noteUnread(bool unread);

    bool commit() override;
    bool endEdit() override;
    void revert() override;
    void returnToRefused() override;
    bool writesRecord() const override { return true; }
    std::optional<Unwritten> unwritten() const override;
    std::optional<Untold> untold() const override;
    QSize sizeHint() const override;
    void keyboardSearch(const QString& text) override;

signals:
    void lockChanged(bool locked);
    void columnsMovedByUser();
    void columnResizedByUser(int column, int width);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setUpHeaders();
    void followSelection();
    void showChangedRows();
    void showScrollBarsAsNeeded();
    void fitColumns();
    void sortBy(int column);
    void sortOrReverse(int column);
    /// Puts the rows in `order`, chosen by the header of `column`.
    void putInOrder(const Order& order, int column);
    void rowSizedByUser(int height);
    /// Marks the header whose order the rows are in, or none.
    void showOrder();
    int columnInOrder() const;
    void click(const QModelIndex& cell);
    void tick(const Column& column, const QModelIndex& cell);
    /// Shows the file again once a choice that a busy file kept is written or given up.
    std::function<void()> keptSettled();
    bool pick(const QModelIndex& cell);
    using Attempt = std::function<bool(const Action&)>;
    /// Writes `value` into the current row by one try of `tried`; where a busy file puts the write off past the wait,
    /// `keep` may keep it, and the try fails, told so.
    bool write(const Column& column, const Value& value, const std::function<bool()>& keep, const Attempt& tried);
    /// Keeps a choice that a busy file puts off, shown as chosen until it is written. False for a column of no field.
    bool keepChoice(const Column& column, const Value& chosen, const Unwritten& what);
    void finish(const Column& column, bool leftAsItStood);
    /// The change of a cell's row and what it writes beyond it, in one transaction.
    void writeWithBeyond(const Column& column, const Values& written);
    void leave(const QModelIndex& cell);
    void focusLeft(bool directly);
    QWidget* openBox() const;
    void placeUnreadNote();

    std::shared_ptr<Selection> m_rows;
    Columns m_columns;
    Marks m_marks;
    Highlight m_highlight;
    Action m_doubleClick;
    std::vector<int> m_chosenWidths;
    int m_column = 0; // where the cursor stays while rows come and go
    int m_sortedBy = -1; // the header clicked last, which wins where two share an order
    int m_resized = -1; // the column whose edge is being dragged
    bool m_highlightsCurrentRow = false;
    bool m_sortsOnRightClick = false;
    bool m_locked = false;
    bool m_arranging = false;
    bool m_sizingRows = false;
    bool m_refused = false;
    Refusal m_refusal;
    QLabel* m_unread = nullptr; // says why rows stand blank, until the file is free again
    bool m_unreadNoted = false;
    bool m_holdsFocus = false; // the last focus in the window was in the grid
    bool m_finished = false; // the edit of the current cell has been finished since the cursor came to it
};

} // namespace tarvel
