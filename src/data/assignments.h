#pragma once

#include "data/lusam.h"
#include "store/row.h"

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
inline const Period term1{dpor, disp1, "Дата поручения", "Дата исполнения 1"};
inline const Period term2{dpor, disp2, "Дата поручения", "Дата исполнения 2"};
inline const Field<QString> sostisp{table, "sostisp"}; // short state of execution
inline const Field<bool> kontr{table, "kontr"}; // under control
inline const Visibility visibility{table};
// Long texts stand last, so that a scan of the other fields need not read past them.
inline const Field<QString> sporpod{table, "sporpod"}; // full content
inline const Field<QString> sisppod{table, "sisppod"}; // state of execution in full
/// That of the journal of everything this user may see, and of the executor's own.
inline const IndexedOrders journalOrders{table, visibility.chosenWith({nispol1, nispol2}), {npor}};
} // namespace poruch

/// Assignment numbers.
inline const Counter lastn{lusam, "lastn", [] { return HeldNumbers(poruch::npor, from(poruch::table)); }};
inline const LayoutTable orpor{"orpor"}; // column order of the assignment grids

/// Sources of assignments.
namespace istporu {
inline const Table table{lusam, "istporu"};
inline const Field<QString> nist{table, "nist"}; // code
inline const Field<QString> istoch{table, "istoch"}; // name
inline const Field<QString> email{table, "email"}; // address
} // namespace istporu

/// Short contents of assignments.
namespace sodpor {
inline const Table table{lusam, "sodpor"};
inline const Field<QString> nsod{table, "nsod"}; // number
inline const Field<QString> krsod{table, "krsod"}; // short content
} // namespace sodpor

/// Executors of documents.
namespace ispolpor {
inline const Table table{lusam, "ispolpor"};
inline const Field<int> nfam{table, "nfam"}; // executor number
inline const Field<QString> nispol{table, "nispol"}; // code that the small pickers copy
inline const Field<QString> ispol{table, "ispol"}; // name
inline const Field<QString> otdel{table, "otdel"}; // department
inline const Field<QString> email{table, "email"}; // address
inline const Field<int> org{table, "org"}; // organisation number
} // namespace ispolpor

/// An executor as documents and other registers name one: "Орлова А. В. (Канцелярия)", or the name alone.
QString executorText(const Row& executor);

/// Executor numbers.
inline const Counter lnisp{lusam, "lnisp", [] { return HeldNumbers(ispolpor::nfam, from(ispolpor::table)); }};

/// Executors with codes.
namespace ispolp0 {
inline const Table table{lusam, "ispolp0"};
inline const Field<QString> nispol{table, "nispol"}; // code
inline const Field<QString> ispol{table, "ispol"}; // name
} // namespace ispolp0

/// What the picker of executors with codes fills.
namespace poruch0 {
inline const Table table{lusam, "poruch0"};
inline const Field<QString> nispol1{table, "nispol1"}; // code of executor 1
inline const Field<QString> ispol1{table, "ispol1"}; // executor 1
} // namespace poruch0

/// The legal department's outgoing documents.
namespace ish {
inline const Table table{lusam, "ish"};
inline const Field<int> npor{table, "npor"}; // registration number
inline const Field<QString> ntip{table, "ntip"}; // code of the document type
inline const Field<QString> tipdoc{table, "tipdoc"}; // document type
inline const Field<Date> dpor{table, "dpor"}; // registration date
inline const Field<QString> sodpor{table, "sodpor"}; // short content
inline const Field<QString> istpor{table, "istpor"}; // addressee
inline const Field<int> npodp{table, "npodp"}; // code of the signatory
inline const Field<QString> podp{table, "podp"}; // signatory
inline const Field<QString> nispol1{table, "nispol1"}; // code of executor 1
inline const Field<QString> ispol1{table, "ispol1"}; // executor 1
inline const Field<Date> disp1{table, "disp1"}; // execution date of executor 1
inline const Field<QString> nispol2{table, "nispol2"}; // code of executor 2
inline const Field<QString> ispol2{table, "ispol2"}; // executor 2
inline const Field<Date> disp2{table, "disp2"}; // execution date of executor 2
inline const Period term1{dpor, disp1, "Дата регистрации", "Дата исполнения 1"};
inline const Period term2{dpor, disp2, "Дата регистрации", "Дата исполнения 2"};
inline const Field<QString> sostisp{table, "sostisp"}; // short state of execution
inline const Field<int> nporuch{table, "nporuch"}; // number of the assignment that it answers
inline const Field<bool> kontr{table, "kontr"}; // under control
inline const Field<QString> sporpod{table, "sporpod"}; // full content
inline const Field<QString> sisppod{table, "sisppod"}; // state of execution in full
inline const IndexedOrders journalOrders{table, {}, {npor}};
} // namespace ish

/// Numbers of outgoing documents.
inline const Counter lastn1{lusam, "lastn1", [] { return HeldNumbers(ish::npor, from(ish::table)); }};

/// Signatories of outgoing documents.
namespace podpis {
inline const Table table{lusam, "podpis"};
inline const Field<int> np{table, "np"}; // code
inline const Field<QString> pp{table, "pp"}; // name
} // namespace podpis

/// Short contents of outgoing documents.
namespace soddoc {
inline const Table table{lusam, "soddoc"};
inline const Field<QString> krsod{table, "krsod"}; // short content
} // namespace soddoc

/// Addressees of outgoing documents.
namespace komu {
inline const Table table{lusam, "komu"};
inline const Field<QString> nam{table, "nam"}; // name
} // namespace komu

/// The days of the small assignments.
namespace prosba {
inline const Table table{lusam, "prosba"};
inline const Field<int> n{table, "n"}; // number of the day
inline const Field<Date> datt{table, "datt"}; // its date
} // namespace prosba

/// Numbers of those days.
inline const Counter lastn7{lusam, "lastn7", [] { return HeldNumbers(prosba::n, from(prosba::table)); }};

/// Small assignments.
namespace prosba1 {
inline const Table table{lusam, "prosba1"};
inline const Field<int> nn{table, "nn"}; // number of the day
inline const Field<Date> dattt{table, "dattt"}; // date
inline const Field<QString> komu{table, "komu"}; // executor
inline const Field<QString> nkomu{table, "nkomu"}; // executor's code
inline const Field<QString> prosba{table, "prosba"}; // what is asked
inline const Field<bool> vipol{table, "vipol"}; // done
inline const Index byDay{nn};
} // namespace prosba1

} // namespace tarvel
