#pragma once

#include "screens/declarations.h"
#include "store/store.h"

namespace tarvel::walk {

/// How the journals that have opened read their rows in each of their orders, either way round, with nothing but
/// their base: each query that looks into the table for every row, or sorts the whole table, is a fault.
struct OrderReads {
    int queries = 0;
    QStringList faults;
};

OrderReads readsOfOrders(const Store& db, const Declarations& declarations);

/// Where a journal's header, either way round, puts its rows out of the order of that column's own values: a key
/// that its text has outgrown, or the order of another column.
QStringList misorderedColumns(const Store& db, const Declarations& declarations);

} // namespace tarvel::walk
