#pragma once

#include "store/found_ids.h"

#include <QStringList>
#include <QtGlobal>

#include <map>
#include <optional>

#include <type_traits>
#include <vector>

namespace tarvel {

class Connection;
class Store;

/// What rows removed for good held in the fields that name files: the names of each folder, once for each row.
using NamesLeft = std::map<QString, QStringList>;

/// The writes of rows, and the transactions that they make. Every call is complete when it returns, and throws Error
/// when it cannot be done; the screens are told of what it wrote (`Store::written`) once it is committed.
class Writing {
public:
    Writing(Connection& connection, Store& store) : m_connection(connection), m_store(store) {}
    Q_DISABLE_COPY_MOVE(Writing)

    RowId insert(const Table& table, const Values& values = {});
    /// Writes these fields and no others. Throws when the row is gone.
    void update(RowId id, const Values& values);
    /// Writes into the row of a one-row table.
    void updateFirst(const Values& values);
    void updateAll(const Query& query, const Values& values);
    /// Marks rows deleted. They stay in the file until the table is packed.
    void remove(const Table& table, RowId id);
    void removeAll(const Query& query);
    /// Throws as a write would now, for damage or a restore: for a file that a row is about to name, which must not
    /// be written where the row will be refused.
    void refuseAsARowWould() const
    {
        refuseIfDamaged();
        refuseIfRestored();
    }

    /// Whether a write of this workstation's is under way, which what is written now becomes part of.
    bool inTransaction() const;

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

private:
    friend class Upkeep;

    class Transaction {
    public:
        explicit Transaction(Writing& writing);
        ~Transaction();
        Q_DISABLE_COPY_MOVE(Transaction)
        void commit();

    private:
        Writing& m_writing;
        bool m_outermost;
        bool m_committed = false;
    };

    void refuseIfDamaged() const;
    void refuseIfRestored() const;
    /// Runs the statement, which writes into the table, and says how many rows it changed: `row` alone where it is
    /// given, any rows otherwise.
    int write(const Table& table, const Sql& sql, std::optional<RowId> row = std::nullopt);
    int assign(const Query& query, const Values& values, std::optional<RowId> row = std::nullopt);
    void note(const Table& table, std::optional<RowId> row);

    Connection& m_connection;
    Store& m_store;
    struct Written {
        const Table* table;
        std::optional<RowIds> rows; // nothing where any row may have changed
    };
    std::vector<Written> m_written; // by the transaction under way
    struct LeftForGood {
        const Table* table;
        NamesLeft names;
    };
    std::vector<LeftForGood> m_left; // by the transaction under way
};

} // namespace tarvel
