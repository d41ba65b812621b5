#include "walk/orders.h"

namespace tarvel::walk {
namespace {

/// A scan of the table itself is read in the order of entry, and an index holding all that is read needs no look.
bool isSlow(const QString& step)
{
    return step.contains("TEMP B-TREE") || step.contains("AUTOMATIC")
           || (step.contains("USING INDEX") && !step.contains("COVERING INDEX"));
}

} // namespace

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
                if (std::ranges::any_of(plan, isSlow)) {
                    reads.faults += QString("%1 reads %2 by %3")
                                        .arg(journal.name, query.selectInOrder({"_id"}).text, plan.join("; "));
                }
            }
        }
    }
    return reads;
}

} // namespace tarvel::walk
