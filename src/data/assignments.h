#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Assignments.
namespace poruch {
inline const Table table{lusam, "poruch"};
inline const Field<int> npor{table, "npor"}; // assignment number
inline const Field<Date> dpor{table, "dpor"}; // date of the assignment
inline const Field<QString> nsodp{table, "nsodp"}; // code of the short content
inline const Field<QString> sodpor{table, "sodpor"}; // short content
inline const Field<QString> nistpor{table, "nistpor"}; // code of the source
inline const Field<QString> istpor{table, "istpor"}; // source: who gave it
inline const Field<QString> nispol1{table, "nispol1"}; // code of executor 1
inline const Field<QString> ispol1{table, "ispol1"}; // executor 1
inline const Field<Date> disp1{table, "disp1"}; // deadline of executor 1
inline const Field<QString> nispol2{table, "nispol2"}; // code of executor 2
inline const Field<QString> ispol2{table, "ispol2"}; // executor 2
inline const Field<Date> disp2{table, "disp2"}; // deadline of executor 2
inline const Field<QString> sostisp{table, "sostisp"}; // short state of execution
inline const Field<bool> kontr{table, "kontr"}; // under control
inline const Visibility visibility{table};
// Long texts stand last, so that a scan of the other fields need not read past them.
inline const Field<QString> sporpod{table, "sporpod"}; // full content
inline const Field<QString> sisppod{table, "sisppod"}; // state of execution in full
inline const Index byNumber{npor};
} // namespace poruch

inline const Counter lastn{lusam, "lastn"}; // assignment numbers
inline const LayoutTable orpor{"orpor"}; // column order of the assignment grids

} // namespace tarvel
