#pragma once

#include "screens/frame.h"

namespace tarvel {

/// A list of records whose deadline is near, shown on the way into their section.
struct Reminder {
    QString name;
    QString title;
    /// The records that are due, among those that this user may see. No list opens while there is none.
    Query due;
    Columns columns;
    /// Off in the settings, or by the user's rights: no scan and no list.
    bool isOn = true;
    /// Where the user's right is tested only after the scan: it runs, and the list is skipped.
    bool isHidden = false;
    /// The scan's notice; the number of records that it had left is appended.
    QString scanNotice;
    QString logText;
    Access access = Access::readOnly();
    /// A modeless list has no close box, and another section's entry closes it without going on.
    bool isModeless = false;
    /// In pixels, where the screen has the room.
    int width = 1100;
    /// What the register adds to the frame, such as the buttons before "Продолжить".
    FrameSteps steps;
    /// Runs when the entry comes to this reminder, whether it is on or not.
    Action before;
};

/// What a menu item does before its journal opens.
struct SectionEntry {
    /// Reminders are shown on the first entry under this name in a run of the program; without a name, on each.
    QString section;
    /// The event log's row for the entry: every section names one, unless it is declared to write none.
    QString logText;
    bool isAlwaysLogged = false;
    bool isUnlogged = false;
    /// Shown one after another.
    std::vector<Reminder> reminders;
    Action openJournal;
    /// What the journal lists, in its order, where it is known: a large table's ids are read while the reminders
    /// show, for the journal to take unless something has been written meanwhile.
    std::optional<Query> journal;
};

/// The notice of a walk through a table: its text, then how many rows it had left when it stopped, in ten places.
void tellRowsLeft(const QString& text, int left);

/// Closes the screens in use, logs the entry, shows the reminders that are due, and opens the journal.
void enter(Desk& desk, const SectionEntry& entry);

} // namespace tarvel
