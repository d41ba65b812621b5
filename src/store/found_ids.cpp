#include "store/found_ids.h"

#include "store/connection.h"

#include "core/error.h"

#include <algorithm>

namespace tarvel {

namespace {

IdList read(Connection& connection, const Query& query, const Sql& sql)
{
    return connection.ids(sql, query.table().name());
}

/// Those of `all` that are among `some` or `more`, in the order of `all`.
IdList keepAmong(const IdList& all, const IdList& some, const IdList& more = {})
{
    std::vector<RowId> among(some.begin(), some.end());
    among.insert(among.end(), more.begin(), more.end());
    if (among.empty())
        return {};
    const RowId largest = *std::ranges::max_element(among);
    IdList kept;
    kept.reserve(among.size());
    // A bit for each id up to the largest, while that takes no more than the list: entry order makes ids dense, but
    // another program may have written any id.
    if (size_t(largest) / 64 <= all.size()) {
        std::vector<bool> isAmong(size_t(largest) + 1);
        for (const RowId id : among)
            isAmong[size_t(id)] = true;
        for (const RowId id : all) {
            if (id <= largest && isAmong[size_t(id)])
                kept.push_back(id);
        }
        return kept;
    }
    std::ranges::sort(among);
    for (const RowId id : all) {
        if (std::ranges::binary_search(among, id))
            kept.push_back(id);
    }
    return kept;
}

FoundIds readIds(Connection& connection, const IdRequest& request)
{
    const Query ordered = request.base.orderedBy(request.order);
    FoundIds found{request.all, nullptr};
    if (!found.all && request.allAhead.valid()) {
        try {
            found.all = request.allAhead.get();
        } catch (const Error&) {
            // read here instead
        }
    }
    if (!found.all)
        found.all = std::make_shared<const IdList>(read(connection, ordered, ordered.selectInOrder({"_id"})));
    if (passesAll(request.filter)) {
        found.shown = found.all;
        return found;
    }
    const IdList& candidates = request.among ? *request.among : *found.all;
    const Narrowing& narrowing = request.narrowing;
    Query filtered = request.base.where(request.among ? narrowing.amongShown.value_or(request.filter) : request.filter);
    // Few candidates are looked up by id; many cost no more read through, or through an index that is quicker.
    if (request.among && !narrowing.amongShown && candidates.size() < found.all->size() / 4)
        filtered = filtered.where(hasIdAmong(filtered.table(), {candidates.begin(), candidates.end()}));
    IdList shown = keepAmong(candidates, read(connection, filtered, unorderedIds(connection, filtered)));
    if (request.among && !passesNone(narrowing.besides)) {
        const Query rest = request.base.where(request.filter && narrowing.besides);
        const IdList more = read(connection, rest, rest.select({"_id"}));
        if (!more.empty())
            shown = keepAmong(*found.all, shown, more);
    }
    found.shown = std::make_shared<const IdList>(std::move(shown));
    return found;
}

} // namespace

Sql unorderedIds(Connection& connection, const Query& query)
{
    const Sql planned = query.select({"_id"});
    const QString indexScan = "SCAN " + query.table().name() + " USING INDEX ";
    bool fetchesEachRow = false;
    connection.run(Sql::compose("EXPLAIN QUERY PLAN %1", {planned}), query.table().name(), [&](const Result& step) {
        fetchesEachRow |= fromValue<QString>(step.value(3)).startsWith(indexScan);
    });
    return fetchesEachRow ? query.selectThroughTable({"_id"}) : planned;
}

FoundIds findIds(Connection& connection, const IdRequest& request)
{
    // A write of this connection in progress holds one moment already.
    if (connection.inTransaction())
        return readIds(connection, request);
    // Else both reads are made as of one moment.
    connection.run({"BEGIN"});
    FoundIds found;
    try {
        found = readIds(connection, request);
    } catch (...) {
        tolerate([&] { connection.run({"ROLLBACK"}); });
        throw;
    }
    connection.run({"COMMIT"});
    return found;
}

} // namespace tarvel
