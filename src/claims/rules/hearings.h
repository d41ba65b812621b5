#pragma once

#include "store/kept_writes.h"
#include "workstation/workstation.h"

// The schedule of hearings and its link to the claims. A hearing names its claim by the registration number; in
// release 2.8, by the claim's key.

namespace tarvel::claims {

/// The hearings of the schedule, in its order: by the day.
Query scheduledHearings();
/// Those of one period.
Filter ofPeriod(int period);
/// The field is not blank and holds the text; a blank text holds every field that is not blank.
Filter holding(const Expr<QString>& field, const QString& text);
/// The claim number, written out, holds the text; hearings without a claim never do.
Filter claimNumberHolding(const QString& text);

/// A claim's hearings: those that name its registration number, and those of its case number, trimmed and in any
/// letter case. A claim without either has none.
Query hearingsOf(const Row& claim);

/// The number by which a hearing names the claim.
int numberOf(const Row& claim, Release release);
/// The claim that a hearing names by this number: the first one entered, of all the claims, seen or not.
Row claimNumbered(const Store& db, int number, Release release);

/// Whether a hearing's claim can be used, and why not.
enum class ClaimLink { Usable, NoNumber, NoRight, NotFound, Hidden, NoKey };
/// The section's right first, then the claim that the number finds.
ClaimLink linkTo(const Workstation& ws, int number, const Row& claim);
/// What the user is told of a claim that cannot be used; nothing of a hearing without a claim.
QString whyNot(ClaimLink link);

/// The description of a claim that a hearing takes.
QString claimText(const Row& claim, Release release);
/// What a hearing takes from its claim: its blank fields, and always the claim's number and case number.
Values filledFromClaim(const Row& hearing, const Row& claim, Release release);
/// Fills the current hearing from its claim where the user may see that claim, and says whether it could.
ClaimLink fillFromClaim(Workstation& ws, Selection& hearings);
/// The same as what follows from a claim's number picked for a hearing, worked out as the file holds the hearing and
/// the claim when the pick is written. It logs nothing: the pick logs as it is made.
FollowOn fillingFromItsClaim(const Workstation& ws);

/// Appends a hearing to the period, on its first day, and makes it current. A claim's fields come with it.
RowId addHearing(Workstation& ws, Selection& hearings, const Row& period, const Row& claim = {});
/// The event log row of a deleted hearing, with the dates of its own period.
QString deletionText(const Store& db, const Row& hearing);

/// Marks every hearing for the calendar, as the calendar finds them marked when it opens.
void markForCalendar(Store& db);

} // namespace tarvel::claims
