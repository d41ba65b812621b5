#pragma once

#include "app/program.h"
#include "bench/measure.h"
#include "platform/launcher.h"
#include "sample/company.h"
#include "sample/sample.h"
#include "ui/grid.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

#include <mutex>

class QStandardItemModel;
struct sqlite3;

namespace tarvel::bench {

/// A sample data folder with `count` records in one register, set to start without splash or notice.
/// It is made once in a run, under the working folder.
QString dataFolder(sample::Register large, int count);
/// The bench's argument by which it makes a data folder, in a process of its own, and ends.
inline const QString makeFolderArgument = "--make-folder";
/// Makes the folder that the arguments after `makeFolderArgument` name: its path, its large register and its count.
void makeFolder(const QStringList& arguments);

/// The contracts of such a folder, four in nine open and the others closed, so that about a third is due today:
/// the end of most has passed, and a quarter of them are paid monthly, which is due on a few days of the month only.
QString dueContracts(int count);

/// A folder as the sample leaves it, made apart from `dataFolder`'s so that the program has never opened it.
QString freshFolder(sample::Register large, int count);
/// A copy of a folder, made anew, under `name` in the working folder.
QString copyOf(const QString& folder, const QString& name);

/// Whether a rig waits, once started, for the background check of the data to end.
enum class Check { Finished, Running };

/// Who enters a rig's program, and when.
struct Entrant {
    Check afterStart = Check::Finished;
    /// The sample's first account, which sees only the records that name it or its group. It signs in through the
    /// sign-in screen at the start, as a person does; anybody else comes in without one.
    bool isRestricted = false;
    /// The program's clock, where it is not the real one.
    QDateTime now;
    /// The folder was made ready for this entrant beforehand, by `admit`: where the start itself is timed, the
    /// bench's own setting up is not.
    bool admitted = false;
};

/// Has the folder let in `entrant`, and nobody else, at the start. Returns the name of the account that signs in.
QString admit(const QString& folder, const Entrant& entrant);

/// A reminder list that an entry went on from: its name, and the number and the two ends of its ids.
struct PassedList {
    QString name;
    std::vector<qint64> ends;
    bool operator==(const PassedList&) const = default;
};

/// What a person saw of a list: a screenful of its texts, and the size of its table.
struct Screenful {
    std::shared_ptr<QStandardItemModel> texts;
    QSize size;
};
/// The same texts in a stock table of that size, in a window of its own, painted and closed again: the plainest
/// showing of a list.
void showInStockTable(const Screenful& screen);

/// Takes the files that the program hands to the desktop to open, and opens none: what a person waits for ends as
/// the document is handed over, so the trial's clock stops there. The program hands its documents over from the
/// worker that wrote them.
class HandingLauncher : public Launcher {
public:
    void start(const QString& program, const QStringList& arguments) override;
    void startIn(const QString& folder, const QString& program, const QStringList& arguments) override;
    void open(const QUrl& target) override;
    /// Every file handed over so far, in turn.
    QStringList handed() const;

private:
    void take(const QString& file);

    mutable std::mutex m_taking;
    QStringList m_handed;
};

/// The time of day as it is, or a moment that a bench sets.
class SetClock : public Clock {
public:
    explicit SetClock(QDateTime now = {}) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now.isValid() ? m_now : Clock::now(); }

private:
    QDateTime m_now;
};

/// The real program, running in this process.
class Rig {
public:
    /// Nothing is taken as seen: the first entry of a section shows its reminders, as it does to a person. The turns
    /// of the start, a sign-in included, are the program's.
    explicit Rig(const QString& folder, const Entrant& entrant = {});

    Desk& desk() { return m_program.desk(); }
    QWidget& window() { return m_program.window(); }
    /// Chooses a menu item and waits until its journal has been painted with all its rows.
    void open(const QString& menuItem);
    /// Chooses a menu item and goes on from each reminder list once it is painted with all its rows, as a person
    /// does, until a journal of this program for which `wanted` is true has been painted with all its rows. The turns
    /// of the event loop meanwhile are the program's.
    void enter(const QString& menuItem, const std::function<bool(const Grid&)>& wanted);
    /// The lists that the latest `enter` went on from, in their order.
    const std::vector<PassedList>& passed() const { return m_passed; }
    /// Whether `enter` copies a screenful of each list that it goes on from, which takes a little time.
    void keepScreens(bool keeping) { m_keepsScreens = keeping; }
    /// Those screenfuls, of the latest `enter` that kept them.
    const std::vector<Screenful>& passedScreens() const { return m_screens; }
    /// Chooses a menu item, and returns when it has done what it does at once.
    void choose(const QString& menuItem);
    /// Does something, and returns the file that the program then hands over to be opened, such as a document or a
    /// workbook that it has written. The turns of the event loop meanwhile are the program's.
    QString untilHandedOver(const std::function<void()>& action);
    Grid& grid();
    /// Whether the grid is this program's: a bench may keep two open, and a paint of either reaches its watch.
    bool holds(const Grid& grid) { return window().isAncestorOf(&grid); }

private:
    SetClock m_clock;
    HandingLauncher m_launcher;
    app::Program m_program;
    std::vector<PassedList> m_passed;
    bool m_keepsScreens = false;
    std::vector<Screenful> m_screens;
};

/// The visible widget with that accessible name.
QWidget& widgetIn(QWidget& screen, const QString& name);
QAbstractButton& buttonIn(QWidget& screen, const QString& caption);
void press(QWidget& widget, Qt::Key key, const QString& text = {});

/// A question of the program, by the name of its dialog, and the buttons that a person presses in it, in turn.
struct Answer {
    QString dialog;
    QStringList buttons;
};

/// While it lives, answers each of these questions as soon as the program asks it, as a person would. The clock is
/// held from the moment a question is up to its last button, which sets the program going again.
class Answering {
public:
    explicit Answering(std::vector<Answer> answers);
    Q_DISABLE_COPY_MOVE(Answering)
    /// How many times the question of that name was answered; stops the bench if one could not be.
    int answered(const QString& dialog) const;

private:
    void answer(QWidget& dialog, const Answer& answer);

    std::vector<Answer> m_answers;
    QHash<QString, int> m_answered;
    QPointer<QWidget> m_last;
    QString m_failure;
    QTimer m_watch;
};

/// Removes the folders that the program made for these files handed over, which it leaves for the system to clear.
void removeHandedOver(const QStringList& files);

/// Opens a modal dialog, takes a measurement inside it and closes it. A dialog of that name, if one is given, may
/// open later, after work in the background.
Figure inDialog(const Action& open, const std::function<Figure(QWidget& dialog)>& measure, const QString& name = {});

/// The container through stock SQLite, with nothing of ours in between.
class PlainSql {
public:
    explicit PlainSql(const QString& folder);
    ~PlainSql();
    Q_DISABLE_COPY_MOVE(PlainSql)

    /// Every column of every row, as whole numbers.
    std::vector<qint64> run(const QString& sql);
    /// The same, or nothing where stock SQLite refuses the statement, such as an index that it cannot use.
    std::optional<std::vector<qint64>> tryRun(const QString& sql);
    /// The first column of every row, as text.
    QStringList texts(const QString& sql);
    /// Reads every column of every row as it is stored, and returns the bytes read.
    qint64 read(const QString& sql);
    /// Runs one statement once for each row of texts, bound in their order.
    void runEach(const QString& sql, const std::vector<QStringList>& rows);

private:
    sqlite3* m_db = nullptr;
};

/// What a grid shows on its screen, as plain texts, for a stock table to show.
void copyScreenful(const Grid& grid, QStandardItemModel& copy);
/// The ids that a grid holds, in its order.
std::vector<qint64> idsOf(const Grid& grid);
/// Whether a grid holds these ids, by their number and the two ends: quick enough to ask at each paint.
bool endsAs(const Grid& grid, const std::vector<qint64>& ids);
/// The number and the two ends of these ids, as `PassedList` keeps them.
std::vector<qint64> endsOf(const std::vector<qint64>& ids);

/// The quickest plain statement that reads exactly these ids of `table` that pass `where`, in this order: ordered by
/// `key` and then by id, by a scan, by the planner's choice, or by any index of the table in its own order. There
/// must be one.
QString quickestPlainPlan(PlainSql& sql, const QString& table, const QString& where, const QString& key,
                          const std::vector<qint64>& ids);
/// How that plan goes: NOT INDEXED, an index, or the planner's plan.
QString planName(const QString& plan);
int countOf(PlainSql& sql, const QString& table, const QString& where);
/// The contracts whose end is near, as the reminder finds them, for a user who sees those that pass `visible`.
QString plainEndingContracts(PlainSql& sql, Date today, const QString& visible);
/// The records that `user` may see, in plain SQL, by the five names of the visibility fields.
QString plainVisible(const User& user);
/// The same records of `table` by the numbers of the sets of those five names that the file keeps, which its indexes
/// hold as the program's do; checked to be the same rows.
QString plainVisibleBySets(PlainSql& sql, const User& user, const QString& table);
/// A reminder's scan in plain SQL, in the order of entry, and whether the settings switch it on.
struct PlainReminder {
    QString list;
    QString scan;
    bool isOn;
};
/// The contracts' four reminders, for a user who sees the contracts that pass `visible`.
std::vector<PlainReminder> plainContractReminders(PlainSql& sql, Date today, const QString& visible);
/// The office suite converting a file to the 97 format into `folder`, run as plainly as it can be: by its own
/// command line, on a settings folder kept from run to run.
void convertPlainly(const QString& path, const QString& folder);
/// The program's case-blind search for a part of a text, by LIKE: stock SQLite folds the case of Latin letters only,
/// so each spelling of the text is tried.
QString plainContains(const QString& column, const QString& text);

// The measurements, each named for its line.
Figure start();
Figure open();
Figure search();
/// Moving down the assignments journal over 100,000, against a stock table and plain SQL; and against the same over
/// 1,000.
Figure step();
Figure stepGrowth();
Figure write();
/// Issuing an office file's number where the contracts' rows name 20,000 documents, against the same reads in plain
/// code and SQL.
Figure number();
Figure storedName();
Figure exportJournal();
Figure memory();
/// Peak memory of exporting the contracts journal, over that of browsing it first in the same process.
Figure exportMemory();
Figure growth();
/// The month list of 10,000 powers of attorney, against writing the same package by the libraries alone; and
/// against the same list of 1,000.
Figure document();
Figure documentGrowth();
/// The correspondence journal's table document of its incoming page over 10,000 documents, the same two ways; and a
/// table document of 10,000 rows made up by the bench, against one of 1,000.
Figure tableDocument();
Figure tableDocumentGrowth();
/// The T-2 of an employee with 50 rows in each section, against writing the same package by the libraries alone.
Figure personalCard();
Figure pick();
/// The first entry into the contracts over 100,000 for the sample's first account, with nothing due and with a
/// third due, through each list to the journal.
Figure reminders();
Figure totals();
/// `step` and `step-growth` in the contracts journal, with its count captions.
Figure stepWithCounts();
Figure stepWithCountsGrowth();
/// Leaving the counterparty card's box of a name that is declined, and of a plain field.
Figure leaveName();
Figure leaveField();
Figure openContracts();
/// The slowest letter of a live search in the contracts journal.
Figure searchContracts();
/// A click on the header of a text column in the contracts journal.
Figure sort();
/// The same three for the sample's first account, which sees about a quarter of the contracts; opening again the
/// assignments journal too.
Figure restrictedOpen();
Figure restrictedSort();
Figure restrictedSearch();
/// Anonymous memory of the contracts journal over 1,000,000 contracts worked through, over the menu's, in bytes a
/// row, for both users.
Figure rowMemory();
/// The third letter of a live search over 1,000,000 contracts, against the same three letters typed at once.
Figure searchNarrowing();
/// The size of the million contracts' file with the program's indexes, over that of the same data without them.
Figure indexGrowth();
/// The first entry into the contracts with a third of them due, through each list to the journal.
Figure due();
/// The first entry into the million contracts, before the check after start has ended.
Figure firstEntry();
/// From the start of the program on a folder that it has never opened to its first entry into the contracts.
Figure firstStart();
/// A page down in the list of due contracts, against a stock table and plain SQL; and against a page down in the
/// journal over the same contracts.
Figure duePage();
Figure duePageAgainstJournal();
/// The first entry into the complaints over 100,000, for a restricted user with a few due, to the painted reminder.
Figure complaints();
/// Moving to a month's period of the schedule over 100,000 hearings, to its hearings painted in their order, against
/// plain SQL and a stock table.
Figure hearings();

/// The claims journal over 100,000 claims opened and stepped through, against plain SQL and a stock table; and its
/// opening and its steps against those of the assignments journal.
Figure claims();
Figure claimsWide();
/// The offers journal over 100,000 offers stepped through, against a stock table and plain SQL; and against the
/// same over 1,000.
Figure offers();
Figure offersGrowth();

/// The entry into the employees over 10,000 of them, with the fourteen reminders on, to the last list of those due
/// painted, against plain SQL reading the same rows.
Figure hrEntry();

/// The full report on an employee with 50 rows in each list, against writing the same package by the libraries
/// alone; and against one with 5.
Figure fullReport();
Figure fullReportGrowth();

/// The correspondence journal over 100,000 documents of each kind, from the menu to its first page painted with its
/// rows and then each other page by its tab, against plain SQL reading the same ids and stock tables.
Figure correspondenceOpen();
/// The outgoing page's case-blind search among the five recipients of 100,000 documents, against plain SQL reading
/// those columns.
Figure correspondenceSearch();

/// Moving down the journal of that menu item over 100,000 records, against the same over 1,000.
Figure stepThrough(const QString& menuItem, sample::Register large);
/// The same, against a stock table stepping through a copy of what the journal shows, and plain SQL reading each
/// record that comes into sight.
Figure plainStepThrough(const QString& menuItem, sample::Register large, const QString& table);
/// As many steps down a journal as `stepThrough` takes, from a third of the way down.
constexpr int journalSteps = 40; // enough to scroll, and to need more rows
Trial stepping(Rig& rig, const QString& menuItem);
/// The same steps by `key` in a stock table over a copy of what `grid` shows from its current row on, each with
/// plain SQL reading the records of `table` that come into sight.
Trial plainStepping(const Grid& grid, PlainSql& sql, const QString& table, Qt::Key key, int steps);
/// From the menu to the journal painted with all its rows, which are so many; closed again before the next run.
Trial opening(Rig& rig, const QString& menuItem, int rows);
/// From the menu to the painted journal of 100,000 records of `table` that pass `where`, ordered by `key`, against
/// reading the same ids by plain SQL and showing a screenful of them in a stock table.
Figure openAgainstStockTable(const QString& folder, const QString& menuItem, const QString& table, const QString& where,
                             const QString& key);

/// The same package as the one at `path`, written to another file by the zip and XML libraries alone: each of its
/// XML parts as a tree of the XML library, saved, and each stored in the zip file.
class PlainPackage {
public:
    explicit PlainPackage(const QString& path);
    ~PlainPackage();
    Q_DISABLE_COPY_MOVE(PlainPackage)
    void write(const QString& path) const;

private:
    struct Part;
    std::vector<std::unique_ptr<Part>> m_parts;
};

/// The contracts that the journal shows, in plain SQL: the sample hides none, and signs nobody in.
inline const QString shownContracts = "_deleted = 0 AND NOT kll";
/// The contracts journal's order in plain SQL, as the sample's settings have it: by the number in the registration
/// number. The program's order ends in the collation of its own, which gives the same order for these numbers.
/// As the journal keeps it: the text by its stored Russian key.
inline const QString registrationOrder = "CAST(fullnom AS INTEGER), length(fullnom), _sort_fullnom";

constexpr int manyRecords = 100'000;
constexpr int millionRecords = 1'000'000;

/// Stops the bench unless the workbook that the program wrote holds all these rows after its title and header.
void checkHoldsEveryRow(const QString& path, int rows, const QString& lastRow);

} // namespace tarvel::bench
