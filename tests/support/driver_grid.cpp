/*
 * Finds grids in the front window by the text of a column header, reads their models, and sends
 * clicks, keys and drags to them. Lookups start anew on each call, so a test names rows and
 * headers and holds no index between actions. Reading methods go straight to the model, while
 * actions hand their work to `act`. A header that no visible grid shows ends in `Missing`. Logical
 * column numbers, which the model uses, and visual places, which a person sees, differ once
 * columns have been moved, and the code converts between them.
 */
#include "support/driver.h"
#include "support/input.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace tarvel {

namespace {

// Returns the logical number, whatever place the column has been dragged to. Hidden columns are
// passed over, and of two visible columns with the same header the one with the lower logical
// number wins.
int columnOf(const QTableView& grid, const QString& header)
{
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (!grid.isColumnHidden(column) && grid.model()->headerData(column, Qt::Horizontal) == header)
            return column;
    }
    return -1;
}

// The scrolling has to come first, because the rectangle is measured in the viewport as it stands
// scrolled. The point returned fits events sent to `viewport()`, not to the grid itself.
QPoint bringIntoView(QTableView& grid, const QModelIndex& cell)
{
    grid.scrollTo(cell);
    return grid.visualRect(cell).center();
}

} // namespace

QTableView& Driver::grid(const QString& header) const
{
    QWidget& within = screen();
    for (QTableView* grid : within.findChildren<QTableView*>()) {
        // A dialog can be a child of the screen and have grids of its own; comparing windows
        // leaves those out. An empty header accepts the first visible grid.
        if (grid->isVisible() && grid->window() == within.window()
            && (header.isEmpty() || columnOf(*grid, header) >= 0))
            return *grid;
    }
    throw Missing(QString("grid with \"%1\" on %2").arg(header, screenName()));
}

QModelIndex Driver::cell(int row, const QString& header) const
{
    const QTableView& view = grid(header);
    const QModelIndex found = view.model()->index(row, columnOf(view, header));
    // Qt's table models answer a row of -1 or one past the end with an invalid index, which turns
    // into a readable failure here.
    if (!found.isValid())
        throw Missing(QString("row %1 under \"%2\"").arg(row).arg(header));
    return found;
}

QStringList Driver::column(const QString& header) const
{
    QStringList texts;
    // An empty grid gives an empty list, but an unknown header still throws, since the grid is
    // looked up before the first comparison.
    for (int row = 0; row < grid(header).model()->rowCount(); ++row)
        texts += cell(row, header).data().toString();
    return texts;
}

QString Driver::current(const QString& header) const
{
    // With no current cell the row is -1, so `cell` throws instead of returning an empty text.
    return cell(grid(header).currentIndex().row(), header).data().toString();
}

QColor Driver::rowColour(int row) const
{
    // Asks column 0 of the first visible grid, even if that column is hidden. A row without a
    // background, or one out of range, gives an invalid colour, not an exception.
    return grid().model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
}

QStringList Driver::headers(const QString& any) const
{
    const QHeaderView* header = grid(any).horizontalHeader();
    QStringList texts;
    for (int place = 0; place < header->count(); ++place) {
        // `place` runs over what a person sees: if logical column 2 was dragged to the front,
        // place 0 yields 2. Hidden sections still count as places, so they are skipped here.
        if (const int column = header->logicalIndex(place); !header->isSectionHidden(column))
            texts += header->model()->headerData(column, Qt::Horizontal).toString();
    }
    return texts;
}

void Driver::clickCell(int row, const QString& header)
{
    // The captures are evaluated before `act` is called, so a missing grid or cell throws straight
    // to the caller. Only the scrolling and the click belong to the action.
    act([&view = grid(header), at = cell(row, header)] { clickOn(*view.viewport(), bringIntoView(view, at)); });
}

void Driver::doubleClickCell(int row, const QString& header)
{
    act([&view = grid(header), at = cell(row, header)] { doubleClickOn(*view.viewport(), bringIntoView(view, at)); });
}

void Driver::rightClickCell(int row, const QString& header)
{
    act([&view = grid(header), at = cell(row, header)] { rightClickOn(*view.viewport(), bringIntoView(view, at)); });
}

QStringList Driver::headersWithCellMenu(int row)
{
    QStringList offering;
    // The headers are listed once, before any click. An open menu has to be closed before the next
    // cell's turn, or the search would find it again and credit the wrong column.
    for (const QString& header : headers()) {
        clickCell(row, header);
        rightClickCell(row, header);
        if (auto* menu = screen().findChild<QMenu*>("vspl")) {
            offering += header;
            menu->close();
            press(Qt::Key_Escape); // the box that it was for
        }
    }
    return offering;
}

bool Driver::typeCell(int row, const QString& header, const QString& text)
{
    QTableView& view = grid(header);
    const QModelIndex at = cell(row, header);
    act([&view, at] {
        view.setFocus();
        view.setCurrentIndex(at);
    });
    press(Qt::Key_F2);
    QWidget* box = view.indexWidget(at);
    if (!box)
        return false;
    // Read before typing, as the key that ends the editing may also delete the box. A box without
    // such a property counts as writable. In a read-only box the keys are sent all the same, which
    // closes it, and the result is false.
    const bool isReadOnly = box->property("readOnly").toBool();
    act([box, text] { typeOver(*box, text); });
    press(box->inherits("QLineEdit") ? Qt::Key_Return : Qt::Key_Tab);
    return !isReadOnly;
}

void Driver::clickHeader(const QString& header)
{
    act([&view = grid(header), header] {
        const int column = columnOf(view, header);
        // Brings the column into view sideways before its position is read. The click goes to the
        // middle of the header: a column at 120 that is 80 wide is clicked at 160.
        view.scrollTo(view.model()->index(0, column));
        clickOn(*view.horizontalHeader()->viewport(),
                {view.columnViewportPosition(column) + view.columnWidth(column) / 2, 8});
    });
}

void Driver::rightClickHeader(const QString& header)
{
    act([&view = grid(header), header] {
        const int column = columnOf(view, header);
        view.scrollTo(view.model()->index(0, column));
        rightClickOn(*view.horizontalHeader()->viewport(),
                     {view.columnViewportPosition(column) + view.columnWidth(column) / 2, 8});
    });
}

QString Driver::sortMark(const QString& header) const
{
    const QTableView& view = grid(header);
    const QHeaderView& headers = *view.horizontalHeader();
    // Both numbers are logical, so moved columns compare correctly. The indicator belongs to one
    // section at a time, and other headers give an empty text.
    if (headers.sortIndicatorSection() != columnOf(view, header))
        return {};
    return headers.sortIndicatorOrder() == Qt::AscendingOrder ? "ascending" : "descending";
}

void Driver::dragColumn(const QString& header, int toPlace)
{
    act([&view = grid(header), header, toPlace] {
        // `moveSection` takes visual places for both ends, hence the conversion of the logical
        // number. Moving C to place 0 turns A, B, C into C, A, B.
        view.horizontalHeader()->moveSection(view.horizontalHeader()->visualIndex(columnOf(view, header)), toPlace);
    });
}

void Driver::resizeColumn(const QString& header, int width)
{
    act([&view = grid(header), header, width] {
        const int column = columnOf(view, header);
        // One less than the column's start, so that adding the width lands on its last pixel,
        // where the header offers its resize handle. A column at 100 that is 80 wide is gripped at
        // 179; for a width of 120 the release comes at 219, 40 further right.
        const int left = view.columnViewportPosition(column) - 1;
        dragOn(*view.horizontalHeader()->viewport(), {left + view.columnWidth(column), 8}, {left + width, 8});
    });
}

} // namespace tarvel
