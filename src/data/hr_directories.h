#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Positions, with the grammatical cases of their names. All branches share the list.
namespace spdoll {
inline const Table table{lusam, "spdoll"};
inline const Field<QString> nn{table, "nn"}; // code, typed by the user
inline const Field<QString> nam{table, "nam"}; // name
inline const Field<QString> rodit{table, "rodit"}; // genitive
inline const Field<QString> dat{table, "dat"}; // dative
inline const Field<QString> vinit{table, "vinit"}; // accusative
inline const Field<QString> tvorit{table, "tvorit"}; // instrumental
inline const Field<QString> predl{table, "predl"}; // prepositional
inline const SortKey namKey{nam};
} // namespace spdoll

} // namespace tarvel
