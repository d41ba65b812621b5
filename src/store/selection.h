#pragma once

#include "core/workers.h"
#include "store/background_work.h"
#include "store/store.h"
#include "store/unasked.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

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
///
/// A list on the screen may read the rows of a large table on a thread of its own: until they come, the rows shown
/// before stay, and a newer read drops an older one. A row appended or removed meanwhile is shown so at once.
class Selection : public QObject {
    Q_OBJECT

public:
    enum class Reading {
        AtOnce,
        /// For a list that shows what it has meanwhile.
        InBackground,
    };

    Selection(Store& db, Query base, Access access = {}, Reading reading = Reading::AtOnce);
    /// Shows from the start what `showKnown` would, with nothing read first.
    Selection(Store& db, Query base, Access access, Reading reading, const Filter& filter, RowIds known);
    ~Selection() override;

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
    /// Replaces the filter by one that finds no row that is not shown now but those that `narrowing.besides` finds,
    /// such as a search whose text has grown, and goes to the first row. Only the rows shown, and those that it finds
    /// among the rest, are looked through.
    void narrow(const Filter& filter, const Narrowing& narrowing = {});
    /// Replaces the filter by one that finds these rows of the whole base now, in this order, without reading them.
    void showKnown(const Filter& filter, RowIds ids);
    /// Replaces the filter, and stays on the current row while that is shown. An appended row stays new.
    void setFilter(const Filter& filter);
    const Order& order() const { return m_order; }
    /// The current row stays current.
    void setOrder(const Order& order);
    /// Takes in what has been written since, here or elsewhere. The current row stays current while it is shown.
    void refresh();

    /// Keeps the rows, but reads their values afresh: the current row's at once, the others when they are asked for.
    /// When the current row cannot be read, it throws, and what was read before stays.
    void reread();

    /// The rows asked for last are being read; what is shown meanwhile is what was asked for before.
    bool isLoading() const { return m_loading.has_value(); }

    int size() const { return int(m_ids->size()); }
    bool isEmpty() const { return m_ids->empty(); }
    RowId idAt(int index) const { return m_ids->at(index); }
    /// While `rowsChanged` is being sent for a write of certain rows, those rows: no other row holds other values.
    const std::optional<RowIds>& changedOnly() const { return m_changedOnly; }
    /// No row when another workstation has deleted it, or put it out of this user's sight, meanwhile. Read now
    /// unless it has been read since the values were last dropped.
    Row at(int index) const;

    /// -1 while the selection is empty.
    int currentIndex() const { return m_current; }
    RowId currentId() const { return m_current < 0 ? 0 : (*m_ids)[m_current]; }
    Row current() const { return m_current < 0 ? Row() : at(m_current); }
    /// The current row as last read, without reading it again where it is to be: as the screen shows it. Blank where
    /// it was never read.
    Row currentAsShown() const { return m_fetched.value(currentId()); }
    void moveTo(int index);
    /// Stays where it is, and returns false, when that row is not shown. While the rows are being read, the row
    /// becomes current when they come, if it is among them.
    bool moveToRow(RowId id);
    /// Moves by `rows`, wrapping around at both ends, over rows that another workstation has deleted meanwhile. Each
    /// row is read before it becomes current: when one cannot be read, it throws, and the current row stays.
    void step(int rows);

    /// Makes the rows that pass the test read-only for everybody, such as history versions.
    void lockRows(std::function<bool(const Row&)> isLocked) { m_isLocked = std::move(isLocked); }
    bool mayEdit(const Row& row) const;
    bool mayEditCurrent() const { return mayEdit(current()); }

    /// Writes into the current row.
    void write(const Values& values) { write(currentId(), values); }
    void write(RowId id, const Values& values);
    /// Writes into the current row those of `values` that it does not hold yet, as a person's write from its first
    /// look. Where it holds them all, nothing, so that an act that would only write the same again waits as a read,
    /// or not at all.
    void amend(const Values& values);
    /// Appends a row and makes it current. Until `settleNewRow` or another filter it is shown whatever the
    /// filter says, and it may be edited even by a user who may only add.
    RowId append(const Values& values = {});
    /// The same for a row that takes several steps to make. They run in one transaction and return its id.
    RowId appendBy(const std::function<RowId()>& steps);
    /// From now on the appended row is a row like any other.
    void settleNewRow();
    /// The next row becomes current, or the last one.
    void removeCurrent();
    /// Removes the appended row, where it is current and holds only what it was appended with, as when the first
    /// value typed into it is given up: a row that the user never filled is none of theirs. False where it stays.
    bool withdrawNewRow();

signals:
    /// Other rows are shown now, or in another order.
    void reset();
    /// The same rows may hold other values: those of `changedOnly` alone, while it says so.
    void rowsChanged();
    void currentChanged();
    /// Another order has been asked for; the rows follow when they have been read.
    void orderChanged();
    /// The rows asked for have come from the thread that read them.
    void loaded();
    /// They could not be read. The rows shown before stay.
    void failedToLoad(const QString& message);

private:
    /// Which row is to be current when the rows come.
    struct Wanted {
        RowId row = 0;
        bool current = false; // the row that is current then, whatever row that is
        int otherwiseIndex = 0;
    };
    struct Loading {
        qint64 version;
        Wanted wanted;
        bool outdated = false; // this workstation has written meanwhile
        bool amongShown = false; // what it reads is among the rows shown
    };

    /// `narrowing`, where the new filter narrows the rows shown.
    void load(Wanted wanted, const std::optional<Narrowing>& narrowing = std::nullopt);
    IdRequest request(qint64 version, const std::optional<Narrowing>& narrowing) const;
    void loadNow(Wanted wanted, const std::optional<Narrowing>& narrowing);
    void readInBackground(const IdRequest& request, qint64 version, Wanted wanted);
    void takeRead(std::optional<FoundIds> found, const QString& failure, quint64 read);
    void take(FoundIds found, qint64 version, Wanted wanted);
    /// Follows the writes and the mends of the rows, and the file coming free again.
    void followTheStore();
    /// Shows an appended or removed row as such while the rows are being read.
    void showAppended(RowId id);
    void showRemoved();
    /// The ids of the block of rows that are read together with this one.
    RowIds blockAround(int index) const;
    /// Reads them, as a whole or not at all.
    QHash<RowId, Row> read(const RowIds& ids) const;
    void fetchAround(int index) const;
    /// Drops the values read, to be read again when they are asked for.
    void forgetValues();
    /// The same for these rows alone.
    void forgetRows(const RowIds& ids);
    /// Asks the read under way to stop, and runs `next` on a thread of its own once it has ended.
    void replaceReader(std::function<void(std::stop_token)> next);

    Store& m_db;
    Query m_base;
    Access m_access;
    Reading m_reading;
    Filter m_filter = everyRow();
    Order m_order;
    std::function<bool(const Row&)> m_isLocked;

    std::shared_ptr<const IdList> m_ids = std::make_shared<const IdList>(); // often the same list as m_all
    int m_current = -1;
    RowId m_newRow = 0;
    Row m_appended; // the new row as it was appended
    qint64 m_loadedVersion = -1;
    bool m_failed = false; // the rows shown are not what the filter finds: read again once the file is free
    mutable QHash<RowId, Row> m_fetched;
    mutable QSet<RowId> m_unread; // to be read again: their read failed, or they have been written since
    std::optional<RowIds> m_changedOnly;
    // The whole base in the order, as of a version: a filter then costs only the reading of its own rows.
    std::shared_ptr<const IdList> m_all;
    qint64 m_allVersion = -1;
    QString m_allOrder;
    std::optional<Loading> m_loading;
    std::optional<BackgroundWork> m_work; // while m_loading
    quint64 m_reads = 0; // numbers the reads, so that an older one that comes late is dropped
    Work m_reader; // last, so that it ends before the rest goes
};

} // namespace tarvel
