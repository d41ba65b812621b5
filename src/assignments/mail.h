#pragma once

#include "screens/mail_party.h"

namespace tarvel::assignments {

// Mail about an assignment to each of its three parties.

RecordMail mailToSource(const Store& db, const Row& assignment);
RecordMail mailToExecutor1(const Store& db, const Row& assignment);
RecordMail mailToExecutor2(const Store& db, const Row& assignment);

} // namespace tarvel::assignments
