#pragma once

#include "employees/forms/rules/personal_card_body.h"
#include "office/templates.h"

namespace tarvel::employees {

// A personal card as a document: its template's copy with the fields filled, then the body. The reading and the
// writing are apart, because the office output writes on a worker thread, which must not read the store.

/// The card's template in `shabl`, by form and program.
QString cardTemplate(CardForm form, office::Suite suite);

/// Everything the card shows, read afresh from the store.
struct CardContent {
    CardRun run;
    office::NumberedValues fields;
    std::vector<office::Block> body;
};
CardContent cardContent(const Store& db, const Row& employee, const CardRun& run);

/// The open suite's card is set on the form's margins; the word processor's rows, up to 490 pt wide, need a page
/// that leaves them at least that much.
office::Margins cardMargins(office::Suite suite);

/// The card itself, ending in a paragraph. Throws Error where the template cannot be read.
office::Document personalCardDocument(const CardContent& content, const office::TemplateFolder& templates);

} // namespace tarvel::employees
