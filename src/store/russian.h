#pragma once

class QByteArray;
class QString;
struct sqlite3;

namespace tarvel {

/// Gives a connection the collation `russian` and the functions `contains`, `begins`, `capitals`, `stripped`,
/// `sortkey`, and `keycontains` and `keyoccursin`, which are `contains` and `occursIn` between keys. Queries use them;
/// the schema never does, so that stock SQLite can work on the file.
void addRussianText(sqlite3* db);

/// Bytes whose plain order is the order of `russian`: texts that it finds equal have equal keys. `sortkey(text)` in
/// SQL gives the same as a BLOB.
QByteArray russianSortKey(const QString& text);

} // namespace tarvel
