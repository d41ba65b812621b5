#pragma once

#include "data/lusam.h"

// The contract itself and what its journal keeps. The rows that belong to a contract are in
// contract_children.h, the lists that its fields are picked from in contract_directories.h.

namespace tarvel {

/// Contracts.
namespace preddog {
inline const Table table{lusam, "preddog"};
inline const Field<int> nreg{table, "nreg"}; // pre-contract number: the key of every child row
inline const Field<bool> kll{table, "kll"}; // hidden from the journal
inline const Field<bool> zakr{table, "zakr"}; // closed
inline const Field<bool> kl1{table, "kl1"}; // in storage
inline const Field<Date> datzak{table, "datzak"}; // date of conclusion
inline const Field<Date> dna{table, "dna"}; // start of validity
inline const Field<Date> dataok{table, "dataok"}; // end of validity
inline const Period validity{dna, dataok, "Дата начала действия", "Дата окончания действия"};
inline const Period concluded{datzak, dataok, "Дата заключения", "Дата окончания действия"}; // not after it ended
inline const Field<bool> vig{table, "vig"}; // has no end date
inline const Field<Date> dvnes{table, "dvnes"}; // date of entry

inline const Field<QString> fullnom{table, "fullnom"}; // registration number
inline const Field<bool> reg{table, "reg"}; // registered
inline const Field<Date> datareg{table, "datareg"}; // date of registration
inline const Field<int> rnomer{table, "rnomer"}; // counter value drawn at registration
inline const Field<int> dn{table, "dn"}; // day of the year, when numbered by day
inline const Field<int> ud{table, "ud"}; // ordinal within that day
inline const Field<QString> nomvnu{table, "nomvnu"}; // internal number
inline const Field<bool> prd{table, "prd"}; // goes by `prdn`, not by its registration number
inline const Field<int> prdn{table, "prdn"}; // the pre-contract number that it then goes by

inline const Field<QString> ndohras{table, "ndohras"}; // "1" income, "2" expense
inline const Field<QString> dohras{table, "dohras"}; // income or expense, in words
inline const Field<Money> summa{table, "summa"}; // amount with VAT
inline const Field<Money> nds{table, "nds"}; // VAT
inline const Field<Money> sumbez{table, "sumbez"}; // amount without VAT
inline const Field<Money> ndsspe{table, "ndsspe"}; // VAT rate, per cent
inline const Field<bool> neobnds{table, "neobnds"}; // not subject to VAT
inline const Field<Money> provans{table, "provans"}; // advance, per cent
inline const Field<Money> savans{table, "savans"}; // advance
inline const AtLeastZero amounts{summa, nds, sumbez, ndsspe, provans, savans};
inline const Field<QString> usop{table, "usop"}; // terms of payment
inline const Field<QString> forop{table, "forop"}; // form of payment

inline const Visibility visibility{table};
inline const Field<QString> user1{table, "user1"}; // the creator's sign-in name
inline const Field<QString> levv{table, "levv"}; // the creator's executor code
inline const Field<QString> nfil{table, "nfil"}; // number of the creator's organisation

inline const Field<QString> kdog{table, "kdog"}; // code of the classification, such as 12/3
inline const Field<QString> klasdog{table, "klasdog"}; // classification
inline const Field<QString> okdp{table, "okdp"}; // product classification code
inline const Field<bool> nestand{table, "nestand"}; // non-standard
inline const Field<QString> soglnes{table, "soglnes"}; // approval of a non-standard contract
inline const Field<QString> nkompet{table, "nkompet"}; // code of the competence
inline const Field<QString> kompet{table, "kompet"}; // competence to conclude
inline const Field<QString> nof{table, "nof"}; // code of the form of execution
inline const Field<QString> of{table, "of"}; // form of execution
inline const Field<QString> kol{table, "kol"}; // number of parties
inline const Field<QString> nopka{table, "nopka"}; // code of the method below
inline const Field<QString> opka{table, "opka"}; // how the counterparty was determined
inline const Field<QString> nviddog{table, "nviddog"}; // code of the kind
inline const Field<QString> viddog{table, "viddog"}; // kind of contract
inline const Field<QString> nperiod{table, "nperiod"}; // code of the periodicity
inline const Field<QString> period{table, "period"}; // periodicity
inline const Field<QString> nsrok{table, "nsrok"}; // code of the term
inline const Field<QString> srok{table, "srok"}; // term of validity, in words
inline const Field<QString> osnov{table, "osnov"}; // basis or initiator
inline const Field<QString> whoreg{table, "whoreg"}; // who controls execution

inline const Field<QString> nkol{table, "nkol"}; // key of the main counterparty, as digits
inline const Field<QString> ispolsog{table, "ispolsog"}; // main counterparty
inline const Field<int> nkaru{table, "nkaru"}; // number of the branch
inline const Field<QString> karu{table, "karu"}; // branch
inline const Field<int> nfirm{table, "nfirm"}; // number of the organisation
inline const Field<int> nomdov{table, "nomdov"}; // power of attorney that it was signed under
inline const Field<int> nompred{table, "nompred"}; // commercial offer that it came from
inline const Field<QString> mestvhod{table, "mestvhod"}; // correspondence journal
inline const Field<QString> nvhod{table, "nvhod"}; // number in that journal
inline const Field<QString> gosnomer{table, "gosnomer"}; // number and name of the folder
inline const Field<QString> goschin{table, "goschin"}; // number and date of the supplementary agreement
inline const FileName file{table, "file", "photos"}; // its own document, in `photos`

inline const Field<QString> krop{table, "krop"}; // short description
inline const Field<QString> uslov{table, "uslov"}; // terms
inline const Field<QString> primech{table, "primech"}; // note
inline const Field<QString> sha1{table, "sha1"}; // template, in the older variant of the card
inline const Field<QString> sha2{table, "sha2"}; // its own copy of the classification's template
inline const Index byDayOfRegistration{dn};
/// A counterparty's contracts, found by its key read as a number, and counted from the index alone.
inline const IndexedOrders byCounterparty{table, visibility.chosenWith({kll}), {Order(asNumber(nkol))}};

inline const SortKey fullnomKey{fullnom};
/// The number's order counts its length, which blanks at its ends would lengthen unseen.
inline const KeptTrimmed keptTrimmed{fullnom};
inline const SortKey ispolsogKey{ispolsog};
inline const SortKey kropKey{krop};
inline const SortKey klasdogKey{klasdog};
inline const SortKey karuKey{karu};
/// By the number that the registration number begins with, the shorter first, as the setting `chichi` asks.
inline const Order byNumberValue = Order(asNumber(fullnom)).then(lengthOf(fullnom)).then(fullnom);
/// Those that the journal opens in and its columns offer.
inline const IndexedOrders journalOrders{
    table,
    visibility.chosenWith({kll}),
    {fullnom, byNumberValue, datzak, ispolsog, krop, dataok, datareg, nreg, klasdog, karu}};
} // namespace preddog

/// Pre-contract numbers. A deleted contract counts: its child rows stay, and would pass to the next owner of its
/// number.
inline const Counter lastn8{
    lusam, "lastn8",
    [] { return HeldNumbers(preddog::nreg, from(preddog::table)).orStored("photos", R"(dog(\d+)\..*)"); }};
/// Registration numbers.
inline const Counter lnom{lusam, "lnom", [] { return HeldNumbers(preddog::rnomer, from(preddog::table)); }};
inline const LayoutTable ordog{"ordog"}; // column order of the journal, per user
inline const LayoutTable wdog{"wdog"}; // column widths of the journal, per user

/// The last picks, with which a new contract may be pre-filled.
namespace pam {
inline const Table table{lusam, "pam", oneRow};
inline const Field<QString> n1{table, "n1"}; // for `kdog`
inline const Field<QString> n2{table, "n2"}; // for `klasdog`
inline const Field<QString> n3{table, "n3"}; // for `ndohras`
inline const Field<QString> n4{table, "n4"}; // for `dohras`
inline const Field<int> n5{table, "n5"}; // for `nkaru`
inline const Field<int> n6{table, "n6"}; // for `nfirm`
inline const Field<QString> n7{table, "n7"}; // for `karu`
inline const Field<QString> n8{table, "n8"}; // for `sha1`
inline const Field<QString> n11{table, "n11"}; // for `sha2`
} // namespace pam

/// The period last chosen in the journal, by anybody.
namespace lastdat2 {
inline const Table table{lusam, "lastdat2", oneRow};
inline const Field<int> doggod{table, "doggod"}; // year
inline const Field<QString> dogmes{table, "dogmes"}; // name of the month
} // namespace lastdat2

/// The choices of the journal's "Поиск по" list.
namespace poiskdog {
std::vector<Values> firstRows();
inline const Table table{lusam, "poiskdog", firstRows};
inline const Field<QString> nam{table, "nam"};
} // namespace poiskdog

} // namespace tarvel
