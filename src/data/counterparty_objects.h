#pragma once

#include "data/counterparties.h"

// The embedded objects of release 2.8. Each is a stored file, and its field holds the bare name in kdoks.

namespace tarvel {

namespace prdspka {
inline const Field<QString> mrp{table, "mrp"}; // beside file1
inline const Field<QString> protgen{table, "protgen"}; // beside file2
inline const Field<QString> protbux{table, "protbux"}; // beside file3
inline const Field<QString> postuch{table, "postuch"}; // beside file4
inline const Field<QString> reshimns{table, "reshimns"}; // beside file5
inline const Field<QString> svimns{table, "svimns"}; // beside file6
inline const Field<QString> pisogrn{table, "pisogrn"}; // beside file7
inline const Field<QString> rekvisit{table, "rekvisit"}; // beside file8
inline const Field<QString> spadr{table, "spadr"}; // beside file9
inline const Field<QString> spotz{table, "spotz"}; // beside file10
} // namespace prdspka

/// The object of a document page, in each table of pages.
namespace foto {
inline const Field<QString> ofUstav{ustav.table, "foto"};
inline const Field<QString> ofUchdog{uchdog.table, "foto"};
inline const Field<QString> ofLicens{licens.table, "foto"};
inline const Field<QString> ofBalans{balans.table, "foto"};
inline const Field<QString> ofFor2{for2.table, "foto"};
inline const Field<QString> ofProch{proch.table, "foto"};
} // namespace foto

} // namespace tarvel
