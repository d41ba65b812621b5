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

/// The table of the sets of the table's slots.
void addMissingSets(const SlotSet& set, const Structure& present, std::vector<Sql>& statements)
{
    if (present.contains(set.sets()))
        return;
    QStringList columns{"_id INTEGER PRIMARY KEY"};
    QStringList names;
    for (const AnyField* slot : set.fields()) {
        columns += quoted(slot->name()) + " TEXT NOT NULL";
        names += quoted(slot->name());
    }
    statements.push_back(
        {QString("CREATE TABLE %1 (%2, UNIQUE (%3))").arg(quoted(set.sets()), columns.join(", "), names.join(", "))});
}

/// Our triggers of the table as the schema declares them, in place of those that differ, and what the rows lack that
/// the triggers would have kept.
void addMissingTriggers(const Table& table, const Structure& present, std::vector<Sql>& statements)
{
    const std::vector<Trigger> triggers = derivingTriggers(table);
    // One of the former spelling keeps the same values, and is spelt anew after the check (`respelling`).
    const auto stands = [&](const Trigger& trigger) {
        const QString held = present.value(trigger.name);
        return held == trigger.statement || held == formerSpelling(trigger.statement);
    };
    if (std::ranges::all_of(triggers, stands))
        return;
    // Before the triggers, which would look again at every row that it writes.
    std::ranges::copy(fillDerived(table), std::back_inserter(statements));
    for (const Trigger& trigger : triggers) {
        if (stands(trigger))
            continue;
        if (present.contains(trigger.name))
            statements.push_back({"DROP TRIGGER " + quoted(trigger.name)});
        statements.push_back({trigger.statement});
    }
}

/// Our triggers of the table that the schema no longer declares, which would keep what nothing reads.
void dropStaleTriggers(const Table& table, const QStringList& present, std::vector<Sql>& statements)
{
    const std::vector<Trigger> declared = derivingTriggers(table);
    for (const QString& name : present) {
        if (isDerivingTrigger(name) && std::ranges::find(declared, name, &Trigger::name) == declared.end())
            statements.push_back({"DROP TRIGGER " + quoted(name)});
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

QString createIndex(const QString& table, const QString& name, const QStringList& columns, bool ofDeleted = false)
{
    return QString("CREATE INDEX %1 ON %2 (%3) WHERE _deleted %4 0")
        .arg(quoted(name), quoted(table), columns.join(", "), ofDeleted ? "<>" : "=");
}

/// As `FileName::namesSomething` asks for them.
QString createNamedIndex(const QString& table, const QString& name, const QString& column)
{
    return QString("CREATE INDEX %1 ON %2 (%3) WHERE %3 <> ''").arg(quoted(name), quoted(table), column);
}

QString createIndex(const QString& table, const IndexColumns& index)
{
    return index.ofNamed ? createNamedIndex(table, index.name, index.columns.front())
                         : createIndex(table, index.name, index.columns, index.ofDeleted);
}

void addMissingIndexes(const Table& table, const Structure& present, std::vector<Sql>& statements)
{
    for (const IndexColumns& index : table.indexes()) {
        if (!present.contains(index.name))
            statements.push_back({createIndex(table.name(), index)});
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
    if (terms.size() == 1 && statement == createNamedIndex(table, name, terms.front()))
        return name == namedIndexName(table, terms.front());
    if (!terms.isEmpty() && statement == createIndex(table, name, terms, true))
        return name == deletedIndexName(table, terms);
    if (terms.isEmpty() || statement != createIndex(table, name, terms))
        return false;
    if (name == plainIndexName(table, terms))
        return true;
    QStringList named = terms;
    return named.removeAll("_id") == 1 && named.removeAll("_deleted") == 1 && terms.endsWith("_deleted")
           && name == orderIndexName(table, named);
}

/// An index that the file holds: its name and the statement that made it.
struct PresentIndex {
    QString name;
    QString statement;
};

/// Our indexes of the table that the schema no longer declares, which would take room and slow every write.
void dropStaleIndexes(const Table& table, const QList<PresentIndex>& present, std::vector<Sql>& statements)
{
    for (const PresentIndex& index : present) {
        if (std::ranges::find(table.indexes(), index.name, &IndexColumns::name) == table.indexes().end()
            && isOurs(table.name(), index.name, index.statement))
            statements.push_back({"DROP INDEX " + quoted(index.name)});
    }
}

} // namespace

std::vector<Sql> missingStructure(Connection& connection, const Schema& schema)
{
    indexHeldNumbers(schema);
    Structure present;
    QHash<QString, QStringList> triggersOn;
    // One walk through the file's structure for all the tables: it holds many hundred statements, some of them long.
    QHash<QString, QList<PresentIndex>> indexesOn;
    connection.run({"SELECT name, sql, type, tbl_name FROM sqlite_master"}, {}, [&](const Result& row) {
        const QString name = fromValue<QString>(row.value(0));
        const QString statement = fromValue<QString>(row.value(1));
        const QString type = fromValue<QString>(row.value(2));
        present.insert(name, statement);
        if (type == u"trigger")
            triggersOn[fromValue<QString>(row.value(3))] += name;
        else if (type == u"index" && !statement.isEmpty()) // an automatic index has no statement
            indexesOn[fromValue<QString>(row.value(3))].push_back({name, statement});
    });

    std::vector<Sql> statements;
    if (!present.contains(staleMarks))
        statements.push_back(createStaleMarks());
    for (const Table* table : schema.tables()) {
        const Sql create = createTable(*table);
        if (!present.contains(table->name()))
            statements.push_back(create);
        else if (present[table->name()] != create.text)
            addMissingColumns(*table, connection, statements);
        if (table->slotSet())
            addMissingSets(*table->slotSet(), present, statements);
        addMissingTriggers(*table, present, statements);
        if (present.contains(table->name())) {
            dropStaleIndexes(*table, indexesOn.value(table->name()), statements);
            dropStaleTriggers(*table, triggersOn.value(table->name()), statements);
        }
        addMissingIndexes(*table, present, statements);
    }
    return statements;
}

std::vector<Sql> respelling(Connection& connection, const Schema& schema)
{
    Structure present;
    connection.run({"SELECT name, sql FROM sqlite_master WHERE type = 'trigger'"}, {}, [&](const Result& row) {
        present.insert(fromValue<QString>(row.value(0)), fromValue<QString>(row.value(1)));
    });
    std::vector<Sql> statements;
    for (const Table* table : schema.tables()) {
        for (const Trigger& trigger : derivingTriggers(*table)) {
            const QString held = present.value(trigger.name);
            if (held != trigger.statement && held == formerSpelling(trigger.statement)) {
                statements.push_back({"DROP TRIGGER " + quoted(trigger.name)});
                statements.push_back({trigger.statement});
            }
        }
    }
    return statements;
}

} // namespace tarvel
