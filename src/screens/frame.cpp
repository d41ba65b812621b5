/*
 * Lays out the places of a `Frame` around a list, and makes the steps that fill them. `compose`
 * runs the steps and has to come before `frameBody` or `putIntoDialog`, which read the frame as it
 * stands. Both of these build on `body`, where a dialog differs from a journal in its side column
 * and its buttons.
 */
#include "screens/frame.h"

#include "ui/dialog.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvel {

namespace {

constexpr int groupGap = 22;

bool showsAnything(const Commands& group)
{
    // The attribute is set once a widget's visibility has been set by hand. `isHidden` would not
    // serve here, since a widget that has not been shown yet counts as hidden too. A layout counts
    // without a look inside.
    return std::ranges::any_of(group.buttons, [](const Item& item) {
        return item.layout() || (item.widget() && !item.widget()->testAttribute(Qt::WA_WState_ExplicitShowHide));
    });
}

Item commandBar(const std::vector<Commands>& commands)
{
    Items groups;
    for (const Commands& group : commands) {
        QLabel& caption = hint(group.caption);
        caption.setWordWrap(false);
        const VBox box{shownIf(!group.caption.isEmpty(), caption), Flow(group.buttons)};
        box.layout()->setSpacing(3);
        groups.push_back(shownIf(showsAnything(group), box));
    }
    return groups.empty() ? Item() : Flow(groups, groupGap);
}

// One item with a stretch is enough to make `line` a plain row, which does not wrap.
bool hasStretch(const Items& items)
{
    return std::ranges::any_of(items, [](const Item& item) { return item.stretch() > 0; });
}

/// A line that wraps in a narrow window, unless something on it takes the spare room.
Item line(const Items& items, int gap)
{
    if (items.empty())
        return {};
    return hasStretch(items) ? HBox(items) : Item(Flow(items, gap));
}

/// A journal's column beside the list, which scrolls when the window is low.
Item sideBar(const Items& content)
{
    if (content.empty())
        return {};
    auto* area = new QScrollArea;
    area->setObjectName("sideBar");
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(VBox(content).toWidget());
    // Measured after the content is in. The bar's width is added because the area cannot scroll
    // sideways: content 180 wide with a bar of 17 makes a column of 197.
    area->setFixedWidth(area->widget()->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}

Item middle(const Item& centre, const Frame& frame, bool isDialog)
{
    if (frame.beside.empty())
        return centre.stretched();
    // In a dialog both sides stretch and share the width; a journal's column is fixed, so the
    // centre takes the rest.
    return HBox{centre.stretched(), isDialog ? VBox(frame.beside).stretched() : sideBar(frame.beside)}.stretched();
}

Item body(const Item& centre, const Frame& frame, bool isDialog, const Item& top = {})
{
    // A dialog puts the buttons into its foot; a journal has them under its list.
    const Item buttons = isDialog ? Item() : line(frame.buttons, 6);
    // The order here is the order on the screen, from top to bottom. `putIntoDialog` places a
    // dialog's buttons itself, so they must not be laid out here a second time.
    return VBox(Items{top, commandBar(frame.commands), line(frame.filters, 10)} + frame.above
                + Items{middle(centre, frame, isDialog)} + frame.below + Items{buttons, line(frame.status, groupGap)});
}

} // namespace

FrameStep placing(Items Frame::* place, std::function<Items(RecordList&)> items)
{
    return [place, items = std::move(items)](Frame& frame, RecordList& list) {
        // `items` is called when the step runs, not when it is made, and its result goes after
        // what the place already holds.
        frame.*place = frame.*place + items(list);
    };
}

FrameStep withNote(const QString& note)
{
    return [note](Frame& frame, RecordList&) { frame.below.push_back(hint(note)); };
}

FrameStep addingBy(std::function<void(RecordList&)> add)
{
    return [add = std::move(add)](Frame&, RecordList& list) { list.setAdding([&list, add] { add(list); }); };
}

FrameStep afterAdding(std::function<void(RecordList&)> then)
{
    return [then = std::move(then)](Frame&, RecordList& list) {
        // The way of adding is read when this step runs, so an `addingBy` step belongs before it.
        // Several of these nest, and the earliest step's `then` runs first. If `add` throws,
        // `then` is not reached.
        list.setAdding([&list, add = list.adding(), then] {
            add();
            then(list);
        });
    };
}

void compose(Frame& frame, RecordList& list, const FrameSteps& steps, const std::vector<QWidget*>& ownWidgets)
{
    for (const FrameStep& step : steps)
        step(frame, list);
    // A widget that no layout has taken has no owner to delete it. Only `frame.buttons` is
    // searched, so a step that moves one of these widgets to another place of the frame would have
    // it deleted there.
    for (QWidget* widget : ownWidgets)
        if (std::ranges::none_of(frame.buttons, [widget](const Item& item) { return item.widget() == widget; }))
            delete widget;
}

Item frameBody(const Item& centre, const Frame& frame, const Item& top)
{
    return body(centre, frame, false, top);
}

void putIntoDialog(Dialog& dialog, RecordList& list, const Frame& frame, const Items& exits)
{
    // The stretch pushes `exits` to the right, away from the frame's own buttons.
    dialog.setContent(body(list, frame, true), frame.buttons + Items{Stretch{}} + exits);
    dialog.setPreferredSize(frame.size.width(), frame.size.height());
    if (frame.isMaximised)
        dialog.setWindowState(Qt::WindowMaximized);
    if (!frame.isMaximisable)
        dialog.setMaximisable(false);
}

} // namespace tarvel
