#include "store/writing.h"

#include "store/connection.h"
#include "store/kept_writes.h"
#include "store/store.h"

namespace tarvel {

namespace {

const Table& tableOf(const Values& values)
{
    return values.at(0).field->table();
}

QString columnOf(const Assignment& assignment, const Table& table)
{
    if (&assignment.field->table() != &table)
        throw std::logic_error(assignment.field->qualifiedName().text.toStdString() + " written into another table");
    return quoted(assignment.field->name());
}

/// The key kept beside the assigned text, if it has one.
const SortKey* sortKeyOf(const Assignment& assignment)
{
    return assignment.field->table().sortKeyOf(*assignment.field);
}

/// The value as the store keeps it.
Value storedValue(const Assignment& assignment)
{
    if (!assignment.field->table().keepsTrimmed(*assignment.field))
        return assignment.value;
    return toValue(fromValue<QString>(assignment.value).trimmed());
}

/// The number of the set that a new row's slots hold, or 0, which its trigger mends, for a set not yet numbered.
Sql setNumber(const SlotSet& set, const Values& values)
{
    Sql number{"coalesce((SELECT _id FROM " + quoted(set.sets()) + " WHERE "};
    for (const AnyField* slot : set.fields()) {
        const auto given = std::ranges::find(values, slot, &Assignment::field);
        const Value value = given == values.end() ? slot->initial() : storedValue(*given);
        number += {(slot == set.fields().front() ? "" : " AND ") + quoted(slot->name()) + " = ?", {value}};
    }
    return number += {"), 0)"};
}

} // namespace

RowId Writing::insert(const Table& table, const Values& values)
{
    Sql columns{"_deleted"};
    Sql row{"0"};
    for (const Assignment& assignment : values) {
        const Value value = storedValue(assignment);
        columns.text += ", " + columnOf(assignment, table);
        row += {", ?", {value}};
        if (const SortKey* key = sortKeyOf(assignment)) {
            columns.text += ", " + quoted(key->column());
            row += {", sortkey(?)", {value}};
        }
    }
    if (const SlotSet* set = table.slotSet()) {
        columns.text += ", " + quoted(SlotSet::column);
        row += Sql{", "};
        row += setNumber(*set, values);
    }
    return transaction([&] {
        write(table, Sql::compose("INSERT INTO %1 (%2) VALUES (%3)", {{quoted(table.name())}, columns, row}));
        return m_connection.lastInsertedId();
    });
}

void Writing::update(RowId id, const Values& values)
{
    if (!values.empty() && assign(from(tableOf(values)).withId(id), values, id) == 0)
        throw Error("Изменение не сохранено: запись уже удалена.\n\nТаблица: " + tableOf(values).name());
    overtakeKeptChoices(m_store, id, values); // what a busy file kept back is older than this
}

void Writing::updateFirst(const Values& values)
{
    if (!values.empty())
        transaction([&] { update(m_store.first(tableOf(values)).id(), values); });
}

void Writing::updateAll(const Query& query, const Values& values)
{
    if (!values.empty())
        assign(query, values);
}

int Writing::assign(const Query& query, const Values& values, std::optional<RowId> row)
{
    const Table& table = query.table();
    Sql changes;
    for (const Assignment& assignment : values) {
        const Value value = storedValue(assignment);
        changes += {(changes.text.isEmpty() ? "" : ", ") + columnOf(assignment, table) + " = ?", {value}};
        if (const SortKey* key = sortKeyOf(assignment))
            changes += {", " + quoted(key->column()) + " = sortkey(?)", {value}};
    }
    return write(table, Sql::compose("UPDATE %1 SET %2 WHERE %3", {{quoted(table.name())}, changes, query.condition()}),
                 row);
}

void Writing::remove(const Table& table, RowId id)
{
    removeAll(from(table).withId(id));
}

void Writing::removeAll(const Query& query)
{
    const Table& table = query.table();
    write(table, Sql::compose("UPDATE %1 SET _deleted = 1 WHERE %2", {{quoted(table.name())}, query.condition()}));
}

int Writing::write(const Table& table, const Sql& sql, std::optional<RowId> row)
{
    return transaction([&] {
        m_connection.run(sql, table.name());
        note(table, row);
        return m_connection.changedRows();
    });
}

void Writing::note(const Table& table, std::optional<RowId> row)
{
    // The file's triggers change only the row that they fire for, so a write by id changes that row alone.
    const auto known = std::ranges::find(m_written, &table, &Written::table);
    if (known == m_written.end())
        m_written.push_back({&table, row ? std::optional(RowIds{*row}) : std::nullopt});
    else if (known->rows && row)
        known->rows->push_back(*row);
    else
        known->rows.reset();
}

bool Writing::inTransaction() const
{
    return m_connection.inTransaction();
}

void Writing::refuseIfDamaged() const
{
    m_store.container().refuseIfDamaged();
}

void Writing::refuseIfRestored() const
{
    m_store.container().refuseIfRestored();
}

Writing::Transaction::Transaction(Writing& writing)
    : m_writing(writing), m_outermost(!writing.m_connection.inTransaction())
{
    writing.m_connection.begin();
    if (m_outermost)
        writing.m_store.waits().claimNote();
}

void Writing::Transaction::commit()
{
    m_writing.m_connection.commit();
    m_committed = true;
    if (!m_outermost)
        return;
    // The write is made: a screen that fails to read it back must not make the writer believe otherwise.
    for (const Written& written : std::exchange(m_writing.m_written, {})) {
        m_writing.m_store.apart().dropAheadOf(*written.table);
        tolerate([&] { emit m_writing.m_store.written(written.table, written.rows); });
    }
    // Only now are the rows gone for good: a write undone would have left them naming files that are gone.
    for (const LeftForGood& left : std::exchange(m_writing.m_left, {}))
        tolerate([&] { emit m_writing.m_store.leftForGood(left.table, left.names); });
}

Writing::Transaction::~Transaction()
{
    if (m_committed)
        return;
    if (m_outermost) {
        m_writing.m_written.clear();
        m_writing.m_left.clear();
        m_writing.m_store.waits().withdrawNote();
    }
    m_writing.m_connection.rollBack();
}

} // namespace tarvel
