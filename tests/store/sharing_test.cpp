/*
 * Puts one container file under several stores at once, in child processes, on other threads or
 * side by side in the test, and checks that nothing is lost, doubled or half written. The parent
 * starts children that open the file for themselves, waits for them, and then reads the result
 * through its own store or the sqlite3 shell. Waits of 0 to 20 ms make a held lock turn into an
 * error quickly. Several tests then take a number again to show that a refused write has used none
 * up.
 */
#include "store/connection.h"
#include "store/fixture.h"
#include "support/child_process.h"

#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <set>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Several workstations over one file, as real processes.

namespace tarvel {
namespace {

using namespace std::chrono_literals;

// The Store is opened inside the child: an SQLite connection must not be carried over into another
// process by a fork.
pid_t startWorkstation(const QString& path, const std::function<void(Store&)>& work)
{
    return inChildProcess([&] {
        Store db(path, testSchema);
        work(db);
    });
}

// A status of 0 means that the child exited by itself with code 0; a signal or another exit code
// fails. It also reaps the child, so it can be asked only once for each.
bool endsWell(pid_t child)
{
    int status = -1;
    return waitpid(child, &status, 0) == child && status == 0;
}

QByteArray stockIntegrityCheck(const QString& path)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {path, "PRAGMA integrity_check"});
    sqlite.waitForFinished();
    return sqlite.readAll().trimmed();
}

TEST_F(StoreTest, TwentyWorkstationsNeverShareANumber)
{
    constexpr int workstations = 20;
    constexpr int rowsEach = 200;
    std::vector<pid_t> children;
    for (int i = 0; i < workstations; ++i) {
        children.push_back(startWorkstation(path, [](Store& own) {
            // Taking the number and inserting the row are two separate calls with no transaction
            // round them, so numbers must be unique by themselves.
            for (int row = 0; row < rowsEach; ++row)
                own.insert(note::table, {{note::number, own.numbers().next(noteNumbers)}});
        }));
    }
    for (const pid_t child : children)
        EXPECT_TRUE(endsWell(child));

    std::set<int> numbers;
    for (const Row& row : db.rows(note::table))
        numbers.insert(row[note::number]);
    EXPECT_EQ(db.count(note::table), workstations * rowsEach);
    // 20 × 200 = 4000 rows with 4000 different numbers: a number given out twice would make the
    // set smaller than the table.
    EXPECT_EQ(int(numbers.size()), workstations * rowsEach);
}

TEST_F(StoreTest, KilledWriterLosesNothingThatHadReturned)
{
    for (int round = 0; round < 25; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = startWorkstation(path, [&](Store& own) {
            RowId id = 0;
            // 40,000 bytes of text in UTF-8, so that each write takes long enough for the kill to
            // fall within one. The id is reported only after insert has returned.
            do
                id = own.insert(note::table, {{note::text, QString(20'000, u'ж')}});
            while (write(reports[1], &id, sizeof id) == sizeof id);
        });
        // The parent must give up its own writing end, or the loop below would never see the end
        // of the pipe once the writer is dead.
        close(reports[1]);

        std::vector<RowId> returned;
        // Goes on reading after the kill, so the ids reported while the parent slept are counted
        // too.
        for (RowId id = 0; read(reports[0], &id, sizeof id) == sizeof id;) {
            returned.push_back(id);
            if (returned.size() == 2) {
                usleep(QRandomGenerator::global()->bounded(8000)); // somewhere within the next writes
                kill(writer, SIGKILL);
            }
        }
        close(reports[0]);
        waitpid(writer, nullptr, 0);

        ASSERT_GE(returned.size(), 2U);
        ASSERT_EQ(stockIntegrityCheck(path), "ok");
        // A superset and not equality: the writer may die after storing a row and before reporting
        // it.
        ASSERT_THAT(db.ids(note::table), testing::IsSupersetOf(returned));
    }
}

TEST_F(StoreTest, LockHeldPastTheWaitRefusesTheWrite)
{
    Store impatient(path, testSchema, 20ms);
    // The transaction holds the lock although its body writes nothing through db itself.
    db.transaction([&] {
        EXPECT_THAT([&] { impatient.numbers().next(noteNumbers); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("занята другим рабочим местом")));
    });
    EXPECT_EQ(impatient.numbers().next(noteNumbers), 1);
}

TEST_F(StoreTest, FullDiskRefusesTheWriteAndChangesNothing)
{
    add({"целая"});
    const pid_t writer = startWorkstation(path, [&](Store& own) {
        // The file may not grow past its present size. Ignoring SIGXFSZ makes the write fail with
        // an error instead of ending the process, and the limit binds the child alone.
        const rlimit noMoreRoom{rlim_t(QFile(path).size()), RLIM_INFINITY};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noMoreRoom);
        own.updateFirst({{note::text, QString(100'000, u'ж')}});
    });
    EXPECT_FALSE(endsWell(writer));
    EXPECT_EQ(stockIntegrityCheck(path), "ok");
    EXPECT_EQ(texts(note::table), QStringList{"целая"});
}

TEST_F(StoreTest, StepsAfterSqliteHasGivenUpTheTransactionAreNotStoredAlone)
{
    // For a negative index RAISE(ROLLBACK) ends the whole transaction inside SQLite, not just the
    // one statement.
    Connection(path, Connection::Mode::Existing, 0ms)
        .run(
            {R"(CREATE TRIGGER fault BEFORE INSERT ON "is" WHEN new."index" < 0 BEGIN SELECT RAISE(ROLLBACK, ''); END)"});
    const auto steps = [&] {
        const int number = db.numbers().next(noteNumbers);
        // The error is swallowed here, so the steps carry on with their transaction gone. The next
        // insert would then be stored by itself, without the number taken before it.
        tolerate([&] { db.insert(note::table, {{note::number, -1}}); });
        db.insert(note::table, {{note::number, number}});
    };
    EXPECT_THROW(db.transaction(steps), Error);
    add({"следующая"});
    EXPECT_EQ(texts(rowsWith(note::number, 1)), QStringList{"следующая"});
}

TEST_F(StoreTest, CommitHeldUpByAReaderChangesNothing)
{
    db.waits().setLockWait(20ms);
    // The callback runs while the SELECT is still being read, so its shared lock keeps the commit
    // from finishing within 20 ms.
    Connection(path, Connection::Mode::Existing, 0ms).run({"SELECT * FROM numbers"}, {}, [&](const Result&) {
        EXPECT_THROW(db.numbers().next(noteNumbers), Error);
    });
    EXPECT_EQ(db.numbers().next(noteNumbers), 1);
    // Another store gets 2, so the 1 taken just before did reach the file.
    EXPECT_EQ(Store(path, testSchema, 0ms).numbers().next(noteNumbers), 2);
}

TEST_F(StoreTest, WorkstationsThatCreateTheContainerAtOnceShareOne)
{
    const QString fresh = folder.filePath("fresh.dbc");
    std::vector<pid_t> children;
    for (int i = 0; i < 8; ++i)
        children.push_back(
            startWorkstation(path, [&](Store&) { Store(created(fresh), testSchema).insert(note::table); }));
    for (const pid_t child : children)
        EXPECT_TRUE(endsWell(child));
    EXPECT_EQ(Store(fresh, testSchema).count(note::table), 8);
    // No temporary or journal file may be left beside the container by those who lost the race.
    EXPECT_EQ(QDir(folder.path()).entryList({"fresh*"}), QStringList{"fresh.dbc"});
}

TEST_F(StoreTest, ASiblingWritesOnAnotherThreadForItsStoreAndRefusesWhereItWould)
{
    std::vector<const Table*> told;
    QObject::connect(&db, &Store::written, [&](const Table* table) { told.push_back(table); });
    const qint64 before = db.copies().version();
    std::thread([own = db.copies().sibling()] { own->insert(note::table, {{note::text, "из потока"}}); }).join();
    EXPECT_EQ(texts(from(note::table)), QStringList{"из потока"});
    EXPECT_NE(db.copies().version(), before) << "its commit is another's, as far as the store can tell";
    EXPECT_TRUE(told.empty());
    // A sibling's write does not emit the store's signal; it has to be told, on the store's own
    // side, which table was written.
    db.copies().tellWritten(note::table);
    EXPECT_EQ(told, std::vector<const Table*>{&note::table});

    // A sibling made before or after another workstation restores the container refuses as its store does, where
    // a store newly opened would write.
    const auto early = db.copies().sibling();
    const QString copy = folder.filePath("copy.dbc");
    db.copies().snapshot(copy);
    // The restore goes through a third store, so neither db nor its siblings take part in it.
    Store(path, testSchema).copies().restore(copy);
    const auto refused = testing::ThrowsMessage<Error>(testing::HasSubstr("восстановлена"));
    EXPECT_THAT([&] { db.insert(note::table); }, refused);
    EXPECT_THAT([&] { early->insert(note::table); }, refused);
    std::thread([own = db.copies().sibling(), &refused] {
        EXPECT_THAT([&] { own->insert(note::table); }, refused);
    }).join();
    EXPECT_NO_THROW(Store(path, testSchema).insert(note::table));
}

TEST_F(StoreTest, TwoPeopleEditingOneRowBothKeepTheirWork)
{
    const RowId id = db.insert(note::table);
    Store elsewhere(path, testSchema);
    // db has not read this change when it writes its own, so both survive only because an update
    // stores just the fields it names.
    elsewhere.update(id, {{note::text, "там"}});
    db.update(id, {{note::number, 7}});
    EXPECT_EQ(db.row(note::table, id)[note::text], "там");
    EXPECT_EQ(elsewhere.row(note::table, id)[note::number], 7);
}

} // namespace
} // namespace tarvel
