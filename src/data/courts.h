#pragma once

#include "data/lusam.h"

// The courts, with their judges, staff and territory, and the two small lists that classify a claim's court.

namespace tarvel {

/// Court types. The codes are typed by the user.
namespace spisk1 {
inline const Table table{lusam, "spisk1"};
inline const Field<int> nn{table, "nn"}; // code
inline const Field<QString> arbob{table, "arbob"}; // court type
} // namespace spisk1

/// Regions. The codes are typed by the user.
namespace spisk2 {
inline const Table table{lusam, "spisk2"};
inline const Field<int> nn{table, "nn"}; // code
inline const Field<QString> region{table, "region"}; // region
} // namespace spisk2

/// Courts. Claims and hearings keep a copy of a court's name, never its number.
namespace dlspsud {
inline const Table table{lusam, "dlspsud"};
inline const Field<int> nsud{table, "nsud"}; // court number, never given twice: the key of its staff and territory
inline const Field<int> nono{table, "nono"}; // the key of its judges, from `lnspisk3`; below 1 for none yet
inline const Field<QString> namsud{table, "namsud"}; // name
inline const Field<QString> tzkug{table, "tzkug"}; // phone of the criminal cases office
inline const Field<QString> fzkug{table, "fzkug"}; // its fax
inline const Field<QString> tzkgd{table, "tzkgd"}; // phone of the civil cases office
inline const Field<QString> fzkgd{table, "fzkgd"}; // its fax
inline const Field<QString> strana{table, "strana"}; // country
inline const Field<QString> gorod{table, "gorod"}; // city
inline const Field<QString> obl{table, "obl"}; // region
inline const Field<QString> index{table, "index"}; // postal code
inline const Field<QString> ul{table, "ul"}; // street
inline const Field<QString> dom{table, "dom"}; // house
inline const Field<QString> korp{table, "korp"}; // building
inline const Field<QString> okr{table, "okr"}; // district
inline const Field<QString> ray{table, "ray"}; // area
inline const Field<QString> metro{table, "metro"}; // nearest metro station
inline const Field<QString> email{table, "email"}; // where the court card mails it
inline const Field<QString> www{table, "www"}; // its site
inline const Index byNumber{nsud};
inline const SortKey namsudKey{namsud};
inline const IndexedOrders listOrders{table, {}, {namsud}}; // the directory's, by name
} // namespace dlspsud

/// People with a name and a phone, kept under the key of what they belong to.
struct NamesAndPhones {
    explicit NamesAndPhones(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nn{table, "nn"}; // the owner's key
    const Field<QString> nam{table, "nam"}; // full name
    const Field<QString> tel{table, "tel"}; // phone
    const Index byOwner{nn};
};

inline const NamesAndPhones sudyi{"sudyi"}; // judges of a court, under its `dlspsud.nono`

/// A court's staff.
namespace dlsuds {
inline const Table table{lusam, "dlsuds"};
inline const Field<int> nnsud{table, "nnsud"}; // the court (`dlspsud.nsud`)
inline const Field<QString> zvan{table, "zvan"}; // position
inline const Field<QString> sud{table, "sud"}; // surname
inline const Field<QString> nam{table, "nam"}; // first name
inline const Field<QString> nam1{table, "nam1"}; // patronymic
inline const Field<QString> tsud{table, "tsud"}; // phone
inline const Field<QString> fsud{table, "fsud"}; // fax
inline const Index byCourt{nnsud};
} // namespace dlsuds

/// The streets and houses that a court serves.
namespace dlpodved {
inline const Table table{lusam, "dlpodved"};
inline const Field<int> nnsud{table, "nnsud"}; // the court (`dlspsud.nsud`)
inline const Field<QString> ul{table, "ul"}; // street
inline const Field<QString> dom{table, "dom"}; // house or houses
inline const Index byCourt{nnsud};
} // namespace dlpodved

/// Judge keys of courts.
inline const Counter lnspisk3{
    lusam, "lnspisk3",
    [] { return HeldNumbers(dlspsud::nono, from(dlspsud::table)).orIn(sudyi.nn, from(sudyi.table)); }};

} // namespace tarvel
