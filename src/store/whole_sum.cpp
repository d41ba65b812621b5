#include "store/whole_sum.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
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

void add(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto* sum = static_cast<Wide*>(sqlite3_aggregate_context(context, sizeof(Wide)));
    if (!sum) {
        sqlite3_result_error_nomem(context);
        return;
    }
    // A number written as text is read as one, as the column's own affinity reads it.
    switch (sqlite3_value_numeric_type(arguments[0])) {
    case SQLITE_INTEGER: *sum += sqlite3_value_int64(arguments[0]); break;
    case SQLITE_FLOAT: *sum += wide(sqlite3_value_double(arguments[0])); break;
    default: break; // NULL, or a text that is no number
    }
}

void finish(sqlite3_context* context)
{
    const auto* sum = static_cast<Wide*>(sqlite3_aggregate_context(context, 0));
    const Wide exact = sum ? *sum : 0;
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
