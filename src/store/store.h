#pragma once

#include "store/counter.h"
#include "store/found_ids.h"
#include "store/lock_wait.h"
#include "store/query.h"
#include "store/row.h"
#include "store/writer_note.h"

#include <QObject>

class QTimer;

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace tarvel {

class Connection;

/// The container: one SQLite file that several workstations open at once.
/// Every call is complete when it returns, and throws Error when it cannot be done.
class Store : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds usualLockWait{10'000};

    /// Told which table or index a long check reads, and how many of them it has done, of how many.
    using Progress = std::function<void(const QString& part, int done, int total)>;
    /// Runs a check of the whole container, or the building of what its opening adds, either of which may take long,
    /// and passes on what it throws. Neither touches widgets, and nothing else uses the store meanwhile, so they may
    /// run on another thread.
    using CheckWait = std::function<void(const std::function<void(const Progress&)>& check)>;

    /// Makes a container, which appears under `path` only when it is whole.
    static void create(const QString& path, const Schema& schema);
    /// Reads all of a container and throws unless it is ours and sound. Changes nothing.
    static void verify(const QString& path);
    /// The same for a container in use, a table at a time, so that nobody waits long. Free pages are not read.
    static void verifyInSteps(const QString& path, const Progress& progress = {});

    /// Opens a container and adds the tables, columns, indexes and first rows that it lacks, and drops the indexes of
    /// ours that the schema no longer declares, once the whole of it has been found sound: a damaged one is left as it
    /// is. Both the check and that work run through `wait`; by default they run here.
    Store(const QString& path, const Schema& schema, std::chrono::milliseconds lockWait = usualLockWait,
          const CheckWait& wait = {});
    ~Store() override;
    /// Opens a container that its opening need not change, wherever it is called, since opening reads the file and may
    /// wait on the disk; nothing when the opening would add to it, which the constructor then does. The store belongs
    /// to the thread that called; `moveToThread` hands it to another.
    static std::unique_ptr<Store> openAsIs(const QString& path, const Schema& schema,
                                           std::chrono::milliseconds lockWait = usualLockWait);

    /// Checks the whole container through `wait` before the first write that its opening makes, unless this store
    /// has done so already. Throws when it is damaged, and refuses every write from then on.
    void checkWhole(const CheckWait& wait = {});

    const QString& path() const;
    void setLockWait(std::chrono::milliseconds wait);

    /// Told what waits and the last workstation that began a write, when known; returns when `again` has succeeded,
    /// and throws to give up.
    using Waiter = std::function<void(LockWait what, const QString& writer, const std::function<bool()>& again)>;
    /// Makes this the window's store, whose waits for a busy file are decided by what is under way (`Request`): a
    /// read or write of a person's request that has waited `after` for another workstation goes on waiting in
    /// `waiter`, which may run the event loop; anything else waits far less than a turn of the event loop, and
    /// throws Busy. While something has found the file busy, the store looks every `retry` whether it is free, and
    /// then tells `freeAgain`. Only for a store that is used on the interface thread.
    void showWaits(std::chrono::milliseconds after, Waiter waiter, std::chrono::milliseconds retry = defaultRetry);
    static constexpr std::chrono::milliseconds defaultRetry{250};
    /// Whether the last statement found the file busy, and none has found it free since.
    bool foundBusy() const;
    /// How long the window's statements have slept in all for other programs' locks: what they held the window up.
    std::chrono::microseconds slept() const;
    /// How this workstation is named to the others while it writes; empty for not at all.
    void setWriterName(const QString& name);

    /// Writes on the background check's thread, into a store of its own, once the check has passed.
    using AfterCheck = std::function<void(Store& own)>;
    /// Looks through the whole container on a thread of its own, in short steps, so that nobody waits on it, unless
    /// `checkWhole` has done so. Then it runs `afterwards`, and tells the planner the tables' sizes where they have
    /// changed much. Damage found there or by any statement here stops this workstation's writes; reads go on.
    void checkInBackground(const AfterCheck& afterwards = {});
    /// Returns when the background check has ended. What it found still comes by the event loop.
    void waitForCheck();

    /// The first row of the query, or no row.
    Row first(const Query& query) const;
    Row last(const Query& query) const;
    Row row(const Table& table, RowId id) const { return first(from(table).withId(id)); }
    /// Where fields are named, only they are read, and the others are blank in the rows.
    std::vector<Row> rows(const Query& query, const std::vector<const AnyField*>& only = {}) const;
    /// Visits the rows in order, holding only a few at a time. Nothing is locked while `visit` runs.
    void forEach(const Query& query, const std::function<void(const Row&)>& visit) const;
    /// The same on a connection of its own, so that it may run on another thread while this store goes on working.
    void forEachInOrderOnOwnConnection(const Query& query, const std::function<void(const Row&)>& visit) const;
    /// Visits the rows in the order of entry, whatever the query's order, a block at a time on a connection of its
    /// own: it may run on another thread while this store goes on working. Nothing is locked while `visit` runs.
    /// Where fields are named, only they are read, and the others are blank in the rows visited.
    void forEachOnOwnConnection(const Query& query, const std::function<void(const Row&)>& visit,
                                const std::vector<const AnyField*>& only = {}) const;
    std::vector<RowId> ids(const Query& query) const;
    FoundIds findIds(const IdRequest& request) const;
    /// The same on a connection of its own, so that it may run on another thread. Nothing when `stop` is asked
    /// for meanwhile.
    std::optional<FoundIds> findIdsOnOwnConnection(const IdRequest& request, std::stop_token stop) const;
    /// The ids of the query's rows in its order, the first of them entered, and how many rows, deleted or not,
    /// were entered after that one: a scan for what is due and what it had left. On a connection of its own, or
    /// two for the halves of a large table, so that it may run on another thread.
    struct Scanned {
        RowIds ids;
        RowId first = 0;
        int enteredAfter = 0;
    };
    Scanned scanOnOwnConnection(const Query& query) const;
    /// Begins to read the ids of the query's rows in its order on a thread and a connection of its own, for a list
    /// that will ask for them soon, such as a journal while the reminders before it show. It replaces a read ahead
    /// that nobody has taken.
    void readIdsAhead(const Query& query);
    /// Those ids, once read, if they were read ahead for this query and nothing has been written since, here or
    /// elsewhere; else nothing. They are taken once.
    std::optional<IdsAhead> takeIdsAhead(const Query& query);
    /// The largest id that the table has held, whether its row stands or not: a bound of its size, known at once.
    RowId largestId(const Table& table) const;
    /// Lists of at least so many rows of a table of usual width are read on a thread of their own.
    qint64 backgroundReadsFrom() const { return m_backgroundReadsFrom; }
    void setBackgroundReadsFrom(qint64 rows) { m_backgroundReadsFrom = rows; }
    /// Whether the table is read on a thread of its own: by the cells that it may hold, so that a wide one is so at
    /// fewer rows.
    bool readsInBackground(const Table& table) const;
    /// How SQLite reads what `ids` reads: the details of EXPLAIN QUERY PLAN, a line each.
    QStringList plan(const Query& query) const;
    int count(const Query& query) const;
    bool exists(const Query& query) const;

    /// Blank when the query has no row.
    template <class T>
    T max(const Expr<T>& expr, const Query& query) const
    {
        return fromValue<T>(aggregate("max(%1)", expr.sql(), query));
    }
    template <class T>
    T sum(const Expr<T>& expr, const Query& query) const
    {
        return fromValue<T>(aggregate("sum(%1)", expr.sql(), query));
    }
    /// Several sums in one pass, and so as of one moment.
    std::vector<Money> sums(const std::vector<Expr<Money>>& amounts, const Query& query) const;

    RowId insert(const Table& table, const Values& values = {});
    /// Writes these fields and no others. Throws when the row is gone.
    void update(RowId id, const Values& values);
    /// Writes into the row of a one-row table.
    void updateFirst(const Values& values);
    void updateAll(const Query& query, const Values& values);
    /// Marks rows deleted. They stay in the file until the table is packed.
    void remove(const Table& table, RowId id);
    void removeAll(const Query& query);
    void pack(const Table& table);
    /// Rebuilds the table's indexes, and the sort keys and trimmed texts of those that another program has written.
    void reindex(const Table& table);
    /// Trims the texts that the store keeps trimmed in every table, where another program wrote blanks around them.
    void trimKeptTexts();

    /// Runs `steps` as one write: all of it or none. Transactions nest. Never wait for a person inside one.
    template <class Steps>
    auto transaction(Steps&& steps)
    {
        refuseIfDamaged();
        Transaction open(*this);
        refuseIfRestored();
        if constexpr (std::is_void_v<decltype(steps())>) {
            steps();
            open.commit();
        } else {
            auto result = steps();
            open.commit();
            return result;
        }
    }

    /// Issues the counter's next number that none of its records or stored files carries, and moves the counter past
    /// it, however the counter came to stand where it stands.
    int nextNumber(const Counter& counter);
    /// The same, passing over what `alsoHeld` names besides: numbers that are written with a prefix that settings give.
    int nextNumber(const Counter& counter, const HeldNumbers& alsoHeld);
    /// The same without the counter's mark of having issued one: for the counters of row ids.
    int nextId(const Counter& counter);
    /// For a counter that is a field of some row, which holds the last number issued: issues the next not held.
    int nextNumber(const Field<int>& lastIssued, RowId id, const HeldNumbers& held);
    /// For a field that holds the next number to issue: returns it, or the first after it not held, and moves it on.
    int takeNumber(const Field<int>& nextToIssue, RowId id, const HeldNumbers& held);
    /// `number`, or the first after it that no record carries.
    int firstUnheld(int number, const HeldNumbers& held) const;
    /// The largest number that the records carry, or nothing.
    std::optional<HeldNumber> highestHeld(const HeldNumbers& held) const;
    /// Appends a row whose `number` is one above that of the last of `siblings`, such as one owner's rows.
    RowId insertNumbered(const Field<int>& number, const Query& siblings, const Values& values);

    /// Writes a copy of the container, as of one moment, into a new file. That moment lasts until `meanwhile` has
    /// run: nobody can commit before then.
    void snapshot(const QString& path, const std::function<void()>& meanwhile = {}) const;
    /// Replaces the whole content with a snapshot's, in one step that other workstations see whole or not at all.
    /// Their row ids may mean other records from then on, so they cannot write until they open the container anew.
    void restore(const QString& snapshotPath);

    /// Gives the rows that another program wrote without what the store derives from their texts, as the file's
    /// triggers marked them, their keys, and tells the screens (`written`, `mended`): at the first call, and then
    /// once another workstation has written. Where this workstation may not write, or the write fails, the rows wait
    /// for a later call. Lists call it before they read, so that they sort and find those rows as they do the rest.
    void mendOthersWrites();

    /// Changes when another workstation has written, or the container has been restored. For the writes made here
    /// there is `written`.
    qint64 version() const;

    /// A store of the same container on a connection of its own, for a write that may run on another thread while
    /// this one goes on working: a commit waits on the disk, which may be busy for long. It refuses to write where
    /// this one would, and waits for other workstations without showing it. To this store its commits are another
    /// workstation's; `tellWritten` tells this workstation's screens of them.
    std::unique_ptr<Store> sibling() const;
    /// Opens such a store wherever it is called: opening reads the file, which may wait for another workstation, so
    /// that a worker may open it. What the sibling takes of this store is taken now. Unlike `sibling` it opens one
    /// for a damaged container too, to read: its writes are refused. Once `stop` has been asked for, its statements
    /// and its opening's own fail soon, and its waits for other workstations end.
    std::function<std::unique_ptr<Store>()> siblingOpener(std::stop_token stop = {}) const;
    /// Tells this workstation's screens that rows of the table have been committed by a sibling.
    void tellWritten(const Table& table);

signals:
    /// This workstation has changed rows of the table. Sent after the transaction has been committed.
    void written(const tarvel::Table* table);
    /// The keys of rows of the table have been mended: they may stand in another order, or be found by other
    /// searches, though nothing that they show has changed. Sent after `written`.
    void mended(const tarvel::Table* table);
    /// The background check has found the container damaged. The message says what to do.
    void damaged(const QString& message);
    /// The file, found busy before, is free again: what could not be read is to be read again. Queued, so that it
    /// never comes in the middle of a paint.
    void freeAgain();

private:
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        Q_DISABLE_COPY_MOVE(Transaction)
        void commit();

    private:
        Store& m_store;
        bool m_outermost;
        bool m_committed = false;
    };

    /// Adds nothing: `upgrade` does.
    Store(std::unique_ptr<Connection> connection, const Schema& schema);
    /// What a sibling takes of the store that it is made from.
    struct Kin {
        const Schema& schema;
        int generation;
        WriterNote note;
        qint64 backgroundReadsFrom;
        QString damage;
        bool checkedWhole;
    };
    Store(std::unique_ptr<Connection> connection, const Kin& kin);

    void upgrade(const CheckWait& wait);
    bool lacksAnything() const;
    /// Issues from the counter, passing over what it numbers and `alsoHeld`; `marks` its having issued one.
    int issue(const Counter& counter, const HeldNumbers& alsoHeld, bool marks);
    void refuseIfDamaged() const;
    void refuseIfRestored() const;
    /// Gives the marked rows their keys and takes the marks away: says of which tables.
    std::vector<const Table*> mendMarkedRows();
    /// Whether a write would be refused, for damage or a restore.
    bool refusesWrites() const;
    void noteDamage(const QString& detail);
    std::vector<const Table*> tablesLackingFirstRows() const;
    std::vector<Row> read(const Query& query, const char* limit) const;
    Value aggregate(const char* function, const Sql& argument, const Query& query) const;
    int write(const Table& table, const Sql& sql);
    /// A connection for another thread: one that such a read has left, whose schema is read already, or a new one.
    std::unique_ptr<Connection> spareConnection() const;
    /// The rows in the query's order, a few at a time.
    static void forEachOn(Connection& connection, const Query& query, const std::function<void(const Row&)>& visit);
    void keepSpare(std::unique_ptr<Connection> connection) const;
    /// Forgets the ids read ahead where the table's rows may change them.
    void dropAheadOf(const Table& written);
    int assign(const Query& query, const Values& values);

    struct ReadAhead {
        Sql statement;
        qint64 version; // a commit of another workstation since makes the ids stale
        IdsAhead ids;
    };

    std::unique_ptr<Connection> m_connection;
    const Schema& m_schema;
    std::vector<const Table*> m_written;
    qint64 m_restores = 0;
    int m_generation; // as it was at opening; every restore gives the container a new one
    WriterNote m_note;
    int m_versionAtClaim = -1; // others' commits change it
    qint64 m_mendedAt = -1; // the version as of which no row was marked
    qint64 m_backgroundReadsFrom = 20'000; // the rows read in well under a turn of the event loop
    QString m_damage; // found by the background check
    bool m_checkedWhole = false; // and found sound since it was opened
    std::atomic<bool> m_hurried = false; // the check no longer waits for the screens' work
    mutable std::mutex m_spareMutex;
    mutable std::vector<std::unique_ptr<Connection>> m_spare;
    std::optional<ReadAhead> m_ahead;
    QTimer* m_retry = nullptr; // while the file is found busy
    std::jthread m_aheadReader; // after the spare connections, which it may give back
    std::jthread m_check; // last, so that it ends before the rest goes
};

} // namespace tarvel
