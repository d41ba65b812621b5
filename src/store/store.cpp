#include "store/store.h"

#include "core/files.h"
#include "store/background_work.h"
#include "store/connection.h"
#include "store/inspection.h"
#include "store/statistics.h"
#include "store/upgrade.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>
#include <QUuid>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace tarvel {

namespace {

using namespace std::chrono_literals;

constexpr int applicationId = 0x5452564c; // "TRVL": tells our files from other SQLite files

std::unique_ptr<Connection> openOurs(const QString& path, std::chrono::milliseconds lockWait, std::stop_token stop = {})
{
    auto connection = std::make_unique<Connection>(path, Connection::Mode::Existing, lockWait, std::move(stop));
    if (fromValue<int>(connection->scalar({"PRAGMA application_id"})) != applicationId)
        throw Error("Файл повреждён или не является базой данных программы.\n\nФайл: "
                    + QDir::toNativeSeparators(path));
    return connection;
}

Error damageFound(const QString& path, const QString& detail)
{
    return Error(QString("Файл базы данных повреждён. %1\n\nФайл: %2\nПодробности: %3")
                     .arg(damageAdvice, QDir::toNativeSeparators(path), detail));
}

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

void checkIntegrity(Connection& connection, const QString& pragma)
{
    if (const auto verdict = fromValue<QString>(connection.scalar({pragma})); verdict != u"ok")
        throw damageFound(connection.path(), verdict);
}

/// What is wrong with the container, read a table at a time on a connection of its own.
std::optional<QString> damageInFile(const QString& path, const Store::Progress& progress)
{
    return damageIn(*openOurs(path, Store::usualLockWait), [&](const InspectionStep& step) {
        if (progress) // the parts' names are the file's own, which say nothing to a user
            progress({}, step.done, step.total);
    });
}

Error cannotCreate(const QString& path)
{
    return Error("Не удалось создать файл базы данных. Проверьте право записи в папку.\n\nФайл: "
                 + QDir::toNativeSeparators(path));
}

int generationOf(Connection& connection)
{
    return fromValue<int>(connection.scalar({"PRAGMA user_version"}));
}

QString draftBeside(const QString& path)
{
    return path + u'.' + QUuid::createUuid().toString(QUuid::Id128);
}

const Table& tableOf(const Values& values)
{
    return values.at(0).field->table();
}

QString columnOf(const Assignment& assignment, const Table& table)
{
    if (&assignment.field->table() != &table)
        throw std::logic_error(assignment.field->qualifiedName().text.toStdString() + " written into another table");
    return quoted(assignment.field->name());
}

/// The key kept beside the assigned text, if it has one.
const SortKey* sortKeyOf(const Assignment& assignment)
{
    return assignment.field->table().sortKeyOf(*assignment.field);
}

/// The value as the store keeps it.
Value storedValue(const Assignment& assignment)
{
    if (!assignment.field->table().keepsTrimmed(*assignment.field))
        return assignment.value;
    return toValue(fromValue<QString>(assignment.value).trimmed());
}

/// The number of the set that a new row's slots hold, or 0, which its trigger mends, for a set not yet numbered.
Sql setNumber(const SlotSet& set, const Values& values)
{
    Sql number{"coalesce((SELECT _id FROM " + quoted(set.sets()) + " WHERE "};
    for (const AnyField* slot : set.fields()) {
        const auto given = std::ranges::find(values, slot, &Assignment::field);
        const Value value = given == values.end() ? slot->initial() : storedValue(*given);
        number += {(slot == set.fields().front() ? "" : " AND ") + quoted(slot->name()) + " = ?", {value}};
    }
    return number += {"), 0)"};
}

/// Reads these fields of the rows, or all where none are named; the others stay blank.
std::vector<Row> readFrom(Connection& connection, const Query& query, const char* limit,
                          const std::vector<const AnyField*>& only = {})
{
    const Table& table = query.table();
    const std::vector<const AnyField*>& all = table.fields();
    const std::vector<const AnyField*>& read = only.empty() ? all : only;
    Sql columns{"_id"};
    std::vector<size_t> positions;
    for (const AnyField* field : read) {
        columns.text += ", " + quoted(field->name());
        const auto position = std::ranges::find(all, field);
        if (position == all.end())
            throw std::logic_error("a field of another table is read: " + field->name().toStdString());
        positions.push_back(size_t(position - all.begin()));
    }

    std::vector<Row> rows;
    connection.run(Sql::compose(limit, {query.selectInOrder(columns)}), table.name(), [&](const Result& result) {
        std::vector<Value> values(all.size());
        for (size_t column = 0; column < positions.size(); ++column)
            values[positions[column]] = result.value(int(column) + 1);
        rows.emplace_back(table, result.number(0), std::move(values));
    });
    return rows;
}

} // namespace

void Store::create(const QString& path, const Schema& schema)
{
    const QString draft = draftBeside(path);
    const auto removeDraft = qScopeGuard([&] { QFile::remove(draft); });
    // Not left to SQLite, which denies writing to the other users of a shared folder whatever the umask says.
    if (!QFile(draft).open(QIODevice::NewOnly))
        throw cannotCreate(path);
    {
        auto connection = std::make_unique<Connection>(draft, Connection::Mode::Existing, usualLockWait);
        connection->run({QString("PRAGMA application_id = %1").arg(applicationId)});
        Store filled(std::move(connection), schema);
        filled.upgrade({});
    }
    if (!publishUnlessTaken(draft, path))
        throw cannotCreate(path);
}

void Store::verify(const QString& path)
{
    checkIntegrity(*openOurs(path, usualLockWait), "PRAGMA integrity_check(1)");
}

void Store::verifyInSteps(const QString& path, const Progress& progress)
{
    if (const std::optional<QString> damage = damageInFile(path, progress))
        throw damageFound(path, *damage);
}

Store::Store(const QString& path, const Schema& schema, std::chrono::milliseconds lockWait, const CheckWait& wait)
    : Store(openOurs(path, lockWait), schema)
{
    upgrade(wait);
}

std::unique_ptr<Store> Store::openAsIs(const QString& path, const Schema& schema, std::chrono::milliseconds lockWait)
{
    std::unique_ptr<Store> opened(new Store(openOurs(path, lockWait), schema));
    if (opened->lacksAnything())
        return nullptr;
    return opened;
}

Store::Store(std::unique_ptr<Connection> connection, const Schema& schema)
    : m_connection(std::move(connection)), m_schema(schema), m_generation(generationOf(*m_connection)),
      m_note(m_connection->path())
{
    m_connection->keepPages(Connection::Pages::Store);
}

Store::Store(std::unique_ptr<Connection> connection, const Kin& kin)
    : m_connection(std::move(connection)), m_schema(kin.schema), m_generation(kin.generation), m_note(kin.note),
      m_backgroundReadsFrom(kin.backgroundReadsFrom), m_damage(kin.damage), m_checkedWhole(kin.checkedWhole)
{
    m_connection->keepPages(Connection::Pages::Few);
}

Store::~Store() = default;

const QString& Store::path() const
{
    return m_connection->path();
}

void Store::setLockWait(std::chrono::milliseconds wait)
{
    m_connection->setLockWait(wait);
}

void Store::showWaits(std::chrono::milliseconds after, Waiter waiter, std::chrono::milliseconds retry)
{
    m_connection->showWaits(
        after, [this, waiter](LockWait what, Connection::Blocker blocker, const std::function<bool()>& again) {
            // While this one commits, the others are only reading, and the note names this one.
            waiter(what, blocker == Connection::Blocker::Writer ? m_note.writer() : QString(), again);
        });
    if (!m_retry) {
        m_retry = new QTimer(this);
        connect(m_retry, &QTimer::timeout, this, [this] {
            if (m_connection->inTransaction())
                return; // a commit that waits
            try {
                m_connection->run({"SELECT count(*) FROM sqlite_schema"}); // takes the read lock
            } catch (const Error&) {
            }
        });
        m_connection->onBusy([this](bool busy) {
            if (busy)
                return m_retry->start();
            m_retry->stop();
            QMetaObject::invokeMethod(this, &Store::freeAgain, Qt::QueuedConnection);
        });
    }
    m_retry->setInterval(retry);
}

bool Store::foundBusy() const
{
    return m_connection->foundBusy();
}

void Store::setWriterName(const QString& name)
{
    m_note.setName(name);
}

void Store::checkWhole(const CheckWait& wait)
{
    if (m_checkedWhole)
        return;
    std::optional<QString> damage;
    const auto check = [&damage, path = path()](const Progress& progress) { damage = damageInFile(path, progress); };
    wait ? wait(check) : check({});
    if (damage) {
        m_damage = *damage;
        throw damageFound(path(), *damage);
    }
    m_checkedWhole = true;
}

void Store::checkInBackground(const AfterCheck& afterwards)
{
    m_check = std::jthread([this, path = path(), checked = m_checkedWhole, afterwards](std::stop_token stop) {
        try {
            Connection own(path, Connection::Mode::Existing, usualLockWait, stop);
            const auto pause = [&stop](std::chrono::nanoseconds length) {
                std::mutex mutex;
                std::unique_lock lock(mutex);
                std::condition_variable_any().wait_for(lock, stop, length, [] { return false; });
            };
            // What a person waits for comes first: while the screens read on threads of their own, the check and its
            // writes wait, since they would slow those reads and a commit would have them read again.
            const auto yieldToScreens = [&] {
                while (BackgroundWork::inProgress() > 0 && !m_hurried && !stop.stop_requested())
                    pause(5ms);
            };
            // Resting as long as each step took leaves the disk, or the network to a share, at least half free.
            const auto rest = [&](const InspectionStep& step) {
                pause(std::min<std::chrono::nanoseconds>(step.held, 1s));
                yieldToScreens();
            };
            // The window's writes go first: a commit waits until a read under way has ended, and a write for
            // the write before it.
            const auto untilWritten = [&] {
                while (Connection::writesInProgress() > 0 && !stop.stop_requested())
                    pause(2ms);
            };
            const auto whileWritten = [&](const QString&) { untilWritten(); };
            if (const std::optional<QString> damage = checked ? std::nullopt : damageIn(own, rest, whileWritten)) {
                QMetaObject::invokeMethod(
                    this, [this, detail = *damage] { noteDamage(detail); }, Qt::QueuedConnection);
                return;
            }
            // The figures are a write like any other, so they wait until the file is known to be sound.
            yieldToScreens();
            if (afterwards) {
                try {
                    Store others(path, m_schema);
                    afterwards(others);
                } catch (const Error& error) {
                    qWarning("%s", error.what()); // done at a later start
                }
            }
            try {
                updateStatistics(own, m_schema, untilWritten);
            } catch (const Error&) {
                // A lock held too long only leaves the figures as they were.
            }
        } catch (const Error& error) {
            if (!stop.stop_requested())
                qWarning("%s", error.what()); // the check is left undone, as it was before there was one
        }
    });
}

void Store::waitForCheck()
{
    m_hurried = true; // the screens' background work ends on this thread's event loop, which the wait holds up
    if (m_check.joinable())
        m_check.join();
}

void Store::noteDamage(const QString& detail)
{
    if (!m_damage.isEmpty())
        return;
    m_damage = detail;
    emit damaged(QString("Файл базы данных повреждён:\n%1\n\nЗапись в него остановлена, чтобы не испортить данные "
                         "сильнее; просматривать записи можно. %2\n\nПодробности: %3")
                     .arg(QDir::toNativeSeparators(path()), damageAdvice, detail));
}

bool Store::lacksAnything() const
{
    return !missingStructure(*m_connection, m_schema).empty() || !tablesLackingFirstRows().empty();
}

void Store::upgrade(const CheckWait& wait)
{
    if (!lacksAnything())
        return;
    checkWhole(wait); // a damaged file is left as it is
    // Indexes of a large table take long to build, so they are built where the check ran, behind its window.
    const auto build = [this](const Progress& progress) {
        transaction([&] {
            // Looked at again under the lock, since another workstation may have been quicker.
            const std::vector<Sql> statements = missingStructure(*m_connection, m_schema);
            for (size_t done = 0; done < statements.size(); ++done) {
                if (progress)
                    progress("Обновление структуры базы данных", int(done), int(statements.size()));
                m_connection->run(statements[done]);
            }
            for (const Table* table : tablesLackingFirstRows()) {
                for (const Values& values : table->firstRows())
                    insert(*table, values);
            }
        });
    };
    wait ? wait(build) : build({});
}

std::vector<const Table*> Store::tablesLackingFirstRows() const
{
    std::vector<const Table*> tables;
    for (const Table* table : m_schema.tables()) {
        if (table->hasFirstRows() && !exists(from(*table).withDeleted()))
            tables.push_back(table);
    }
    return tables;
}

Row Store::first(const Query& query) const
{
    std::vector<Row> found = read(query, "%1 LIMIT 1");
    return found.empty() ? Row() : std::move(found.front());
}

Row Store::last(const Query& query) const
{
    return first(query.orderedBy(query.order().reversed()));
}

std::vector<Row> Store::rows(const Query& query, const std::vector<const AnyField*>& only) const
{
    return readFrom(*m_connection, query, "%1", only);
}

void Store::forEach(const Query& query, const std::function<void(const Row&)>& visit) const
{
    forEachOn(*m_connection, query, visit);
}

void Store::forEachInOrderOnOwnConnection(const Query& query, const std::function<void(const Row&)>& visit) const
{
    Connection own(path(), Connection::Mode::Existing, usualLockWait);
    forEachOn(own, query, visit);
}

void Store::forEachOn(Connection& connection, const Query& query, const std::function<void(const Row&)>& visit)
{
    constexpr ptrdiff_t rowsAtATime = 200;
    std::vector<RowId> all;
    connection.run(query.selectInOrder({"_id"}), query.table().name(),
                   [&](const Result& result) { all.push_back(result.number(0)); });
    for (auto next = all.begin(); next != all.end();) {
        const std::vector<RowId> some(next, next + std::min(rowsAtATime, all.end() - next));
        next += std::ssize(some);
        for (const Row& row : readFrom(connection, query.where(hasIdAmong(query.table(), some)), "%1"))
            visit(row);
    }
}

void Store::forEachOnOwnConnection(const Query& query, const std::function<void(const Row&)>& visit,
                                   const std::vector<const AnyField*>& only) const
{

    constexpr size_t rowsInBlock = 1000; // as the limit below says
    Connection own(path(), Connection::Mode::Existing, usualLockWait);
    // Each block starts after the last row of the one before, so a block costs the same wherever it lies.
    const Query inOrderOfEntry = query.orderedBy({});
    std::vector<Row> block;
    RowId last = 0;
    do {
        block = readFrom(own, inOrderOfEntry.where(enteredAfter(query.table(), last)), "%1 LIMIT 1000", only);
        for (const Row& row : block)
            visit(row);
        if (!block.empty())
            last = block.back().id();
    } while (block.size() == rowsInBlock);
}

std::vector<Row> Store::read(const Query& query, const char* limit) const
{
    return readFrom(*m_connection, query, limit);
}

std::vector<RowId> Store::ids(const Query& query) const
{
    std::vector<RowId> ids;
    m_connection->run(query.selectInOrder({"_id"}), query.table().name(),
                      [&](const Result& result) { ids.push_back(result.number(0)); });
    return ids;
}

QStringList Store::plan(const Query& query) const
{
    QStringList lines;
    const Sql explained = Sql::compose("EXPLAIN QUERY PLAN %1", {query.selectInOrder({"_id"})});
    m_connection->run(explained, query.table().name(),
                      [&](const Result& result) { lines += fromValue<QString>(result.value(3)); });
    return lines;
}

FoundIds Store::findIds(const IdRequest& request) const
{
    return tarvel::findIds(*m_connection, request);
}

std::optional<FoundIds> Store::findIdsOnOwnConnection(const IdRequest& request, std::stop_token stop) const
{
    std::unique_ptr<Connection> own = spareConnection();
    try {
        // A search reads its table again at the next letter; the ids of a whole journal are read once.
        own->keepPages(passesAll(request.filter) ? Connection::Pages::Few : Connection::Pages::Searched);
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

std::unique_ptr<Connection> Store::spareConnection() const
{
    {
        const std::scoped_lock lock(m_spareMutex);
        if (!m_spare.empty()) {
            std::unique_ptr<Connection> spare = std::move(m_spare.back());
            m_spare.pop_back();
            return spare;
        }
    }
    return std::make_unique<Connection>(path(), Connection::Mode::Existing, usualLockWait);
}

void Store::keepSpare(std::unique_ptr<Connection> connection) const
{
    constexpr size_t mostSpare = 2;
    connection->letPagesGo();
    const std::scoped_lock lock(m_spareMutex);
    if (m_spare.size() < mostSpare)
        m_spare.push_back(std::move(connection));
}

namespace {

RowId largestIdOn(Connection& connection, const Table& table)
{
    const Value largest = connection.scalar({"SELECT max(_id) FROM " + quoted(table.name())}, table.name());
    const auto* number = std::get_if<qint64>(&largest);
    return number ? *number : 0; // NULL while the table has no row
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

Store::Scanned Store::scanOnOwnConnection(const Query& query) const
{
    Connection own(path(), Connection::Mode::Existing, usualLockWait);
    const Table& table = query.table();
    Scanned scanned;
    if (query.order().sql(table).text == Order().sql(table).text) {
        // A table many times larger than a list read in the background is read in two halves side by side, where
        // there is a core for each: the first list of an entry waits on its scan.
        const RowId halvedFrom = m_backgroundReadsFrom * 10;
        const RowId largest = largestIdOn(own, table);
        const RowId middle = largest >= halvedFrom && std::thread::hardware_concurrency() > 1 ? largest / 2 : 0;
        std::future<ScannedPart> later;
        if (middle) {
            later = std::async(std::launch::async, [path = path(), query, middle] {
                Connection second(path, Connection::Mode::Existing, usualLockWait);
                return besideWrites(second, {}, [&] { return scanPart(second, query, middle, 0); });
            });
        }
        const auto join = [&scanned](const ScannedPart& part) {
            if (scanned.first)
                scanned.enteredAfter += part.rows;
            else if (!part.ids.empty())
                scanned.enteredAfter = part.enteredAfterFirst;
            scanned.ids.insert(scanned.ids.end(), part.ids.begin(), part.ids.end());
            if (!scanned.ids.empty())
                scanned.first = scanned.ids.front();
        };
        join(besideWrites(own, {}, [&] { return scanPart(own, query, 0, middle); }));
        if (later.valid())
            join(later.get());
        return scanned;
    }
    return besideWrites(own, {}, [&] {
        Scanned whole;
        own.run(query.selectInOrder({"_id"}), table.name(),
                [&](const Result& row) { whole.ids.push_back(row.number(0)); });
        if (!whole.ids.empty()) {
            whole.first = *std::ranges::min_element(whole.ids);
            const Query after = from(table).withDeleted().where(enteredAfter(table, whole.first));
            whole.enteredAfter = fromValue<int>(own.scalar(after.select({"count(*)"}), table.name()));
        }
        return whole;
    });
}

void Store::readIdsAhead(const Query& query)
{
    mendOthersWrites();
    std::promise<std::shared_ptr<const IdList>> promise;
    const Sql statement = query.selectInOrder({"_id"});
    m_ahead = ReadAhead{statement, version(), promise.get_future().share()};
    m_aheadReader.request_stop();
    // The reader before may be opening its connection, which no stop cuts short: it ends on this thread.
    m_aheadReader = std::jthread([this, before = std::move(m_aheadReader), statement, table = query.table().name(),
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

std::optional<IdsAhead> Store::takeIdsAhead(const Query& query)
{
    if (!m_ahead)
        return std::nullopt;
    if (m_ahead->version != version()) {
        m_ahead.reset(); // of another moment, for whoever asks
        return std::nullopt;
    }
    if (m_ahead->statement != query.selectInOrder({"_id"}))
        return std::nullopt;
    return std::exchange(m_ahead, std::nullopt)->ids;
}

void Store::dropAheadOf(const Table& written)
{
    // As a selection tells whether a write concerns it: a write of the event log does not.
    if (m_ahead && m_ahead->statement.text.contains(quoted(written.name())))
        m_ahead.reset();
}

bool Store::readsInBackground(const Table& table) const
{
    constexpr double usualFields = 50;
    const double width = std::max(1.0, double(table.fields().size()) / usualFields);
    return double(largestId(table)) * width >= double(m_backgroundReadsFrom);
}

RowId Store::largestId(const Table& table) const
{
    return largestIdOn(*m_connection, table);
}

int Store::count(const Query& query) const
{
    return fromValue<int>(aggregate("count(%1)", {"*"}, query));
}

bool Store::exists(const Query& query) const
{
    const Sql sql = Sql::compose("SELECT %1", {tarvel::exists(query).sql()});
    return fromValue<bool>(m_connection->scalar(sql, query.table().name()));
}

Value Store::aggregate(const char* function, const Sql& argument, const Query& query) const
{
    return m_connection->scalar(query.select(Sql::compose(function, {argument})), query.table().name());
}

std::vector<Money> Store::sums(const std::vector<Expr<Money>>& amounts, const Query& query) const
{
    Sql columns;
    for (const Expr<Money>& amount : amounts)
        columns += Sql::compose(columns.text.isEmpty() ? "sum(%1)" : ", sum(%1)", {amount.sql()});

    std::vector<Money> found;
    m_connection->run(query.select(columns), query.table().name(), [&](const Result& result) {
        for (int column = 0; column < std::ssize(amounts); ++column)
            found.push_back(Money::fromKopecks(result.number(column)));
    });
    return found;
}

RowId Store::insert(const Table& table, const Values& values)
{
    Sql columns{"_deleted"};
    Sql row{"0"};
    for (const Assignment& assignment : values) {
        const Value value = storedValue(assignment);
        columns.text += ", " + columnOf(assignment, table);
        row += {", ?", {value}};
        if (const SortKey* key = sortKeyOf(assignment)) {
            columns.text += ", " + quoted(key->column());
            row += {", sortkey(?)", {value}};
        }
    }
    if (const SlotSet* set = table.slotSet()) {
        columns.text += ", " + quoted(SlotSet::column);
        row += Sql{", "};
        row += setNumber(*set, values);
    }
    return transaction([&] {
        write(table, Sql::compose("INSERT INTO %1 (%2) VALUES (%3)", {{quoted(table.name())}, columns, row}));
        return m_connection->lastInsertedId();
    });
}

void Store::update(RowId id, const Values& values)
{
    if (!values.empty() && assign(from(tableOf(values)).withId(id), values) == 0)
        throw Error("Изменение не сохранено: запись уже удалена.\n\nТаблица: " + tableOf(values).name());
}

void Store::updateFirst(const Values& values)
{
    if (!values.empty())
        transaction([&] { update(first(tableOf(values)).id(), values); });
}

void Store::updateAll(const Query& query, const Values& values)
{
    if (!values.empty())
        assign(query, values);
}

int Store::assign(const Query& query, const Values& values)
{
    const Table& table = query.table();
    Sql changes;
    for (const Assignment& assignment : values) {
        const Value value = storedValue(assignment);
        changes += {(changes.text.isEmpty() ? "" : ", ") + columnOf(assignment, table) + " = ?", {value}};
        if (const SortKey* key = sortKeyOf(assignment))
            changes += {", " + quoted(key->column()) + " = sortkey(?)", {value}};
    }
    return write(table,
                 Sql::compose("UPDATE %1 SET %2 WHERE %3", {{quoted(table.name())}, changes, query.condition()}));
}

void Store::remove(const Table& table, RowId id)
{
    removeAll(from(table).withId(id));
}

void Store::removeAll(const Query& query)
{
    const Table& table = query.table();
    write(table, Sql::compose("UPDATE %1 SET _deleted = 1 WHERE %2", {{quoted(table.name())}, query.condition()}));
}

void Store::pack(const Table& table)
{
    write(table, {"DELETE FROM " + quoted(table.name()) + " WHERE _deleted <> 0"});
}

void Store::reindex(const Table& table)
{
    transaction([&] {
        // Another program may have written the texts.
        if (!table.trimmedFields().empty())
            write(table, trimTexts(table));
        for (const SortKey* key : table.sortKeys())
            write(table, fillSortKey(*key, Refill::Stale));
        if (table.slotSet()) {
            for (const Sql& statement : fillSlotSets(*table.slotSet()))
                write(table, statement);
        }
        write(table, dropMarks(table.name()));
        write(table, {"REINDEX " + quoted(table.name())});
    });
}

void Store::mendOthersWrites()
{
    const qint64 now = version();
    if (now == m_mendedAt)
        return;
    const Sql marked{QString("SELECT EXISTS (SELECT 1 FROM %1)").arg(quoted(staleMarks))};
    if (fromValue<bool>(m_connection->scalar(marked, staleMarks))) {
        if (refusesWrites())
            return; // reads go on, with the keys as they are
        std::vector<const Table*> mended;
        try {
            mended = mendMarkedRows();
        } catch (const Error& error) {
            // Such as a wait given up, or one shown already: the rows are mended before a later read.
            if (error.logsEachTime())
                qWarning("%s", error.what());
            return;
        }
        for (const Table* table : mended)
            emit this->mended(table);
    }
    m_mendedAt = now;
}

std::vector<const Table*> Store::mendMarkedRows()
{
    return transaction([&] {
        QStringList names;
        m_connection->run({QString("SELECT DISTINCT \"table\" FROM %1").arg(quoted(staleMarks))}, staleMarks,
                          [&](const Result& row) { names += fromValue<QString>(row.value(0)); });
        std::vector<const Table*> tables;
        for (const QString& name : names) {
            const auto table = std::ranges::find(m_schema.tables(), name, &Table::name);
            if (table == m_schema.tables().end()) {
                m_connection->run(dropMarks(name), staleMarks);
                continue;
            }
            for (const Sql& statement : mendMarked(**table))
                write(**table, statement);
            tables.push_back(*table);
        }
        return tables;
    });
}

void Store::trimKeptTexts()
{
    transaction([&] {
        for (const Table* table : m_schema.tables()) {
            if (!table->trimmedFields().empty())
                write(*table, trimTexts(*table));
        }
    });
}

int Store::write(const Table& table, const Sql& sql)
{
    return transaction([&] {
        m_connection->run(sql, table.name());
        if (std::ranges::find(m_written, &table) == m_written.end())
            m_written.push_back(&table);
        return m_connection->changedRows();
    });
}

void Store::snapshot(const QString& path, const std::function<void()>& meanwhile) const
{
    Connection copy(path, Connection::Mode::Create, usualLockWait);
    m_connection->run({"BEGIN"});
    const auto release = qScopeGuard([this] { tolerate([this] { m_connection->run({"ROLLBACK"}); }); });
    generationOf(*m_connection); // the first read takes the lock
    m_connection->copyInto(copy);
    if (meanwhile)
        meanwhile();
}

void Store::restore(const QString& snapshotPath)
{
    // An older snapshot is brought up to date apart, so that nobody ever sees the container lack a table.
    const QString draft = draftBeside(path());
    const auto removeDraft = qScopeGuard([&] { QFile::remove(draft); });
    auto copy = std::make_unique<Connection>(draft, Connection::Mode::Create, usualLockWait);
    openOurs(snapshotPath, usualLockWait)->copyInto(*copy);
    copy->run({QString("PRAGMA user_version = %1").arg(QRandomGenerator::system()->bounded(1, INT_MAX))});
    Store upgraded(std::move(copy), m_schema);
    upgraded.upgrade({});

    upgraded.m_connection->copyInto(*m_connection);
    m_generation = upgraded.m_generation;
    ++m_restores;
}

void Store::refuseIfDamaged() const
{
    if (!m_damage.isEmpty() || m_connection->sawDamage()) {
        throw Error("Изменение не сохранено: файл базы данных повреждён.\n\nФайл: " + QDir::toNativeSeparators(path())
                    + "\n\n" + damageAdvice);
    }
}

bool Store::refusesWrites() const
{
    return !m_damage.isEmpty() || m_connection->sawDamage() || generationOf(*m_connection) != m_generation;
}

void Store::refuseIfRestored() const
{
    if (generationOf(*m_connection) != m_generation) {
        throw Error("Изменение не сохранено: база данных восстановлена из резервной копии.\n\n"
                    "Закройте программу и запустите её заново.");
    }
}

qint64 Store::version() const
{
    return m_restores + fromValue<int>(m_connection->scalar({"PRAGMA data_version"}));
}

std::unique_ptr<Store> Store::sibling() const
{
    refuseIfDamaged();
    return siblingOpener()();
}

std::function<std::unique_ptr<Store>()> Store::siblingOpener(std::stop_token stop) const
{
    // Private, since it takes this one's generation: after a restore it refuses as this one does.
    const Kin kin{m_schema, m_generation, m_note, m_backgroundReadsFrom, m_damage, m_checkedWhole};
    return [kin, path = path(), lockWait = m_connection->lockWait(), stop = std::move(stop)] {
        std::unique_ptr<Store> own(new Store(openOurs(path, lockWait, stop), kin));
        own->moveToThread(nullptr); // used and dropped on whichever thread writes
        return own;
    };
}

void Store::tellWritten(const Table& table)
{
    dropAheadOf(table);
    emit written(&table);
}

Store::Transaction::Transaction(Store& store) : m_store(store), m_outermost(!store.m_connection->inTransaction())
{
    store.m_connection->begin();
    if (m_outermost && store.m_note.isNamed()) {
        const int version = fromValue<int>(store.m_connection->scalar({"PRAGMA data_version"}));
        store.m_note.claim(std::exchange(store.m_versionAtClaim, version) != version);
    }
}

void Store::Transaction::commit()
{
    m_store.m_connection->commit();
    m_committed = true;
    if (!m_outermost)
        return;
    // The write is made: a screen that fails to read it back must not make the writer believe otherwise.
    for (const Table* table : std::exchange(m_store.m_written, {})) {
        m_store.dropAheadOf(*table);
        tolerate([&] { emit m_store.written(table); });
    }
}

Store::Transaction::~Transaction()
{
    if (m_committed)
        return;
    if (m_outermost) {
        m_store.m_written.clear();
        m_store.m_note.withdraw(); // while the lock is still held, so that it is nobody else's note yet
    }
    m_store.m_connection->rollBack();
}

} // namespace tarvel
