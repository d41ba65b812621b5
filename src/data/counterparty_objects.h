#pragma once

#include "data/counterparties.h"

// The embedded objects of release 2.8. Each is a stored file, and its field holds the bare name in kdoks.

namespace tarvel {

namespace prdspka {
inline const FileName mrp{table, "mrp", "kdoks"}; // beside file1
inline const FileName protgen{table, "protgen", "kdoks"}; // beside file2
inline const FileName protbux{table, "protbux", "kdoks"}; // beside file3
inline const FileName postuch{table, "postuch", "kdoks"}; // beside file4
inline const FileName reshimns{table, "reshimns", "kdoks"}; // beside file5
inline const FileName svimns{table, "svimns", "kdoks"}; // beside file6
inline const FileName pisogrn{table, "pisogrn", "kdoks"}; // beside file7
inline const FileName rekvisit{table, "rekvisit", "kdoks"}; // beside file8
inline const FileName spadr{table, "spadr", "kdoks"}; // beside file9
inline const FileName spotz{table, "spotz", "kdoks"}; // beside file10
} // namespace prdspka

/// The object of a document page, in each table of pages.
namespace foto {
inline const FileName ofUstav{ustav.table, "foto", "kdoks", FileName::Naming::WithinOwner};
inline const FileName ofUchdog{uchdog.table, "foto", "kdoks", FileName::Naming::WithinOwner};
inline const FileName ofLicens{licens.table, "foto", "kdoks", FileName::Naming::WithinOwner};
inline const FileName ofBalans{balans.table, "foto", "kdoks", FileName::Naming::WithinOwner};
inline const FileName ofFor2{for2.table, "foto", "kdoks", FileName::Naming::WithinOwner};
inline const FileName ofProch{proch.table, "foto", "kdoks", FileName::Naming::WithinOwner};
} // namespace foto

} // namespace tarvel
