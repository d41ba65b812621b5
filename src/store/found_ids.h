#pragma once

#include "store/id_list.h"
#include "store/query.h"

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace tarvel {

using RowIds = std::vector<RowId>;

/// How a filter that narrows the rows shown is read.
struct Narrowing {
    /// The rows of the rest of the base that may pass the filter as well.
    Filter besides = noRow();
    /// Finds the same rows among those shown as the filter, but quicker, such as by reading an index alone.
    std::optional<Filter> amongShown;
};

/// The ids of a query's rows in its order, read on another thread; what failed there throws from `get`.
using IdsAhead = std::shared_future<std::shared_ptr<const IdList>>;

/// What a list asks for: the rows of `base` that pass `filter`, in `order`.
struct IdRequest {
    Query base;
    Filter filter;
    Order order;
    /// The ids of the whole base in that order, when they are known still: only the filter is read then.
    std::shared_ptr<const IdList> all;
    /// The same ids being read ahead, where `all` is not known; read anew where that read fails.
    IdsAhead allAhead;
    /// Where no other rows can pass the filter: those of `all` that are shown now, when the filter narrows them.
    std::shared_ptr<const IdList> among;
    /// With `among`.
    Narrowing narrowing;
};

/// The answer, as of one moment.
struct FoundIds {
    std::shared_ptr<const IdList> all;
    /// The same list as `all` where the filter passes every row.
    std::shared_ptr<const IdList> shown;
};

class Connection;

/// The statement by which the ids of a query's rows are read in no order. It goes through an index only where the
/// index finds the rows or holds all that the query reads: a scan of a whole index that then fetches every row by
/// its id is many times slower than reading the table through.
Sql unorderedIds(Connection& connection, const Query& query);

/// A filter is read without an order, so that it costs a scan at most, and its rows are then taken out of the
/// whole base in order: the order is read once for any number of filters.
FoundIds findIds(Connection& connection, const IdRequest& request);

} // namespace tarvel
