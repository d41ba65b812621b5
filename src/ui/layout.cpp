#include "ui/layout.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"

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
        setWidgetResizable(true);
        setWidget(page);
    }

    QSize sizeHint() const override
    {
        const QSize page = widget()->sizeHint();
        return {page.width() + verticalScrollBar()->sizeHint().width(), page.height()};
    }
};

class HalvesWidget : public QWidget {
public:
    HalvesWidget(QWidget* left, QWidget* right, Halves::Shares shares) : m_left(left), m_right(right)
    {
        m_layout->setContentsMargins({});
        m_layout->setSpacing(3 * gap);
        m_layout->addWidget(left, shares.left);
        m_layout->addWidget(right, shares.right);
    }

    QSize minimumSizeHint() const override
    {
        return {std::max(leastWidth(m_left), leastWidth(m_right)), QWidget::minimumSizeHint().height()};
    }

private:
    static int leastWidth(const QWidget* half) { return half->minimumSizeHint().width(); }

    void resizeEvent(QResizeEvent*) override
    {
        const bool fit = leastWidth(m_left) + m_layout->spacing() + leastWidth(m_right) <= width();
        const QBoxLayout::Direction direction = fit ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (direction == m_layout->direction())
            return;
        m_layout->setDirection(direction);
        updateGeometry(); // the layouts around keep the size of the other arrangement until told
    }

    QWidget* m_left;
    QWidget* m_right;
    QBoxLayout* m_layout = new QHBoxLayout(this);
};

QLabel* captionOf(const Item& item)
{
    auto* captioned = dynamic_cast<HasCaption*>(item.widget());
    return captioned ? captioned->captionLabel() : nullptr;
}

bool growsDownwards(const Item& item)
{
    return item.widget() && item.widget()->sizePolicy().expandingDirections().testFlag(Qt::Vertical);
}

/// An editor of a fixed width keeps its box to the left.
bool growsSideways(const Item& item)
{
    const QLayout* inside = item.widget() ? item.widget()->layout() : item.layout();
    return inside ? !inside->alignment().testFlag(Qt::AlignLeft) : !item.isEmpty();
}

QBoxLayout* newBox(QBoxLayout::Direction direction, int spacing)
{
    auto* layout = new QBoxLayout(direction);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

void addTo(QBoxLayout* layout, const Item& item)
{
    if (QLabel* caption = captionOf(item)) {
        const bool above = layout->direction() == QBoxLayout::TopToBottom;
        QBoxLayout* pair = newBox(layout->direction(), above ? captionGap : 6);
        pair->addWidget(caption);
        pair->addWidget(item.widget(), above ? 0 : 1);
        layout->addLayout(pair, item.stretch());
    } else if (item.widget()) {
        layout->addWidget(item.widget(), item.stretch());
    } else if (item.layout()) {
        layout->addLayout(item.layout(), item.stretch());
    } else if (item.stretch()) {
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
        if (!item.isEmpty())
            layout->addWidget(item.toWidget());
    }
    return layout;
}

void addToForm(QGridLayout* grid, const Item& item, int row, int column, int span)
{
    if (QLabel* caption = captionOf(item)) {
        caption->setContentsMargins(column > 0 ? gap : 0, growsDownwards(item) ? 5 : 0, 0, 0);
        grid->addWidget(caption, row, column, growsDownwards(item) ? Qt::AlignTop : Qt::AlignVCenter);
    }
    if (item.widget())
        grid->addWidget(item.widget(), row, column + 1, 1, span);
    else if (item.layout())
        grid->addLayout(item.layout(), row, column + 1, 1, span);
}

QLayout* form(const std::vector<Items>& lines)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(6);
    int columns = 0;
    for (const Items& line : lines)
        columns = std::max(columns, int(line.size()) * 2);

    bool stretches = false; // spare width goes to the columns that can use it
    for (int row = 0; const Items& line : lines) {
        for (int column = 0; const Item& item : line) {
            const int span = &item == &line.back() ? columns - column - 1 : 1;
            addToForm(grid, item, row, column, span);
            if (span == 1 && growsSideways(item)) {
                grid->setColumnStretch(column + 1, 1);
                stretches = true;
            }
            column += 2;
        }
        ++row;
    }
    if (!stretches && columns > 0)
        grid->setColumnStretch(columns - 1, 1);
    return grid;
}

template <class Widget>
Widget* holding(Widget* widget, QLayout* layout)
{
    widget->setLayout(layout);
    // Widgets without a parent count as hidden, so whatever a layout has measured until now leaves them out.
    for (QLayout* inner : layout->findChildren<QLayout*>())
        inner->invalidate();
    return widget;
}

QTabWidget* tabWidget(const std::vector<Tab>& tabs)
{
    auto* widget = new QTabWidget;
    for (const Tab& tab : tabs) {
        QLayout* layout = topAligned(tab.content).layout();
        layout->setContentsMargins(0, 12, 0, 0);
        widget->addTab(new PageScroller(holding(new QWidget, layout)), tab.title);
    }
    return widget;
}

} // namespace

Item::Item(const QString& text) : m_widget(&label(text)) {}

Item Item::stretched(int share) const
{
    Item item = *this;
    item.m_stretch = share;
    return item;
}

QWidget* Item::toWidget() const
{
    if (m_widget && !dynamic_cast<HasCaption*>(m_widget))
        return m_widget;
    return holding(new QWidget, m_layout ? m_layout : box(QBoxLayout::LeftToRight, {*this}));
}

Items operator+(Items left, const Items& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

VBox::VBox(const Items& items) : Item(box(QBoxLayout::TopToBottom, items)) {}

HBox::HBox(const Items& items) : Item(box(QBoxLayout::LeftToRight, items)) {}

Flow::Flow(const Items& items, int gap) : Item(flow(items, gap)) {}

Halves::Halves(const Item& left, const Item& right, Shares shares)
    : Item(new HalvesWidget(left.toWidget(), right.toWidget(), shares))
{}

Form::Form(const std::vector<Items>& lines) : Item(form(lines)) {}

Captioned::Captioned(const QString& caption, const Item& content)
    : Item(holding(new CaptionedWidget(caption), box(QBoxLayout::LeftToRight, {content})))
{}

Group::Group(const QString& title, const Item& content)
    : Item(holding(new QGroupBox(title), topAligned(content).layout()))
{}

Tabs::Tabs(const std::vector<Tab>& tabs) : Item(tabWidget(tabs)) {}

Item topAligned(const Item& content)
{
    QLayout* layout = box(QBoxLayout::TopToBottom, {content.stretched(0)});
    if (!layout->expandingDirections().testFlag(Qt::Vertical))
        layout->setAlignment(Qt::AlignTop);
    return layout;
}

Item shownIf(bool shown, const Item& item)
{
    if (shown || item.isEmpty())
        return item;
    QWidget* widget = item.widget() ? item.widget() : item.toWidget();
    widget->hide();
    return widget;
}

QLabel& label(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return *label;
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
        text.setWordWrap(false);
        texts.push_back(text);
    }
    if (texts.size() == 1)
        return HBox{sample, texts.front()};
    const VBox column(texts);
    column.layout()->setSpacing(0);
    return HBox{sample, column};
}

} // namespace tarvel
