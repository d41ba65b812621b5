#pragma once

#include "app/menus.h"
#include "ui/workspace.h"

#include <QMainWindow>

namespace tarvel::app {

/// The size of the main window when it is not maximised.
QSize restoredSize(int screenHeight);

/// The program's frame: the menu bar over the workspace.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(const QString& title);

    Workspace& workspace() const { return *m_workspace; }

    void showBackdrop();
    void installMenu(const std::vector<Pad>& pads);
    /// Runs when the window closes, by the menu or by its title bar, or when the desktop ends the run: once.
    void setFarewell(Action farewell) { m_farewell = std::move(farewell); }
    /// Throws where a later try may write it, the file held past the wait; one that the file refuses for good, or
    /// that fails otherwise, is let go, and said on standard error.
    void sayFarewell();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addPad(const Pad& pad);

    Workspace* m_workspace = new Workspace;
    Action m_farewell;
};

} // namespace tarvel::app
