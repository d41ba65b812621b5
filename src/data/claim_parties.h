#pragma once

#include "data/courts.h"

// Those whom a claim names beyond its one plaintiff, defendant and judge.

namespace tarvel {

/// Names kept under a claim's key.
struct ClaimNames {
    explicit ClaimNames(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nn{table, "nn"}; // the claim (`ysk.nn`)
    const Field<QString> nam{table, "nam"}; // the name
    const Index byClaim{nn};
};

inline const ClaimNames dopistez{"dopistez"}; // further plaintiffs
inline const ClaimNames dopotvet{"dopotvet"}; // further defendants
inline const ClaimNames doptreti{"doptreti"}; // third parties

/// The judges of a case, under the key of the claim or of its appeal, cassation or supervisory row: both come from
/// `lastn5`, so the two never meet. A case holds a judge's name once.
inline const NamesAndPhones yskdopsudia{"yskdopsudia"};

} // namespace tarvel
