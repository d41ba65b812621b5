#pragma once

#include "data/contract_children.h"
#include "screens/mail_party.h"
#include "screens/office_files.h"

namespace tarvel::contracts {

RecordMail medogot(const Store& db, const Row& contract); // to the employee who controls its execution
RecordMail medogfil(const Store& db, const Row& contract); // to its branch

/// The contracts' table of office files.
inline const OfficeFileTable contractFiles{prdofis::nnreg, prdofis::foto1, prdofis::nam};

} // namespace tarvel::contracts
