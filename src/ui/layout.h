#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QLayout;
class QWidget;

// A screen is written as a nested list, which leaves plain widgets and layouts behind:
//
//     VBox{Form{{number, date}, {source}}, Group{"Исполнение", VBox{state}}, HBox{Stretch{}, print}}

namespace tarvel {

/// One place in a layout: a widget, a layout, a text, or nothing. An Editor brings its caption along.
class Item {
public:
    Item() = default;
    // A widget without a parent yet is told of (`Unplaced`), in case the window's building throws before it takes it.
    Item(QWidget& widget) : Item(&widget) {}
    Item(QWidget* widget);
    Item(QLayout* layout) : m_layout(layout) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}

    /// Takes this share of the spare room of a VBox or HBox.
    [[nodiscard]] Item stretched(int share = 1) const;

    bool isEmpty() const { return !m_widget && !m_layout; }
    QWidget* widget() const { return m_widget; }
    QLayout* layout() const { return m_layout; }
    int stretch() const { return m_stretch; }
    /// The item as one widget, its caption included.
    QWidget* toWidget() const;
    /// Lays the item out in `holder`, as `toWidget` lays it out in a new widget.
    void layOutIn(QWidget& holder) const;

private:
    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    int m_stretch = 0;
};

using Items = std::vector<Item>;
Items operator+(Items left, const Items& right);

/// Empty room that pushes its neighbours apart.
struct Stretch : Item {
    Stretch() : Item(Item().stretched()) {}
};

/// Top to bottom. Captions stand above their editors.
struct VBox : Item {
    VBox(std::initializer_list<Item> items) : VBox(Items(items)) {}
    explicit VBox(const Items& items);
};

/// Left to right. Captions stand before their editors.
struct HBox : Item {
    HBox(std::initializer_list<Item> items) : HBox(Items(items)) {}
    explicit HBox(const Items& items);
};

/// Left to right, going on in a new line when the window is narrow.
struct Flow : Item {
    Flow(std::initializer_list<Item> items) : Flow(Items(items)) {}
    explicit Flow(const Items& items, int gap = 6);
};

/// Parts of a large form: side by side, or one under another when the window is too narrow for them all. Each
/// part's stretch is its share of the width beyond what the parts need.
struct Panels : Item {
    Panels(std::initializer_list<Item> parts) : Panels(Items(parts)) {}
    explicit Panels(const Items& parts);
};

/// Two parts of a large form: side by side, or one under the other when the window is narrow.
struct Halves : Item {
    /// How the width beyond what each part needs is shared out, when they stand side by side.
    struct Shares {
        int left = 1;
        int right = 1;
    };
    Halves(const Item& left, const Item& right) : Halves(left, right, Shares{1, 1}) {}
    Halves(const Item& left, const Item& right, Shares shares);
};

/// Lines of editors whose captions and boxes stand in common columns. The last item of a line takes the rest of
/// it; an item without a caption stands in the boxes' column.
struct Form : Item {
    Form(std::initializer_list<Items> lines) : Form(std::vector<Items>(lines)) {}
    explicit Form(const std::vector<Items>& lines);
};

/// Anything but an editor, given a caption as if it were one.
struct Captioned : Item {
    Captioned(const QString& caption, const Item& content);
};

struct Group : Item {
    Group(const QString& title, const Item& content);
};

struct Tab {
    QString title;
    Item content;
};

struct Tabs : Item {
    Tabs(std::initializer_list<Tab> tabs) : Tabs(std::vector<Tab>(tabs)) {}
    explicit Tabs(const std::vector<Tab>& tabs);
};

/// Keeps content that has nothing to stretch at the top of its place, rather than spread over it.
Item topAligned(const Item& content);

/// The item, hidden unless `shown`.
Item shownIf(bool shown, const Item& item);
/// The item, where this release `has` it; hidden otherwise, and marked as what the release lacks rather than what
/// is hidden for a while (`isLackedByRelease`).
Item inReleaseIf(bool has, const Item& item);
/// Whether the widget, or what holds it in its window, is of an item that this release lacks.
bool isLackedByRelease(const QWidget& widget);

// Labels show their text as it is, never as markup.
QLabel& label(const QString& text);
QLabel& heading(const QString& text);
/// Quiet text that wraps.
QLabel& hint(const QString& text);
/// Lets a label show a text that a record holds, however long, without widening its window: it wraps, and asks for no
/// width of its own. Its text is to be `breakable`.
QLabel& fitting(QLabel& label);
/// A sample of a colour and what it means.
Item legend(const QColor& colour, const QString& meaning);
/// The same with the meaning on several lines, a label each.
Item legend(const QColor& colour, const QStringList& lines);

/// A widget that a layout shows with a caption beside or above it.
class HasCaption {
public:
    virtual ~HasCaption() = default;
    /// Made on first use; null when there is none.
    virtual QLabel* captionLabel() = 0;
};

} // namespace tarvel
