#include "store/connection.h"

#include "core/heap.h"
#include "core/workers.h"
#include "store/id_table.h"
#include "store/pending.h"
#include "store/russian.h"
#include "store/sqlite_refusal.h"
#include "store/stored_date.h"
#include "store/waiting.h"
#include "store/whole_sum.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <sqlite3.h>

#include <atomic>

namespace tarvel {

namespace {

using namespace std::chrono_literals;

constexpr qsizetype mostStatements = 200;
// A searching connection holds a container of up to this whole. A larger one is only read through again, and a
// cache that it overflows costs more than it saves.
constexpr qint64 mostSearchedBytes = 96 << 20;
/// How long what only shows what it reads waits for the lock: a write of another workstation takes a few
/// milliseconds, and a screenful of cells must still be painted well within a turn of the event loop.
constexpr std::chrono::milliseconds glance = 20ms;

/// Transactions of the window's thread that wait for the write lock or hold it.
std::atomic<int> writesUnderWay = 0;

/// Between two looks at the lock, the shorter the more urgent: random, so that the waiters take turns.
std::chrono::microseconds span(qint64 urgency)
{
    return std::chrono::microseconds(QRandomGenerator::system()->bounded(4000, 12000) / urgency);
}

int bind(sqlite3_stmt* statement, int index, const Bound& bound)
{
    if (const auto* ids = std::get_if<IdSet>(&bound))
        return bindIdSet(statement, index, *ids);
    const Value& value = std::get<Value>(bound);
    if (const auto* number = std::get_if<qint64>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const QByteArray text = std::get<QString>(value).toUtf8();
    return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

using Milliseconds = std::chrono::milliseconds;

} // namespace

QString quoted(const QString& identifier)
{
    return u'"' + identifier + u'"';
}

qint64 Result::number(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool Result::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

Value Result::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return number(column);
    case SQLITE_FLOAT: return sqlite3_column_double(m_statement, column);
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
    }
    }
}

void Connection::setUpLibrary()
{
    // Nothing reads SQLite's memory figures, and keeping them takes one lock for every allocation on every thread:
    // the reminders' scans, each parsing the schema on its new connection, spent a fifth of their time waiting on it.
    static const int unmetered = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(unmetered); // refused once the library is in use, as it is by then for good
}

Connection::Connection(QString path, Mode mode, std::chrono::milliseconds lockWait, std::stop_token stop,
                       const Clock& clock)
    : m_path(std::move(path)), m_lockWait(lockWait), m_clock(&clock), m_stop(std::move(stop))
{
    setUpLibrary();
    auto closeOnFailure = qScopeGuard([this] { sqlite3_close(m_db); });
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    if (const int code = sqlite3_open_v2(m_path.toUtf8().constData(), &m_db, flags, nullptr))
        throw failure(code, {});

    const auto onBusy = [](void* self, int attempts) {
        return int(static_cast<Connection*>(self)->waitForLock(attempts));
    };
    sqlite3_busy_handler(m_db, onBusy, this);
    const auto stopsSoon = [](void* self) { return int(static_cast<Connection*>(self)->stopsNow()); };
    sqlite3_progress_handler(m_db, 1000, stopsSoon, this);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr); // a missing column is an error, not a text
    addRussianText(m_db);
    addIdTable(m_db);
    addWholeSum(m_db);
    addStoredDate(m_db);
    // The journal mode stays the default rollback journal, and nothing is mapped into memory: neither works across
    // machines.
    if (const int code =
            sqlite3_exec(m_db, "PRAGMA synchronous = FULL; PRAGMA mmap_size = 0", nullptr, nullptr, nullptr))
        throw failure(code, {});
    closeOnFailure.dismiss();
}

Connection::~Connection()
{
    if (m_busyLogged)
        noteGivenUpPastAWait(this, false);
    endWriting(); // SQLite rolls back what is left on closing
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void Connection::run(const Sql& sql, const QString& table, const std::function<void(const Result&)>& onRow)
{
    patiently(LockWait::Read, Blocker::Writer, table, [&] { return execute(sql, table, onRow); });
}

int Connection::execute(const Sql& sql, const QString& table, const std::function<void(const Result&)>& onRow)
{
    return withStatement(sql, table, [&](sqlite3_stmt* statement) {
        int code = 0;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (onRow)
                onRow(Result(statement));
        }
        return code;
    });
}

IdList Connection::ids(const Sql& sql, const QString& table)
{
    // A journal's ids read again are mostly as many as before. A list that grows as it reads is copied at each
    // doubling into new memory, which the system hands over a page at a time (about 15 ms for a million ids); a list
    // of that size at once takes its memory once.
    const size_t foundBefore = m_idsFound.value(sql.text);
    IdList ids;
    patiently(LockWait::Read, Blocker::Writer, table, [&] {
        ids = {};
        ids.reserve(foundBefore);
        return withStatement(sql, table, [&](sqlite3_stmt* statement) {
            int code = 0;
            while ((code = sqlite3_step(statement)) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int64(statement, 0));
            return code;
        });
    });
    if (m_idsFound.size() >= mostStatements)
        m_idsFound.clear();
    m_idsFound.insert(sql.text, ids.size());
    ids.fitIfLoose(); // far fewer than the last time, such as a search
    return ids;
}

int Connection::withStatement(const Sql& sql, const QString& table, const std::function<int(sqlite3_stmt*)>& steps)
{
    if (inTransaction() && sqlite3_get_autocommit(m_db))
        throw failure(SQLITE_ABORT, table);
    sqlite3_stmt* statement = nullptr;
    if (const int code = prepare(sql.text, statement))
        return code; // reading the schema may find the file busy too
    const auto release = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    int index = 0;
    for (const Bound& value : sql.values) {
        if (const int code = bind(statement, ++index, value))
            throw failure(code, table);
    }
    return steps(statement);
}

Value Connection::scalar(const Sql& sql, const QString& table)
{
    Value value;
    run(sql, table, [&](const Result& row) { value = row.value(0); });
    return value;
}

void Connection::begin()
{
    // While the lock is in demand, a run of writes leaves gaps: else it takes the lock back before anyone has looked.
    if (m_depth == 0 && m_waitingSince && m_clock->steadyNow() - *m_waitingSince < m_lockWait)
        doze(2);
    // IMMEDIATE takes the write lock now, so that what the steps read stays true until they have written.
    if (m_depth == 0) {
        // A paint under the shown wait of this begin may try another, which is refused and must leave it counted.
        // The window waits for what its thread writes; a worker's write can wait like any other.
        const bool counted = onTheWindowsThread() && !std::exchange(m_writing, true);
        if (counted)
            ++writesUnderWay;
        if (counted && m_waiter)
            AskedWrite::beginning();
        auto notBegun = qScopeGuard([this, counted] {
            if (counted)
                endWriting();
        });
        lockFor("BEGIN IMMEDIATE", Blocker::Writer);
        notBegun.dismiss();
    } else {
        run({"SAVEPOINT nested"});
    }
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 1)
        lockFor("COMMIT", Blocker::Readers); // every reader must have finished
    else
        run({"RELEASE nested"});
    if (--m_depth == 0)
        endWriting();
}

void Connection::endWriting()
{
    if (std::exchange(m_writing, false))
        --writesUnderWay;
}

// A wait that is shown runs the event loop, and so whatever a timer or a paint asks of this connection. Reads are
// harmless; a second write would slip into this one's transaction, or be given up with it.
void Connection::lockFor(const char* sql, Blocker blocker)
{
    if (m_showing)
        throw Error(
            "Изменение не сохранено: ещё не сохранено предыдущее. Повторите попытку, когда оно будет сохранено.");
    patiently(LockWait::Write, blocker, {}, [&] { return execute({sql}, {}, {}); });
}

void Connection::patiently(LockWait what, Blocker blocker, const QString& table, const std::function<int()>& statement)
{
    m_waitingFor = what;
    // A read inside a transaction holds its lock already; a connection that shows no waits is a worker's.
    if (!m_waiter || (what == LockWait::Read && inTransaction()))
        return once(table, statement, m_patience);
    switch (patienceNow(m_showing, m_foundBusy)) {
    case Patience::Unseen: return unseen([&] { once(table, statement, m_lockWait); });
    case Patience::AtOnce: return once(table, statement, 0ms);
    case Patience::Glance: return once(table, statement, glance);
    case Patience::Shown: break;
    }
    const Clock::Steady began = m_clock->steadyNow();
    const auto waited = [&] { return std::chrono::duration_cast<Milliseconds>(m_clock->steadyNow() - began); };
    int code = SQLITE_OK;
    const auto tryFor = [&](std::chrono::milliseconds patience) {
        const QScopedValueRollback shorter(m_patience, std::optional(patience));
        const QScopedValueRollback before(m_waitedBefore, waited());
        code = statement();
        if (code == SQLITE_DONE) {
            noteBusy(false);
            return true;
        }
        if (!isBusy(code) || waited() > m_lockWait) {
            noteBusy(isBusy(code));
            if (isBusy(code))
                logGiveUp();
            fail(code, table);
        }
        return false;
    };
    if (tryFor(m_shownAfter))
        return;
    // A read that prepares a person's write is part of the write: its wait says so, and an end knows it lost one.
    const LockWait waitsFor = AskedWrite::underWay() ? LockWait::Write : what;
    const QScopedValueRollback showing(m_showing, true);
    const ShownWait shown(waitsFor == LockWait::Write, [this] { abandonWait(); });
    try {
        // Each try from the notice's loop only glances, and the time between tries is the event loop's, so that the
        // window answers meanwhile.
        m_waiter(waitsFor, blocker, [&]() -> Retry {
            if (tryFor(0ms))
                return std::nullopt;
            return m_clock->betweenLooks(nextLook(waited()));
        });
    } catch (const Cancelled&) {
        Request::giveUp(); // whoever asked tells of it
        if (!endingUnasked())
            throw;
        // The way out left the loop that showed the wait: it ends promptly rather than sit out the rest of the wait,
        // as the file held it past the wait. What waited is named by whoever wrote it, and the rest of the end only
        // glances.
        Unseen::giveUp();
        shown.givenUpByTheEnd();
        noteBusy(true);
        fail(SQLITE_BUSY, table);
    } catch (const Error&) {
        Request::giveUp();
        throw;
    }
}

void Connection::unseen(const std::function<void()>& wait)
{
    try {
        wait();
    } catch (const Busy&) {
        Unseen::giveUp();
        throw;
    }
}

void Connection::abandonWait()
{
    m_showing = false;
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", {}, {}, {});
    m_depth = 0;
    endWriting();
}

void Connection::once(const QString& table, const std::function<int()>& statement,
                      std::optional<std::chrono::milliseconds> patience)
{
    const QScopedValueRollback shorter(m_patience, patience);
    const int code = statement();
    noteBusy(isBusy(code));
    if (code != SQLITE_DONE)
        fail(code, table);
}

void Connection::noteBusy(bool busy)
{
    if (!busy && m_waiter)
        noteFoundFree();
    if (std::exchange(m_foundBusy, busy) == busy || !m_waiter)
        return;
    m_busyLogged = m_busyLogged && busy;
    if (!busy)
        noteGivenUpPastAWait(this, false);
    if (m_onBusy)
        m_onBusy(busy);
}

// A wait that ends in time is no failure, and a log that named it would read as one. An end says what a busy file
// kept unwritten itself, one line each.
void Connection::logGiveUp()
{
    // What the person is to do next is the message's to say: a choice that the file kept back is kept, not tried again.
    noteGivenUpPastAWait(this, true); // the message that follows tells it
    if (!std::exchange(m_busyLogged, true) && !endingUnasked())
        qWarning("%s",
                 qPrintable(QString(failure(SQLITE_BUSY, {}).message()).replace(busyAdvice, "Ожидание прекращено.")));
}

qint64 Connection::cachedKibibytes(Pages pages) const
{
    const qint64 size = QFileInfo(m_path).size();
    switch (pages) {
    case Pages::Few: break;
    case Pages::Searched:
        if (size <= mostSearchedBytes)
            return std::max(size / 1024, defaultCachedKibibytes);
        break;
    }
    return defaultCachedKibibytes;
}

void Connection::keepPages(Pages pages)
{
    const qint64 kibibytes = cachedKibibytes(pages);
    if (std::exchange(m_cachedKibibytes, kibibytes) != kibibytes)
        run({QString("PRAGMA cache_size = -%1").arg(kibibytes)}); // negative: in KiB
}

void Connection::letPagesGo()
{
    if (m_cachedKibibytes != defaultCachedKibibytes)
        return; // a small container whole, which the next letter of a search reads again
    sqlite3_db_release_memory(m_db);
    giveBackFreedMemory(); // else the pages stay, between what lives on in the heap
}

void Connection::showWaits(std::chrono::milliseconds after, Waiter waiter)
{
    m_shownAfter = after;
    m_waiter = std::move(waiter);
}

void Connection::stopWhen(std::stop_token stop)
{
    m_stop = std::move(stop);
}

void Connection::givingWayToWrites(const std::function<void()>& steps, const std::function<bool()>& afterGivingWay)
{
    for (bool givesWay = true;; givesWay = afterGivingWay()) {
        {
            const QScopedValueRollback giving(m_givingWay, givesWay);
            m_gaveWay = false;
            try {
                steps();
                return;
            } catch (const Error&) {
                if (!m_gaveWay)
                    throw;
            }
        }
    }
}

int Connection::writesInProgress()
{
    return writesUnderWay;
}

bool Connection::stopsNow()
{
    if (m_stop.stop_requested())
        return true;
    // A commit waits for every read to end: a long one would hold up the window that writes.
    if (!m_givingWay || writesUnderWay <= (m_writing ? 1 : 0))
        return false;
    m_gaveWay = true;
    return true;
}

bool Connection::recoverFromStop()
{
    stopWhen({});
    if (m_depth == 0 && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", {}, {}, {});
    return m_depth == 0 && sqlite3_get_autocommit(m_db) && !m_sawDamage;
}

void Connection::rollBack()
{
    const auto succeeds = [this](const char* sql) { return sqlite3_exec(m_db, sql, {}, {}, {}) == SQLITE_OK; };
    // A step that cannot be undone alone takes the whole transaction with it. If that is gone already, both fail.
    const bool outermost = --m_depth == 0;
    if (outermost || !succeeds("ROLLBACK TO nested; RELEASE nested"))
        succeeds("ROLLBACK");
    if (outermost)
        endWriting();
}

qint64 Connection::lastInsertedId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Connection::changedRows() const
{
    return sqlite3_changes(m_db);
}

void Connection::copyInto(Connection& target)
{
    sqlite3_backup* backup = sqlite3_backup_init(target.m_db, "main", m_db, "main");
    if (!backup)
        throw target.failure(sqlite3_errcode(target.m_db), {});
    const int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        throw target.failure(code, {});
}

int Connection::prepare(const QString& text, sqlite3_stmt*& statement)
{
    statement = m_statements.value(text);
    if (statement)
        return SQLITE_OK;
    if (m_statements.size() >= mostStatements) {
        for (sqlite3_stmt* old : std::exchange(m_statements, {}))
            sqlite3_finalize(old);
    }
    if (const int code = sqlite3_prepare_v2(m_db, text.toUtf8().constData(), -1, &statement, nullptr))
        return code;
    m_statements.insert(text, statement);
    return SQLITE_OK;
}

FileRefusal Connection::failure(int code, const QString& table) const
{
    m_sawDamage = m_sawDamage || isDamage(code);
    return refusalOf(m_db, code, m_path, table);
}

void Connection::fail(int code, const QString& table) const
{
    if (isBusy(code))
        throw Busy(failure(code, table).message());
    throw failure(code, table);
}

// The longer one has waited, the more often one tries, so the lock goes round roughly in turn. SQLite's own handler
// does the opposite, and starves whoever has waited longest.
bool Connection::waitForLock(int attempts)
{
    WatchedWaits* const watched = Watching::here();
    const Clock::Steady now = m_clock->steadyNow();
    if (attempts == 0) {
        m_waitingSince = now;
        if (watched) {
            watched->m_waitsFor = m_waitingFor;
            watched->m_foundHeld = true;
        }
    }
    // No patience tries once, not even for the first millisecond.
    const Milliseconds patience = std::min(m_patience.value_or(m_lockWait), m_lockWait);
    const auto waitedHere = std::chrono::duration_cast<Milliseconds>(now - *m_waitingSince);
    if (watched && patience > 0ms && waitedHere > patience)
        watched->m_gaveUp = true;
    if (patience <= 0ms || waitedHere > patience || m_stop.stop_requested() || (watched && watched->m_givenUp))
        return false;
    const std::chrono::microseconds slept = nextLook(m_waitedBefore + waitedHere);
    m_clock->sleep(slept);
    m_slept += slept;
    return true;
}

std::chrono::microseconds Connection::nextLook(std::chrono::milliseconds waited) const
{
    constexpr qint64 greatestUrgency = 16;
    const bool holdsUpOthers = inTransaction();
    return span(holdsUpOthers ? greatestUrgency : std::min<qint64>(1 + waited.count() / 100, greatestUrgency));
}

void Connection::doze(qint64 urgency)
{
    const std::chrono::microseconds slept = span(urgency);
    m_clock->sleep(slept);
    m_slept += slept;
}

} // namespace tarvel
