// A text field's stored sort key orders as the collation does, and every way of writing the text keeps it; a text kept
// trimmed loses its blanks on every way too.

#include "fixture.h"
#include "store/connection.h"
#include "store/russian.h"
#include "store/upgrade.h"

namespace tarvel {
namespace {

const Schema sortedSchema;

/// Names sorted by a stored key.
namespace person {
const Table table{sortedSchema, "person"};
const Field<int> number{table, "number"};
const Field<QString> name{table, "name"};
// Must stay above `orders`: an indexed order over a text that has no sort key throws when it is
// constructed, as the last test here shows.
const SortKey nameKey{name};
const IndexedOrders orders{table, {number}, {name}};
const Field<QString> nick{table, "nick"};
const SortKey nickKey{nick};
// Only `nick` is kept trimmed. `name` has to hold its blanks, since the collation test tells " "
// from "" and "аб " from "аб".
const KeptTrimmed nickTrimmed{nick};
} // namespace person

using namespace person;

class SortKeyTest : public testing::Test {
protected:
    QStringList names(const Order& order) const
    {
        QStringList found;
        for (const Row& row : db.rows(from(table).orderedBy(order)))
            found += row[name];
        return found;
    }

    // Given the field itself, the store can sort by the stored key. `byCollation` hands over the
    // same column as a bare SQL expression, which does not lead to the key, so the two orders are
    // reached independently.
    QStringList byKey() const { return names(name); }
    /// The same order worked out by the collation, for every comparison.
    QStringList byCollation() const { return names(Expr<QString>(name.sql())); }

    void addNames(const QStringList& names)
    {
        for (const QString& text : names)
            db.insert(table, {{name, text}});
    }

    static QString created(const QString& path)
    {
        Container::create(path, sortedSchema);
        return path;
    }

    QTemporaryDir folder;
    Store db{created(folder.filePath("lusam.dbc")), sortedSchema};
};

TEST_F(SortKeyTest, OrdersAsTheCollationDoes)
{
    // As a reader expects them; the texts of one group are equal to the collation, so they stand in order of entry.
    const std::vector<QStringList> groups{
        {""},       {" "},          {"-1"},   {"0"},      {"007"},      {"1"},      {"10"},     {"2"},
        {"A", "a"}, {"ab", "AB"},   {"Z"},    {"_"},      {"Ђ"},        {"а", "А"}, {"аб"},     {"аб "},
        {"аба"},    {"абв", "АБВ"}, {"абвг"}, {"Е", "е"}, {"еж", "ЕЖ"}, {"ея"},     {"Ё", "ё"}, {"ёж", "ЁЖ", "Ёж"},
        {"ёжа"},    {"Ж", "ж"},     {"жё"},   {"я"},      {"😀"},
    };
    QStringList entered;
    for (const QStringList& group : groups)
        entered += group;
    std::ranges::reverse(entered); // so that neither the order of entry nor that of the bytes is the answer
    std::ranges::rotate(entered, entered.begin() + entered.size() / 3);
    addNames(entered);

    QStringList expected = entered;
    // Each text comes from `groups`, so the search always finds one and the iterator can be
    // subtracted from `begin()` below.
    const auto groupOf = [&](const QString& text) {
        return std::ranges::find_if(groups, [&](const QStringList& group) { return group.contains(text); });
    };
    // The sort has to be stable: it compares group positions only, so equal texts stay in the
    // order of entry. After the reversal "a" was entered before "A", and so it is expected first.
    std::ranges::stable_sort(expected, {}, [&](const QString& text) { return groupOf(text) - groups.begin(); });

    EXPECT_EQ(byCollation(), expected);
    EXPECT_EQ(byKey(), expected);
    // The whole list is turned round, ties included, so a reversed order must also put the later
    // entered of two equal texts first.
    QStringList backwards = expected;
    std::ranges::reverse(backwards);
    EXPECT_EQ(names(Order(name).reversed()), backwards);
}

/// A way of writing `value` into a text field of the first row, which goes to the end of "а", "б", "в" by it.
struct Write {
    // The name of the way, printed when its case fails; not a path in the file system.
    const char* path;
    std::function<void(Store&, RowId first, const Field<QString>& text, const QString& value)> write;
};

// Writes through a bare connection, past the store, so the key and the trimming are left to
// whatever the caller runs next. A column's name cannot be bound as a parameter, so it goes into
// the statement's text; the value and the id are bound.
void byAnotherProgram(Store& db, RowId first, const Field<QString>& text, const QString& value)
{
    Connection(db.path(), Connection::Mode::Existing, Store::usualLockWait)
        .run({QString("UPDATE person SET %1 = ? WHERE _id = ?").arg(text.name()), {value, first}});
}

const Write writes[] = {
    {"insert",
     [](Store& db, RowId first, const Field<QString>& text, const QString& value) {
         // Reads the other text field before the row is removed, so that the new row keeps it. The
         // choice compares addresses, so callers must pass `name` or `nick` themselves, not a
         // copy.
         const Values others = db.row(table, first).values({&text == &name ? nick : name});
         db.remove(table, first), db.insert(table, others + Values{{text, value}});
     }},
    {"update", [](Store& db, RowId first, const Field<QString>& text,
                  const QString& value) { db.update(first, {{text, value}}); }},
    {"updateFirst",
     [](Store& db, RowId, const Field<QString>& text, const QString& value) { db.updateFirst({{text, value}}); }},
    {"updateAll", [](Store& db, RowId first, const Field<QString>& text,
                     const QString& value) { db.updateAll(from(table).withId(first), {{text, value}, {number, 3}}); }},
    {"insertNumbered",
     [](Store& db, RowId first, const Field<QString>& text, const QString& value) {
         // `number` is not carried over from the removed row, since `insertNumbered` gives the new
         // one its own.
         const Values others = db.row(table, first).values({&text == &name ? nick : name});
         db.remove(table, first), db.numbers().insertNumbered(number, from(table), others + Values{{text, value}});
     }},
    {"reindex after another program",
     [](Store& db, RowId first, const Field<QString>& text, const QString& value) {
         byAnotherProgram(db, first, text, value);
         db.upkeep().reindex(table);
     }},
};

TEST_F(SortKeyTest, EveryWriteOfTheTextKeepsItsKey)
{
    for (const auto& [path, write] : writes) {
        db.removeAll(table);
        addNames({"а", "б", "в"});
        // The first row holds "а" and becomes "я", so it must move from the front to the end: "б",
        // "в", "я". A key left as it was would keep it in front.
        write(db, db.first(table).id(), name, "я");
        EXPECT_EQ(byKey(), (QStringList{"б", "в", "я"})) << path;
        EXPECT_EQ(byKey(), byCollation()) << path;
    }
}

TEST_F(SortKeyTest, EveryWriteOfATextKeptTrimmedDropsItsBlanks)
{
    std::vector<Write> ways(std::begin(writes), std::end(writes));
    ways.push_back({"another program, then a list's read",
                    [](Store& db, RowId first, const Field<QString>& text, const QString& value) {
                        byAnotherProgram(db, first, text, value);
                        // Called directly after the foreign write, which has just put the
                        // untrimmed text into the file.
                        db.upkeep().mendOthersWrites();
                    }});
    // Mixes a tab, a no-break space and a line end with plain blanks; trimming must take them off
    // both ends and leave "я".
    const QString padded = QString::fromUtf8(" \t\u00a0я\r\n "); // as a pasted name may bring them
    for (const auto& [path, write] : ways) {
        db.removeAll(table);
        for (const char* text : {"а", "б", "в"})
            db.insert(table, {{nick, text}});
        write(db, db.first(table).id(), nick, padded);
        QStringList found;
        for (const Row& row : db.rows(from(table).orderedBy(nick)))
            found += row[nick];
        EXPECT_EQ(found, (QStringList{"б", "в", "я"})) << path;
        // The list above would also pass if the blanks were dropped on reading; this count has the
        // file itself look for "я".
        EXPECT_EQ(db.count(rowsWith(nick, "я")), 1) << path << ": stored trimmed, and by its trimmed key";
    }
}

TEST_F(SortKeyTest, OpeningAFileFromBeforeTheKeyFillsItInAndIndexesIt)
{
    const QString earlier = folder.filePath("earlier.dbc");
    {
        // Declares the same column without a key. The block closes the old store before the file
        // is opened with the new schema.
        const Schema before;
        const Table people{before, "person"};
        const Field<QString> unkeyed{people, "name"};
        Container::create(earlier, before);
        Store old(earlier, before);
        for (const char* text : {"Ёлкин", "ежов", "Жуков", "Ершов"})
            old.insert(people, {{unkeyed, text}});
    }
    const Store upgraded(earlier, sortedSchema);
    QStringList found;
    for (const Row& row : upgraded.rows(from(table).orderedBy(name)))
        found += row[name];
    // "Ё" stands between "Е" and "Ж", and case does not count. By code points the order would be
    // "Ёлкин", "Ершов", "Жуков", "ежов".
    EXPECT_EQ(found, (QStringList{"ежов", "Ершов", "Ёлкин", "Жуков"}));
    // One line of plan means that there is no separate step for sorting: the index gives the order
    // by the key and holds both `number` and `name`.
    const QStringList plan = upgraded.plan(from(table).where(number > 0).orderedBy(name));
    EXPECT_EQ(plan, QStringList{"SCAN person USING COVERING INDEX person_order_sort_name_number"});

    // Stock SQLite reads the file: the schema names neither the collation nor the function that makes the key.
    Connection stock(earlier, Connection::Mode::Existing, Store::usualLockWait);
    stock.run({"SELECT sql FROM sqlite_master WHERE sql IS NOT NULL"}, {}, [](const Result& row) {
        const QString sql = fromValue<QString>(row.value(0));
        EXPECT_FALSE(sql.contains("sortkey") || sql.contains("russian")) << sql.toStdString();
    });
}

TEST(IndexedOrders, RefuseATextWithoutItsKey)
{
    const Schema schema;
    const Table table{schema, "t"};
    const Field<QString> text{table, "text"};
    // The refusal comes from the constructor, so a wrong declaration shows before any file is
    // opened with the schema.
    EXPECT_THROW(IndexedOrders(table, {}, {text}), std::logic_error);
}

} // namespace
} // namespace tarvel
