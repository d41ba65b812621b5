#pragma once

#include "screens/desk.h"

/// The register of assignments, with the outgoing documents of the legal department and the small assignments.
namespace tarvel::assignments {

// The entries of "Поручения": the full journal, the executor's own, and the read-only one.
void rp2(Desk& desk);
void rp1(Desk& desk);
void rp1p(Desk& desk);

Listing journalListing(Desk& desk);
Listing outgoingListing(Desk& desk);

// The executors directory as the correspondence journals use it, to fill an outgoing or an incoming document.
Pick ispoln(Desk& desk);
Pick ispoln7(Desk& desk);
/// A row of ispolpor from the executors directory, under the caller's name for the screen; a blank row for "Ввод" on
/// an empty list.
std::optional<Row> pickExecutor(Desk& desk, const QString& name);
/// Executors with codes, to fill a row of `poruch0`.
Pick ispoln0(Desk& desk);

} // namespace tarvel::assignments
