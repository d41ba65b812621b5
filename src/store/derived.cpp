#include "store/derived.h"

#include "store/connection.h"
#include "store/russian.h"

#include <QStringList>

namespace tarvel {

namespace {

const QString keyMarksPrefix = "_stale_";
const QString trimPrefix = "_trim_";
const QString setPrefix = "_slotset_";

QString literal(const QString& text)
{
    return u'\'' + QString(text).replace("'", "''") + u'\'';
}

/// The letters that QString::trimmed drops, which SQL's trim() is given: its default drops blanks alone, and would
/// keep the line ends and hard blanks of pasted text.
const std::vector<char16_t>& blankLetters()
{
    static const std::vector<char16_t> letters = [] {
        std::vector<char16_t> found;
        for (char32_t letter = 0; letter <= 0xffff; ++letter) {
            if (QChar::isSpace(letter))
                found.push_back(char16_t(letter));
        }
        return found;
    }();
    return letters;
}

/// Written out as one literal: every connection parses each trigger that holds them, and char() of their codes, as
/// files made earlier have it, made the whole schema take half as long again to read.
const QString& blanks()
{
    static const QString list = [] {
        QString letters;
        for (const char16_t letter : blankLetters())
            letters += QChar(letter);
        return literal(letters);
    }();
    return list;
}

const QString& formerBlanks()
{
    static const QString list = [] {
        QStringList codes;
        for (const char16_t letter : blankLetters())
            codes += QString::number(letter);
        return "char(" + codes.join(", ") + u')';
    }();
    return list;
}

QString blobLiteral(const QByteArray& bytes)
{
    return "X'" + QString::fromLatin1(bytes.toHex()) + u'\'';
}

/// A slot's value in `row` as the store keeps it.
QString kept(const AnyField& slot, const QString& row)
{
    const QString value = row + u'.' + quoted(slot.name());
    return slot.table().keepsTrimmed(slot) ? QString("trim(%1, %2)").arg(value, blanks()) : value;
}

QString fieldNames(const std::vector<const AnyField*>& fields)
{
    QStringList names;
    for (const AnyField* field : fields)
        names += quoted(field->name());
    return names.join(", ");
}

QString slotNames(const SlotSet& set)
{
    return fieldNames(set.fields());
}

/// The number of the set that `row`'s slots hold as the store keeps them, or NULL while the set is not there.
QString setOf(const SlotSet& set, const QString& row)
{
    QStringList same;
    for (const AnyField* slot : set.fields())
        same += QString("%1 = %2").arg(quoted(slot->name()), kept(*slot, row));
    return QString("(SELECT _id FROM %1 WHERE %2)").arg(quoted(set.sets()), same.join(" AND "));
}

/// The number of the set that a row of the table holds, in a statement over the whole table.
QString setOfTable(const SlotSet& set)
{
    QStringList same;
    const QString table = quoted(set.table().name());
    for (const AnyField* slot : set.fields())
        same += QString("%1 = %2.%1").arg(quoted(slot->name()), table);
    return QString("(SELECT _id FROM %1 WHERE %2)").arg(quoted(set.sets()), same.join(" AND "));
}

/// Keeps the number right in a row that is added or whose slots change, by us or by any other program, from the
/// slots as the store keeps them: the trim of a slot may come before or after it.
Trigger setTrigger(const SlotSet& set, const QString& name, const QString& event)
{
    QStringList values;
    for (const AnyField* slot : set.fields())
        values += kept(*slot, "NEW");
    const QString table = quoted(set.table().name());
    return {name, QString("CREATE TRIGGER %1 AFTER %2 ON %3 WHEN NEW.%4 IS NOT %5 BEGIN "
                          "INSERT OR IGNORE INTO %6 (%7) VALUES (%8); UPDATE %3 SET %4 = %5 WHERE _id = NEW._id; END")
                      .arg(quoted(name), event, table, quoted(SlotSet::column), setOf(set, "NEW"), quoted(set.sets()),
                           slotNames(set), values.join(", "))};
}

void addSetTriggers(const SlotSet& set, std::vector<Trigger>& triggers)
{
    const QString prefix = setPrefix + set.table().name();
    triggers.push_back(setTrigger(set, prefix + "_insert", "INSERT"));
    triggers.push_back(
        setTrigger(set, prefix + "_update", "UPDATE OF " + slotNames(set) + ", " + quoted(SlotSet::column)));
}

/// Drops the blanks around the texts that another program writes into fields kept trimmed.
void addTrimTriggers(const Table& table, std::vector<Trigger>& triggers)
{
    const std::vector<const AnyField*>& fields = table.trimmedFields();
    if (fields.empty())
        return;
    QStringList untrimmed;
    QStringList changes;
    for (const AnyField* field : fields) {
        untrimmed += QString("NEW.%1 <> %2").arg(quoted(field->name()), kept(*field, "NEW"));
        changes += QString("%1 = %2").arg(quoted(field->name()), kept(*field, "NEW"));
    }
    const QString name = quoted(table.name());
    const auto trigger = [&](const QString& suffix, const QString& event) {
        const QString triggerName = trimPrefix + table.name() + suffix;
        triggers.push_back(
            {triggerName, QString("CREATE TRIGGER %1 AFTER %2 ON %3 WHEN %4 BEGIN "
                                  "UPDATE %3 SET %5 WHERE _id = NEW._id; END")
                              .arg(quoted(triggerName), event, name, untrimmed.join(" OR "), changes.join(", "))});
    };
    trigger("_insert", "INSERT");
    trigger("_update", "UPDATE OF " + fieldNames(fields));
}

/// Marks a row whose text another program wrote without its key: a new row whose key is the blank one beside a text
/// that is not, or a text changed while its key stayed. Our own writes write the key with the text.
void addKeyTriggers(const Table& table, std::vector<Trigger>& triggers)
{
    const std::vector<const SortKey*>& keys = table.sortKeys();
    if (keys.empty())
        return;
    QStringList added;
    QStringList changed;
    std::vector<const AnyField*> texts;
    for (const SortKey* key : keys) {
        const QString text = quoted(key->text().name());
        const QString column = quoted(key->column());
        const QString initial = fromValue<QString>(key->text().initial());
        added += QString("(NEW.%1 IS %2 AND NEW.%3 IS NOT %4)")
                     .arg(column, blobLiteral(russianSortKey(initial)), text, literal(initial));
        changed += QString("(NEW.%1 IS NOT OLD.%1 AND NEW.%2 IS OLD.%2)").arg(text, column);
        texts.push_back(&key->text());
    }
    const QString name = quoted(table.name());
    const auto trigger = [&](const QString& suffix, const QString& event, const QStringList& when) {
        const QString triggerName = keyMarksPrefix + table.name() + suffix;
        triggers.push_back({triggerName, QString("CREATE TRIGGER %1 AFTER %2 ON %3 WHEN %4 BEGIN "
                                                 "INSERT INTO %5 (\"table\", \"row\") VALUES (%6, NEW._id); END")
                                             .arg(quoted(triggerName), event, name, when.join(" OR "),
                                                  quoted(staleMarks), literal(table.name()))});
    };
    trigger("_insert", "INSERT", added);
    trigger("_update", "UPDATE OF " + fieldNames(texts), changed);
}

/// Sets every key of the table's row from its text.
QString keysOfTexts(const Table& table)
{
    QStringList keys;
    for (const SortKey* key : table.sortKeys())
        keys += QString("%1 = sortkey(%2)").arg(quoted(key->column()), quoted(key->text().name()));
    return keys.join(", ");
}

} // namespace

Sql createStaleMarks()
{
    // A row may be marked twice, which costs less than an index that every mark would write.
    return {QString("CREATE TABLE %1 (\"table\" TEXT NOT NULL, \"row\" INTEGER NOT NULL)").arg(quoted(staleMarks))};
}

std::vector<Trigger> derivingTriggers(const Table& table)
{
    std::vector<Trigger> triggers;
    addKeyTriggers(table, triggers);
    addTrimTriggers(table, triggers);
    if (const SlotSet* set = table.slotSet())
        addSetTriggers(*set, triggers);
    return triggers;
}

QString formerSpelling(const QString& statement)
{
    return QString(statement).replace(blanks(), formerBlanks());
}

bool isDerivingTrigger(const QString& name)
{
    return name.startsWith(keyMarksPrefix) || name.startsWith(trimPrefix) || name.startsWith(setPrefix);
}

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
    const QString number = setOfTable(set);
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

std::vector<Sql> fillDerived(const Table& table)
{
    // Trimmed before the sets are numbered, which would otherwise number the untrimmed ones.
    std::vector<Sql> statements;
    if (!table.trimmedFields().empty())
        statements.push_back(trimTexts(table));
    if (const SlotSet* set = table.slotSet())
        std::ranges::copy(fillSlotSets(*set), std::back_inserter(statements));
    // The keys in one pass through the table, which may hold a million rows.
    QStringList keys;
    QStringList stale;
    for (const SortKey* key : table.sortKeys()) {
        const QString column = quoted(key->column());
        const QString text = quoted(key->text().name());
        keys += QString("%1 = sortkey(%2)").arg(column, text);
        stale += QString("%1 IS NOT sortkey(%2)").arg(column, text);
    }
    if (!keys.isEmpty()) {
        statements.push_back(
            {QString("UPDATE %1 SET %2 WHERE %3").arg(quoted(table.name()), keys.join(", "), stale.join(" OR "))});
    }
    return statements;
}

std::vector<Sql> mendMarked(const Table& table)
{
    if (table.sortKeys().empty())
        return {dropMarks(table.name())};
    const Sql fill{QString("UPDATE %1 SET %2 WHERE _id IN (SELECT \"row\" FROM %3 WHERE \"table\" = ?)")
                       .arg(quoted(table.name()), keysOfTexts(table), quoted(staleMarks)),
                   {table.name()}};
    return {fill, dropMarks(table.name())};
}

Sql dropMarks(const QString& table)
{
    return {QString("DELETE FROM %1 WHERE \"table\" = ?").arg(quoted(staleMarks)), {table}};
}

} // namespace tarvel
