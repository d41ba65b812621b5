// The program as `main` runs it, over a data file that, while the file "held" lies beside it, another workstation
// holds for some of the program's threads: a worker of theirs waits for it as for any lock, and stops when asked.
// The window's thread, and the data that a worker opens for it at the start, read as usual. Once the chosen screen is
// open and the held threads are waiting, it writes "ready" to its output.
//   tarvel-held HELD OPEN [TYPED [LEFT]]
// HELD: "none", "own" (the threads that the program starts itself: the background check, the reads of lists and the
// read ahead), "pooled" (those of the thread pools: scans and other work in the background) or "writes" (the window's
// writes once it is ready, as while another workstation writes: the first refusal writes "refused", and the writes
// go through once they have been refused more often than a glance can try, so that only one that waits comes through)
// or "jobs" (the data's file for the workers of a backup or a restore, once asked for: see "job waits" below)
// or "refuse:CODE[:WAIT[:reads]]" (the window's writes once it is ready, or once the menu item is chosen, each refused
// with SQLite's CODE while the file "held" lies beside it, or with none for 0; a busy file so is held past the wait,
// which is WAIT milliseconds, else short; with ":reads" the window's reads are refused so too, as another
// workstation's exclusive lock refuses them; the other threads read as usual).
// OPEN: "nothing", a menu item as "Справочники/Контрагенты", which is chosen once the menu is there, or "job": a job
// behind the progress window with "Отмена", which ends only when asked to stop. A menu item followed by ">CAPTION"
// then presses the button of that caption, a count after it or not, in the screen that the item opens, once its list
// shows its rows; each further ">CAPTION" presses the button of that caption in the window that the one before opened.
// TYPED: typed into the first box of the window that the menu item opens, which is not left, or as "box:CAPTION:TEXT"
// into the box of that caption; or, with LEFT "left", left by Tab, ready once its write has ended or waits behind the
// notice. "choose:CAPTION" instead chooses the next entry of the list whose box has that caption, as a click would,
// and is ready once the choice has run. "untick:ITEM" clears the tick of that item of a tree, as a click would.
// "progress" types nothing, and is ready once the progress window shows, as a letter's sending does.
// "cell:HEADER:TEXT" types TEXT into the first row's cell of the column with that header in the grid of the window
// in front, as a key pressed on the cell opens its box, and leaves the box open.
// A line "leave" on its input leaves by the menu's "Выход", answering its question yes; a line "restore FOLDER"
// restores the data from the backup in FOLDER, which ends the run as a restore does, and "backup FOLDER" backs them
// up into FOLDER; with HELD "jobs", "job waits" is said once the job's worker waits for the file. Each error box is
// closed, and its first line written to the output after "told ", and "ending" once an end that asks nothing has begun,
// on the errors too; so is the box that names what a way out could not write, after "unsaved ". Each close that the
// window manager brings is followed, once taken, by "closed NAME" where the window went, or "kept NAME" where it stays,
// NAME its object's name, or by "blocked NAME" where a modal window kept it from the window, which so never saw it;
// each change of the window in front by "front ID", its X window, once the window last shown is drawn, or "front"
// until. The question whether to close a window without a value refused is answered as a person would, yes for a
// refusal that lasts and no for a busy file, and said as "asked", after the "told " of the reason that it gives.

#include "app/program.h"
#include "core/clock.h"
#include "store/pending.h"
#include "ui/editor.h"
#include "ui/grid.h"
#include "ui/messages.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <sqlite3.h>

#include <xcb/xcb.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

enum class Held { None, Own, Pooled, Writes, Refused, Jobs };

Held held = Held::None;
int refusedWith = SQLITE_OK; // for Held::Refused
bool readsRefused = false; // the window's reads too, as another workstation's exclusive lock refuses them
std::atomic<bool> itemChosen = false;
QString menuItem;
QString buttonPressed; // in the screen that the menu item opens
QStringList buttonsThen; // each in the window that the one before opened
QPointer<QWidget> pressedIn; // the window of the last of those, which the next window opened covers
bool job = false;
QString typed;
bool leftByTab = false;
std::atomic<bool> left = false; // the Tab's leaving has returned
std::atomic<bool> ready = false;
std::atomic<bool> jobAsked = false; // a backup or a restore, its questions answered, for Held::Jobs
std::thread::id mainThread;
std::string ownThreadName;

std::mutex waitingMutex;
std::set<std::thread::id> waiting; // the threads that have found the file held

bool isHeldHere()
{
    // A refusal is the window's writes' alone: the lists that read on threads of their own read on.
    if (held == Held::None || held == Held::Refused || held == Held::Jobs || std::this_thread::get_id() == mainThread
        || !QFileInfo::exists("held"))
        return false;
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return held == Held::Pooled ? std::strcmp(name, "Thread (pooled)") == 0 : name == ownThreadName;
}

int threadsWaiting()
{
    const std::scoped_lock lock(waitingMutex);
    return int(waiting.size());
}

// A file of the default kind whose shared lock is refused while it is held: SQLite then waits in the busy handler.
sqlite3_vfs* usual = nullptr;
sqlite3_io_methods heldMethods;

struct HeldFile {
    sqlite3_file base;
    bool forTheWindow; // the first opened on another thread: the start opens the window's data on a worker
    bool inTheData; // the data folder's own file, not a backup's nor a restore's copy
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<HeldFile*>(file)->real();
}

const sqlite3_io_methods& methods(sqlite3_file* file)
{
    return *real(file)->pMethods;
}

/// Far more tries than a glance of the store makes in its 20 ms (half a dozen, a try at least 4 ms after the one
/// before), and fewer than a person's write makes in the half second before its wait shows a window (a try comes more
/// often the longer it has waited), so that no window of the program's waits meanwhile.
constexpr int refusedWrites = 50;

/// A write of the window's, once it is ready.
bool isWriteHeldHere(int level)
{
    return held == Held::Writes && level == SQLITE_LOCK_RESERVED && ready && std::this_thread::get_id() == mainThread
           && QFileInfo::exists("held");
}

/// The give-up of a wait for a file refused as busy, which the program then tells.
std::chrono::milliseconds shortLockWait{200};

/// Says "waited again" once the window's thread has slept for the lock, since an end that asks nothing began, for
/// half a wait more than the whole wait: an end waits once in all.
class ShortLockWait : public tarvel::Clock {
public:
    std::chrono::milliseconds lockWait(std::chrono::milliseconds) const override { return shortLockWait; }
    void sleep(std::chrono::microseconds span) const override
    {
        Clock::sleep(span);
        if (std::this_thread::get_id() != mainThread || !tarvel::endingUnasked())
            return;
        m_sleptInTheEnd += span;
        if (m_sleptInTheEnd > shortLockWait * 3 / 2 && !std::exchange(m_said, true)) {
            std::puts("waited again");
            std::fflush(stdout);
        }
    }

private:
    mutable std::chrono::microseconds m_sleptInTheEnd{0};
    mutable bool m_said = false;
};

bool refusesNow()
{
    return ready || itemChosen;
}

int lockUnlessHeld(sqlite3_file* file, int level)
{
    if (held == Held::Refused && refusedWith != SQLITE_OK
        && (level == SQLITE_LOCK_RESERVED || (readsRefused && level == SQLITE_LOCK_SHARED)) && refusesNow()
        && std::this_thread::get_id() == mainThread && QFileInfo::exists("held"))
        return refusedWith;
    static int refused = 0; // on the window's thread alone
    if (isWriteHeldHere(level) && refused < refusedWrites) {
        if (refused++ == 0) {
            std::fputs("refused\n", stdout);
            std::fflush(stdout);
        }
        return SQLITE_BUSY;
    }
    const bool heldForAJob = held == Held::Jobs && jobAsked && reinterpret_cast<HeldFile*>(file)->inTheData
                             && std::this_thread::get_id() != mainThread && QFileInfo::exists("held");
    if (level == SQLITE_LOCK_SHARED
        && (heldForAJob || (!reinterpret_cast<HeldFile*>(file)->forTheWindow && isHeldHere()))) {
        const std::scoped_lock lock(waitingMutex);
        waiting.insert(std::this_thread::get_id());
        return SQLITE_BUSY;
    }
    return methods(file).xLock(real(file), level);
}

void fillHeldMethods(const sqlite3_io_methods& from)
{
    heldMethods = {};
    heldMethods.iVersion = from.iVersion;
    heldMethods.xClose = [](sqlite3_file* f) { return methods(f).xClose(real(f)); };
    heldMethods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return methods(f).xRead(real(f), b, n, o);
    };
    heldMethods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return methods(f).xWrite(real(f), b, n, o);
    };
    heldMethods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return methods(f).xTruncate(real(f), size); };
    heldMethods.xSync = [](sqlite3_file* f, int flags) { return methods(f).xSync(real(f), flags); };
    heldMethods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return methods(f).xFileSize(real(f), size); };
    heldMethods.xLock = lockUnlessHeld;
    heldMethods.xUnlock = [](sqlite3_file* f, int level) { return methods(f).xUnlock(real(f), level); };
    heldMethods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return methods(f).xCheckReservedLock(real(f), out);
    };
    heldMethods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return methods(f).xFileControl(real(f), op, arg);
    };
    heldMethods.xSectorSize = [](sqlite3_file* f) { return methods(f).xSectorSize(real(f)); };
    heldMethods.xDeviceCharacteristics = [](sqlite3_file* f) { return methods(f).xDeviceCharacteristics(real(f)); };
    heldMethods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return methods(f).xShmMap(real(f), region, size, extend, out);
    };
    heldMethods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return methods(f).xShmLock(real(f), offset, n, flags);
    };
    heldMethods.xShmBarrier = [](sqlite3_file* f) { methods(f).xShmBarrier(real(f)); };
    heldMethods.xShmUnmap = [](sqlite3_file* f, int drop) { return methods(f).xShmUnmap(real(f), drop); };
    heldMethods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
        return methods(f).xFetch(real(f), o, n, out);
    };
    heldMethods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return methods(f).xUnfetch(real(f), o, p); };
}

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    if (!(flags & SQLITE_OPEN_MAIN_DB))
        return usual->xOpen(usual, name, file, flags, outFlags);
    auto* wrapped = reinterpret_cast<HeldFile*>(file);
    static std::atomic<bool> windowsOpened = false;
    wrapped->forTheWindow = std::this_thread::get_id() != mainThread && !windowsOpened.exchange(true);
    wrapped->inTheData = name && QFileInfo(QString::fromUtf8(name)).absolutePath() == QDir::currentPath();
    const int code = usual->xOpen(usual, name, wrapped->real(), flags, outFlags);
    wrapped->base.pMethods = nullptr;
    if (wrapped->real()->pMethods) {
        if (!heldMethods.xLock)
            fillHeldMethods(*wrapped->real()->pMethods);
        wrapped->base.pMethods = &heldMethods;
    }
    return code;
}

void holdTheData()
{
    usual = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs heldFiles = *usual;
    heldFiles.zName = "held";
    heldFiles.szOsFile = int(sizeof(HeldFile)) + usual->szOsFile;
    heldFiles.xOpen = openFile;
    sqlite3_vfs_register(&heldFiles, 1);
}

QMainWindow* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->objectName() == "main")
            return window;
    return nullptr;
}

QAction* menuAction(QMainWindow& window, const QString& path)
{
    // An item's own text may hold a slash.
    for (QAction* pad : window.menuBar()->actions())
        if (pad->text() == path.section('/', 0, 0) && pad->menu())
            for (QAction* item : pad->menu()->actions())
                if (item->text() == path.section('/', 1))
                    return item;
    return nullptr;
}

bool showsWait()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "lockwait" && widget->isVisible())
            return true;
    return false;
}

bool showsProgress()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "progress" && widget->isVisible())
            return true;
    return false;
}

void typeKeys(QWidget& into, const QString& text)
{
    for (const QChar letter : text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, letter);
            QApplication::sendEvent(&into, &key);
        }
    }
}

/// Types into the first box of the window in front, or the box captioned as "box:CAPTION:TEXT" says, once it is
/// another than the main one: false until then.
bool typeInto(const QMainWindow& main)
{
    QWidget* front = QApplication::activeWindow();
    if (!front || front == &main || front == pressedIn)
        return false;
    if (typed.startsWith("box:")) {
        for (QWidget* child : front->findChildren<QWidget*>()) {
            auto* editor = dynamic_cast<tarvel::Editor*>(child); // the editor declares no Q_OBJECT of its own
            if (!editor || editor->caption() != typed.section(':', 1, 1) || !editor->box()->isVisible())
                continue;
            editor->box()->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != editor->box())
                return false;
            typeKeys(*editor->box(), typed.section(':', 2));
            return true;
        }
        return false;
    }
    for (auto* box : front->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
            continue;
        box->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != box)
            return false;
        typeKeys(*box, typed);
        return true;
    }
    return false;
}

/// Types into the first row's cell under `header` of a grid in the window in front, once it is another than the main
/// one and shows the row: false until then. The first key opens the cell's box, which takes the rest.
bool typeIntoCell(const QMainWindow& main, const QString& header, const QString& text)
{
    QWidget* front = QApplication::activeWindow();
    if (!front || front == &main)
        return false;
    for (auto* grid : front->findChildren<tarvel::Grid*>()) {
        const auto column = std::ranges::find(grid->columns(), header, &tarvel::Column::header);
        if (column == grid->columns().end() || !grid->isVisible() || grid->model()->rowCount() == 0)
            continue;
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, int(column - grid->columns().begin())));
        typeKeys(*grid, text.left(1));
        QWidget* box = QApplication::focusWidget();
        if (!grid->isTyping() || !box || !grid->isAncestorOf(box))
            qFatal("The cell %s opens no box", qPrintable(header));
        typeKeys(*box, text.mid(1));
        return true;
    }
    return false;
}

/// By its caption, or an icon's by its tip or the name that it has for a screen reader.
bool named(const QAbstractButton& button, const QString& caption)
{
    return button.text() == caption
           || (button.text().isEmpty() && (button.toolTip() == caption || button.accessibleName() == caption));
}

/// Presses the button captioned `caption`, or so with a count after it, in the main window, once it shows and the
/// screen's list has read its rows, one of which the button may need: false until then. Later, as the window that it
/// opens may run a loop of its own.
bool pressInScreen(const QMainWindow& main, const QString& caption)
{
    const QList<tarvel::Grid*> lists = main.findChildren<tarvel::Grid*>();
    if (std::ranges::none_of(
            lists, [](const tarvel::Grid* list) { return list->isVisible() && list->model()->rowCount() > 0; }))
        return false;
    for (auto* button : main.findChildren<QAbstractButton*>())
        if ((named(*button, caption) || button->text().startsWith(caption + " (")) && button->isVisible()
            && button->isEnabled()) {
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return true;
        }
    return false;
}

/// Presses the button of that caption in the window in front, once it is another than the main one: false until then.
bool pressInFront(const QMainWindow& main, const QString& caption)
{
    QWidget* front = QApplication::activeWindow();
    if (!front || front == &main || front == pressedIn)
        return false;
    for (auto* button : front->findChildren<QAbstractButton*>())
        if (named(*button, caption) && button->isVisible() && button->isEnabled()) {
            pressedIn = front;
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return true;
        }
    return false;
}

/// Chooses the next entry of the list in the box captioned `caption`, once it shows: false until then.
bool chooseNext(const QString& caption)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            auto* editor = dynamic_cast<tarvel::Editor*>(widget);
            auto* list = editor ? qobject_cast<QComboBox*>(editor->box()) : nullptr;
            if (!list || editor->caption() != caption || !list->isVisible() || list->count() < 2)
                continue;
            const int next = (list->currentIndex() + 1) % list->count();
            list->setCurrentIndex(next);
            emit list->activated(next);
            return true;
        }
    return false;
}

/// Clears the tick of the item of a tree that reads `item`, once it shows: false until then.
bool untick(const QString& item)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QTreeWidget* tree : window->findChildren<QTreeWidget*>())
            for (QTreeWidgetItem* found : tree->findItems(item, Qt::MatchExactly | Qt::MatchRecursive))
                if (found->checkState(0) == Qt::Checked) {
                    found->setCheckState(0, Qt::Unchecked);
                    return true;
                }
    return false;
}

/// The menu's "Выход", answered yes. A window that comes up meanwhile or after, as a reminder's once its scan could
/// read, is closed, as a person would close it to answer or to be gone; not the notice of a wait, which they wait for.
void leave()
{
    QTimer::singleShot(0, [] {
        QMainWindow* window = mainWindow();
        if (!window)
            qFatal("No window to leave");
        for (QAction* pad : window->menuBar()->actions())
            if (pad->text() == "Выход")
                QTimer::singleShot(0, pad, &QAction::trigger);
    });
    auto* answer = new QTimer(qApp);
    QObject::connect(answer, &QTimer::timeout, [] {
        QWidget* front = QApplication::activeModalWidget();
        auto* question = qobject_cast<QMessageBox*>(front);
        if (!question || question->windowTitle() != "Выход") {
            if (auto* other = qobject_cast<QDialog*>(front); other && other->objectName() != "error"
                                                             && other->objectName() != "lockwait"
                                                             && other->windowTitle() != "Не сохранено")
                other->close();
            return;
        }
        for (QAbstractButton* button : question->buttons())
            if (button->text() == "Да")
                button->click();
    });
    answer->start(5);
}

void clickButton(QWidget& window, const QString& caption)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->text() == caption && button->isVisible())
            return button->click();
    qFatal("No button %s", qPrintable(caption));
}

/// Сервис' restore from the backup in `folder`, or its backup into `folder`, its questions answered yes, to its
/// end; a restore's closes the program. Under Held::Jobs, "job waits" once its worker waits for the file.
void runJob(const QString& kind, const QString& folder)
{
    const bool restores = kind == "restore";
    QAction* item = menuAction(*mainWindow(), restores ? "Сервис/Загрузка из резервной копии/предыдущей версии"
                                                       : "Сервис/Резервное копирование  базы");
    if (!item)
        qFatal("No menu item for %s", qPrintable(kind));
    QTimer::singleShot(0, item, &QAction::trigger);
    auto* answer = new QTimer(qApp);
    QObject::connect(answer, &QTimer::timeout, [folder, said = false]() mutable {
        if (jobAsked && !said && threadsWaiting() > 0) {
            said = true;
            std::puts("job waits");
            std::fflush(stdout);
        }
        QWidget* front = QApplication::activeModalWidget();
        if (!front || !front->isVisible())
            return;
        if (front->objectName() == "za00" || front->objectName() == "pred4") {
            front->findChild<QLineEdit*>()->setText(folder);
            jobAsked = front->objectName() == "pred4";
            clickButton(*front, front->objectName() == "pred4" ? "Создать копию" : "Проверить");
        } else if (auto* box = qobject_cast<QMessageBox*>(front);
                   box && box->objectName() == "message" && box->windowTitle() != "Не сохранено") { // said and closed
            if (box->text().endsWith("Восстановить данные?")) {
                jobAsked = true;
                clickButton(*box, "Да");
            } else if (!box->buttons().isEmpty())
                box->buttons().first()->click(); // the one that closes what it tells
        }
    });
    answer->start(5);
}

/// Closes each error box that comes up, and says its first line.
void tellErrors()
{
    auto* teller = new QTimer(qApp);
    QObject::connect(teller, &QTimer::timeout, [told = QString()]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->windowTitle() == "Значение не сохранено" && box->isVisible()) {
            // As a person would: closed without a value that the file refuses for good, kept for a busy one, which
            // the question tells where the try before it left that to the question.
            const QString asked = box->text();
            const qsizetype busyAt = asked.indexOf("База данных занята");
            const bool keep = told.startsWith("База данных занята") || busyAt >= 0;
            if (busyAt >= 0)
                std::printf("told %s\n", asked.mid(busyAt).section('\n', 0, 0).toUtf8().constData());
            else if (!asked.startsWith("Введённое значение не сохранено"))
                std::printf("told %s\n", asked.section('\n', 0, 0).toUtf8().constData()); // why, in the question
            for (QAbstractButton* button : box->buttons())
                if (button->text() == (keep ? "Нет" : "Да"))
                    QTimer::singleShot(0, button, &QAbstractButton::click);
            std::puts("asked");
            std::fflush(stdout);
            return;
        }
        const bool unsaved = box && box->windowTitle() == "Не сохранено";
        if (!box || (box->objectName() != "error" && !unsaved) || !box->isVisible())
            return;
        if (!unsaved)
            told = box->text();
        std::printf("%s %s\n", unsaved ? "unsaved" : "told", box->text().section('\n', 0, 0).toUtf8().constData());
        std::fflush(stdout);
        box->close();
    });
    teller->start(5);
}

void listenForLeaving()
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, [input] {
        char line[64] = {};
        const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            input->setEnabled(false);
            return;
        }
        if (std::strncmp(line, "leave", 5) == 0)
            leave();
        else if (std::strncmp(line, "restore ", 8) == 0 || std::strncmp(line, "backup ", 7) == 0)
            runJob(QString::fromUtf8(line).section(' ', 0, 0), QString::fromUtf8(line).section(' ', 1).trimmed());
    });
}

/// Says how each close that the window manager brings has ended, once all that it set off has: "closed NAME" where
/// the window went, "kept NAME" where it stays. So a test presses again only once the press before has been taken.
/// That is when the event loop that the close came in, or one around it, waits for events again: what the close sets
/// off, a write and its wait, a message, runs in loops within it. A close that the window manager brought to a window
/// that a modal one blocks never reaches it: "blocked NAME", once its turn has passed, so that the test presses again.
class ClosesTold : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ClosesTold(QObject* parent) : QObject(parent)
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            tellBlocked();
            if (!m_pressed.empty())
                tell(QThread::currentThread()->loopLevel());
        });
        // The run may end with its windows still shown: what was pressed has gone with it.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { tell(0, true); });
    }

private:
    struct Press {
        const QWidget* window;
        QPointer<QWidget> shown;
        QString name;
        int level; // of the event loop that the close came in
        bool ownLoop; // a modal window's, which its closing leaves
    };

    /// The window manager's request that a window close, which comes before the close that it brings, if any.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* asked = static_cast<const xcb_client_message_event_t*>(message);
        if ((asked->response_type & ~0x80) != XCB_CLIENT_MESSAGE || asked->format != 32
            || asked->type != atom("WM_PROTOCOLS") || asked->data.data32[0] != atom("WM_DELETE_WINDOW"))
            return false;
        if (QWidget* window = QWidget::find(asked->window); window && window->isWindow())
            m_asked += window;
        return false;
    }

    static xcb_atom_t atom(const char* name)
    {
        static std::map<std::string, xcb_atom_t> known;
        if (const auto found = known.find(name); found != known.end())
            return found->second;
        xcb_connection_t* const display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(display, xcb_intern_atom(display, true, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t interned = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return known[name] = interned;
    }

    /// The windows asked to close that saw no close by the time the event loop waits again: Qt drops a close for a
    /// window that a modal one blocks.
    void tellBlocked()
    {
        for (const QPointer<QWidget>& window : std::exchange(m_asked, {})) {
            if (!window)
                continue;
            std::printf("blocked %s\n", qPrintable(window->objectName()));
            std::fflush(stdout);
        }
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(object))
            tellFront();
        if (event->type() == QEvent::Close)
            m_asked.removeAll(qobject_cast<QWidget*>(object));
        auto* window = qobject_cast<QWidget*>(object);
        if (!window || !window->isWindow())
            return false;
        if (event->type() == QEvent::Close && event->spontaneous()
            && std::ranges::none_of(m_pressed, [&](const Press& press) { return press.window == window; })) {
            const int level = QThread::currentThread()->loopLevel();
            m_pressed.push_back({window, window, window->objectName(), level, window->isModal() && level > 1});
        } else if (event->type() == QEvent::Hide && !window->isModal()
                   && std::ranges::any_of(m_pressed, [&](const Press& press) { return press.window == window; })) {
            tell(QThread::currentThread()->loopLevel()); // the main window's end may leave the event loops for good
        }
        const Qt::WindowType type = window->windowType();
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && type != Qt::Popup
            && type != Qt::ToolTip) {
            m_shown.removeAll(window);
            if (event->type() == QEvent::Show)
                m_shown += window;
            tellFront();
        }
        return false;
    }

    /// The window last shown, once the X server has drawn it. Its focus is the window manager's, which may leave
    /// none once a modal window has gone: the test puts it in front itself, as a person would click into it.
    void tellFront()
    {
        m_shown.removeAll(nullptr); // a window deleted while shown
        const QWidget* last = m_shown.isEmpty() ? nullptr : m_shown.back().data();
        const QWindow* drawn = last ? last->windowHandle() : nullptr;
        const QString front = drawn && drawn->isExposed() ? QString::number(last->winId()) : "";
        if (front == std::exchange(m_front, front))
            return;
        std::printf("front %s\n", qPrintable(front));
        std::fflush(stdout);
    }

    void tell(int level, bool ending = false)
    {
        std::erase_if(m_pressed, [level, ending](const Press& press) {
            const bool gone = ending || !press.shown || !press.shown->isVisible();
            if (level > press.level - (gone && press.ownLoop ? 1 : 0))
                return false;
            std::printf("%s %s\n", gone ? "closed" : "kept", qPrintable(press.name));
            std::fflush(stdout);
            return true;
        });
    }

    std::vector<Press> m_pressed; // whose close has not been told yet
    QList<QPointer<QWidget>> m_asked; // to close by the window manager, and not yet closing
    QList<QPointer<const QWidget>> m_shown; // in the order shown
    QString m_front;
};

/// Watches the program from its event loop: opens the screen once the menu is there, and tells when all is held.
void watch()
{
    auto* closes = new ClosesTold(qApp);
    qApp->installEventFilter(closes);
    if (qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        qApp->installNativeEventFilter(closes);
    listenForLeaving();
    tellErrors();
    auto* watcher = new QTimer(qApp);
    QObject::connect(watcher, &QTimer::timeout,
                     [watcher, opened = false, pressed = false, typedIn = false, leaving = false]() mutable {
                         QMainWindow* window = mainWindow();
                         if (!window || window->menuBar()->actions().isEmpty())
                             return;
                         if (!menuItem.isEmpty() && !std::exchange(opened, true)) {
                             QAction* item = menuAction(*window, menuItem);
                             if (!item)
                                 qFatal("No menu item %s", qPrintable(menuItem));
                             itemChosen = true;
                             QTimer::singleShot(0, item, &QAction::trigger); // which may wait in windows of its own
                             return;
                         }
                         if (job && !std::exchange(opened, true)) {
                             QTimer::singleShot(0, [] {
                                 tarvel::attempt([] {
                                     tarvel::waitUnlessCancelled("Идёт сканирование…", [](std::stop_token stop) {
                                         while (!stop.stop_requested())
                                             std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                     });
                                 });
                             });
                             return;
                         }
                         if (job && !showsProgress())
                             return;
                         if (!buttonPressed.isEmpty() && !pressed && !(pressed = pressInScreen(*window, buttonPressed)))
                             return;
                         if (!buttonsThen.isEmpty()) {
                             if (pressInFront(*window, buttonsThen.front()))
                                 buttonsThen.removeFirst();
                             return;
                         }
                         if (typed.startsWith("cell:") && !typedIn
                             && !(typedIn = typeIntoCell(*window, typed.section(':', 1, 1), typed.section(':', 2))))
                             return;
                         if (typed.startsWith("choose:") && !typedIn && !(typedIn = chooseNext(typed.section(':', 1))))
                             return;
                         if (typed.startsWith("untick:") && !typedIn && !(typedIn = untick(typed.section(':', 1))))
                             return;
                         if (typed == "progress" && !showsProgress())
                             return;
                         if (!typed.isEmpty() && typed != "progress" && !typedIn && !(typedIn = typeInto(*window)))
                             return;
                         if (leftByTab && !std::exchange(leaving, true)) {
                             QTimer::singleShot(0, [] {
                                 QWidget* box = QApplication::focusWidget();
                                 for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                                     QKeyEvent key(type, Qt::Key_Tab, Qt::NoModifier);
                                     QApplication::sendEvent(box, &key); // returns once the write has ended
                                 }
                                 left = true;
                             });
                             return;
                         }
                         if (leftByTab && !left && !showsWait())
                             return;
                         // The background check waits from the start; the screen adds a thread of its own.
                         const int wanted =
                             held == Held::None || held == Held::Writes || held == Held::Refused || held == Held::Jobs
                                 ? 0
                             : held == Held::Own && !menuItem.isEmpty() ? 2
                                                                        : 1;
                         if (threadsWaiting() < wanted)
                             return;
                         watcher->stop();
                         ready = true;
                         std::fputs("ready\n", stdout);
                         std::fflush(stdout);
                     });
    watcher->start(5);
}

} // namespace

/// From a thread of its own, as such an end leaves the event loops or never returns to them.
void tellEnding()
{
    std::thread([] {
        while (!tarvel::endingUnasked())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::puts("ending");
        std::fflush(stdout);
        std::fputs("ending\n", stderr); // what the end says comes after it
    }).detach();
}

Q_COREAPP_STARTUP_FUNCTION(watch)

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("Usage: tarvel-held none|own|pooled|writes|jobs|refuse:CODE nothing|job|MENU/ITEM [TYPED]\n",
                   stderr);
        return 2;
    }
    const QString chosen = argv[1];
    held = chosen == "own"                ? Held::Own
           : chosen == "pooled"           ? Held::Pooled
           : chosen == "writes"           ? Held::Writes
           : chosen == "jobs"             ? Held::Jobs
           : chosen.startsWith("refuse:") ? Held::Refused
                                          : Held::None;
    if (held == Held::Refused) {
        refusedWith = chosen.section(':', 1, 1).toInt();
        if (const QString wait = chosen.section(':', 2, 2); !wait.isEmpty())
            shortLockWait = std::chrono::milliseconds(wait.toInt());
        readsRefused = chosen.section(':', 3, 3) == "reads";
    }
    const QString open = QString::fromUtf8(argv[2]);
    job = open == "job";
    if (open != "nothing" && !job) {
        menuItem = open.section('>', 0, 0);
        buttonPressed = open.section('>', 1, 1);
        buttonsThen = open.section('>', 2).split('>', Qt::SkipEmptyParts);
    }
    if (argc > 3)
        typed = QString::fromUtf8(argv[3]);
    leftByTab = argc > 4 && std::strcmp(argv[4], "left") == 0;
    mainThread = std::this_thread::get_id();
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    ownThreadName = name; // which the threads that it starts take on
    holdTheData();
    tellEnding();
    argc = 1;
    if (held == Held::Refused)
        return tarvel::app::run(argc, argv, tarvel::Release::V29, ShortLockWait());
    return tarvel::app::run(argc, argv, tarvel::Release::V29);
}
