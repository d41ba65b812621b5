/*
 * Prepares one record's mail to its branch or its holder.
 */
#pragma once

#include "screens/mail_party.h"

namespace tarvel::attorney {

RecordMail mailToBranch(const Store& db, const Row& record);
RecordMail mailToHolder(const Store& db, const Row& record);

} // namespace tarvel::attorney
