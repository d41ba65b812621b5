#pragma once

#include "screens/desk.h"

/// The register of powers of attorney, with the directories of branches and senders that other registers use too.
namespace tarvel::attorney {

// The entries of "Доверенности": the usual one, and that of users who only read.
void provv3(Desk& desk);
void provv3p(Desk& desk);
/// The entry of "Филиалы".
void fll(Desk& desk);

// The two older journals, which no menu opens.
void dover1(Desk& desk);
void dover2(Desk& desk);

Listing journalListing(Desk& desk);

/// The card of one row of `dover`, if the user may see it.
void showRecord(Desk& desk, RowId id);
/// The branches directory, under the name that the calling screen has for it.
std::optional<Row> pickBranch(Desk& desk, const QString& name);
/// The senders directory.
std::optional<Row> sppost(Desk& desk);
/// The same rows as the recipients of outgoing documents.
std::optional<Row> sppost1(Desk& desk);
/// "Наша организация".
void org(Desk& desk);

} // namespace tarvel::attorney
