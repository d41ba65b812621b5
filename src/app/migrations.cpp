#include "app/migrations.h"

#include "core/text.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/settings.h"

namespace tarvel::app {

namespace {

void seedCorrespondenceNumbering(Store& db)
{
    const Row organisation = db.first(rekv::table);
    const Row prefixes = db.first(avtoz::table);
    const auto lastNumber = [&](const Counter& counter) { return db.first(counter.table)[counter.pn]; };
    // A prefix of blanks is none: the journal trims it away.
    const auto lacks = [&](const Field<QString>& prefix) { return organisation.text(prefix).trimmed().isEmpty(); };

    if (lacks(rekv::pre1))
        db.updateFirst({{rekv::pre1, prefixes[avtoz::prev]}, {rekv::pn1, lastNumber(lastn31)}, {rekv::vkl, true}});
    if (lacks(rekv::pre2))
        db.updateFirst({{rekv::pre2, prefixes[avtoz::prei]}, {rekv::pn2, lastNumber(lastn32)}});
    if (lacks(rekv::pre3))
        db.updateFirst({{rekv::pre3, prefixes[avtoz::preu]}, {rekv::pn3, lastNumber(lastn39)}});
}

void nameEmployeesInTraining(Store& db)
{
    // In the order of entry, so that an employee's last version has the last word.
    for (const RowId id : db.ids(from(sotr::table).withDeleted())) {
        const Row employee = db.first(from(sotr::table).withDeleted().withId(id));
        const QString name =
            employee.text(sotr::family) + u' ' + employee.text(sotr::name) + u' ' + employee.text(sotr::name1);
        const int branch = leadingNumber(employee[sotr::nfil]);
        const int number = employee[sotr::nfam];
        for (const DetailRow* detail : {&povkv::detail, &perepod::detail})
            db.updateAll(rowsWith(detail->nn, number), {{detail->sot, name}, {detail->nfil, branch}});
    }
}

void moveEmployeesToFirstBranch(Store& db)
{
    db.updateAll(sotr::table, {{sotr::nfil, "1"}});
}

void moveDocumentsToFirstOrganisation(Store& db)
{
    for (const Field<int>* org : {&vx::org, &is::org, &vnu::org})
        db.updateAll(org->table(), {{*org, 1}});
}

/// The user's sight compares the names plainly, and a file written before the store kept them trimmed may hold some
/// with blanks around them.
void trimAccessNames(Store& db)
{
    db.trimKeptTexts();
}

struct OnceStep {
    const Field<bool>& guard;
    void (*step)(Store&);
};

// In this order: a later step may rely on an earlier one.
// clang-format off
const OnceStep onceSteps[] = {
    {rekv::fir, seedCorrespondenceNumbering},
    {nast::update1, nameEmployeesInTraining},
    {nast::klu7, moveEmployeesToFirstBranch},
    {nst1::kl11, moveDocumentsToFirstOrganisation},
    {nast::poptrim, trimAccessNames},
};
// clang-format on

bool isDone(const Store& db, const OnceStep& step)
{
    return db.first(step.guard.table())[step.guard];
}

void runOnce(Store& db, const OnceStep& step)
{
    if (isDone(db, step))
        return;
    db.transaction([&] {
        if (isDone(db, step)) // another workstation was quicker
            return;
        step.step(db);
        db.updateFirst({{step.guard, true}});
    });
}

} // namespace

bool hasStepsLeft(const Store& db)
{
    return std::ranges::any_of(onceSteps, [&](const OnceStep& step) { return !isDone(db, step); });
}

void runMigrations(Store& db)
{
    for (const OnceStep& step : onceSteps)
        runOnce(db, step);
}

} // namespace tarvel::app
