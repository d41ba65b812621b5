// The program ends cleanly, and says its farewell once, however it is ended, whatever runs meanwhile: each signal that
// ends it in order, the display gone, the close box and the menu's way out, while the background check, a list's
// read, a read ahead or the reminders' scans wait for a file held by another workstation, while the window's own
// writes wait for it, while a job runs behind the progress window, and with a value typed into a box not yet left.
// Each case is the program as its main runs it, on a display of its own; under the sanitizers a use of what the end
// has freed, or of what exit() has destroyed, shows as a report.

#include "app/ending.h"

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

#include <csignal>
#include <cstring>

namespace tarvel::app {
namespace {

using namespace std::chrono_literals;

/// Longer than anything here takes on a loaded machine under the sanitizers: only a program that never gets there
/// comes to it.
constexpr int patience = 120'000;

struct Way {
    enum Kind { Signal, DisplayLost, CloseBox, Menu } kind;
    int signal = 0;
    std::string name;
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.name;
}

/// Each signal that the program takes as an end in order, and the ends that do not come by a signal.
std::vector<Way> ways()
{
    std::vector<Way> all;
    for (const int signal : endingSignals)
        all.push_back({Way::Signal, signal, sigabbrev_np(signal)});
    all.push_back({Way::DisplayLost, 0, "DisplayLost"});
    all.push_back({Way::CloseBox, 0, "CloseBox"}); // the title bar's close box and Alt+F4 alike
    all.push_back({Way::Menu, 0, "Menu"});
    return all;
}

constexpr const char* typedText = "typednotleft";

struct Running {
    const char* name;
    const char* held; // the threads that find the file held, as the program under test names them
    const char* open; // the menu item chosen once the menu is there, or "job"
    const char* typed = nullptr; // into the first box of the window that opens, which is not left
    bool modal = false; // a modal window stands in front, out of which the menu cannot be reached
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
    {"Writes", "writes", "nothing"}, // the window's writes, the farewell's among them
    {"Job", "none", "job", nullptr, true}, // behind the progress window, until the job is asked to stop
    {"JobWrites", "writes", "job", nullptr, true},
    {"Typed", "none", "Сервис/Реквизиты организации", typedText, true},
    {"TypedWrites", "writes", "Сервис/Реквизиты организации", typedText, true},
};

/// The first line that the process writes, or the first that says `word` where given: else an empty one.
QString lineSaying(QProcess& process, const QString& word, int wait = patience)
{
    const QDeadlineTimer deadline(wait);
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

TEST_P(Ends, EndsWithStatusZeroTheFileSoundAndTheFarewellOnce)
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
    QStringList arguments{running.held, running.open};
    if (running.typed)
        arguments += running.typed;
    program.start(HELD_PROGRAM, arguments);
    ASSERT_EQ(lineSaying(program, "ready"), "ready") << program.readAllStandardError().toStdString();

    switch (way.kind) {
    case Way::Signal: ::kill(pid_t(program.processId()), way.signal); break;
    case Way::DisplayLost: display.goAway(); break;
    case Way::Menu: program.write("leave\n"); break;
    case Way::CloseBox:
        // Each press closes the window in front: a reminder's list or a form first, then the main window.
        for (int press = 0; press < 10 && !program.waitForFinished(1000); ++press)
            display.closeFrontWindow();
        break;
    }
    if (QString(running.held) == "writes") {
        EXPECT_EQ(lineSaying(program, "refused"), "refused") << "the other workstation held a write";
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
    if (running.typed) {
        EXPECT_EQ(db.count(from(rekv::table).where(rekv::naim == QString(running.typed))), 1) << "what was typed";
    }
    EXPECT_EQ(fromValue<QString>(Connection(path, Connection::Mode::Existing, 1s).scalar({"PRAGMA integrity_check"})),
              "ok");
}

std::string caseName(const testing::TestParamInfo<Ends::ParamType>& info)
{
    return std::get<Way>(info.param).name + '_' + std::get<Running>(info.param).name;
}

/// Every way with every running, but the menu while a modal window keeps it out of reach.
std::vector<std::tuple<Way, Running>> cases()
{
    std::vector<std::tuple<Way, Running>> all;
    for (const Way& way : ways())
        for (const Running& running : runnings)
            if (way.kind != Way::Menu || !running.modal)
                all.emplace_back(way, running);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, Ends, testing::ValuesIn(cases()), caseName);

} // namespace
} // namespace tarvel::app
