#include "fines/rules/record.h"

#include "data/fines.h"

namespace tarvel::fines {

Query visibleFines(const Workstation& ws)
{
    return ws.visibleRows(shtr::visibility).orderedBy(shtr::nshtr);
}

void addFine(Workstation& ws, Selection& fines, const Row& model)
{
    fines.appendBy([&] {
        // What the fine is about is copied; whether it is paid, and its payments, are its own.
        const Values matter = model.values({shtr::norg, shtr::org, shtr::nvid, shtr::vid, shtr::summa, shtr::osn});
        const Values own{{shtr::nshtr, ws.db.numbers().next(lastn40)}, {shtr::dshtr, ws.today()}};
        return ws.db.insert(shtr::table, matter + own + ws.creatorStamp(shtr::visibility));
    });
}

void markPaid(Store& db, int fine)
{
    const Row row = db.first(rowsWith(shtr::nshtr, fine));
    const Money paid = db.sum(shtrop::summa, rowsWith(shtrop::nshtr, fine)).amount();
    db.update(row.id(), {{shtr::opl, paid >= row[shtr::summa]}});
}

} // namespace tarvel::fines
