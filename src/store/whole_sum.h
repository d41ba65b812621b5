#pragma once

struct sqlite3;

namespace tarvel {

/// Gives a connection the aggregate `wholesum(x)`: the exact sum of whole numbers, reals rounded, which stops at
/// the ends of the 64-bit range where the exact sum lies past them, and is 0 over no row. SQLite's own `sum` fails
/// there, and a figure that another tool wrote may be as large as a column holds.
void addWholeSum(sqlite3* db);

} // namespace tarvel
