#pragma once

#include "data/lusam.h"

// How a claim's case stands: the days it was set down for and its enforcement.

namespace tarvel {

/// Case status rows: the days for which a claim's case was set down.
namespace ysk1 {
inline const Table table{lusam, "ysk1"};
inline const Field<int> nnnn{table, "nnnn"}; // the claim (`ysk.nn`)
inline const Field<Date> datdel{table, "datdel"}; // the day the case was set down for
inline const Field<QString> reszased{table, "reszased"}; // result of that hearing
inline const Index byClaim{nnnn};
} // namespace ysk1

} // namespace tarvel
