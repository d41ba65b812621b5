#include "ui/grid_parts.h"

#include "core/error.h"
#include "store/kept_writes.h"
#include "store/lock_wait.h"
#include "store/store.h"
#include "store/waiting.h"
#include "ui/field_helpers.h"
#include "ui/grid.h"
#include "ui/typed_over.h"
#include "ui/typing.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

namespace tarvel {

namespace {

/// What a grid keeps of the texts that it showed: the latest few screenfuls, and then as many before them.
constexpr qsizetype cellsKept = 2'000;

constexpr int padding = 6;
constexpr int markWidth = 9; // the triangle of a header that the rows are sorted by
constexpr int widestFittedColumn = 480;
constexpr qsizetype mostLettersInCell = 300;
constexpr qsizetype mostLettersInTip = 1500;

bool isFigure(Kind kind)
{
    return kind == Kind::Number || kind == Kind::Real || kind == Kind::Amount;
}

QString textIn(const QWidget* box)
{
    const auto* memo = qobject_cast<const QPlainTextEdit*>(box);
    return memo ? memo->toPlainText() : static_cast<const QLineEdit*>(box)->text();
}

/// How many letters of the text fit a width. Adding up their advances is close enough, and far cheaper than shaping.
qsizetype lettersWithin(QStringView text, const QFontMetricsF& metrics, qreal width)
{
    qsizetype letters = 0;
    while (letters < text.size() && (width -= metrics.horizontalAdvance(text[letters])) >= 0)
        ++letters;
    return letters;
}

/// What a cell shows of its text, and whether that is less than the whole.
struct Fit {
    QString text;
    bool clipped = false;
};

/// As many lines as the room holds, broken between words where that can be, with "…" at the end of what does not
/// fit. A multi-line column keeps the text's own line breaks.
Fit fitted(const Column& column, const QString& text, const QFont& font, const QSize& room)
{
    const QFontMetricsF metrics(font);
    const int lines = std::max(1, int(room.height() / metrics.height()));
    QString rest = column.isMultiline ? text.trimmed() : text.simplified();
    QStringList shown;
    while (!rest.isEmpty()) {
        const qsizetype lineBreak = rest.indexOf(u'\n');
        const QString line = lineBreak < 0 ? rest : rest.first(lineBreak).trimmed();
        const qsizetype letters = lettersWithin(line, metrics, room.width());
        if (shown.size() == lines - 1) {
            const bool more = letters < line.size() || lineBreak >= 0;
            const qsizetype kept =
                more ? lettersWithin(line, metrics, room.width() - metrics.horizontalAdvance(u'…')) : 0;
            shown += more ? line.first(kept).trimmed() + u'…' : line;
            return {shown.join(u'\n'), more};
        }
        if (letters == line.size()) {
            shown += line;
            rest = lineBreak < 0 ? QString() : rest.sliced(lineBreak + 1);
            continue;
        }
        const qsizetype blank = line.lastIndexOf(u' ', letters);
        const qsizetype cut = blank > 0 ? blank : std::max<qsizetype>(letters, 1);
        shown += line.first(cut);
        rest = rest.sliced(cut).trimmed();
    }
    return {shown.join(u'\n')};
}

void paintCheck(QPainter* painter, const QRect& cell, bool checked)
{
    QRect box(0, 0, 14, 14);
    box.moveCenter(cell.center());
    (checked ? icon("check-square-fill", colours::accent) : icon("square", colours::disabled)).paint(painter, box);
}

void paintButton(QPainter* painter, const QRect& cell, const QString& caption)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(colours::line);
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(QRectF(cell).adjusted(3.5, 2.5, -3.5, -2.5), 4, 4);
    painter->setPen(colours::text);
    painter->drawText(cell, Qt::AlignCenter, caption);
}

} // namespace

QString typedIn(const QWidget& box)
{
    return textIn(&box);
}

bool isRefusedAsTyped(const QWidget& box)
{
    return box.property("refused").toBool() && box.property("refusedText").toString() == textIn(&box);
}

GridModel::GridModel(Grid& grid) : QAbstractTableModel(&grid), m_grid(grid)
{
    connect(&grid.rows(), &Selection::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // Cells that a busy file left blank.
    connect(&grid.rows().db(), &Store::freeAgain, this, [this] {
        m_grid.noteUnread(false);
        m_grid.viewport()->update();
    });
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.rows().size();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_grid.columns().size());
}

// Asked in the middle of a paint, which no window may interrupt: a wait shown there would paint the grid again
// within its own paint. A cell that a busy file leaves unread is blank, and read again once the file is free.
QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    if (!cell.isValid() || cell.row() >= m_grid.rows().size())
        return {};
    try {
        const OnlyShowing shows;
        return read(cell, role);
    } catch (const Cancelled&) {
        return {};
    } catch (const Busy&) {
        m_grid.noteUnread(true);
        return {};
    } catch (const Error& error) {
        showErrorLater(error.message());
        return {};
    }
}

QVariant GridModel::read(const QModelIndex& cell, int role) const
{
    const Column& column = m_grid.columns()[cell.column()];
    const auto text = [&] { return textOf(cell); };
    switch (role) {
    case Qt::DisplayRole: return text().left(mostLettersInCell);
    case Qt::EditRole:
        return column.field ? shownText(column.kind(), m_grid.rows().at(cell.row()).value(*column.field)) : text();
    case Qt::BackgroundRole: return m_grid.background(cell.row());
    case Qt::CheckStateRole:
        if (column.kind() != Kind::Logical)
            return {};
        // A tick that a busy file keeps back shows as chosen until it is written.
        if (const std::optional<Value> kept =
                keptChoice(m_grid.rows().db(), m_grid.rows().idAt(cell.row()), *column.field))
            return fromValue<bool>(*kept) ? Qt::Checked : Qt::Unchecked;
        if (const Row row = m_grid.rows().at(cell.row()))
            return fromValue<bool>(row.value(*column.field)) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ToolTipRole: {
        if (column.press || column.kind() == Kind::Logical)
            return {};
        const QString whole = text();
        const QSize room(m_grid.columnWidth(cell.column()) - 2 * padding, m_grid.rowHeight());
        const bool clipped = whole.size() > mostLettersInCell || fitted(column, whole, m_grid.font(), room).clipped;
        return clipped ? Qt::convertFromPlainText(whole.left(mostLettersInTip), Qt::WhiteSpaceNormal) : QVariant();
    }
    default: return {};
    }
}

QString GridModel::textOf(const QModelIndex& cell) const
{
    const std::pair key(m_grid.rows().idAt(cell.row()), cell.column());
    // A choice that a busy file keeps back shows as chosen until it is written, read or not.
    const Column& column = m_grid.columns()[cell.column()];
    if (const std::optional<Value> kept =
            column.field ? keptChoice(m_grid.rows().db(), key.first, *column.field) : std::nullopt)
        return shownText(column.kind(), *kept).trimmed();
    try {
        const Row row = m_grid.rows().at(cell.row());
        QString text = row ? m_grid.columns()[cell.column()].textOf(row) : QString();
        // A list scrolled through a million rows would keep them all, and a long text as much as it holds.
        if (m_shown.size() >= cellsKept)
            m_shownBefore = std::exchange(m_shown, {});
        m_shown.insert(key, text.left(mostLettersInTip));
        return text;
    } catch (const Busy&) {
        // What the action that met the lock tells is enough; a cell never shown before has nothing to keep.
        for (const auto* kept : {&m_shown, &m_shownBefore}) {
            if (const auto shown = kept->constFind(key); shown != kept->cend())
                return *shown;
        }
        throw;
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_grid.columns()[section].header : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& cell) const
{
    if (!cell.isValid())
        return {};
    const Column& column = m_grid.columns()[cell.column()];
    if (column.kind() == Kind::Logical)
        return Qt::ItemIsEnabled;
    bool opens = column.isReadable;
    try {
        const OnlyShowing shows; // asked in the middle of a paint too
        opens = opens || m_grid.mayChange(cell);
    } catch (const Busy&) {
        // Asked again as the cell is edited.
    }
    return opens ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled;
}

GridDelegate::GridDelegate(Grid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const
{
    const Column& column = m_grid.columns()[cell.column()];
    painter->save();
    // A row that could not be read has no colour, which would paint it black.
    const QColor colour = cell.data(Qt::BackgroundRole).value<QColor>();
    painter->fillRect(option.rect, colour.isValid() ? colour : QColor(Qt::white));
    if (column.press) {
        paintButton(painter, option.rect, cell.data().toString());
    } else if (column.kind() == Kind::Logical) {
        // A row that could not be read shows no box, which would say "no".
        if (const QVariant state = cell.data(Qt::CheckStateRole); state.isValid())
            paintCheck(painter, option.rect, state == Qt::Checked);
    } else if (const QString text = cell.data().toString(); !text.trimmed().isEmpty()) {
        const QRect room = option.rect.adjusted(padding, 0, -padding, 0);
        painter->setPen(colours::text);
        painter->drawText(
            room, Qt::TextDontClip | Qt::AlignVCenter | (isFigure(column.kind()) ? Qt::AlignRight : Qt::AlignLeft),
            fitted(column, text, option.font, room.size()).text);
    }
    if (option.state.testFlag(QStyle::State_HasFocus) && !m_grid.isLocked()) {
        painter->setPen(colours::accent);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const
{
    const int width = option.fontMetrics.horizontalAdvance(cell.data().toString().simplified()) + 2 * padding + 2;
    return {std::min(width, widestFittedColumn), option.rect.height()};
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const
{
    const Column& column = m_grid.columns()[cell.column()];
    // Adding to a stale text would undo what another workstation has written since.
    if (!attempt([this] { m_grid.rows().reread(); }))
        return nullptr;
    const QString text = cell.data(Qt::EditRole).toString();
    QWidget* box = column.isMultiline ? static_cast<QWidget*>(newMemoBox()) : newLineBox();
    box->setParent(parent);
    box->setAccessibleName(column.header);
    box->setProperty(column.isMultiline ? "plainText" : "text", text);
    box->setProperty("readOnly", !m_grid.mayChange(cell));
    if (!column.hasMenu)
        box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setProperty("rowId", m_grid.rows().idAt(cell.row()));
    box->setProperty("untouched", textIn(box));
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->moveCursor(QTextCursor::End);
    else if (isTypedOver(column.kind()))
        typeOverOnEntry(*static_cast<QLineEdit*>(box));
    return box;
}

void GridDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
    // The box got its text when it opened. Nothing may replace what the user has typed since.
}

void GridDelegate::setModelData(QWidget* box, QAbstractItemModel*, const QModelIndex& cell) const
{
    const QString text = textIn(box);
    const bool untouched = text == box->property("untouched").toString();
    const RowId row = box->property("rowId").toLongLong();
    if (m_grid.writeTyped(row, cell.column(), untouched ? std::nullopt : std::optional(text)))
        return;
    box->setProperty("refusedText", text);
    box->setProperty("refused", true);
    box->style()->polish(box);
    selectTyped(*box); // to be typed over, as a refused box of a card is
}

bool GridDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // A box that is being destroyed, as its window goes at the run's end, is a text box of neither kind any longer.
    if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QPlainTextEdit*>(watched))
        return false;
    auto* box = static_cast<QWidget*>(watched);
    // A refused value is tried again by a key or a button; a change of focus leaves it to the grid, which asks.
    const bool refusedAsItStands = isRefusedAsTyped(*box);
    if (event->type() == QEvent::FocusOut && refusedAsItStands)
        return false;
    // Esc keeps what is typed, as leaving the cell would. Refused, already or now, it offers to give the value up, as
    // every other way out of the cell does, so that a journal with no window to close does not hold the user in the
    // cell.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key == Qt::Key_Escape) {
        if (refusedAsItStands || !m_grid.commit())
            m_grid.finishCell();
        return true;
    }
    // A double click is the picker's gesture whether or not the cell was already being typed into.
    if (event->type() == QEvent::MouseButtonDblClick) {
        const Column& column = m_grid.columns()[m_grid.currentIndex().column()];
        if (column.pick && column.gesture == Gesture::DoubleClick) {
            QMetaObject::invokeMethod(&m_grid, [grid = &m_grid] { grid->pickFromOpenBox(); }, Qt::QueuedConnection);
            return true;
        }
    }
    // Qt goes on to the next cell only from a box of one line. The cell left and the next one opened, which reads its
    // row first, are one request: a busy file is waited for once and told once.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const Request asked;
        if (!m_grid.commitOrAsk())
            return true;
        Request::toldForWhatFollows();
        emit closeEditor(nullptr, key == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void GridDelegate::updateEditorGeometry(QWidget* box, const QStyleOptionViewItem& option, const QModelIndex& cell) const
{
    QRect place = option.rect;
    if (m_grid.columns()[cell.column()].isMultiline) {
        const QRect room = m_grid.viewport()->rect();
        place.setSize(place.size().expandedTo({320, 130}).boundedTo(room.size()));
        place.translate(std::min(0, room.right() - place.right()), std::min(0, room.bottom() - place.bottom()));
    }
    box->setGeometry(place);
}

GridHeader::GridHeader(Grid& grid) : QHeaderView(Qt::Horizontal, &grid), m_grid(grid)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setMinimumSectionSize(28);
}

int GridHeader::leastWidth(int column) const
{
    return captionWidths(column).least + 2 * padding + 3 + markRoom();
}

int GridHeader::markRoom() const
{
    return m_grid.sortsOnRightClick() ? markWidth + padding : 0;
}

const GridHeader::CaptionWidths& GridHeader::captionWidths(int column) const
{
    m_captionWidths.resize(m_grid.columns().size());
    CaptionWidths& known = m_captionWidths[column];
    if (known.whole > 0)
        return known;
    const QString& caption = m_grid.columns()[column].header;
    // Shaped once, where measuring each part on either side of each blank shaped a caption of five words eleven times.
    QTextLayout shaped(caption, captionFont());
    shaped.beginLayout();
    const QTextLine line = shaped.createLine();
    shaped.endLayout();
    const auto upTo = [&line](qsizetype end) { return line.cursorToX(int(end)); };
    const qreal whole = upTo(caption.size());
    known.least = qRound(whole);
    known.whole = std::max(known.least, 1);
    for (qsizetype blank = caption.indexOf(u' '); blank >= 0; blank = caption.indexOf(u' ', blank + 1))
        known.least = std::min(known.least, std::max(qRound(upTo(blank)), qRound(whole - upTo(blank + 1))));
    return known;
}

void GridHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_captionMetrics.reset();
        m_captionWidths.clear();
    }
    QHeaderView::changeEvent(event);
}

const QFontMetrics& GridHeader::captionMetrics() const
{
    if (!m_captionMetrics)
        m_captionMetrics.emplace(captionFont());
    return *m_captionMetrics;
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    emit released();
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    const Column& declared = m_grid.columns()[column];
    // A colour of the column's own wins over the mark of a picked one.
    const QColor tint = declared.tint.isValid() ? declared.tint : declared.pick ? m_grid.marks().directory : QColor();
    painter->fillRect(rect, tint.isValid() ? tint : colours::header);
    painter->setPen(colours::line);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(column == sortIndicatorSection() && declared.order ? colours::accent : colours::muted);
    painter->setFont(captionFont());
    painter->drawText(rect.adjusted(padding, 0, -padding - markRoom(), 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, declared.header);
    if (markRoom() && column == sortIndicatorSection())
        paintMark(painter, rect);
}

void GridHeader::paintMark(QPainter* painter, const QRect& rect) const
{
    // Pointing down for ascending, the way the values grow; up for descending.
    const bool ascending = sortIndicatorOrder() == Qt::AscendingOrder;
    const QPointF middle(rect.right() - padding - markWidth / 2.0, rect.center().y() + 0.5);
    const qreal half = markWidth / 2.0;
    const qreal rise = (ascending ? 1 : -1) * half * 0.6;
    const QPointF corners[] = {{middle.x() - half, middle.y() - rise},
                               {middle.x() + half, middle.y() - rise},
                               {middle.x(), middle.y() + rise}};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colours::accent);
    painter->drawPolygon(corners, 3);
    painter->restore();
}

QSize GridHeader::sectionSizeFromContents(int column) const
{
    const bool wraps = captionWidths(column).whole > sectionSize(column) - 2 * padding - markRoom();
    return {leastWidth(column), captionMetrics().height() * (wraps ? 2 : 1) + 2 * padding};
}

QFont GridHeader::captionFont() const
{
    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() - 1);
    caption.setWeight(QFont::DemiBold);
    return caption;
}

} // namespace tarvel
