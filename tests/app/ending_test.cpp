// The program ends cleanly however it is ended, whatever runs meanwhile: SIGTERM, the display gone and the close box,
// while the background check, a list's read, a read ahead or the reminders' scans wait for a file held by another
// workstation. Each case is the program as its main runs it, on a display of its own; under the sanitizers a use of
// what the end has freed, or of what exit() has destroyed, shows as a report.

#include "app/data_folder.h"
#include "app/event_log.h"
#include "data/contracts.h"
#include "data/counterparties.h"
#include "data/settings.h"
#include "data/users.h"
#include "store/connection.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tarvel::app {
namespace {

using namespace std::chrono_literals;

/// Longer than anything here takes on a loaded machine under the sanitizers: only a program that never gets there
/// comes to it.
constexpr int patience = 120'000;

enum class Way { Term, DisplayLost, CloseBox };
const std::array<const char*, 3> wayNames{"Term", "DisplayLost", "CloseBox"};

void PrintTo(Way way, std::ostream* out)
{
    *out << wayNames.at(size_t(way));
}

struct Running {
    const char* name;
    const char* held; // the threads that find the file held, as the program under test names them
    const char* open; // the menu item chosen once the menu is there
};

void PrintTo(const Running& running, std::ostream* out)
{
    *out << running.name;
}

const Running runnings[] = {
    {"Nothing", "none", "nothing"},
    {"Check", "own", "nothing"}, // the background check, from its first read on
    {"ListRead", "own", "Справочники/Контрагенты"}, // a list that reads on a thread of its own
    {"ReadAhead", "own", "Регистрация/Договоры"}, // the contracts' ids, read ahead while the reminders show
    {"Scans", "pooled", "Регистрация/Договоры"}, // the reminders' scans, in the desk's pool
};

/// The first line that the process writes, or the first that says `word` where given: else an empty one.
QString lineSaying(QProcess& process, const QString& word)
{
    const QDeadlineTimer deadline(patience);
    while (process.canReadLine() || process.waitForReadyRead(int(deadline.remainingTime()))) {
        if (!process.canReadLine())
            continue;
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        if (word.isEmpty() || line == word)
            return line;
    }
    return {};
}

/// A display of its own has no session bus. Without an address, the first window shown has D-Bus start a launcher
/// from a thread of the program, and a child forked under the sanitizers can wait for good on a lock of their
/// allocator that another thread held: the program never shows its menu.
QString noSessionBus(const QTemporaryDir& folder)
{
    return "unix:path=" + folder.filePath("no-session-bus");
}

/// An X server and a window manager of their own, which draw nothing anybody sees.
class Display {
public:
    Display()
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        m_number = lineSaying(m_server, {});
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("DISPLAY", ':' + m_number);
        m_manager.setProcessEnvironment(m_environment);
        m_manager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
        EXPECT_EQ(lineSaying(m_manager, "ready"), "ready");
    }
    ~Display()
    {
        for (QProcess* process : {&m_manager, &m_server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    QProcessEnvironment environment() const { return m_environment; }
    void goAway()
    {
        m_server.kill();
        m_server.waitForFinished();
    }
    /// As the title bar's close box: the window manager asks the window in front to close.
    void closeFrontWindow() const
    {
        QProcess keys;
        keys.setProcessEnvironment(m_environment);
        keys.start("xdotool", {"key", "alt+F4"});
        keys.waitForFinished();
    }

private:
    QProcess m_server;
    QProcess m_manager;
    QString m_number;
    QProcessEnvironment m_environment;
};

class Ends : public testing::TestWithParam<std::tuple<Way, Running>> {
protected:
    Ends()
    {
        Store db(createDataFolder(folder.path()), wholeSchema());
        db.updateFirst({{nast::kl, true}, {nast::pernap, true}});
        path = db.path();
        // Tables large enough, by their largest id, to be read on threads of their own.
        for (const Table* large : {&preddog::table, &prdspka::table})
            Connection(path, Connection::Mode::Existing, 1s)
                .run({QString("INSERT INTO %1 (_id) VALUES (30000)").arg(quoted(large->name()))});
    }

    QString held() const { return folder.filePath("held"); }

    QTemporaryDir folder;
    QString path;
};

TEST_P(Ends, EndsWithStatusZeroAndTheFileSound)
{
    const auto [way, running] = GetParam();
    if (QString(running.held) != "none") {
        ASSERT_TRUE(QFile(held()).open(QIODevice::WriteOnly));
    }

    Display display;
    QProcess program;
    QProcessEnvironment environment = display.environment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", noSessionBus(folder));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(HELD_PROGRAM, {running.held, running.open});
    ASSERT_EQ(lineSaying(program, "ready"), "ready") << program.readAllStandardError().toStdString();

    switch (way) {
    case Way::Term: program.terminate(); break;
    case Way::DisplayLost: display.goAway(); break;
    case Way::CloseBox:
        // Each press closes the window in front: a reminder's list first, then the main window.
        for (int press = 0; press < 10 && !program.waitForFinished(1000); ++press)
            display.closeFrontWindow();
        break;
    }
    QFile::remove(held()); // the other workstation lets go, so that what waits on without a stop goes on
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(patience));

    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        EXPECT_FALSE(errors.contains(report)) << errors.toStdString();
    Store db(path, wholeSchema());
    EXPECT_EQ(db.count(from(syslog::table).where(syslog::inout == exitEvent)), 1) << "the farewell, once";
    EXPECT_EQ(fromValue<QString>(Connection(path, Connection::Mode::Existing, 1s).scalar({"PRAGMA integrity_check"})),
              "ok");
}

std::string caseName(const testing::TestParamInfo<Ends::ParamType>& info)
{
    return std::string(wayNames.at(size_t(std::get<Way>(info.param)))) + '_' + std::get<Running>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(, Ends,
                         testing::Combine(testing::Values(Way::Term, Way::DisplayLost, Way::CloseBox),
                                          testing::ValuesIn(runnings)),
                         caseName);

} // namespace
} // namespace tarvel::app
