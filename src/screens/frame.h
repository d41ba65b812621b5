#pragma once

#include "screens/record_list.h"
#include "ui/workspace.h"

#include <optional>

namespace tarvel {

class Dialog;

/// Buttons that stand together under a small caption.
struct Commands {
    QString caption;
    Items buttons;
};

/// The places around a list, the same on every screen that shows rows: a journal, a picker, a child list, a
/// reminder list, a page of a larger window. A screen is composed by filling them in ordinary code; a decorator
/// adds to them and never takes away what its caller put there.
struct Frame {
    QString name;
    /// A journal's heading, or the window's title.
    QString heading;
    /// Shown beside a journal's heading.
    QString hint;
    /// Groups of buttons at the top.
    std::vector<Commands> commands;
    /// A line of filters and searches over the list.
    Items filters;
    /// Lines between those and the list.
    Items above;
    /// To the right of the list. A journal keeps it in a column that scrolls; a dialog shares its width.
    Items beside;
    /// Lines under the list.
    Items below;
    /// The buttons at the foot, to the left; a dialog puts its way out at the right. A journal has them under its list.
    Items buttons;
    /// The count and the legends.
    Items status;
    /// A dialog's size at opening; a width or height of 0 is the content's own.
    QSize size;
    /// How much of the main window a journal takes; the release's usual one unless it is set.
    std::optional<Workspace::Extent> extent;
    bool isMaximised = false;
    /// A modeless window that may not be maximised says so; a modal one never may.
    bool isMaximisable = true;
};

/// What a register adds to the frame of a screen that is made later, once its list exists: a picker's at each
/// pick, a reminder's when its records are due. Decorators are steps too. They run in the order they were added.
using FrameStep = std::function<void(Frame&, RecordList&)>;
using FrameSteps = std::vector<FrameStep>;

/// Places items once the list is made: `placing(&Frame::below, [](RecordList& list) { return Items{…}; })`.
FrameStep placing(Items Frame::* place, std::function<Items(RecordList&)> items);
/// A remark under the grid.
FrameStep withNote(const QString& note);
/// Adds a row in the register's own way, where it is not simply typed into the grid.
FrameStep addingBy(std::function<void(RecordList&)> add);
/// Runs after a new row has been added, such as to open its card.
FrameStep afterAdding(std::function<void(RecordList&)> then);

/// Runs the steps on the frame. Those of `ownWidgets` that the steps took out of the frame's buttons are deleted.
void compose(Frame& frame, RecordList& list, const FrameSteps& steps, const std::vector<QWidget*>& ownWidgets = {});

/// The places of the frame around its list, or around the pages of lists, all but the foot, under `top`.
Item frameBody(const Item& centre, const Frame& frame, const Item& top = {});
/// Puts a frame into a dialog: its body, its buttons, and `exits` at the right of the foot.
void putIntoDialog(Dialog& dialog, RecordList& list, const Frame& frame, const Items& exits);

} // namespace tarvel
