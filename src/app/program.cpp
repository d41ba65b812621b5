#include "app/program.h"

#include "app/artwork.h"
#include "app/data_folder.h"
#include "app/end_of_run.h"
#include "app/ending.h"
#include "app/event_log.h"
#include "app/links.h"
#include "app/migrations.h"
#include "app/restore.h"
#include "app/sign_in.h"
#include "app/start_screens.h"
#include "app/titles.h"
#include "core/error.h"
#include "core/heap.h"
#include "core/workers.h"
#include "data/settings.h"
#include "store/waiting.h"
#include "store/writer_note.h"
#include "ui/double_click_guard.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/typing.h"

#include <QApplication>
#include <QSysInfo>
#include <QThread>

#include <future>

namespace tarvel::app {

namespace {

using namespace std::chrono_literals;

/// How long a write waits for another workstation without a word.
constexpr std::chrono::milliseconds quietLockWait = 500ms;

/// The last guard of the event loop: a failure that some handler has let through is told, and the program goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            if (event->type() != QEvent::Close || !event->spontaneous())
                return QApplication::notify(receiver, event);
            // A window's close box or Alt+F4 is a person's request as much as a button is: what closing writes, the
            // farewell among it, waits for another workstation as their writes do.
            const Request asked;
            return QApplication::notify(receiver, event);
        } catch (const Cancelled&) {
        } catch (const Error& error) {
            tell(error.message());
        } catch (const std::exception& fault) {
            tell(QString("Действие не выполнено из-за внутренней ошибки программы.\n\n") + fault.what());
        }
        return false;
    }

private:
    // Later, since the failure may have come in the middle of a paint; once, since each event may bring it again.
    static void tell(const QString& message)
    {
        qWarning("%s", qPrintable(message));
        showErrorLater(message);
    }
};

/// How this workstation is named to one that waits for its write.
QString writerName(const User& user)
{
    const QString computer = "компьютер " + QSysInfo::machineHostName();
    return user.isSignedIn() ? user.ispp7 + ", " + computer : computer;
}

bool writesAfterCheck(const Store& db)
{
    return hasStepsLeft(db) || !isEnrolled(db);
}

/// What the start learns of the file before its first screen, on a worker: opening it reads the schema, and the
/// disk may keep the window waiting.
struct Opening {
    std::unique_ptr<Store> db; // nothing where the opening has to add to the file, behind its progress windows
    bool upToDate = false; // nor has a migration work to do before the first screen
    bool writesAfterCheck = false;
};

/// `watched` learns whether the opening waits for another workstation, and can have it give up.
Opening openOn(const QString& path, QThread* window, WatchedWaits& watched)
{
    const Watching watching(watched);
    Opening opening;
    opening.db = Store::openAsIs(path, wholeSchema());
    if (!opening.db)
        return opening;
    opening.upToDate = !hasWorkLeft(*opening.db);
    opening.writesAfterCheck = opening.upToDate && writesAfterCheck(*opening.db);
    opening.db->moveToThread(window);
    return opening;
}

/// Begun on the working folder's file before the application is made, which takes about as long, on a worker as
/// `waitQuietly`'s.
struct EarlyOpening {
    EarlyOpening(const QString& path, QThread* window) : path(path)
    {
        auto task = std::make_shared<std::packaged_task<Opening()>>(
            [path, window, &watched = watched] { return openOn(path, window, watched); });
        opening = task->get_future();
        work = Work([task](std::stop_token) { (*task)(); });
    }
    Q_DISABLE_COPY_MOVE(EarlyOpening)

    QString path;
    WatchedWaits watched;
    std::future<Opening> opening;
    Work work;
};
EarlyOpening* early = nullptr;

/// Says what it waits for once another workstation has held the file for `after`, as the window's store does later.
Opening openQuietly(const QString& path, std::chrono::milliseconds after)
{
    Opening opening;
    QThread* const window = QThread::currentThread();
    const bool begun = early && early->path == path && early->opening.valid();
    WatchedWaits own;
    waitQuietly([&] { opening = begun ? early->opening.get() : openOn(path, window, own); },
                begun ? early->watched : own, after, [&path] { return WriterNote(path).writer(); });
    return opening;
}

} // namespace

Program::Program(const QDir& workingFolder, Release release, const Clock& clock, Launcher& launcher)
    : m_workingFolder(workingFolder), m_release(release), m_clock(clock), m_launcher(launcher),
      m_window(programName(release))
{
    // What the windows hold typed is the first that every way out takes over.
    countTypedEdits(takeOverTyped);
}

Program::Start Program::start()
{
    m_window.showMaximized();
    Start outcome = Start::Failed;
    attempt([&] {
        const bool admitted = openData() && admitUser();
        if (admitted)
            startWork();
        outcome = admitted ? Start::Running : Start::Declined;
    });
    if (outcome != Start::Running)
        m_window.close();
    return outcome;
}

bool Program::openData()
{
    std::optional<QString> container = findContainer(m_workingFolder);
    if (!container) {
        if (!ask("Новая база данных", "База данных не найдена. Создать новую в этой папке?"))
            return false;
        container = createDataFolder(m_workingFolder);
    }
    clearUnfinishedRestore(QFileInfo(*container).dir());
    // Nothing goes into a file before the whole of it is known to be sound: a write could spoil it further. A file
    // that the opening need not change before its first screen opens at once and is checked in the background.
    const Container::CheckWait behindProgress = [](const auto& check) {
        waitFor("Идёт проверка и обновление базы данных", check);
    };
    Opening opening = openQuietly(*container, m_clock.patience(quietLockWait));
    m_db = opening.db ? std::move(opening.db)
                      : std::make_unique<Store>(*container, wholeSchema(), Store::usualLockWait, behindProgress);
    m_db->waits().setLockWait(m_clock.lockWait(Store::usualLockWait));
    m_db->waits().setClock(m_clock);
    m_db->waits().show(m_clock.patience(quietLockWait), waitForLock, m_clock.pollInterval(Waits::defaultRetry));
    m_db->waits().setWriterName(writerName({}));
    QObject::connect(&*m_db, &Store::damaged, &m_window,
                     [](const QString& message) { warn("База данных повреждена", message); });
    QObject::connect(&*m_db, &Store::keptRefused, &m_window, [](const QString& message) {
        withdrawKeeping();
        showErrorLater(message);
    });
    // A step that has work runs before any screen reads what it changes, once the whole file is known to be sound.
    if (!opening.upToDate && hasWorkLeft(*m_db)) {
        m_db->container().checkWhole(behindProgress);
        // A migration may rewrite whole tables in one transaction, which a check beside it would wait on for too long.
        waitFor("Идёт обновление базы данных", [path = m_db->path()] {
            // A store of its own, as the window's waits for other workstations belong to the window's thread.
            Store own(path, wholeSchema());
            own.waits().setWriterName(writerName({}));
            runMigrations(own);
        });
    }
    // What else the opening writes is read by no screen before sign-in: the marks of the steps that had nothing to
    // do, and this computer's row. It waits for the check in the background, as the planner's figures do.
    Container::AfterCheck afterCheck;
    if (opening.upToDate ? opening.writesAfterCheck : writesAfterCheck(*m_db)) {
        afterCheck = [](Store& own) {
            own.waits().setWriterName(writerName({}));
            runMigrations(own);
            enrolComputer(own);
        };
    }
    m_db->container().checkInBackground(afterCheck);
    fillLinks(m_desk.emplace(*m_db, m_release, m_clock, m_launcher, m_window.workspace()));
    return true;
}

bool Program::admitUser()
{
    const Row settings = m_db->first(nast::table);
    if (!settings[nast::kl])
        zast(m_release);
    if (!settings[nast::pernap])
        anap(*m_desk);
    if (!m_db->first(nast::table)[nast::kl1]) { // read anew: the notice may have stood open for long
        if (!login(*m_desk))
            return false;
        m_db->waits().setWriterName(writerName(m_desk->user));
        return true;
    }
    m_desk->log(entryEvent);
    return true;
}

void Program::startWork()
{
    m_window.setFarewell([this] { m_desk->logOrFail(exitEvent); });
    const std::optional<Menu> menu = menuOf(m_desk->user);
    if (!menu)
        throw Error("Для Вашей учётной записи не задан интерфейс или код исполнителя. Обратитесь к администратору.");
    m_window.setWindowTitle(windowTitle(*m_desk));
    m_window.installMenu(padsOf(*menu, *m_desk));
    if (!(m_desk->isRelease28() && *menu == Menu::menu2p))
        m_window.showBackdrop();
}

void Program::end()
{
    m_ending = true;
    leaveUnasked();
}

void Program::endUnseen()
{
    endRun(Leaving::Hurried, [this] {
        if (m_db) // else start-up is still opening the data, and nothing has been written
            m_window.sayFarewell();
    });
}

int run(int argc, char** argv, Release release)
{
    return run(argc, argv, release, Clock());
}

int run(int argc, char** argv, Release release, const Clock& clock)
{
    keepHeapNearItsUse();
    preferRussian();
    std::optional<EarlyOpening> opening;
    if (const std::optional<QString> container = findContainer(QDir::current())) {
        QThread* const window = QThread::currentThread(); // first, so that Qt takes this thread for the main one
        early = &opening.emplace(*container, window);
    }
    GuardedApplication application(argc, argv);
    QApplication::setDesktopFileName(release == Release::V28 ? "tarvel28" : "tarvel");
    QApplication::setWindowIcon(programIcon());
    speakRussian();
    applyTheme();
    const DoubleClickGuard doubleClickGuard;

    Launcher launcher;
    Program program(QDir::current(), release, clock, launcher);
    const Ending ending([&] { program.end(); }, [&] { program.endUnseen(); });
    const Program::Start outcome = program.start();
    int status = outcome == Program::Start::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
    if (outcome == Program::Start::Running && !program.isEnding())
        status = QApplication::exec();
    if (program.isEnding()) {
        // Once every event loop has been left: what the screens did on as their windows closed comes before it. The
        // desktop that ended the program is going, so no window is shown.
        status = endRun(Leaving::Unasked, [&] { program.window().sayFarewell(); });
    }
    return status;
}

} // namespace tarvel::app
