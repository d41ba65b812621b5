/*
 * Turns nested items into live widgets and layouts. An item only points at its widget or layout,
 * so a screen is built from the inside out: inner boxes exist without a parent until `holding`
 * sets the outermost layout on a widget, which then owns them. Captions are found through
 * `HasCaption` and placed either by `addTo` or by a form's grid. Panels and forms choose their
 * arrangement anew on resizing, from the least widths of their parts, and report a minimum width
 * small enough for the layouts around to let them fold.
 */
#include "ui/layout.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/unplaced.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace tarvel {

namespace {

constexpr int gap = 8;
constexpr int captionGap = 3;

class CaptionedWidget : public QWidget, public HasCaption {
public:
    explicit CaptionedWidget(QString caption) : m_caption(std::move(caption)) {}
    // A call makes a new label, so whoever places the widget asks once and puts that very label
    // into a layout.
    QLabel* captionLabel() override { return &label(m_caption); }

private:
    QString m_caption;
};

/// A tab's page that scrolls under the tabs, so that they stay in sight. It asks for the room of its whole page.
class PageScroller : public QScrollArea {
public:
    explicit PageScroller(QWidget* page)
    {
        setFrameShape(QFrame::NoFrame);
        // A click on the page, a button's among them, leaves the box typed into only as the button's press does.
        setFocusPolicy(Qt::TabFocus);
        // The page follows the viewport's size and scrolls only where it would have to go below
        // its least size.
        setWidgetResizable(true);
        setWidget(page);
    }

    // The base class bounds its hint by the font's height, which a large page exceeds. The bar's
    // width is added so that its appearing takes nothing from the page: a page of 600 by 400 with
    // a bar 16 wide asks for 616 by 400.
    QSize sizeHint() const override
    {
        const QSize page = widget()->sizeHint();
        return {page.width() + verticalScrollBar()->sizeHint().width(), page.height()};
    }
};

/// Parts side by side while they all fit across, otherwise one under another.
class PanelsWidget : public QWidget {
public:
    explicit PanelsWidget(const Items& parts)
    {
        m_layout->setContentsMargins({});
        m_layout->setSpacing(3 * gap);
        for (const Item& part : parts) {
            // As one widget, a part brings its caption along and can be measured and moved as a
            // whole.
            m_parts.push_back(part.toWidget());
            m_layout->addWidget(m_parts.back(), part.stretch());
        }
    }

    // The widest part counts, not the sum: with the sum, the layouts around would never make the
    // panels narrow enough to stack. Parts of 300 and 400 give 400.
    QSize minimumSizeHint() const override
    {
        int widest = 0;
        for (const QWidget* part : m_parts)
            widest = std::max(widest, leastWidth(part));
        return {widest, QWidget::minimumSizeHint().height()};
    }

private:
    static int leastWidth(const QWidget* part) { return part->minimumSizeHint().width(); }

    void resizeEvent(QResizeEvent*) override
    {
        // Measured from the parts and not from the layout, so the answer does not depend on the
        // direction in force. Parts of 300 and 400 need 300 + 400 + 24 = 724: at that width they
        // stand side by side, at 723 one under another.
        int across = m_layout->spacing() * (int(m_parts.size()) - 1);
        for (const QWidget* part : m_parts)
            across += leastWidth(part);
        const QBoxLayout::Direction direction = across <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (direction == m_layout->direction())
            return;
        m_layout->setDirection(direction);
        updateGeometry(); // the layouts around keep the size of the other arrangement until told
    }

    std::vector<QWidget*> m_parts;
    QBoxLayout* m_layout = new QHBoxLayout(this);
};

// Null for a layout, for an empty item and for a widget that has no caption to offer.
QLabel* captionOf(const Item& item)
{
    auto* captioned = dynamic_cast<HasCaption*>(item.widget());
    return captioned ? captioned->captionLabel() : nullptr;
}

// Goes by the widget's size policy; an item that is a layout counts as not growing.
bool growsDownwards(const Item& item)
{
    return item.widget() && item.widget()->sizePolicy().expandingDirections().testFlag(Qt::Vertical);
}

/// An editor of a fixed width keeps its box to the left.
bool growsSideways(const Item& item)
{
    // A widget without a layout of its own, such as a plain label, counts as growing; one with a
    // layout is judged by that layout's alignment.
    const QLayout* inside = item.widget() ? item.widget()->layout() : item.layout();
    return inside ? !inside->alignment().testFlag(Qt::AlignLeft) : !item.isEmpty();
}

QBoxLayout* newBox(QBoxLayout::Direction direction, int spacing)
{
    auto* layout = new QBoxLayout(direction);
    // A layout set on a widget takes the style's margins unless told otherwise, which would indent
    // the content further with each nested widget.
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

void addTo(QBoxLayout* layout, const Item& item)
{
    // The caption is asked for first, since a captioned item also has a widget and would otherwise
    // be added without it.
    if (QLabel* caption = captionOf(item)) {
        const bool above = layout->direction() == QBoxLayout::TopToBottom;
        // The pair runs the same way as the box around it: in a column the caption stands 3 above
        // its editor, in a row 6 before it, and there the editor takes the spare width. The item's
        // own stretch goes to the pair as a whole.
        QBoxLayout* pair = newBox(layout->direction(), above ? captionGap : 6);
        pair->addWidget(caption);
        pair->addWidget(item.widget(), above ? 0 : 1);
        layout->addLayout(pair, item.stretch());
    } else if (item.widget()) {
        layout->addWidget(item.widget(), item.stretch());
    } else if (item.layout()) {
        layout->addLayout(item.layout(), item.stretch());
    } else if (item.stretch()) {
        // An item with neither content nor stretch adds nothing, not even spacing.
        layout->addStretch(item.stretch());
    }
}

QLayout* box(QBoxLayout::Direction direction, const Items& items)
{
    QBoxLayout* layout = newBox(direction, gap);
    for (const Item& item : items)
        addTo(layout, item);
    return layout;
}

QLayout* flow(const Items& items, int gap)
{
    auto* layout = new FlowLayout(gap);
    for (const Item& item : items) {
        // An empty item would become an empty widget here, with a gap of its own in the line.
        if (!item.isEmpty())
            layout->addWidget(item.toWidget());
    }
    return layout;
}

// The widget takes over the layout, and through it the widgets inside, which get their parent
// here. That has to come before the layouts are made to forget their measurements. The widget is
// returned under its own type, so that the call can stand inside an expression.
template <class Widget>
Widget* holding(Widget* widget, QLayout* layout)
{
    widget->setLayout(layout);
    // Widgets without a parent count as hidden, so whatever a layout has measured until now leaves them out.
    for (QLayout* inner : layout->findChildren<QLayout*>())
        inner->invalidate();
    return widget;
}

/// One place of a form's line: its caption, if any, and what stands in the boxes' column.
struct FormPlace {
    // Null where the item has no caption; the caption's column then stays empty in that place.
    QLabel* caption;
    QWidget* content;
    // The caption stands at the top of such content rather than at its middle.
    bool tall;
    bool grows;
};

/// Lines in common columns, while they fit across; otherwise each place of a line stands on a line of its own, so
/// that no box is squeezed and nothing goes past the edge.
class FormWidget : public QWidget {
public:
    explicit FormWidget(const std::vector<Items>& lines)
    {
        for (const Items& line : lines) {
            std::vector<FormPlace> places;
            for (const Item& item : line) {
                if (item.isEmpty())
                    continue;
                // The grid holds one widget in a place, so a bare layout gets a widget around it.
                QWidget* content = item.widget() ? item.widget() : holding(new QWidget, item.layout());
                places.push_back({captionOf(item), content, growsDownwards(item), growsSideways(item)});
            }
            // A line whose items are all empty takes no row. The measuring and the arranging rely
            // on this: both ask a line for its last place.
            if (!places.empty())
                m_lines.push_back(std::move(places));
        }
        // Starts in common columns, whatever the width; the first resize folds the form if need
        // be.
        arrange(false);
    }

    // The smaller of the two arrangements' widths, so that an unfolded form can still be narrowed
    // to the point where it folds.
    QSize minimumSizeHint() const override
    {
        return {std::min(QWidget::minimumSizeHint().width(), foldedWidth()), QWidget::minimumSizeHint().height()};
    }

private:
    static int leastWidth(const QWidget* widget)
    {
        // A hidden widget takes no room. `isHidden` tells of the widget's own hiding, so the
        // measure also holds before the window is shown.
        return widget && !widget->isHidden() ? widget->minimumSizeHint().expandedTo(widget->minimumSize()).width() : 0;
    }
    /// Without the margin that the arrangement in force gives the caption: measured with it, a form at some widths
    /// folded and unfolded in turn for ever.
    static int captionWidth(const FormPlace& place, bool inFirstColumn)
    {
        if (!place.caption)
            return 0;
        // The gap put back for later columns is the margin that `arrange` gives them. A caption 50
        // wide counts as 50 in the first column and 58 in the others.
        const int own = std::max(leastWidth(place.caption) - place.caption->contentsMargins().left(), 0);
        return own + (inFirstColumn ? 0 : gap);
    }

    // A place takes two grid columns, one for the caption and one for the content, so the line
    // with the most places decides.
    int columns() const
    {
        int columns = 0;
        for (const auto& line : m_lines)
            columns = std::max(columns, int(line.size()) * 2);
        return columns;
    }

    /// The least width of the lines in common columns, as the grid would share it out.
    int unfoldedWidth() const
    {
        // First the columns' widths, from each line's places but the last: the last one spans
        // whatever columns remain, so it must not widen a single one of them.
        std::vector<int> widths(columns(), 0);
        for (const auto& line : m_lines) {
            for (size_t place = 0; place + 1 < line.size(); ++place) {
                const int column = int(place) * 2;
                widths[column] = std::max(widths[column], captionWidth(line[place], column == 0));
                widths[column + 1] = std::max(widths[column + 1], leastWidth(line[place].content));
            }
        }
        // Say one line has a caption of 50, a box of 100, then a caption of 40 and a box of 80,
        // and another has a caption of 60 and a box of 200. The columns are 50, 100, 0, 0. The
        // first line needs 50 + 8 + 100 + 8 = 166 and then 48 + 8 + 80 = 136, so 302; the second
        // needs 60 + 8 + 200 = 268. The form unfolds from 302 on.
        int widest = 0;
        for (const auto& line : m_lines) {
            int needed = 0;
            const int last = int(line.size()) * 2 - 2;
            for (int column = 0; column < last; ++column)
                needed += widths[column] + gap;
            const int rest = captionWidth(line.back(), last == 0) + gap + leastWidth(line.back().content);
            int held = 0; // what the columns under the last place already give it
            for (int column = last; column < int(widths.size()); ++column)
                held += widths[column] + (column > last ? gap : 0);
            widest = std::max(widest, needed + std::max(rest, held));
        }
        return widest;
    }

    // Folded, all captions share the first column, so none has the extra gap. The same two lines
    // give 60 + 8 + 200 = 268.
    int foldedWidth() const
    {
        int captions = 0;
        int contents = 0;
        for (const auto& line : m_lines) {
            for (const FormPlace& place : line) {
                captions = std::max(captions, captionWidth(place, true));
                contents = std::max(contents, leastWidth(place.content));
            }
        }
        return captions + gap + contents;
    }

    void resizeEvent(QResizeEvent*) override
    {
        const bool folded = unfoldedWidth() > width();
        if (folded == m_folded)
            return;
        arrange(folded);
        updateGeometry(); // the layouts around keep the size of the other arrangement until told
    }

    void arrange(bool folded)
    {
        // A widget accepts a new layout only when it has none, so the old one goes first. In the
        // constructor's call there is none yet, and deleting null does nothing.
        delete layout(); // its widgets stay, children of the form
        m_folded = folded;
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins({});
        grid->setHorizontalSpacing(gap);
        grid->setVerticalSpacing(6);
        const int columns = folded ? 2 : this->columns();
        bool stretches = false; // spare width goes to the columns that can use it
        int row = 0;
        for (const auto& line : m_lines) {
            for (int column = 0; const FormPlace& place : line) {
                const bool last = folded || &place == &line.back();
                // The last place spans to the right edge: in a grid of four columns, a line with
                // one place has its box over columns 1 to 3, a span of 4 - 0 - 1 = 3. Folded, the
                // span is 1.
                const int span = last ? columns - column - 1 : 1;
                if (place.caption) {
                    // Margins stay on the label from one arrangement to the next, so they are set
                    // even where they are zero.
                    place.caption->setContentsMargins(column > 0 ? gap : 0, place.tall ? 5 : 0, 0, 0);
                    grid->addWidget(place.caption, row, column, place.tall ? Qt::AlignTop : Qt::AlignVCenter);
                }
                grid->addWidget(place.content, row, column + 1, 1, span);
                // Content that spans several columns has no say, since its stretch would widen a
                // column that belongs to other lines' boxes.
                if (span == 1 && place.grows) {
                    grid->setColumnStretch(column + 1, 1);
                    stretches = true;
                }
                if (folded)
                    ++row;
                else
                    column += 2;
            }
            if (!folded)
                ++row;
        }
        // With no column to stretch, the last one takes the spare width and the others stay
        // together at the left. A form without lines has no columns, and so no last one.
        if (!stretches && columns > 0)
            grid->setColumnStretch(columns - 1, 1);
    }

    std::vector<std::vector<FormPlace>> m_lines;
    bool m_folded = false;
};

QTabWidget* tabWidget(const std::vector<Tab>& tabs)
{
    auto* widget = new QTabWidget;
    for (const Tab& tab : tabs) {
        // `topAligned` always yields a layout, never a widget, so there is one to set the margins
        // on.
        QLayout* layout = topAligned(tab.content).layout();
        layout->setContentsMargins(0, 12, 0, 0);
        widget->addTab(new PageScroller(holding(new QWidget, layout)), tab.title);
    }
    return widget;
}

} // namespace

Item::Item(QWidget* widget) : m_widget(widget)
{
    // A widget that has a parent is already owned. A null pointer is let through and makes an
    // empty item.
    if (widget && !widget->parentWidget())
        Unplaced::made(*widget);
}

Item::Item(const QString& text) : Item(&label(text)) {}

// A changed copy; both items point at the same widget or layout. On an empty item this gives the
// bare room that `Stretch` is.
Item Item::stretched(int share) const
{
    Item item = *this;
    item.m_stretch = share;
    return item;
}

// A widget without a caption is returned itself. Otherwise a new widget is wrapped around the
// item, and it takes over the item's layout, so an item that is a layout can be turned into a
// widget only once.
QWidget* Item::toWidget() const
{
    if (m_widget && !dynamic_cast<HasCaption*>(m_widget))
        return m_widget;
    auto* widget = new QWidget;
    layOutIn(*widget);
    return widget;
}

void Item::layOutIn(QWidget& holder) const
{
    // A widget goes through a row of one item, which is how its caption comes to stand before it.
    holding(&holder, m_layout ? m_layout : box(QBoxLayout::LeftToRight, {*this}));
}

Items operator+(Items left, const Items& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

VBox::VBox(const Items& items) : Item(box(QBoxLayout::TopToBottom, items)) {}

HBox::HBox(const Items& items) : Item(box(QBoxLayout::LeftToRight, items)) {}

Flow::Flow(const Items& items, int gap) : Item(flow(items, gap)) {}

// The shares replace whatever stretch the two items had.
Halves::Halves(const Item& left, const Item& right, Shares shares)
    : Item(Panels{left.stretched(shares.left), right.stretched(shares.right)})
{}

Panels::Panels(const Items& parts) : Item(new PanelsWidget(parts)) {}

Form::Form(const std::vector<Items>& lines) : Item(new FormWidget(lines)) {}

// The widget made here answers as `HasCaption`, so boxes and forms place its caption just as they
// do an editor's.
Captioned::Captioned(const QString& caption, const Item& content)
    : Item(holding(new CaptionedWidget(caption), box(QBoxLayout::LeftToRight, {content})))
{}

Group::Group(const QString& title, const Item& content)
    : Item(holding(new QGroupBox(title), topAligned(content).layout()))
{}

Tabs::Tabs(const std::vector<Tab>& tabs) : Item(tabWidget(tabs)) {}

Item topAligned(const Item& content)
{
    // The stretch is dropped because a box counts a part with stretch as expanding, and content
    // that does not grow would then not be kept at the top.
    QLayout* layout = box(QBoxLayout::TopToBottom, {content.stretched(0)});
    if (!layout->expandingDirections().testFlag(Qt::Vertical))
        layout->setAlignment(Qt::AlignTop);
    return layout;
}

Item shownIf(bool shown, const Item& item)
{
    if (shown || item.isEmpty())
        return item;
    // A layout cannot be hidden, so it is given a widget that can. The result is a new item
    // without stretch, so what is hidden claims no spare room.
    QWidget* widget = item.widget() ? item.widget() : item.toWidget();
    widget->hide();
    return widget;
}

Item inReleaseIf(bool has, const Item& item)
{
    const Item shown = shownIf(has, item);
    // An empty item stays empty and has nothing to mark.
    if (!has && shown.widget()) // which shownIf has made of it
        shown.widget()->setProperty("lackedByRelease", true);
    return shown;
}

bool isLackedByRelease(const QWidget& widget)
{
    // Looks at the window too but not beyond it, so a dialog does not count as lacking because of
    // the window that it belongs to.
    for (const QWidget* part = &widget; part; part = part->isWindow() ? nullptr : part->parentWidget()) {
        if (part->property("lackedByRelease").toBool())
            return true;
    }
    return false;
}

QLabel& label(const QString& text)
{
    // The label has no parent yet; the layout that it is placed in brings it one. Plain text means
    // that "<b>" in a record shows as those three characters.
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return *label;
}

QLabel& fitting(QLabel& label)
{
    label.setWordWrap(true);
    label.setMinimumWidth(1); // else a wrapped label asks for its longest run
    return label;
}

QLabel& heading(const QString& text)
{
    QLabel& heading = label(text);
    heading.setProperty("role", "heading");
    return heading;
}

QLabel& hint(const QString& text)
{
    QLabel& hint = label(text);
    hint.setProperty("role", "hint");
    hint.setWordWrap(true);
    return hint;
}

Item legend(const QColor& colour, const QString& meaning)
{
    // Naming the list type picks the overload for several lines.
    return legend(colour, QStringList{meaning});
}

Item legend(const QColor& colour, const QStringList& lines)
{
    QLabel& sample = label({});
    sample.setFixedSize(22, 14);
    sample.setStyleSheet(QString("background: %1; border: 1px solid %2").arg(colour.name(), colours::line.name()));
    Items texts;
    for (const QString& line : lines) {
        QLabel& text = hint(line);
        // A hint wraps by default; here a line of the meaning is to stay one line on the screen.
        text.setWordWrap(false);
        texts.push_back(text);
    }
    if (texts.size() == 1)
        return HBox{sample, texts.front()};
    const VBox column(texts);
    // Without the usual gap of 8, the lines read as one text beside the sample.
    column.layout()->setSpacing(0);
    return HBox{sample, column};
}

} // namespace tarvel
