#pragma once

struct sqlite3;

namespace tarvel {

/// Gives a connection the aggregate `wholesum(x)` of kopecks: the exact sum, which stops at the ends of the 64-bit
/// range where the exact sum or an amount lies past them, is NULL where nothing is true of it (a text or a part of a
/// kopeck came into it, or amounts past both ends), and is 0 over no row. SQLite's own `sum` fails there, and a figure
/// that another tool wrote may be as large as a column holds. And `negated(x)`, the opposite of an amount, which keeps
/// a text as it is.
void addWholeSum(sqlite3* db);

} // namespace tarvel
