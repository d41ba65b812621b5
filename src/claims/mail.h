#pragma once

#include "screens/mail_party.h"
#include "ui/layout.h"

#include <functional>

class QWidget;

namespace tarvel {
class Desk;
}

namespace tarvel::claims {

/// The parties of a claim that its card mails.
enum class ClaimParty { Branch, Plaintiff, Defendant, Court, Executor };

/// Mail about the claim to one of its parties, found in the party's directory by the claim's number and name.
RecordMail claimMail(const Store& db, const Row& claim, ClaimParty party);

/// The send and archive buttons that stand beside the party's field on the claim card, about the claim that `claim`
/// gives at the click. Hidden from a user who has no mail.
Item mailButtons(Desk& desk, ClaimParty party, std::function<Row()> claim);

} // namespace tarvel::claims
