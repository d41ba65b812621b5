#pragma once

struct sqlite3;

namespace tarvel {

/// Gives a connection the collation `russian` and the functions `contains`, `begins`, `capitals` and `stripped`.
/// Queries use them; the schema never does, so that stock SQLite can work on the file.
void addRussianText(sqlite3* db);

} // namespace tarvel
