#include "ui/grid.h"

#include "core/error.h"
#include "store/kept_writes.h"
#include "store/waiting.h"
#include "ui/controls.h"
#include "ui/grid_parts.h"
#include "ui/messages.h"
#include "ui/typed_rules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <numeric>

namespace tarvel {

namespace {

bool leavesCell(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
           || key == Qt::Key_F4;
}

/// Another grid of the window may show the rows that follow this one's current row, so its open cell is ended too.
bool finishCellsIn(QWidget& window)
{
    const QList<Grid*> grids = window.findChildren<Grid*>();
    return std::ranges::all_of(grids,
                               [&window](Grid* grid) { return grid->window() != &window || grid->finishCell(); });
}

bool isPointing(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
           || type == QEvent::Wheel || type == QEvent::ContextMenu;
}

/// Keeps the rest of the click, or of the turn of the wheel, that has just taken the focus out of a grid from the
/// other widgets of its window until the event loop's next turn: the user has chosen to stay in the grid's cell.
class Withheld : public QObject {
public:
    explicit Withheld(const QWidget& grid) : m_grid(&grid)
    {
        qApp->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget && m_grid && isPointing(event->type()) && widget->window() == m_grid->window() && widget != m_grid
               && !m_grid->isAncestorOf(widget);
    }

private:
    QPointer<const QWidget> m_grid;
};

} // namespace

Grid::Grid(std::shared_ptr<Selection> rows, Columns columns, const Marks& marks)
    : m_rows(std::move(rows)), m_columns(std::move(columns)), m_marks(marks), m_chosenWidths(m_columns.size())
{
    setAccessibleName("Список записей");
    // The height of rows comes before the model: afterwards Qt would resize each of its rows in turn.
    const int lines = std::ranges::any_of(m_columns, &Column::isMultiline) ? 2 : 1;
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * lines + 10);
    setHorizontalHeader(new GridHeader(*this));
    setModel(new GridModel(*this));
    setItemDelegate(new GridDelegate(*this));
    setSelectionMode(NoSelection);
    setEditTriggers(EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setUpHeaders();

    connect(this, &QTableView::clicked, this, &Grid::click);
    connect(m_rows.get(), &Selection::reset, this, &Grid::followSelection);
    connect(m_rows.get(), &Selection::currentChanged, this, &Grid::followSelection);
    connect(m_rows.get(), &Selection::rowsChanged, this, &Grid::showChangedRows);
    connect(m_rows.get(), &Selection::failedToLoad, this, &showError);
    // Whoever sets the order, a header click, the journal's own list or a kept one, the header shows it.
    connect(m_rows.get(), &Selection::orderChanged, this, &Grid::showOrder);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](QWidget* widget) { return widget && (widget == this || isAncestorOf(widget)); };
        // Not when another window comes to the front, such as a message on the way, or this one closes or is turned
        // away from.
        if (!now || now->window() != window())
            return;
        if (std::exchange(m_holdsFocus, inside(now)) && !m_holdsFocus && isVisible())
            focusLeft(inside(old));
    });
    followSelection();
    showOrder();
}

Grid::~Grid()
{
    // As an editor's: a window that an end asking nothing closes as its loop returns takes the open cell with it.
    if (endingUnasked())
        if (std::optional<Unwritten> left = unwritten())
            noteUnwritten(*left);
}

void Grid::setUpHeaders()
{
    std::vector<int> designed;
    for (const Column& column : m_columns) {
        if (column.isHidden)
            setColumnHidden(int(designed.size()), true);
        designed.push_back(column.position);
    }
    setPositions(designed);

    QHeaderView* header = horizontalHeader();
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->disconnect(SIGNAL(sectionPressed(int)), this); // QTableView would move the cursor to that column
    connect(header, &QHeaderView::sectionClicked, this, &Grid::sortBy);
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        if (!m_arranging)
            emit columnsMovedByUser();
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int before, int width) {
        if (m_arranging || before == 0 || width == 0) // 0 is a column being hidden or shown
            return;
        m_chosenWidths[column] = width;
        m_resized = column;
    });
    connect(static_cast<GridHeader*>(header), &GridHeader::released, this, [this] {
        if (const int column = std::exchange(m_resized, -1); column >= 0)
            emit columnResizedByUser(column, columnWidth(column));
    });
}

void Grid::setLocked(bool locked)
{
    m_locked = locked;
    viewport()->update();
    emit lockChanged(locked);
}

void Grid::setHighlight(Highlight highlight)
{
    m_highlight = std::move(highlight);
    viewport()->update();
}

void Grid::focusForTyping()
{
    setFocus();
    QModelIndexList cells;
    for (int place = 0; place < horizontalHeader()->count(); ++place) {
        const QModelIndex cell = currentIndex().siblingAtColumn(horizontalHeader()->logicalIndex(place));
        if (mayChange(cell) && !isColumnHidden(cell.column()))
            cells += cell;
    }
    // Typing must not replace the number that a new row has been given.
    const auto empty =
        std::ranges::find_if(cells, [](const QModelIndex& cell) { return cell.data().toString().isEmpty(); });
    if (!cells.isEmpty())
        setCurrentIndex(empty != cells.end() ? *empty : cells.first());
}

void Grid::focusFirstColumn()
{
    setFocus();
    for (int column = 0; column < horizontalHeader()->count(); ++column) {
        if (!isColumnHidden(column)) {
            m_column = column;
            return followSelection();
        }
    }
}

std::vector<int> Grid::positions() const
{
    std::vector<int> positions;
    for (int column = 0; column < horizontalHeader()->count(); ++column)
        positions.push_back(horizontalHeader()->visualIndex(column) + 1);
    return positions;
}

void Grid::setPositions(const std::vector<int>& positions)
{
    const QScopedValueRollback arranging(m_arranging, true);
    const int count = int(m_columns.size());
    std::vector<int> columnAt(count, -1);
    std::vector<int> unplaced;
    for (int column = 0; column < count; ++column) {
        const int place = column < int(positions.size()) ? positions[column] - 1 : -1;
        if (place >= 0 && place < count && columnAt[place] < 0)
            columnAt[place] = column;
        else
            unplaced.push_back(column);
    }
    // The others fill the free places in the order in which they stand now.
    std::ranges::sort(unplaced, {}, [this](int column) { return horizontalHeader()->visualIndex(column); });
    auto next = unplaced.begin();
    for (int place = 0; place < count; ++place) {
        const int column = columnAt[place] >= 0 ? columnAt[place] : *next++;
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), place);
    }
    m_column = horizontalHeader()->logicalIndex(0);
    if (currentIndex().isValid())
        setCurrentIndex(currentIndex().siblingAtColumn(m_column));
}

void Grid::setColumnShown(int column, bool shown)
{
    setColumnHidden(column, !shown);
    fitColumns();
}

void Grid::setWidths(const std::vector<int>& widths)
{
    std::copy_n(widths.begin(), m_columns.size(), m_chosenWidths.begin());
    fitColumns();
}

void Grid::fitColumns()
{
    const QScopedValueRollback arranging(m_arranging, true);
    const auto* header = static_cast<GridHeader*>(horizontalHeader());
    const int letter = fontMetrics().horizontalAdvance(u'0');
    std::vector<int> widths = m_chosenWidths;
    std::vector<int> shares(widths.size());
    for (int index = 0; const Column& column : m_columns) {
        if (isColumnHidden(index)) {
            widths[index] = 0;
        } else if (widths[index] <= 0) {
            widths[index] = std::max(column.letters * letter + 10, header->leastWidth(index));
            shares[index] = column.kind() == Kind::Text ? column.letters : 0;
        }
        ++index;
    }
    int spare = std::max(0, viewport()->width() - std::reduce(widths.begin(), widths.end()));
    int allShares = std::reduce(shares.begin(), shares.end());
    bool changed = false;
    for (int index = 0; index < header->count(); ++index) {
        const int extra = shares[index] ? spare * shares[index] / allShares : 0;
        spare -= extra;
        allShares -= shares[index];
        // A grid wider than its window keeps its widths as the window changes: nothing to measure again.
        if (widths[index] > 0 && columnWidth(index) != widths[index] + extra) {
            setColumnWidth(index, widths[index] + extra);
            changed = true;
        }
    }
    if (!changed)
        return;
    horizontalHeader()->headerDataChanged(Qt::Horizontal, 0, header->count() - 1); // its height follows the wrapping
    updateGeometries();
}

QColor Grid::background(int row) const
{
    const QColor colour = m_highlight ? m_highlight(m_rows->at(row)) : QColor();
    if (row == m_rows->currentIndex() && !(m_highlightsCurrentRow && colour.isValid()))
        return m_marks.currentRow;
    return colour.isValid() ? colour : Qt::white;
}

bool Grid::isOnlyShown(const QModelIndex& cell) const
{
    if (m_locked || !cell.isValid() || cell.row() >= m_rows->size())
        return m_locked;
    bool may = false;
    tolerate([&] { may = m_rows->mayEdit(m_rows->at(cell.row())); });
    return !may;
}

bool Grid::mayChange(const QModelIndex& cell) const
{
    bool may = cell.isValid() && cell.row() < m_rows->size() && !m_locked && !m_columns[cell.column()].isLocked;
    if (may) {
        may = false;
        tolerate([&] { may = m_rows->mayEdit(m_rows->at(cell.row())); });
    }
    return may;
}

bool Grid::writeTyped(RowId row, int column, const std::optional<QString>& text)
{
    m_refused = text.has_value(); // keeps the box open while a message takes the focus
    if (!text)
        return true;
    const Column& declared = m_columns[column];
    const std::optional<Value> value = parseValue(declared.kind(), *text);
    const Unwritten what{.window = screenTitle(*this), .field = declared.header, .value = *text};
    bool kept = false;
    bool cancelled = false;
    // Typed and left, it is chosen as a tick is; an end that asks nothing, which left the wait, has it named as every
    // typed box has.
    const auto keep = [&] { return kept = !endingUnasked() && keepChoice(declared, *value, what); };
    const auto tried = [&](const Action& step) {
        // How a way out that cannot return here writes it anew: while it waits, or while its refusal is told.
        const TypedWrite underWay(what, step);
        const auto cancellable = [&] {
            try {
                step();
            } catch (const NotSaved&) {
                cancelled = !endingUnasked(); // an end leaves the wait so too, and names what the cell holds
                throw;
            }
        };
        return m_refusal.attempt(*text, cancellable, declared.header, *text);
    };
    // A choice whose wait the person gave up ends there, showing the file again, as a tick does.
    if (!value)
        m_refusal.refuseTyped(*text, typedRefusal(declared.kind(), *text));
    else if (m_rows->moveToRow(row) && (write(declared, *value, keep, tried) || kept || cancelled))
        m_refused = false;
    // Put off, it is written with what follows from it: a hook that asks or shows is for a value written at once.
    m_finished = m_finished || kept;
    return !m_refused;
}

bool Grid::write(const Column& column, const Value& value, const std::function<bool()>& keep, const Attempt& tried)
{
    const auto header = [this](const AnyField& field) {
        const auto shown = std::ranges::find(m_columns, &field, &Column::field);
        return shown == m_columns.end() ? QString() : shown->header;
    };
    // The schema's rules first, as a box's, and then the column's own; one try, which a way out may make anew.
    const bool written = tried([&] {
        if (column.field)
            requireTypedValue(*column.field, m_rows->current(), value, header);
        if (column.check)
            column.check(m_rows->current(), value);
        const Values values = column.field ? withTotals(*column.field, m_rows->current(), value, column.totals, header,
                                                        column.shownTotals)
                                           : Values{{column.field, value}};
        writeChoice([&] { writeWithBeyond(column, values); }, keep);
    });
    if (!written)
        return false;
    // What follows from a value written is part of that write, as it is after a box's.
    const AskedWrite following;
    if (column.afterChange)
        attempt([&] { column.afterChange(*m_rows); });
    finish(column, false);
    return true;
}

// What a person chose, ticked or typed, is theirs: a busy file past the wait only puts it off, with what follows from
// it in the row and beyond, worked out once it is written.
bool Grid::keepChoice(const Column& column, const Value& chosen, const Unwritten& what)
{
    if (!column.field)
        return false;
    const Values values{{column.field, chosen}};
    const FollowOn then = [values, totals = column.totals, beyond = column.beyond,
                           &table = m_rows->table()](Store& db, const Row& row) {
        if (!totals.empty())
            db.update(row.id(), withTotals(row, values, totals));
        if (beyond)
            beyond(db, totals.empty() ? row : db.row(table, row.id()));
    };
    keepChosenIn(*m_rows, m_rows->currentId(), values, what, keptSettled(), then);
    viewport()->update();
    return true;
}

void Grid::writeWithBeyond(const Column& column, const Values& written)
{
    if (!column.beyond)
        return m_rows->write(written);
    Store& db = m_rows->db();
    const RowId id = m_rows->currentId();
    db.transaction([&] {
        m_rows->write(id, written);
        column.beyond(db, db.row(m_rows->table(), id));
    });
}

void Grid::finish(const Column& column, bool leftAsItStood)
{
    m_finished = true;
    // As a box's: a cell left as it stood writes only what its hook works out otherwise than the file holds.
    const AskedWriteIfAny following;
    std::optional<LeftAsItStood> untouched;
    if (leftAsItStood)
        untouched.emplace();
    if (column.afterDone)
        attempt([&] { column.afterDone(*m_rows); });
}

void Grid::leave(const QModelIndex& cell)
{
    if (!m_finished && cell.isValid() && cell.row() == m_rows->currentIndex() && mayChange(cell))
        finish(m_columns[cell.column()], true);
}

// The focus has gone to another part of the window, perhaps after the message of a refusal: the value refused is
// offered to be given up, as a click on another row does. Kept, the click or turn of the wheel that moved the focus
// goes no further.
void Grid::focusLeft(bool directly)
{
    if (holdsRefusedValue()) {
        if (!finishCell())
            new Withheld(*this);
    } else if (directly && !m_refused && !isReturningToRefused()) {
        leave(currentIndex());
    }
}

QWidget* Grid::openBox() const
{
    return isTyping() ? indexWidget(currentIndex()) : nullptr;
}

bool Grid::holdsRefusedValue() const
{
    const QWidget* box = openBox();
    return box && isRefusedAsTyped(*box);
}

bool Grid::commit()
{
    QWidget* box = openBox();
    if (!box)
        return true;
    commitData(box);
    closeEditor(box, QAbstractItemDelegate::NoHint);
    return !m_refused;
}

std::optional<Unwritten> Grid::unwritten() const
{
    const QWidget* box = openBox();
    if (!box || typedIn(*box) == box->property("untouched").toString())
        return std::nullopt;
    return Unwritten{
        .window = screenTitle(*this),
        .field = m_columns.at(size_t(currentIndex().column())).header,
        .value = typedIn(*box),
        .why = m_refusal.told(),
        .lasts = !m_refusal.passes(),
        // taken over, the cell's box closes
        .writtenSince = [grid = QPointer<Grid>(const_cast<Grid*>(this))] { return grid && !grid->unwritten(); }};
}

std::optional<Untold> Grid::untold() const
{
    if (m_refusal.untold().isEmpty() || !currentIndex().isValid())
        return std::nullopt;
    const QWidget* box = openBox();
    return Untold{m_columns.at(size_t(currentIndex().column())).header, m_refusal.untold(),
                  m_refusal.passes() && box ? typedIn(*box) : QString(), m_refusal.passes()};
}

bool Grid::endEdit()
{
    if (!m_refusal.quietly([this] { return commit(); }))
        return false;
    if (holdsFocus(*this))
        leave(currentIndex());
    return true;
}

void Grid::revert()
{
    if (QWidget* box = openBox())
        closeEditor(box, QAbstractItemDelegate::RevertModelCache);
}

void Grid::returnToRefused()
{
    if (QWidget* box = openBox())
        returnTo(*box);
}

QSize Grid::sizeHint() const
{
    int letters = 0;
    for (const Column& column : m_columns)
        letters += column.isHidden ? 0 : column.letters + 3;
    return {std::clamp(letters * fontMetrics().horizontalAdvance(u'0'), 360, 1100), 180};
}

void Grid::followSelection()
{
    executeDelayedItemsLayout(); // or the scroll bar would not yet reach a row that has just been added
    showScrollBarsAsNeeded();
    if (!isTyping() || currentIndex().row() != m_rows->currentIndex())
        setCurrentIndex(model()->index(m_rows->currentIndex(), m_column));
    viewport()->update();
}

void Grid::showChangedRows()
{
    const std::optional<RowIds>& changed = m_rows->changedOnly();
    if (!changed) {
        viewport()->update();
        return;
    }
    // A write of a few rows repaints those alone: the rest of a wide grid costs as much as the write.
    const int first = std::max(rowAt(0), 0);
    const int last = rowAt(viewport()->height() - 1);
    for (int row = first; row <= (last < 0 ? m_rows->size() - 1 : last); ++row)
        if (std::ranges::find(*changed, m_rows->idAt(row)) != changed->end())
            viewport()->update(0, rowViewportPosition(row), viewport()->width(), QTableView::rowHeight(row));
}

// Qt shows a scroll bar that the rows now need a turn of the event loop after the new range, and the whole grid is then
// painted again on its narrower viewport: rows that come in paint once, with their bars.
void Grid::showScrollBarsAsNeeded()
{
    const auto needsChange = [](const QScrollBar& bar, Qt::ScrollBarPolicy policy) {
        return policy == Qt::ScrollBarAsNeeded && bar.isVisibleTo(bar.window()) != (bar.maximum() > bar.minimum());
    };
    // Setting the policy again lays the bars out at once.
    if (needsChange(*verticalScrollBar(), verticalScrollBarPolicy()))
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    if (needsChange(*horizontalScrollBar(), horizontalScrollBarPolicy()))
        setHorizontalScrollBarPolicy(horizontalScrollBarPolicy());
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    leave(previous);
    m_finished = false;
    m_column = current.column();
    m_rows->moveTo(current.row());
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (m_refused && hint != QAbstractItemDelegate::RevertModelCache)
        return;
    m_refused = false;
    m_refusal.forget();
    QTableView::closeEditor(editor, hint);
}

void Grid::sortOnRightClick()
{
    if (std::exchange(m_sortsOnRightClick, true))
        return;
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false); // or Qt would turn the direction mark at a left click
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this, [this, header](const QPoint& at) {
        if (const int column = header->logicalIndexAt(at); column >= 0)
            sortOrReverse(column);
    });
    showOrder(); // now either way round
}

void Grid::sortOrReverse(int column)
{
    const std::optional<Order>& order = m_columns[column].order;
    if (!order || !finishCell())
        return;
    m_sortedBy = column;
    putInOrder(m_rows->order() == *order ? order->reversed() : *order, column);
    showOrder();
    setFocus();
}

void Grid::putInOrder(const Order& order, int column)
{
    attempt([&] {
        try {
            m_rows->setOrder(order);
        } catch (const Busy& busy) {
            // The header shows it, and the rows follow it once the file is free: a choice put off, told so.
            throw KeptBusy("Выбрано: «Порядок» «" + m_columns[column].header + "». "
                           + QString(busy.message())
                                 .replace(busyAdvice, "Список покажет выбранное, как только база данных освободится."));
        }
    });
}

void Grid::sortBy(int column)
{
    const std::optional<Order>& order = m_columns[column].order;
    if (order && finishCell()) {
        m_sortedBy = column;
        putInOrder(*order, column);
    }
    showOrder(); // Qt has moved the mark to the clicked header
}

void Grid::showOrder()
{
    const int column = columnInOrder();
    const bool reversed = column >= 0 && m_rows->order() != *m_columns[column].order;
    horizontalHeader()->setSortIndicator(column, reversed ? Qt::DescendingOrder : Qt::AscendingOrder);
}

/// A left click sorts one way only, so only a grid that sorts at a right click shows an order reversed.
int Grid::columnInOrder() const
{
    const Order& current = m_rows->order();
    const auto isInOrderOf = [&](int column) {
        const std::optional<Order>& order = m_columns[size_t(column)].order;
        return order && (current == *order || (m_sortsOnRightClick && current == order->reversed()));
    };
    if (m_sortedBy >= 0 && isInOrderOf(m_sortedBy))
        return m_sortedBy;
    for (int column = 0; column < int(m_columns.size()); ++column) {
        if (isInOrderOf(column))
            return column;
    }
    return -1;
}

void Grid::click(const QModelIndex& cell)
{
    const Column& column = m_columns[cell.column()];
    if (column.press)
        attempt([&] { column.press(*m_rows); });
    else if (column.kind() == Kind::Logical && mayChange(cell))
        tick(column, cell);
    else if (column.gesture == Gesture::Click)
        pick(cell);
}

// What a person ticks is theirs, as a box's tick is: a busy file past the wait only puts it off.
void Grid::tick(const Column& column, const QModelIndex& cell)
{
    const bool chosen = cell.data(Qt::CheckStateRole) != Qt::Checked;
    const Unwritten what{.window = screenTitle(*this), .field = column.header, .value = chosen ? "да" : "нет"};
    bool kept = false;
    const auto keep = [&] { return kept = keepChoice(column, toValue(chosen), what); };
    const bool written = write(column, toValue(chosen), keep, [&](const Action& step) {
        const TypedWrite underWay(what, step); // as a way out that cannot return here makes it anew
        return attempt(step);
    });
    // An end that asks nothing told nobody of a tick that goes back: it is named.
    if (!written && !kept && endingUnasked())
        noteUnwritten(what);
}

std::function<void()> Grid::keptSettled()
{
    return [grid = QPointer(this)] {
        if (grid)
            grid->viewport()->update();
    };
}

void Grid::pickFromOpenBox()
{
    const QModelIndex cell = currentIndex();
    if (commitOrAsk())
        pick(cell);
}

bool Grid::pick(const QModelIndex& cell)
{
    if (!mayChange(cell) || !m_columns[cell.column()].pick)
        return false;
    // An entry picked is chosen as a tick is, and kept so where a busy file puts it off.
    const Column& column = m_columns[cell.column()];
    const KeepingPicks keeping(
        *m_rows, column.field, {.window = screenTitle(*this), .field = column.header},
        [totals = column.totals](const Row& row, const Values& picked) { return withTotals(row, picked, totals); },
        keptSettled());
    attempt([&] { column.pick(*m_rows); });
    viewport()->update();
    return true;
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    // A right click opens a cell's shortcut menu. A grid that only shows has none, and the click would only move
    // the cursor.
    if (event->button() == Qt::RightButton && isOnlyShown(indexAt(event->pos())))
        return event->accept();
    // A refused value is corrected or given up before the cursor moves on; given up, the click goes on.
    if (finishCellsIn(*window()))
        QTableView::mousePressEvent(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    if (!cell.isValid() || event->button() != Qt::LeftButton || isTyping())
        return;
    QTableView::mouseDoubleClickEvent(event); // so that the release that follows is not one more click
    const Column& column = m_columns[cell.column()];
    if (column.isInert || column.press || pick(cell))
        return;
    if (m_doubleClick)
        attempt(m_doubleClick);
    else
        edit(cell, AllEditTriggers, nullptr);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // The open cell left and the move that follows are one request, which waits for a busy file once.
    const std::optional<Request> asked = isTyping() ? std::optional<Request>(std::in_place) : std::nullopt;
    // Qt would move the cursor on even when the open cell's value is refused.
    if (isTyping() && !(leavesCell(event->key()) && commitOrAsk()))
        return;
    if (asked)
        Request::toldForWhatFollows();
    const QModelIndex cell = currentIndex();
    if (event->key() == Qt::Key_F4 && pick(cell))
        return;
    const bool pressable =
        cell.isValid() && (m_columns[cell.column()].press || cell.data(Qt::CheckStateRole).isValid());
    if (event->key() == Qt::Key_Space && pressable)
        click(cell);
    else
        QTableView::keyPressEvent(event);
}

void Grid::contextMenuEvent(QContextMenuEvent* event)
{
    // The shortcut menu belongs to the cell's box, so an unlocked cell opens first.
    const QModelIndex cell = currentIndex();
    const bool besideTheRows = event->reason() == QContextMenuEvent::Mouse && indexAt(event->pos()) != cell;
    if (besideTheRows || !mayChange(cell) || !m_columns[cell.column()].hasMenu || !edit(cell, AllEditTriggers, nullptr))
        return;
    if (QWidget* box = openBox())
        emit box->customContextMenuRequested(box->mapFromGlobal(event->globalPos()));
}

void Grid::keyboardSearch(const QString&)
{
    // Qt would read every row of the selection at each key pressed in a locked grid.
}

void Grid::noteUnread(bool unread)
{
    if (std::exchange(m_unreadNoted, unread) == unread)
        return; // each cell of a paint finds the file busy
    if (!unread) {
        if (m_unread)
            m_unread->hide();
        return;
    }
    // Later, since it comes in the middle of a paint, which must not show a widget.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_unreadNoted)
                return;
            if (!m_unread) {
                m_unread = new QLabel("Записи не прочитаны: база данных занята другим рабочим местом. Они появятся, "
                                      "когда она освободится.",
                                      this);
                m_unread->setObjectName("unread");
                m_unread->setWordWrap(true);
                m_unread->setContentsMargins(8, 4, 8, 4); // which its height for a width counts, unlike a padding
            }
            placeUnreadNote();
            m_unread->show();
            m_unread->raise();
        },
        Qt::QueuedConnection);
}

/// Over the last rows of the list, which stand blank.
void Grid::placeUnreadNote()
{
    const QRect area = viewport()->geometry();
    const int height = std::min(m_unread->heightForWidth(area.width()), area.height());
    m_unread->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (m_unread && m_unread->isVisible())
        placeUnreadNote();
    if (!m_arranging && event->size().width() != event->oldSize().width())
        fitColumns();
}

void Grid::hideEvent(QHideEvent* event)
{
    QTableView::hideEvent(event);
    // Turned away from, the open cell is settled with its own page in view.
    if (isTyping())
        settleOnItsPage(*this, *this, [this] { return isTyping(); });
}

int Grid::rowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void Grid::setRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

void Grid::letUserSizeRows()
{
    QHeaderView& strip = *verticalHeader();
    strip.setSectionResizeMode(QHeaderView::Interactive);
    strip.setMinimumSectionSize(fontMetrics().height() + 4);
    strip.setFixedWidth(6);
    strip.show();
    connect(&strip, &QHeaderView::sectionResized, this, [this](int, int, int height) { rowSizedByUser(height); });
}

// The grid's rows share one height, as in the lists that clerks know: the row dragged sets it for all.
void Grid::rowSizedByUser(int height)
{
    if (m_sizingRows)
        return;
    m_sizingRows = true;
    setRowHeight(height);
    m_sizingRows = false;
}

} // namespace tarvel
