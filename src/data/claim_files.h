#pragma once

#include "data/lusam.h"

// What a claim keeps beside its fields: scanned pages, office files and the documents drawn up from it.

namespace tarvel {

/// Scanned pages of a claim.
namespace yfot {
inline const Table table{lusam, "yfot"};
inline const Field<int> nnn{table, "nnn"}; // the claim (`ysk.nn`)
inline const Field<int> nfoto{table, "nfoto"}; // number within the claim
inline const AtLeastZero place{nfoto}; // the next photo is numbered after it
inline const Field<int> dopn{table, "dopn"}; // file number, from `lnn32`
inline const FileName dop1{table, "dop1", "photos"}; // the stored image in `photos`
inline const Field<QString> opfoto{table, "opfoto"}; // description
inline const Index byClaim{nnn, nfoto};
} // namespace yfot

/// Office files of a claim.
namespace prdofisy {
inline const Table table{lusam, "prdofisy"};
inline const Field<int> nnreg{table, "nnreg"}; // the claim (`ysk.nn`)
inline const FileName foto1{table, "foto1",
                            "doks"}; // a stored file in `doks` if it begins with "DOK", else a full path
inline const Field<QString> nam{table, "nam"}; // description
inline const Index byClaim{nnreg};
} // namespace prdofisy

/// Further documents drawn up from a claim.
namespace yskshab0 {
inline const Table table{lusam, "yskshab0"};
inline const Field<int> np{table, "np"}; // the claim (`ysk.nn`)
inline const Field<QString> nomer{table, "nomer"}; // the document's number
inline const Field<Date> dat{table, "dat"};
inline const Field<QString> nam{table, "nam"}; // what the document is
inline const FileName shab{table, "shab", "shabl",
                           FileName::Naming::ByUser}; // the template in `shabl` it is drawn up from
inline const Field<QString> opis{table, "opis"}; // its content
inline const Index byClaim{np};
} // namespace yskshab0

/// Numbers of the files stored for a claim's rows.
inline const Counter lnn32{lusam, "lnn32", [] {
                               return HeldNumbers(yfot::dopn, from(yfot::table))
                                   .orStored("photos", R"(fotysk\d+a(\d+)\..*)")
                                   .orStored("photos", R"(photy\d+a(\d+)\..*)");
                           }};

} // namespace tarvel
