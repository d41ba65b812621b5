#pragma once

#include "data/lusam.h"

// The schedule of court hearings: periods of time and the hearings entered in each.

namespace tarvel {

/// Periods of the schedule.
namespace yskint {
inline const Table table{lusam, "yskint"};
inline const Field<int> nn{table, "nn"}; // key, from `lastn6`
inline const Field<Date> nach{table, "nach"}; // first day
inline const Field<Date> kon{table, "kon"}; // last day
inline const Index byStart{nach};
} // namespace yskint

/// Keys of the periods.
inline const Counter lastn6{lusam, "lastn6", [] { return HeldNumbers(yskint::nn, from(yskint::table)); }};

/// Hearings.
namespace yskras {
inline const Table table{lusam, "yskras"};
inline const Field<int> nnn{table, "nnn"}; // the period it belongs to
inline const Field<Date> dat{table, "dat"}; // day of the hearing
inline const Field<QString> isk{table, "isk"}; // text describing the claim
inline const Field<int> nomisk{table, "nomisk"}; // registration number of the claim (`ysk.nndop`), 0 for none
inline const Field<QString> vremja{table, "vremja"}; // time
inline const Field<QString> mesto{table, "mesto"}; // court or place
inline const Field<QString> ispol{table, "ispol"}; // executor
inline const Field<QString> sudia{table, "sudia"}; // judge
inline const Field<QString> ndel{table, "ndel"}; // the claim's case number, kept in step by the claim card
inline const Field<int> odin{table, "odin"}; // calendar mark
inline const Index byPeriod{nnn, dat};
inline const Index byClaim{nomisk};
inline const Index byCase{ndel};
/// The schedule's order, by the day, which also serves a range of days.
inline const IndexedOrders scheduleOrders{table, {}, {dat}};
} // namespace yskras

/// Column positions of the schedule's hearings, and their widths, shared by everybody: "Дата", "Иск",
/// "Рег. № иска", "Время", "Место", "Исполнитель", "Судья".
inline const LayoutTable orslu{"orslu"};
inline const LayoutTable wslu{"wslu"};

} // namespace tarvel
