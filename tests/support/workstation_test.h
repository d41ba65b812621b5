#pragma once

#include "core/error.h"
#include "support/printing.h"
#include "workstation/workstation.h"

#include <QTemporaryDir>

#include <functional>
#include <mutex>

namespace tarvel {

/// While another workstation that the test plays holds the file (`OtherWorkstation`), its waits sleep through
/// nothing: where the program would sleep between two looks, the time of the sleeping thread moves on instead. So a
/// wait of ten seconds takes as long as its looks do, and gives up after as many as it would make. Otherwise it sleeps
/// as the computer's does: what holds the file is then the program's own work, which takes real time.
class TestClock : public Clock {
public:
    QDateTime now() const override { return moment; }
    std::chrono::milliseconds patience(std::chrono::milliseconds usual) const override
    {
        return shortPatience.value_or(usual);
    }
    /// A test looks again at every turn of the event loop.
    std::chrono::milliseconds pollInterval(std::chrono::milliseconds) const override { return {}; }
    /// The computer's, plus all that this thread has slept so far.
    Steady steadyNow() const override;
    void sleep(std::chrono::microseconds span) const override;
    /// A test looks again at every turn of the event loop; while the file is held elsewhere, a look's span passes at
    /// once as a sleep does, and is 40 ms at least, so that a wait of ten seconds takes some 250 turns.
    std::chrono::microseconds betweenLooks(std::chrono::microseconds span) const override;

    /// What the window's thread has slept so far, in all and while a wait for the file showed in front.
    struct Slept {
        std::chrono::microseconds inAll{};
        std::chrono::microseconds behindTheNotice{};

        std::chrono::microseconds outsideTheNotice() const { return inAll - behindTheNotice; }
        Slept operator-(const Slept& before) const
        {
            return {inAll - before.inAll, behindTheNotice - before.behindTheNotice};
        }
    };
    Slept windowSlept() const { return m_windowSlept; }
    void setHeldElsewhere(bool held);
    /// How long the program's waits have met the file held elsewhere, since it was last held.
    std::chrono::microseconds heldFor() const;
    /// Calls `letGo` once the program's waits for the file held elsewhere have passed `span` of their time in all, on
    /// whichever thread waits, as another workstation ends its write while the program still waits for it. None
    /// cancels what was asked before.
    void freeAfter(std::chrono::microseconds span, std::function<void()> letGo);

    QDateTime moment{QDate(2025, 3, 14), QTime(10, 30)};
    std::optional<std::chrono::milliseconds> shortPatience;

private:
    /// Counts a span that a wait for the file held elsewhere has passed.
    void waited(std::chrono::microseconds span) const;

    std::atomic<bool> m_heldElsewhere = false;
    mutable std::mutex m_freeing;
    mutable std::chrono::microseconds m_heldFor{};
    std::chrono::microseconds m_freeAfter{};
    mutable std::function<void()> m_letGo;
    mutable Slept m_windowSlept; // on the window's thread alone
};

/// Notes what would have been handed to other programs.
class TestLauncher : public Launcher {
public:
    void start(const QString& program, const QStringList& arguments) override;
    /// Notes the program and its folder, then runs `standIn` there in its place, if there is one.
    void startIn(const QString& folder, const QString& program, const QStringList& arguments) override;
    void open(const QUrl& target) override;
    /// Asks the desktop once for each kind of file: the question starts some sixty processes, and a walk opens
    /// documents by the hundred.
    bool hasProgramFor(const QString& path) override;

    /// The working folder of each program started in one.
    QStringList folders;
    /// A program of the test's, run to its end with the same arguments before `startIn` returns.
    QString standIn;

    /// Each file or address, in order, whichever way it was opened.
    QStringList opened;
    /// The program for each of them; empty where the desktop chose.
    QStringList programs;

private:
    std::mutex m_asking; // documents are handed over from a worker
    QHash<QString, bool> m_desktopHas; // by the file's type
};

/// A new data folder with a real container in it.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() { db.waits().setClock(clock); }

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
