#pragma once

#include "store/store.h"

#include <QHash>
#include <QObject>

namespace tarvel {

/// What a user may do to the rows of a list.
struct Access {
    bool add = true;
    bool remove = true;
    bool edit = true;

    static Access readOnly() { return {false, false, false}; }
    static Access editableIf(bool editable) { return {editable, editable, editable}; }
    /// What both allow.
    Access operator&(const Access& other) const
    {
        return {add && other.add, remove && other.remove, edit && other.edit};
    }
};

/// The rows that a screen works on: a fixed base, one replaceable filter, an order and a current row.
/// It holds row ids and fetches the rows that are asked for. Screens write through it, and so cannot
/// reach a row outside the base or do what the user may not.
class Selection : public QObject {
    Q_OBJECT

public:
    Selection(Store& db, Query base, Access access = {});

    Store& db() const { return m_db; }
    const Table& table() const { return m_base.table(); }
    const Access& access() const { return m_access; }
    /// Everything that the user may see here, whatever the filter.
    const Query& base() const { return m_base; }
    const Filter& filter() const { return m_filter; }
    /// What is shown now, for prints and exports.
    Query query() const;

    /// Replaces the filter and goes to the first row.
    void show(const Filter& filter);
    void showAll() { show(everyRow()); }
    /// Replaces the filter, and stays on the current row while that is shown. An appended row stays new.
    void setFilter(const Filter& filter);
    const Order& order() const { return m_order; }
    /// The current row stays current.
    void setOrder(const Order& order);
    /// Takes in what has been written since, here or elsewhere. The current row stays current while it is shown.
    void refresh();

    /// Keeps the rows, but reads their values afresh.
    void reread();

    int size() const { return int(m_ids.size()); }
    bool isEmpty() const { return m_ids.empty(); }
    RowId idAt(int index) const { return m_ids.at(index); }
    /// No row when another workstation has deleted it, or put it out of this user's sight, meanwhile.
    Row at(int index) const;

    /// -1 while the selection is empty.
    int currentIndex() const { return m_current; }
    RowId currentId() const { return m_current < 0 ? 0 : m_ids[m_current]; }
    Row current() const { return m_current < 0 ? Row() : at(m_current); }
    void moveTo(int index);
    /// Stays where it is, and returns false, when that row is not shown.
    bool moveToRow(RowId id);
    /// Moves by `rows`, wrapping around at both ends.
    void step(int rows);

    /// Makes the rows that pass the test read-only for everybody, such as history versions.
    void lockRows(std::function<bool(const Row&)> isLocked) { m_isLocked = std::move(isLocked); }
    bool mayEdit(const Row& row) const;
    bool mayEditCurrent() const { return mayEdit(current()); }

    /// Writes into the current row.
    void write(const Values& values) { write(currentId(), values); }
    void write(RowId id, const Values& values);
    /// Appends a row and makes it current. Until `settleNewRow` or another filter it is shown whatever the
    /// filter says, and it may be edited even by a user who may only add.
    RowId append(const Values& values = {});
    /// The same for a row that takes several steps to make. They run in one transaction and return its id.
    RowId appendBy(const std::function<RowId()>& steps);
    /// From now on the appended row is a row like any other.
    void settleNewRow();
    /// The next row becomes current, or the last one.
    void removeCurrent();

signals:
    /// Other rows are shown now, or in another order.
    void reset();
    /// The same rows may hold other values.
    void rowsChanged();
    void currentChanged();

private:
    void load(RowId wantedRow, int otherwiseIndex);
    void fetchAround(int index) const;

    Store& m_db;
    Query m_base;
    Access m_access;
    Filter m_filter = everyRow();
    Order m_order;
    std::function<bool(const Row&)> m_isLocked;

    std::vector<RowId> m_ids;
    int m_current = -1;
    RowId m_newRow = 0;
    qint64 m_loadedVersion = -1;
    mutable QHash<RowId, Row> m_fetched;
};

} // namespace tarvel
