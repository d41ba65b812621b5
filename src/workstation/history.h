#pragma once

#include "workstation/workstation.h"

namespace tarvel {

/// The fields of a table that keeps its records' saved versions among its own rows.
struct History {
    const Field<bool>& his; // marks a version
    const Field<QDateTime>& savedAt;
    const Field<QString>& user1; // who saved it
    const Field<QString>& levv; // that user's executor code

    /// Appends a version that holds these values and no others. They must include the record's key.
    RowId save(Workstation& ws, const Values& values) const;

    /// Deletes those of the versions passing `which` that are older than `daysKept` days. If there were any, and
    /// nobody else has worked today, it packs the table too.
    void purge(Workstation& ws, int daysKept, const Filter& which = everyRow()) const;
};

/// The tables that keep versions, declared here so that what holds for every purge can be checked over them all.
extern const History employeeVersions;
extern const History counterpartyVersions;
inline const History* const everyHistory[] = {&employeeVersions, &counterpartyVersions};

} // namespace tarvel
