#pragma once

#include "store/store.h"

#include <map>
#include <set>

namespace tarvel::walk {

/// The figures that may not be typed below zero, as every row holds them before the walk, to tell afterwards one that
/// the walk left below zero: what another program stored stands, and a copy of a record or a saved version carries it
/// on, into any such figure of another table too (a transfer's pay, a salary period), but no box or cell may have
/// taken one.
class FiguresKept {
public:
    explicit FiguresKept(const Store& db);

    /// Each figure written since that is below zero.
    QStringList belowZeroSince(const Store& db) const;

private:
    std::map<std::pair<const AnyField*, RowId>, Value> m_before;
    std::set<Value> m_held; // in any of those figures, which a copy may carry into another
};

} // namespace tarvel::walk
