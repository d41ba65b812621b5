#pragma once

#include "core/error.h"
#include "store/expr.h"

#include <QElapsedTimer>
#include <QHash>

#include <chrono>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace tarvel {

QString quoted(const QString& identifier);

/// One row of a statement's result, valid during the call that receives it.
class Result {
public:
    explicit Result(sqlite3_stmt* statement) : m_statement(statement) {}

    qint64 number(int column) const;
    Value value(int column) const;

private:
    sqlite3_stmt* m_statement;
};

/// The one class that talks to SQLite. A statement is always run to its end, so no lock outlives a call.
class Connection {
public:
    enum class Mode { Existing, Create };

    Connection(QString path, Mode mode, std::chrono::milliseconds lockWait);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    /// `table` is named in the message of a failure.
    void run(const Sql& sql, const QString& table = {}, const std::function<void(const Result&)>& onRow = {});
    /// The first column of the last row; 0 when there is none.
    Value scalar(const Sql& sql, const QString& table = {});

    /// Transactions nest. When SQLite gives one up by itself, as it may on a full disk, every statement fails until
    /// the outermost level has been left: otherwise the remaining steps would be stored without the earlier ones.
    void begin();
    void commit();
    void rollBack();
    bool inTransaction() const { return m_depth > 0; }

    qint64 lastInsertedId() const;
    int changedRows() const;

    /// Replaces the whole content of `target` with this database, as of one moment, in one transaction.
    void copyInto(Connection& target);

    const QString& path() const { return m_path; }
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

private:
    sqlite3_stmt* prepared(const QString& text, const QString& table);
    Error failure(int code, const QString& table) const;
    bool waitForLock(int attempts);

    QString m_path;
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
    std::chrono::milliseconds m_lockWait;
    QElapsedTimer m_waiting;
    int m_depth = 0;
};

} // namespace tarvel
