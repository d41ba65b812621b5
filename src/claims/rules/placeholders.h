#pragma once

#include "office/document.h"
#include "workstation/workstation.h"

namespace tarvel::claims {

/// What a claim's templates can name between braces: the claim's fields under readable names, and the organisation.
office::FieldValues claimPlaceholders(const Workstation& ws, const Row& claim);

/// A further document drawn up from the claim adds its own number, date, name and content.
office::FieldValues documentPlaceholders(const Row& document);

/// The template that the claim names, or our sample one when it names none.
QString claimTemplate(const Row& claim);
inline const QString sampleClaimTemplate = "printysk";

} // namespace tarvel::claims
