#include "store/upgrade.h"

#include "store/connection.h"
#include "store/russian.h"

#include <QSet>
#include <QStringList>

namespace tarvel {

namespace {

/// What the file holds under one name of sqlite_master: the statement that made it, with later columns added.
using Structure = QHash<QString, QString>;

const QString slotSetColumn = quoted(SlotSet::column) + " INTEGER NOT NULL DEFAULT 0";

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
    if (table.slotSet())
        columns += slotSetColumn;
    return {QString("CREATE TABLE %1 (%2)").arg(quoted(table.name()), columns.join(", "))};
}

QString slotNames(const SlotSet& set, const QString& row = {})
{
    QStringList names;
    for (const AnyField* slot : set.fields())
        names += (row.isEmpty() ? "" : row + u'.') + quoted(slot->name());
    return names.join(", ");
}

/// The number of the set that `row`'s slots hold, or NULL while the set is not there.
QString setOf(const SlotSet& set, const QString& row)
{
    QStringList same;
    for (const AnyField* slot : set.fields())
        same += QString("%1 = %2.%1").arg(quoted(slot->name()), row);
    return QString("(SELECT _id FROM %1 WHERE %2)").arg(quoted(set.sets()), same.join(" AND "));
}

/// Keeps the number right in a row that is added or whose slots change, by us or by any other program: the trigger
/// uses nothing but stock SQL, so stock SQLite runs it too.
QString setTrigger(const SlotSet& set, const QString& name, const QString& event)
{
    const QString table = quoted(set.table().name());
    return QString("CREATE TRIGGER %1 AFTER %2 ON %3 WHEN NEW.%4 IS NOT %5 BEGIN "
                   "INSERT OR IGNORE INTO %6 (%7) VALUES (%8); UPDATE %3 SET %4 = %5 WHERE _id = NEW._id; END")
        .arg(quoted(name), event, table, quoted(SlotSet::column), setOf(set, "NEW"), quoted(set.sets()), slotNames(set),
             slotNames(set, "NEW"));
}

struct SetTrigger {
    QString name;
    QString event;
};

std::vector<SetTrigger> setTriggers(const SlotSet& set)
{
    const QString prefix = "_slotset_" + set.table().name();
    return {{prefix + "_insert", "INSERT"},
            {prefix + "_update", "UPDATE OF " + slotNames(set) + ", " + quoted(SlotSet::column)}};
}

/// The table of the sets, its triggers and the numbers that rows written without them lack.
void addMissingSets(const SlotSet& set, const Structure& present, std::vector<Sql>& statements)
{
    if (!present.contains(set.sets())) {
        QStringList columns{"_id INTEGER PRIMARY KEY"};
        for (const AnyField* slot : set.fields())
            columns += quoted(slot->name()) + " TEXT NOT NULL";
        statements.push_back(
            {QString("CREATE TABLE %1 (%2, UNIQUE (%3))").arg(quoted(set.sets()), columns.join(", "), slotNames(set))});
    }
    const std::vector<SetTrigger> triggers = setTriggers(set);
    if (std::ranges::all_of(triggers, [&](const SetTrigger& trigger) { return present.contains(trigger.name); }))
        return;
    // Before the triggers, which would look again at every row that it writes.
    std::ranges::copy(fillSlotSets(set), std::back_inserter(statements));
    for (const SetTrigger& trigger : triggers) {
        if (!present.contains(trigger.name))
            statements.push_back({setTrigger(set, trigger.name, trigger.event)});
    }
}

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
    if (table.slotSet() && !present.contains(SlotSet::column))
        statements.push_back({QString("ALTER TABLE %1 ADD %2").arg(quoted(table.name()), slotSetColumn)});
}

QString createIndex(const QString& table, const QString& name, const QStringList& columns)
{
    return QString("CREATE INDEX %1 ON %2 (%3) WHERE _deleted = 0")
        .arg(quoted(name), quoted(table), columns.join(", "));
}

void addMissingIndexes(const Table& table, const Structure& present, std::vector<Sql>& statements)
{
    for (const IndexColumns& index : table.indexes()) {
        if (!present.contains(index.name))
            statements.push_back({createIndex(table.name(), index.name, index.columns)});
    }
}

/// The terms between the brackets of a CREATE INDEX, split where no bracket or quote is open.
QStringList termsOf(const QString& statement)
{
    const qsizetype open = statement.indexOf(u'(');
    QStringList terms;
    QString term;
    int depth = 0;
    QChar quote;
    for (qsizetype at = open + 1; open >= 0 && at < statement.size(); ++at) {
        const QChar letter = statement[at];
        if (!quote.isNull())
            quote = letter == quote ? QChar() : quote;
        else if (letter == u'\'' || letter == u'"')
            quote = letter;
        else if (letter == u'(')
            ++depth;
        else if (letter == u')' && depth-- == 0)
            return terms << term.trimmed();
        else if (letter == u',' && depth == 0) {
            terms += term.trimmed();
            term.clear();
            continue;
        }
        term += letter;
    }
    return {}; // not a statement that we write
}

/// Whether we made the index: its statement is one that we write, under the name that ours would have.
bool isOurs(const QString& table, const QString& name, const QString& statement)
{
    const QStringList terms = termsOf(statement);
    if (terms.isEmpty() || statement != createIndex(table, name, terms))
        return false;
    if (name == plainIndexName(table, terms))
        return true;
    QStringList named = terms;
    return named.removeAll("_id") == 1 && named.removeAll("_deleted") == 1 && terms.endsWith("_deleted")
           && name == orderIndexName(table, named);
}

/// Our indexes of the table that the schema no longer declares, which would take room and slow every write.
void dropStaleIndexes(Connection& connection, const Table& table, std::vector<Sql>& statements)
{
    connection.run({"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                    {table.name()}},
                   table.name(), [&](const Result& row) {
                       const QString name = fromValue<QString>(row.value(0));
                       if (std::ranges::find(table.indexes(), name, &IndexColumns::name) == table.indexes().end()
                           && isOurs(table.name(), name, fromValue<QString>(row.value(1))))
                           statements.push_back({"DROP INDEX " + quoted(name)});
                   });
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

std::vector<Sql> fillSlotSets(const SlotSet& set)
{
    const QString table = quoted(set.table().name());
    const QString number = setOf(set, table);
    return {{QString("INSERT OR IGNORE INTO %1 (%2) SELECT DISTINCT %2 FROM %3")
                 .arg(quoted(set.sets()), slotNames(set), table)},
            {QString("UPDATE %1 SET %2 = %3 WHERE %2 IS NOT %3").arg(table, quoted(SlotSet::column), number)}};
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
        if (table->slotSet())
            addMissingSets(*table->slotSet(), present, statements);
        if (present.contains(table->name()))
            dropStaleIndexes(connection, *table, statements);
        addMissingIndexes(*table, present, statements);
    }
    return statements;
}

} // namespace tarvel
