#pragma once

#include "data/hr.h"

namespace tarvel {

/// Entries of the employee's work-record book.
namespace trud {
inline const Table table{lusam, "trud"};
inline const Field<Date> dat{table, "dat"}; // date of the entry
inline const Field<QString> zap{table, "zap"}; // the entry: hiring, transfer, award, dismissal
inline const Field<QString> osnov{table, "osnov"}; // the document it rests on, with its date and number
inline const DetailRow detail{table, {.apart = {&dat}}};
} // namespace trud

/// Business trips.
namespace koma {
inline const Table table{lusam, "koma"};
inline const Field<QString> kuda{table, "kuda"}; // where the employee was sent
inline const Field<QString> prikaz{table, "prikaz"}; // the order on the trip
inline const Field<Date> sdat{table, "sdat"}; // first day
inline const Field<Date> podat{table, "podat"}; // last day
inline const DetailRow detail{table, {.periods = {{&sdat, &podat}}, .events = {&sdat}}};
} // namespace koma

/// Sick-leave certificates.
namespace bol {
inline const Table table{lusam, "bol"};
inline const Field<Date> dat1{table, "dat1"}; // first day
inline const Field<Date> dat2{table, "dat2"}; // last day
inline const Field<int> koldn{table, "koldn"}; // days
inline const Field<QString> vid{table, "vid"}; // kind of incapacity for work
inline const Field<QString> prim{table, "prim"}; // note
inline const AtLeastZero days{koldn};
inline const DetailRow detail{table, {.periods = {{&dat1, &dat2}}, .events = {&dat1}}};
} // namespace bol

/// Absences without leave.
namespace progul {
inline const Table table{lusam, "progul"};
inline const Field<Date> sdat{table, "sdat"}; // first day
inline const Field<Date> podat{table, "podat"}; // last day
inline const Field<int> koldn{table, "koldn"}; // days
inline const Field<QString> prim{table, "prim"}; // note
inline const AtLeastZero days{koldn};
inline const DetailRow detail{table, {.periods = {{&sdat, &podat}}, .events = {&sdat}}};
} // namespace progul

/// Social benefits the employee is entitled to.
namespace lgo {
inline const Table table{lusam, "lgo"};
inline const Field<QString> lgo{table, "lgo"}; // the benefit
inline const Field<QString> nom{table, "nom"}; // number of the document that grants it
inline const Field<Date> dv{table, "dv"}; // its date of issue
inline const Field<QString> osn{table, "osn"}; // basis
inline const DetailRow detail{table, {.apart = {&dv}}};
} // namespace lgo

/// Duties combined with the employee's own position, for extra pay.
namespace spsovme {
inline const Table table{lusam, "spsovme"};
inline const Field<QString> nom{table, "nom"}; // number of the entry, as the order gives it
inline const Field<Date> datt{table, "datt"}; // date of the entry
inline const Field<QString> sovdol{table, "sovdol"}; // the position combined
inline const Field<Date> per1{table, "per1"}; // the period: first day
inline const Field<Date> per2{table, "per2"}; // last day
inline const Field<Money> sumdop{table, "sumdop"}; // the extra pay
inline const AtLeastZero pay{sumdop};
inline const DetailRow detail{table, {.periods = {{&per1, &per2}}, .events = {&datt, &per1}}};
} // namespace spsovme

/// Part-time jobs of the employee in another department or position.
namespace spsovmest {
inline const Table table{lusam, "spsovmest"};
inline const Field<QString> otd{table, "otd"}; // department
inline const Field<QString> dol{table, "dol"}; // position
inline const Field<Date> per1{table, "per1"}; // the period: first day
inline const Field<Date> per2{table, "per2"}; // last day
inline const Field<Money> okl{table, "okl"}; // pay
inline const AtLeastZero pay{okl};
inline const DetailRow detail{table, {.periods = {{&per1, &per2}}, .events = {&per1}}};
} // namespace spsovmest

/// Achievements: honorary titles and distinctions.
namespace step {
inline const Table table{lusam, "step"};
inline const Field<QString> nam{table, "nam"}; // the achievement
inline const Field<Date> dat{table, "dat"}; // its date
inline const DetailRow detail{table, {.apart = {&dat}}};
} // namespace step

/// Qualification grades, class ranks, diplomatic and military ranks.
namespace klass {
inline const Table table{lusam, "klass"};
inline const Field<Date> datt{table, "datt"}; // date of the award
inline const Field<QString> nam{table, "nam"}; // the grade or rank
inline const Field<Money> nadb{table, "nadb"}; // the allowance for it
inline const AtLeastZero pay{nadb};
inline const Field<QString> osnov{table, "osnov"}; // basis
inline const DetailRow detail{table, {.apart = {&datt}}};
} // namespace klass

} // namespace tarvel
