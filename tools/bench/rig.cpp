/*
 * Sets up the data folders, starts the program inside the bench's process and drives it as a
 * person would, by menu items, buttons and keys. Folders are made once by a child process and
 * reused, and a Rig opens one, signs in if need be and leaves the main window ready. Dialogs run
 * event loops of their own, so what has to happen inside them hangs on zero-interval timers that
 * fire there too. PlainSql is a separate SQLite connection to the same database file, for floors
 * and checks. Failures are thrown by check(), and code called from a timer stores them until the
 * caller asks.
 */
#include "bench/rig.h"

#include "app/accounts.h"
#include "data/settings.h"
#include "data/users.h"
#include "platform/file_store.h"
#include "platform/secrets.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QUrl>

#include <sqlite3.h>

#include <cstdio>
#include <future>

#include <unistd.h>

namespace tarvel::bench {

namespace {

void activate(QWidget& window)
{
    // Activation is up to the window system and comes through events, so the request is repeated
    // while they are processed. After five seconds it goes on without failing.
    const QDeadlineTimer patience(5000);
    while (!window.isActiveWindow() && !patience.hasExpired()) {
        window.activateWindow();
        QCoreApplication::processEvents();
    }
}

template <class Widget>
Widget& shownIn(QWidget& screen, const char* property, const QString& value)
{
    // Hidden widgets are passed over, as a screen may hold several with the same caption or name.
    // Of the visible ones the first found is taken.
    const QList<Widget*> widgets = screen.findChildren<Widget*>();
    const auto found = std::ranges::find_if(
        widgets, [&](const Widget* widget) { return widget->isVisible() && widget->property(property) == value; });
    check(found != widgets.end(), "the screen has " + value);
    return **found;
}

using NamedRegister = std::pair<sample::Register, QString>;

/// The same name in every run, so that a folder made once serves the runs that follow in that working folder.
const NamedRegister registerNames[] = {{sample::addAssignments, "assignments"},
                                       {sample::addPowersOfAttorney, "attorney"},
                                       {sample::addCounterparties, "counterparties"},
                                       {sample::addContracts, "contracts"},
                                       {sample::addComplaints, "complaints"},
                                       {sample::addClaims, "claims"},
                                       {sample::addHearings, "hearings"},
                                       {sample::addOffers, "offers"},
                                       {sample::addCorrespondence, "correspondence"},
                                       {sample::addEmployees, "employees"}};

QString nameOf(sample::Register large)
{
    // A register is a function pointer, which means nothing to another process. Its name is what
    // madeFolder() hands over and registerNamed() turns back.
    const auto* named = std::ranges::find(registerNames, large, &NamedRegister::first);
    check(named != std::end(registerNames), "the register has a name");
    return named->second;
}

sample::Register registerNamed(const QString& name)
{
    const auto* named = std::ranges::find(registerNames, name, &NamedRegister::second);
    check(named != std::end(registerNames), "a register is named " + name);
    return named->first;
}

/// A folder just made is still being written to disk for a while, which would count against the lines that follow.
void writtenOut()
{
    ::sync();
}

/// Made by another process of the bench: what making a million records leaves in this one's memory would slow the
/// program that the lines then run in it, as no user's program ever is.
QString madeFolder(const QString& name, sample::Register large, int count)
{
    const QString folder = QDir().absoluteFilePath(name);
    if (!QFile::exists(folder)) {
        QElapsedTimer making;
        making.start();
        // Runs this same executable. A child that cannot be started or that crashes gives a
        // negative result, which fails the check as an exit code other than success does.
        const int made = QProcess::execute(QCoreApplication::applicationFilePath(),
                                           {makeFolderArgument, folder, nameOf(large), QString::number(count)});
        check(made == EXIT_SUCCESS && QFile::exists(folder), "the folder of " + name + " is made");
        std::fprintf(stderr, "made a folder of %d records in %.0f s\n", count, double(making.elapsed()) / 1000);
        writtenOut();
    }
    return folder;
}

} // namespace

// Runs in the child process that madeFolder() starts. The arguments are the folder, the register's
// name and the count, without the leading makeFolderArgument.
void makeFolder(const QStringList& arguments)
{
    constexpr int fewRecords = 50;
    check(arguments.size() == 3, "a folder, a register and a count are given");
    const QString& folder = arguments[0];
    sample::createFolder(folder, Clock().today(), {fewRecords, registerNamed(arguments[1]), arguments[2].toInt()});
    // The Store is a temporary, so it is gone at the end of this statement, before the process
    // ends and its parent uses the folder.
    Store(folder + "/lusam.dbc", wholeSchema())
        .updateFirst({{nast::kl, true}, {nast::pernap, true}, {nast::lokraz, true}, {nast::podrosys, false}});
}

QString dataFolder(sample::Register large, int count)
{
    // For the contracts and 100,000 records the folder is "contracts-100000" in the working
    // folder. It is shared by all who ask for the same pair, so what one of them writes is there
    // for the next.
    return madeFolder(nameOf(large) + '-' + QString::number(count), large, count);
}

QString freshFolder(sample::Register large, int count)
{
    // Has the same contents as dataFolder() gives but a name of its own, so writes to the one do
    // not reach the other. It too is made only when it is absent.
    return madeFolder("fresh-" + nameOf(large) + '-' + QString::number(count), large, count);
}

QString copyOf(const QString& folder, const QString& name)
{
    const QString copy = QDir().absoluteFilePath(name);
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first. This also
    // undoes whatever that run wrote into it.
    QDir(copy).removeRecursively();
    createDataSubfolders(copy);
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The rest of the path keeps its leading slash: "/w/data/a/b.doc" from "/w/data" gives
        // "/a/b.doc". The source folder must therefore come without a slash at its end.
        const QString target = copy + file.mid(folder.size());
        // QFile::copy makes no folders, and the source may hold some that createDataSubfolders()
        // does not make.
        QDir().mkpath(QFileInfo(target).path());
        check(QFile::copy(file, target), "the folder is copied");
    }
    return copy;
}

QString dueContracts(int count)
{
    const QString folder = QDir().absoluteFilePath(QString("due-%1").arg(count));
    // Looks for the database and not just for the folder, since the subfolders are made before the
    // data is copied.
    if (!QFile::exists(folder + "/lusam.dbc")) {
        const QString whole = dataFolder(sample::addContracts, count);
        createDataSubfolders(folder);
        check(QFile::copy(whole + "/lusam.dbc", folder + "/lusam.dbc"), "the data is copied");
        // Clears zakr for remainders 0 to 3 and sets it for 4 to 8. Of the ids 1 to 9 that leaves
        // 1, 2, 3 and 9 unset, and only such contracts can pass the condition of
        // plainEndingContracts().
        PlainSql(folder).run("UPDATE preddog SET zakr = (_id % 9 >= 4)");
        writtenOut();
    }
    return folder;
}

void HandingLauncher::start(const QString&, const QStringList& arguments)
{
    // With no arguments the index is -1, for which value() gives an empty string instead of
    // failing.
    take(arguments.value(arguments.size() - 1)); // the office suite's file comes last
}

void HandingLauncher::startIn(const QString&, const QString& program, const QStringList& arguments)
{
    start(program, arguments);
}

void HandingLauncher::open(const QUrl& target)
{
    take(target.isLocalFile() ? target.toLocalFile() : target.toString());
}

QStringList HandingLauncher::handed() const
{
    // Returns a copy made under the lock, so the caller can read it while another thread hands
    // over the next file.
    const std::scoped_lock taking(m_taking);
    return m_handed;
}

void HandingLauncher::take(const QString& file)
{
    // The clock stops before the lock is taken, so that neither waiting for it nor keeping the
    // name counts as the program's time.
    stopTheClock();
    const std::scoped_lock taking(m_taking);
    m_handed.push_back(file);
}

namespace {

// admitOnly() stores the hash of this and SigningIn types it, so both must go on using the same
// constant.
const QString restrictedPassword = "скамья";

/// Has the folder ask for a password at the start where the restricted account enters, and not where anybody else
/// does: the folders serve both. That account sees only its own records and has a password of its own. Returns its
/// name.
QString admitOnly(const QString& folder, bool restricted)
{
    Store db(folder + "/lusam.dbc", wholeSchema());
    // Here kl1 set means that no password is asked for. The row is written only when it says the
    // opposite of what is wanted, so a folder that already fits is left alone.
    if (db.first(nast::table)[nast::kl1] == restricted)
        db.updateFirst({{nast::kl1, !restricted}, {nast::vima, false}});
    const Row account = db.first(login9::users());
    if (restricted && !account[login9::svov])
        db.update(account.id(), {{login9::svov, true}});
    // Inserted only if the account has no password yet, as the folder is kept from run to run and
    // a second row would otherwise be added each time.
    if (restricted && !db.exists(app::passwordOf(account)))
        db.insert(sltmp::table, {{sltmp::nn14, account[login9::key]}, {sltmp::nn24, hashPassword(restrictedPassword)}});
    return account.text(login9::text);
}

/// While it lives, signs in as soon as the program shows its sign-in screen, as a person does: types the name and
/// the password, and presses Return in the password box. The turns from then on are the sign-in's, the one that
/// ends it by showing the menu too.
class SigningIn {
public:
    explicit SigningIn(QString name) : m_name(std::move(name))
    {
        // Program::start() does not return while the sign-in screen is up, so the typing must come
        // from a timer, which the screen's own event loop also serves.
        QObject::connect(&m_watch, &QTimer::timeout, [this] { signInIfAsked(); });
        m_watch.start(0);
    }
    // The timer's handler holds the address of this object, so it must stay where it was made.
    Q_DISABLE_COPY_MOVE(SigningIn)

private:
    void signInIfAsked()
    {
        QWidget* screen = QApplication::activeModalWidget();
        if (!screen || screen->objectName() != "login")
            return;
        // Stopped before anything is typed: the key press can run events, and a timer still going
        // would sign in a second time.
        m_watch.stop();
        // Lives as long as this object does, so the turns after the key press are still watched
        // under this label.
        m_watching.emplace("at the sign-in");
        typeInto(*screen, "имя пользователя", m_name);
        press(typeInto(*screen, "паpоль", restrictedPassword), Qt::Key_Return);
    }

    static QLineEdit& typeInto(QWidget& screen, const QString& name, const QString& text)
    {
        auto* box = qobject_cast<QLineEdit*>(&widgetIn(screen, name));
        check(box, name + " is a text box");
        box->setText(text);
        return *box;
    }

    QString m_name;
    QTimer m_watch;
    std::optional<WatchingTurns> m_watching;
};

} // namespace

QString admit(const QString& folder, const Entrant& entrant)
{
    // Lets a caller prepare the folder ahead of the Rig, which then takes an entrant marked as
    // admitted and does not write to the folder itself.
    return admitOnly(folder, entrant.isRestricted);
}

Rig::Rig(const QString& folder, const Entrant& entrant)
    : m_clock(entrant.now), m_program(QDir(folder), Release::V29, m_clock, m_launcher)
{
    check(!entrant.admitted || !entrant.isRestricted, "an entrant let in beforehand signs in by no name");
    // Must come before the program starts, as the start decides by these settings whether to ask
    // for a password.
    const QString account = entrant.admitted ? QString() : admit(folder, entrant);
    {
        const WatchingTurns watching("at the program's start");
        // Declared after the watch over the start, so it is destroyed first and its own watch ends
        // inside the other.
        std::optional<SigningIn> signingIn;
        if (entrant.isRestricted)
            signingIn.emplace(account);
        check(m_program.start() == app::Program::Start::Running, "the program starts");
    }
    check(desk().user.svrsv == entrant.isRestricted, "the restricted account signed in, or nobody");
    // The bench's own wait, which no window work of the program ever makes.
    if (entrant.afterStart == Check::Finished)
        desk().db.container().waitForCheck(); // steady work, after the check that follows a start
    // The same size in every run, because the number of rows painted depends on it.
    window().setGeometry(0, 0, 1366, 740);
    activate(window());
}

void Rig::open(const QString& menuItem)
{
    enter(menuItem, [](const Grid&) { return true; });
}

void Rig::enter(const QString& menuItem, const std::function<bool(const Grid&)>& wanted)
{
    const WatchingTurns watching("at the entry into " + menuItem);
    m_passed.clear();
    if (m_keepsScreens)
        m_screens.clear();
    // A list can paint several times before it closes, but is to be noted and accepted once. The
    // QPointer turns null when the dialog is deleted, so a later dialog at the same address is not
    // taken for it.
    QPointer<QDialog> passing;
    untilShown([&] { choose(menuItem); },
               [&](const Grid& grid) {
                   // A grid inside a dialog is a list shown ahead of the journal; one in the main
                   // window is the journal itself. Only the latter can end the wait, so each list
                   // met on the way returns false.
                   auto* list = qobject_cast<QDialog*>(grid.window());
                   if (!list)
                       return holds(grid) && wanted(grid);
                   if (list != passing && list->isModal()) {
                       passing = list;
                       const Selection& rows = grid.rows();
                       // The count, the first id and the last id, the same three numbers that
                       // endsOf() takes from the ids of a plain query that found some.
                       m_passed.push_back(
                           {list->objectName(), {rows.size(), rows.idAt(0), rows.idAt(rows.size() - 1)}});
                       if (m_keepsScreens) {
                           auto texts = std::make_shared<QStandardItemModel>();
                           copyScreenful(grid, *texts);
                           m_screens.push_back({std::move(texts), grid.size()});
                       }
                       // After this paint, as a person reads the list before going on.
                       QTimer::singleShot(0, list, &QDialog::accept);
                   }
                   return false;
               });
}

QString Rig::untilHandedOver(const std::function<void()>& action)
{
    const WatchingTurns watching;
    // Counted before the action, which may hand the file over before it returns. A count taken
    // afterwards would then wait for a second file.
    const qsizetype before = m_launcher.handed().size();
    action();
    // A large document takes its time; the patience only ends a failure.
    const bool handed =
        turnUntil([&] { return m_launcher.handed().size() > before; }, QDeadlineTimer(std::chrono::minutes(5)));
    check(handed, "the program handed over a file to open");
    return m_launcher.handed().back();
}

void Rig::choose(const QString& menuItem)
{
    const QList<QAction*> actions = m_program.window().menuBar()->findChildren<QAction*>();
    // The text must match in full, and the first action that has it is taken, at whatever depth of
    // the menu it stands.
    const auto item = std::ranges::find(actions, menuItem, &QAction::text);
    check(item != actions.end(), "the menu has " + menuItem);
    (*item)->trigger();
}

Grid& Rig::grid()
{
    // The cast is not checked at run time: it relies on this accessible name being given to a Grid
    // in the main window.
    return static_cast<Grid&>(widgetIn(window(), "Список записей"));
}

QWidget& widgetIn(QWidget& screen, const QString& name)
{
    return shownIn<QWidget>(screen, "accessibleName", name);
}

QAbstractButton& buttonIn(QWidget& screen, const QString& caption)
{
    return shownIn<QAbstractButton>(screen, "text", caption);
}

void press(QWidget& widget, Qt::Key key, const QString& text)
{
    // Sent straight to the widget, so the key has been handled when this returns. No release
    // follows. A text box takes the text and not the key, which is why Key_A with "г" types "г".
    QKeyEvent event(QEvent::KeyPress, key, {}, text);
    QCoreApplication::sendEvent(&widget, &event);
}

Answering::Answering(std::vector<Answer> answers) : m_answers(std::move(answers))
{
    QObject::connect(&m_watch, &QTimer::timeout, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A dialog already answered may stay up while its last button does its work, and must not
        // be answered again. One that is not in the list is left open and looked at again at the
        // next tick.
        if (!dialog || dialog == m_last)
            return;
        const auto asked = std::ranges::find(m_answers, dialog->objectName(), &Answer::dialog);
        if (asked != m_answers.end()) {
            m_last = dialog;
            answer(*dialog, *asked);
        }
    });
    m_watch.start(0);
}

void Answering::answer(QWidget& dialog, const Answer& answer)
{
    // Finding the buttons and pressing all but the last is the bench's work and is kept off the
    // clock. With two captions, the first is clicked while the clock is held and the second while
    // it runs. At least one caption must be given.
    holdTheClock();
    try {
        for (qsizetype index = 0; index + 1 < answer.buttons.size(); ++index)
            buttonIn(dialog, answer.buttons[index]).click();
        QAbstractButton& last = buttonIn(dialog, answer.buttons.back());
        // Counted before the last click, since that click may run the program's whole work,
        // further dialogs included, before it returns.
        ++m_answered[answer.dialog];
        goOnWithTheClock();
        last.click();
    } catch (const Error& error) {
        // Not thrown through the event loop: the question is closed unanswered, and the failure told at the count.
        m_failure = error.message();
        goOnWithTheClock();
        dialog.close();
    }
}

int Answering::answered(const QString& dialog) const
{
    // A failure in any of the dialogs is thrown here, whichever dialog is asked about. A caller
    // that never asks does not hear of it.
    check(m_failure.isEmpty(), m_failure);
    return m_answered.value(dialog);
}

void removeHandedOver(const QStringList& files)
{
    for (const QString& file : files) {
        QDir folder = QFileInfo(file).dir();
        // A stored document stays where the program keeps it.
        if (folder.dirName().startsWith("tarvel-") && QFileInfo(folder.path()).path() == QDir::tempPath())
            folder.removeRecursively();
    }
}

Figure inDialog(const Action& open, const std::function<Figure(QWidget&)>& measure, const QString& name)
{
    std::packaged_task<Figure(QWidget&)> task(measure); // carries a failure out through the event loop
    std::future<Figure> figure = task.get_future();
    bool measured = false;
    QTimer waiting; // for the dialog, which may open at once or once the work behind it is done
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // An empty name accepts whichever modal dialog comes first; otherwise others are passed
        // over until the named one is in front.
        if (measured || !dialog || (!name.isEmpty() && dialog->objectName() != name))
            return;
        // Marked before measuring, because the measurement turns the event loop and would let the
        // timer in again, and a packaged task can run only once.
        measured = true;
        waiting.stop();
        activate(*dialog);
        task(*dialog);
        // Reached even when the measurement failed, since the task keeps the exception. Without it
        // a modal dialog would stay open and open() might never return.
        dialog->close();
    });
    waiting.start(0);
    open();
    const QDeadlineTimer patience(60'000);
    while (!measured && !patience.hasExpired())
        QCoreApplication::processEvents();
    check(measured, "the dialog opened");
    // Gives the figure, or throws here what the measurement threw inside the event loop.
    return figure.get();
}

PlainSql::PlainSql(const QString& folder)
{
    const QByteArray path = (folder + "/lusam.dbc").toUtf8();
    sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Each commit waits until its data has been flushed to the disk, so the time of a plain write
    // includes that.
    run("PRAGMA synchronous = FULL");
}

PlainSql::~PlainSql()
{
    // SQLite refuses to close a connection that has open statements, so each method here finalizes
    // its own before it returns.
    sqlite3_close(m_db);
}

std::vector<qint64> PlainSql::run(const QString& sql)
{
    // The numbers come row after row in one flat list: two rows of three columns give six. A query
    // that finds nothing gives an empty list, so front() needs a query that surely has a row, such
    // as a count.
    std::optional<std::vector<qint64>> numbers = tryRun(sql);
    check(bool(numbers), sql + " runs: " + sqlite3_errmsg(m_db));
    return *numbers;
}

std::optional<std::vector<qint64>> PlainSql::tryRun(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr);
    // A failed prepare leaves the statement null, which has no columns and skips the loop. NULL
    // values read as 0, so they cannot be told from a real zero.
    std::vector<qint64> numbers;
    const int columns = sqlite3_column_count(statement);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column)
            numbers.push_back(sqlite3_column_int64(statement, column));
    }
    // An error in the middle of the rows merely ends the loop above. Finalizing returns that
    // error, so a result cut short is not taken for a whole one.
    const bool ran = statement && sqlite3_finalize(statement) == SQLITE_OK;
    return ran ? std::optional(numbers) : std::nullopt;
}

QStringList PlainSql::texts(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr);
    QStringList texts;
    // Only the first column is read, and a NULL in it gives a null string.
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        texts += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    const bool ran = statement && sqlite3_finalize(statement) == SQLITE_OK;
    check(ran, sql + " runs: " + sqlite3_errmsg(m_db));
    return texts;
}

// Prepares the statement once and runs it for each row, with every value bound as text. It opens
// no transaction, so unless the caller has begun one, each written row is a commit of its own.
void PlainSql::runEach(const QString& sql, const std::vector<QStringList>& rows)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr);
    check(statement, sql + " runs: " + sqlite3_errmsg(m_db));
    bool ran = true;
    for (const QStringList& row : rows) {
        for (int index = 0; index < row.size(); ++index) {
            const QByteArray text = row[index].toUtf8();
            // Parameters are numbered from 1. SQLITE_TRANSIENT has SQLite copy the text, whose
            // buffer is gone before the statement is run.
            sqlite3_bind_text(statement, index + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        // After the first failure the remaining rows are not run. A statement that returns a row
        // counts as failed too, since only SQLITE_DONE passes.
        ran = ran && sqlite3_step(statement) == SQLITE_DONE;
        // Needed before new values can be bound. It keeps the old ones, so a row shorter than the
        // one before it would reuse that row's last values.
        sqlite3_reset(statement);
    }
    // The reset has already cleared the error of a failed row, so it is carried in ran. Finalizing
    // stands first so that it happens in either case.
    ran = sqlite3_finalize(statement) == SQLITE_OK && ran;
    check(ran, sql + " runs: " + sqlite3_errmsg(m_db));
}

qint64 PlainSql::read(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr);
    qint64 bytes = 0;
    const int columns = sqlite3_column_count(statement);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            // Fetching the value makes SQLite load all of it, including the part of a long one
            // that lies on pages of its own, which stepping alone may leave unread. It also comes
            // first because the length is that of the converted value: the number 123 counts as 3
            // bytes.
            sqlite3_column_blob(statement, column);
            bytes += sqlite3_column_bytes(statement, column);
        }
    }
    const bool ran = statement && sqlite3_finalize(statement) == SQLITE_OK;
    check(ran, sql + " runs: " + sqlite3_errmsg(m_db));
    return bytes;
}

void copyScreenful(const Grid& grid, QStandardItemModel& copy)
{
    // From row 0 to the row at the lowest pixel of the viewport: with row 19 there, 20 rows are
    // copied. Only the displayed texts are taken, not fonts, colours or other roles.
    copy.setRowCount(grid.rowAt(grid.viewport()->height() - 1) + 1);
    copy.setColumnCount(grid.model()->columnCount());
    for (int row = 0; row < copy.rowCount(); ++row) {
        for (int column = 0; column < copy.columnCount(); ++column)
            copy.setData(copy.index(row, column), grid.model()->index(row, column).data());
    }
}

void showInStockTable(const Screenful& screen)
{
    QTableView stock;
    // The view does not take the model over, so the screen passed in must keep its texts until the
    // view is gone, as it does here.
    stock.setModel(screen.texts.get());
    stock.resize(screen.size);
    untilPainted([&] { stock.show(); }, &stock);
}

std::vector<qint64> idsOf(const Grid& grid)
{
    const Selection& rows = grid.rows();
    // Reads every id in the order of the grid, not only those on the screen, so callers that
    // compare it with an unordered query have to sort it first.
    std::vector<qint64> ids(rows.size());
    for (int index = 0; index < rows.size(); ++index)
        ids[index] = rows.idAt(index);
    return ids;
}

} // namespace tarvel::bench
