#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Messages mailed from the cards of all registers.
namespace soob {
inline const Table table{lusam, "soob"};
inline const Field<int> nn{table, "nn"}; // number of the record; 0 for a counterparty
inline const Field<int> nn1{table, "nn1"}; // message number
inline const Field<int> adresat{table, "adresat"}; // addressee code: which party of which card
inline const Field<int> dopnom{table, "dopnom"}; // second key: the party's own number
inline const Field<int> dopnom1{table, "dopnom1"}; // the same again, on some cards
inline const Field<QString> email{table, "email"}; // recipient, as typed
inline const Field<QString> otmil{table, "otmil"}; // sender address
inline const Field<bool> dop1{table, "dop1"}; // attachments chosen: photos or scans
inline const Field<bool> dop2{table, "dop2"}; // enclosures or supplementary agreements
inline const Field<bool> dop3{table, "dop3"}; // office files
inline const Field<bool> dop4{table, "dop4"}; // files added by hand
inline const Field<int> kol1{table, "kol1"}; // how many there were of each kind
inline const Field<int> kol2{table, "kol2"};
inline const Field<int> kol3{table, "kol3"};
inline const Field<int> kol4{table, "kol4"};
inline const Field<QDateTime> datt{table, "datt"}; // when it was written
inline const Field<QString> poll{table, "poll"}; // the sending user
inline const Field<QString> status{table, "status"}; // outcome; empty while it is being sent
inline const Field<QString> tema{table, "tema"}; // subject
inline const Field<QString> soobsh{table, "soobsh"}; // plain text, with the list of files
inline const Index byParty{adresat, nn, dopnom};
} // namespace soob

/// Files attached to those messages.
namespace dopfiles {
inline const Table table{lusam, "dopfiles"};
inline const Field<int> un{table, "un"}; // attachment number
inline const Field<int> nn{table, "nn"}; // number of the record
inline const Field<int> nn1{table, "nn1"}; // message number
inline const FileName file{table, "file", "mail"}; // name of the copy in the folder mail
inline const Field<int> tip{table, "tip"}; // attachment kind, 1 to 4
inline const Field<QString> op{table, "op"}; // the kind in words
inline const Field<QString> opis{table, "opis"}; // description
inline const Index byMessage{nn1};
} // namespace dopfiles

/// Attachment numbers.
inline const Counter lnattach{
    lusam, "lnattach",
    [] { return HeldNumbers(dopfiles::un, from(dopfiles::table)).orStored("mail", R"(.*_(\d+)(\.[^.]*)?)"); }};

/// Message numbers.
inline const Counter dopfilen{
    lusam, "dopfilen",
    [] { return HeldNumbers(soob::nn1, from(soob::table)).orIn(dopfiles::nn1, from(dopfiles::table)); }};

} // namespace tarvel
