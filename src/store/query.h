#pragma once

#include "store/table.h"

namespace tarvel {

/// How rows are sorted. Text sorts as a Russian reader expects; ties stand in the order of entry.
class Order {
public:
    /// The order of entry.
    Order() = default;
    template <class T>
    Order(const Expr<T>& key) : Order(key.sql(), kindOf<T>())
    {}
    /// By the field's SortKey where it has one.
    Order(const Field<QString>& text);

    /// Sorts the ties by a further key.
    Order then(const Order& next) const;
    /// Last row first.
    Order reversed() const;

    bool operator==(const Order&) const = default;

    Sql sql(const Table& table) const;
    /// What the rows are sorted by before their order of entry.
    const std::vector<Sql>& keys() const { return m_keys; }

private:
    Order(Sql key, Kind kind);

    std::vector<Sql> m_keys;
    bool m_reversed = false;
};

/// Lets the rows that the fields `chosenBy` choose be read in each of these orders, either way round, from an index
/// alone, with no look into the table for each row: each order's index holds its keys, the order of entry that
/// breaks their ties, the fields that its keys are worked out from, `chosenBy` and `_deleted`. Slots among `chosenBy`
/// are held as the number of their set (`SlotSet`), so a condition on them must go through `SlotSet::passing`. Rows
/// are found by an order's first key through its index as well, so that key needs no `Index` of its own. A text key
/// needs its field's SortKey, since the schema cannot name our collation.
class IndexedOrders {
public:
    IndexedOrders(const Table& table, std::vector<FieldRef> chosenBy, std::initializer_list<Order> orders);
};

/// Some rows of one table in some order. Deleted rows are left out.
class Query {
public:
    Query(const Table& table) : m_table(&table) {}

    /// Narrows the query: conditions add up.
    [[nodiscard]] Query where(const Filter& filter) const;
    [[nodiscard]] Query withId(RowId id) const;
    [[nodiscard]] Query orderedBy(Order order) const;
    [[nodiscard]] Query withDeleted() const;
    /// The live rows alone, or the deleted ones alone, whichever the query took: each kind has indexes of its own.
    [[nodiscard]] Query liveOnly() const;
    [[nodiscard]] Query deletedOnly() const;

    const Table& table() const { return *m_table; }
    const Order& order() const { return m_order; }

    Sql condition() const;
    /// SELECT `what` FROM … WHERE …, in no order.
    Sql select(const Sql& what) const;
    /// The same, read through the table without any index.
    Sql selectThroughTable(const Sql& what) const;
    Sql selectInOrder(const Sql& what) const;

private:
    const Table* m_table;
    Filter m_filter = everyRow();
    Order m_order;
    bool m_withDeleted = false;
};

inline Query from(const Table& table)
{
    return table;
}

/// The rows whose `field` holds `value`.
template <class T>
Query rowsWith(const Field<T>& field, const std::type_identity_t<T>& value)
{
    return from(field.table()).where(field == value);
}

Filter hasId(const Table& table, RowId id);
Filter enteredAfter(const Table& table, RowId id);
/// The rows are found by these ids, which SQLite copies once for each statement: for a few, or for one statement.
Filter hasIdAmong(const Table& table, std::vector<RowId> ids);
/// Rows of a set of any size that many statements read, such as a list's base: each row that the rest of the query
/// finds is looked up in it, and nothing is copied for a statement. A few ids that also narrow it lead the way.
Filter hasIdInSet(const Table& table, const IdSet& ids);

/// `expr` equals `key` of one of the `rows`: `among(preddog::nreg, dss::nnreg, approvals)`.
template <class T>
Filter among(const Expr<T>& expr, const Expr<T>& key, const Query& rows)
{
    return Filter(Sql::compose("(%1 IN (%2))", {expr.sql(), rows.select(key.sql())}));
}

/// The query, whose conditions may name fields of the outer table, has a row.
Filter exists(const Query& rows);

} // namespace tarvel
