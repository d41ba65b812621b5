#pragma once

#include "data/dictionaries.h"
#include "store/store.h"

namespace tarvel::employees {

/// Where an employee's row holds a position or a department picked from its directory. The department's code is
/// not written: `nspod` is the age that the cards show.
struct PostFields {
    const Field<QString>* code; // none for the department
    const Field<QString>& name;
    CaseFields cases;
};

extern const PostFields position; // ndoltru, doltru, roddolsh …
extern const PostFields department; // spod, rodot …
/// The case forms of a directory of positions or departments: rodit … predl.
extern const CaseFields positionEntryCases;
extern const CaseFields departmentEntryCases;

/// What a pick of the directory row `chosen` writes into an employee's row.
Values positionValues(const Row& chosen);
Values departmentValues(const Row& chosen);

/// What a position or a department named `name`, not picked, writes into an employee's row besides the name: the code
/// and the forms of the directory's entry of that name, or none where the directory has none, so that no form of the
/// post held before is left to be printed.
Values positionNamed(const Store& db, const QString& name);
Values departmentNamed(const Store& db, const QString& name);

/// Writes `values` into every row of sotr whose post, trimmed, is `old` as a whole: every branch and every kind of
/// row. Returns how many rows changed.
int renameEveryHolder(Store& db, const PostFields& post, const QString& old, const Values& values);

} // namespace tarvel::employees
