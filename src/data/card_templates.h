#pragma once

#include "data/lusam.h"

namespace tarvel {

// The users' templates of documents drawn up from a correspondence card, one list for each kind of document. A
// template is a file of `shabl`, named without its folder; its fields are numbered as those of the card templates.

namespace ashabvx {
/// Our own card template, which comes back while the list is empty.
std::vector<Values> firstRows();
inline const Table table{lusam, "ashabvx", firstRows};
inline const Field<QString> nam{table, "nam"}; // what the document is
inline const FileName shab{table, "shab", "shabl", FileName::Naming::ByUser}; // the template in `shabl`
} // namespace ashabvx

namespace ashabis {
/// Our own card template, which comes back while the list is empty.
std::vector<Values> firstRows();
inline const Table table{lusam, "ashabis", firstRows};
inline const Field<QString> nam{table, "nam"}; // what the document is
inline const FileName shab{table, "shab", "shabl", FileName::Naming::ByUser}; // the template in `shabl`
} // namespace ashabis

namespace ashabvn {
/// Our own card template, which comes back while the list is empty.
std::vector<Values> firstRows();
inline const Table table{lusam, "ashabvn", firstRows};
inline const Field<QString> nam{table, "nam"}; // what the document is
inline const FileName shab{table, "shab", "shabl", FileName::Naming::ByUser}; // the template in `shabl`
} // namespace ashabvn

} // namespace tarvel
