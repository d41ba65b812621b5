#pragma once

#include "app/backup_contents.h"
#include "core/clock.h"

// These open the container for themselves, so they can run on a worker thread while others go on working.

namespace tarvel::app {

/// Throws unless a backup can stand in `destination` without touching the data.
void checkDestination(const QDir& data, const QDir& destination);

/// Makes `vmbackup` in `destination`. Whatever happens, the earlier one stays whole until the new one is.
/// Its waits for the file go by `clock`, the program's, as the window's do.
void makeBackup(const QDir& data, const QDir& destination, const Clock& clock, const Progress& progress);

/// Copies the container and the stored files, as of one moment, into a new folder, and gives it its inventory.
Inventory copyData(const QDir& data, const QDir& copy, const Clock& clock, const Progress& progress);

} // namespace tarvel::app
