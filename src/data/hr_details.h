#pragma once

#include "data/hr.h"

namespace tarvel {

/// Positions that an employee has held, an appointment a row.
namespace dolsh {
inline const Table table{lusam, "dolsh"};
inline const DetailRow detail{table};
inline const Field<QString> ndol{table, "ndol"}; // code of the position, as in spdoll
inline const Field<QString> dol{table, "dol"}; // the position
inline const Field<Date> dnaz{table, "dnaz"}; // appointed on
inline const Field<QString> npri{table, "npri"}; // number of the appointment order
} // namespace dolsh

/// The employee's pay, a period a row.
namespace oklad {
inline const Table table{lusam, "oklad"};
inline const DetailRow detail{table};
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
} // namespace opomed

} // namespace tarvel
