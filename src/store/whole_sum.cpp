#include "store/whole_sum.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <QtGlobal>

namespace tarvel {

namespace {

// Wide enough that no count of rows a file can hold takes the exact sum out of it.
__extension__ using Wide = __int128;

/// A real as the nearest whole number, one far past the range as 10^30: still past it after any rows that a file
/// holds are added, where one taken as the range's end would be brought back from it by the next.
Wide wide(double real)
{
    constexpr double far = 1e30;
    if (std::isnan(real))
        return 0;
    return Wide(std::round(std::clamp(real, -far, far)));
}

// SQLite aligns an aggregate's context for 8 bytes only, fewer than the wide number asks: it is copied in and out.
Wide load(const void* at)
{
    Wide value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void add(sqlite3_context* context, int, sqlite3_value** arguments)
{
    void* sum = sqlite3_aggregate_context(context, sizeof(Wide));
    if (!sum) {
        sqlite3_result_error_nomem(context);
        return;
    }
    Wide running = load(sum);
    // A number written as text is read as one, as the column's own affinity reads it.
    switch (sqlite3_value_numeric_type(arguments[0])) {
    case SQLITE_INTEGER: running += sqlite3_value_int64(arguments[0]); break;
    case SQLITE_FLOAT: running += wide(sqlite3_value_double(arguments[0])); break;
    default: return; // NULL, or a text that is no number
    }
    std::memcpy(sum, &running, sizeof running);
}

void finish(sqlite3_context* context)
{
    const void* sum = sqlite3_aggregate_context(context, 0);
    const Wide exact = sum ? load(sum) : 0;
    sqlite3_result_int64(context, sqlite3_int64(std::clamp<Wide>(exact, std::numeric_limits<qint64>::min(),
                                                                 std::numeric_limits<qint64>::max())));
}

} // namespace

void addWholeSum(sqlite3* db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    sqlite3_create_function(db, "wholesum", 1, flags, nullptr, nullptr, add, finish);
}

} // namespace tarvel
