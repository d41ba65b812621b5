#pragma once

#include "data/hr.h"

namespace tarvel {

/// Positions that an employee has held, an appointment a row.
namespace dolsh {
inline const Table table{lusam, "dolsh"};
inline const Field<QString> ndol{table, "ndol"}; // code of the position, as in spdoll
inline const Field<QString> dol{table, "dol"}; // the position
inline const Field<Date> dnaz{table, "dnaz"}; // appointed on
inline const Field<QString> npri{table, "npri"}; // number of the appointment order
inline const DetailRow detail{table, {.events = {&dnaz}}};
} // namespace dolsh

/// Transfers to other work: the employee's department, position and pay before and after.
namespace perev {
inline const Table table{lusam, "perev"};
inline const Field<int> n0{table, "n0"}; // id of the transfer among all employees', from ln2
inline const Field<bool> fir{table, "fir"}; // the employee's first transfer
inline const Field<QString> vidper{table, "vidper"}; // kind of transfer
inline const Field<Date> dperev{table, "dperev"}; // transferred on
inline const Field<Date> srokper{table, "srokper"}; // the transfer runs until
inline const Field<QString> svperev{table, "svperev"}; // reason
inline const Field<QString> npri{table, "npri"}; // number of the transfer order
inline const Field<Date> dapri{table, "dapri"}; // its date
inline const Field<QString> osnov{table, "osnov"}; // basis
inline const Field<QString> oldotd{table, "oldotd"}; // before: department
inline const Field<QString> olddol{table, "olddol"}; // position
inline const Field<Money> oldokl{table, "oldokl"}; // salary
inline const Field<double> oldnpro{table, "oldnpro"}; // allowance 1: percent
inline const Field<Money> oldnrub{table, "oldnrub"}; // amount
inline const Field<double> oldnpro1{table, "oldnpro1"}; // allowance 2: percent
inline const Field<Money> oldnrub1{table, "oldnrub1"}; // amount
inline const Field<double> oldnpro2{table, "oldnpro2"}; // allowance 3: percent
inline const Field<Money> oldnrub2{table, "oldnrub2"}; // amount
inline const Field<double> oldktu{table, "oldktu"}; // labour participation coefficient
inline const Field<QString> newotd{table, "newotd"}; // after: department
inline const Field<QString> newdol{table, "newdol"}; // position
inline const Field<Money> newokl{table, "newokl"}; // salary
inline const Field<double> nnadpro{table, "nnadpro"}; // allowance 1: percent
inline const Field<Money> nnadrub{table, "nnadrub"}; // amount
inline const Field<double> nnadpro1{table, "nnadpro1"}; // allowance 2: percent
inline const Field<Money> nnadrub1{table, "nnadrub1"}; // amount
inline const Field<double> nnadpro2{table, "nnadpro2"}; // allowance 3: percent
inline const Field<Money> nnadrub2{table, "nnadrub2"}; // amount
inline const Field<double> newktu{table, "newktu"}; // labour participation coefficient
inline const Field<Money> newit{table, "newit"}; // total pay, of a transfer onto a vacancy
inline const AtLeastZero pay{oldokl,  oldnpro, oldnrub,  oldnpro1, oldnrub1, oldnpro2, oldnrub2, oldktu, newokl,
                             nnadpro, nnadrub, nnadpro1, nnadrub1, nnadpro2, nnadrub2, newktu,   newit};
inline const DetailRow detail{table, {.periods = {{&dperev, &srokper}}, .events = {&dperev}, .orders = {&dapri}}};
} // namespace perev

/// Transfer ids.
inline const Counter ln2{lusam, "ln2", [] { return HeldNumbers(perev::n0, from(perev::table)); }};

/// The employee's pay, a period a row.
namespace oklad {
inline const Table table{lusam, "oklad"};
inline const Field<Date> dat1{table, "dat1"}; // first day of the period
inline const Field<Date> dat2{table, "dat2"}; // its last day
inline const Field<Money> okl{table, "okl"}; // salary
inline const Field<double> proktu{table, "proktu"}; // main allowance: percent
inline const Field<Money> ktu{table, "ktu"}; // main allowance: amount, whatever the name says
inline const Field<double> nadpro1{table, "nadpro1"}; // second allowance: percent
inline const Field<Money> nadrub1{table, "nadrub1"}; // amount
inline const Field<double> nadpro2{table, "nadpro2"}; // third allowance: percent
inline const Field<Money> nadrub2{table, "nadrub2"}; // amount
inline const Field<double> dop1{table, "dop1"}; // labour participation coefficient
inline const AtLeastZero pay{okl, proktu, ktu, nadpro1, nadrub1, nadpro2, nadrub2, dop1};
inline const DetailRow detail{table, {.periods = {{&dat1, &dat2}}, .events = {&dat1}}};
} // namespace oklad

/// The reminders about personnel-file rows: a switch and its lead days for each table, in one row for every user
/// and branch.
namespace opomed {
inline const Table table{lusam, "opomed", oneRow};
inline const Field<bool> kl{table, "kl"}; // medical books
inline const Field<int> za{table, "za"};
inline const Field<bool> kl1{table, "kl1"}; // qualification upgrades
inline const Field<int> za1{table, "za1"};
inline const Field<bool> kl2{table, "kl2"}; // retraining
inline const Field<int> za2{table, "za2"};
inline const Field<bool> kl3{table, "kl3"}; // employee events
inline const Field<int> za3{table, "za3"};
inline const Field<bool> kl4{table, "kl4"}; // medical examinations
inline const Field<int> za4{table, "za4"};
inline const Field<bool> kl5{table, "kl5"}; // attestations
inline const Field<int> za5{table, "za5"};
inline const Field<bool> kl6{table, "kl6"}; // safety briefings
inline const Field<int> za6{table, "za6"};
inline const Field<bool> kl7{table, "kl7"}; // vacations
inline const Field<int> za7{table, "za7"};
// Those of the upgrades, the retraining and the vacations are taken as typed, as their screens take every value.
inline const AtLeastZero leadDays{za, za3, za4, za5, za6};
} // namespace opomed

} // namespace tarvel
