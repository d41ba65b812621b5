/*
 * Builds the values that put a position or a department into an employee's row, from a directory
 * row already picked or from a name looked up in the directory. Both ways walk the same field
 * tables, which pair the employee's fields with the directory's by index. The bulk rename then
 * writes such values to the rows that hold the old name.
 */
#include "employees/staff/rules/posts.h"

#include "data/hr.h"
#include "data/hr_directories.h"

namespace tarvel::employees {

const PostFields position{&sotr::ndoltru,
                          sotr::doltru,
                          {{&sotr::roddolsh, &sotr::datdolsh, &sotr::vindolsh, &sotr::tvordolsh, &sotr::preddolsh}}};
const PostFields department{
    nullptr, sotr::spod, {{&sotr::rodot, &sotr::dodot, &sotr::vinotd, &sotr::tvorotd, &sotr::predotd}}};
// Paired by index with `position.cases`, so both must keep one order: `rodit` at 0 fills
// `roddolsh`, `predl` at 4 fills `preddolsh`.
const CaseFields positionEntryCases{{&spdoll::rodit, &spdoll::dat, &spdoll::vinit, &spdoll::tvorit, &spdoll::predl}};
const CaseFields departmentEntryCases{
    {&spstpod::rodit, &spstpod::dat, &spstpod::vinit, &spstpod::tvorit, &spstpod::predl}};

namespace {

// `code` is read only where `post.code` is set: a position yields seven values, a department six,
// its `spstpod::nn` going unread.
Values postValues(const PostFields& post, const Row& chosen, const Field<QString>& code, const Field<QString>& name,
                  const CaseFields& entryCases)
{
    Values values;
    if (post.code)
        values.push_back({*post.code, chosen[code]});
    for (size_t form = 0; form < post.cases.fields.size(); ++form)
        values.push_back({*post.cases.fields[form], chosen[*entryCases.fields[form]]});
    values.push_back({post.name, chosen[name]});
    return values;
}

Values postNamed(const Store& db, const PostFields& post, const QString& name, const Field<QString>* code,
                 const Field<QString>& entryName, const CaseFields& entryCases)
{
    const Row entry = db.first(from(entryName.table()).where(sameName(entryName, name)));
    // Without an entry this gives an empty string, so the assignments below are still made and
    // blank the old forms.
    const auto of = [&entry](const Field<QString>& field) { return entry ? entry[field] : QString(); };
    Values values;
    if (post.code)
        values.push_back({*post.code, code ? of(*code) : QString()});
    for (size_t form = 0; form < post.cases.fields.size(); ++form)
        values.push_back({*post.cases.fields[form], of(*entryCases.fields[form])});
    return values;
}

} // namespace

Values positionNamed(const Store& db, const QString& name)
{
    return postNamed(db, position, name, &spdoll::nn, spdoll::nam, positionEntryCases);
}

Values departmentNamed(const Store& db, const QString& name)
{
    return postNamed(db, department, name, nullptr, spstpod::nam, departmentEntryCases);
}

Values positionValues(const Row& chosen)
{
    return postValues(position, chosen, spdoll::nn, spdoll::nam, positionEntryCases);
}

Values departmentValues(const Row& chosen)
{
    return postValues(department, chosen, spstpod::nn, spstpod::nam, departmentEntryCases);
}

int renameEveryHolder(Store& db, const PostFields& post, const QString& old, const Values& values)
{
    const Query holders = from(sotr::table).where(sameName(post.name, old.trimmed()));
    return db.transaction([&] {
        // Counted before the update: `values` may replace the very name that `holders` matches on,
        // and the renamed rows would then no longer be found.
        const int count = db.count(holders);
        db.updateAll(holders, values);
        return count;
    });
}

} // namespace tarvel::employees
