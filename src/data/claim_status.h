#pragma once

#include "data/lusam.h"

// How a claim's case stands: the days it was set down for and its enforcement.

namespace tarvel {

/// Case status rows: the days for which a claim's case was set down.
namespace ysk1 {
inline const Table table{lusam, "ysk1"};
inline const Field<int> nnnn{table, "nnnn"}; // the claim (`ysk.nn`)
inline const Field<Date> datdel{table, "datdel"}; // the day the case was set down for
inline const Field<QString> reszased{table, "reszased"}; // result of that hearing
inline const Index byClaim{nnnn, datdel};
} // namespace ysk1

/// Enforcement proceedings of a claim: one row for each writ of execution registered for it.
namespace yskispol {
inline const Table table{lusam, "yskispol"};
inline const Field<int> nn{table, "nn"}; // the claim (`ysk.nn`)
inline const Field<int> nndop{table, "nndop"}; // its registration number
inline const Field<int> nn1{table, "nn1"}; // number of the row, from `lnnispol`
inline const Field<QString> namvsis{table, "namvsis"}; // creditor: the claim's plaintiff
inline const Field<QString> namdol{table, "namdol"}; // debtor: the claim's defendant
inline const Field<QString> nomlist{table, "nomlist"}; // writ of execution
inline const Field<QString> namsp{table, "namsp"}; // bailiffs' service
inline const Field<Money> sumdol{table, "sumdol"}; // debt: the amount awarded
inline const Field<QString> nomip{table, "nomip"}; // number of the proceedings at the service
inline const Field<Date> datvoz{table, "datvoz"}; // when they were opened
inline const Field<Money> sumvz{table, "sumvz"}; // amount recovered so far
inline const AtLeastZero amounts{sumdol, sumvz};
inline const Field<Date> datok{table, "datok"}; // when they were closed
inline const Period course{datvoz, datok, "Дата возбуждения", "Дата окончания"};
inline const Visibility visibility{table};
inline const Field<QString> prim{table, "prim"}; // notes; long texts stand last
inline const Index byClaim{nn, nn1};
} // namespace yskispol

/// Numbers of the enforcement rows.
inline const Counter lnnispol{lusam, "lnnispol", [] { return HeldNumbers(yskispol::nn1, from(yskispol::table)); }};

} // namespace tarvel
