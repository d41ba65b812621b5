#pragma once

#include "screens/record_list.h"

namespace tarvel {

/// Buttons that stand together under a small caption.
struct Commands {
    QString caption;
    Items buttons;
};

/// The main screen of a register: its list, with commands and filters above it and a status line below.
/// It is a plain widget, so it opens in the workspace or serves as a page of a larger screen.
class Journal : public QWidget {
public:
    struct Parts {
        QString name;
        /// What follows " - " is shown as a hint beside the heading.
        QString title;
        std::vector<Commands> commands;
        Items filters;
        /// Under the grid: a panel of detail buttons or the like.
        Item below;
        /// To the right of the grid: a column of buttons, which scrolls when the window is low.
        Item beside;
        /// The count label and legends.
        Items status;
        /// "Выход" closes the journal, then runs this.
        Action onExit;
        /// A page of a larger screen has neither heading nor "Выход".
        bool isEmbedded = false;
    };

    Journal(RecordList& list, const Parts& parts);

private:
    Item titleBar(const Parts& parts);
};

/// Opens a journal in the main window, at the size that is usual for the release.
Journal& openJournal(RecordList& list, const Journal::Parts& parts);

/// The legend of the columns that are filled from directories.
Item directoryLegend(const Desk& desk);

} // namespace tarvel
