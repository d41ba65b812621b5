#pragma once

#include "data/lusam.h"

// The directories that a complaint's parties, executors, results and signatures are picked from. A pick copies the
// key and the name into the complaint, so a complaint keeps them when the row is edited or deleted.

namespace tarvel {

/// Organisations that complaints pass between.
struct ComplaintParties {
    explicit ComplaintParties(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nnn{table, "nnn"}; // key; deleted rows keep theirs, so none is given twice
    const Field<QString> name1{table, "name1"}; // the organisation's name
    const Field<QString> email{table, "email"}; // where the complaint card mails it
    const Field<int> nnn1{table, "nnn1"}; // the counterparty (`prdspka.nn`) it was taken from; 0 if typed in
};

inline const ComplaintParties shalot{"shalot"}; // senders of complaints
inline const ComplaintParties shalpol{"shalpol"}; // their recipients

/// People who handle complaints, mailed by the complaint card.
namespace shalisp {
inline const Table table{lusam, "shalisp"};
inline const Field<int> nnn{table, "nnn"}; // key, never given twice
inline const Field<QString> fam{table, "fam"}; // full name
inline const Field<QString> email{table, "email"}; // e-mail address
inline const Field<int> kod{table, "kod"}; // the employee (`sotr.nfam`) it was taken from; 0 if typed in
} // namespace shalisp

/// Executors numbered for a complaint's further executor fields.
namespace shalisp1 {
inline const Table table{lusam, "shalisp1"};
inline const Field<int> nnn{table, "nnn"}; // key, never given twice
inline const Field<QString> fam{table, "fam"}; // full name
inline const Field<int> kod{table, "kod"}; // the employee (`sotr.nfam`) it was taken from; 0 if typed in
} // namespace shalisp1

/// Results of considering a complaint.
namespace shalres {
inline const Table table{lusam, "shalres"};
inline const Field<QString> rez{table, "rez"}; // the result's wording
} // namespace shalres

/// Signatures.
namespace shalpod {
inline const Table table{lusam, "shalpod"};
inline const Field<int> nnn{table, "nnn"}; // key, never given twice
inline const Field<QString> podp{table, "podp"}; // the signature
} // namespace shalpod

} // namespace tarvel
