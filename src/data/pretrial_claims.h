#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Pre-trial claims.
namespace preten {
inline const Table table{lusam, "preten"};
inline const Field<int> npret{table, "npret"}; // number, from `lnpret`
inline const Field<Date> datpr{table, "datpr"}; // date of the claim
inline const Field<int> nkon{table, "nkon"}; // the counterparty's number in prdspka
inline const Field<QString> kontr{table, "kontr"}; // the counterparty's name
inline const Field<Money> summa{table, "summa"}; // sum claimed
inline const AtLeastZero amount{summa};
inline const Field<Date> srok{table, "srok"}; // deadline for the answer
inline const Period answerTerm{datpr, srok, "Дата претензии", "Срок ответа"};
inline const Field<int> nisp{table, "nisp"}; // the executor's code in shalisp
inline const Field<QString> isp{table, "isp"}; // executor
inline const Field<bool> zakr{table, "zakr"}; // closed
inline const Visibility visibility{table};
inline const Field<QString> predm{table, "predm"}; // subject; long texts stand last
inline const Field<QString> result{table, "result"}; // result
inline const SortKey kontrKey{kontr};
/// Those that the journal opens in and its columns offer.
inline const IndexedOrders journalOrders{table, visibility.chosenWith(), {npret, datpr, kontr, srok}};
} // namespace preten

/// Numbers of pre-trial claims.
inline const Counter lnpret{lusam, "lnpret", [] { return HeldNumbers(preten::npret, from(preten::table)); }};

/// Scanned pages of pre-trial claims.
namespace pretf {
inline const Table table{lusam, "pretf"};
inline const Field<int> nnreg{table, "nnreg"}; // the claim, by its number
inline const Field<int> nfoto{table, "nfoto"}; // number within the claim
inline const AtLeastZero place{nfoto}; // the next photo is numbered after it
inline const Field<int> dopn{table, "dopn"}; // file number, from `lnpretf`
inline const FileName dop1{table, "dop1", "photos"}; // stored file, in `photos`
inline const Field<QString> opfoto{table, "opfoto"}; // description
inline const Index byClaim{nnreg, nfoto};
} // namespace pretf

/// File numbers of the scanned pages, never given twice.
inline const Counter lnpretf{
    lusam, "lnpretf",
    [] { return HeldNumbers(pretf::dopn, from(pretf::table)).orStored("photos", R"(pret\d+a(\d+)\..*)"); }};

} // namespace tarvel
