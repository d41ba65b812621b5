/*
 * Makes a personal card in two steps. cardContent reads the store and returns plain content, the
 * numbered field values and the body's blocks; personalCardDocument later turns that content into
 * a document from the matching template, without a store at hand.
 */
#include "employees/forms/rules/personal_card_document.h"

#include "data/settings.h"

namespace tarvel::employees {

// Any form other than T2GS gets the T-2 template.
QString cardTemplate(CardForm form, office::Suite suite)
{
    const bool word = suite == office::Suite::Microsoft;
    if (form == CardForm::T2GS)
        return word ? "t2mformw.dot" : "t2mform.dot";
    return word ? "t2formw.dot" : "t2form.dot";
}

CardContent cardContent(const Store& db, const Row& employee, const CardRun& run)
{
    // One organisation row supplies both the HR officer and the field values.
    const Row organisation = db.first(chtek::table);
    const CardSource source{.db = db,
                            .employee = employee,
                            .run = run,
                            .hiring = cardHiring(db, employee),
                            .officer = organisation.text(chtek::kadr).trimmed(),
                            .officerPosition = organisation.text(chtek::dkadr).trimmed()};
    return {.run = run, .fields = cardValues(db, employee, organisation, run), .body = cardBody(source)};
}

office::Margins cardMargins(office::Suite suite)
{
    // 210 mm less 30 leaves 180 mm, some 510 pt, for the word processor's rows.
    if (suite == office::Suite::Microsoft)
        return {.top = 10, .right = 10, .bottom = 10, .left = 20};
    // Here 30 + 15 mm leave 165 mm, some 468 pt, too narrow for the word processor's 480 pt rows.
    return {.top = 20, .right = 15, .bottom = 20, .left = 30};
}

office::Document personalCardDocument(const CardContent& content, const office::TemplateFolder& templates)
{
    const office::Suite suite = content.run.suite;
    office::Document card = templates.open(cardTemplate(content.run.form, suite));
    // Done before the body is appended, while the card holds only the template's own text.
    card.fillNumbered(content.fields, suite);
    card.setMargins(cardMargins(suite));
    for (const office::Block& block : content.body)
        card.append(block);
    // Readers join a table to the one that follows it: the card's last table is closed by a paragraph.
    if (content.body.empty() || !std::holds_alternative<office::Paragraph>(content.body.back()))
        card.append(office::Paragraph{.align = office::Align::Centre});
    return card;
}

} // namespace tarvel::employees
