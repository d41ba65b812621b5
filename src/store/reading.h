#pragma once

#include "store/found_ids.h"
#include "store/query.h"
#include "store/row.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace tarvel {

class Connection;

/// The reads of rows, ids, counts and sums through one connection: the store's own, or one of a read apart. Every
/// call is complete when it returns, and throws Error when it cannot be done.
class Reading {
public:
    explicit Reading(Connection& connection) : m_connection(connection) {}

    /// The first row of the query, or no row.
    Row first(const Query& query) const;
    Row last(const Query& query) const;
    Row row(const Table& table, RowId id) const { return first(from(table).withId(id)); }
    /// Where fields are named, only they are read, and the others are blank in the rows.
    std::vector<Row> rows(const Query& query, const std::vector<const AnyField*>& only = {}) const;
    /// Visits the rows in order, holding only a few at a time. Nothing is locked while `visit` runs.
    void forEach(const Query& query, const std::function<void(const Row&)>& visit) const;
    std::vector<RowId> ids(const Query& query) const;
    /// One field of the rows, in no order, with no row made for each: for a column of many rows.
    QStringList texts(const Field<QString>& field, const Query& query) const;
    FoundIds findIds(const IdRequest& request) const;
    /// The largest id that the table has held, whether its row stands or not: a bound of its size, known at once.
    RowId largestId(const Table& table) const;
    /// How SQLite reads what `ids` reads: the details of EXPLAIN QUERY PLAN, a line each.
    QStringList plan(const Query& query) const;
    /// Whether `ids` reads the rows from indexes alone, never from the table itself. Read from the statement's
    /// program, not from its plan: SQLite 3.46 calls an index on expressions that serves such a read "USING INDEX"
    /// where 3.40 calls it "USING COVERING INDEX".
    bool readsIndexesAlone(const Query& query) const;
    int count(const Query& query) const;
    bool exists(const Query& query) const;

    /// Blank when the query has no row.
    template <class T>
    T max(const Expr<T>& expr, const Query& query) const
    {
        return fromValue<T>(aggregate("max(%1)", expr.sql(), query));
    }
    /// One past the highest number that `expr` reads, 1 where none does. Refused where the highest is the largest that
    /// the number holds, as another program may have left it: one past it would wrap round to a number far below.
    int numberAfter(const Expr<int>& expr, const Query& query) const;
    /// Past the range, its end, which the sum's text tells as no more than a bound.
    Sum sum(const Expr<Money>& amount, const Query& query) const { return sums({amount}, query).front(); }
    /// Several sums in one pass, and so as of one moment.
    std::vector<Sum> sums(const std::vector<Expr<Money>>& amounts, const Query& query) const;

private:
    friend class ReadsApart;

    /// Reads these fields of the rows, or all where none are named; the others stay blank.
    std::vector<Row> read(const Query& query, const char* limit, const std::vector<const AnyField*>& only = {}) const;
    Value aggregate(const char* function, const Sql& argument, const Query& query) const;

    Connection& m_connection;
};

} // namespace tarvel
