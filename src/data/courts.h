#pragma once

#include "data/lusam.h"

// The courts, and the two small lists that classify a claim's court.

namespace tarvel {

/// Court types. The codes are typed by the user.
namespace spisk1 {
inline const Table table{lusam, "spisk1"};
inline const Field<int> nn{table, "nn"}; // code
inline const Field<QString> arbob{table, "arbob"}; // court type
} // namespace spisk1

/// Regions. The codes are typed by the user.
namespace spisk2 {
inline const Table table{lusam, "spisk2"};
inline const Field<int> nn{table, "nn"}; // code
inline const Field<QString> region{table, "region"}; // region
} // namespace spisk2

} // namespace tarvel
