// A table's slots are numbered as sets, whoever writes them, and a condition on the slots chooses rows by those
// numbers; the opening drops the indexes of ours that the schema no longer declares, and leaves other ones.

#include "fixture.h"
#include "store/connection.h"
#include "store/upgrade.h"

#include <QProcess>

namespace tarvel {
namespace {

// The tables, fields and indexes below enter themselves into this schema as they are constructed,
// so it must stay above them: objects at namespace scope in one file are initialized in the order
// of their definitions.
const Schema slottedSchema;

/// Records that name up to three readers.
namespace paper {
const Table table{slottedSchema, "paper"};
const Field<int> number{table, "number"};
const Field<QString> first{table, "first"};
const Field<QString> second{table, "second"};
const Field<QString> third{table, "third"};
const SlotSet readers{first, second, third};
// The index carries the number of the slot set in place of the three slots, hence the name
// `paper_order_number_slotset` expected below.
const IndexedOrders orders{table, {first, second, third}, {number}};
} // namespace paper

using namespace paper;

Filter readBy(const QString& name)
{
    return isOneOf(first, {name}) || isOneOf(second, {name}) || isOneOf(third, {name});
}

// Runs the sqlite3 command-line program, which must be on the PATH, so that the write goes past
// the store's own code. ASSERT_EQ returns from this function only: after a failure the calling
// test goes on.
void stockSql(const QString& path, const QString& sql)
{
    ASSERT_EQ(QProcess::execute("sqlite3", {path, sql}), 0) << sql.toStdString();
}

/// The numbers of the rows that `name` reads, by the sets and by the slots themselves, which must agree.
std::vector<int> readersIn(const Store& db, const QString& name)
{
    const auto numbers = [&](const Filter& filter) {
        std::vector<int> found;
        for (const Row& row : db.rows(from(table).where(filter).orderedBy(number)))
            found.push_back(row[number]);
        return found;
    };
    const std::vector<int> bySets = numbers(readers.passing(readBy(name)));
    EXPECT_EQ(bySets, numbers(readBy(name))) << name.toStdString();
    return bySets;
}

class SlotSetTest : public testing::Test {
protected:
    static QString created(const QString& path)
    {
        Container::create(path, slottedSchema);
        return path;
    }

    std::vector<int> readersOf(const QString& name) const { return readersIn(db, name); }

    int sets() const
    {
        return int(std::get<qint64>(Connection(db.path(), Connection::Mode::Existing, Store::usualLockWait)
                                        .scalar({"SELECT count(*) FROM _slotsets_paper"})));
    }

    // The folder must be declared before the store: it then exists when `created` makes the file
    // in it, and is deleted only after the store is destroyed.
    QTemporaryDir folder;
    Store db{created(folder.filePath("lusam.dbc")), slottedSchema};
};

TEST_F(SlotSetTest, EveryWayOfWritingTheSlotsKeepsTheRowsSet)
{
    db.insert(table, {{number, 1}, {first, "Иванов"}});
    db.insert(table, {{number, 2}, {first, "Петров"}, {second, "Иванов"}});
    // Row 3 has the same slots as row 1, so the three rows make two sets.
    const RowId third3 = db.insert(table, {{number, 3}, {first, "Иванов"}});
    EXPECT_EQ(sets(), 2) << "a set that rows share is numbered once";
    EXPECT_EQ(readersOf("Иванов"), (std::vector<int>{1, 2, 3}));

    const auto check = [&](const char* how, std::vector<int> ivanov, std::vector<int> sidorov) {
        EXPECT_EQ(readersOf("Иванов"), ivanov) << how;
        EXPECT_EQ(readersOf("Сидоров"), sidorov) << how;
    };
    db.update(third3, {{first, "Сидоров"}});
    check("update", {1, 2}, {3});
    db.updateAll(from(table).where(number <= 2), {{third, "Сидоров"}});
    check("updateAll", {1, 2}, {1, 2, 3});
    // The new row gets 4, one past the highest number, and is found by its second slot.
    db.numbers().insertNumbered(number, from(table), {{second, "Сидоров"}});
    check("insertNumbered", {1, 2}, {1, 2, 3, 4});

    stockSql(db.path(), "INSERT INTO paper (number, second) VALUES (5, 'Иванов')");
    stockSql(db.path(), "UPDATE paper SET first = '', third = '' WHERE number = 1");
    // Overwrites the set's number without touching the slots. Row 3 must still be found by
    // "Сидоров" and not by "Иванов": the slots decide, and a number written by hand does not last.
    stockSql(db.path(), "UPDATE paper SET _slotset = 1 WHERE number = 3");
    check("another program", {2, 5}, {2, 3, 4});
}

TEST_F(SlotSetTest, TheSetsChooseRowsFromTheOrdersIndexAlone)
{
    db.insert(table, {{number, 1}, {first, "Иванов"}});
    // `COVERING` means that SQLite answers from the index without reading the table. The index
    // begins with `number`, so it also gives the order without a sort.
    EXPECT_EQ(db.plan(from(table).where(readers.passing(readBy("Иванов"))).orderedBy(number)).value(0),
              "SCAN paper USING COVERING INDEX paper_order_number_slotset");
}

TEST_F(SlotSetTest, OpeningAFileFromBeforeTheSetsNumbersItsRowsAndDropsOurIndexesThatAreNoLonger)
{
    const QString earlier = folder.filePath("earlier.dbc");
    {
        // Names the same table and columns but declares no slot set, and has two indexes that
        // `slottedSchema` lacks. The block closes the old store before other programs and the new
        // schema touch the file.
        const Schema before;
        const Table papers{before, "paper"};
        const Field<int> numbered{papers, "number"};
        const Field<QString> one{papers, "first"};
        const Field<QString> two{papers, "second"};
        const Index byFirst{one};
        const IndexedOrders covering{papers, {one, two}, {numbered}};
        Container::create(earlier, before);
        Store old(earlier, before);
        old.insert(papers, {{numbered, 1}, {one, "Иванов"}});
        old.insert(papers, {{numbered, 2}, {two, "Иванов"}});
        old.insert(papers, {{numbered, 3}, {one, "Петров"}});
    }
    // Made by somebody else: under names that ours would not have, or in a form that we do not write.
    const QStringList foreign{"CREATE INDEX paper_by_hand ON paper (second) WHERE _deleted = 0",
                              "CREATE INDEX paper_number ON paper (number)",
                              "CREATE INDEX paper_order_number_first ON paper (number, first) WHERE _deleted = 0",
                              "CREATE UNIQUE INDEX paper_second ON paper (second, number) WHERE _deleted = 0"};
    for (const QString& statement : foreign)
        stockSql(earlier, statement);

    const Store upgraded(earlier, slottedSchema);
    EXPECT_EQ(readersIn(upgraded, "Иванов"), (std::vector<int>{1, 2}));
    EXPECT_EQ(readersIn(upgraded, "Петров"), (std::vector<int>{3}));

    QStringList indexes;
    // `sql IS NOT NULL` leaves out the indexes that SQLite makes by itself for constraints. What
    // remains is the four foreign ones and the one of the new schema; those of `byFirst` and
    // `covering` must be gone.
    Connection(earlier, Connection::Mode::Existing, Store::usualLockWait)
        .run({"SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"}, {},
             [&](const Result& row) { indexes += fromValue<QString>(row.value(0)); });
    EXPECT_EQ(indexes, (QStringList{"paper_by_hand", "paper_number", "paper_order_number_first",
                                    "paper_order_number_slotset", "paper_second"}));
}

} // namespace
} // namespace tarvel
