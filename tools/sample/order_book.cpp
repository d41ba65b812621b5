/*
 * Orders are collected first and numbered later: booking appends to one vector, whose indexes
 * serve as tickets, and attaches callbacks that know where a number belongs. Issuing then sorts
 * the orders by date, composes each number and runs those callbacks, so whatever cites an order
 * must be attached before that. It clears nothing, so a second run would number and journal the
 * same orders again.
 */
#include "sample/order_book.h"

#include "core/text.h"
#include "data/hr.h"
#include "data/hr_orders.h"

namespace tarvel::sample {
namespace {

constexpr int ourBranch = 1;

QString orderOf(const QString& number, Date on)
{
    return "Приказ от " + on.text() + " № " + number;
}

} // namespace

OrderBook::Ticket OrderBook::registered(const employees::HrOrder& order, RowId id)
{
    // The date is copied at booking, so the record must already hold it; a later change to the
    // record does not move the order in the sequence.
    const Date on = m_db.row(order.number->table(), id)[*order.date];
    m_byRecord[{order.number, id}] = m_orders.size();
    m_orders.push_back({.registered = order, .record = id, .on = on, .citations = {}});
    return m_orders.size() - 1;
}

OrderBook::Ticket OrderBook::typed(Date on, Citation citation)
{
    m_orders.push_back({.registered = std::nullopt, .record = 0, .on = on, .citations = {std::move(citation)}});
    return m_orders.size() - 1;
}

void OrderBook::cite(Ticket order, Citation citation)
{
    m_orders[order].citations.push_back(std::move(citation));
}

std::optional<OrderBook::Ticket> OrderBook::of(const Field<QString>& number, RowId id) const
{
    // Fields are matched by address, not by content, so `number` must be the very object that the
    // booked order points to.
    const auto found = m_byRecord.find({&number, id});
    return found == m_byRecord.end() ? std::nullopt : std::optional(found->second);
}

void OrderBook::issue(const QString& branchName)
{
    const Row branch = m_db.first(rowsWith(chbas::nn, ourBranch));
    const Composition counted{branch.text(chbas::prefpri1).trimmed(), branch.text(chbas::prefpri2).trimmed()};
    // Both counters hold the first unused value, and so do the ones written back at the end: from
    // 5, three registered orders take 5, 6 and 7, and 8 is stored.
    int next = branch[chbas::nompri];
    int id = m_db.first(from(priklnn::table))[priklnn::pn];
    const auto cite = [&](const Booked& order, const QString& number) {
        for (const Citation& citation : order.citations)
            citation(m_db, number, order.on);
    };
    for (const Ticket ticket : byDate(true)) {
        // The reference holds while nothing is booked; a citation that added an order could
        // reallocate the vector under it.
        const Booked& order = m_orders[ticket];
        const QString number = counted.text(next++);
        m_db.update(order.record, {{*order.registered->number, number}});
        m_db.insert(prikj::table, {{prikj::nn, id++},
                                   {prikj::nfill, digits(ourBranch)},
                                   {prikj::fill, branchName},
                                   {prikj::nom, number},
                                   {prikj::datt, order.on},
                                   {prikj::namprik, order.registered->title},
                                   {prikj::nakogo, order.registered->concerns}});
        cite(order, number);
    }
    int typed = 1;
    for (const Ticket ticket : byDate(false))
        cite(m_orders[ticket], typedOrders.text(typed++));
    m_db.update(branch.id(), {{chbas::nompri, next}});
    m_db.updateFirst({{priklnn::pn, id}, {priklnn::pn1, 1}});
}

std::vector<OrderBook::Ticket> OrderBook::byDate(bool registered) const
{
    std::vector<Ticket> series;
    for (Ticket order = 0; order < m_orders.size(); ++order)
        if (m_orders[order].registered.has_value() == registered)
            series.push_back(order);
    // Stable, so that orders of one date keep the sequence in which they were booked.
    std::ranges::stable_sort(series, {}, [&](Ticket order) { return m_orders[order].on; });
    return series;
}

OrderBook::Citation inField(const Field<QString>& field, RowId id)
{
    // The field is captured by reference and used at issue, so it must live until then.
    return [&field, id](Store& db, const QString& number, Date) { db.update(id, {{field, number}}); };
}

OrderBook::Citation inRows(const Field<QString>& field, const Query& rows)
{
    return [&field, rows](Store& db, const QString& number, Date) { db.updateAll(rows, {{field, number}}); };
}

OrderBook::Citation inText(const Field<QString>& field, RowId id, QString (*text)(const QString& number, Date on))
{
    return [&field, id, text = text ? text : orderOf](Store& db, const QString& number, Date on) {
        db.update(id, {{field, text(number, on)}});
    };
}

} // namespace tarvel::sample
