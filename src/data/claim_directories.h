#pragma once

#include "data/lusam.h"

// The lists that a claim's fields are picked from. A pick copies the text into the claim, so a claim keeps it when
// the row is edited or deleted.

namespace tarvel {

/// Case statuses.
namespace yskstat {
inline const Table table{lusam, "yskstat"};
inline const Field<QString> nam{table, "nam"}; // status
} // namespace yskstat

/// Kinds of statements of claim.
namespace spisk4 {
inline const Table table{lusam, "spisk4"};
inline const Field<QString> vid{table, "vid"}; // kind
} // namespace spisk4

/// Currencies that a claim's amounts are in.
namespace val {
inline const Table table{lusam, "val"};
inline const Field<QString> naim{table, "naim"}; // currency, as a claim names it
} // namespace val

/// Bailiffs whom writs of execution are handed to.
namespace pristav {
inline const Table table{lusam, "pristav"};
inline const Field<QString> fio{table, "fio"}; // full name
inline const Field<QString> tel{table, "tel"}; // phone
inline const Field<QString> ssp{table, "ssp"}; // the bailiffs' service they belong to
} // namespace pristav

// The parties of claims, typed in or taken from the counterparties. A claim names its party by the row's `nnn` and
// name, and the claim card mails the party at the row's address.

/// Plaintiffs.
namespace spistez {
inline const Table table{lusam, "spistez"};
inline const Field<QString> istez{table, "istez"}; // name, as claims hold it
inline const Field<QString> email{table, "email"}; // address for the claim card's mail
inline const Field<QString> nnn{table, "nnn"}; // the counterparty (`prdspka.nn`) as digits; empty if typed in
} // namespace spistez

/// Defendants.
namespace spotvet {
inline const Table table{lusam, "spotvet"};
inline const Field<QString> otvet{table, "otvet"}; // name, as claims hold it
inline const Field<QString> email{table, "email"}; // address for the claim card's mail
inline const Field<QString> nnn{table, "nnn"}; // the counterparty (`prdspka.nn`) as digits; empty if typed in
} // namespace spotvet

} // namespace tarvel
