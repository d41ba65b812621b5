/*
 * Builds the card's blocks by passing one shared form body through four section writers, whose
 * call order sets the section order.
 */
#include "employees/rules/personal_card_body.h"

namespace tarvel::employees {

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
