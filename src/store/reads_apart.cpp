#include "store/reads_apart.h"

#include "store/background_work.h"
#include "store/connection.h"
#include "store/store.h"

#include "core/files.h"

#include <QScopeGuard>

#include <future>

namespace tarvel {

namespace {

using namespace std::chrono_literals;

/// Waits while the window writes, but no longer than a write that waits on a worker's read could take: says whether
/// the writes have ended.
bool waitOutWrites(const std::stop_token& stop)
{
    constexpr auto longest = 200ms;
    for (auto waited = 0ms; Connection::writesInProgress() > 0; waited += 1ms) {
        if (stop.stop_requested() || waited >= longest)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A worker's read gives way to each write of the window's that begins meanwhile, and is then read again whole: a
/// commit waits for every reader, and the window that writes a row of the event log must not wait for a journal or a
/// scan to be read. A write that outlasts the wait may itself wait on the read, which then goes on to its end.
template <typename Read>
auto besideWrites(Connection& own, const std::stop_token& stop, const Read& read)
{
    std::optional<std::invoke_result_t<Read>> result;
    own.givingWayToWrites([&] { result.emplace(read()); }, [&] { return waitOutWrites(stop); });
    return std::move(*result);
}

/// The rows of a scan in the order of entry from the one after `after` to `upTo`, or to the end where it is 0.
struct ScannedPart {
    RowIds ids;
    int enteredAfterFirst = 0;
    int rows = 0;
};

ScannedPart scanPart(Connection& own, const Query& query, RowId after, RowId upTo)
{
    const Table& table = query.table();
    // A large table is read once, not once for the rows and again for the count. A test gives up at its first
    // false term only as a condition, as here, and not as a value.
    Sql eachRow = Sql::compose("SELECT _id, CASE WHEN %1 THEN 1 ELSE 0 END FROM %2 WHERE _id > %3",
                               {query.condition(), {quoted(table.name())}, Sql::bound(Value(after))});
    if (upTo)
        eachRow += Sql::compose(" AND _id <= %1", {Sql::bound(Value(upTo))});
    eachRow += {" ORDER BY _id"};
    ScannedPart part;
    own.run(eachRow, table.name(), [&](const Result& row) {
        ++part.rows;
        if (!part.ids.empty())
            ++part.enteredAfterFirst;
        if (row.number(1) == 1)
            part.ids.push_back(row.number(0));
    });
    return part;
}

} // namespace

ReadsApart::ReadsApart(Store& store, qint64 backgroundReadsFrom)
    : m_store(store), m_backgroundReadsFrom(backgroundReadsFrom)
{}

ReadsApart::~ReadsApart() = default;

void ReadsApart::forEachInOrder(const Query& query, const std::function<void(const Row&)>& visit) const
{
    Connection own(m_store.path(), Connection::Mode::Existing, Store::usualLockWait, {}, m_store.waits().clock());
    Reading(own).forEach(query, visit);
}

void ReadsApart::forEach(const Query& query, const std::function<void(const Row&)>& visit,
                         const std::vector<const AnyField*>& only) const
{

    constexpr size_t rowsInBlock = 1000; // as the limit below says
    Connection own(m_store.path(), Connection::Mode::Existing, Store::usualLockWait, {}, m_store.waits().clock());
    // Each block starts after the last row of the one before, so a block costs the same wherever it lies.
    const Query inOrderOfEntry = query.orderedBy({});
    std::vector<Row> block;
    RowId last = 0;
    do {
        block = Reading(own).read(inOrderOfEntry.where(enteredAfter(query.table(), last)), "%1 LIMIT 1000", only);
        for (const Row& row : block)
            visit(row);
        if (!block.empty())
            last = block.back().id();
    } while (block.size() == rowsInBlock);
}

std::optional<FoundIds> ReadsApart::findIds(const IdRequest& request, std::stop_token stop) const
{
    std::unique_ptr<Connection> own = spareConnection();
    try {
        // A search reads its table again at the next letter, which over a share is a trip over the network for each
        // page not in memory; the ids of a whole journal are read once. On a disk of its own the system holds the
        // file, and reads through a small cache come out quicker than through one that far outgrows the processor's.
        const bool readsAgain = !passesAll(request.filter) && liesOnShare(m_store.path());
        own->keepPages(readsAgain ? Connection::Pages::Searched : Connection::Pages::Few);
        own->stopWhen(stop);
        FoundIds found = besideWrites(*own, stop, [&] { return tarvel::findIds(*own, request); });
        own->stopWhen({});
        keepSpare(std::move(own));
        return found;
    } catch (const Error&) {
        if (!stop.stop_requested())
            throw;
        // Kept for the newer read that stopped this one: a connection newly opened reads the whole schema first.
        if (own->recoverFromStop())
            keepSpare(std::move(own));
        return std::nullopt;
    }
}

void ReadsApart::Turn::awaitIt() const
{
    std::unique_lock lock(m_queue->mutex);
    m_queue->turnEnded.wait(lock, [this] { return m_queue->waiting.empty() || *m_queue->waiting.begin() >= m_place; });
}

void ReadsApart::Turn::end()
{
    {
        const std::scoped_lock lock(m_queue->mutex);
        if (!m_queue->waiting.erase(m_place))
            return;
    }
    m_queue->turnEnded.notify_all();
}

std::shared_ptr<ReadsApart::Turn> ReadsApart::nextTurn()
{
    const std::scoped_lock lock(m_turns->mutex);
    const quint64 place = m_turns->next++;
    m_turns->waiting.insert(place);
    return std::shared_ptr<Turn>(new Turn(m_turns, place));
}

std::unique_ptr<Connection> ReadsApart::spareConnection(const Turn* turn) const
{
    if (turn)
        turn->awaitIt();
    std::unique_ptr<Connection> own;
    {
        const std::scoped_lock lock(m_spareMutex);
        own = std::move(m_spare);
    }
    if (!own) {
        // One at a time: parsing the schema allocates much, and the threads share a few heaps (`keepHeapNearItsUse`),
        // so that the scans of an entry opening theirs side by side took four times as long each.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        own = std::make_unique<Connection>(m_store.path(), Connection::Mode::Existing, Store::usualLockWait,
                                           std::stop_token(), m_store.waits().clock());
    }
    own->useClock(m_store.waits().clock()); // a spare may have been kept before the store was given its clock
    return own;
}

void ReadsApart::keepSpare(std::unique_ptr<Connection> connection) const
{
    if (!hasSpare()) {
        connection->letPagesGo();
        const std::scoped_lock lock(m_spareMutex);
        if (!m_spare)
            return void(m_spare = std::move(connection));
    }
    // Closing one frees its whole schema, some milliseconds that the read's result need not wait for.
    const std::scoped_lock lock(m_spareMutex);
    std::erase_if(m_closing, [](const Work& closing) { return closing.hasEnded(); });
    m_closing.emplace_back([surplus = std::move(connection)](std::stop_token) mutable { surplus.reset(); });
}

bool ReadsApart::hasSpare() const
{
    const std::scoped_lock lock(m_spareMutex);
    return m_spare != nullptr;
}

ReadsApart::Scanned ReadsApart::scan(const Query& query, const std::shared_ptr<Turn>& turn) const
{
    // At the latest, whatever the scan meets: else the later scans would wait for good.
    const auto turnEnds = qScopeGuard([&turn] {
        if (turn)
            turn->end();
    });
    const Table& table = query.table();
    if (query.order().sql(table).text == Order().sql(table).text) {
        // A table many times larger than a list read in the background is read in two halves side by side, where
        // there is a core for each: the first list of an entry waits on its scan.
        std::unique_ptr<Connection> own = scanningConnection(turn.get());
        const RowId halvedFrom = m_backgroundReadsFrom * 10;
        const RowId largest = Reading(*own).largestId(table);
        const RowId middle = largest >= halvedFrom && std::thread::hardware_concurrency() > 1 ? largest / 2 : 0;
        std::future<ScannedPart> later;
        if (!middle && turn)
            turn->end();
        if (middle) {
            // Within the same turn, which ends once the second half has its connection too.
            later = std::async(std::launch::async, [this, query, middle, turn] {
                std::unique_ptr<Connection> second = scanningConnection(turn.get());
                if (turn)
                    turn->end();
                ScannedPart part = besideWrites(*second, {}, [&] { return scanPart(*second, query, middle, 0); });
                keepSpare(std::move(second));
                return part;
            });
        }
        Scanned scanned;
        const auto join = [&scanned](const ScannedPart& part) {
            if (scanned.first)
                scanned.enteredAfter += part.rows;
            else if (!part.ids.empty())
                scanned.enteredAfter = part.enteredAfterFirst;
            scanned.ids.insert(scanned.ids.end(), part.ids.begin(), part.ids.end());
            if (!scanned.ids.empty())
                scanned.first = scanned.ids.front();
        };
        join(besideWrites(*own, {}, [&] { return scanPart(*own, query, 0, middle); }));
        keepSpare(std::move(own));
        if (later.valid())
            join(later.get());
        return scanned;
    }
    std::unique_ptr<Connection> own = scanningConnection(turn.get());
    if (turn)
        turn->end();
    Scanned whole = besideWrites(*own, {}, [&] {
        Scanned read;
        own->run(query.selectInOrder({"_id"}), table.name(),
                 [&](const Result& row) { read.ids.push_back(row.number(0)); });
        if (!read.ids.empty()) {
            read.first = *std::ranges::min_element(read.ids);
            const Query after = from(table).withDeleted().where(enteredAfter(table, read.first));
            read.enteredAfter = fromValue<int>(own->scalar(after.select({"count(*)"}), table.name()));
        }
        return read;
    });
    keepSpare(std::move(own));
    return whole;
}

std::unique_ptr<Connection> ReadsApart::scanningConnection(const Turn* turn) const
{
    std::unique_ptr<Connection> own = spareConnection(turn);
    own->keepPages(Connection::Pages::Few); // it meets each page once
    return own;
}

void ReadsApart::readIdsAhead(const Query& query)
{
    m_store.upkeep().mendOthersWrites();
    std::promise<std::shared_ptr<const IdList>> promise;
    const Sql statement = query.selectInOrder({"_id"});
    m_ahead = ReadAhead{statement, m_store.copies().version(), promise.get_future().share()};
    m_aheadReader.requestStop();
    // The reader before may be opening its connection, which no stop cuts short: this one waits for it.
    m_aheadReader = Work([this, before = std::move(m_aheadReader), statement, table = query.table().name(),
                          promise = std::move(promise),
                          held = std::make_shared<BackgroundWork>()](std::stop_token stop) mutable {
        if (before.joinable())
            before.join();
        try {
            std::unique_ptr<Connection> own = spareConnection();
            own->keepPages(Connection::Pages::Few);
            own->stopWhen(stop);
            auto ids =
                std::make_shared<const IdList>(besideWrites(*own, stop, [&] { return own->ids(statement, table); }));
            own->stopWhen({});
            keepSpare(std::move(own));
            promise.set_value(std::move(ids));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    });
}

std::optional<IdsAhead> ReadsApart::takeIdsAhead(const Query& query)
{
    if (!m_ahead)
        return std::nullopt;
    if (m_ahead->version != m_store.copies().version()) {
        m_ahead.reset(); // of another moment, for whoever asks
        return std::nullopt;
    }
    if (m_ahead->statement != query.selectInOrder({"_id"}))
        return std::nullopt;
    return std::exchange(m_ahead, std::nullopt)->ids;
}

void ReadsApart::dropAheadOf(const Table& written)
{
    // As a selection tells whether a write concerns it: a write of the event log does not.
    if (m_ahead && m_ahead->statement.text.contains(quoted(written.name())))
        m_ahead.reset();
}

bool ReadsApart::readsInBackground(const Table& table) const
{
    constexpr double usualFields = 50;
    const double width = std::max(1.0, double(table.fields().size()) / usualFields);
    return double(m_store.largestId(table)) * width >= double(m_backgroundReadsFrom);
}

} // namespace tarvel
