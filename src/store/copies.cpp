/*
 * Copies the whole container out to a file or back in, and opens further stores of it. A snapshot
 * holds one read transaction throughout, while a restore prepares a draft and only then overwrites
 * the content. A restore also writes a new generation, and a sibling that carries the older one is
 * refused its writes.
 */
#include "store/copies.h"

#include "core/data_root.h"
#include "store/connection.h"
#include "store/store.h"

#include <QRandomGenerator>
#include <QScopeGuard>

namespace tarvel {

void Copies::snapshot(const QString& path, const std::function<void()>& meanwhile) const
{
    Connection& connection = m_store.connection();
    Connection copy(path, Connection::Mode::Create, Store::usualLockWait);
    connection.run({"BEGIN"});
    const auto release = qScopeGuard([&connection] { tolerate([&connection] { connection.run({"ROLLBACK"}); }); });
    Container::generationOf(connection); // the first read takes the lock
    connection.copyInto(copy);
    if (meanwhile)
        meanwhile();
}

void Copies::restore(const QString& snapshotPath)
{
    // An older snapshot is brought up to date apart, so that nobody ever sees the container lack a table.
    const DataRoot root = DataRoot::beside(m_store.path());
    const QString draft = root.newContainerDraft();
    // Declared before the draft's connection and store, so that it runs after both are destroyed,
    // on a throw as well.
    const auto removeDraft = qScopeGuard([&] { root.removeContainerDraft(draft); });
    auto copy = std::make_unique<Connection>(draft, Connection::Mode::Create, Store::usualLockWait);
    Container::openOurs(snapshotPath, Store::usualLockWait)->copyInto(*copy);
    copy->run({QString("PRAGMA user_version = %1").arg(QRandomGenerator::system()->bounded(1, INT_MAX))});
    Store upgraded(std::move(copy), m_store.m_schema);
    upgraded.m_container.upgrade({});

    // Up to here only the draft has been written, so whatever throws above leaves the container as
    // it was.
    upgraded.connection().copyInto(m_store.connection());
    // Without this the store's own next write would be refused as after a restore. A copy that
    // throws leaves the old generation in place.
    m_store.m_container.m_generation = upgraded.m_container.m_generation;
    ++m_restores;
}

qint64 Copies::version() const
{
    // SQLite's data_version does not move for commits of the connection that asks, so restores
    // made here are counted apart.
    return m_restores + fromValue<int>(m_store.connection().scalar({"PRAGMA data_version"}));
}

std::unique_ptr<Store> Copies::sibling() const
{
    m_store.m_container.refuseIfDamaged();
    return siblingOpener()();
}

std::function<std::unique_ptr<Store>()> Copies::siblingOpener(std::stop_token stop) const
{
    // Private, since it takes this one's generation: after a restore it refuses as this one does.
    const Store::Kin kin{m_store.m_schema,
                         m_store.m_container.m_generation,
                         m_store.m_waits.m_note,
                         m_store.m_apart.backgroundReadsFrom(),
                         m_store.m_container.m_damage,
                         m_store.m_container.m_checkedWhole,
                         m_store.m_waits.clock()};
    // Captures no `this`: the lambda works from what was gathered above, on whichever thread calls
    // it.
    return [kin, path = m_store.path(), lockWait = m_store.connection().lockWait(), stop = std::move(stop)] {
        std::unique_ptr<Store> own(new Store(Container::openOurs(path, lockWait, stop, kin.clock), kin));
        own->moveToThread(nullptr); // used and dropped on whichever thread writes
        return own;
    };
}

void Copies::tellWritten(const Table& table)
{
    m_store.m_apart.dropAheadOf(table);
    emit m_store.written(&table, std::nullopt);
}

} // namespace tarvel
