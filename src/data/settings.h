#pragma once

#include "data/lusam.h"

namespace tarvel {

/// General settings. Colours are 0xRRGGBB; "sealed" texts are encrypted with the data folder's key.
namespace nast {
inline const Table table{lusam, "nast", oneRow};
inline const Field<bool> kl{table, "kl"}; // no splash screen at start
inline const Field<bool> kl1{table, "kl1", true}; // sign-in is switched off
inline const Field<bool> kl4{table, "kl4"}; // registration cards use the templates sh1 and sh2
inline const Field<bool> kl5{table, "kl5"}; // journals print through the print options screen
inline const Field<bool> kl6{table, "kl6"}; // the other print of the correspondence journals
inline const Field<bool> kl7{table, "kl7"}; // HR order buttons open the order screens
inline const Field<bool> kl8{table, "kl8"}; // the other document buttons on employee cards
inline const Field<bool> kl9{table, "kl9", true}; // documents go to the open office suite
inline const Field<bool> kl10{table, "kl10"}; // stored files open in the program of videos.n1
inline const Field<bool> kl11{table, "kl11"}; // the other template choice screens
inline const Field<bool> pernap{table, "pernap"}; // no start notice
inline const Field<bool> update1{table, "update1"}; // done: employee names in the training tables
inline const Field<bool> klu7{table, "klu7"}; // done: every employee in the first branch
inline const Field<bool> poptrim{table, "poptrim"}; // done: the names in the records' access slots trimmed
inline const Field<bool> vima{table, "vima"}; // sign-in offers a list of names
inline const Field<QString> inipas{table, "inipas"}; // hash of the password of users who have none
inline const Field<bool> podrosys{table, "podrosys"}; // detailed event log
inline const Field<int> svtt7{table, "svtt7", 0xcfe2fb}; // colour of the current row
inline const Field<int> svtt{table, "svtt", 0xffd9d2}; // colour of rows near their deadline
inline const Field<int> svtt98{table, "svtt98", 0xfdf5d8}; // colour of fields filled from directories
inline const Field<int> svet{table, "svet", 0xffffff}; // reserved colour
inline const Field<QString> milot{table, "milot"}; // common sender address
inline const Field<bool> indmil{table, "indmil"}; // users send from their own addresses
inline const Field<QString> serot{table, "serot"}; // SMTP server
inline const Field<QString> urot{table, "urot"}; // SMTP user
inline const Field<QString> perot{table, "perot"}; // SMTP password, sealed
inline const Field<int> smtp{table, "smtp", 25}; // SMTP port
inline const Field<bool> ssl{table, "ssl"}; // SMTP over TLS
inline const Field<bool> autent{table, "autent"}; // SMTP authentication
inline const Field<bool> uniknomer{table, "uniknomer"}; // no check for repeated numbers
inline const Field<bool> stst{table, "stst"}; // length of service in years of 360 days
inline const Field<bool> avtopri{table, "avtopri"}; // HR orders are numbered automatically
inline const Field<QString> grif{table, "grif"}; // approval stamp of personal cards
inline const Field<bool> tipfiles{table, "tipfiles"}; // file choosers offer extfiles
inline const Field<QString> extfiles{table, "extfiles"}; // extensions, separated by ";"
inline const Field<bool> lokraz{table, "lokraz"}; // detail buttons show their row counts
inline const Field<bool> pam{table, "pam"}; // a new contract takes the remembered values
inline const Field<bool> sta{table, "sta"}; // the employee journal recalculates length of service
inline const Field<bool> ddt{table, "ddt"}; // the lookup service is offered
inline const Field<QString> dadata{table, "dadata"}; // key of the lookup service, sealed
inline const Field<bool> arbitr{table, "arbitr"}; // court site synchronisation
inline const Field<bool> arbitrvkl{table, "arbitrvkl"}; // court site login is taken per user
inline const Field<QString> arbitrlog{table, "arbitrlog"}; // court site login
inline const Field<QString> arbitrpas{table, "arbitrpas"}; // court site password, sealed
inline const Field<Date> lastarbitr{table, "lastarbitr"}; // last court site synchronisation
inline const FileName sh1{table, "sh1", "shabl", FileName::Naming::ByUser,
                          "kartvx.docx"}; // own template for incoming documents
inline const FileName sh2{table, "sh2", "shabl", FileName::Naming::ByUser,
                          "kartis.docx"}; // own template for outgoing documents
inline const Field<bool> ochk{table, "ochk"}; // purge counterparty history
inline const Field<int> ochk1{table, "ochk1", 365}; // days of it that are kept
inline const Field<bool> ochs{table, "ochs"}; // purge employee history
inline const Field<int> ochs1{table, "ochs1", 365}; // days of it that are kept
inline const AtLeastZero keptDays{ochk1, ochs1};
inline const Field<bool> otpusk{table, "otpusk"}; // vacation balances in hundredths of a day
inline const Field<double> sotras{table, "sotras"}; // scratch value of the vacation screen
inline const Field<bool> pokgen{table, "pokgen"}; // release 2.8: the other document screens
// Reserved switches that no screen reads.
inline const Field<bool> sogla{table, "sogla"};
inline const Field<bool> dops{table, "dops"};
inline const Field<bool> adr{table, "adr"};
inline const Field<bool> kom{table, "kom"};
inline const Field<bool> star{table, "star"};
inline const Field<bool> avtodo{table, "avtodo"};
inline const Field<bool> nomerdok{table, "nomerdok"};
inline const Field<bool> netpred{table, "netpred"};
} // namespace nast

/// Contract settings.
namespace nst1 {
inline const Table table{lusam, "nst1", oneRow};
inline const Field<Money> nds{table, "nds", Money::fromRoubles(22)}; // VAT rate of new contracts, percent
inline const Field<bool> kl4{table, "kl4"}; // the older contract form
inline const Field<bool> kl1{table, "kl1", true}; // remind of delayed approvals
inline const Field<bool> kl{table, "kl", true}; // remind of staged payments
inline const Field<int> kdn0{table, "kdn0", 5}; // so many days ahead
inline const Field<bool> kl10{table, "kl10", true}; // remind of supplementary agreements
inline const Field<int> kdn10{table, "kdn10", 5}; // so many days ahead
inline const AtLeastZero figures{nds, kdn0, kdn10};
inline const Field<bool> kl11{table, "kl11"}; // done: every document in the first organisation
inline const Field<bool> kl2{table, "kl2"}; // release 2.8: the VAT line in the list of contracts
// Reserved switches that no screen reads.
inline const Field<bool> kl5{table, "kl5"};
inline const Field<bool> kl6{table, "kl6"};
inline const Field<bool> kl8{table, "kl8"};
inline const Field<bool> kl9{table, "kl9"};
} // namespace nst1

/// Reminder lead days, and the numbering of contracts.
namespace prover {
inline const Table table{lusam, "prover", oneRow};
inline const Field<int> dog{table, "dog", 5}; // lead days of contracts, and of the journals' reminder colour
inline const Field<int> dov{table, "dov", 5}; // lead days of powers of attorney
inline const Field<int> shal{table, "shal", 5}; // lead days of complaints
// These three are taken as typed: fewer than none start the reminder after its date.
inline const Field<bool> kl1{table, "kl1", true}; // remind of contracts
inline const Field<bool> kl3{table, "kl3", true}; // remind of complaints
inline const Field<bool> klz{table, "klz", true}; // contracts are numbered automatically
inline const Field<int> vid{table, "vid"}; // numbering scheme, 0 to 2
inline const Field<QString> prev{table, "prev"}; // prefix under scheme 0
inline const Field<QString> prev1{table, "prev1"}; // suffix under scheme 0
inline const Field<bool> klz1{table, "klz1"}; // the other order of contract numbers
} // namespace prover

/// The reminder of contacts with counterparties.
namespace ophis {
inline const Table table{lusam, "ophis", oneRow};
inline const Field<bool> kl{table, "kl", true}; // switched on
inline const Field<int> za{table, "za", 1}; // lead days
inline const AtLeastZero leadDays{za};
} // namespace ophis

/// The organisations' requisites. The first row is our own.
namespace rekv {
inline const Table table{lusam, "rekv", oneRow};
inline const Field<int> nn{table, "nn", 1}; // organisation number
inline const Field<QString> knam{table, "knam"}; // short name
inline const Field<QString> naim{table, "naim"}; // name
inline const Field<QString> pad{table, "pad"}; // postal address
inline const Field<QString> urad{table, "urad"}; // legal address
inline const Field<QString> gorod{table, "gorod"}; // city
inline const Field<QString> inn{table, "inn"}; // taxpayer number
inline const Field<QString> kpp{table, "kpp"}; // registration reason code
inline const Field<QString> ogrn{table, "ogrn"}; // state registration number
inline const Field<QString> okpo{table, "okpo"}; // OKPO code
inline const Field<QString> tel{table, "tel"}; // telephone
inline const Field<QString> rs{table, "rs"}; // settlement account
inline const Field<QString> ks{table, "ks"}; // correspondent account
inline const Field<QString> bank{table, "bank"}; // bank
inline const Field<QString> bik{table, "bik"}; // bank identification code
inline const Field<QString> ruk{table, "ruk"}; // head's full name
inline const Field<QString> rukrod{table, "rukrod"}; // in the genitive
inline const Field<QString> krafio{table, "krafio"}; // in short form
inline const Field<QString> dlruk{table, "dlruk"}; // head's position
inline const Field<QString> dlrukrod{table, "dlrukrod"}; // in the genitive
inline const Field<QString> chego{table, "chego"}; // the document on which the head acts
inline const Field<QString> buh{table, "buh"}; // chief accountant
inline const Field<QString> buhrod{table, "buhrod"}; // in the genitive
inline const Field<QString> buhkrat{table, "buhkrat"}; // in short form
inline const Field<QString> kadr{table, "kadr"}; // HR officer
inline const Field<QString> dkadr{table, "dkadr"}; // HR officer's position
inline const Field<bool> avtoshall{table, "avtoshall"}; // complaints are numbered automatically
inline const Field<bool> fir{table, "fir"}; // done: the numbering below has been seeded
// Numbering of incoming (1), outgoing (2) and internal (3) documents: prefix, suffix, counter, used mark.
inline const Field<bool> vkl{table, "vkl"}; // switched on
inline const Field<QString> pre1{table, "pre1"};
inline const Field<QString> pos1{table, "pos1"};
inline const Field<int> pn1{table, "pn1"};
inline const Field<int> ppn1{table, "ppn1"};
inline const Field<QString> pre2{table, "pre2"};
inline const Field<QString> pos2{table, "pos2"};
inline const Field<int> pn2{table, "pn2"};
inline const Field<int> ppn2{table, "ppn2"};
inline const Field<QString> pre3{table, "pre3"};
inline const Field<QString> pos3{table, "pos3"};
inline const Field<int> pn3{table, "pn3"};
inline const Field<int> ppn3{table, "ppn3"};
} // namespace rekv

/// The current organisation's requisites, as documents use them.
namespace chtek {
inline const Table table{lusam, "chtek", oneRow};
inline const Field<int> nn{table, "nn", 1}; // organisation number
inline const Field<QString> nam{table, "nam"}; // name
inline const Field<QString> fulnam{table, "fulnam"}; // full name
inline const Field<QString> prim{table, "prim"}; // note
inline const Field<QString> gorod{table, "gorod"}; // city
inline const Field<QString> adres{table, "adres"}; // legal address
inline const Field<QString> tel{table, "tel"}; // telephone
inline const Field<QString> inn{table, "inn"}; // taxpayer number
inline const Field<QString> kpp{table, "kpp"}; // registration reason code
inline const Field<QString> okpo{table, "okpo"}; // OKPO code
inline const Field<QString> ogrn{table, "ogrn"}; // state registration number
inline const Field<QString> rs{table, "rs"}; // settlement account
inline const Field<QString> ks{table, "ks"}; // correspondent account
inline const Field<QString> bank{table, "bank"}; // bank
inline const Field<QString> bik{table, "bik"}; // bank identification code
inline const Field<QString> ruk{table, "ruk"}; // head's full name, or the surname alone
inline const Field<QString> ruk1{table, "ruk1"}; // first name, when kept apart
inline const Field<QString> ruk2{table, "ruk2"}; // patronymic, when kept apart
inline const Field<QString> rukrod{table, "rukrod"}; // the same three in the genitive
inline const Field<QString> rukrod1{table, "rukrod1"};
inline const Field<QString> rukrod2{table, "rukrod2"};
inline const Field<QString> dol{table, "dol"}; // head's position
inline const Field<QString> dolrod{table, "dolrod"}; // in the genitive
inline const Field<QString> buh{table, "buh"}; // chief accountant
inline const Field<QString> buhrod{table, "buhrod"}; // in the genitive
inline const Field<QString> kadr{table, "kadr"}; // HR officer
inline const Field<QString> dkadr{table, "dkadr"}; // HR officer's position
} // namespace chtek

/// Thirteen labels of the user's own.
namespace oboz {
inline const Table table{lusam, "oboz", oneRow};
inline const Field<QString> aboz[] = {
    {table, "aboz1"},  {table, "aboz2"},  {table, "aboz3"},  {table, "aboz4"}, {table, "aboz5"},
    {table, "aboz6"},  {table, "aboz7"},  {table, "aboz8"},  {table, "aboz9"}, {table, "aboz10"},
    {table, "aboz11"}, {table, "aboz12"}, {table, "aboz13"},
};
} // namespace oboz

/// The viewer of stored files.
namespace videos {
inline const Table table{lusam, "videos", oneRow};
inline const Field<QString> n1{table, "n1"}; // path of the program
} // namespace videos

/// Workstations.
namespace fill {
inline const Table table{lusam, "fill"};
inline const Field<QString> fil{table, "fil"}; // the workstation's key
inline const Field<QString> lastuser{table, "lastuser"}; // who signed in there last
inline const Field<int> nfil{table, "nfil"}; // directorate number
} // namespace fill

/// Directorates.
namespace prdspup {
inline const Table table{lusam, "prdspup"};
inline const Field<int> nup{table, "nup"}; // number
inline const Field<QString> up{table, "up"}; // name
} // namespace prdspup

} // namespace tarvel
