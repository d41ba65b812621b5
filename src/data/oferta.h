#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Commercial offers.
namespace kpvx {
inline const Table table{lusam, "kpvx"};
inline const Field<int> nom{table, "nom"}; // number: the key of every child row
inline const Field<Date> dat{table, "dat"}; // date of the offer
inline const Field<bool> kll{table, "kll"}; // hidden from the journal
inline const Visibility visibility{table};
inline const Field<QString> user1{table, "user1"}; // the creator's sign-in name
inline const Field<QString> levv{table, "levv"}; // the creator's executor code
inline const Field<QString> nfil{table, "nfil"}; // number of the creator's organisation

inline const Field<int> nvxish{table, "nvxish"}; // 2 incoming, 1 outgoing
inline const Field<QString> vxish{table, "vxish"}; // the direction in words
inline const Field<QString> mestvhod{table, "mestvhod"}; // correspondence journal
inline const Field<QString> nvhod{table, "nvhod"}; // number in that journal
inline const Field<QString> nomish{table, "nomish"}; // outgoing number of the letter
inline const Field<QString> nnosit{table, "nnosit"}; // code of the medium
inline const Field<QString> nosit{table, "nosit"}; // medium
inline const Field<int> nfi{table, "nfi"}; // number of the branch
inline const Field<QString> fi{table, "fi"}; // branch

inline const Field<int> notprav{table, "notprav"}; // the sender's key: a counterparty's, or if outgoing an employee's
inline const Field<QString> otprav{table, "otprav"}; // sender
inline const Field<int> npoluch{table, "npoluch"}; // the recipient's key, the other way round
inline const Field<QString> poluch{table, "poluch"}; // recipient
inline const Field<bool> chs{table, "chs"}; // the counterparty was on the blacklist when it was chosen

inline const Field<QString> nresol{table, "nresol"}; // code of the resolution
inline const Field<QString> resol{table, "resol"}; // resolution
inline const Field<QString> nktores{table, "nktores"}; // code of its author
inline const Field<QString> ktores{table, "ktores"}; // its author
inline const Field<int> notvet1{table, "notvet1"}; // employee number of executor 1
inline const Field<QString> otvet1{table, "otvet1"}; // executor 1
inline const Field<Date> datot1{table, "datot1"}; // deadline of executor 1
inline const Field<int> notvet2{table, "notvet2"}; // the same three of executor 2
inline const Field<QString> otvet2{table, "otvet2"};
inline const Field<Date> datot2{table, "datot2"};
inline const Field<QString> nfdok{table, "nfdok"}; // code of the form of report
inline const Field<QString> fdok{table, "fdok"}; // form of report
inline const Field<bool> kontr{table, "kontr"}; // under control
inline const Field<Date> dkontr{table, "dkontr"}; // date of control
inline const Field<QString> mestoor{table, "mestoor"}; // where the original is

inline const Field<QString> nvid{table, "nvid"}; // code of the kind of activity
inline const Field<QString> vid{table, "vid"}; // kind of activity
inline const Field<QString> kdog{table, "kdog"}; // code of the classification, such as 12.3
inline const Field<QString> klasdog{table, "klasdog"}; // classification
inline const Field<QString> ispls{table, "ispls"}; // executor of the approval sheet
inline const Field<QString> pdf{table, "pdf"}; // draft contract, in `photos`
inline const Field<QString> pdf1{table, "pdf1"}; // scanned approval sheet, in `photos`
inline const Field<QString> fotls{table, "fotls"}; // typed reference to the approval sheet
inline const Field<QString> project{table, "project"}; // typed reference to the draft contract

inline const Field<QString> tema{table, "tema"}; // short description
inline const Field<QString> text{table, "text"}; // content
inline const Index byNumber{nom};
} // namespace kpvx

} // namespace tarvel
