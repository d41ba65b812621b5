/*
 * Runs queries on the connection and turns their results into rows, ids, texts, numbers and sums.
 * Whole rows come through `read`, which pairs the selected columns with the table's fields; single
 * values come through `scalar`. Two methods ask SQLite how it would run a query instead of running
 * it.
 */
#include "store/reading.h"

#include "store/connection.h"

#include "core/error.h"

#include <limits>

namespace tarvel {

Row Reading::first(const Query& query) const
{
    std::vector<Row> found = read(query, "%1 LIMIT 1");
    return found.empty() ? Row() : std::move(found.front());
}

Row Reading::last(const Query& query) const
{
    // Turning the order round lets LIMIT 1 fetch the last row without reading those before it; the
    // `_id` tie-break makes it the very row that `rows` would put last.
    return first(query.orderedBy(query.order().reversed()));
}

std::vector<Row> Reading::rows(const Query& query, const std::vector<const AnyField*>& only) const
{
    return read(query, "%1", only);
}

// The ids are read first, then the rows in lots of 200, so 450 ids take lots of 200, 200 and 50
// and only one lot of whole rows is held at once. A lot is read in full before its rows are
// visited. Since the query's conditions are applied again for each lot, a row that `visit` deletes
// or changes out of them is skipped if its lot is still to come, and a row added meanwhile is not
// visited.
void Reading::forEach(const Query& query, const std::function<void(const Row&)>& visit) const
{
    constexpr ptrdiff_t rowsAtATime = 200;
    std::vector<RowId> all;
    m_connection.run(query.selectInOrder({"_id"}), query.table().name(),
                     [&](const Result& result) { all.push_back(result.number(0)); });
    for (auto next = all.begin(); next != all.end();) {
        const std::vector<RowId> some(next, next + std::min(rowsAtATime, all.end() - next));
        next += std::ssize(some);
        for (const Row& row : read(query.where(hasIdAmong(query.table(), some)), "%1"))
            visit(row);
    }
}

std::vector<Row> Reading::read(const Query& query, const char* limit, const std::vector<const AnyField*>& only) const
{
    const Table& table = query.table();
    const std::vector<const AnyField*>& all = table.fields();
    const std::vector<const AnyField*>& wanted = only.empty() ? all : only;
    Sql columns{"_id"};
    // Where each selected column belongs among the table's fields. With fields `a`, `b`, `c` and
    // only `c` wanted, this holds 2, and result column 1 goes to `values[2]`; column 0 is the id.
    std::vector<size_t> positions;
    for (const AnyField* field : wanted) {
        columns.text += ", " + quoted(field->name());
        const auto position = std::ranges::find(all, field);
        if (position == all.end())
            throw std::logic_error("a field of another table is read: " + field->name().toStdString());
        positions.push_back(size_t(position - all.begin()));
    }

    std::vector<Row> rows;
    m_connection.run(Sql::compose(limit, {query.selectInOrder(columns)}), table.name(), [&](const Result& result) {
        // Sized for all the fields, so that positions hold however few were read; a field not
        // asked for keeps a default value.
        std::vector<Value> values(all.size());
        for (size_t column = 0; column < positions.size(); ++column)
            values[positions[column]] = result.value(int(column) + 1);
        rows.emplace_back(table, result.number(0), std::move(values));
    });
    return rows;
}

std::vector<RowId> Reading::ids(const Query& query) const
{
    std::vector<RowId> ids;
    m_connection.run(query.selectInOrder({"_id"}), query.table().name(),
                     [&](const Result& result) { ids.push_back(result.number(0)); });
    return ids;
}

QStringList Reading::texts(const Field<QString>& field, const Query& query) const
{
    if (&field.table() != &query.table())
        throw std::logic_error("a field of another table is read: " + field.name().toStdString());
    QStringList texts;
    m_connection.run(query.select({quoted(field.name())}), query.table().name(),
                     [&](const Result& result) { texts += fromValue<QString>(result.value(0)); });
    return texts;
}

QStringList Reading::plan(const Query& query) const
{
    QStringList lines;
    const Sql explained = Sql::compose("EXPLAIN QUERY PLAN %1", {query.selectInOrder({"_id"})});
    // Column 3 of EXPLAIN QUERY PLAN is the readable detail of a step.
    m_connection.run(explained, query.table().name(),
                     [&](const Result& result) { lines += fromValue<QString>(result.value(3)); });
    return lines;
}

// EXPLAIN lists the program without running it: column 1 is the opcode, 2 the cursor, and 3, for
// OpenRead, the root page. A cursor is noted when it is opened on the table's root page, and any
// later reading step on it settles the answer. Only `_id` is selected, so the answer covers the
// conditions and the order, not other columns that a caller may read.
bool Reading::readsIndexesAlone(const Query& query) const
{
    // The program's steps that read a cursor's rows, and the cursors opened on the table's own pages; a filter's
    // look into a table of another, such as the sets of visible rows, is not the table's. A seek put off until a
    // column of the table is needed reads nothing by itself.
    static const QStringList reads{"Column", "Rowid", "SeekRowid", "NotExists", "Rewind", "Last", "Next", "Prev"};
    const QString root = fromValue<QString>(m_connection.scalar(
        {"SELECT rootpage FROM sqlite_schema WHERE type = 'table' AND name = ?", {query.table().name()}}));
    QStringList cursors;
    bool readsTheTable = false;
    const Sql explained = Sql::compose("EXPLAIN %1", {query.selectInOrder({"_id"})});
    m_connection.run(explained, query.table().name(), [&](const Result& step) {
        const QString opcode = fromValue<QString>(step.value(1));
        const QString cursor = fromValue<QString>(step.value(2));
        if (opcode == "OpenRead" && fromValue<QString>(step.value(3)) == root)
            cursors += cursor;
        else if (reads.contains(opcode) && cursors.contains(cursor))
            readsTheTable = true;
    });
    return !readsTheTable;
}

FoundIds Reading::findIds(const IdRequest& request) const
{
    // Qualified because the member's own name hides the free function.
    return tarvel::findIds(m_connection, request);
}

RowId Reading::largestId(const Table& table) const
{
    // There is no condition on `_deleted`, so deleted rows count too.
    const Value largest = m_connection.scalar({"SELECT max(_id) FROM " + quoted(table.name())}, table.name());
    const auto* number = std::get_if<qint64>(&largest);
    return number ? *number : 0; // NULL while the table has no row
}

int Reading::numberAfter(const Expr<int>& expr, const Query& query) const
{
    const int highest = max(expr, query);
    // Adding one to the largest int would overflow, so this is refused before the sum. Gaps are
    // not filled: 1, 2 and 5 give 6.
    if (highest == std::numeric_limits<int>::max())
        throw Error("Номер не выдан: наибольший номер уже занят.\n\nТаблица: " + query.table().name());
    return highest + 1;
}

int Reading::count(const Query& query) const
{
    return fromValue<int>(aggregate("count(%1)", {"*"}, query));
}

bool Reading::exists(const Query& query) const
{
    const Sql sql = Sql::compose("SELECT %1", {tarvel::exists(query).sql()});
    return fromValue<bool>(m_connection.scalar(sql, query.table().name()));
}

Value Reading::aggregate(const char* function, const Sql& argument, const Query& query) const
{
    return m_connection.scalar(query.select(Sql::compose(function, {argument})), query.table().name());
}

// One statement reads all the sums, so they are taken over the same rows and come back in the
// order of `amounts`. At least one amount is needed, since a SELECT must name a column.
std::vector<Sum> Reading::sums(const std::vector<Expr<Money>>& amounts, const Query& query) const
{
    Sql columns;
    for (const Expr<Money>& amount : amounts)
        columns += Sql::compose(columns.text.isEmpty() ? "wholesum(%1)" : ", wholesum(%1)", {amount.sql()});

    std::vector<Sum> found;
    m_connection.run(query.select(columns), query.table().name(), [&](const Result& result) {
        // A NULL total becomes an undetermined sum rather than zero, so it must be tested before
        // the number is read.
        for (int column = 0; column < std::ssize(amounts); ++column)
            found.push_back(result.isNull(column) ? Sum::undetermined() : Money::fromKopecks(result.number(column)));
    });
    return found;
}

} // namespace tarvel
