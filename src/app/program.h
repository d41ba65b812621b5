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

    std::unique_ptr<Store> m_db;
    std::optional<Desk> m_desk;
    MainWindow m_window; // last, so that its screens go before what they work on
};

/// All that a `main` does.
int run(int argc, char** argv, Release release);

} // namespace tarvel::app
