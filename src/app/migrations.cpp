#include "app/migrations.h"

#include "core/text.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/settings.h"

#include <array>
#include <map>

namespace tarvel::app {

namespace {

/// A prefix of blanks is none: the journal trims it away.
bool lacksPrefix(const Row& organisation, const Field<QString>& prefix)
{
    return organisation.text(prefix).trimmed().isEmpty();
}

void seedCorrespondenceNumbering(Store& db)
{
    const Row organisation = db.first(rekv::table);
    const Row prefixes = db.first(avtoz::table);
    const auto lastNumber = [&](const Counter& counter) { return db.first(counter.table)[counter.pn]; };
    const auto lacks = [&](const Field<QString>& prefix) { return lacksPrefix(organisation, prefix); };

    if (lacks(rekv::pre1))
        db.updateFirst({{rekv::pre1, prefixes[avtoz::prev]}, {rekv::pn1, lastNumber(lastn31)}, {rekv::vkl, true}});
    if (lacks(rekv::pre2))
        db.updateFirst({{rekv::pre2, prefixes[avtoz::prei]}, {rekv::pn2, lastNumber(lastn32)}});
    if (lacks(rekv::pre3))
        db.updateFirst({{rekv::pre3, prefixes[avtoz::preu]}, {rekv::pn3, lastNumber(lastn39)}});
}

bool numberingLacksPrefixes(const Store& db)
{
    const Row organisation = db.first(rekv::table);
    return std::ranges::any_of(std::array{&rekv::pre1, &rekv::pre2, &rekv::pre3},
                               [&](const Field<QString>* prefix) { return lacksPrefix(organisation, *prefix); });
}

/// What a training row says of its employee.
struct Trainee {
    QString name;
    int branch = 0;
    bool operator==(const Trainee&) const = default;
};

const DetailRow* const trainingTables[] = {&povkv::detail, &perepod::detail};

/// Each trained employee's name and branch by number, as the employee's last version has them.
std::map<int, Trainee> trainees(const Store& db)
{
    // The first start of a folder asks this before its first screen, so only the versions of employees with a
    // training row are read, and only what such a row copies.
    Filter trained = noRow();
    for (const DetailRow* detail : trainingTables)
        trained = trained || among<int>(sotr::nfam, detail->nn, from(detail->nn.table()));
    std::map<int, Trainee> found;
    // In the order of entry, so that an employee's last version has the last word.
    const Query versions = from(sotr::table).withDeleted().where(trained);
    for (const Row& employee :
         db.rows(versions, {&sotr::nfam, &sotr::family, &sotr::name, &sotr::name1, &sotr::nfil})) {
        found[employee[sotr::nfam]] = {employee.text(sotr::family) + u' ' + employee.text(sotr::name) + u' '
                                           + employee.text(sotr::name1),
                                       leadingNumber(employee[sotr::nfil])};
    }
    return found;
}

void nameEmployeesInTraining(Store& db)
{
    for (const auto& [number, trainee] : trainees(db)) {
        for (const DetailRow* detail : trainingTables) {
            const Filter differs = detail->sot != trainee.name || detail->nfil != trainee.branch;
            db.updateAll(rowsWith(detail->nn, number).where(differs),
                         {{detail->sot, trainee.name}, {detail->nfil, trainee.branch}});
        }
    }
}

bool trainingRowsMisnamed(const Store& db)
{
    const std::map<int, Trainee> named = trainees(db);
    for (const DetailRow* detail : trainingTables) {
        for (const Row& row : db.rows(from(detail->nn.table()), {&detail->nn, &detail->sot, &detail->nfil})) {
            const auto employee = named.find(row[detail->nn]);
            if (employee != named.end() && employee->second != Trainee{row[detail->sot], row[detail->nfil]})
                return true;
        }
    }
    return false;
}

const Query employeesElsewhere = from(sotr::table).where(sotr::nfil != QString("1"));

void moveEmployeesToFirstBranch(Store& db)
{
    db.updateAll(employeesElsewhere, {{sotr::nfil, "1"}});
}

bool employeesAreElsewhere(const Store& db)
{
    return db.exists(employeesElsewhere);
}

const Field<int>* const documentOrganisations[] = {&vx::org, &is::org, &vnu::org};

Query documentsElsewhere(const Field<int>& org)
{
    return from(org.table()).where(org != 1);
}

void moveDocumentsToFirstOrganisation(Store& db)
{
    for (const Field<int>* org : documentOrganisations)
        db.updateAll(documentsElsewhere(*org), {{*org, 1}});
}

bool documentsAreElsewhere(const Store& db)
{
    return std::ranges::any_of(documentOrganisations,
                               [&](const Field<int>* org) { return db.exists(documentsElsewhere(*org)); });
}

/// The user's sight compares the names plainly, and a file written before the store kept them trimmed may hold some
/// with blanks around them.
void trimAccessNames(Store& db)
{
    db.upkeep().trimKeptTexts();
}

struct OnceStep {
    const Field<bool>& guard;
    /// Writes only what it changes, so that it writes nothing where it has nothing to do.
    void (*step)(Store&);
    /// Whether it would change anything, where a few quick reads tell; without it, it is taken to.
    bool (*hasWork)(const Store&) = nullptr;
};

// In this order: a later step may rely on an earlier one.
// clang-format off
const OnceStep onceSteps[] = {
    {rekv::fir, seedCorrespondenceNumbering, numberingLacksPrefixes},
    {nast::update1, nameEmployeesInTraining, trainingRowsMisnamed},
    {nast::klu7, moveEmployeesToFirstBranch, employeesAreElsewhere},
    {nst1::kl11, moveDocumentsToFirstOrganisation, documentsAreElsewhere},
    {nast::poptrim, trimAccessNames}, // a scan of every large table, which the step itself is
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

bool hasWorkLeft(const Store& db)
{
    return std::ranges::any_of(
        onceSteps, [&](const OnceStep& step) { return !isDone(db, step) && (!step.hasWork || step.hasWork(db)); });
}

void runMigrations(Store& db)
{
    for (const OnceStep& step : onceSteps)
        runOnce(db, step);
}

} // namespace tarvel::app
