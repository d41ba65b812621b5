#pragma once

#include "screens/links.h"
#include "ui/theme.h"
#include "ui/workspace.h"
#include "workstation/workstation.h"

namespace tarvel {

/// The workstation as screens see it: with the main window to open journals in, and the links to other screens.
/// Every screen is handed the desk; rules take only the Workstation.
class Desk : public Workstation {
public:
    Desk(Store& db, Release release, const Clock& clock, Launcher& launcher, Workspace& workspace)
        : Workstation(db, release, clock, launcher), workspace(workspace)
    {}

    Marks marks() const { return {.currentRow = QColor(settings.svt7), .directory = QColor(settings.svt98)}; }
    QColor reminderColour() const { return {settings.svt}; }

    /// Release 2.8 opens journals at their designed size.
    Workspace::Extent journalExtent() const
    {
        return isRelease28() ? Workspace::Extent::Designed : Workspace::Extent::Whole;
    }

    Workspace& workspace;
    Links links;
    /// Whose versions the counterparties journal lists, and will list when it is opened again; 0 for nobody's.
    int counterpartyInHistory = 0;
};

} // namespace tarvel
