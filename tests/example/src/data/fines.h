#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Fines imposed on the organisation.
namespace shtr {
inline const Table table{lusam, "shtr"};
inline const Field<int> nshtr{table, "nshtr"}; // fine number, from `lastn40`
inline const Field<Date> dshtr{table, "dshtr"}; // date of the decision
inline const Field<QString> norg{table, "norg"}; // the authority's code in sporg
inline const Field<QString> org{table, "org"}; // authority that imposed it
inline const Field<QString> nvid{table, "nvid"}; // the kind's code in spvid
inline const Field<QString> vid{table, "vid"}; // kind of offence
inline const Field<Money> summa{table, "summa"}; // amount
inline const Field<bool> opl{table, "opl"}; // paid in full
inline const Visibility visibility{table};
inline const Field<QString> osn{table, "osn"}; // grounds; long texts stand last
inline const SortKey orgKey{org};
/// Those that the journal opens in and its columns offer; the first also finds a fine by its number.
inline const IndexedOrders journalOrders{table, visibility.chosenWith(), {nshtr, dshtr, org}};
} // namespace shtr

/// Fine numbers.
inline const Counter lastn40{lusam, "lastn40", [] { return HeldNumbers(shtr::nshtr, from(shtr::table)); }};

/// Payments of a fine.
namespace shtrop {
inline const Table table{lusam, "shtrop"};
inline const Field<int> nshtr{table, "nshtr"}; // the fine, by its number
inline const Field<int> np{table, "np"}; // number of the payment within its fine
inline const Field<Date> dat{table, "dat"}; // paid on
inline const Field<Money> summa{table, "summa"}; // amount
inline const Index byFine{nshtr, np};
} // namespace shtrop

/// Authorities that impose fines.
namespace sporg {
std::vector<Values> firstRows();
inline const Table table{lusam, "sporg", firstRows};
inline const Field<QString> norg{table, "norg"}; // code
inline const Field<QString> org{table, "org"}; // name
} // namespace sporg

/// Kinds of offence.
namespace spvid {
inline const Table table{lusam, "spvid"};
inline const Field<QString> nvid{table, "nvid"}; // code
inline const Field<QString> vid{table, "vid"}; // name
} // namespace spvid

} // namespace tarvel
