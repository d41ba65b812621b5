#pragma once

#include "screens/mail_party.h"
#include "screens/office_files.h"

namespace tarvel::complaints {

/// The complaints' table of office files.
extern const OfficeFileTable complaintFiles;

// Mail about a complaint to each of its parties.

RecordMail mailToBranch(const Store& db, const Row& complaint);
RecordMail mailToSender(const Store& db, const Row& complaint);
RecordMail mailToRecipient(const Store& db, const Row& complaint);
RecordMail mailToExecutor(const Store& db, const Row& complaint);

} // namespace tarvel::complaints
