#pragma once

#include "data/lusam.h"

// The lists that a claim's fields are picked from.

namespace tarvel {

/// Case statuses.
namespace yskstat {
inline const Table table{lusam, "yskstat"};
inline const Field<QString> nam{table, "nam"}; // status
} // namespace yskstat

} // namespace tarvel
