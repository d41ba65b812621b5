#include "store/background_work.h"
#include "store/connection.h"
#include "store/fixture.h"
#include "store/selection.h"

#include <QEventLoop>
#include <QTimer>

#include <future>

namespace tarvel {
namespace {

/// Every list is read on a thread of its own, however short.
class BackgroundTest : public StoreTest {
protected:
    static constexpr auto inBackground = Selection::Reading::InBackground;

    BackgroundTest()
    {
        db.apart().setBackgroundReadsFrom(0);
        add({"в", "а", "Ё", "б", "е", "ж", "аб"});
    }

    static void waitFor(Selection& rows)
    {
        if (rows.isLoading()) {
            QEventLoop loop;
            QObject::connect(&rows, &Selection::loaded, &loop, &QEventLoop::quit);
            QTimer::singleShot(10'000, &loop, &QEventLoop::quit); // gives up on a read that never ends
            loop.exec();
        }
        ASSERT_FALSE(rows.isLoading());
    }

    /// How often a signal of the selection is sent.
    template <class Signal>
    static std::shared_ptr<int> counting(Selection& rows, Signal signal)
    {
        auto count = std::make_shared<int>(0);
        QObject::connect(&rows, signal, [count] { ++*count; });
        return count;
    }

    static QStringList shown(const Selection& rows)
    {
        QStringList texts;
        for (int index = 0; index < rows.size(); ++index)
            texts += rows.at(index)[note::text];
        return texts;
    }
};

TEST_F(BackgroundTest, FindsWhatAReadInOrderFinds)
{
    Selection rows(db, from(note::table).where(note::text != "б"), {}, inBackground);
    waitFor(rows);
    const std::pair<Filter, Order> cases[] = {
        {everyRow(), Order()},
        {everyRow(), Order(note::text)},
        {contains(note::text, "а"), Order(note::text)},
        {contains(note::text, "а"), Order(note::text).reversed()},
        {note::number > 2, Order(note::number).reversed()},
        {noRow(), Order(note::text)},
    };
    for (const auto& [filter, order] : cases) {
        rows.setOrder(order);
        rows.show(filter);
        waitFor(rows);
        const Query same = from(note::table).where(note::text != "б").where(filter).orderedBy(order);
        EXPECT_EQ(shown(rows), texts(same)) << qPrintable(filter.sql().text);
    }
}

TEST_F(BackgroundTest, ShowsTheRowsBeforeUntilTheNewOnesCome)
{
    Selection rows(db, note::table, {}, inBackground);
    EXPECT_TRUE(rows.isLoading());
    EXPECT_EQ(rows.size(), 0);
    waitFor(rows);
    rows.moveTo(2);

    const auto reset = counting(rows, &Selection::reset);
    rows.show(contains(note::text, "а"));
    EXPECT_EQ(rows.size(), 7);
    EXPECT_EQ(*reset, 0);
    waitFor(rows);
    EXPECT_EQ(shown(rows), QStringList({"а", "аб"}));
    EXPECT_EQ(rows.currentIndex(), 0);
}

TEST_F(BackgroundTest, ANewerReadTakesThePlaceOfAnOlderOne)
{
    Selection rows(db, note::table, {}, inBackground);
    waitFor(rows);
    rows.show(contains(note::text, "а"));
    rows.show(contains(note::text, "ж"));
    rows.show(contains(note::text, "е"));
    waitFor(rows);
    QCoreApplication::processEvents(); // what an older read may have sent is dropped
    EXPECT_EQ(shown(rows), QStringList({"е"}));
}

TEST_F(BackgroundTest, ANarrowedFilterLooksOnlyAmongTheRowsShown)
{
    Selection rows(db, from(note::table).orderedBy(Order(note::text).reversed()), {}, inBackground);
    waitFor(rows);
    rows.show(contains(note::text, "б"));
    rows.narrow(contains(note::text, "аб")); // while the rows of "б" are being read
    waitFor(rows);
    EXPECT_EQ(shown(rows), QStringList({"аб"}));

    rows.show(contains(note::text, "б"));
    waitFor(rows);
    rows.narrow(contains(note::text, "а")); // not a narrowing: the rows with "а" alone stay out
    waitFor(rows);
    EXPECT_EQ(shown(rows), QStringList({"аб"}));

    rows.show(contains(note::text, "в"));
    rows.narrow(contains(note::text, "а")); // nor is this, but the rows shown are not yet those of "в"
    waitFor(rows);
    EXPECT_EQ(shown(rows), QStringList({"аб", "а"}));
}

TEST_F(BackgroundTest, ANarrowedFilterFindsAmongTheRestOnlyWhatItsBesidesFinds)
{
    add({"ка", "Ба"});
    Selection rows(db, from(note::table).orderedBy(Order(note::text).reversed()), {}, inBackground);
    waitFor(rows);
    rows.show(contains(note::text, "б"));
    waitFor(rows);
    // "ка" passes the filter, but it was not shown and the rows besides leave it out.
    rows.narrow(contains(note::text, "а"), {.besides = note::text == "а"});
    waitFor(rows);
    EXPECT_EQ(shown(rows), QStringList({"Ба", "аб", "а"}));
}

TEST_F(BackgroundTest, KeepsTheCurrentRowThroughAnOrder)
{
    Selection rows(db, note::table, {}, inBackground);
    waitFor(rows);
    ASSERT_TRUE(rows.moveToRow(db.first(rowsWith(note::text, "е")).id()));
    rows.setOrder(note::text);
    rows.moveTo(0); // the user moves on, to "в", while the rows are being read
    waitFor(rows);
    EXPECT_EQ(rows.current()[note::text], "в");
    EXPECT_EQ(rows.currentIndex(), 3);

    rows.setOrder(Order(note::text).reversed());
    const RowId wanted = db.first(rowsWith(note::text, "ж")).id();
    EXPECT_TRUE(rows.moveToRow(wanted));
    waitFor(rows);
    EXPECT_EQ(rows.currentId(), wanted);
}

TEST_F(BackgroundTest, AnAppendedOrRemovedRowShowsSoAtOnce)
{
    Selection rows(db, from(note::table).orderedBy(note::text), {}, inBackground);
    waitFor(rows);
    const RowId added = rows.append({{note::text, "аа"}});
    EXPECT_EQ(rows.currentId(), added);
    EXPECT_EQ(rows.size(), 8);
    waitFor(rows);
    EXPECT_EQ(rows.currentId(), added);
    EXPECT_EQ(rows.currentIndex(), 1) << "in its place in the order";

    rows.removeCurrent();
    EXPECT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.current()[note::text], "аб");
    waitFor(rows);
    EXPECT_EQ(shown(rows), QStringList({"а", "аб", "б", "в", "е", "Ё", "ж"}));
    EXPECT_EQ(rows.current()[note::text], "аб");
}

// A list holds ids in four bytes each while they fit; another program may write any id.
TEST_F(BackgroundTest, ARowWhoseIdDoesNotFitInFourBytesIsShownFoundAndSteppedToInItsPlace)
{
    constexpr RowId far = RowId(1) << 40;
    Connection(path, Connection::Mode::Existing, std::chrono::milliseconds(0))
        .run({QString(R"(INSERT INTO "is" (_id, "of") VALUES (%1, 'аз'))").arg(far)});
    for (const Selection::Reading reading : {Selection::Reading::AtOnce, inBackground}) {
        SCOPED_TRACE(reading == inBackground ? "in the background" : "at once");
        Selection rows(db, from(note::table).orderedBy(note::text), {}, reading);
        waitFor(rows);
        EXPECT_EQ(shown(rows), QStringList({"а", "аб", "аз", "б", "в", "е", "Ё", "ж"}));
        EXPECT_EQ(rows.idAt(2), far);
        rows.show(contains(note::text, "а"));
        waitFor(rows);
        rows.narrow(contains(note::text, "аз"));
        waitFor(rows);
        EXPECT_EQ(shown(rows), QStringList({"аз"}));

        rows.showAll();
        waitFor(rows);
        ASSERT_TRUE(rows.moveToRow(far));
        const RowId added = rows.append({{note::text, "ав"}});
        EXPECT_GT(added, far);
        EXPECT_EQ(rows.currentId(), added);
        waitFor(rows);
        EXPECT_EQ(rows.currentIndex(), 2) << "in its place in the order";
        rows.removeCurrent();
        waitFor(rows);
        EXPECT_EQ(rows.currentId(), far);
    }
}

TEST_F(BackgroundTest, AWriteWhileReadingIsTakenInAtTheNextRefresh)
{
    Selection rows(db, note::table, {}, inBackground);
    waitFor(rows);
    rows.show(contains(note::text, "а"));
    db.insert(note::table, {{note::text, "ай"}});
    waitFor(rows);
    rows.refresh();
    waitFor(rows);
    EXPECT_EQ(shown(rows), QStringList({"а", "аб", "ай"}));

    Store elsewhere(path, testSchema);
    elsewhere.insert(note::table, {{note::text, "на другом месте"}});
    rows.refresh();
    waitFor(rows);
    EXPECT_EQ(rows.size(), 4);
}

TEST_F(BackgroundTest, AFailedReadLeavesTheRowsAndSaysWhy)
{
    Selection rows(db, note::table, {}, inBackground);
    waitFor(rows);
    const auto failed = counting(rows, &Selection::failedToLoad);
    rows.show(Filter(Sql{"(\"is\".\"no such field\" = 1)"}));
    waitFor(rows);
    EXPECT_EQ(*failed, 1);
    EXPECT_EQ(rows.size(), 7);
}

TEST_F(BackgroundTest, AStoppedReadHoldsNoLockAndItsConnectionServesTheNextRead)
{
    db.transaction([this] {
        for (int row = 0; row < 5000; ++row)
            db.insert(note::table, {{note::text, "ещё"}});
    });
    const IdRequest request{from(note::table), contains(note::text, "щ"), Order(note::text)};
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(db.apart().findIds(request, stop.get_token()));

    // Another workstation writes at once: the read that was stopped left no transaction open.
    Store elsewhere(path, testSchema, std::chrono::milliseconds(50));
    elsewhere.insert(note::table, {{note::text, "щи"}});
    const std::optional<FoundIds> found = db.apart().findIds(request, {});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shown->size(), 5001);
}

TEST_F(BackgroundTest, AReminderScanCountsTheRowsEnteredAfterTheFirstItFinds)
{
    db.remove(note::table, 3); // counted all the same
    db.remove(note::table, 7);
    struct Case {
        Filter due;
        std::vector<RowId> ids;
        int enteredAfter;
    };
    const Case cases[] = {
        {contains(note::text, "а"), {2}, 5},
        {note::number > 1 && contains(note::text, "е"), {5}, 2},
        {!contains(note::text, "а"), {1, 4, 5, 6}, 6},
        {noRow(), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due.sql().text.toStdString());
        // Read once in the order of entry, or in another order and counted apart: the same rows and count.
        for (const Order& order : {Order(), Order(note::number)}) {
            const ReadsApart::Scanned scanned = db.apart().scan(from(note::table).where(c.due).orderedBy(order));
            EXPECT_EQ(scanned.ids, c.ids);
            EXPECT_EQ(scanned.first, c.ids.empty() ? 0 : c.ids.front());
            EXPECT_EQ(scanned.enteredAfter, c.enteredAfter);
        }
    }
}

TEST_F(BackgroundTest, AScanOpensAfterTheEarlierTurnsWhetherTheyAreTakenOrDropped)
{
    const Query due = from(note::table).where(contains(note::text, "а"));
    const RowIds found = db.ids(due);
    // Taken on a thread that reaches its connection first, the last turn waits for the two before it: one that its
    // scan takes, and one that is dropped unused, as a scan that the program's end drops before it begins.
    std::shared_ptr<ReadsApart::Turn> taken = db.apart().nextTurn();
    std::shared_ptr<ReadsApart::Turn> dropped = db.apart().nextTurn();
    auto last = std::async(std::launch::async,
                           [this, &due, turn = db.apart().nextTurn()] { return db.apart().scan(due, turn).ids; });
    EXPECT_EQ(db.apart().scan(due, std::exchange(taken, nullptr)).ids, found);
    dropped.reset();
    EXPECT_EQ(last.get(), found);
}

TEST_F(BackgroundTest, IdsReadAheadAreTakenOnceByTheirOwnQueryUnlessWhatTheyReadIsWrittenMeanwhile)
{
    const Query journal = from(note::table).where(note::text != "б").orderedBy(note::text);
    const Query other = from(note::table).orderedBy(note::number);
    db.apart().readIdsAhead(journal);
    EXPECT_FALSE(db.apart().takeIdsAhead(other)) << "another query's";
    db.numbers().next(noteNumbers); // a table that the query does not read
    const std::optional<IdsAhead> ahead = db.apart().takeIdsAhead(journal);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(*ahead->get(), db.ids(journal));
    EXPECT_FALSE(db.apart().takeIdsAhead(journal)) << "taken once";

    // Written here or by another workstation, once the read ahead has ended or while it runs: a list that asks
    // then reads its rows anew.
    Store elsewhere(path, testSchema);
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"here", [&] { add({"аа"}); }},
        {"elsewhere", [&] { elsewhere.insert(note::table, {{note::text, "ба"}}); }},
    };
    for (const auto& [where, write] : writes) {
        for (const bool ended : {true, false}) {
            SCOPED_TRACE(std::string(where) + (ended ? ", ended" : ", running"));
            const auto readAhead = [&] {
                db.apart().readIdsAhead(journal);
                while (ended && BackgroundWork::inProgress() > 0)
                    std::this_thread::yield();
            };
            readAhead();
            write();
            EXPECT_FALSE(db.apart().takeIdsAhead(journal));
            readAhead();
            write();
            Selection rows(db, journal, {}, inBackground);
            waitFor(rows);
            EXPECT_EQ(shown(rows), texts(journal));
        }
    }
}

TEST_F(StoreTest, AFilterThatNoIndexServesIsReadThroughTheTable)
{
    db.transaction([&] {
        for (int row = 0; row < 3000; ++row)
            db.insert(note::table, {{note::number, row}, {note::text, QString::number(row)}});
    });
    const auto plan = [&] {
        Connection planned(path, Connection::Mode::Existing, std::chrono::seconds(1));
        // The statement that a filter is read by, in no order.
        const Sql filtered = from(note::table).where(contains(note::text, "12")).select({"_id"});
        QString steps;
        planned.run(Sql::compose("EXPLAIN QUERY PLAN %1", {filtered}), {},
                    [&](const Result& step) { steps += fromValue<QString>(step.value(3)); });
        return steps;
    };
    EXPECT_EQ(plan(), "SCAN is USING INDEX is_index") << "the planner's own guess, which fetches each row by id";
    db.container().checkInBackground();
    db.container().waitForCheck();
    EXPECT_EQ(plan(), "SCAN is");
    EXPECT_EQ(db.ids(from(note::table).where(note::number == 5)).size(), 1U) << "an index still serves its field";
}

TEST_F(StoreTest, TheCheckThatWaitsForTheScreensEndsWhenItIsWaitedFor)
{
    db.transaction([&] {
        for (int row = 0; row < 3000; ++row)
            db.insert(note::table, {{note::number, row}, {note::text, QString::number(row)}});
    });
    {
        const BackgroundWork reading; // such as a list that a wait on this thread would keep from being taken
        db.container().checkInBackground();
        db.container().waitForCheck();
    }
    const Value stat = Connection(path, Connection::Mode::Existing, std::chrono::seconds(1))
                           .scalar({"SELECT stat FROM sqlite_stat1 WHERE idx = 'is_index'"});
    EXPECT_EQ(fromValue<QString>(stat), "3000 1") << "the figures are written";
}

TEST_F(StoreTest, AnIndexSampledAsSmallerThanItsTableIsGivenTheTableSizeOnEveryConnection)
{
    db.transaction([&] {
        for (int row = 0; row < 3000; ++row)
            db.insert(note::table, {{note::number, row}, {note::text, QString::number(row)}});
    });
    db.container().checkInBackground();
    db.container().waitForCheck();
    {
        // As a sample of a few hundred rows may guess it: near enough to the table's size not to be sampled again.
        Connection sampled(path, Connection::Mode::Existing, std::chrono::seconds(1));
        sampled.run({"UPDATE sqlite_stat1 SET stat = '1600 1' WHERE idx = 'is_index'"});
        sampled.run({"DELETE FROM sqlite_stat1 WHERE idx IS NULL"});
    }
    Connection early(path, Connection::Mode::Existing, std::chrono::seconds(1)); // open before the check
    int planned = 0;
    const auto plan = [&] {
        early.scalar({"SELECT count(*) FROM \"is\""}); // a statement that sees a change of the schema
        QString steps;
        // A statement of another text each time: the connection keeps what it has prepared, and a plan reads nothing
        // by which it would see that the schema has changed.
        Sql explained = from(note::table).where(contains(note::text, "12")).select({"_id"});
        explained.text = QString("EXPLAIN QUERY PLAN %1 -- %2").arg(explained.text).arg(++planned);
        early.run(explained, {}, [&](const Result& step) { steps += fromValue<QString>(step.value(3)); });
        return steps;
    };
    ASSERT_EQ(plan(), "SCAN is USING INDEX is_index");
    db.container().checkInBackground();
    db.container().waitForCheck();
    EXPECT_EQ(plan(), "SCAN is");
    EXPECT_EQ(fromValue<QString>(early.scalar({"SELECT stat FROM sqlite_stat1 WHERE idx = 'is_index'"})), "3000 1");
}

TEST_F(StoreTest, AFilterIsReadThroughAnIndexOnlyWhereTheIndexFindsItsRows)
{
    db.transaction([&] {
        for (int row = 0; row < 3000; ++row)
            db.insert(note::table, {{note::number, row}, {note::text, QString::number(row)}});
    });
    Connection planned(path, Connection::Mode::Existing, std::chrono::seconds(1));
    const auto plan = [&](const Sql& sql) {
        QString steps;
        planned.run(Sql::compose("EXPLAIN QUERY PLAN %1", {sql}), {},
                    [&](const Result& step) { steps += fromValue<QString>(step.value(3)); });
        return steps;
    };
    const Query searched = from(note::table).where(contains(note::text, "12"));
    ASSERT_EQ(plan(searched.select({"_id"})), "SCAN is USING INDEX is_index") << "the planner's guess without figures";
    EXPECT_EQ(plan(unorderedIds(planned, searched)), "SCAN is");
    const Query numbered = from(note::table).where(note::number == 5);
    EXPECT_THAT(plan(unorderedIds(planned, numbered)).toStdString(),
                testing::MatchesRegex(R"(SEARCH is USING (COVERING )?INDEX is_index \(index=\?\))"));
}

TEST_F(StoreTest, AReadFromAnIndexAloneIsToldFromOneThatGoesOnToTheTable)
{
    const struct {
        const char* what;
        Query query;
        bool indexesAlone;
    } cases[] = {
        {"the index holds all that is read", from(note::table).where(note::number == 5), true},
        {"the index finds the rows, the table holds a filter's field",
         from(note::table).where(note::number == 5 && contains(note::text, "1")), false},
        {"no index", from(note::table).where(contains(note::text, "1")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db.readsIndexesAlone(c.query), c.indexesAlone) << c.what;
}

} // namespace
} // namespace tarvel
