#pragma once

#include "data/dictionaries.h"
#include "store/selection.h"

namespace tarvel {

/// "Падежи" of the selection's current row: the nominative as the row has it, and its five case forms to correct.
void editCases(Selection& rows, const QString& name, const Field<QString>& nominative, const CaseFields& cases);
/// The same where the nominative is made of several fields.
void editCases(Selection& rows, const QString& name, std::function<QString(const Row&)> nominative,
               const CaseFields& cases);

} // namespace tarvel
