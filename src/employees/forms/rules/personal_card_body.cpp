/*
 * Assembles a personal card's body by passing one FormBody through four groups of sections, whose
 * call order is their order on the card. The helpers serve details of the word processor's form.
 */
#include "employees/forms/rules/personal_card_body.h"

namespace tarvel::employees {

void addSection(office::FormBody& body, const office::SectionGrid& section, const CardSource& source,
                bool openNumbersIn28)
{
    if (!openNumbersIn28 || !source.inWordProcessor() || source.run.release != Release::V28 || !section.numbered) {
        body.add(section);
        return;
    }
    tabular::Table table = office::raggedTable(section);
    // The rows of titles and captions come first, so their sum is the index of the number row: one
    // title and two captions give 3.
    table.rows[section.title.size() + section.captions.size()].lines->top = false;
    body.add(std::move(table));
}

// Either pair of widths adds up to 480 points.
tabular::Row wordPageMarker(const CardSource& source, const QString& marker)
{
    const std::vector<double> points =
        source.civilService() ? std::vector<double>{350, 130} : std::vector<double>{380, 100};
    tabular::Row row = tabular::rowInPoints({{}, marker}, points, {.size = 7});
    row.cells[1].look.upright = tabular::Upright::Centre;
    return row;
}

std::vector<office::Block> cardBody(const CardSource& source)
{
    office::FormBody body(source.run.suite);
    appendPersonalSections(body, source);
    appendCareerSections(body, source);
    appendTrainingSections(body, source);
    appendClosingSections(body, source);
    return body.take();
}

} // namespace tarvel::employees
