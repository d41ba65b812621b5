#pragma once

#include "screens/declarations.h"
#include "screens/links.h"
#include "ui/messages.h"
#include "ui/open_data.h"
#include "ui/theme.h"
#include "ui/workspace.h"
#include "workstation/workstation.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <any>
#include <map>

namespace tarvel {

/// The name of a value that a screen keeps for the run. Declare it in that screen's own file, where no other screen
/// can reach it: what a screen hands to another is a parameter or a result.
template <typename T>
struct Kept {};

/// The workstation as screens see it: with the main window to open journals in, and the links to other screens.
/// Every screen is handed the desk; rules take only the Workstation.
class Desk : public Workstation {
public:
    Desk(Store& db, Release release, const Clock& clock, Launcher& launcher, Workspace& workspace)
        : Workstation(db, release, clock, launcher), workspace(workspace)
    {
        // Each scan mostly waits on its own pages, and a machine of fewer cores would only take turns.
        m_sideBySide.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
    }
    /// Work not yet begun here is dropped; what is under way ends before the store that it reads goes, and so does
    /// the work of the global pool, where `inBackground` and `Ahead` run what reads this desk's store and clock.
    ~Desk()
    {
        m_sideBySide.clear();
        QThreadPool::globalInstance()->waitForDone();
    }

    Marks marks() const { return {.currentRow = QColor(settings.svt7), .directory = QColor(settings.svt98)}; }
    QColor reminderColour() const { return {settings.svt}; }

    /// Release 2.8 opens journals at their designed size.
    Workspace::Extent journalExtent() const
    {
        return isRelease28() ? Workspace::Extent::Designed : Workspace::Extent::Whole;
    }

    /// What one screen keeps for itself from one opening to the next, for the run; `initial` until it is changed.
    template <typename T>
    T& kept(const Kept<T>& memory, T initial = {})
    {
        std::any& value = m_kept[&memory];
        if (!value.has_value())
            value = std::move(initial);
        return std::any_cast<T&>(value);
    }

    /// Work that runs a few pieces at a time, each on a thread and a connection of its own, such as an entry's
    /// reminder scans: what the first list needs is not held up behind the others, nor the others behind it.
    QThreadPool& sideBySide() { return m_sideBySide; }

    Workspace& workspace;
    Links links;
    Declarations declarations;

private:
    OpenData m_open{pth.path()};
    std::map<const void*, std::any> m_kept; // a std::map, so that references to the values stay valid
    QThreadPool m_sideBySide;
};

} // namespace tarvel
