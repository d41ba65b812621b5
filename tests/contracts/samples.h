#pragma once

#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "store/store.h"

namespace tarvel::contracts {

/// Enters a contract under the next pre-contract number.
inline Row enterContract(Store& db, const Values& values = {})
{
    const Values number{{preddog::nreg, db.numbers().next(lastn8)}};
    return db.row(preddog::table, db.insert(preddog::table, number + values));
}

/// One field of the query's rows.
template <class T>
std::vector<T> column(const Store& db, const Field<T>& field, const Query& query)
{
    std::vector<T> values;
    for (const Row& row : db.rows(query))
        values.push_back(row[field]);
    return values;
}

inline Money roubles(qint64 amount)
{
    return Money::fromRoubles(amount);
}

} // namespace tarvel::contracts
