#pragma once

#include "core/error.h"
#include "support/printing.h"
#include "workstation/workstation.h"

#include <QTemporaryDir>

namespace tarvel {

class TestClock : public Clock {
public:
    QDateTime now() const override { return moment; }
    std::chrono::milliseconds patience(std::chrono::milliseconds usual) const override
    {
        return shortPatience.value_or(usual);
    }
    /// A test looks again at every turn of the event loop.
    std::chrono::milliseconds pollInterval(std::chrono::milliseconds) const override { return {}; }

    QDateTime moment{QDate(2025, 3, 14), QTime(10, 30)};
    std::optional<std::chrono::milliseconds> shortPatience;
};

/// Notes what would have been handed to other programs.
class TestLauncher : public Launcher {
public:
    void start(const QString& program, const QStringList& arguments) override;
    /// Notes the program and its folder, then runs `standIn` there in its place, if there is one.
    void startIn(const QString& folder, const QString& program, const QStringList& arguments) override;
    void open(const QUrl& target) override;

    /// The working folder of each program started in one.
    QStringList folders;
    /// A program of the test's, run to its end with the same arguments before `startIn` returns.
    QString standIn;

    /// Each file or address, in order, whichever way it was opened.
    QStringList opened;
    /// The program for each of them; empty where the desktop chose.
    QStringList programs;
};

/// A new data folder with a real container in it.
class DataFolderTest : public testing::Test {
protected:
    /// The texts of the event log, oldest first.
    QStringList eventLog() const;
    /// Makes a file outside the data folder and returns its path.
    QString outsideFile(const QString& name, const QByteArray& content = "content");

    TestClock clock;
    TestLauncher launcher;
    QTemporaryDir folder;
    Store db{newContainer(), wholeSchema()};

private:
    QString newContainer();

    QTemporaryDir m_outside;
};

/// For rules: a workstation over a new data folder, without sign-in and with detailed logging on.
/// Set `ws.user`, `ws.rights` and `ws.settings` as the case needs.
class WorkstationTest : public DataFolderTest {
protected:
    WorkstationTest() { ws.settings.podrosos = true; }

    Workstation ws{db, Release::V29, clock, launcher};
};

} // namespace tarvel
