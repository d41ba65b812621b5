// The program ends cleanly, and says its farewell once, however it is ended, whatever runs meanwhile: each signal that
// ends it in order, the display gone, the close box, Alt+F4 and the menu's way out, while the background check, a
// list's read, a read ahead or the reminders' scans wait for a file held by another workstation, while the window's
// own writes wait for it, while a job runs behind the progress window, and with a value typed into a box not yet left.
// And every way out, the restore's own end among them, ends the program where the file refuses the farewell for good;
// where another workstation holds it past the wait, a person is told so and stays, and the next way out writes it.
// Each case is the program as its main runs it, on a display of its own; under the sanitizers a use of what the end
// has freed, or of what exit() has destroyed, shows as a report.

#include "app/ending.h"

#include "app/backup.h"
#include "app/data_folder.h"
#include "app/event_log.h"
#include "data/claims.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "data/counterparties.h"
#include "data/mail.h"
#include "data/settings.h"
#include "data/users.h"
#include "sample/sample.h"
#include "store/connection.h"
#include "store/file_refusal.h"
#include "support/smtp_server.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvel::app {
namespace {

using namespace std::chrono_literals;

/// Longer than anything here takes on a loaded machine under the sanitizers: only a program that never gets there
/// comes to it.
constexpr int patience = 120'000;

struct Way {
    enum Kind { Signal, DisplayLost, CloseBox, AltF4, Menu, RestoreEnd } kind;
    int signal = 0;
    std::string name;

    /// A person's, who can be told why the program stays.
    bool byPerson() const { return kind >= CloseBox; }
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
    all.push_back({Way::CloseBox, 0, "CloseBox"}); // the title bar's
    all.push_back({Way::AltF4, 0, "AltF4"});
    all.push_back({Way::Menu, 0, "Menu"});
    all.push_back({Way::RestoreEnd, 0, "RestoreEnd"}); // «Данные восстановлены. … Программа будет закрыта.»
    return all;
}

/// The display server's socket gone away: a write to it fails, and the program tells the loss as it ends, rather than
/// dying of SIGPIPE at once with nothing written or named.
TEST(EndingTest, AWriteToAConnectionGoneAwayFailsRatherThanEndingTheProcess)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    {
        const Ending ending({}, {});
        const char byte = 0;
        EXPECT_EQ(write(ends[1], &byte, 1), -1);
        EXPECT_EQ(errno, EPIPE);
    }
    struct sigaction after = {};
    sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL) << "as it was before";
    close(ends[1]);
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
        // The first key that a tool types has the server switch to the tool's keyboard, and the window manager
        // then takes its key bindings anew: meanwhile Alt+F4 reaches the window in front as typed, and nothing
        // closes. Typed before the program starts, the change comes to the window manager before any of its windows
        // does, and each is mapped only once the bindings are taken.
        tool("xdotool", {"key", "shift"});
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
    /// The window manager asks `window` to close, as at Alt+F4.
    void closeFrontWindow(const QString& window) const
    {
        putInFront(window);
        tool("xdotool", {"key", "alt+F4"});
    }
    /// A click on the close box of `window`, at the right end of its title bar.
    void pressCloseBox(const QString& window) const
    {
        putInFront(window);
        const QString placed = tool("xwininfo", {"-id", window});
        const auto number = [&](const QString& label) {
            const qsizetype at = placed.indexOf(label);
            return at < 0 ? 0 : placed.mid(at + label.size()).section('\n', 0, 0).trimmed().toInt();
        };
        // left, right, top, bottom
        const QStringList frame = tool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
        const int right = frame.value(1).trimmed().toInt();
        const int top = frame.value(2).trimmed().toInt();
        constexpr int fromCorner = 11; // the middle of the close box, by the window manager's own theme
        const int x = number("Absolute upper-left X:") + number("Width:") + right - fromCorner;
        const int y = number("Absolute upper-left Y:") - top + fromCorner;
        tool("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "1"});
    }

private:
    /// Where a window that closed has left none of the program's in front, as the window manager may once a modal one
    /// has gone, a person would click into the one that they see on top.
    void putInFront(const QString& window) const
    {
        if (tool("xdotool", {"getactivewindow"}).trimmed() != window)
            tool("xdotool", {"windowactivate", "--sync", window});
    }

    QString tool(const QString& name, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(name, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QProcess m_server;
    QProcess m_manager;
    QString m_number;
    QProcessEnvironment m_environment;
};

/// The program under test, on a display of its own, over the data in `folder`.
class HeldProgram {
public:
    HeldProgram(const QTemporaryDir& folder, const QStringList& arguments)
    {
        QProcessEnvironment environment = display.environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", noSessionBus(folder));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(HELD_PROGRAM, arguments);
    }

    /// The first line of the program's that says `line`, among those not taken yet and then those to come: else an
    /// empty one, where the program has ended first.
    QString lineSaying(const QString& line)
    {
        return take([&](const QString& one) { return one == line; });
    }

    /// What the program has written to its output so far, but the lines taken by a look.
    QString output()
    {
        while (process.canReadLine())
            read();
        return m_unread.join('\n') + '\n' + QString::fromUtf8(process.readAllStandardOutput());
    }

    /// Whether the program has said `line` among the lines read so far, which it takes.
    bool hasSaid(const QString& line) { return m_unread.removeOne(line); }

    /// How the window that the last press of `way` closed took it, once it has: "closed NAME" where it went, "kept
    /// NAME" where it stays; nothing where the program ended first. Lines said meanwhile stay for their own look. A
    /// press that a modal window kept from the window, shown after the one pressed was named, is pressed again, as a
    /// person whose press did nothing would, at the window then in front.
    QString pressTaken(const Way& way)
    {
        for (;;) {
            const QString taken = take([](const QString& one) {
                return one.startsWith("closed ") || one.startsWith("kept ") || one.startsWith("blocked ");
            });
            if (!taken.startsWith("blocked "))
                return taken;
            std::fprintf(stderr, "Pressed again, the press before %s\n", qPrintable(taken));
            leave(way);
        }
    }

    /// Presses `way`'s close in front, once each window has taken the press before, until the main window has closed
    /// or the program has ended, at most `presses` times.
    void closeAll(const Way& way, int presses)
    {
        for (int press = 0; press < presses && process.state() != QProcess::NotRunning; ++press) {
            leave(way);
            if (const QString taken = pressTaken(way); taken.isEmpty() || taken == "closed main")
                return;
        }
    }

    /// Takes `way` out once. Where a window keeps it open, the close box and Alt+F4 close only the window in front.
    void leave(const Way& way, const QString& backup = {})
    {
        if ((way.kind == Way::CloseBox || way.kind == Way::AltF4) && !awaitFront())
            return;
        switch (way.kind) {
        case Way::Signal: ::kill(pid_t(process.processId()), way.signal); break;
        case Way::DisplayLost: display.goAway(); break;
        case Way::Menu: process.write("leave\n"); break;
        case Way::RestoreEnd: process.write(("restore " + backup + '\n').toUtf8()); break;
        case Way::CloseBox: display.pressCloseBox(m_front); break;
        case Way::AltF4: display.closeFrontWindow(m_front); break;
        }
    }

    Display display;
    QProcess process;

private:
    QString take(const std::function<bool(const QString&)>& wanted)
    {
        for (qsizetype line = 0;; ++line) {
            while (line == m_unread.size()) {
                if (!awaitLine())
                    return {};
                read();
            }
            if (wanted(m_unread[line]))
                return m_unread.takeAt(line);
        }
    }

    void read()
    {
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        if (line == "front" || line.startsWith("front "))
            m_front = line.mid(6);
        else
            m_unread += line;
    }

    /// Until the X server has drawn the window that the program showed last, which a press then meets.
    bool awaitFront()
    {
        while (process.canReadLine())
            read(); // what has come meanwhile, such as the end of a window in front
        while (m_front.isEmpty()) {
            if (!awaitLine())
                return false;
            read();
        }
        return true;
    }

    /// Until the program has written a whole line: false where it has ended first. One that runs on saying nothing
    /// for the whole patience has lost what the test waits on, such as a press, which would otherwise pass slowly.
    bool awaitLine()
    {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(patience)) {
                EXPECT_EQ(process.state(), QProcess::NotRunning) << "no word from the program within the patience";
                return false;
            }
        return true;
    }

    QStringList m_unread; // read, and not yet looked for
    QString m_front; // the X window in front, as the program last said, once drawn
};

/// Whether the program's errors name anything that it could not save, a line each.
bool namesUnsaved(const QString& errors)
{
    return ('\n' + errors).contains("\nНе сохранено");
}

/// A data folder as a first start makes it, with no splash nor start notice.
template <class Cases>
class OverData : public testing::TestWithParam<Cases> {
protected:
    OverData()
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

    /// How many exit rows the event log holds.
    int farewells() const
    {
        return int(Store(path, wholeSchema()).count(from(syslog::table).where(syslog::inout == exitEvent)));
    }

    /// Ended with status 1 where its errors name anything unsaved, else 0, and nothing that the sanitizers report; the
    /// file sound. Says what it wrote on its errors.
    QString expectEndedWell(QProcess& program) const
    {
        EXPECT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(patience));
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), namesUnsaved(errors) ? EXIT_FAILURE : EXIT_SUCCESS) << errors.toStdString();
        for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
            EXPECT_FALSE(errors.contains(report)) << errors.toStdString();
        EXPECT_EQ(
            fromValue<QString>(Connection(path, Connection::Mode::Existing, 1s).scalar({"PRAGMA integrity_check"})),
            "ok");
        return errors;
    }

    QTemporaryDir folder;
    QString path;
};

class Ends : public OverData<std::tuple<Way, Running>> {};

TEST_P(Ends, EndsWithStatusZeroTheFileSoundAndTheFarewellOnce)
{
    const auto [way, running] = GetParam();
    if (QString(running.held) != "none") {
        ASSERT_TRUE(QFile(held()).open(QIODevice::WriteOnly));
    }

    QStringList arguments{running.held, running.open};
    if (running.typed)
        arguments += running.typed;
    HeldProgram held(folder, arguments);
    QProcess& program = held.process;
    ASSERT_EQ(held.lineSaying("ready"), "ready") << program.readAllStandardError().toStdString();

    if (way.kind == Way::CloseBox || way.kind == Way::AltF4)
        held.closeAll(way, 10); // each closes the window in front: a reminder's list or a form first, then the main one
    else
        held.leave(way);
    if (QString(running.held) == "writes") {
        EXPECT_EQ(held.lineSaying("refused"), "refused") << "the other workstation held a write";
    }
    QFile::remove(this->held()); // the other workstation lets go, so that what waits on without a stop goes on
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(patience));

    EXPECT_FALSE(namesUnsaved(expectEndedWell(program))) << "so with status 0";
    EXPECT_EQ(farewells(), 1) << "the farewell, once";
    if (running.typed) {
        Store db(path, wholeSchema());
        EXPECT_EQ(db.count(from(rekv::table).where(rekv::naim == QString(running.typed))), 1) << "what was typed";
    }
}

std::string caseName(const testing::TestParamInfo<Ends::ParamType>& info)
{
    return std::get<Way>(info.param).name + '_' + std::get<Running>(info.param).name;
}

/// Every way with every running, but the menu while a modal window keeps it out of reach, and the restore's end,
/// whose restore has the file refuse the farewell: the refusals below take it.
std::vector<std::tuple<Way, Running>> cases()
{
    std::vector<std::tuple<Way, Running>> all;
    for (const Way& way : ways())
        for (const Running& running : runnings)
            if (way.kind != Way::RestoreEnd && (way.kind != Way::Menu || !running.modal))
                all.emplace_back(way, running);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, Ends, testing::ValuesIn(cases()), caseName);

/// How the held program has the file refuse each way, from the time it is ready: with SQLite's code for the window's
/// writes, else (0) as a restore elsewhere does, by a new generation. `says` is in the refusal's words.
struct Making {
    const char* name;
    int code;
    const char* says;
};

Making making(Refused why)
{
    switch (why) {
    case Refused::Busy:
        return {"Busy", SQLITE_BUSY, "База данных занята другим рабочим местом. Повторите попытку позже."};
    case Refused::NoSpace: return {"NoSpace", SQLITE_FULL, "На диске нет свободного места."};
    case Refused::Damage: return {"Damage", SQLITE_CORRUPT, "Файл базы данных повреждён."};
    case Refused::ReadOnly: return {"ReadOnly", SQLITE_READONLY, "Нет права записи в базу данных."};
    case Refused::CannotOpen: return {"CannotOpen", SQLITE_CANTOPEN, "Не удалось открыть файл базы данных."};
    case Refused::Disk: return {"Disk", SQLITE_IOERR, "Не удалось прочитать или записать файл базы данных."};
    case Refused::Aborted: return {"Aborted", SQLITE_ABORT, "Изменения отменены из-за сбоя при записи."};
    case Refused::Restore: return {"Restore", 0, "база данных восстановлена из резервной копии."};
    case Refused::Other: return {"Other", SQLITE_PROTOCOL, "Ошибка базы данных."};
    }
    return {};
}

class Refusals : public OverData<std::tuple<Way, Refused>> {};

// Staying is for a refusal that a later try may overcome, and told to a person, who can try again; for any other
// refusal, and for the desktop's ends whatever the refusal, the program ends, without the farewell, and says why on
// its errors. The restore's own end writes nothing into the file that it put in place, whatever the file does.
TEST_P(Refusals, EveryWayOutEndsWhereTheFileRefusesTheFarewellForGoodAndOnlyABusyOneStays)
{
    const auto [way, why] = GetParam();
    const Making fault = making(why);
    const QTemporaryDir backup; // beside the data folder, not in it
    if (way.kind == Way::RestoreEnd)
        makeBackup(QFileInfo(path).dir(), QDir(backup.path()), Clock::system(), [](const QString&, int, int) {});
    HeldProgram held(folder, {QString("refuse:%1").arg(fault.code), "nothing"});
    QProcess& program = held.process;
    ASSERT_EQ(held.lineSaying("ready"), "ready") << program.readAllStandardError().toStdString();

    ASSERT_TRUE(QFile(this->held()).open(QIODevice::WriteOnly));
    if (why == Refused::Restore) {
        Connection elsewhere(path, Connection::Mode::Existing, 1s);
        const int generation = fromValue<int>(elsewhere.scalar({"PRAGMA user_version"}));
        elsewhere.run({QString("PRAGMA user_version = %1").arg(generation + 1)});
    }
    const bool stays = FileRefusal(why, {}).passes() && way.byPerson() && way.kind != Way::RestoreEnd;
    const QString told = QString("told ") + fault.says;
    if (way.kind == Way::CloseBox || way.kind == Way::AltF4) {
        // Each press closes the window in front, until one is told or the program has ended.
        bool answered = false;
        for (int press = 0; press < 10 && !answered; ++press) {
            held.leave(way);
            const QString taken = held.pressTaken(way);
            answered = stays ? held.hasSaid(told) : taken.isEmpty() || taken == "closed main";
        }
        EXPECT_TRUE(answered) << (stays ? "told" : "ended");
    } else {
        held.leave(way, backup.path());
        if (stays) {
            EXPECT_EQ(held.lineSaying(told), told);
        }
    }
    if (stays) {
        QFile::remove(this->held()); // the other workstation lets go, and the next way out may write the farewell
        held.leave(Way{Way::Menu});
    }
    const QString errors = expectEndedWell(program);
    const QString output = held.output();
    if (way.kind == Way::RestoreEnd) {
        // What the run left pending belongs to the file that the restore replaced, the farewell too: the person is
        // told only that the program closes.
        EXPECT_EQ(QDir(folder.path()).entryList({"before-restore-*"}).size(), 1) << "restored";
        EXPECT_EQ(farewells(), 0);
        EXPECT_FALSE(errors.contains("Не сохранено")) << errors.toStdString();
        EXPECT_FALSE(output.contains("unsaved ")) << output.toStdString();
        return;
    }
    // A busy file that the person stays for is logged as a wait given up, not with the advice that they were told.
    const QString said = stays ? "База данных занята другим рабочим местом. Ожидание прекращено." : fault.says;
    EXPECT_THAT(errors.toStdString(), testing::HasSubstr(said.toStdString())) << "said on standard error";
    EXPECT_FALSE(output.contains("told")) << "a refusal that lasts is not told\n" << output.toStdString();
    EXPECT_EQ(farewells(), stays ? 1 : 0);
    EXPECT_EQ(namesUnsaved(errors), !stays) << "so with status 1, and 0 where the next way out wrote it\n"
                                            << errors.toStdString();
    if (!stays) {
        // Named as any other pending work is, with the reason on the same line.
        const QString farewell = "Не сохранено: поле «журнал событий», значение «выход». ";
        EXPECT_THAT(errors.toStdString(), testing::HasSubstr(farewell.toStdString()));
        if (way.byPerson()) {
            EXPECT_TRUE(output.contains("unsaved " + farewell)) << "and in a window\n" << output.toStdString();
        }
    }
}

/// Every way out with every kind of refusal that the file gives.
std::vector<std::tuple<Way, Refused>> refusalCases()
{
    std::vector<std::tuple<Way, Refused>> all;
    for (const Way& way : ways())
        for (int why = 0; why < refusalKinds; ++why)
            all.emplace_back(way, Refused(why));
    return all;
}

std::string refusalName(const testing::TestParamInfo<Refusals::ParamType>& info)
{
    return std::get<Way>(info.param).name + '_' + making(std::get<Refused>(info.param)).name;
}

INSTANTIATE_TEST_SUITE_P(, Refusals, testing::ValuesIn(refusalCases()), refusalName);

/// What a person did that a way out finds not yet in the file.
struct Work {
    const char* name;
    const char* open; // the menu item chosen once the menu is there, and the button then pressed after a '>'
    const char* typed = nullptr; // into the first box of the window that opens, or as the held program's TYPED says
    bool left = false; // by Tab, so that its write waits where the file is held
    bool modal = false; // out of which the menu cannot be reached
    const Field<QString>* storedIn = &rekv::naim; // where what is typed goes
};

const Work works[] = {
    {"TypedNotLeft", "Сервис/Реквизиты организации", typedText, false, true},
    {"WriteWaiting", "Сервис/Реквизиты организации", typedText, true, true},
    {"LogRow", "Сервис/Журнал системных событий"}, // the viewer's own row, kept back by a busy file
    {"KeptValue", "Регистрация/Исковые заявления", "choose:Месяц"}, // the journal's period, kept for its next opening
    // A child list's cell typed and not left, in a window that closes as its loop returns.
    {"CellNotLeft", "Регистрация/Договоры>Согласование", "cell:Замечания:typednotleft", false, true, &dss::zamech},
};

bool isKept(const Work& work)
{
    return work.typed && QString(work.typed).startsWith("choose:");
}

bool isCell(const Work& work)
{
    return work.typed && QString(work.typed).startsWith("cell:");
}

/// What a person typed, where they did.
QString typedValue(const Work& work)
{
    return isCell(work) ? QString(work.typed).section(':', 2) : QString(work.typed);
}

/// What names the work on standard error: the value typed (a cell's by its window and its column's header too), the
/// event log's row, or what is kept.
QString workNamed(const Work& work)
{
    if (isKept(work))
        return "поле «период»";
    if (isCell(work))
        return "окно «Согласование договора», поле «" + QString(work.typed).section(':', 1, 1) + "», значение «"
               + typedValue(work) + "»";
    return "«" + (work.typed ? typedValue(work) : QString("журнал системных событий")) + "»";
}

/// How the file stands from the time the work is begun: free, held by another workstation until the way out has come
/// (then let go, within the wait), held past the wait, or refusing for good as `refusal` says.
struct FileState {
    enum Kind { Free, HeldThenFree, HeldPastWait, Refusing } kind;
    Refused refusal = Refused::Busy;

    std::string name() const
    {
        switch (kind) {
        case Free: return "Free";
        case HeldThenFree: return "HeldThenFree";
        case HeldPastWait: return "HeldPastWait";
        case Refusing: return making(refusal).name;
        }
        return {};
    }
    /// As the held program takes it.
    QString held() const
    {
        switch (kind) {
        case Free: return "none";
        case HeldThenFree: return QString("refuse:%1:60000").arg(SQLITE_BUSY);
        case HeldPastWait: return QString("refuse:%1:1500").arg(SQLITE_BUSY);
        case Refusing: return QString("refuse:%1").arg(making(refusal).code);
        }
        return {};
    }
};

std::vector<FileState> fileStates()
{
    std::vector<FileState> all{{FileState::Free}, {FileState::HeldThenFree}, {FileState::HeldPastWait}};
    for (int why = 0; why < refusalKinds; ++why)
        if (Refused(why) != Refused::Busy) // held past the wait above
            all.push_back({FileState::Refusing, Refused(why)});
    return all;
}

class Pendings : public OverData<std::tuple<Way, Work, FileState>> {
protected:
    Pendings()
    {
        Store db(path, wholeSchema());
        db.updateFirst({{nast::podrosys, true}}); // the viewer's row is logged
        keptBefore = db.first(lastdat1::table)[lastdat1::iskmes];
        // The contract's approval has a step, so that its window has a row to type into.
        Connection(path, Connection::Mode::Existing, 1s).run({"UPDATE preddog SET nreg = 1"});
        db.insert(dss::table, {{dss::nnreg, 1}});
    }

    bool written(const Work& work) const
    {
        Store db(path, wholeSchema());
        if (isKept(work))
            return db.first(lastdat1::table)[lastdat1::iskmes] != keptBefore;
        const int count = work.typed ? db.count(from(work.storedIn->table()).where(*work.storedIn == typedValue(work)))
                                     : db.count(from(syslog::table).where(syslog::inout == "журнал системных событий"));
        EXPECT_LE(count, 1) << "written once";
        return count == 1;
    }

    QString keptBefore;
};

// Every way out first finishes what is pending, as leaving each window would: a value typed and not left, a write
// that waits behind the notice, a row of the event log that a busy file kept back, a kept period, a child list's cell
// typed and not left in a window that an end asking nothing closes as its loop returns, and never in a crash. Where the
// file is free, or freed within the wait, it is written, but for a write whose wait a desktop's end came within, which
// ends at once, and names it unless the file was freed first; where it stays held past the wait, a person is told and
// stays, and the next way out writes it, while the desktop's ends name it on standard error; where it refuses for
// good, each way names it there (and the person's in a window too, or has told the person already and asked), and the
// program ends.
TEST_P(Pendings, EveryWayOutWritesWhatIsPendingOrNamesIt)
{
    const auto [way, work, state] = GetParam();
    ASSERT_TRUE(QFile(held()).open(QIODevice::WriteOnly));
    QStringList arguments{state.held(), work.open};
    if (work.typed)
        arguments += work.typed;
    if (work.left)
        arguments += "left";
    HeldProgram held(folder, arguments);
    QProcess& program = held.process;
    ASSERT_EQ(held.lineSaying("ready"), "ready") << program.readAllStandardError().toStdString();
    if (state.kind == FileState::Refusing && state.refusal == Refused::Restore) {
        Connection elsewhere(path, Connection::Mode::Existing, 1s);
        const int generation = fromValue<int>(elsewhere.scalar({"PRAGMA user_version"}));
        elsewhere.run({QString("PRAGMA user_version = %1").arg(generation + 1)});
    }

    bool pressing = way.kind == Way::CloseBox || way.kind == Way::AltF4;
    if (state.kind == FileState::HeldPastWait && way.byPerson()) {
        // Each press closes the window in front, the work's first, until one is told that the file is busy.
        const QString busy = QString("told ") + making(Refused::Busy).says;
        bool told = false;
        for (int press = 0; press < 10 && !told; ++press) {
            held.leave(way);
            if (pressing)
                held.pressTaken(way);
            told = pressing ? held.hasSaid(busy) : held.lineSaying(busy) == busy;
        }
        EXPECT_TRUE(told) << "told, and stays";
        EXPECT_EQ(program.state(), QProcess::Running);
        QFile::remove(this->held()); // the other workstation lets go, and the next way out writes it
    } else {
        held.leave(way);
        // The other workstation lets go within the wait, once the way has come: for the desktop's ends, once they
        // have left the event loops, which would otherwise write what the file kept back as they found it free.
        if (state.kind == FileState::HeldThenFree && !way.byPerson()) {
            EXPECT_EQ(held.lineSaying("ending"), "ending");
        }
        if (state.kind == FileState::HeldThenFree)
            QFile::remove(this->held());
        if (pressing && held.pressTaken(way) == "closed main")
            pressing = false;
    }
    if (pressing)
        held.closeAll(way, 30); // the rest of the windows, the main one last
    if (way.kind == Way::Menu && state.kind == FileState::HeldPastWait)
        held.leave(way);
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(patience))
        << held.output().toStdString();
    QFile::remove(this->held());
    const QString errors = expectEndedWell(program);
    const QString output = held.output();

    const QString named = workNamed(work);
    const bool isWritten = written(work);
    if (state.kind == FileState::HeldPastWait && !way.byPerson()) {
        // One wait for the whole end: what follows the first to give up only glances. Each is named on a line of its
        // own, with no word of the busy file besides.
        EXPECT_FALSE(output.contains("waited again")) << output.toStdString();
        EXPECT_TRUE(errors.contains("ending\n"));
        EXPECT_FALSE(errors.section("ending\n", 1).split('\n').contains(making(Refused::Busy).says))
            << errors.toStdString();
    }
    if (work.left && (way.kind == Way::CloseBox || way.kind == Way::AltF4)
        && (state.kind == FileState::HeldThenFree || state.kind == FileState::HeldPastWait)) {
        // The first press comes to the notice of the write that waits, and cancels it: a value typed into a settings
        // window then shows the file again, as a tick does, and nothing is left to write or to name.
        EXPECT_FALSE(isWritten) << (errors + output).toStdString();
        EXPECT_FALSE(errors.contains(named)) << errors.toStdString();
        return;
    }
    switch (state.kind) {
    case FileState::HeldThenFree:
        if (work.left && !way.byPerson()) {
            // The end gives up at once the wait that it came within: what waited is written where the file was let go
            // before the end's glance, and else named.
            EXPECT_NE(isWritten, errors.contains(named)) << (errors + output).toStdString();
            break;
        }
        [[fallthrough]];
    case FileState::Free:
        EXPECT_TRUE(isWritten) << "written\n" << (errors + output).toStdString();
        EXPECT_FALSE(errors.contains("Не сохранено")) << errors.toStdString();
        break;
    case FileState::HeldPastWait:
        if (way.byPerson()) {
            EXPECT_TRUE(isWritten) << "written by the next way out\n" << (errors + output).toStdString();
        } else {
            EXPECT_FALSE(isWritten);
            EXPECT_THAT(errors.toStdString(), testing::HasSubstr(named.toStdString())) << "named on standard error";
        }
        break;
    case FileState::Refusing:
        // A value that its window's own closing tried, and was refused, is told there, and the person chose to close
        // without it; a write made before the file was restored is in the file.
        if (!isWritten && !(way.byPerson() && work.typed && !isKept(work) && output.contains("told "))) {
            EXPECT_THAT(errors.toStdString(), testing::HasSubstr(named.toStdString())) << "named on standard error";
            if (way.byPerson()) {
                EXPECT_TRUE(output.contains("unsaved ")) << "and in a window";
            }
        }
        EXPECT_TRUE(isWritten || errors.contains(named) || output.contains("told ")) << "never silent";
        break;
    }
}

/// Every way out but the restore's, whose restore has the file refuse whatever is pending for good, as the refusals
/// above have it; the menu's only where no modal window keeps it out of reach.
std::vector<std::tuple<Way, Work, FileState>> pendingCases()
{
    std::vector<std::tuple<Way, Work, FileState>> all;
    for (const Way& way : ways())
        for (const Work& work : works)
            for (const FileState& state : fileStates())
                if (way.kind != Way::RestoreEnd && (way.kind != Way::Menu || !work.modal))
                    all.emplace_back(way, work, state);
    return all;
}

std::string pendingName(const testing::TestParamInfo<Pendings::ParamType>& info)
{
    return std::get<Way>(info.param).name + '_' + std::get<Work>(info.param).name + '_'
           + std::get<FileState>(info.param).name();
}

INSTANTIATE_TEST_SUITE_P(, Pendings, testing::ValuesIn(pendingCases()), pendingName);

/// A journal's button that makes a record and opens its card within its click.
struct Made {
    const char* name;
    const char* open; // as the held program takes it
};

const Made made[] = {
    {"Incoming", "Регистрация/Канцелярия>Создать новый входящий документ"},
    {"Assignment", "Регистрация/Поручения>Создать новое поручение"},
};

class MadeThenHeld : public OverData<std::tuple<Way, Made>> {
protected:
    MadeThenHeld()
    {
        Store db(path, wholeSchema());
        sample::fill(db, Clock().today(), 2); // an organisation whose documents the journal shows, and the rest
    }
};

// The button made its record before its card opened: an end that closes the card over a file held since names what
// the card held, and not the button, whose act the journal's read that follows the card cannot undo.
TEST_P(MadeThenHeld, AnEndNamesWhatTheCardHeldAndNotTheButtonThatOpenedIt)
{
    const auto [way, opened] = GetParam();
    HeldProgram running(folder, {QString("refuse:%1:1500:reads").arg(SQLITE_BUSY), opened.open, typedText});
    QProcess& program = running.process;
    ASSERT_EQ(running.lineSaying("ready"), "ready") << program.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile(held()).open(QIODevice::WriteOnly)); // another workstation takes the file, reads and all
    running.leave(way);
    const QString errors = expectEndedWell(program);
    EXPECT_THAT(errors.toStdString(), testing::HasSubstr(QString("значение «%1").arg(typedText).toStdString()));
    EXPECT_FALSE(errors.contains("кнопка")) << errors.toStdString();
}

std::vector<std::tuple<Way, Made>> madeCases()
{
    std::vector<std::tuple<Way, Made>> all;
    for (const Way& way : ways())
        for (const Made& one : made)
            if (!way.byPerson())
                all.emplace_back(way, one);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, MadeThenHeld, testing::ValuesIn(madeCases()),
                         [](const testing::TestParamInfo<MadeThenHeld::ParamType>& info) {
                             return std::get<Way>(info.param).name + '_' + std::get<Made>(info.param).name;
                         });

/// A window whose boxes write nothing until it is accepted, how it is opened, and what is typed into it.
struct Draft {
    const char* name;
    const char* open; // as the held program takes it
    const char* typed;
    bool grouped; // a group exists, so that a new user's window comes first
    const char* named; // the line that names what it held
};

const Draft drafts[] = {
    {"User", "Сервис/Изменение имени и пароля>Пользователи и права>Новый пользователь", "Иванов", true,
     "Не сохранено: окно «Новый пользователь», поле «Имя», значение «Иванов»"},
    {"UserRights", "Сервис/Изменение имени и пароля>Пользователи и права>Новый пользователь",
     "untick:Входящая корреспонденция", true,
     "Не сохранено: окно «Новый пользователь», поле «Права», значение «Входящая корреспонденция: нет»"},
    {"Group", "Сервис/Изменение имени и пароля>Пользователи и права>Новый пользователь", "Иванов", false,
     "Не сохранено: окно «Новая группа», поле «Название», значение «Иванов»"}, // asked for first
    {"Mail", "Справочники/Контрагенты>Изменить карточку>Отправить сообщение", "box:Текст сообщения:Иванов", false,
     "Не сохранено: окно «Сообщение: Ромашка», поле «Текст сообщения», значение «Иванов»"},
};

class Drafts : public OverData<std::tuple<Way, Draft>> {};

// Such a window holds what was typed in it: an end that asks nothing closes it, and names it as it names any other
// value that it could not keep.
TEST_P(Drafts, AnEndThatAsksNothingNamesWhatADraftHeld)
{
    const auto [way, draft] = GetParam();
    {
        Store db(path, wholeSchema());
        db.insert(login::table, {{login::userid, "Петров"}}); // the list's button waits for a row
        if (draft.grouped)
            db.insert(login9::table, {{login9::key, "1_"}, {login9::parent, treeRoot}, {login9::text, "Юристы"}});
        Connection(path, Connection::Mode::Existing, 1s)
            .run({"UPDATE prdspka SET namek = 'Ромашка', nsdel = '1', email = 'romashka@example.org'"}); // a letter's
    }
    HeldProgram held(folder, {"none", draft.open, draft.typed});
    QProcess& program = held.process;
    ASSERT_EQ(held.lineSaying("ready"), "ready") << program.readAllStandardError().toStdString();
    held.leave(way);
    const QString errors = expectEndedWell(program);
    EXPECT_THAT(errors.toStdString(), testing::HasSubstr(draft.named));
    EXPECT_EQ(Store(path, wholeSchema()).count(from(login9::table).where(login9::text == QString("Иванов"))), 0);
}

std::vector<std::tuple<Way, Draft>> draftCases()
{
    std::vector<std::tuple<Way, Draft>> all;
    for (const Way& way : ways())
        for (const Draft& draft : drafts)
            if (!way.byPerson())
                all.emplace_back(way, draft);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, Drafts, testing::ValuesIn(draftCases()),
                         [](const testing::TestParamInfo<Drafts::ParamType>& info) {
                             return std::get<Way>(info.param).name + '_' + std::get<Draft>(info.param).name;
                         });

/// A job behind the progress window whose worker waits for the data's file, which another workstation holds, as an end
/// that asks nothing comes: the line that names it as not done.
struct CutJob {
    const char* name;
    const char* line; // as the held program takes it, before the folder
    const char* named;
};

const CutJob cutJobs[] = {
    {"Restore", "restore", "Не сохранено: окно «Восстановление данных». Восстановление "},
    {"Backup", "backup", "Не сохранено: окно «Резервное копирование базы». Резервная копия не создана."},
};

class CutJobs : public OverData<std::tuple<Way, CutJob>> {};

// A signal has the job's wait give up at once, as the end's own writes would; the display gone, the end never returns
// to the job, but gives its wait up too. Either names the job, and what a restore left in the data folder the next
// start clears.
TEST_P(CutJobs, AnEndNamesTheJobAsNotDoneAndTheNextStartClearsWhatItLeft)
{
    const auto [way, job] = GetParam();
    const QTemporaryDir backup; // beside the data folder, not in it
    makeBackup(QFileInfo(path).dir(), QDir(backup.path()), Clock::system(), [](const QString&, int, int) {});
    ASSERT_TRUE(QFile(held()).open(QIODevice::WriteOnly));
    {
        HeldProgram held(folder, {"jobs", "nothing"});
        QProcess& program = held.process;
        ASSERT_EQ(held.lineSaying("ready"), "ready") << program.readAllStandardError().toStdString();
        program.write((QString(job.line) + ' ' + backup.path() + '\n').toUtf8());
        ASSERT_EQ(held.lineSaying("job waits"), "job waits") << program.readAllStandardError().toStdString();
        held.leave(way);
        EXPECT_THAT(expectEndedWell(program).toStdString(), testing::HasSubstr(job.named));
    }
    QFile::remove(held());
    const QDir data(folder.path());
    const auto leftByARestore = [&data] {
        QStringList left = data.entryList({"restoring.part*"}, QDir::AllEntries | QDir::Hidden);
        for (const QString& safety : data.entryList({"before-restore-*"}, QDir::Dirs))
            if (!QFileInfo::exists(data.filePath(safety + "/inventory.json")))
                left += safety;
        return left;
    };
    // The display gone, the job's wait gives up as the run ends, and whether its worker has cleared its own folder
    // before the end is a race: whatever it left, the next start clears.
    HeldProgram next(folder, {"none", "nothing"});
    ASSERT_EQ(next.lineSaying("ready"), "ready") << next.process.readAllStandardError().toStdString();
    next.leave(ways().front());
    EXPECT_FALSE(namesUnsaved(expectEndedWell(next.process)));
    EXPECT_EQ(leftByARestore(), QStringList());
}

std::vector<std::tuple<Way, CutJob>> cutJobCases()
{
    std::vector<std::tuple<Way, CutJob>> all;
    for (const Way& way : ways())
        for (const CutJob& job : cutJobs)
            if (way.kind == Way::Signal || way.kind == Way::DisplayLost)
                all.emplace_back(way, job);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, CutJobs, testing::ValuesIn(cutJobCases()),
                         [](const testing::TestParamInfo<CutJobs::ParamType>& info) {
                             return std::get<Way>(info.param).name + '_' + std::get<CutJob>(info.param).name;
                         });

/// A mail server that keeps silent: it never greets, or never answers the end of the letter that it took.
struct Silence {
    bool afterTheLetter;
    std::string name;
};

class Sending : public OverData<std::tuple<Way, Silence>> {};

// A letter sent to a server that keeps silent, from the start or once it holds the letter: a signal stops the sending
// at once, and the letter's row says it went not; the display gone, the end never returns to note it there, and names
// it instead. Neither waits for the server's patience, which would tell of a server that did not answer.
TEST_P(Sending, AnEndWhileALetterIsSentNotesItUnsentOrNamesIt)
{
    const auto [way, silence] = GetParam();
    const int neverGreets = socket(AF_INET, SOCK_STREAM, 0); // listens, and never answers
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(neverGreets, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(neverGreets, 4), 0);
    socklen_t length = sizeof address;
    getsockname(neverGreets, reinterpret_cast<sockaddr*>(&address), &length);
    SmtpServer neverAnswersTheEnd({"--silent-after-data"});
    const int port = silence.afterTheLetter ? neverAnswersTheEnd.port() : ntohs(address.sin_port);
    {
        Store db(path, wholeSchema());
        db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}, {nast::smtp, port}});
        Connection(path, Connection::Mode::Existing, 1s)
            .run({"UPDATE prdspka SET namek = 'Ромашка', nsdel = '1', email = 'romashka@example.org'"});
    }
    HeldProgram held(folder,
                     {"none", "Справочники/Контрагенты>Изменить карточку>Отправить сообщение>Отправить", "progress"});
    QProcess& program = held.process;
    ASSERT_EQ(held.lineSaying("ready"), "ready") << program.readAllStandardError().toStdString();
    if (silence.afterTheLetter) {
        ASSERT_TRUE(neverAnswersTheEnd.said("silent"));
    }
    held.leave(way);
    const QString errors = expectEndedWell(program);
    close(neverGreets);
    const auto letters = Store(path, wholeSchema()).rows(from(soob::table));
    ASSERT_EQ(letters.size(), 1) << "the letter, filed";
    const QString status = letters.front()[soob::status];
    if (way.kind == Way::DisplayLost) {
        EXPECT_THAT(errors.toStdString(), testing::HasSubstr("Не сохранено: окно «Сообщение», поле «Тема»"));
    } else {
        EXPECT_TRUE(status.startsWith("не ")) << status.toStdString() << errors.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, Sending, testing::ValuesIn([] {
                             std::vector<std::tuple<Way, Silence>> all;
                             for (const Way& way : ways())
                                 if (!way.byPerson())
                                     for (const Silence& silence :
                                          {Silence{false, "NeverGreets"}, Silence{true, "AfterTheLetter"}})
                                         all.emplace_back(way, silence);
                             return all;
                         }()),
                         [](const testing::TestParamInfo<Sending::ParamType>& info) {
                             return std::get<Way>(info.param).name + '_' + std::get<Silence>(info.param).name;
                         });

} // namespace
} // namespace tarvel::app
