#pragma once

#include "data/claim_instances.h"
#include "data/lusam.h"

// The statement of claim itself and what its journal keeps. The rows that hang on a claim, the hearings and the
// courts have headers of their own.

namespace tarvel {

/// Statements of claim and the court cases that follow them.
namespace ysk {
inline const Table table{lusam, "ysk"};
inline const Field<int> nn{table, "nn"}; // internal key: the key of every child row
inline const Field<int> nndop{table, "nndop"}; // registration number shown to users; hearings find a claim by it
inline const Field<QString> nomeru{table, "nomeru"}; // the claim's own number
inline const Field<Date> datareg{table, "datareg"}; // registration date
inline const Field<Date> datvnes{table, "datvnes"}; // when the row was made
inline const Field<QString> vid{table, "vid"}; // kind of the statement
inline const FileName shab{table, "shab", "shabl", FileName::Naming::ByUser}; // its template in `shabl`
inline const Field<bool> upro{table, "upro"}; // under the simplified procedure
inline const Field<QString> uprokod{table, "uprokod"}; // its code
inline const Field<QString> status{table, "status"}; // case status, a name from `yskstat`
inline const Field<bool> nakontr{table, "nakontr"}; // under control
inline const Field<Date> datkon{table, "datkon"}; // control date
inline const Field<QString> arbobsh{table, "arbobsh"}; // court type
inline const Field<int> narbobsh{table, "narbobsh"}; // its code
inline const Field<QString> region{table, "region"}; // region
inline const Field<int> nregion{table, "nregion"}; // its code
inline const Field<QString> fil{table, "fil"}; // branch
inline const Field<int> nfil{table, "nfil"}; // its code in `spruf`
inline const Field<QString> istez{table, "istez"}; // plaintiff
inline const Field<QString> nistez{table, "nistez"}; // its entry in the plaintiffs' directory, as digits
inline const Field<QString> otvet{table, "otvet"}; // defendant
inline const Field<QString> notvet{table, "notvet"}; // its entry in the defendants' directory, as digits
inline const Field<QString> treti{table, "treti"}; // third parties
inline const Field<QString> sodtreb{table, "sodtreb"}; // substance of the claims
inline const Field<Money> sumos{table, "sumos"}; // principal debt
inline const Field<Money> sumpen{table, "sumpen"}; // penalty
inline const Field<Money> summa{table, "summa"}; // amount of the claim
inline const Field<QString> val{table, "val"}; // currency
inline const Field<Money> pochta{table, "pochta"}; // postage
inline const Field<Money> gosp{table, "gosp"}; // state duty
inline const Field<QString> naimsud{table, "naimsud"}; // court
inline const Field<QString> ndel{table, "ndel"}; // case number
inline const Field<QString> fiotels{table, "fiotels"}; // judge: name, a comma, a blank and the phone
inline const Field<QDateTime> datvslu{table, "datvslu"}; // hearing
inline const Field<QString> ispoln{table, "ispoln"}; // executor
inline const Field<QString> mestomat{table, "mestomat"}; // where the materials are
inline const Field<QString> otsut{table, "otsut"}; // missing or incorrect documents
inline const Field<Date> datresh{table, "datresh"}; // date of the decision
inline const Field<QString> sodresh{table, "sodresh"}; // content of the decision
inline const Field<QString> udot{table, "udot"}; // "1" satisfied, "2" rejected, empty while undecided
inline const Field<QString> udot1{table, "udot1"}; // the result in words
inline const Field<Money> ressum{table, "ressum"}; // amount awarded
inline const Field<Money> sumbuh{table, "sumbuh"}; // paid through accounting
inline const AtLeastZero amounts{sumos, sumpen, summa, pochta, gosp, ressum, sumbuh};

// The first appeal, cassation and supervisory appeal; the card keeps any number of each as rows of their own.
inline const Field<QString> apel{table, "apel"};
inline const Field<Date> datapel{table, "datapel"};
inline const Field<QString> msapel{table, "msapel"}; // place and judge
inline const Field<QString> resapel{table, "resapel"};
inline const Field<QString> kass{table, "kass"};
inline const Field<Date> datkass{table, "datkass"};
inline const Field<QString> mskass{table, "mskass"};
inline const Field<QString> reskass{table, "reskass"};
inline const Field<QString> nadz{table, "nadz"};
inline const Field<Date> datnadz{table, "datnadz"};
inline const Field<QString> msnadz{table, "msnadz"};
inline const Field<QString> resnadz{table, "resnadz"};

inline const Field<bool> zav{table, "zav"}; // proceedings completed
inline const Field<bool> isppr{table, "isppr"}; // enforcement started
inline const Field<QString> nomlist{table, "nomlist"}; // writ of execution
inline const Field<Date> daper{table, "daper"}; // when the writ was handed over
inline const Field<QString> koper{table, "koper"}; // to which bailiff
inline const Field<QString> tekoper{table, "tekoper"}; // the bailiff's phone
inline const Field<QString> ssp{table, "ssp"}; // bailiffs' service of the writ
inline const Visibility visibility{table};

inline const SortKey arbobshKey{arbobsh};
inline const SortKey regionKey{region};
inline const SortKey istezKey{istez};
inline const SortKey otvetKey{otvet};
inline const SortKey tretiKey{treti};
inline const SortKey naimsudKey{naimsud};
inline const SortKey ndelKey{ndel};
inline const SortKey fiotelsKey{fiotels};
inline const SortKey ispolnKey{ispoln};
inline const SortKey mestomatKey{mestomat};
inline const SortKey statusKey{status};
/// Those that the journal opens in (`NDOP`, by the registration number; release 2.8 by the key) and its headers
/// offer.
inline const IndexedOrders journalOrders{
    table,
    visibility.chosenWith(),
    {nndop, nn, datareg, arbobsh, region, istez, otvet, treti, naimsud, ndel, fiotels, ispoln, mestomat, status}};
} // namespace ysk

/// Keys of claims and of their appeal, cassation and supervisory rows.
inline const Counter lastn5{lusam, "lastn5", [] {
                                return HeldNumbers(ysk::nn, from(ysk::table))
                                    .orIn(yskapel.nn1, from(yskapel.table))
                                    .orIn(yskkass.nn1, from(yskkass.table))
                                    .orIn(ysknadz.nn1, from(ysknadz.table));
                            }};
/// Registration numbers of claims.
inline const Counter lastn51{lusam, "lastn51", [] { return HeldNumbers(ysk::nndop, from(ysk::table)); }};
/// Column order of the journal, shared by everybody.
inline const LayoutTable orisk{"orisk", 41};

/// The period last chosen in the journal, by anybody.
namespace lastdat1 {
inline const Table table{lusam, "lastdat1", oneRow};
inline const Field<int> iskgod{table, "iskgod"}; // year
inline const Field<QString> iskmes{table, "iskmes"}; // name of the month, in lower case
} // namespace lastdat1

} // namespace tarvel
