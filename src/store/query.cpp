/*
 * Turns table descriptions into SELECT texts, with their conditions and sorting, and registers the
 * indexes that serve those sortings. Queries and orders are values: each narrowing or reversing
 * call returns a changed copy, and SQL is composed only when asked for. Index columns and ORDER BY
 * terms are built from the same keys, followed by `_id`, so a change to the spelling or sequence
 * of one must be made in the other.
 */
#include "store/query.h"

#include "store/connection.h"

namespace tarvel {

namespace {

Sql idOf(const Table& table)
{
    return {quoted(table.name()) + "._id"};
}

constexpr const char* collated = " COLLATE russian";

/// A key as an index definition writes it: an index may not name its table.
QString indexTerm(const Table& table, const Sql& key)
{
    // An index definition can hold no bound values, and the collation suffix marks a text key that
    // was given no SortKey.
    if (!key.values.empty() || key.text.endsWith(collated))
        throw std::logic_error(key.text.toStdString() + " cannot be indexed: a text key needs a SortKey");
    return QString(key.text).remove(quoted(table.name()) + u'.');
}

// For a key on `a` with rows chosen by `b`, the columns are `a`, `_id`, `b`, `_deleted`. The sort
// columns must lead, since SQLite reads an index in the order of its first columns; the rest only
// spare a look into the table.
IndexColumns orderIndex(const Table& table, const std::vector<FieldRef>& chosenBy, const Order& order)
{
    QStringList keys;
    for (const Sql& key : order.keys())
        keys += indexTerm(table, key);
    QStringList covered;
    bool bySlots = false;
    for (const AnyField* field : table.fields()) {
        const bool chosen = std::ranges::any_of(chosenBy, [&](const AnyField& one) { return &one == field; });
        // Finds fields inside a key that is an expression: such a field is added as a column of
        // its own, while one that is itself a key is there already.
        const bool read =
            std::ranges::any_of(keys, [&](const QString& key) { return key.contains(quoted(field->name())); });
        const bool slot = table.slotSet() && table.slotSet()->holds(*field);
        bySlots |= chosen && slot;
        if ((chosen && !slot) || (read && !keys.contains(quoted(field->name()))))
            covered += quoted(field->name());
    }
    if (bySlots) // the number of the row's set stands for its slots
        covered += quoted(SlotSet::column);
    // The name is made from the keys and covered columns, so a different set of columns asks for a
    // different name. `_id` and `_deleted` stand in every such index and are left out of it.
    return {orderIndexName(table.name(), keys + covered),
            keys + QStringList{"_id"} + covered + QStringList{"_deleted"}};
}

} // namespace

Order::Order(const Field<QString>& text)
{
    if (const SortKey* key = text.table().sortKeyOf(text))
        m_keys.push_back(key->qualifiedName());
    else
        *this = Order(text.sql(), Kind::Text);
}

Order::Order(Sql key, Kind kind)
{
    if (kind == Kind::Text)
        key.text += collated;
    m_keys.push_back(std::move(key));
}

// The direction stays that of this order: only the keys of `next` are taken, not whether it is
// reversed.
Order Order::then(const Order& next) const
{
    Order order = *this;
    order.m_keys.insert(order.m_keys.end(), next.m_keys.begin(), next.m_keys.end());
    return order;
}

Order Order::reversed() const
{
    Order order = *this;
    order.m_reversed = !m_reversed;
    return order;
}

// Every term takes the same direction, `_id` included, so that a reversed order is the exact
// mirror of the plain one and the same index serves both. Keys `a` and `b` reversed give `a DESC,
// b DESC, _id DESC`; without keys `_id` alone remains.
Sql Order::sql(const Table& table) const
{
    const Sql direction{m_reversed ? " DESC" : ""};
    Sql sql;
    for (const Sql& key : m_keys)
        sql += Sql::compose("%1%2, ", {key, direction});
    return sql += Sql::compose("%1%2", {idOf(table), direction});
}

// The work is done by constructing: the indexes are added to the table, and the object itself
// keeps nothing.
IndexedOrders::IndexedOrders(const Table& table, std::vector<FieldRef> chosenBy, std::initializer_list<Order> orders)
{
    for (const Order& order : orders) {
        if (!order.keys().empty()) // the order of entry is the table's own
            table.addIndex(orderIndex(table, chosenBy, order));
    }
}

Query Query::where(const Filter& filter) const
{
    Query query = *this;
    query.m_filter = m_filter && filter;
    return query;
}

Query Query::withId(RowId id) const
{
    return where(hasId(*m_table, id));
}

Query Query::orderedBy(Order order) const
{
    Query query = *this;
    query.m_order = std::move(order);
    return query;
}

Query Query::withDeleted() const
{
    Query query = *this;
    query.m_withDeleted = true;
    return query;
}

Query Query::liveOnly() const
{
    Query query = *this;
    query.m_withDeleted = false;
    return query;
}

Query Query::deletedOnly() const
{
    // Deleted rows must be let in first, or `condition` would add `_deleted = 0` to this filter
    // and no row could match.
    Query query = withDeleted();
    query.m_filter = Filter({quoted(m_table->name()) + "._deleted <> 0"}) && m_filter;
    return query;
}

Sql Query::condition() const
{
    // Spelt as in the indexes, which hold live rows only and are used only when this term matches theirs.
    const Filter live({quoted(m_table->name()) + "._deleted = 0"});
    return (m_withDeleted ? m_filter : live && m_filter).sql();
}

Sql Query::select(const Sql& what) const
{
    return Sql::compose("SELECT %1 FROM %2 WHERE %3", {what, {quoted(m_table->name())}, condition()});
}

Sql Query::selectThroughTable(const Sql& what) const
{
    return Sql::compose("SELECT %1 FROM %2 NOT INDEXED WHERE %3", {what, {quoted(m_table->name())}, condition()});
}

Sql Query::selectInOrder(const Sql& what) const
{
    return Sql::compose("%1 ORDER BY %2", {select(what), m_order.sql(*m_table)});
}

Filter hasId(const Table& table, RowId id)
{
    return Filter(Sql::compose("(%1 = %2)", {idOf(table), Sql::bound(id)}));
}

Filter enteredAfter(const Table& table, RowId id)
{
    return Filter(Sql::compose("(%1 > %2)", {idOf(table), Sql::bound(id)}));
}

Filter hasIdAmong(const Table& table, std::vector<RowId> ids)
{
    const IdSet set(std::move(ids));
    if (set.isEmpty())
        return noRow();
    // The subquery names nothing of the outer row, so SQLite can work out the ids first and look
    // the rows up by them.
    return Filter(Sql::compose("(%1 IN (SELECT id FROM idset(%2)))", {idOf(table), Sql::bound(set)}));
}

Filter hasIdInSet(const Table& table, const IdSet& ids)
{
    if (ids.isEmpty())
        return noRow();
    // Here the subquery names the outer row's `_id`, so it is asked anew for each row that the
    // other conditions leave.
    return Filter(Sql::compose("EXISTS (SELECT 1 FROM idset(%2) WHERE id = %1)", {idOf(table), Sql::bound(ids)}));
}

Filter exists(const Query& rows)
{
    return Filter(Sql::compose("EXISTS (%1)", {rows.select({"1"})}));
}

} // namespace tarvel
