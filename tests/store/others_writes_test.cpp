// Rows that another program writes into the file are sorted, found and numbered by the same rules as our own: the
// file trims their names and numbers their sets itself, and marks those whose keys it cannot make, which the store
// mends before a list reads them.

#include "fixture.h"
#include "store/connection.h"
#include "store/upgrade.h"
#include "support/typed_search.h"

#include <QCoreApplication>
#include <QProcess>

#include <limits>

namespace tarvel {
namespace {

// Defined before the tables below because each of them takes it in its constructor, and objects of
// one source file are constructed in the order in which they stand.
const Schema entriesSchema;

/// Named entries that two people may read.
namespace entry {
const Table table{entriesSchema, "entry"};
const Field<QString> name{table, "name"};
// Gives the table the column _sort_name, which the tests below also write by hand. A name that
// arrives without it leaves the row marked in _stale.
const SortKey nameKey{name};
const Field<QString> reader{table, "reader"};
const Field<QString> deputy{table, "deputy"};
const KeptTrimmed trimmed{reader, deputy};
// Each distinct pair of reader and deputy has one numbered row in _slotsets_entry, and an entry
// refers to it by _slotset. The number has to be made from the trimmed values: " Юристы" and
// "Юристы" must not end as two sets.
const SlotSet readers{reader, deputy};
const IndexedOrders orders{table, {reader, deputy}, {name}};
} // namespace entry

/// Figures of any size, as another program may write them.
namespace figure {
const Table table{entriesSchema, "figure"};
const Field<Money> amount{table, "amount"};
// Takes the same literals as amount in the test of sums, and is the number of days added in the
// test of dates, where it is set to 1 in every row.
const Field<int> count{table, "count"};
const Field<Date> day{table, "day"};
const Field<double> share{table, "share"};
const Field<bool> flag{table, "flag"};
const Field<QString> note{table, "note"};
const Field<Money> other{table, "other"};
} // namespace figure

using namespace entry;

// Runs the sqlite3 shell as a separate process, so whatever happens to the rows besides the SQL
// itself is done by the triggers kept in the file. The path and the SQL go as separate arguments,
// so neither needs quoting for a shell. A failed ASSERT returns from this function alone: the
// calling test goes on.
void stockSql(const QString& path, const QString& sql)
{
    ASSERT_EQ(QProcess::execute("sqlite3", {path, sql}), 0) << sql.toStdString();
}

class OthersWritesTest : public testing::Test {
protected:
    // Makes the container and hands back its path, so that the member db below can be opened on an
    // existing file within its own initializer.
    static QString created(const QString& path)
    {
        Container::create(path, entriesSchema);
        return path;
    }

    void stock(const QString& sql) const { stockSql(db.path(), sql); }

    // Counts the rows waiting for their keys. It reads through a bare Connection that lasts for
    // this one statement, apart from the store under test.
    qint64 marks() const
    {
        return std::get<qint64>(Connection(db.path(), Connection::Mode::Existing, Store::usualLockWait)
                                    .scalar({"SELECT count(*) FROM _stale"}));
    }

    static QStringList names(const Selection& rows)
    {
        QStringList found;
        for (int index = 0; index < rows.size(); ++index)
            found += rows.at(index)[name];
        return found;
    }

    // Must stand before db: the folder has to exist when the store is opened in it, and members
    // are destroyed in reverse, so the store is closed before its file is removed.
    QTemporaryDir folder;
    Store db{created(folder.filePath("lusam.dbc")), entriesSchema};
};

TEST_F(OthersWritesTest, TheFileMarksTheRowsWhoseKeysAnotherProgramLeftBehind)
{
    // The first row of an empty table, which the SQL below addresses as _id = 1.
    const RowId ours = db.insert(table, {{name, "Аренда"}});
    struct Case {
        const char* what;
        std::function<void()> write;
        int marked;
    };
    // The cases run in this order over the same rows, so a later one meets what the earlier ones
    // left. An update that sets the name to itself touches every row and still marks none: what
    // counts is whether the value changed, not whether the column was named. A writer that
    // supplies _sort_name along with the name is taken at its word.
    const Case cases[] = {
        {"our insert", [&] { db.insert(table, {{name, "Склад"}, {reader, "Юристы"}}); }, 0},
        {"our update", [&] { db.update(ours, {{name, "Хладокомбинат"}}); }, 0},
        {"an insert of a name", [&] { stock("INSERT INTO entry (name) VALUES ('шифер')"); }, 1},
        {"an insert of a blank name", [&] { stock("INSERT INTO entry (name, reader) VALUES ('', 'Юристы')"); }, 0},
        {"an update of the name", [&] { stock("UPDATE entry SET name = 'Шифер' WHERE _id = 1"); }, 1},
        {"an update to the same name", [&] { stock("UPDATE entry SET name = name"); }, 0},
        {"an update of the name and its key", [&] { stock("UPDATE entry SET name = 'x', _sort_name = X'58'"); }, 0},
        {"an update of another field", [&] { stock("UPDATE entry SET reader = 'Бухгалтерия'"); }, 0},
    };
    for (const Case& each : cases) {
        // Empties the marks so that each count belongs to one case alone. Without this the mark of
        // 'шифер' would be counted again in the cases after it.
        stock("DELETE FROM _stale");
        each.write();
        EXPECT_EQ(marks(), each.marked) << each.what;
    }
}

TEST_F(OthersWritesTest, ListsSortAndFindTheRowsThatAnotherWorkstationWroteWithoutTheirKeys)
{
    db.insert(table, {{name, "Аренда офиса"}});
    Selection sorted(db, from(table).orderedBy(name));
    // Built before the foreign write and never refreshed by hand, to show that an open list
    // follows once the rows have been mended.
    Selection shownBefore(db, from(table).orderedBy(name));
    stock("INSERT INTO entry (name) VALUES ('ШИФЕР плоский'), ('шифер волнистый'), ('Шифер кровельный');"
          "UPDATE entry SET name = 'Хладокомбинат: склад' WHERE _id = 1");
    // Three inserted rows and the renamed first one. An ASSERT, because without marks the rest of
    // the test would prove nothing about mending.
    ASSERT_EQ(marks(), 4);

    sorted.refresh(); // as a list that comes to the front
    // The case of letters does not count, so the second words decide: в, к, п. By the bytes of the
    // text the three would stand the other way round, since "ШИ" comes before "Ши" and that before
    // "ши"; this order therefore shows that the keys were made.
    const QStringList expected{"Хладокомбинат: склад", "шифер волнистый", "Шифер кровельный", "ШИФЕР плоский"};
    EXPECT_EQ(names(sorted), expected);
    EXPECT_EQ(marks(), 0);
    QCoreApplication::processEvents(); // a list open meanwhile reads its rows again in their order
    EXPECT_EQ(names(shownBefore), expected);

    // Types the text step by step into the refreshed list, each array element being what the box
    // holds after one more letter, and returns what is left in the list.
    const auto search = [&](const QStringList& typed) {
        typedSearch(sorted, name, typed);
        return names(sorted);
    };
    EXPECT_EQ(search({"ш", "ши", "шиф"}), expected.mid(1));
    // Finds the row by the second word of "Хладокомбинат: склад", so the words inside a mended
    // name are searchable and not just its beginning.
    EXPECT_EQ(search({"с", "ск", "скл"}), expected.mid(0, 1));
    EXPECT_EQ(search({"а", "ар", "аре"}), QStringList()) << "the old text is not found";
}

// Surrounds one word with every blank that Qt knows in the first 65535 code points and compares
// the file's trimming with QString::trimmed(), so the two lists of blanks cannot drift apart
// unnoticed.
TEST_F(OthersWritesTest, TheFileTrimsTheSlotsAsTheProgramDoesAndNumbersTheTrimmedSet)
{
    QStringList padding;
    QStringList expected;
    QStringList inserts;
    // The counter is 32 bits wide so that it can pass 0xffff and end the loop; a 16-bit one would
    // wrap round to 0. Code 0 is left out, as it would put a NUL into the text.
    for (char32_t letter = 1; letter <= 0xffff; ++letter) {
        if (QChar::isSpace(letter) || letter == 0x200b) // and one that is not a blank
            padding += QString::number(letter);
    }
    for (const QString& code : padding) {
        // Both places of %1 take the code. For 32 the SQL is char(32) || 'Юристы' || char(32),
        // that is, the word with a space on either side.
        const QString value = QString("char(%1) || 'Юристы' || char(%1)").arg(code);
        // The code also serves as the name of the row, by which the row of the plain space is
        // picked out further down.
        inserts += QString("INSERT INTO entry (name, reader) VALUES (%1, %2)").arg(code, value);
        const QString letter = QString::fromUcs4(std::u32string(1, char32_t(code.toUInt())).data(), 1);
        // For 32 this is "Юристы"; for 8203, which trimmed() does not take for a blank, the word
        // keeps both characters and must come back from the file with them.
        expected += (letter + "Юристы" + letter).trimmed();
    }
    // Moves the word of one row from reader to deputy, still with a leading space, so that the
    // triggers on update and the second slot are tried as well as those on insert.
    inserts += "UPDATE entry SET deputy = ' Юристы', reader = '' WHERE name = '32'";
    stock(inserts.join("; "));

    QStringList stored;
    // The rows are compared in the order of insertion, which is the order of expected. Row "32"
    // now has its word in the other slot.
    for (const Row& row : db.rows(from(table)))
        stored += row[name] == u"32" ? row[deputy] : row[reader];
    EXPECT_EQ(stored, expected);
    const Filter byLawyers = isOneOf(reader, {"Юристы"}) || isOneOf(deputy, {"Юристы"});
    // The row padded with 8203 is not among them, and the row moved to deputy is. The filter
    // through the set numbers must agree with expected here, and with the plain filter on the two
    // columns in the next check.
    EXPECT_EQ(db.count(from(table).where(readers.passing(byLawyers))), expected.count("Юристы"));
    EXPECT_EQ(db.count(from(table).where(readers.passing(byLawyers))), db.count(from(table).where(byLawyers)));
}

TEST_F(OthersWritesTest, OpeningAFileWithoutOurTriggersMendsItsRowsAndGivesItTheTriggers)
{
    db.insert(table, {{name, "Аренда"}, {reader, "Юристы"}});
    QStringList triggers;
    // The names are gathered first and dropped afterwards, when the temporary Connection is gone
    // and no longer reads the table that the DROP changes.
    Connection(db.path(), Connection::Mode::Existing, Store::usualLockWait)
        .run({"SELECT name FROM sqlite_master WHERE type = 'trigger'"}, {},
             [&](const Result& row) { triggers += fromValue<QString>(row.value(0)); });
    ASSERT_EQ(triggers.size(), 6) << "marks, trim and sets, on insert and update";
    for (const QString& trigger : triggers)
        stock("DROP TRIGGER " + trigger);
    // As an earlier release left the sets: numbered from the slots as they stood.
    stock("CREATE TRIGGER _slotset_entry_insert AFTER INSERT ON entry BEGIN "
          "INSERT OR IGNORE INTO _slotsets_entry (reader, deputy) VALUES (NEW.reader, NEW.deputy); "
          "UPDATE entry SET _slotset = (SELECT _id FROM _slotsets_entry WHERE reader = NEW.reader AND deputy = "
          "NEW.deputy) WHERE _id = NEW._id; END");
    // With the marking triggers dropped, neither the new row nor the renamed one leaves a trace in
    // _stale, so the opening has to find out by itself that their keys are missing or out of date.
    stock("INSERT INTO entry (name, reader) VALUES ('Шифер', ' Юристы '); UPDATE entry SET name = 'Хладокомбинат' "
          "WHERE _id = 1");

    const Store opened(db.path(), entriesSchema);
    QStringList found;
    // Needs all three repairs at once: the trimmed slot and its set number to find "Шифер", and
    // the fresh keys to sort the renamed row before it.
    for (const Row& row : opened.rows(from(table).where(readers.passing(isOneOf(reader, {"Юристы"}))).orderedBy(name)))
        found += row[name];
    EXPECT_EQ(found, (QStringList{"Хладокомбинат", "Шифер"}));

    stock("INSERT INTO entry (name, reader) VALUES ('Арбуз', 'Юристы ')");
    Store again(db.path(), entriesSchema);
    Selection rows(again, from(table).where(readers.passing(isOneOf(reader, {"Юристы"}))).orderedBy(name));
    EXPECT_EQ(names(rows), (QStringList{"Арбуз", "Хладокомбинат", "Шифер"})) << "the triggers stand again";
}

TEST_F(OthersWritesTest, TriggersOfTheFormerSpellingStandUntilTheCheckHasEndedAndAreThenSpeltAnew)
{
    // Reads the triggers as the file holds them, by name. SQLite keeps the text of the statement
    // that made a trigger, so comparing two such maps compares spellings and also shows a trigger
    // too many or too few.
    const auto held = [&] {
        QHash<QString, QString> statements;
        Connection(db.path(), Connection::Mode::Existing, Store::usualLockWait)
            .run({"SELECT name, sql FROM sqlite_master WHERE type = 'trigger'"}, {}, [&](const Result& row) {
                statements.insert(fromValue<QString>(row.value(0)), fromValue<QString>(row.value(1)));
            });
        return statements;
    };
    QHash<QString, QString> made;
    QHash<QString, QString> former;
    for (const Trigger& trigger : derivingTriggers(table)) {
        made.insert(trigger.name, trigger.statement);
        former.insert(trigger.name, formerSpelling(trigger.statement));
        // Triggers that are spelt alike in both forms are left alone; only the others are dropped
        // and made again in the former spelling.
        if (former[trigger.name] != trigger.statement)
            stock(QString("DROP TRIGGER %1; %2").arg(quoted(trigger.name), former[trigger.name]));
    }
    ASSERT_EQ(held(), former);
    // Guards the test itself: were the two spellings equal, the comparison after the check would
    // pass without anything having been respelt.
    ASSERT_NE(former, made) << "the trim and set triggers hold the blanks";

    const std::unique_ptr<Store> opened = Store::openAsIs(db.path(), entriesSchema);
    ASSERT_TRUE(opened) << "nothing for the opening to add before the first screen, so no check behind it";
    // Written while the former triggers stand, with a no-break space before the word and a
    // carriage return and line feed after it. The row after the check uses a paragraph separator
    // and a tab.
    stock("INSERT INTO entry (name, reader) VALUES ('Шифер', char(160) || 'Юристы' || char(13, 10))");
    opened->container().checkInBackground();
    // The check runs in the background, so the triggers may be compared only once it has ended.
    opened->container().waitForCheck();
    EXPECT_EQ(held(), made);
    stock("INSERT INTO entry (name, reader) VALUES ('Арбуз', char(8233) || 'Юристы' || char(9))");
    QStringList found;
    for (const Row& row : opened->rows(from(table).where(readers.passing(isOneOf(reader, {"Юристы"})))))
        found += row[name];
    EXPECT_EQ(found, (QStringList{"Шифер", "Арбуз"})) << "trimmed and numbered in either spelling";
}

TEST_F(OthersWritesTest, FiguresPastTheirTypeAreReadAndSummedAtItsEnd)
{
    using figure::amount;
    using figure::count;
    // In kopecks this is 9223372036854775807, shown as 92 233 720 368 547 758,07. The int limits
    // next to it bound the other column, which takes the same literals.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    constexpr int mostInt = std::numeric_limits<int>::max();
    constexpr int leastInt = std::numeric_limits<int>::min();
    // The figures of each row, as another program writes them into both columns.
    const QString atLeast = "не менее 92 233 720 368 547 758,07";
    const QString atMost = "не более -92 233 720 368 547 758,08";
    const QString large = "90 000 000 000 000 000,00";
    const QString none = "не определена";
    const Sum undetermined = Sum::undetermined();
    const auto kopecks = [](qint64 count) { return Sum(Money::fromKopecks(count)); };
    // One set of literals with everything that must come of it. For 2147483648 and -2147483649 the
    // amounts add up to -1, shown as "-0,01", while as int the same two figures read as 2147483647
    // and -2147483648.
    const struct {
        QStringList stored;
        Sum sum;
        QString shown; // a sum at an end is only a bound, and one that a text came into nothing
        // Read as int, a figure past the range stops at the nearer end, 12.5 is rounded to 13, and
        // a text that is no number or is blank counts as 0.
        std::vector<int> counts;
        QStringList amounts; // each as a box shows it: never as another figure
    } cases[] = {
        {{"9000000000000000000", "9000000000000000000"}, kopecks(most), atLeast, {mostInt, mostInt}, {large, large}},
        {{"-9000000000000000000", "-9000000000000000000"},
         kopecks(least),
         atMost,
         {leastInt, leastInt},
         {"-" + large, "-" + large}},
        // Exact, whatever the order: no partial sum stops at an end that the rest comes back from.
        {{"9000000000000000000", "9000000000000000000", "-9000000000000000000"},
         kopecks(9'000'000'000'000'000'000),
         "90 000 000 000 000 000,00",
         {mostInt, mostInt, leastInt},
         {large, large, "-" + large}},
        {{"1e30", "-5"}, kopecks(most), atLeast, {mostInt, -5}, {atLeast, "-0,05"}},
        {{"-1e30"}, kopecks(least), atMost, {leastInt}, {atMost}},
        {{"9223372036854775807"}, kopecks(most), atLeast, {mostInt}, {"92 233 720 368 547 758,07"}},
        // Far past either end, they do not cancel out into a figure.
        {{"1e300", "-1e300"}, undetermined, none, {mostInt, leastInt}, {atLeast, atMost}},
        {{"2147483648", "-2147483649"}, kopecks(-1), "-0,01", {mostInt, leastInt}, {"21 474 836,48", "-21 474 836,49"}},
        {{"'40'", "7"}, kopecks(47), "0,47", {40, 7}, {"0,40", "0,07"}},
        // A part of a kopeck, or a text, is no amount: the sum is no figure, not the rest's.
        {{"12.5", "40"}, undetermined, none, {13, 40}, {"0,125", "0,40"}},
        {{"'девять'", "40"}, undetermined, none, {0, 40}, {"девять", "0,40"}},
        // Not filled in, as an empty box leaves it: nothing.
        {{"''", "' '", "40"}, kopecks(40), "0,40", {0, 0, 40}, {"", "", "0,40"}},
    };
    for (const auto& [stored, sum, shown, counts, amounts] : cases) {
        QString sql = "DELETE FROM figure;";
        // Each literal goes into both columns of one row, so the money and the int readings below
        // come from the same stored value.
        for (const QString& figure : stored)
            sql += QString("INSERT INTO figure (amount, count) VALUES (%1, %1);").arg(figure);
        stock(sql);
        const std::string why = stored.join(", ").toStdString();
        EXPECT_EQ(db.sum(amount, from(figure::table)), sum) << why;
        EXPECT_EQ(db.sum(amount, from(figure::table)).text(), shown) << why;
        std::vector<int> read;
        QStringList shownAmounts;
        // The second way to a total, adding the rows one by one in the program, which must lead to
        // the same kind of answer as the sum worked out in SQL above.
        Sum counted; // as a list or a print totals the rows that it has read
        for (const Row& row : db.rows(from(figure::table))) {
            read.push_back(row[count]);
            shownAmounts += row.text(amount);
            counted += countedAmount(row.value(amount));
        }
        EXPECT_EQ(read, counts) << why;
        EXPECT_EQ(shownAmounts, amounts) << why;
        // The rows read hold a figure past the range as its end, so their bound may be a looser one.
        EXPECT_EQ(counted.text().section(u' ', 0, 1), shown.section(u' ', 0, 1)) << why << ": totalled from the rows";
        EXPECT_EQ(counted.isExact(), sum.isExact()) << why;
        // Taken away, as a balance takes the other side: a text stays no figure rather than counting as 0.
        const Sum opposite = db.sum(balanceOf(!everyRow(), everyRow(), amount), from(figure::table));
        // Asked first, since an undetermined sum has neither an amount to negate nor a side to
        // swap.
        if (sum == undetermined) {
            EXPECT_EQ(opposite.text(), none) << why;
        } else if (sum.isExact()) {
            EXPECT_EQ(opposite.amount(), Money::fromKopecks(0) - sum.amount()) << why;
        } else { // a bound at one end, at the other
            EXPECT_EQ(opposite.text().section(u' ', 0, 1), shown.startsWith("не менее") ? "не более" : "не менее")
                << why;
        }
    }
}

// Every filter and every figure over a stored date works on what a row reads there: a value that is no day written in
// the file's form is the empty date in SQL as in a row, whatever the bounds.
TEST_F(OthersWritesTest, DatesAreFilteredAndWorkedOutAsARowReadsThem)
{
    using figure::day;
    // SQL literals, quoted or bare, with the date a row must read from them. The bare 20250518 is
    // a number and not a text, and '2025-02-30' has the right form but names no day, whereas
    // '2024-02-29' does.
    const std::pair<QString, Date> stored[] = {
        {"'2025-05-18'", Date(2025, 5, 18)},
        {"'2024-02-29'", Date(2024, 2, 29)},
        {"''", Date()},
        {"'вчера'", Date()},
        {"'20250518'", Date()},
        {"20250518", Date()},
        {"'2025-02-30'", Date()},
        {"'2025-5-18'", Date()},
        {"' 2025-05-18'", Date()},
        {"'2025-+5-18'", Date()},
        {"'12345-01-01'", Date()},
        {"'0000-01-01'", Date()},
        {"'2025-05-18 '", Date()},
    };
    // A filter in SQL and the same condition on a date that has been read; for any stored value
    // the two must give the same answer.
    struct Check {
        std::string what;
        Filter sql;
        std::function<bool(Date)> read;
    };
    // An empty bound leaves its side open, so with two empty bounds every date passes.
    const auto isWithin = [](Date date, Date from, Date to) {
        return (from.isEmpty() || date >= from) && (to.isEmpty() || date <= to);
    };
    std::vector<Check> checks{
        {"empty", isEmpty(day), [](Date d) { return d.isEmpty(); }},
        {"in 2025", inYear(day, 2025), [](Date d) { return d.year() == 2025; }},
        {"in May 2025", inMonth(day, 2025, 5), [](Date d) { return d.year() == 2025 && d.month() == 5; }},
        {"in the years 20..", yearBegins(day, 20), [](Date d) { return d.year() / 100 == 20; }},
        {"its year", yearOf(day) == 2025, [](Date d) { return d.year() == 2025; }},
        {"its day", dayOf(day) == 18, [](Date d) { return d.day() == 18; }},
        {"its day of the year", monthAndDayOf(day) == QString("05-18"),
         [](Date d) { return d.month() == 5 && d.day() == 18; }},
        {"a day on", plusDays(day, figure::count) == Date(2025, 5, 19),
         [](Date d) { return d + 1 == Date(2025, 5, 19); }},
        {"later than itself", plusDays(day, figure::count) > day, [](Date d) { return d + 1 > d; }},
    };
    // Holds the empty date, and 18 May 2025, which is also stored: only at equality do < and <= or
    // > and >= part.
    const Date bounds[] = {Date(), Date(2020, 1, 1), Date(2025, 5, 18), Date(2030, 1, 1)};
    for (const Date b : bounds) {
        const std::string at = " " + b.iso().toStdString();
        // The lambdas capture the bound by value because they are called after this loop has
        // ended.
        checks.push_back({"=" + at, day == b, [b](Date d) { return d == b; }});
        checks.push_back({"<>" + at, day != b, [b](Date d) { return d != b; }});
        checks.push_back({"<" + at, day < b, [b](Date d) { return d < b; }});
        checks.push_back({"<=" + at, day <= b, [b](Date d) { return d <= b; }});
        checks.push_back({">" + at, day > b, [b](Date d) { return d > b; }});
        checks.push_back({">=" + at, day >= b, [b](Date d) { return d >= b; }});
        for (const Date c : bounds) {
            const std::string range = at + " .. " + c.iso().toStdString();
            // Here an empty bound is compared like any other date, whereas within, in the next
            // check, takes it as no bound at all.
            checks.push_back({"between" + range, between(day, b, c), [=](Date d) { return d >= b && d <= c; }});
            checks.push_back({"within" + range, within(day, b, c), [=](Date d) { return isWithin(d, b, c); }});
            // Unlike within, this turns an undated row away as soon as one bound is given; with
            // both empty every row passes, dated or not.
            checks.push_back({"dated within" + range, datedWithin(day, b, c), [=](Date d) {
                                  return (b.isEmpty() && c.isEmpty()) || (!d.isEmpty() && isWithin(d, b, c));
                              }});
        }
    }
    for (const auto& [literal, date] : stored) {
        // The count of 1 is what plusDays adds in the checks above: 18 May becomes 19 May 2025.
        stock("DELETE FROM figure; INSERT INTO figure (day, count) VALUES (" + literal + ", 1);");
        const Date read = db.first(from(figure::table))[day];
        EXPECT_EQ(read, date) << literal.toStdString();
        // Nine fixed checks and eighteen for each of the four bounds make 81 for every stored
        // literal.
        for (const Check& check : checks)
            EXPECT_EQ(db.exists(from(figure::table).where(check.sql)), check.read(read))
                << literal.toStdString() << ": " << check.what;
    }
}

TEST_F(OthersWritesTest, AFieldReadsAsStoredExactlyWhereWritingBackWhatIsReadChangesNothing)
{
    using namespace figure;
    // What a recalculation writes back: the value as its type reads it.
    const auto asRead = [](const auto& field) {
        return std::function([&field](const Row& row) { return toValue(row[field]); });
    };
    // Each field with what another program may store in it, and whether it reads as stored.
    const struct {
        const AnyField& field;
        std::function<Value(const Row&)> read;
        std::vector<std::pair<QString, bool>> stored;
    } cases[] = {
        {count,
         asRead(count),
         {{"14", true},
          {"-2147483648", true},
          {"2147483648", false},
          {"9000000000000000000", false},
          {"-9e18", false},
          {"1e300", false},
          {"12.5", false},
          {"'abc'", false},
          {"''", false}}},
        {amount, asRead(amount), {{"9223372036854775807", true}, {"1e30", false}, {"2.5", false}, {"'сто'", false}}},
        {day,
         asRead(day),
         {{"'2025-08-01'", true},
          {"''", true},
          {"'12345-01-01'", false},
          {"'garbage'", false},
          {"'2025-02-30'", false},
          {"'2025-8-1'", false},
          {"' '", false},
          {"20250801", false}}},
        {share, asRead(share), {{"1.5", true}, {"3", true}, {"'полтора'", false}}},
        {flag, asRead(flag), {{"1", true}, {"0", true}, {"5", false}, {"-1", false}, {"'да'", false}}},
        {note, asRead(note), {{"'Шифер'", true}, {"12", true}}},
    };
    // quote() gives the value as an SQL literal, so a change of its kind shows too: the number 14
    // and the text '14' differ. The table must hold a single row.
    const auto storedAs = [&](const AnyField& field) {
        return fromValue<QString>(Connection(db.path(), Connection::Mode::Existing, Store::usualLockWait)
                                      .scalar({"SELECT quote(" + quoted(field.name()) + ") FROM figure"}));
    };
    for (const auto& [field, read, values] : cases) {
        for (const auto& [stored, asStored] : values) {
            stock(QString("DELETE FROM figure; INSERT INTO figure (%1) VALUES (%2)").arg(quoted(field.name()), stored));
            const std::string why = (field.name() + " = " + stored).toStdString();
            const Row row = db.first(from(figure::table));
            EXPECT_EQ(row.readsAsStored({field}), asStored) << why;
            const QString before = storedAs(field);
            db.update(row.id(), {{&field, read(row)}});
            // Tried in both directions. 2147483648 reads as 2147483647, so writing it back changes
            // the file and it must not pass as read as stored; an empty day reads as the empty
            // date and goes back as ''.
            EXPECT_EQ(storedAs(field) == before, asStored) << why << ": " << before.toStdString();
        }
    }
    // The literal is too large for a double, so SQLite stores an infinity. Only the reading is
    // tested for it, not the writing back.
    stock("DELETE FROM figure; INSERT INTO figure (share) VALUES (1e999)");
    EXPECT_FALSE(db.first(from(figure::table)).readsAsStored({share})) << "an infinity is no figure to work out from";
}

TEST_F(OthersWritesTest, ARowsTotalIsWorkedOutOnlyFromPartsThatReadAsStoredAndSumToAFigureAndACopyCarriesThemOn)
{
    using namespace figure;
    // What another program stored in the two parts, and the total that may be written, or why none may.
    const struct {
        QString amount, other;
        std::optional<qint64> total;
        QString why;
    } cases[] = {
        {"100", "250", 350, ""},
        {"-100", "100", 0, ""},
        {"9223372036854775807",
         "-9223372036854775808",
         {},
         "сумма одного из пунктов записана так, что её нельзя прочитать."},
        {"9223372036854775807", "1", {}, "итог не менее 92 233 720 368 547 758,07 — слишком большое число."},
        {"9000000000000000000", "0", {}, "итог 90 000 000 000 000 000,00 — слишком большое число."},
        {"-9223372036854775808", "-1", {}, "итог не более -92 233 720 368 547 758,08 — слишком малое число."},
        {"1e300", "-1e300", {}, ""},
        {"'garbage'", "5", {}, ""},
        {"250.5", "0", {}, ""},
    };
    for (const auto& [stored, storedOther, total, why] : cases) {
        stock(
            QString("DELETE FROM figure; INSERT INTO figure (amount, other) VALUES (%1, %2)").arg(stored, storedOther));
        const std::string what = (stored + " + " + storedOther).toStdString();
        const Row row = db.first(from(figure::table));
        const std::optional<Money> worked = workedOutTotal(row, {amount, other});
        EXPECT_EQ(worked, total ? std::optional(Money::fromKopecks(*total)) : std::nullopt) << what;
        // The reason is asked for only where the case names one.
        if (!why.isEmpty()) {
            EXPECT_EQ(whyNoTotal(Sum(row[amount]) += row[other]), why) << what;
        }
        // In each pair the field to fill comes first and the field to take from second, and the
        // results keep the order of the pairs. The two fields are crossed, so a value taken from
        // the wrong one would show.
        const Values copied = row.copiedInto({{other, amount}, {amount, other}});
        EXPECT_EQ(copied[0].value, row.value(amount)) << what << ": a copy takes the value as stored";
        EXPECT_EQ(copied[1].value, row.value(other)) << what;
    }
    // An empty sum is a proper figure itself, so what remains as the reason is an item that cannot
    // be read, as in the case above whose parts add up to -1.
    EXPECT_EQ(whyNoTotal(Sum()), "сумма одного из пунктов записана так, что её нельзя прочитать.");
}

} // namespace
} // namespace tarvel
