#pragma once

#include "screens/record_list.h"

namespace tarvel::contracts {

/// "Печать журнала", with the two check boxes that choose where the rows now shown go.
Item journalPrintControls(RecordList& list);

/// "Отчеты".
void otchet0(Desk& desk);

} // namespace tarvel::contracts
