#pragma once

#include "office/labelled_lines.h"
#include "workstation/workstation.h"

namespace tarvel::attorney {

/// What goes into the template `printdov`. What is not known is left as a line to be filled in by hand.
office::FieldValues legalDocumentFields(const Workstation& ws, const Row& record);

/// The power of attorney of the older journals, whose wording is fixed.
std::vector<office::Paragraph> olderDocument(const Workstation& ws, const Row& record);

/// The visible records issued in a month, in the order of entry, read on a connection of their own.
office::LabelledLines monthList(const Workstation& ws, int year, int month);
/// The same as the older journal spaces it.
office::LabelledLines olderMonthList(const Workstation& ws, int year, int month);

} // namespace tarvel::attorney
