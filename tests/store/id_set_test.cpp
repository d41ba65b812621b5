/*
 * Fills a table with 3000 rows and checks that filters made from sets of ids pick out the matching
 * rows, whether read through the store or on a worker thread's connection. The expected results
 * are worked out from the ids alone, since a row's number equals its id here. The same filters are
 * then negated, joined with a second filter and used as the fixed part of a selection whose own
 * filter changes. The last test needs none of those rows: it grows a container and reads back the
 * cache size that a connection settles on.
 */
#include "store/connection.h"
#include "store/fixture.h"
#include "store/selection.h"

#include <thread>

namespace tarvel {
namespace {

using namespace std::chrono_literals;

constexpr RowId rowCount = 3000;

/// Every `step`th id from `first` up to `last`.
std::vector<RowId> every(RowId step, RowId first, RowId last)
{
    std::vector<RowId> ids;
    // `last` is included only when a step lands on it: every(2, 2, 7) gives 2, 4, 6. A step of
    // zero would never end.
    for (RowId id = first; id <= last; id += step)
        ids.push_back(id);
    return ids;
}

class IdSets : public StoreTest {
protected:
    IdSets()
    {
        // The table starts empty, so ids are given out from 1 in step with `number`; the tests
        // compare the two directly.
        db.transaction([this] {
            for (RowId number = 1; number <= rowCount; ++number)
                db.insert(note::table, {{note::number, int(number)}});
        });
    }

    std::vector<RowId> onStore(const Filter& filter) const { return db.ids(from(note::table).where(filter)); }

    /// As a worker reads them: on a connection and a thread of its own.
    std::vector<RowId> onOwnConnection(const Filter& filter) const
    {
        std::vector<RowId> ids;
        std::thread([&] {
            db.apart().forEach(from(note::table).where(filter), [&](const Row& row) { ids.push_back(row.id()); });
        }).join();
        // The join above comes first, so the worker has finished with `ids` by now and no lock is
        // needed.
        return ids;
    }
};

TEST_F(IdSets, SelectExactlyTheirRowsOnEveryConnection)
{
    // `rows` holds the ids from 1 to 3000 that occur in `ids`, once each and ascending, as the
    // vectors are compared in order. The huge set has a million ids, of which 1500 have a row.
    const struct {
        const char* name;
        std::vector<RowId> ids;
        std::vector<RowId> rows;
    } cases[] = {
        {"none", {}, {}},
        {"only ids that no row has", {0, -5, rowCount + 1, 99'999}, {}},
        {"a few, unsorted and repeated", {7, 3, 7, rowCount, 1, rowCount + 1}, {1, 3, 7, rowCount}},
        {"many", every(2, 2, rowCount), every(2, 2, rowCount)},
        {"many, between the first and last rows", every(1, 1001, 2500), every(1, 1001, 2500)},
        {"a huge set, mostly of ids that no row has", every(2, 2, 2'000'000), every(2, 2, rowCount)},
    };
    for (const auto& each : cases) {
        const std::pair<const char*, Filter> ways[] = {{"found by the ids", hasIdAmong(note::table, each.ids)},
                                                       {"looked up", hasIdInSet(note::table, IdSet(each.ids))}};
        for (const auto& [way, among] : ways) {
            SCOPED_TRACE(std::string(each.name) + ", " + way);
            EXPECT_EQ(onStore(among), each.rows);
            EXPECT_EQ(onOwnConnection(among), each.rows);
            // The negated filter must find the rest: all 3000 rows for the empty set, 1500 for the
            // even ids.
            EXPECT_EQ(onStore(!among).size(), rowCount - each.rows.size());
        }
    }
}

TEST_F(IdSets, AFewIdsNarrowAFixedSetAsASelectionFetchesTheRowsOnScreen)
{
    const std::vector<RowId> even = every(2, 2, rowCount);
    const Filter fixed = hasIdInSet(note::table, IdSet(even));
    EXPECT_EQ(onStore(fixed && hasIdAmong(note::table, {1, 2, 3, 4, 2998})), (std::vector<RowId>{2, 4, 2998}));

    Selection rows(db, from(note::table).where(fixed));
    rows.setFilter(note::number <= 100);
    EXPECT_EQ(rows.size(), 50);
    // What the fixed set holds stays whatever the filter was, as a record that stops being due stays on its card.
    rows.setFilter(everyRow());
    // Stops the test on a wrong size, because the loop below uses the row's index in `even` too.
    ASSERT_EQ(rows.size(), int(even.size()));
    // Samples indexes 0, 97 and so on to 1455, where index 97 must hold 196; the last row, 1499,
    // is checked after the loop.
    for (int index = 0; index < rows.size(); index += 97)
        EXPECT_EQ(rows.at(index)[note::number], even[index]);
    EXPECT_EQ(rows.at(rows.size() - 1)[note::number], rowCount);
}

TEST_F(StoreTest, PageCacheHoldsASmallContainerWholeButNoMoreThanItsBoundAndNothingIsMapped)
{
    using enum Connection::Pages;
    const auto cachedKibibytes = [this](Connection::Pages pages) {
        Connection connection(path, Connection::Mode::Existing, 0ms);
        connection.keepPages(pages);
        EXPECT_EQ(fromValue<int>(connection.scalar({"PRAGMA mmap_size"})), 0);
        // SQLite reports a cache size set in kibibytes as a negative number, and one set in pages
        // as a positive one.
        return -fromValue<int>(connection.scalar({"PRAGMA cache_size"}));
    };
    EXPECT_EQ(cachedKibibytes(Searched), 2000) << "no less than the default, for a container that grows";
    // 33 << 20 characters take at least 33 MiB, hence the floor of 33 * 1024 KiB below.
    db.insert(note::table, {{note::text, QString(33 << 20, u'x')}});
    EXPECT_GT(cachedKibibytes(Searched), 33 * 1024) << "a searched container is held whole";
    for (int more = 0; more < 2; ++more)
        db.insert(note::table, {{note::text, QString(33 << 20, u'x')}});
    EXPECT_EQ(cachedKibibytes(Searched), 2000) << "one that would overflow it is read through";

    Connection searching(path, Connection::Mode::Existing, 0ms);
    searching.keepPages(Searched);
    searching.keepPages(Few);
    EXPECT_EQ(-fromValue<int>(searching.scalar({"PRAGMA cache_size"})), 2000) << "back to the default";
}

} // namespace
} // namespace tarvel
