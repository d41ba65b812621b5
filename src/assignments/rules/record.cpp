/*
 * Keeps the rules on assignments apart from the windows: which rows a user gets, when a deadline
 * is near, and how new records are numbered and filled.
 */
#include "assignments/rules/record.h"

#include "data/assignments.h"

namespace tarvel::assignments {

namespace {

// Number, date and creator's stamp are left out, because addAssignment supplies them for the new
// record.
Values contentOf(const Row& model)
{
    using namespace poruch;
    return model.values(
               {nsodp, poruch::sodpor, istpor, nistpor, ispol1, nispol1, disp1, ispol2, nispol2, disp2, kontr, sostisp})
           + Values{{sporpod, model.text(sporpod)}, {sisppod, model.text(sisppod)}};
}

} // namespace

Query visibleAssignments(const Workstation& ws)
{
    return ws.visibleRows(poruch::visibility).orderedBy(poruch::npor);
}

Query ownAssignments(const Workstation& ws)
{
    return from(poruch::table)
        .where(sameName(poruch::nispol1, ws.user.lev) || sameName(poruch::nispol2, ws.user.lev))
        .orderedBy(poruch::npor);
}

bool isNearDeadline(const Row& assignment, Date today, int leadDays)
{
    // With 3 lead days on the 10th, a deadline on the 12th is near, since 12 - 3 = 9 is before 10;
    // one on the 13th is not. An empty date is never near.
    const auto isNear = [&](Date deadline) { return !deadline.isEmpty() && deadline - leadDays < today; };
    return assignment[poruch::kontr] && (isNear(assignment[poruch::disp1]) || isNear(assignment[poruch::disp2]));
}

Row addAssignment(Workstation& ws, Selection& assignments, const Row& model)
{
    assignments.appendBy([&] {
        // The number is drawn inside the callback, as part of making the row.
        const Values own{{poruch::npor, ws.db.numbers().next(lastn)}, {poruch::dpor, ws.today()}};
        return ws.db.insert(poruch::table, contentOf(model) + own + ws.creatorStamp(poruch::visibility));
    });
    return assignments.current();
}

int nextOutgoingNumber(Store& db)
{
    return db.numbers().next(lastn1);
}

} // namespace tarvel::assignments
