#pragma once

#include "screens/mail_party.h"

namespace tarvel::contracts {

RecordMail medogot(const Store& db, const Row& contract); // to the employee who controls its execution
RecordMail medogfil(const Store& db, const Row& contract); // to its branch

/// Whether `prdofis::foto1` names a copy in `doks`, rather than a file elsewhere by its full path.
bool isStoredOfficeFile(const QString& name);

} // namespace tarvel::contracts
