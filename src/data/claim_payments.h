#pragma once

#include "data/lusam.h"

// What has been paid on a claim: the state duty, and what accounting has paid out on the decision.

namespace tarvel {

/// Payments made through accounting on a claim; their total is the claim's `sumbuh`.
namespace buhvip {
inline const Table table{lusam, "buhvip"};
inline const Field<int> nn{table, "nn"}; // the claim (`ysk.nn`)
inline const Field<Date> datt{table, "datt"}; // paid on
inline const Field<Money> summa{table, "summa"}; // amount
inline const AtLeastZero amount{summa};
inline const Field<QString> prim{table, "prim"}; // note
inline const Index byClaim{nn};
} // namespace buhvip

/// Payments of the state duty on a claim; their total is the claim's `gosp`.
namespace gospo {
inline const Table table{lusam, "gospo"};
inline const Field<int> nn{table, "nn"}; // the claim (`ysk.nn`)
inline const Field<Date> datt{table, "datt"}; // paid on
inline const Field<Money> summ{table, "summ"}; // amount
inline const AtLeastZero amount{summ};
inline const Field<QString> prim{table, "prim"}; // note
inline const Index byClaim{nn};
} // namespace gospo

} // namespace tarvel
