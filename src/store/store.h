#pragma once

#include "store/container.h"
#include "store/copies.h"
#include "store/numbering.h"
#include "store/reading.h"
#include "store/reads_apart.h"
#include "store/upkeep.h"
#include "store/waiting.h"
#include "store/writing.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace tarvel {

class Connection;

/// The container: one SQLite file that several workstations open at once, on a connection of this store's own.
/// A register reads and writes its rows through the store itself; the store's other jobs are rooms of their own,
/// which it holds and hands out by name: `numbers()`, `apart()`, `upkeep()`, `copies()`, `container()`, `waits()`.
class Store : public QObject, public Reading, public Writing {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds usualLockWait{10'000};

    /// Opens a container and adds the tables, columns, indexes and first rows that it lacks, and drops the indexes of
    /// ours that the schema no longer declares, once the whole of it has been found sound: a damaged one is left as it
    /// is. Both the check and that work run through `wait`; by default they run here. Its waits, the opening's too,
    /// go by `clock`, which a store opened apart from the program's takes from it.
    Store(const QString& path, const Schema& schema, std::chrono::milliseconds lockWait = usualLockWait,
          const Container::CheckWait& wait = {}, const Clock& clock = Clock::system());
    ~Store() override;
    /// Opens a container that its opening need not change, wherever it is called, since opening reads the file and may
    /// wait on the disk; nothing when the opening would add to it, which the constructor then does. The store belongs
    /// to the thread that called; `moveToThread` hands it to another.
    static std::unique_ptr<Store> openAsIs(const QString& path, const Schema& schema,
                                           std::chrono::milliseconds lockWait = usualLockWait);

    const QString& path() const;
    const Schema& schema() const { return m_schema; }

    Numbers& numbers() { return m_numbers; }
    const Numbers& numbers() const { return m_numbers; }
    ReadsApart& apart() { return m_apart; }
    const ReadsApart& apart() const { return m_apart; }
    Upkeep& upkeep() { return m_upkeep; }
    Copies& copies() { return m_copies; }
    const Copies& copies() const { return m_copies; }
    Container& container() { return m_container; }
    Waits& waits() { return m_waits; }
    const Waits& waits() const { return m_waits; }

signals:
    /// This workstation has changed rows of the table: those of `rows` alone, where they are known. Sent after the
    /// transaction has been committed.
    void written(const tarvel::Table* table, const std::optional<tarvel::RowIds>& rows);
    /// The keys of rows of the table have been mended: they may stand in another order, or be found by other
    /// searches, though nothing that they show has changed. Sent after `written`.
    void mended(const tarvel::Table* table);
    /// Rows of the table that held these names in fields that name files have been removed for good: each file that no
    /// row names any longer is to go. Sent after the transaction has been committed, after `written`. A table whose
    /// rows name files is packed only while somebody hears this (`Upkeep::pack`).
    void leftForGood(const tarvel::Table* table, const tarvel::NamesLeft& names);
    /// The background check has found the container damaged. The message says what to do.
    void damaged(const QString& message);
    /// A person's choice that a busy file kept back has been refused as it was written at last: the message says why,
    /// as it would have said at once on a free file.
    void keptRefused(const QString& message);
    /// The file, found busy before, is free again: what could not be read is to be read again. Queued, so that it
    /// never comes in the middle of a paint.
    void freeAgain();

private:
    friend class Container;
    friend class Waits;
    friend class Upkeep;
    friend class Copies;

    /// Adds nothing: `Container::upgrade` does.
    Store(std::unique_ptr<Connection> connection, const Schema& schema);
    /// What a sibling takes of the store that it is made from.
    struct Kin {
        const Schema& schema;
        int generation;
        WriterNote note;
        qint64 backgroundReadsFrom;
        QString damage;
        bool checkedWhole;
        const Clock& clock;
    };
    Store(std::unique_ptr<Connection> connection, const Kin& kin);

    Connection& connection() const { return *m_connection; }

    std::unique_ptr<Connection> m_connection; // first, so that it outlasts the rooms' threads
    const Schema& m_schema;
    Waits m_waits;
    Copies m_copies;
    Upkeep m_upkeep;
    Numbers m_numbers;
    ReadsApart m_apart;
    Container m_container; // last, so that its check ends before the rest goes
};

} // namespace tarvel
