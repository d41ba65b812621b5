#pragma once

#include "core/clock.h"
#include "core/error.h"
#include "store/expr.h"
#include "store/id_list.h"
#include "store/lock_wait.h"

#include <QHash>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

struct sqlite3;
struct sqlite3_stmt;

namespace tarvel {

QString quoted(const QString& identifier);

/// What a user can do about a damaged container.
inline const QString damageAdvice =
    "Восстановите данные из резервной копии (Сервис → Загрузка из резервной копии) или обратитесь к администратору.";

/// One row of a statement's result, valid during the call that receives it.
class Result {
public:
    explicit Result(sqlite3_stmt* statement) : m_statement(statement) {}

    qint64 number(int column) const;
    Value value(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* m_statement;
};

/// The one class that talks to SQLite. A statement is always run to its end, so no lock outlives a call.
class Connection {
public:
    enum class Mode { Existing, Create };
    /// What a statement waits for: another writer, or readers that must finish before a commit.
    enum class Blocker { Writer, Readers };
    /// Shows a wait for the lock and returns when `again`, which tries once without waiting, has found it done.
    /// `again` throws when the whole wait is past; the waiter throws to give up.
    using Waiter = std::function<void(LockWait, Blocker, const std::function<Retry()>& again)>;

    /// Opening reads the schema, which may wait for the file: `stop` cuts that wait short, and later ones as
    /// `stopWhen` does. Its waits are measured by `clock`, and sleep by it, unless told another (`useClock`).
    Connection(QString path, Mode mode, std::chrono::milliseconds lockWait, std::stop_token stop = {},
               const Clock& clock = Clock::system());
    /// Sets SQLite up, which only counts before its first use: opening a connection does it first.
    static void setUpLibrary();
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    /// `table` is named in the message of a failure.
    void run(const Sql& sql, const QString& table = {}, const std::function<void(const Result&)>& onRow = {});
    /// The first column of every row, as row ids: for the ids of a whole journal, read without a call for each.
    IdList ids(const Sql& sql, const QString& table = {});
    /// The first column of the last row; 0 when there is none.
    Value scalar(const Sql& sql, const QString& table = {});

    /// Transactions nest. When SQLite gives one up by itself, as it may on a full disk, every statement fails until
    /// the outermost level has been left: otherwise the remaining steps would be stored without the earlier ones.
    void begin();
    void commit();
    void rollBack();
    /// Leaves the connection as though the write whose wait is shown had never begun: for an end that cannot return
    /// to it, and writes anew.
    void abandonWait();
    bool inTransaction() const { return m_depth > 0; }

    qint64 lastInsertedId() const;
    int changedRows() const;

    /// Replaces the whole content of `target` with this database, as of one moment, in one transaction.
    void copyInto(Connection& target);

    const QString& path() const { return m_path; }
    /// What a connection's page cache may hold when it reads the same pages again.
    enum class Pages {
        // SQLite's small default, for reads that meet each page about once: the store's own connection too, whose
        // lists fetch a screenful at a time, and whose cache every other workstation's commit empties
        Few,
        Searched, // a small container whole: a worker's connection that searches reads it again at the next letter
    };
    /// Holding fewer pages than before drops those beyond the new bound.
    void keepPages(Pages pages);
    /// Frees the pages cached, unless they are a small container whole: those of a spare connection only stay, since
    /// its next read meets each page about once.
    void letPagesGo();
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }
    void useClock(const Clock& clock) { m_clock = &clock; }
    const Clock& clock() const { return *m_clock; }
    std::chrono::milliseconds lockWait() const { return m_lockWait; }
    /// A statement outside a transaction, of a person's request (`Request`), that has waited `after` for the lock goes
    /// on waiting in `waiter`, which must not use this connection for writing meanwhile. A read asked for meanwhile
    /// tries once, and a write is refused. Any other statement only glances: it never holds the window up.
    void showWaits(std::chrono::milliseconds after, Waiter waiter);
    /// Told true when a statement of a connection that shows waits has found the file busy and given up, and false
    /// when one has found it free again.
    void onBusy(std::function<void(bool busy)> told) { m_onBusy = std::move(told); }
    /// Whether the last statement gave up on a busy file, and none has found it free since.
    bool foundBusy() const { return m_foundBusy; }
    /// Every statement fails soon once a stop has been asked for.
    void stopWhen(std::stop_token stop);
    /// Runs `steps` until they end without a write of the window's thread having begun meanwhile: a commit waits for
    /// every read, and a write for the one before it. Steps that meet one stop soon, and roll back what they began, so
    /// that they let go of the file; `afterGivingWay` returns when they may be taken again, and says whether they are
    /// to give way again or be run to their end.
    void givingWayToWrites(const std::function<void()>& steps, const std::function<bool()>& afterGivingWay);
    /// How many transactions of the window's thread wait for the write lock or hold it.
    static int writesInProgress();
    /// After a stop: no longer stops, ends the read that the stop left open, and says whether the connection can
    /// serve again as if new.
    bool recoverFromStop();
    /// How long its statements have slept in all, waiting for other connections' locks: what they held its thread up.
    std::chrono::microseconds slept() const { return m_slept; }
    /// Some statement has found the file damaged.
    bool sawDamage() const { return m_sawDamage; }

private:
    int execute(const Sql& sql, const QString& table, const std::function<void(const Result&)>& onRow);
    /// Prepares and binds the statement, and gives it to `steps`, which returns SQLite's last code.
    int withStatement(const Sql& sql, const QString& table, const std::function<int(sqlite3_stmt*)>& steps);
    void lockFor(const char* sql, Blocker blocker);
    /// Runs `statement`, which returns SQLite's last code, and waits as `showWaits` says while it finds the file busy.
    void patiently(LockWait what, Blocker blocker, const QString& table, const std::function<int()>& statement);
    /// Runs it once, waiting for the lock at most `patience` if given.
    void once(const QString& table, const std::function<int()>& statement,
              std::optional<std::chrono::milliseconds> patience);
    void noteBusy(bool busy);
    /// Logs a wait that has given up, once for each time that the file is found busy.
    void logGiveUp();
    /// An end's wait without a window, whose giving up has the rest of the end glance.
    static void unseen(const std::function<void()>& wait);
    /// SQLite's code, with the statement in `statement` when it is 0.
    int prepare(const QString& text, sqlite3_stmt*& statement);
    FileRefusal failure(int code, const QString& table) const;
    /// Busy when the file is, else what `failure` gives.
    [[noreturn]] void fail(int code, const QString& table) const;
    bool waitForLock(int attempts);
    /// How long until the next look at the lock, the less the longer it has been waited for.
    std::chrono::microseconds nextLook(std::chrono::milliseconds waited) const;
    /// Sleeps a little, the less the more urgent, and counts it.
    void doze(qint64 urgency);
    /// Whether the statement under way is to stop, asked of it every so many steps.
    bool stopsNow();
    void endWriting();
    qint64 cachedKibibytes(Pages pages) const;

    QString m_path;
    static constexpr qint64 defaultCachedKibibytes = 2000; // what SQLite starts with
    qint64 m_cachedKibibytes = defaultCachedKibibytes;
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
    QHash<QString, size_t> m_idsFound; // by `ids`, the last time that each statement ran
    std::chrono::milliseconds m_lockWait;
    std::optional<std::chrono::milliseconds> m_patience; // of the statement that runs now, when shorter
    std::chrono::milliseconds m_shownAfter{};
    Waiter m_waiter;
    bool m_showing = false;
    bool m_foundBusy = false;
    bool m_busyLogged = false; // since the file was found busy
    std::function<void(bool busy)> m_onBusy;
    std::chrono::milliseconds m_waitedBefore{}; // by a shown wait, before the statement that runs now
    LockWait m_waitingFor = LockWait::Read; // by the statement that runs now
    const Clock* m_clock;
    std::optional<Clock::Steady> m_waitingSince; // the last statement that found the file busy began to wait
    std::chrono::microseconds m_slept{};
    std::stop_token m_stop;
    bool m_writing = false; // counted among the window's writes
    bool m_givingWay = false;
    bool m_gaveWay = false;
    mutable bool m_sawDamage = false;
    int m_depth = 0;
};

} // namespace tarvel
