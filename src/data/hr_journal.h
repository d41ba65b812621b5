#pragma once

#include "data/hr.h"

namespace tarvel {

namespace sotr {
inline const SortKey familyKey{family};
inline const SortKey nameKey{name};
inline const SortKey name1Key{name1};
inline const SortKey tnKey{tn};
inline const SortKey spodKey{spod};
inline const SortKey doltruKey{doltru};
/// Those that the employee journal's headers offer, surname first.
inline const IndexedOrders journalOrders{table, {nfil}, {family, tn, doltru, name, name1, spod, dattru, duvol}};
} // namespace sotr

/// Where the employee journal's first seven columns stand; the others are not remembered.
inline const LayoutTable orsot{"orsot", 7};

} // namespace tarvel
