#pragma once

#include "store/table.h"

namespace tarvel {

/// A one-row table that issues running numbers: see Store::nextNumber.
struct Counter {
    Counter(const Schema& schema, const char* name) : table(schema, name, oneRow) {}

    const Table table;
    const Field<int> pn{table, "pn"}; // the last number issued
    const Field<int> pn1{table, "pn1"}; // 1 once a number has been issued
};

} // namespace tarvel
