#pragma once

#include "screens/record_list.h"

namespace tarvel::contracts {

/// "Печать журнала", with the two check boxes that choose where the rows now shown go. The open suite's text
/// document names the contracts' VAT while `withVat` holds.
Item journalPrintControls(RecordList& list, const bool& withVat);

/// "Отчеты".
void otchet0(Desk& desk);

} // namespace tarvel::contracts
