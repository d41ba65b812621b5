#pragma once

#include "employees/staff/rules/orders.h"
#include "store/store.h"

#include <functional>
#include <map>

namespace tarvel::sample {

/// The branch's HR orders. The registers book each order with the records that name it; once all are booked, `issue`
/// numbers them in the order of their dates, so that no two orders share a number and every number follows the
/// earlier ones. The orders that a screen registers take the branch's counter, as the program numbers each when it is
/// registered; those that no screen numbers are typed from a journal of their own, under another suffix than the
/// branch's, so that the counter cannot give one of them again.
class OrderBook {
public:
    using Ticket = std::size_t;
    /// Writes the order's number, given on the order's date, where a record names it.
    using Citation = std::function<void(Store& db, const QString& number, Date on)>;

    explicit OrderBook(Store& db) : m_db(db) {}

    /// An order that its screen registers, for the record `id`: the number goes into the order's field, and a row
    /// into the journal with the date that the record holds.
    Ticket registered(const employees::HrOrder& order, RowId id);
    /// An order of the branch that no screen numbers, such as a trip's, whose number the user types.
    Ticket typed(Date on, Citation citation);
    /// Another record that names the order.
    void cite(Ticket order, Citation citation);
    /// The order that the record `id` carries in `number`, when one was booked there.
    std::optional<Ticket> of(const Field<QString>& number, RowId id) const;

    /// Numbers the orders booked, journals those that are registered and leaves the counters after the last.
    void issue(const QString& branchName);

    /// How the typed orders are written.
    static inline const Composition typedOrders{"", "-лс"};

private:
    struct Booked {
        std::optional<employees::HrOrder> registered; // nothing for a typed order
        RowId record = 0;
        Date on;
        std::vector<Citation> citations;
    };

    /// The orders that the counter numbers, or the typed ones, in the order of their dates.
    std::vector<Ticket> byDate(bool registered) const;

    Store& m_db;
    std::vector<Booked> m_orders;
    std::map<std::pair<const AnyField*, RowId>, Ticket> m_byRecord;
};

/// The number alone in a field of the row `id`.
OrderBook::Citation inField(const Field<QString>& field, RowId id);
/// The same in the rows of `rows`, such as the saved versions of an employee.
OrderBook::Citation inRows(const Field<QString>& field, const Query& rows);
/// "Приказ от 12.03.2025 № 41-к" in a field of the row `id`, or another text of the number and the date.
OrderBook::Citation inText(const Field<QString>& field, RowId id,
                           QString (*text)(const QString& number, Date on) = nullptr);

} // namespace tarvel::sample
