/*
 * Puts a store together around one open connection, which the bases and all the rooms share. A
 * store opened by path is built by the private constructor first and upgraded after; `openAsIs`
 * gives the store up instead where the container lacks anything.
 */
#include "store/store.h"

#include "store/connection.h"

namespace tarvel {

Store::Store(const QString& path, const Schema& schema, std::chrono::milliseconds lockWait,
             const Container::CheckWait& wait, const Clock& clock)
    : Store(Container::openOurs(path, lockWait, {}, clock), schema)
{
    // Before the upgrade, whose waits go by this clock.
    m_waits.setClock(clock);
    m_container.upgrade(wait);
}

std::unique_ptr<Store> Store::openAsIs(const QString& path, const Schema& schema, std::chrono::milliseconds lockWait)
{
    std::unique_ptr<Store> opened(new Store(Container::openOurs(path, lockWait), schema));
    if (opened->m_container.lacksAnything())
        return nullptr;
    return opened;
}

// The bases are built before the members, so they take the connection from the parameter while it
// still holds it; the move into `m_connection` leaves the object where it is.
Store::Store(std::unique_ptr<Connection> connection, const Schema& schema)
    : Reading(*connection), Writing(*connection, *this), m_connection(std::move(connection)), m_schema(schema),
      m_waits(*this, WriterNote(m_connection->path())), m_copies(*this), m_upkeep(*this), m_numbers(*this),
      m_apart(*this), m_container(*this, Container::generationOf(*m_connection))
{}

Store::Store(std::unique_ptr<Connection> connection, const Kin& kin)
    : Reading(*connection), Writing(*connection, *this), m_connection(std::move(connection)), m_schema(kin.schema),
      m_waits(*this, kin.note), m_copies(*this), m_upkeep(*this), m_numbers(*this),
      m_apart(*this, kin.backgroundReadsFrom), m_container(*this, kin.generation, kin.damage, kin.checkedWhole)
{
    m_waits.setClock(kin.clock);
}

Store::~Store() = default;

const QString& Store::path() const
{
    return m_connection->path();
}

} // namespace tarvel
