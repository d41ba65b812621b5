#include "store/whole_sum.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <QString>

namespace tarvel {

namespace {

// Wide enough that no count of rows a file can hold takes the exact sum out of it.
__extension__ using Wide = __int128;

/// What the sum has met so far. SQLite aligns an aggregate's context for 8 bytes only, fewer than the wide number
/// asks: it is copied in and out.
struct Running {
    Wide kopecks = 0;
    bool pastMost = false; // an amount past the range's top: the true sum is at least the top
    bool pastLeast = false;
    bool noFigure = false; // a text, or a part of a kopeck: nothing is true of the sum
};

Running load(const void* at)
{
    Running running;
    std::memcpy(&running, at, sizeof running);
    return running;
}

constexpr double pastTheRange = 9223372036854775808.0; // 2^63

void addReal(Running& running, double kopecks)
{
    if (kopecks >= pastTheRange)
        running.pastMost = true;
    else if (kopecks < -pastTheRange)
        running.pastLeast = true;
    else if (kopecks != std::trunc(kopecks))
        running.noFigure = true;
    else
        running.kopecks += Wide(kopecks);
}

/// A text of blanks only, as `isBlank` reads it.
bool isBlank(sqlite3_value* text)
{
    const auto* letters = reinterpret_cast<const char*>(sqlite3_value_text(text));
    return QStringView(QString::fromUtf8(letters, sqlite3_value_bytes(text))).trimmed().isEmpty();
}

void add(sqlite3_context* context, int, sqlite3_value** arguments)
{
    void* at = sqlite3_aggregate_context(context, sizeof(Running));
    if (!at) {
        sqlite3_result_error_nomem(context);
        return;
    }
    Running running = load(at);
    // A number written as text is read as one, as the column's own affinity reads it.
    switch (sqlite3_value_numeric_type(arguments[0])) {
    case SQLITE_INTEGER: running.kopecks += sqlite3_value_int64(arguments[0]); break;
    case SQLITE_FLOAT: addReal(running, sqlite3_value_double(arguments[0])); break;
    case SQLITE_NULL: return; // an amount not filled in
    case SQLITE_TEXT:
        if (isBlank(arguments[0]))
            return; // so too, as an empty box leaves it
        running.noFigure = true;
        break;
    default: running.noFigure = true; break;
    }
    std::memcpy(at, &running, sizeof running);
}

/// NULL where nothing is true of the sum; else the exact sum, or the end of the range that it met or lies past.
void finish(sqlite3_context* context)
{
    const void* at = sqlite3_aggregate_context(context, 0);
    const Running running = at ? load(at) : Running();
    if (running.noFigure || (running.pastMost && running.pastLeast))
        return sqlite3_result_null(context);
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    if (running.pastMost)
        return sqlite3_result_int64(context, most);
    if (running.pastLeast)
        return sqlite3_result_int64(context, least);
    sqlite3_result_int64(context, sqlite3_int64(std::clamp<Wide>(running.kopecks, least, most)));
}

/// The opposite of an amount, which a text keeps as it is: SQLite's minus would read it as 0.
void negated(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_value* amount = arguments[0];
    switch (sqlite3_value_numeric_type(amount)) {
    case SQLITE_INTEGER: {
        // An end of the range stands for an amount at or past it, whose opposite stands at or past the other end.
        const sqlite3_int64 whole = sqlite3_value_int64(amount);
        if (whole == std::numeric_limits<sqlite3_int64>::min())
            return sqlite3_result_double(context, pastTheRange); // one past the top
        if (whole == std::numeric_limits<sqlite3_int64>::max())
            return sqlite3_result_int64(context, std::numeric_limits<sqlite3_int64>::min());
        return sqlite3_result_int64(context, -whole);
    }
    case SQLITE_FLOAT: return sqlite3_result_double(context, -sqlite3_value_double(amount));
    default: return sqlite3_result_value(context, amount);
    }
}

} // namespace

void addWholeSum(sqlite3* db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    sqlite3_create_function(db, "wholesum", 1, flags, nullptr, nullptr, add, finish);
    sqlite3_create_function(db, "negated", 1, flags, nullptr, negated, nullptr, nullptr);
}

} // namespace tarvel
