#pragma once

#include "sample/company.h"

// What hangs on a claim beside its own fields: the complaints of each instance, the days its case was set down for,
// its enforcement, its further parties and judges, and its payments. Written as the card leaves them, so that the
// claim's single fields and totals agree with its rows.

namespace tarvel::sample {

/// The courts above the one that heard a case.
struct Higher {
    const char* appeal;
    const char* cassation;
};

/// A claim as its rows are made from it.
struct Lawsuit {
    int key; // ysk.nn
    int number; // ysk.nndop
    int courtType; // 1 arbitration, 2 general jurisdiction
    Higher higher;
    Date filed;
};

/// Keys that the rows take from the claims' counters, running on from the claims' own.
struct Keys {
    int instance = 0; // lastn5, shared with the claims' keys
    int enforcement = 0; // lnnispol
};

/// The complaints against a decision, one row or more for each instance reached, and the claim's single fields as
/// the card's close writes them: from the latest row of each instance.
Values addComplaints(Company& company, Keys& keys, const Lawsuit& claim, bool won, Date decided);

/// The days for which the case was set down until it was decided, or until now while it is not: always for a decided
/// case, for some of the pending ones.
void addSettings(Company& company, const Lawsuit& claim, Date decided);

/// The enforcement row of the claim's writ, as the card registers it, with what the service has recovered.
void addEnforcement(Company& company, Keys& keys, const Row& claim, Money recovered, Date opened);

/// Now and then a further plaintiff, defendant or third party.
void addFurtherParties(Company& company, const Lawsuit& claim, bool withThirdParties);

/// The judge of the case under the claim's key, and a panel under each complaint row of a higher court.
void addCaseJudge(Company& company, int owner, const QString& name, const QString& phone);

/// The state duty paid, in one payment or two, adding up to `duty`.
void addDuty(Company& company, const Lawsuit& claim, Money duty);

} // namespace tarvel::sample
