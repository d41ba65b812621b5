#pragma once

#include "correspondence/rules/numbering.h"
#include "office/templates.h"
#include "paper/report.h"

namespace tarvel::correspondence {

/// The values of the fields of a card template, by number: incoming documents 1 to 25, outgoing ones 31 to 51, the
/// organisation's name 100. An internal document takes the outgoing numbers of the fields that it has.
office::NumberedValues templateFields(Kind kind, const Row& document, const QString& organisation);

/// The standard card of a document, for the open suite (into its blank template) or the word processor.
office::Document standardCard(Kind kind, const Row& document, const QString& organisation, office::Suite suite,
                              const office::TemplateFolder& templates);
/// Its paragraphs alone, as the two programs show them.
QStringList standardCardText(Kind kind, const Row& document, const QString& organisation, office::Suite suite);

/// The report layout of the card: `vxk`, `isk` or `vnk`.
Report cardLayout(Kind kind, const Row& document, const QString& organisation);

/// The recipient of an outgoing document and the further ones that are filled in, joined by ", ".
QString recipientsOf(const Row& outgoing);
/// A content as the standard card sets it: a tab, then its lines, 75 letters at most, each followed by a blank; a
/// paragraph ends after each empty line.
QString contentBlock(const QString& content);

} // namespace tarvel::correspondence
