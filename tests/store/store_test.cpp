/*
 * Checks the store on a real file through a small table of notes: searching and sorting text,
 * partial reads, transactions, numbering, opening older or damaged files, the rows that a
 * `Selection` steps through, and the signal that tells of writes. The tests share the fixture's
 * `db`, open on the file at `path`; `add` enters a note for each text, and `texts` reads back what
 * a query finds, in its order. A second `Store` on `path` plays another workstation or a later
 * schema. Many tests loop over a list of cases and print the failing one.
 */
#include "store/fixture.h"
#include "store/selection.h"

namespace tarvel {
namespace {

TEST_F(StoreTest, SearchesIgnoreCaseAndKnowNoWildcards)
{
    add({"Ёлка 100%", "ПРИКАЗ a_b", " приказ о 'Мире'", "Ящик", ""});
    // Blanks around the searched text do not count, and `beginsWith` also passes over a blank that
    // begins the stored text. "%" and "_" stand for themselves. An empty search finds nothing
    // rather than everything, and in `occursIn`, which looks for the stored text inside the given
    // one, the note with an empty text is not found either.
    const std::pair<Filter, QStringList> cases[] = {
        {contains(note::text, " риКаз "), {"ПРИКАЗ a_b", " приказ о 'Мире'"}},
        {contains(note::text, "ёЛ"), {"Ёлка 100%"}},
        {contains(note::text, "%"), {"Ёлка 100%"}},
        {contains(note::text, "A_"), {"ПРИКАЗ a_b"}},
        {contains(note::text, "'м"), {" приказ о 'Мире'"}},
        {contains(note::text, "ящик"), {"Ящик"}},
        {contains(note::text, ""), {}},
        {beginsWith(note::text, "Прик"), {"ПРИКАЗ a_b", " приказ о 'Мире'"}},
        {beginsWith(note::text, "рик"), {}},
        {occursIn(note::text, "большой ЯЩИК"), {"Ящик"}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(texts(from(note::table).where(filter)), expected);
}

TEST_F(StoreTest, SearchesLookPastEveryFalseStartOfEitherCase)
{
    add({"пПпП пр ПРиказ", "ППППП", "ПрИкА", "аааа приказ", "ЯЯЯ", "Über Émile", "Straſse"});
    // In "пПпП пр ПРиказ" the search for "приказ" meets five letters "п" that lead nowhere before
    // the real start, so it must resume right after each failed one. "яяяя" must not match the
    // three letters of "ЯЯЯ" by running past their end.
    const std::pair<QString, QStringList> cases[] = {
        {"üBER é", {"Über Émile"}},
        {"AS", {"Straſse"}}, // a letter whose capital is another's, spelled neither way
        {"приказ", {"пПпП пр ПРиказ", "аааа приказ"}},
        {"пп", {"пПпП пр ПРиказ", "ППППП"}},
        {"ика", {"пПпП пр ПРиказ", "ПрИкА", "аааа приказ"}},
        {"яяяя", {}},
        {"я", {"ЯЯЯ"}},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(texts(from(note::table).where(contains(note::text, text))), found) << qPrintable(text);
}

TEST_F(StoreTest, OddTextComesBackWholeAndIsFoundByItself)
{
    // Blanks at the ends, a lone tab, a zero character in the middle, a letter outside the basic
    // plane and three million letters. Text cut at the zero would come back as "до".
    const QStringList odd{"\u00a0Иванов\r\n", "\t", QString("до") + QChar(0) + "после", "😀\u2003",
                          QString(3'000'000, u'Р')};
    add(odd);
    // EXPECT_TRUE on the comparison, with the index as the message, keeps a failure from printing
    // three million letters.
    for (const QString& text : odd)
        EXPECT_TRUE(texts(from(note::table).where(sameName(note::text, text))) == QStringList{text})
            << odd.indexOf(text);
}

TEST_F(StoreTest, TextSortsInTheRussianAlphabet)
{
    // By code points the capitals would come first and "ёж" would stand last, after "яма".
    add({"яма", "Жук", "ёж", "Есть", "абажур", "Бор"});
    EXPECT_EQ(texts(from(note::table).orderedBy(note::text)),
              (QStringList{"абажур", "Бор", "Есть", "ёж", "Жук", "яма"}));
}

TEST_F(StoreTest, VisitingRowsKeepsTheOrderAcrossBatches)
{
    db.transaction([&] {
        // 7 and 450 have no common divisor, so the products give each of 0 to 449 once, in a
        // scrambled order: 0, 7, 14 and so on. With no equal texts, the sorted order is
        // unambiguous.
        for (int number = 0; number < 450; ++number)
            add({QString::number(number * 7 % 450)});
    });
    const Query sorted = from(note::table).orderedBy(note::text);
    QStringList visited;
    db.forEach(sorted, [&](const Row& row) { visited += row[note::text]; });
    EXPECT_EQ(visited, texts(sorted));
}

TEST_F(StoreTest, AReadOfSomeFieldsLeavesTheOthersBlank)
{
    db.insert(note::table, {{note::number, 7}, {note::text, "семь"}, {note::due, Date(2024, 1, 31)}});
    using Read = std::function<std::vector<Row>(const std::vector<const AnyField*>&)>;
    const std::pair<const char*, Read> reads[] = {
        {"on its own connection",
         [&](const auto& only) {
             std::vector<Row> visited;
             db.apart().forEach(from(note::table), [&](const Row& row) { visited.push_back(row); }, only);
             return visited;
         }},
        {"at once", [&](const auto& only) { return db.rows(from(note::table), only); }},
    };
    for (const auto& [how, read] : reads) {
        const std::vector<Row> rows = read({&note::text, &note::due});
        ASSERT_EQ(rows.size(), 1U) << how;
        EXPECT_EQ(rows[0][note::text], "семь") << how;
        EXPECT_EQ(rows[0][note::due], Date(2024, 1, 31)) << how;
        // The stored number is 7; a field that was not asked for reads as blank instead of
        // failing.
        EXPECT_EQ(rows[0][note::number], 0) << how;
        // A field of another table is refused as a programming error.
        EXPECT_THROW(read({&noteNumbers.pn}), std::logic_error) << how;
    }
}

TEST_F(StoreTest, EmptyDateLiesInNoPeriod)
{
    db.insert(note::table, {{note::text, "без даты"}});
    db.insert(note::table, {{note::text, "январь"}, {note::due, Date(2024, 1, 31)}, {note::number, 1}});
    // The third filter adds the row's own number to its date: 31 January plus 1 day is 1 February.
    for (const Filter& filter :
         {inYear(note::due, 2024), inMonth(note::due, 2024, 1), plusDays(note::due, note::number) == Date(2024, 2, 1)})
        EXPECT_EQ(texts(from(note::table).where(filter)), QStringList{"январь"});
    // The undated note must not pass for one of year 0.
    EXPECT_FALSE(db.exists(from(note::table).where(inYear(note::due, 0))));
}

TEST_F(StoreTest, AYearIsFoundByItsFirstDigits)
{
    db.insert(note::table, {{note::text, "без даты"}});
    for (const Date date : {Date(1999, 12, 31), Date(2020, 1, 1), Date(2029, 12, 31), Date(2030, 1, 1)})
        db.insert(note::table, {{note::text, date.text()}, {note::due, date}});
    // 202 stands for 2020 to 2029 and 2 for any year that begins with it. 0 finds nothing, not
    // even the undated note.
    const std::pair<int, QStringList> cases[] = {{2029, {"31.12.2029"}},
                                                 {202, {"01.01.2020", "31.12.2029"}},
                                                 {2, {"01.01.2020", "31.12.2029", "01.01.2030"}},
                                                 {1, {"31.12.1999"}},
                                                 {0, {}}};
    for (const auto& [year, found] : cases)
        EXPECT_EQ(texts(from(note::table).where(yearBegins(note::due, year)).orderedBy(note::due)), found) << year;
}

TEST_F(StoreTest, FailedTransactionLeavesNothing)
{
    const auto failing = [&] {
        add({"первая"});
        throw Error("сбой");
    };
    EXPECT_THROW(db.transaction(failing), Error);
    EXPECT_EQ(db.count(note::table), 0);
    // `add` took a number inside the failed transaction; the counter must go back together with
    // the row, so 1 is given again.
    EXPECT_EQ(db.numbers().next(noteNumbers), 1);
}

TEST_F(StoreTest, ListenerThatFailsDoesNotMakeTheWriteLookFailed)
{
    // If the listener's exception came out of `add`, the caller would take a stored note for a
    // lost one.
    QObject::connect(&db, &Store::written, [] { throw Error("сбой"); });
    EXPECT_NO_THROW(add({"целая"}));
}

TEST_F(StoreTest, HeldNumbersAreReadAsTheirCompositionWritesThem)
{
    // Blanks around the whole composition do not count, as `text(7)` shows below. Between prefix
    // and suffix only digits that fit an int are a number: leading zeros pass, while a sign, a
    // blank or a letter does not.
    const Composition written{" A-", "/B "};
    const struct {
        QString stored;
        std::optional<int> number;
    } cases[] = {{"A-42/B", 42}, {"  A-42/B ", 42}, {"A-042/B", 42}, {"A-42а/B", {}}, {"A- 42/B", {}},
                 {"A-/B", {}},   {"A-42", {}},      {"Б-42/B", {}},  {"A--42/B", {}}, {"A-99999999999/B", {}},
                 {"a-42/b", 42}};
    for (const auto& [stored, number] : cases)
        EXPECT_EQ(written.numberIn(stored), number) << stored.toStdString();
    EXPECT_EQ(written.text(7), "A-7/B");

    for (const char* stored : {"A-3/B", "A-03/B", "A-5/B", "A-6а/B", "A-8/B", "Б-7/B"})
        db.insert(note::table, {{note::text, stored}});
    db.remove(note::table, db.last(from(note::table).where(note::text == QString("A-8/B"))).id());
    db.insert(note::table, {{note::number, 9}});
    const HeldNumbers held = HeldNumbers(note::text, from(note::table), written).orIn(note::number, from(note::table));
    // Gaps are not filled: from 1 the answer is 10, although 1, 2 and 4 are free, because 9 is
    // held further on. A start above the highest held number is returned as it is.
    const struct {
        int start;
        int first;
    } unheld[] = {{1, 10}, {3, 10}, {8, 10}, {10, 10}, {11, 11}}; // 8 was deleted, 9 stands in the other field
    for (const auto& [start, first] : unheld)
        EXPECT_EQ(db.numbers().firstUnheld(start, held), first) << start;
    EXPECT_EQ(db.numbers().highestHeld(held)->number, 9);
    // By the text field alone the highest is 8, from the deleted row: a deleted row goes on
    // holding its number.
    EXPECT_EQ(db.numbers().highestHeld(HeldNumbers(note::text, from(note::table), written))->text, "A-8/B")
        << "deleted";
    EXPECT_FALSE(db.numbers().highestHeld(HeldNumbers(note::text, from(note::table), {"В-", ""})));

    // A number reads to a person the same in either letter case.
    db.insert(note::table, {{note::text, "вх-301"}});
    EXPECT_EQ(db.numbers().firstUnheld(301, HeldNumbers(note::text, from(note::table), {"ВХ-", ""})), 302);
    EXPECT_TRUE(db.numbers().holds(HeldNumbers(note::text, from(note::table), {"ВХ-", ""}), 301));
}

TEST_F(StoreTest, CounterNeverWrapsAround)
{
    // With the largest int stored there is no next number, so the counter must throw rather than
    // go on from the negative end.
    db.updateFirst({{noteNumbers.pn, std::numeric_limits<int>::max()}});
    EXPECT_THROW(db.numbers().next(noteNumbers), Error);
}

TEST_F(StoreTest, ANumberAfterTheHighestNeverWrapsAround)
{
    const Query notes = from(note::table);
    EXPECT_EQ(db.numberAfter(note::number, notes), 1) << "none yet";
    db.insert(note::table, {{note::number, 41}, {note::text, "41"}});
    EXPECT_EQ(db.numberAfter(note::number, notes), 42);
    EXPECT_EQ(db.numberAfter(asNumber(note::text), notes), 42);
    // The text has twenty digits, more than even a 64-bit integer holds. It must count as the
    // largest number and be refused, not wrap to a small one.
    db.insert(note::table, {{note::number, std::numeric_limits<int>::max()}, {note::text, "99999999999999999999"}});
    EXPECT_THROW(db.numberAfter(note::number, notes), Error);
    EXPECT_THROW(db.numberAfter(asNumber(note::text), notes), Error) << "a text past the range reads as its end";
}

TEST_F(StoreTest, IdsAreNotReusedAfterPacking)
{
    const RowId id = db.insert(note::table);
    db.remove(note::table, id);
    // A removed row is still in the file until packing, but can no longer be written.
    EXPECT_THROW(db.update(id, {{note::text, "поздно"}}), Error);
    db.upkeep().pack(note::table);
    EXPECT_EQ(db.count(from(note::table).withDeleted()), 0);
    // The table is empty by now, and SQLite by default would start its ids from 1 again; an id
    // kept somewhere could then point at a different row.
    EXPECT_GT(db.insert(note::table), id);
}

TEST_F(StoreTest, OpeningAddsWhatIsMissingAndDropsNothing)
{
    add({"старая"});
    const Schema later;
    const Table table{later, "is"};
    const Field<int> added{table, "added", 25};
    // The function names the numbers already in use, so that a counter new to the file starts past
    // them.
    const Counter counter{later, "counter", [&] { return HeldNumbers(added, from(table)); }};

    Store upgraded(path, later);
    EXPECT_EQ(upgraded.first(table)[added], 25);
    EXPECT_EQ(upgraded.numbers().next(counter), 26); // past the row that the new column gave 25
    // `later` does not declare the notes. They are read through `db`, which is still open with the
    // earlier schema, and must have survived.
    EXPECT_EQ(texts(note::table), QStringList{"старая"});
}

TEST_F(StoreTest, DamagedFileIsRefusedAndLeftUntouched)
{
    QFile sound(path);
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    // An empty file, one that is no database at all, and the beginning of a good one cut short.
    for (const QByteArray& content : {QByteArray(), QByteArray(5000, 'x'), sound.read(6000)}) {
        QFile file(folder.filePath("damaged.dbc"));
        // Unbuffered, because the store opens the file while it is still open here, and must find
        // the content already written.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered));
        file.write(content);
        EXPECT_THAT([&] { Store(file.fileName(), testSchema); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("повреждён")));
        file.seek(0);
        // Refusing must not write: the file keeps the same bytes, even when it was empty.
        EXPECT_EQ(file.readAll(), content);
    }
}

TEST_F(StoreTest, SelectionKeepsItsBaseAndItsCurrentRow)
{
    add({"а", "чужая", "б", "в"});
    Selection rows(db, from(note::table).where(note::text != "чужая"));
    // "чужая" contains "а" too, so a size of 1 shows that the search narrows the base condition
    // and does not replace it.
    rows.show(contains(note::text, "а"));
    EXPECT_EQ(rows.size(), 1);

    rows.showAll();
    // A step back from the first row goes round to the last.
    rows.step(-1);
    EXPECT_EQ(rows.current()[note::text], "в");

    Store elsewhere(path, testSchema);
    elsewhere.removeAll(rowsWith(note::text, "а"));
    rows.refresh();
    EXPECT_EQ(rows.size(), 2);
    // The current row is kept by its identity, not its position: "в" was the third row and is now
    // the second.
    EXPECT_EQ(rows.current()[note::text], "в");

    rows.removeCurrent();
    // With the last row gone, the one before it becomes current.
    EXPECT_EQ(rows.current()[note::text], "б");
}

TEST_F(StoreTest, RefreshNoticesAWriteIntoATableThatOnlyTheFilterReads)
{
    db.insert(note::table, {{note::number, 1}});
    Selection rows(db, note::table);
    rows.show(among(note::number, noteNumbers.pn, noteNumbers.table));
    EXPECT_EQ(rows.size(), 0);
    // Writes into the counter's table alone. The notes are unchanged, yet the filter now lets one
    // through, so `refresh` must also watch the tables that the filter reads.
    db.updateFirst({{noteNumbers.pn, 1}});
    rows.refresh();
    EXPECT_EQ(rows.size(), 1);
}

TEST_F(StoreTest, AWriteTellsTheRowsThatItChangedWhereEachOfItsStepsNamedItsRow)
{
    add({"а", "б"});
    const RowId first = db.first(note::table).id();
    const RowId last = db.last(note::table).id();
    // A write tells its rows only while the steps of its transaction all name theirs; one
    // `updateAll`, insert or removal makes the answer "unknown", an empty optional. The case that
    // removes `last` must stay after the one that updates it.
    const struct {
        const char* write;
        std::function<void()> steps;
        std::optional<RowIds> told;
    } writes[] = {
        {"one row", [&] { db.update(first, {{note::text, "в"}}); }, RowIds{first}},
        {"two rows in one transaction",
         [&] {
             db.transaction([&] {
                 db.update(first, {{note::text, "г"}});
                 db.update(last, {{note::text, "д"}});
             });
         },
         RowIds{first, last}},
        {"one row and then any",
         [&] {
             db.transaction([&] {
                 db.update(first, {{note::text, "е"}});
                 db.updateAll(from(note::table), {{note::due, Date()}});
             });
         },
         std::nullopt},
        {"a new row", [&] { add({"ж"}); }, std::nullopt},
        {"a removed row", [&] { db.remove(note::table, last); }, std::nullopt},
    };
    for (const auto& [write, steps, told] : writes) {
        std::vector<std::optional<RowIds>> heard;
        const QMetaObject::Connection listening =
            QObject::connect(&db, &Store::written, [&](const Table* table, const std::optional<RowIds>& rows) {
                // Other tables are passed over, since `add` also writes the counter.
                if (table == &note::table)
                    heard.push_back(rows);
            });
        steps();
        // The listener refers to `heard`, which ends with this turn of the loop, so it must be
        // disconnected before the next.
        QObject::disconnect(listening);
        // A vector of one element: a whole transaction is told once, not once for each step.
        EXPECT_EQ(heard, std::vector{told}) << write;
    }
}

TEST_F(StoreTest, UserWhoMayOnlyAddEditsOnlyTheNewRow)
{
    add({"старая"});
    Selection rows(db, note::table, {.add = true, .remove = false, .edit = false});
    rows.show(note::text == "старая");
    EXPECT_THROW(rows.write({{note::text, "нельзя"}}), Error);
    EXPECT_THROW(rows.removeCurrent(), Error);

    rows.append();
    rows.write({{note::text, "новая"}});
    // The new row stays in the selection although its text does not pass the filter, until it is
    // settled.
    EXPECT_EQ(texts(rows.query()), (QStringList{"старая", "новая"}));

    rows.settleNewRow();
    EXPECT_EQ(rows.size(), 1);
    rows.showAll();
    rows.step(1);
    // Once settled, the added row counts as an old one and falls under the missing right to edit.
    EXPECT_FALSE(rows.mayEditCurrent());
}

} // namespace
} // namespace tarvel
