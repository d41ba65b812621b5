#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Complaints.
namespace shall {
inline const Table table{lusam, "shall"};
inline const Field<int> nreg{table, "nreg"}; // internal key
inline const Field<QString> nomvnu{table, "nomvnu"}; // internal number
inline const Field<Date> datareg{table, "datareg"}; // registration date
inline const Field<QString> fi{table, "fi"}; // branch
inline const Field<int> nfi{table, "nfi"}; // its code
inline const Field<QString> otpr{table, "otpr"}; // sender
inline const Field<int> notpr{table, "notpr"}; // its code
inline const Field<QString> podp{table, "podp"}; // content
inline const Field<int> npodp{table, "npodp"}; // code from the signature directory
inline const Field<QString> pol{table, "pol"}; // recipient
inline const Field<int> npol{table, "npol"}; // its code
inline const Field<Date> datotp{table, "datotp"}; // date of receipt
inline const Field<QString> nom1{table, "nom1"}; // registration number
inline const Field<QString> spoot{table, "spoot"}; // dispatch method
inline const Field<int> nspoot{table, "nspoot"}; // its code
inline const Field<QString> isvnu{table, "isvnu"}; // executor
inline const Field<int> nisvnu{table, "nisvnu"}; // the executor's code
inline const Field<Date> srok{table, "srok"}; // deadline
inline const Field<QString> isp1{table, "isp1"}; // note
inline const Field<QString> isp2{table, "isp2"}; // who closed it from the reminder list
inline const Field<QString> isp3{table, "isp3"}; // reserved
inline const Field<int> nisp1{table, "nisp1"}; // reserved codes of further executors
inline const Field<int> nisp2{table, "nisp2"};
inline const Field<int> nisp3{table, "nisp3"};
inline const Field<QString> result{table, "result"}; // result of consideration
inline const Field<Date> datot{table, "datot"}; // when the answer was received
inline const Field<QString> nomreg{table, "nomreg"}; // registration number of the answer
inline const Field<QString> mesto{table, "mesto"}; // where the paper lies
inline const Field<int> nmesto{table, "nmesto"}; // code of that place
inline const Field<bool> zakr{table, "zakr"}; // closed
inline const Field<Date> dat2{table, "dat2"}; // when it was closed from the reminder list
inline const FileName pdf{table, "pdf", "photos"}; // file of the document's image
inline const FileName pdf1{table, "pdf1", "photos"}; // file of the answer's image
inline const Visibility visibility{table};
inline const Field<QString> soder{table, "soder"}; // text beside the document's image
inline const Field<QString> otvet{table, "otvet"}; // text beside the answer's image
inline const Field<QString> sodshal{table, "sodshal"}; // detailed content
inline const Index byKey{nreg};

inline const SortKey nomvnuKey{nomvnu};
inline const SortKey otprKey{otpr};
inline const SortKey podpKey{podp};
inline const SortKey polKey{pol};
inline const SortKey nom1Key{nom1};
inline const SortKey spootKey{spoot};
inline const SortKey isvnuKey{isvnu};
inline const SortKey isp1Key{isp1};
inline const SortKey resultKey{result};
inline const SortKey nomregKey{nomreg};
inline const SortKey mestoKey{mesto};
inline const SortKey fiKey{fi};
inline const SortKey sodshalKey{sodshal};
/// `N19`: by the number that the internal number begins with, so that the highest comes last.
inline const Order byNumberValue = Order(asNumber(nomvnu)).then(nomvnu);
/// Those that the journal opens in and its headers offer.
inline const IndexedOrders journalOrders{table,
                                         visibility.chosenWith(),
                                         {datareg, nomvnu, byNumberValue, otpr, podp, pol, datotp, nom1, spoot, isvnu,
                                          srok, isp1, result, datot, nomreg, mesto, fi, sodshal}};
} // namespace shall

/// Keys of complaints.
inline const Counter lastn18{
    lusam, "lastn18",
    [] { return HeldNumbers(shall::nreg, from(shall::table)).orStored("photos", R"(filep?(\d+)sh\..*)"); }};
/// Column order of the journal, shared by everybody: the field that keeps each column's place, in the grid's order.
inline const LayoutTable orshal{"orshal", {1, 2, 3, 4, 5, 9, 7, 11, 8, 6, 13, 16, 12, 14, 20, 21, 22, 10, 23}};

/// The period last chosen in the journal, by anybody.
namespace lastdat3 {
inline const Table table{lusam, "lastdat3", oneRow};
inline const Field<int> god{table, "god"}; // year
inline const Field<QString> mes{table, "mes"}; // name of the month
} // namespace lastdat3

/// Office files of complaints.
namespace prdofiss {
inline const Table table{lusam, "prdofiss"};
inline const Field<int> nnreg{table, "nnreg"}; // the complaint
inline const FileName foto1{table, "foto1",
                            "doks"}; // a stored file in `doks` if it begins with "DOK", else a full path
inline const Field<QString> nam{table, "nam"}; // description
inline const Index byComplaint{nnreg};
} // namespace prdofiss

} // namespace tarvel
