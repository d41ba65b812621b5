/*
 * Opens a second SQLite connection to the program's data file, takes real locks with it and tells
 * the test clock about them. `hold` and `holdForWriting` begin a transaction that `letGo` rolls
 * back, at once or from the clock's callback. The other methods hash the file or its tables, so
 * that a test can compare them before and after an action.
 */
#include "support/other_workstation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QVariant>

#include <variant>

namespace tarvel {
namespace {

QString textOf(const Result& row, int column)
{
    return std::visit([](const auto& value) { return QVariant(value).toString(); }, row.value(column));
}

} // namespace

OtherWorkstation::OtherWorkstation(const QString& path, TestClock& clock)
    : m_connection(path, Connection::Mode::Existing, std::chrono::milliseconds(0)), m_clock(clock)
{}

OtherWorkstation::~OtherWorkstation()
{
    letGo();
}

void OtherWorkstation::hold()
{
    // An exclusive transaction shuts out readers too, whereas the immediate one in
    // `holdForWriting` only keeps others from writing.
    m_connection.run({"BEGIN EXCLUSIVE"});
    m_holds = true;
    m_clock.setHeldElsewhere(true);
}

void OtherWorkstation::holdForWriting()
{
    m_connection.run({"BEGIN IMMEDIATE"});
    m_holds = true;
    m_clock.setHeldElsewhere(true);
}

void OtherWorkstation::letGo()
{
    m_clock.freeAfter({}, {});
    // The exchange lets just one caller go on, even if the test and a waiting thread both let go.
    // A second ROLLBACK would have no transaction to end. It also makes the destructor's call
    // harmless when nothing is held.
    if (!m_holds.exchange(false))
        return;
    m_clock.setHeldElsewhere(false);
    m_connection.run({"ROLLBACK"});
}

void OtherWorkstation::letGoWithin(std::chrono::microseconds span)
{
    m_clock.freeAfter(span, [this] { letGo(); });
}

void OtherWorkstation::write()
{
    // Each row gets the value that it has, so the hashes of the table's contents stay equal
    // although SQLite writes to the file.
    m_connection.run({"UPDATE nast SET kl = kl"});
}

QByteArray OtherWorkstation::checksumBesideTheLog()
{
    return checksumOf(tablesBesideTheLog());
}

// Sorted by name, so that the combined hash does not depend on the order in which the tables were
// made.
QStringList OtherWorkstation::tablesBesideTheLog()
{
    QStringList tables;
    // SQLite's own tables, as the counters of new ids, change with the log's rows.
    m_connection.run({"SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'syslog' "
                      "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY name"},
                     {}, [&](const Result& row) { tables += textOf(row, 0); });
    return tables;
}

QByteArray OtherWorkstation::contentsOf(const QString& table)
{
    QStringList columns;
    // Builds one expression per column, leaving out an INTEGER primary key. Columns a and b end up
    // as quote("a") || ',' || quote("b"). `quote` also turns NULL into the text NULL; a bare NULL
    // would make the whole joined row NULL.
    m_connection.run({QString("SELECT 'quote(\"' || name || '\")' FROM pragma_table_info('%1') "
                              "WHERE NOT (pk = 1 AND upper(type) = 'INTEGER')")
                          .arg(table)},
                     {}, [&](const Result& row) { columns += textOf(row, 0); });
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Sorting by the row's own text makes the order of insertion irrelevant, unlike in
    // `checksumOf`, which follows the rowid.
    m_connection.run({QString("SELECT %1 AS row FROM \"%2\" ORDER BY row").arg(columns.join(" || ',' || "), table)}, {},
                     [&](const Result& row) { hash.addData(textOf(row, 0).toUtf8()); });
    return hash.result();
}

QByteArray OtherWorkstation::checksumOf(const QStringList& tables)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : tables) {
        // The name goes into the hash as well, so the same rows moved to another table give
        // another result. The order of `tables` counts too.
        hash.addData(table.toUtf8());
        // Each row as one text, in the order of its rowid: quote() tells a number from a text that reads the same.
        QStringList columns;
        m_connection.run({QString("SELECT 'quote(\"' || name || '\")' FROM pragma_table_info('%1')").arg(table)}, {},
                         [&](const Result& row) { columns += textOf(row, 0); });
        m_connection.run({QString("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns.join(" || ',' || "), table)}, {},
                         [&](const Result& row) { hash.addData(textOf(row, 0).toUtf8()); });
    }
    return hash.result();
}

QByteArray OtherWorkstation::checksum() const
{
    QFile file(m_connection.path());
    // An unreadable file gives an empty array, which cannot equal a real hash of 32 bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace tarvel
