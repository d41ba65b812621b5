#include "walk/orders.h"

#include "store/russian.h"

namespace tarvel::walk {
namespace {

/// A scan of the table itself is read in the order of entry, and an index holding all that is read needs no look: what
/// is slow is a sort of its own, an index made for the read, or an index whose rows send the read on to the table's.
bool isSlow(const QStringList& plan, const std::function<bool()>& readsIndexesAlone)
{
    const auto sorts = [](const QString& step) { return step.contains("TEMP B-TREE") || step.contains("AUTOMATIC"); };
    const auto indexed = [](const QString& step) { return step.contains("USING INDEX"); };
    return std::ranges::any_of(plan, sorts) || (std::ranges::any_of(plan, indexed) && !readsIndexesAlone());
}

/// What a text begins with as a whole number, as the store's cast reads it: 0 where it begins otherwise.
qint64 leadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    return trimmed.left(digits).toLongLong();
}

using Comparison = std::function<std::strong_ordering(const Row&, const Row&)>;

/// The ways in which a column's rows may stand in its own order: a text as the Russian reader sorts it, or by the
/// number that it begins with and then so, or by that number, the shorter first, so that 5/2 comes before 5/10;
/// anything else as it is stored.
std::vector<Comparison> ordersOf(const AnyField& field)
{
    const auto asText = [&field](const Row& left, const Row& right) {
        return russianSortKey(left.text(field)).compare(russianSortKey(right.text(field))) <=> 0;
    };
    if (field.kind() == Kind::Text) {
        const auto asNumber = [&field, asText](const Row& left, const Row& right) {
            const std::strong_ordering byNumber = leadingNumber(left.text(field)) <=> leadingNumber(right.text(field));
            return byNumber != 0 ? byNumber : asText(left, right);
        };
        const auto asNumberShorterFirst = [&field, asText](const Row& left, const Row& right) {
            const QString a = left.text(field);
            const QString b = right.text(field);
            if (const std::strong_ordering byNumber = leadingNumber(a) <=> leadingNumber(b); byNumber != 0)
                return byNumber;
            if (const std::strong_ordering byLength = a.size() <=> b.size(); byLength != 0)
                return byLength;
            return asText(left, right);
        };
        return {asText, asNumber, asNumberShorterFirst};
    }
    return {[&field](const Row& left, const Row& right) {
        const Value a = left.value(field);
        const Value b = right.value(field);
        return a < b ? std::strong_ordering::less : b < a ? std::strong_ordering::greater : std::strong_ordering::equal;
    }};
}

/// The first pair that stands out of every one of the column's orders, if any.
std::optional<size_t> misplaced(const std::vector<Row>& rows, const AnyField& field, bool reversed)
{
    std::optional<size_t> first;
    for (const Comparison& compare : ordersOf(field)) {
        size_t next = 1;
        while (next < rows.size()) {
            const std::strong_ordering step = compare(rows[next - 1], rows[next]);
            if (reversed ? step < 0 : step > 0)
                break;
            ++next;
        }
        if (next >= rows.size()) // an empty journal too
            return std::nullopt;
        first = first ? std::min(*first, next) : next;
    }
    return first;
}

} // namespace

QStringList misorderedColumns(const Store& db, const Declarations& declarations)
{
    QStringList faults;
    for (const JournalReads& journal : declarations.journals()) {
        for (const auto& [header, field, order] : journal.sorted) {
            if (!field)
                continue;
            for (const bool reversed : {false, true}) {
                const std::vector<Row> rows = db.rows(journal.rows.orderedBy(reversed ? order.reversed() : order));
                if (const std::optional<size_t> next = misplaced(rows, *field, reversed)) {
                    faults += QString("%1 «%2»%3 puts «%4» before «%5»")
                                  .arg(journal.name, header, reversed ? " reversed" : "", rows[*next - 1].text(*field),
                                       rows[*next].text(*field));
                }
            }
        }
    }
    return faults;
}

OrderReads readsOfOrders(const Store& db, const Declarations& declarations)
{
    OrderReads reads;
    for (const JournalReads& journal : declarations.journals()) {
        std::vector<Order> orders{journal.rows.order()};
        orders.insert(orders.end(), journal.orders.begin(), journal.orders.end());
        for (const Order& order : orders) {
            for (const Order& way : {order, order.reversed()}) {
                const Query query = journal.rows.orderedBy(way);
                const QStringList plan = db.plan(query);
                ++reads.queries;
                if (isSlow(plan, [&] { return db.readsIndexesAlone(query); })) {
                    reads.faults += QString("%1 reads %2 by %3")
                                        .arg(journal.name, query.selectInOrder({"_id"}).text, plan.join("; "));
                }
            }
        }
    }
    return reads;
}

} // namespace tarvel::walk
