#pragma once

#include "screens/desk.h"

namespace tarvel::attorney {

/// The card that suits the current record, then that of each record stepped to.
/// `legalName` is the caller's name for the editable legal card; its read-only form ends in "p".
void showCard(Desk& desk, Selection& records, QString legalName = "vvoddov20");

enum class Logged { Yes, No };

/// Marks the current record returned today, or asks the user to choose one.
void markReturned(Desk& desk, Selection& records, Logged logged = Logged::Yes);

} // namespace tarvel::attorney
