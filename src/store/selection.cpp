#include "store/selection.h"

#include "core/error.h"
#include "store/connection.h"
#include "store/kept_writes.h"
#include "store/waiting.h"

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace tarvel {

namespace {

constexpr int rowsPerFetch = 32;
constexpr int mostFetchedRows = 256;
constexpr qint64 neverLoaded = -1;

/// Whether every value that `values` would change reads as its field, as a write worked out unasked needs.
bool readsWhereChanged(const Row& row, const Values& values)
{
    return std::ranges::all_of(row.changedBy(values), [&row](const Assignment& to) {
        return readsAsStored(to.field->kind(), row.value(*to.field));
    });
}

void require(bool allowed, const QString& what)
{
    if (!allowed)
        throw Error("У Вас нет права на " + what + ".");
}

} // namespace

WritingUnasked::WritingUnasked()
    : m_outer(std::exchange(current, this)), m_loopLevel(QThread::currentThread()->loopLevel())
{}

WritingUnasked::~WritingUnasked()
{
    current = m_outer;
}

bool WritingUnasked::underWay()
{
    // A dialog that a hook opens is the person's again.
    return current && current->m_loopLevel == QThread::currentThread()->loopLevel();
}

void WritingUnasked::note(const Table& table, qint64 id, Kind kind, const Value& value)
{
    if (id != 0 && underWay() && !readsAsStored(kind, value))
        current->m_unreadable.emplace_back(&table, id);
}

bool WritingUnasked::readWhatCannotBeRead(const Table& table, qint64 id)
{
    return underWay() && std::ranges::find(current->m_unreadable, std::pair(&table, id)) != current->m_unreadable.end();
}

Selection::Selection(Store& db, Query base, Access access, Reading reading)
    : m_db(db), m_base(std::move(base)), m_access(access), m_reading(reading), m_order(m_base.order())
{
    followTheStore();
    load({});
}

Selection::Selection(Store& db, Query base, Access access, Reading reading, const Filter& filter, RowIds known)
    : m_db(db), m_base(std::move(base)), m_access(access), m_reading(reading), m_order(m_base.order())
{
    followTheStore();
    showKnown(filter, std::move(known));
}

void Selection::followTheStore()
{
    connect(&m_db, &Store::written, this, [this](const Table* written, const std::optional<RowIds>& rows) {
        // A write into a table that the query does not read, such as an event log row, is no reason to load again.
        if (query().selectInOrder({}).text.contains(quoted(written->name()))) {
            m_loadedVersion = neverLoaded;
            m_all.reset();
            if (m_loading)
                m_loading->outdated = true;
        }
        // Read when asked for: the write may not be over yet.
        if (written == &table() && rows)
            forgetRows(*rows);
        else if (written == &table())
            forgetValues();
    });
    // Mended keys move rows without changing what they show: the rows are read again in their order.
    connect(&m_db, &Store::mended, this, [this](const Table* mended) {
        if (query().selectInOrder({}).text.contains(quoted(mended->name())))
            QMetaObject::invokeMethod(this, [this] { tolerate([this] { refresh(); }); }, Qt::QueuedConnection);
    });
    // A filter or order that a busy file kept from being read is what the screen shows as asked for.
    connect(&m_db, &Store::freeAgain, this, [this] {
        if (m_failed)
            tolerate([this] { refresh(); });
    });
}

Selection::~Selection()
{
    m_reader = {}; // its result would come to a selection that is gone
}

Query Selection::query() const
{
    return m_base.where(m_newRow ? m_filter || hasId(table(), m_newRow) : m_filter).orderedBy(m_order);
}

void Selection::show(const Filter& filter)
{
    m_filter = filter;
    m_newRow = 0;
    load({});
}

void Selection::narrow(const Filter& filter, const Narrowing& narrowing)
{
    m_filter = filter;
    m_newRow = 0;
    load({}, narrowing);
}

void Selection::showKnown(const Filter& filter, RowIds ids)
{
    replaceReader({});
    m_loading.reset();
    m_work.reset();
    m_filter = filter;
    m_newRow = 0;
    const auto known = std::make_shared<const IdList>(ids);
    take({known, known}, m_db.copies().version(), {});
}

void Selection::setFilter(const Filter& filter)
{
    if (std::exchange(m_filter, filter).sql() != filter.sql())
        load({.current = true});
}

void Selection::setOrder(const Order& order)
{
    const bool changes = std::exchange(m_order, order) != order;
    try {
        load({.current = true});
    } catch (const Busy&) {
        // The rows follow in that order once the file is free, and the headers show it meanwhile.
        if (changes)
            emit orderChanged();
        throw;
    }
    if (changes)
        emit orderChanged();
}

void Selection::refresh()
{
    const qint64 version = m_db.copies().version();
    if (m_loading && m_loading->version == version && !m_loading->outdated)
        return; // what is being read is as new
    if (version != m_loadedVersion)
        load({.current = true, .otherwiseIndex = m_current});
    else
        reread();
}

void Selection::reread()
{
    // Read before anything is dropped: a busy file must leave the rows shown, not blanks taken for deleted rows.
    QHash<RowId, Row> fresh = m_current < 0 ? QHash<RowId, Row>() : read(blockAround(m_current));
    m_fetched = std::move(fresh);
    m_unread.clear();
    emit rowsChanged();
}

void Selection::forgetValues()
{
    m_fetched.clear();
    m_unread.clear();
    emit rowsChanged();
}

void Selection::forgetRows(const RowIds& ids)
{
    for (const RowId id : ids)
        if (m_fetched.contains(id))
            m_unread.insert(id);
    m_changedOnly = ids;
    const auto over = qScopeGuard([this] { m_changedOnly.reset(); });
    emit rowsChanged();
}

IdRequest Selection::request(qint64 version, const std::optional<Narrowing>& narrowing) const
{
    const bool allKnown = m_all && m_allVersion == version && m_allOrder == m_order.sql(table()).text;
    // What is shown is of another moment when the rest is not known. A read under way that does not narrow it
    // leaves it no longer holding all that the filter may find.
    const bool amongShown = narrowing && allKnown && (!m_loading || m_loading->amongShown);
    IdRequest asked{m_base, m_newRow ? m_filter || hasId(table(), m_newRow) : m_filter, m_order,
                    allKnown ? m_all : nullptr};
    if (amongShown) {
        asked.among = m_ids;
        asked.narrowing = *narrowing;
    }
    return asked;
}

void Selection::load(Wanted wanted, const std::optional<Narrowing>& narrowing)
{
    // Whichever read gives up, the rows shown are not what the filter found, nothing may be narrowed among them, and
    // the filter is read again once the file is free.
    try {
        loadNow(wanted, narrowing);
    } catch (...) {
        m_all.reset();
        m_failed = true;
        throw;
    }
}

void Selection::loadNow(Wanted wanted, const std::optional<Narrowing>& narrowing)
{
    // Before anything is read, the version among it: if any read fails, the next refresh reads the filter, though
    // nobody has written since the rows shown were read.
    m_loadedVersion = neverLoaded;
    m_db.upkeep().mendOthersWrites(); // before the rows are read by their keys
    const qint64 version = m_db.copies().version();
    IdRequest asked = request(version, narrowing);
    if (m_reading == Reading::InBackground && m_db.apart().readsInBackground(table())) {
        if (!asked.all)
            asked.allAhead = m_db.apart().takeIdsAhead(m_base.orderedBy(m_order)).value_or(IdsAhead());
        readInBackground(asked, version, wanted);
        m_loading->amongShown = asked.among != nullptr;
        return;
    }
    replaceReader({});
    m_loading.reset();
    m_work.reset();
    take(m_db.findIds(asked), version, wanted);
}

void Selection::readInBackground(const IdRequest& asked, qint64 version, Wanted wanted)
{
    m_loading = Loading{version, wanted};
    m_work.emplace();
    const quint64 read = ++m_reads;
    replaceReader([this, asked, read](std::stop_token stop) {
        QString failure;
        std::optional<FoundIds> found;
        try {
            found = m_db.apart().findIds(asked, stop);
        } catch (const Error& error) {
            failure = error.what();
        }
        if (!found && failure.isEmpty())
            return; // a newer read has taken its place
        QMetaObject::invokeMethod(
            this,
            [this, found = std::move(found), failure, read]() mutable { takeRead(std::move(found), failure, read); },
            Qt::QueuedConnection);
    });
}

// The read under way may be opening its connection, which no stop cuts short, so the next reader waits for it, and
// not the window. The next read then takes over its connection, whose schema is read already.
void Selection::replaceReader(std::function<void(std::stop_token)> next)
{
    if (!m_reader.joinable() && !next)
        return;
    m_reader.requestStop();
    Work before = std::move(m_reader);
    m_reader = Work([before = std::move(before), next = std::move(next)](std::stop_token stop) mutable {
        if (before.joinable())
            before.join();
        if (next && !stop.stop_requested()) // else a newer read has taken its place already
            next(stop);
    });
}

void Selection::takeRead(std::optional<FoundIds> found, const QString& failure, quint64 read)
{
    if (read != m_reads || !m_loading)
        return;
    const Loading loading = *std::exchange(m_loading, std::nullopt);
    m_work.reset();
    if (found) {
        take(std::move(*found), loading.outdated ? neverLoaded : loading.version, loading.wanted);
    } else {
        m_all.reset(); // as when a read at once fails
        m_failed = true;
        emit failedToLoad(failure);
    }
    emit loaded();
}

void Selection::take(FoundIds found, qint64 version, Wanted wanted)
{
    m_failed = false;
    m_loadedVersion = version;
    m_all = version == neverLoaded ? nullptr : std::move(found.all);
    m_allVersion = version;
    m_allOrder = m_order.sql(table()).text;
    m_fetched.clear();
    m_unread.clear();

    const RowId before = currentId();
    const RowId wantedRow = wanted.current ? before : wanted.row;
    const bool sameRows = *found.shown == *m_ids;
    m_ids = std::move(found.shown);
    const auto at = wantedRow ? std::ranges::find(*m_ids, wantedRow) : m_ids->end();
    m_current =
        at != m_ids->end() ? int(at - m_ids->begin()) : std::min(std::max(wanted.otherwiseIndex, 0), size() - 1);

    if (sameRows)
        emit rowsChanged();
    else
        emit reset();
    if (currentId() != before)
        emit currentChanged();
}

Row Selection::at(int index) const
{
    const RowId id = m_ids->at(index);
    if (!m_fetched.contains(id) || m_unread.contains(id))
        fetchAround(index);
    return m_fetched.value(id);
}

RowIds Selection::blockAround(int index) const
{
    const int first = index - index % rowsPerFetch;
    return {m_ids->begin() + first, m_ids->begin() + std::min(first + rowsPerFetch, size())};
}

QHash<RowId, Row> Selection::read(const RowIds& ids) const
{
    QHash<RowId, Row> found;
    for (const RowId id : ids)
        found.insert(id, {}); // blank where the row is no longer in the base
    for (Row& row : m_db.rows(m_base.where(hasIdAmong(table(), ids)).orderedBy({})))
        found[row.id()] = std::move(row);
    return found;
}

void Selection::fetchAround(int index) const
{
    if (m_fetched.size() > mostFetchedRows) {
        m_fetched.clear();
        m_unread.clear();
    }
    // Those of the block that are still as read stay: after a write, only the written row is read again.
    RowIds ids = blockAround(index);
    std::erase_if(ids, [this](RowId id) { return m_fetched.contains(id) && !m_unread.contains(id); });
    try {
        m_fetched.insert(read(ids));
        for (const RowId id : ids)
            m_unread.remove(id);
    } catch (...) {
        // Blank meanwhile, but known as unread, so that nothing takes them for deleted rows and the next look reads
        // them again.
        for (const RowId id : ids) {
            m_fetched.insert(id, {});
            m_unread.insert(id);
        }
        throw;
    }
}

void Selection::moveTo(int index)
{
    if (index == m_current || index < 0 || index >= size())
        return;
    m_current = index;
    emit currentChanged();
}

bool Selection::moveToRow(RowId id)
{
    if (m_loading)
        m_loading->wanted = {.row = id, .otherwiseIndex = m_loading->wanted.otherwiseIndex};
    const auto found = std::ranges::find(*m_ids, id);
    if (found == m_ids->end())
        return false;
    moveTo(int(found - m_ids->begin()));
    return true;
}

void Selection::step(int rows)
{
    int index = m_current;
    for (int tries = size(); tries > 0; --tries) {
        index = ((index + rows) % size() + size()) % size();
        if (at(index))
            break;
    }
    moveTo(index);
}

bool Selection::mayEdit(const Row& row) const
{
    return row && (m_access.edit || row.id() == m_newRow) && !(m_isLocked && m_isLocked(row));
}

void Selection::write(RowId id, const Values& values)
{
    // However a screen's own pick writes its entry, it is kept as any pick is.
    if (picksInto(*this))
        return writePicked(*this, id, values);
    for (const Assignment& value : values)
        if (&value.field->table() != &table())
            throw std::logic_error(value.field->qualifiedName().text.toStdString() + " written through a selection of "
                                   + table().name().toStdString());
    const Row row = m_db.first(m_base.withId(id));
    if (!row)
        throw Error("Изменение не сохранено: запись не выбрана или уже удалена.");
    require(mayEdit(row), "изменение этой записи");
    // What the row holds already is not written again, so that a box left as it stood, whose hook works out the same
    // values anew, writes nothing and waits as the read that it is. Within a write it is written as ever.
    if (values.empty())
        return;
    if (WritingUnasked::underWay()
        && (!readsWhereChanged(row, values) || WritingUnasked::readWhatCannotBeRead(table(), row.id())))
        return; // worked out over or from what another program stored, which nobody asked to replace
    if (!row.changedBy(values).empty() || m_db.inTransaction())
        return m_db.update(row.id(), values);
    // Else it is as if written: refused where a write would be, for a damage or a restore, it overtakes a choice kept
    // back meanwhile, and the screens read the row anew, as after any write of it, since what it holds may be another
    // workstation's since they read it.
    m_db.refuseAsARowWould();
    overtakeKeptChoices(m_db, row.id(), values);
    emit m_db.written(&table(), RowIds{row.id()});
}

void Selection::amend(const Values& values)
{
    const Row row = current();
    const Values changed = row ? row.changedBy(values) : values;
    if (changed.empty())
        return;
    const AskedWrite writing;
    write(currentId(), changed);
}

RowId Selection::append(const Values& values)
{
    return appendBy([&] { return m_db.insert(table(), values); });
}

RowId Selection::appendBy(const std::function<RowId()>& steps)
{
    require(m_access.add, "добавление записей");
    m_newRow = m_db.transaction(steps);
    m_appended = m_db.first(m_base.withId(m_newRow));
    load({.row = m_newRow, .otherwiseIndex = m_current});
    if (m_loading)
        showAppended(m_newRow);
    return m_newRow;
}

void Selection::showAppended(RowId id)
{
    const RowId before = currentId();
    auto ids = std::make_shared<IdList>(*m_ids);
    ids->push_back(id); // at the end until the read puts it in its place
    m_ids = std::move(ids);
    m_current = size() - 1;
    emit reset();
    if (currentId() != before)
        emit currentChanged();
}

void Selection::showRemoved()
{
    const RowId before = currentId();
    auto ids = std::make_shared<IdList>(*m_ids);
    ids->removeAt(size_t(m_current));
    m_ids = std::move(ids);
    m_current = std::min(m_current, size() - 1);
    emit reset();
    if (currentId() != before)
        emit currentChanged();
}

void Selection::settleNewRow()
{
    if (!std::exchange(m_newRow, 0))
        return;
    m_loadedVersion = neverLoaded;
    refresh();
}

void Selection::removeCurrent()
{
    if (isEmpty())
        return;
    require(m_access.remove, "удаление записей");
    m_db.removeAll(m_base.withId(currentId()));
    load({.row = m_current + 1 < size() ? idAt(m_current + 1) : 0, .otherwiseIndex = m_current});
    if (m_loading)
        showRemoved();
}

bool Selection::withdrawNewRow()
{
    if (!m_newRow || currentId() != m_newRow || m_db.first(m_base.withId(m_newRow)) != m_appended)
        return false;
    m_db.removeAll(m_base.withId(std::exchange(m_newRow, 0)));
    load({.row = m_current + 1 < size() ? idAt(m_current + 1) : 0, .otherwiseIndex = m_current});
    if (m_loading)
        showRemoved();
    return true;
}

} // namespace tarvel
