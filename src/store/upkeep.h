#pragma once

#include <QtGlobal>

#include <vector>

namespace tarvel {

class Store;
class Table;

/// What keeps the tables as the store writes them: packing out the deleted rows, and deriving again what another
/// program wrote without the keys and trims that the store derives from the texts.
class Upkeep {
public:
    explicit Upkeep(Store& store) : m_store(store) {}
    Q_DISABLE_COPY_MOVE(Upkeep)

    /// Drops the rows marked deleted from the file, and tells what they named in fields that name files
    /// (`Store::leftForGood`).
    void pack(const Table& table);
    /// Rebuilds the table's indexes, and the sort keys and trimmed texts of those that another program has written.
    void reindex(const Table& table);
    /// Trims the texts that the store keeps trimmed in every table, where another program wrote blanks around them.
    void trimKeptTexts();
    /// Gives the rows that another program wrote without what the store derives from their texts, as the file's
    /// triggers marked them, their keys, and tells the screens (`written`, `mended`): at the first call, and then
    /// once another workstation has written. Where this workstation may not write, or the write fails, the rows wait
    /// for a later call. Lists call it before they read, so that they sort and find those rows as they do the rest.
    void mendOthersWrites();

private:
    /// Gives the marked rows their keys and takes the marks away: says of which tables.
    std::vector<const Table*> mendMarkedRows();

    Store& m_store;
    qint64 m_mendedAt = -1; // the version as of which no row was marked
};

} // namespace tarvel
