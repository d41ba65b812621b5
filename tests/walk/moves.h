#pragma once

#include "ui/grid.h"
#include "ui/messages.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

#include <vector>

namespace tarvel {
class AnyField;
class Selection;
} // namespace tarvel

namespace tarvel::walk {

/// The order of the moves on a screen. What spoils the ground for others comes later.
enum class Turn {
    Untouched, // the main button of a prompt, before anything is filled in
    Filling, // search boxes and the blanks of prompts
    Cells, // before the buttons, one of which locks the grid again
    Buttons,
    Changing, // fields of the record, ticks, options and lists
    Adding,
    Confirming, // a button whose question has been answered with "Нет" so far
    Tabs,
    Accepting,
    Leaving,
};

/// One way in which a person comes into a box or a cell before typing.
struct Entry {
    QString way;
    Action enter;
    /// Where the person stands before: away from the box, which a click then comes into anew. Leaving it may write,
    /// as any box left does, before the way in begins.
    Action away = {};
};

/// One thing that a person can do on a screen.
struct Move {
    /// The same whenever the screen is opened, and for no other move of it.
    QString name;
    Turn turn;
    Action make;
    /// Made anew on each visit, since the screen forgets it.
    bool isForgotten = false;
    /// Where a control is only set, as a box typed into, a tick or an entry chosen: what puts it back as it stood, with
    /// what the screen does then, writing a record's field back. Made again afterwards, the move then leaves the screen
    /// and the file as it first left them.
    Action undo = {};
    /// The box that it types into, and what it types.
    QPointer<QWidget> box = {};
    QString typed = {};
    /// Where it types into a record, by a box or a grid's cell: types the same and stays in the box, as a person who
    /// has not moved on yet.
    Action typeOnly = {};
    /// Where it types a figure or a date into a record: each way of coming into the box or cell, and the box that is
    /// then open there for typing, if any.
    std::vector<Entry> entries = {};
    std::function<QWidget*()> openBox = {};
    /// Where it types into a grid's cell: the grid, and the cell.
    QPointer<Grid> grid = {};
    QPersistentModelIndex cell = {};
    /// The field of the record that it types into, where it is one, and the rows whose current one is that record.
    const AnyField* field = nullptr;
    Selection* rows = nullptr;
    /// A choice of a record's, by a tick, an option, an entry or a list's tick of a cell: a busy file only puts it off.
    bool chooses = false;
    /// A tick, an option or an entry of any box, which is a choice too where it writes in its own way.
    bool sets = false;
};

/// All that can be done on the screen as it stands now.
std::vector<Move> movesOn(QWidget& screen);

/// The widgets that show on a screen, without the inner parts of Qt's own controls.
QList<QWidget*> shownOn(const QWidget& screen);

template <class Widget>
QList<Widget*> shownOn(const QWidget& screen)
{
    QList<Widget*> found;
    for (QWidget* widget : shownOn(screen)) {
        if (auto* wanted = dynamic_cast<Widget*>(widget))
            found += wanted;
    }
    return found;
}

/// The widget of that kind that holds `widget`, or is it.
template <class Widget>
Widget* around(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* wanted = dynamic_cast<Widget*>(widget))
            return wanted;
    }
    return nullptr;
}

/// The caption, accessible name or tooltip.
QString nameOf(const QWidget& control);

/// What a box shows as typed.
QString textIn(const QWidget& box);

/// Types a text over what the move's box or cell holds and leaves it, as a person does: the box turned to and left by
/// Tab, the cell opened by F2 and left. Nothing where the move types into neither.
std::function<void(const QString&)> typingOver(const Move& move);

/// Sends each key in a turn of its own, as a person's come, to the window that has the keyboard then, or else to
/// `window`; from within a run.
void typeKeyByKey(QWidget& window, const QString& text);

/// How a person leaves the move's box or cell once typed into: a box by Tab, a grid's cell by Enter.
Qt::Key leavingKey(const Move& move);

/// The move made as a person makes it by `entry`: comes into the box or cell that way, types its text key by key
/// and leaves, each key behind the one before, so that a wait that any of them begins meets those that follow.
Action enteredBy(const Move& move, const Entry& entry);

/// The kind of box and editor that the move types into, over which the ways of coming in are shared out.
QString editorKindOf(const Move& move);

/// The box or the cell that has the keyboard gives up what is typed in it, as the trials that type what is refused do.
void giveUpTyped();

/// The caption of the box or the header of the column that the move types into.
QString captionOf(const Move& move);

} // namespace tarvel::walk
