#pragma once

#include "data/dictionaries.h"

namespace tarvel {

class Selection;

/// "Падежи": the five case forms of a name in the selection's current row, beside the name itself.
void editCases(Selection& rows, const QString& name, const Field<QString>& nominative, const CaseFields& cases);

} // namespace tarvel
