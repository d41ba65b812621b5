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
    table.rows[section.title.size() + section.captions.size()].lines->top = false;
    body.add(std::move(table));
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
