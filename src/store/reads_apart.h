#pragma once

#include "core/workers.h"
#include "store/found_ids.h"
#include "store/row.h"

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>
#include <vector>

namespace tarvel {

class AnyField;
class Connection;
class Store;

/// Reads on connections of their own, so that they may run on other threads while the store goes on working: the
/// lists of large tables, scans, exports, and the ids of a journal read ahead. A connection that such a read leaves is
/// kept for the next, whose schema is read already.
class ReadsApart {
public:
    /// Reads lists of `backgroundReadsFrom` rows and more apart: those read in well under a turn of the event loop.
    explicit ReadsApart(Store& store, qint64 backgroundReadsFrom = 20'000);
    Q_DISABLE_COPY_MOVE(ReadsApart)
    ~ReadsApart();

    /// Visits the rows in the query's order, holding only a few at a time. Nothing is locked while `visit` runs.
    void forEachInOrder(const Query& query, const std::function<void(const Row&)>& visit) const;
    /// Visits the rows in the order of entry, whatever the query's order, a block at a time. Nothing is locked while
    /// `visit` runs. Where fields are named, only they are read, and the others are blank in the rows visited.
    void forEach(const Query& query, const std::function<void(const Row&)>& visit,
                 const std::vector<const AnyField*>& only = {}) const;
    /// What `Store::findIds` finds. Nothing when `stop` is asked for meanwhile.
    std::optional<FoundIds> findIds(const IdRequest& request, std::stop_token stop) const;
    /// The ids of the query's rows in its order, the first of them entered, and how many rows, deleted or not,
    /// were entered after that one: a scan for what is due and what it had left. On two connections for the halves
    /// of a large table.
    struct Scanned {
        RowIds ids;
        RowId first = 0;
        int enteredAfter = 0;
    };
    /// A place in the order in which scans open their connections, one at a time: a scan given a turn opens its
    /// connections, or takes the spare one, only once every scan given an earlier turn has. Taken in the order in which
    /// the scans' results are wanted, as an entry's reminders, so that the first list's scan does not open last.
    /// A turn is over once its scan holds its connections, or once it is dropped unused.
    class Turn {
    public:
        ~Turn() { end(); }
        Q_DISABLE_COPY_MOVE(Turn)
        /// Lets the later turns go on.
        void end();

    private:
        friend class ReadsApart;
        struct Queue {
            std::mutex mutex;
            std::condition_variable turnEnded;
            std::set<quint64> waiting;
            quint64 next = 0;
        };
        Turn(std::shared_ptr<Queue> queue, quint64 place) : m_queue(std::move(queue)), m_place(place) {}
        void awaitIt() const;

        std::shared_ptr<Queue> m_queue; // so that a turn outlasting the store ends all the same
        quint64 m_place;
    };
    /// The next turn to open: taken on one thread, in the order wanted.
    std::shared_ptr<Turn> nextTurn();
    Scanned scan(const Query& query, const std::shared_ptr<Turn>& turn = {}) const;
    /// Begins to read the ids of the query's rows in its order on a thread of its own, for a list that will ask for
    /// them soon, such as a journal while the reminders before it show. It replaces a read ahead that nobody has
    /// taken.
    void readIdsAhead(const Query& query);
    /// Those ids, once read, if they were read ahead for this query and nothing has been written since, here or
    /// elsewhere; else nothing. They are taken once.
    std::optional<IdsAhead> takeIdsAhead(const Query& query);

    /// Lists of at least so many rows of a table of usual width are read on a thread of their own.
    qint64 backgroundReadsFrom() const { return m_backgroundReadsFrom; }
    void setBackgroundReadsFrom(qint64 rows) { m_backgroundReadsFrom = rows; }
    /// Whether the table is read on a thread of its own: by the cells that it may hold, so that a wide one is so at
    /// fewer rows.
    bool readsInBackground(const Table& table) const;

private:
    friend class Writing;
    friend class Copies;

    /// A connection for another thread: the one that such a read has left, whose schema is read already, or a new one.
    std::unique_ptr<Connection> spareConnection(const Turn* turn = nullptr) const;
    /// Keeps the connection for the next read, unless another is kept already: then it is closed on a thread of its
    /// own.
    void keepSpare(std::unique_ptr<Connection> connection) const;
    bool hasSpare() const;
    /// A spare connection, holding no more pages than a scan that meets each once needs.
    std::unique_ptr<Connection> scanningConnection(const Turn* turn = nullptr) const;
    /// Forgets the ids read ahead where the table's rows may change them.
    void dropAheadOf(const Table& written);

    struct ReadAhead {
        Sql statement;
        qint64 version; // a commit of another workstation since makes the ids stale
        IdsAhead ids;
    };

    Store& m_store;
    qint64 m_backgroundReadsFrom;
    mutable std::mutex m_spareMutex;
    // One: reads apart seldom overlap, and each connection holds a copy of the whole schema, about 2 MiB, while the
    // lists are idle. One that overlaps opens a connection of its own, which is closed after.
    mutable std::unique_ptr<Connection> m_spare;
    mutable std::vector<Work> m_closing; // surplus connections, each closing on a worker
    std::shared_ptr<Turn::Queue> m_turns = std::make_shared<Turn::Queue>();
    std::optional<ReadAhead> m_ahead;
    Work m_aheadReader; // after the spare connections, which it may give back
};

} // namespace tarvel
