#pragma once

#include "app/main_window.h"
#include "screens/desk.h"

namespace tarvel::app {

/// One run of the program, from finding its data until its window closes.
class Program {
public:
    enum class Start { Running, Declined, Failed };

    Program(const QDir& workingFolder, Release release, const Clock& clock, Launcher& launcher);

    /// Goes through start-up, waiting in its dialogs, and returns with the menu shown. When the user leaves
    /// instead, or has been told of a failure, the window is closed again.
    Start start();

    /// Ends the run without asking anything, since nobody may be there to answer: for SIGTERM. Every event loop is
    /// left, and the one that start-up returns to is not begun; `run` then says the farewell that leaving says.
    void end();
    bool isEnding() const { return m_ending; }
    /// Writes what leaving writes where that needs no window, for an end that can show none: the display is gone.
    void endUnseen();

    MainWindow& window() { return m_window; }
    /// There once start-up has opened the data.
    Desk& desk() { return m_desk.value(); }

private:
    bool openData();
    bool admitUser();
    void startWork();

    const QDir m_workingFolder;
    const Release m_release;
    const Clock& m_clock;
    Launcher& m_launcher;

    bool m_ending = false;
    std::unique_ptr<Store> m_db;
    std::optional<Desk> m_desk;
    MainWindow m_window; // last, so that its screens go before what they work on
};

/// All that a `main` does.
int run(int argc, char** argv, Release release);
/// The same on another clock, as a test's program runs it.
int run(int argc, char** argv, Release release, const Clock& clock);

} // namespace tarvel::app
