#pragma once

#include "app/backup_contents.h"
#include "core/clock.h"

// These open the container for themselves, so they can run on a worker thread.

namespace tarvel::app {

/// A folder that has been found fit to restore from.
struct Restorable {
    QDir folder;
    Inventory inventory;
    /// Otherwise it is a plain data folder, such as an earlier version's, and nothing tells whether files are missing.
    bool isBackup = false;
};

/// Reads all of `chosen`, or of the `vmbackup` in it. Throws when that is damaged or foreign. Changes nothing.
Restorable examine(const QDir& data, const QDir& chosen, const Progress& progress);

/// What a restore has done.
struct Restored {
    QString safetyCopy; // the folder where the present data are kept
    QStringList missing; // files that restored rows name and that neither had, such as "photos/12.jpg"
};

/// Replaces the container and the stored files, after copying the present ones into a folder of their own. A present
/// file that a restored row names stays where the restored folder lacks it. A workstation that has the container open,
/// this one included, cannot write to it until it is restarted.
/// Its waits for the file go by `clock`, the program's.
Restored restore(const QDir& data, const Restorable& source, const Clock& clock, const Progress& progress);

/// Clears what a restore that never ended, its program killed or its display gone, left in the data folder: the copy
/// of the backup, and a copy of the present data that never became whole, which no restore used. A whole one stays,
/// as after a restore that failed. Nothing is touched while a restore is under way on any workstation, and what
/// cannot be removed is passed over.
void clearUnfinishedRestore(const QDir& data);

} // namespace tarvel::app
