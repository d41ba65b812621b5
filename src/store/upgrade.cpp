#include "store/upgrade.h"

#include "store/connection.h"
#include "store/russian.h"

#include <QSet>
#include <QStringList>

namespace tarvel {

namespace {

// A default cannot be bound. These values come from our own definitions, never from a user.
QString definition(const AnyField& field)
{
    const Value& initial = field.initial();
    QString text = fromValue<QString>(initial);
    if (std::holds_alternative<QString>(initial))
        text = "TEXT NOT NULL DEFAULT '" + text.replace("'", "''") + "'";
    else if (std::holds_alternative<double>(initial))
        text = "REAL NOT NULL DEFAULT " + QString::number(std::get<double>(initial));
    else
        text = "INTEGER NOT NULL DEFAULT " + text;
    return quoted(field.name()) + u' ' + text;
}

QString definition(const SortKey& key)
{
    const QByteArray initial = russianSortKey(fromValue<QString>(key.text().initial()));
    return quoted(key.column()) + " BLOB NOT NULL DEFAULT X'" + QString::fromLatin1(initial.toHex()) + u'\'';
}

Sql createTable(const Table& table)
{
    QStringList columns{"_id INTEGER PRIMARY KEY AUTOINCREMENT", "_deleted INTEGER NOT NULL DEFAULT 0"};
    for (const AnyField* field : table.fields())
        columns += definition(*field);
    for (const SortKey* key : table.sortKeys())
        columns += definition(*key);
    return {QString("CREATE TABLE %1 (%2)").arg(quoted(table.name()), columns.join(", "))};
}

/// What the file holds under one name of sqlite_master: the statement that made it, with later columns added.
using Structure = QHash<QString, QString>;

void addMissingColumns(const Table& table, Connection& connection, std::vector<Sql>& statements)
{
    QSet<QString> present;
    connection.run({"SELECT name FROM pragma_table_info(?)", {table.name()}}, table.name(),
                   [&](const Result& row) { present += fromValue<QString>(row.value(0)); });
    for (const AnyField* field : table.fields()) {
        if (!present.contains(field->name()))
            statements.push_back({QString("ALTER TABLE %1 ADD %2").arg(quoted(table.name()), definition(*field))});
    }
    for (const SortKey* key : table.sortKeys()) {
        if (present.contains(key->column()))
            continue;
        statements.push_back({QString("ALTER TABLE %1 ADD %2").arg(quoted(table.name()), definition(*key))});
        statements.push_back(fillSortKey(*key, Refill::Every));
    }
}

void addMissingIndexes(const Table& table, const Structure& present, std::vector<Sql>& statements)
{
    for (const IndexColumns& index : table.indexes()) {
        if (!present.contains(index.name)) {
            statements.push_back({QString("CREATE INDEX %1 ON %2 (%3) WHERE _deleted = 0")
                                      .arg(quoted(index.name), quoted(table.name()), index.columns.join(", "))});
        }
    }
}

} // namespace

Sql fillSortKey(const SortKey& key, Refill rows)
{
    const QString table = quoted(key.text().table().name());
    const QString text = quoted(key.text().name());
    const QString column = quoted(key.column());
    QString sql = QString("UPDATE %1 SET %2 = sortkey(%3)").arg(table, column, text);
    if (rows == Refill::Stale)
        sql += QString(" WHERE %1 IS NOT sortkey(%2)").arg(column, text);
    return {sql};
}

Sql trimTexts(const Table& table)
{
    QStringList changes;
    QStringList untrimmed;
    for (const AnyField* field : table.trimmedFields()) {
        const QString text = quoted(field->name());
        changes += QString("%1 = stripped(%1)").arg(text);
        if (const SortKey* key = table.sortKeyOf(*field))
            changes += QString("%1 = sortkey(stripped(%2))").arg(quoted(key->column()), text);
        untrimmed += QString("%1 <> stripped(%1)").arg(text);
    }
    return {QString("UPDATE %1 SET %2 WHERE %3").arg(quoted(table.name()), changes.join(", "), untrimmed.join(" OR "))};
}

std::vector<Sql> missingStructure(Connection& connection, const Schema& schema)
{
    Structure present;
    connection.run({"SELECT name, sql FROM sqlite_master"}, {}, [&](const Result& row) {
        present.insert(fromValue<QString>(row.value(0)), fromValue<QString>(row.value(1)));
    });

    std::vector<Sql> statements;
    for (const Table* table : schema.tables()) {
        const Sql create = createTable(*table);
        if (!present.contains(table->name()))
            statements.push_back(create);
        else if (present[table->name()] != create.text)
            addMissingColumns(*table, connection, statements);
        addMissingIndexes(*table, present, statements);
    }
    return statements;
}

} // namespace tarvel
