#pragma once

#include "correspondence/rules/journal_documents.h"
#include "screens/printing.h"

namespace tarvel::correspondence {

/// The export's columns as a report has them.
Columns reportColumns(const JournalPrint& print);
ListLayout reportLayout(const Workstation& ws, const JournalPrint& print, const QString& name);

/// The name of our organisation, which titles the prints.
QString ourName(const Workstation& ws);

/// The kinds whose pages the user may open, in the journal's order.
std::vector<Kind> openKinds(const Workstation& ws);

} // namespace tarvel::correspondence
