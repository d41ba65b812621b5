#include "walk/inspection.h"

#include "office/package.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "ui/grid.h"
#include "ui/page_view.h"
#include "walk/moves.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>

namespace tarvel::walk {
namespace {

void addCells(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& texts)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; model.hasIndex(row, column, parent); ++column)
            texts += model.index(row, column, parent).data().toString();
        if (const QModelIndex line = model.index(row, 0, parent); model.hasChildren(line))
            addCells(model, line, texts);
    }
}

struct ReportReader {
    void read(const std::vector<paper::Block>& blocks)
    {
        for (const paper::Block& block : blocks)
            std::visit(*this, block);
    }

    void operator()(const paper::Text& text) { texts << text.text; }
    void operator()(const paper::Heading& heading) { texts << heading.title << heading.subtitle; }
    void operator()(const paper::Gap&) {}
    void operator()(const paper::CutLine&) {}
    void operator()(const tabular::Table& table)
    {
        for (const tabular::Row& row : table.rows) {
            for (const tabular::Cell& cell : row.cells) {
                if (!row.heading)
                    texts << cell.text;
            }
        }
    }
    void operator()(const paper::Card& card)
    {
        texts << card.title;
        for (const auto& [label, value] : card.lines)
            texts << value;
    }
    void operator()(const paper::FormLine& line)
    {
        for (const paper::Blank& blank : line.blanks)
            texts << blank.label << blank.value;
    }
    void operator()(const paper::SideBySide& sideBySide)
    {
        for (const paper::Side& side : sideBySide.sides)
            read(side.blocks);
    }

    QStringList texts;
};

/// The sizes that a window gets on an 800 × 600 and a 1024 × 600 display, less the window's frame.
constexpr QSize smallDisplays[] = {{784, 560}, {1008, 560}};

bool isInScrolledView(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* part = widget.parentWidget(); part && part != &window; part = part->parentWidget()) {
        if (part->objectName() == u"qt_scrollarea_viewport")
            return true;
    }
    return false;
}

int rightEdge(const QWidget& widget, const QWidget& within)
{
    return widget.mapTo(&within, QPoint(widget.width(), 0)).x();
}

/// A box narrower than this shows too little of its text to be read or edited; boxes given a width of their own
/// are as wide as their values need.
int leastBoxWidth(const QWidget& box)
{
    return box.fontMetrics().horizontalAdvance(u'0') * 8;
}

/// A line box on its own, not a cell's editor nor a part of a list or a number box, that is narrower than it may be.
bool isSqueezed(const QLineEdit& box)
{
    for (const QWidget* part = box.parentWidget(); part; part = part->parentWidget()) {
        if (part->inherits("QAbstractItemView"))
            return false;
    }
    const QWidget* whole = box.parentWidget();
    return !whole->inherits("QAbstractSpinBox") && !whole->inherits("QComboBox")
           && box.minimumWidth() != box.maximumWidth() && box.width() < leastBoxWidth(box);
}

void addCrampedParts(const QWidget& window, const QString& display, QStringList& found)
{
    for (QWidget* widget : shownOn(window)) {
        if (const auto* area = qobject_cast<const QScrollArea*>(widget); area && area->widget()) {
            if (const int hidden = area->widget()->width() - area->viewport()->width(); hidden > 0)
                found += QString("%1 px cut off at the right at %2").arg(hidden).arg(display);
        } else if (!isInScrolledView(*widget, window) && rightEdge(*widget, window) > window.width()) {
            found += QString("%1 \"%2\" past the right edge at %3")
                         .arg(widget->metaObject()->className(), nameOf(*widget), display);
        }
        if (const auto* box = qobject_cast<const QLineEdit*>(widget); box && isSqueezed(*box))
            found += QString("the box \"%1\" %2 px wide at %3").arg(nameOf(*box)).arg(box->width()).arg(display);
    }
}

void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
}

/// Turns updates on again as `setUpdatesEnabled` does, but for the repaint of the whole window that it asks: the
/// window stands as it was laid out before, and nothing reads what it showed meanwhile. That repaint, which a person
/// never causes, took over a third of the check's time.
void enableUpdatesUnpainted(QWidget& widget)
{
    widget.setAttribute(Qt::WA_UpdatesDisabled, false);
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow() && !inner->testAttribute(Qt::WA_ForceUpdatesDisabled))
            enableUpdatesUnpainted(*inner);
    }
}

/// The hints and limits that the window's widgets give its layouts, which of them show, and the names that a finding
/// gives them. A widget is known by its place among the window's, so that a window opened again as it stood before is
/// not laid out anew.
QByteArray layoutInputsOf(const QWidget& window)
{
    QByteArray inputs;
    QDataStream out(&inputs, QIODevice::WriteOnly);
    out << window.objectName() << window.minimumSize() << window.maximumSize();
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    QHash<const QWidget*, qsizetype> places;
    for (qsizetype place = 0; place < widgets.size(); ++place)
        places.insert(widgets[place], place);
    for (qsizetype place = 0; place < widgets.size(); ++place) {
        const QWidget& widget = *widgets[place];
        if (!widget.isVisible() || widget.isWindow())
            continue;
        out << place << places.value(widget.parentWidget(), -1) << widget.metaObject()->className() << nameOf(widget)
            << widget.sizeHint() << widget.minimumSizeHint() << widget.minimumSize() << widget.maximumSize()
            << widget.sizePolicy();
        if (widget.hasHeightForWidth())
            out << widget.property("text").toString();
    }
    return inputs;
}

} // namespace

QStringList FitCheck::crampedParts(QWidget& screen)
{
    QStringList found;
    if (!screen.isWindow() || screen.minimumSize() == screen.maximumSize()) {
        addCrampedParts(*screen.window(), "its size", found);
        return found;
    }
    const QByteArray inputs = layoutInputsOf(screen);
    if (const auto known = m_found.constFind(inputs); known != m_found.cend())
        return *known;
    const QSize walkSize = screen.size();
    // Only the layout is looked at, so the window is not painted at each width.
    screen.setUpdatesEnabled(false);
    for (const QSize display : smallDisplays) {
        screen.resize(display.expandedTo(screen.minimumSize()));
        settle();
        addCrampedParts(screen, QString("%1 px").arg(display.width() + 16), found);
    }
    screen.resize(walkSize);
    settle();
    screen.setAttribute(Qt::WA_ForceUpdatesDisabled, false);
    enableUpdatesUnpainted(screen);
    m_found.insert(inputs, found);
    return found;
}

/// The height that the content of a resizable scroll area asks at its width, by its layout's minimum, beyond what its
/// view shows.
int heightHidden(const QScrollArea& area)
{
    const QLayout* layout = area.widget() ? area.widget()->layout() : nullptr;
    if (!layout || !area.widgetResizable())
        return 0; // a picture or a page, which is meant to be scrolled
    const int width = area.viewport()->width();
    const int asked =
        layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width) : layout->totalMinimumSize().height();
    return asked - area.viewport()->height();
}

QString OpeningCheck::hiddenPart(QWidget& screen)
{
    if (!screen.isWindow() || screen.inherits("QMainWindow"))
        return {};
    std::erase_if(m_seen, [](const QPointer<QWidget>& window) { return window.isNull(); });
    if (std::ranges::any_of(m_seen, [&screen](const QPointer<QWidget>& seen) { return seen == &screen; }))
        return {};
    m_seen.emplace_back(&screen);
    const auto* dialog = dynamic_cast<const Dialog*>(&screen);
    const int room = dialog ? dialog->room().height() : screen.screen()->availableGeometry().height();
    int hidden = 0;
    for (const QScrollArea* area : shownOn<QScrollArea>(screen))
        hidden = std::max(hidden, heightHidden(*area));
    if (hidden <= 0 || screen.height() >= room)
        return {};
    return QString("%1 px tall, %2 px short of its content").arg(screen.height()).arg(hidden);
}

/// The colour that most of a box's inside shows: its background, past its text and frame.
QColor backgroundOf(QWidget& box)
{
    const QImage look = box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Counted run by run, as the inside is mostly long runs of one colour: a count for each pixel took a good part of
    // a walk's time. The few colours are searched by a plain loop: a search through the library's ranges, unoptimised
    // in the tests' build, cost a few per cent of a walk.
    std::vector<std::pair<QRgb, int>> counts;
    const int right = look.width() - 4;
    for (int y = 4; y < look.height() - 4; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(look.constScanLine(y));
        for (int x = 4, end = x; x < right; x = end) {
            const QRgb colour = line[x];
            while (end < right && line[end] == colour)
                ++end;
            size_t known = 0;
            while (known < counts.size() && counts[known].first != colour)
                ++known;
            if (known == counts.size())
                counts.emplace_back(colour, 0);
            counts[known].second += end - x;
        }
    }
    const auto most = std::ranges::max_element(counts, {}, &std::pair<QRgb, int>::second);
    return QColor::fromRgb(most == counts.end() ? 0 : most->first);
}

/// How the theme draws a box that takes no typing.
QColor lockedLook()
{
    static const QColor look = [] {
        QLineEdit box;
        box.setReadOnly(true);
        box.resize(120, 28);
        return backgroundOf(box);
    }();
    return look;
}

bool isBoxOfText(const QWidget& box)
{
    return box.inherits("QLineEdit") || box.inherits("QComboBox") || box.inherits("QPlainTextEdit")
           || box.inherits("QAbstractSpinBox");
}

QStringList LookCheck::misleadingBoxes(const QWidget& screen)
{
    QList<const Editor*> editors;
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // A box is known by its place on the screen, so that a screen opened again as it stood is not drawn anew.
    out << screen.objectName();
    for (const Editor* editor : shownOn<Editor>(screen)) {
        const QWidget& box = *editor->box();
        if (!isBoxOfText(box) || !box.isVisible())
            continue;
        editors += editor;
        out << editors.size() << box.metaObject()->className() << editor->caption() << box.isEnabled()
            << box.property("readOnly").toBool() << editor->isLocked() << box.styleSheet() << box.size();
    }
    if (const auto known = m_found.constFind(state); known != m_found.cend())
        return *known;
    QStringList found;
    for (const Editor* editor : editors) {
        QWidget& box = *editor->box();
        const bool takesTyping = box.isEnabled() && !box.property("readOnly").toBool();
        const bool looksLocked = backgroundOf(box) == lockedLook();
        if (!takesTyping && !editor->isLocked() && !looksLocked)
            found += "«" + editor->caption() + "» takes no typing, in the look of a box that does";
        else if (takesTyping && looksLocked)
            found += "«" + editor->caption() + "» takes typing, in the look of a box that does not";
    }
    m_found.insert(state, found);
    return found;
}

QStringList falselyEditable(const QWidget& screen)
{
    QStringList found;
    for (QWidget* widget : shownOn(screen)) {
        const bool takesTyping = widget->isEnabled() && !widget->property("readOnly").toBool();
        const QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
        if (!takesTyping && seen && seen->state().editable)
            found += QString("%1 \"%2\"").arg(widget->metaObject()->className(), nameOf(*widget));
    }
    return found;
}

QStringList mismarkedHeaders(const QWidget& screen)
{
    QStringList found;
    for (const Grid* grid : shownOn<Grid>(screen)) {
        const Order& order = grid->rows().order();
        const Columns& columns = grid->columns();
        const QHeaderView& header = *grid->horizontalHeader();
        const auto isIn = [&order](const Column& column, bool reversed) {
            return column.order && order == (reversed ? column.order->reversed() : *column.order);
        };
        const int marked = header.sortIndicatorSection();
        if (marked >= 0 && marked < int(columns.size()) && columns[size_t(marked)].order) {
            if (!isIn(columns[size_t(marked)], header.sortIndicatorOrder() == Qt::DescendingOrder))
                found += "«" + columns[size_t(marked)].header + "» marked over rows in another order";
            continue;
        }
        for (const Column& column : columns) {
            if (isIn(column, false) || (grid->sortsOnRightClick() && isIn(column, true)))
                found += "«" + column.header + "» unmarked over rows in its order";
        }
    }
    return found;
}

QStringList namelessControls(const QWidget& screen)
{
    static constexpr const char* controls[] = {"QAbstractButton", "QAbstractItemView", "QAbstractSpinBox", "QComboBox",
                                               "QLineEdit",       "QPlainTextEdit",    "QTextEdit"};
    QStringList nameless;
    for (const QWidget* widget : shownOn(screen)) {
        if (nameOf(*widget).trimmed().isEmpty()
            && std::ranges::any_of(controls, [widget](const char* kind) { return widget->inherits(kind); }))
            nameless += widget->metaObject()->className();
    }
    return nameless;
}

QString excessSize(const QWidget& screen)
{
    // What the window's frame leaves, and for a page also the menu bar.
    const QSize room = screen.isWindow() ? QSize(784, 560) : QSize(800, 540);
    // A dialog of one size takes it as it opens, from the room that the display has.
    const bool oneSize = dynamic_cast<const Dialog*>(&screen) && screen.minimumSize() == screen.maximumSize();
    QSize least = oneSize ? QSize() : screen.minimumSize();
    if (const QLayout* layout = screen.layout()) {
        least = least.expandedTo(layout->totalMinimumSize());
        if (layout->hasHeightForWidth())
            least.setHeight(layout->totalMinimumHeightForWidth(room.width()));
    }
    return least.boundedTo(room) == least ? QString() : QString("%1 × %2").arg(least.width()).arg(least.height());
}

QString textOn(const QWidget& screen)
{
    QStringList texts{screen.windowTitle()};
    for (const QWidget* widget : shownOn(screen)) {
        texts << widget->toolTip() << widget->property("text").toString() << widget->property("plainText").toString();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            addCells(*view->model(), {}, texts);
        if (const auto* list = qobject_cast<const QComboBox*>(widget))
            addCells(*list->model(), {}, texts);
    }
    return texts.join(u'\n');
}

QString previewedOn(const QWidget& screen)
{
    ReportReader reader;
    for (const PageView* view : shownOn<PageView>(screen))
        reader.read(view->pages().report().blocks);
    return reader.texts.join(u'\n');
}

QString textInFile(const QString& path)
{
    QString text;
    if (path.endsWith(".docx") || path.endsWith(".xlsx")) {
        for (const QByteArray& part : office::readPackage(path))
            text += QString::fromUtf8(part);
    }
    return text;
}

void Keeper::keepDocument(const QString& path, const QString& screenName)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    const QString name = file.fileName();
    QString copy = name;
    if (const auto seen = m_screenOf.constFind(name); seen == m_screenOf.cend())
        m_screenOf.insert(name, screenName);
    else if (*seen == screenName || m_screenOf.contains(screenName + ' ' + name))
        return;
    else
        m_screenOf.insert(copy = screenName + ' ' + name, screenName);
    QDir().mkpath(m_folder);
    QFile::copy(path, QDir(m_folder).filePath(copy));
}

void Keeper::keepPreviews(const QWidget& screen)
{
    constexpr double scale = 100.0 / 72; // pixels in a point
    for (const PageView* view : shownOn<PageView>(screen)) {
        const paper::Pages& pages = view->pages();
        const QString name = "preview " + pages.report().name + ' ' + pages.report().title + ".png";
        if (m_screenOf.contains(name))
            continue;
        m_screenOf.insert(name, screen.objectName());
        QImage image((pages.size() * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        pages.paint(painter, 0);
        painter.end();
        QDir().mkpath(m_folder);
        image.save(QDir(m_folder).filePath(QString(name).replace(u'/', u'_')));
    }
}

} // namespace tarvel::walk
