/*
 * Looks after stored rows outside ordinary writes: it removes rows marked deleted for good, works
 * out again what is derived from texts, and mends rows that other programs wrote. Mending goes
 * from a cheap version comparison to a query for marks, and only then to a transaction that
 * writes; the tables it touched are announced after that. The version last found settled is kept
 * in m_mendedAt between calls.
 */
#include "store/upkeep.h"

#include "store/connection.h"
#include "store/derived.h"
#include "store/store.h"

#include <QMetaMethod>

namespace tarvel {

void Upkeep::pack(const Table& table)
{
    // Their files would stay behind, named by no row.
    if (!table.fileNames().empty() && !m_store.isSignalConnected(QMetaMethod::fromSignal(&Store::leftForGood)))
        throw std::logic_error(table.name().toStdString() + " names files, and nobody lets go of its packed rows' own");
    m_store.transaction([&] {
        NamesLeft left;
        for (const FileName* field : table.fileNames()) {
            if (const QStringList names =
                    m_store.texts(*field, from(table).deletedOnly().where(field->namesSomething()));
                !names.isEmpty())
                left[field->folder()] += names;
        }
        // The names had to be gathered first, since the rows that hold them are gone after this.
        // They are passed on only if the delete removed rows.
        if (m_store.write(table, {"DELETE FROM " + quoted(table.name()) + " WHERE _deleted <> 0"}) > 0 && !left.empty())
            m_store.m_left.push_back({&table, std::move(left)});
    });
}

void Upkeep::reindex(const Table& table)
{
    m_store.transaction([&] {
        // Another program may have written the texts.
        if (!table.trimmedFields().empty())
            m_store.write(table, trimTexts(table));
        // Keys and set numbers derive from the texts, so they follow the trimming: made earlier,
        // they would rest on " abc" rather than "abc".
        for (const SortKey* key : table.sortKeys())
            m_store.write(table, fillSortKey(*key, Refill::Stale));
        if (table.slotSet()) {
            for (const Sql& statement : fillSlotSets(*table.slotSet()))
                m_store.write(table, statement);
        }
        m_store.write(table, dropMarks(table.name()));
        m_store.write(table, {"REINDEX " + quoted(table.name())});
    });
}

void Upkeep::mendOthersWrites()
{
    // Read before the mending, so that a version that moves on meanwhile differs from m_mendedAt
    // and the next call looks again.
    const qint64 now = m_store.copies().version();
    if (now == m_mendedAt)
        return;
    const Sql marked{QString("SELECT EXISTS (SELECT 1 FROM %1)").arg(quoted(staleMarks))};
    if (fromValue<bool>(m_store.connection().scalar(marked, staleMarks))) {
        if (m_store.container().refusesWrites())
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
            emit m_store.mended(table);
    }
    // The early returns above skip this, so a refused or failed mending is tried again at the next
    // call.
    m_mendedAt = now;
}

std::vector<const Table*> Upkeep::mendMarkedRows()
{
    return m_store.transaction([&] {
        // Collected in full before the loop, which deletes from the table that this query reads.
        QStringList names;
        m_store.connection().run({QString("SELECT DISTINCT \"table\" FROM %1").arg(quoted(staleMarks))}, staleMarks,
                                 [&](const Result& row) { names += fromValue<QString>(row.value(0)); });
        std::vector<const Table*> tables;
        for (const QString& name : names) {
            const auto table = std::ranges::find(m_store.m_schema.tables(), name, &Table::name);
            // Marks of a table that the schema does not know would keep the check for marks true
            // for ever.
            if (table == m_store.m_schema.tables().end()) {
                m_store.connection().run(dropMarks(name), staleMarks);
                continue;
            }
            for (const Sql& statement : mendMarked(**table))
                m_store.write(**table, statement);
            tables.push_back(*table);
        }
        return tables;
    });
}

void Upkeep::trimKeptTexts()
{
    m_store.transaction([&] {
        for (const Table* table : m_store.m_schema.tables()) {
            if (!table->trimmedFields().empty())
                m_store.write(*table, trimTexts(*table));
        }
    });
}

} // namespace tarvel
