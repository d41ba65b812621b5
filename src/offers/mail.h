#pragma once

#include "screens/mail_party.h"
#include "screens/office_files.h"

namespace tarvel::offers {

/// The offers' table of office files.
extern const OfficeFileTable offerFiles;

/// The five parties of an offer that its card writes to.
enum class OfferParty { Branch, Sender, Recipient, Executor1, Executor2 };

/// Mail about the offer to the party, by the offer's direction as it stands now.
RecordMail offerMail(const Store& db, const Row& offer, OfferParty party);

} // namespace tarvel::offers
