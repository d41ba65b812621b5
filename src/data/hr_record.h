#pragma once

#include "data/hr.h"
#include "store/query.h"

namespace tarvel {

/// Earlier periods of work of an employee, which count towards the lengths of service that their flags name.
namespace intsta {
inline const Table table{lusam, "intsta"};
inline const Field<int> nn{table, "nn"}; // employee number
inline const Field<Date> dat1{table, "dat1"}; // first day
inline const Field<Date> dat2{table, "dat2"}; // last day, counted
inline const Field<double> koef{table, "koef", 1.0}; // each day of the period counts so many times
inline const Field<bool> kl{table, "kl"}; // counts for the general length
inline const Field<bool> kl1{table, "kl1"}; // for the length at the enterprise
inline const Field<bool> kl2{table, "kl2"}; // for the continuous length, if it begins on or after stg1
inline const Field<bool> kl3{table, "kl3"}; // for the fourth length
inline const Field<bool> kl4{table, "kl4"}; // for the fifth length
inline const Index byEmployee{nn};
// Jobs before this one: in order, not in the employment.
inline const AtLeastZero coefficient{koef};
inline const AtMost countedCoefficient{{koef}, sotr::mostCoefficient};
inline const EmploymentDates dates{.periods = {{&dat1, &dat2}}, .past = {&dat1, &dat2}};
} // namespace intsta

/// An employee's service periods, the latest first, as the lengths of service and the personal cards read them.
Query insa1(int employee);

/// Extras of an employee, at most one row each, added when a screen first needs it.
namespace sotrdop {
inline const Table table{lusam, "sotrdop"};
inline const Field<int> nfam{table, "nfam"}; // employee number
inline const Field<Date> sdati{table, "sdati"}; // the vacation balance is counted from this day
inline const Field<int> sgoda{table, "sgoda"}; // read with sdati by the vacations
inline const FileName instb{table, "instb", "doks"}; // safety document, a file in doks
inline const FileName inspg{table, "inspg", "doks"}; // the other safety document, a file in doks
inline const Index byEmployee{nfam};
} // namespace sotrdop

/// The pictures of the employee saved last, which every save of an employee card overwrites.
namespace hsotr {
inline const Table table{lusam, "hsotr", oneRow};
inline const Field<QString> dip1{table, "dip1"};
inline const Field<QString> dip2{table, "dip2"};
inline const Field<QString> step{table, "step"};
inline const Field<QString> svrod{table, "svrod"};
} // namespace hsotr

/// The day on which the lengths of service were last brought up to date, shared by every workstation.
namespace ldds {
inline const Table table{lusam, "ldds"};
inline const Field<Date> dd{table, "dd"};
} // namespace ldds

} // namespace tarvel
