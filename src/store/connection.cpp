#include "store/connection.h"

#include "store/russian.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

#include <sqlite3.h>

namespace tarvel {

namespace {

constexpr qsizetype mostStatements = 200;

QString reason(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "База данных занята другим рабочим местом. Повторите попытку позже.";
    case SQLITE_FULL: return "На диске нет свободного места.";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "Файл базы данных повреждён.";
    case SQLITE_PERM:
    case SQLITE_READONLY: return "Нет права записи в базу данных.";
    case SQLITE_CANTOPEN: return "Не удалось открыть файл базы данных.";
    case SQLITE_IOERR: return "Не удалось прочитать или записать файл базы данных. Проверьте диск и сеть.";
    case SQLITE_ABORT: return "Изменения отменены из-за сбоя при записи. Проверьте место на диске и сеть.";
    default: return "Ошибка базы данных.";
    }
}

int bind(sqlite3_stmt* statement, int index, const Value& value)
{
    if (const auto* number = std::get_if<qint64>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const QByteArray text = std::get<QString>(value).toUtf8();
    return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void doze(qint64 urgency)
{
    QThread::usleep(QRandomGenerator::system()->bounded(4000, 12000) / urgency);
}

} // namespace

QString quoted(const QString& identifier)
{
    return u'"' + identifier + u'"';
}

qint64 Result::number(int column) const
{
    return sqlite3_column_int64(m_statement, column);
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

Connection::Connection(QString path, Mode mode, std::chrono::milliseconds lockWait)
    : m_path(std::move(path)), m_lockWait(lockWait)
{
    auto closeOnFailure = qScopeGuard([this] { sqlite3_close(m_db); });
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    if (const int code = sqlite3_open_v2(m_path.toUtf8().constData(), &m_db, flags, nullptr))
        throw failure(code, {});

    const auto onBusy = [](void* self, int attempts) {
        return int(static_cast<Connection*>(self)->waitForLock(attempts));
    };
    sqlite3_busy_handler(m_db, onBusy, this);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr); // a missing column is an error, not a text
    addRussianText(m_db);
    // The journal mode stays the default rollback journal: WAL cannot work across machines.
    if (const int code = sqlite3_exec(m_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr))
        throw failure(code, {});
    closeOnFailure.dismiss();
}

Connection::~Connection()
{
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void Connection::run(const Sql& sql, const QString& table, const std::function<void(const Result&)>& onRow)
{
    if (inTransaction() && sqlite3_get_autocommit(m_db))
        throw failure(SQLITE_ABORT, table);
    sqlite3_stmt* statement = prepared(sql.text, table);
    const auto release = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    int index = 0;
    for (const Value& value : sql.values) {
        if (const int code = bind(statement, ++index, value))
            throw failure(code, table);
    }
    int code = 0;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow)
            onRow(Result(statement));
    }
    if (code != SQLITE_DONE)
        throw failure(code, table);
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
    if (m_depth == 0 && m_waiting.isValid() && !m_waiting.hasExpired(m_lockWait.count()))
        doze(2);
    // IMMEDIATE takes the write lock now, so that what the steps read stays true until they have written.
    run({m_depth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT nested"});
    ++m_depth;
}

void Connection::commit()
{
    run({m_depth == 1 ? "COMMIT" : "RELEASE nested"});
    --m_depth;
}

void Connection::rollBack()
{
    const auto succeeds = [this](const char* sql) { return sqlite3_exec(m_db, sql, {}, {}, {}) == SQLITE_OK; };
    // A step that cannot be undone alone takes the whole transaction with it. If that is gone already, both fail.
    if (--m_depth == 0 || !succeeds("ROLLBACK TO nested; RELEASE nested"))
        succeeds("ROLLBACK");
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

sqlite3_stmt* Connection::prepared(const QString& text, const QString& table)
{
    if (sqlite3_stmt* known = m_statements.value(text))
        return known;
    if (m_statements.size() >= mostStatements) {
        for (sqlite3_stmt* old : std::exchange(m_statements, {}))
            sqlite3_finalize(old);
    }
    sqlite3_stmt* statement = nullptr;
    if (const int code = sqlite3_prepare_v2(m_db, text.toUtf8().constData(), -1, &statement, nullptr))
        throw failure(code, table);
    m_statements.insert(text, statement);
    return statement;
}

Error Connection::failure(int code, const QString& table) const
{
    QString message = reason(code) + "\n\nФайл: " + QDir::toNativeSeparators(m_path);
    if (!table.isEmpty())
        message += "\nТаблица: " + table;
    // SQLite's words for the code only repeat the reason in English; its own account of the case may say more.
    if (sqlite3_errcode(m_db) == code && qstrcmp(sqlite3_errmsg(m_db), sqlite3_errstr(code)) != 0)
        message += "\nПодробности: " + QString::fromUtf8(sqlite3_errmsg(m_db));
    return Error(message);
}

// The longer one has waited, the more often one tries, so the lock goes round roughly in turn. SQLite's own handler
// does the opposite, and starves whoever has waited longest.
bool Connection::waitForLock(int attempts)
{
    if (attempts == 0)
        m_waiting.start();
    if (m_waiting.hasExpired(m_lockWait.count()))
        return false;
    constexpr qint64 greatestUrgency = 16;
    const bool holdsUpOthers = inTransaction();
    doze(holdsUpOthers ? greatestUrgency : std::min(1 + m_waiting.elapsed() / 100, greatestUrgency));
    return true;
}

} // namespace tarvel
