/*
 * Derives the code and the name of a classification row, and a filter that searches by that name.
 * The code and the name both come out empty for a blank entry.
 */
#include "offers/rules/classification.h"

#include "data/contract_directories.h"

#include <algorithm>

namespace tarvel::offers {

using namespace prdspd;

namespace {

const std::array<const Field<QString>*, 4> nameParts{&pol, &pol1, &pol2, &pol3};

/// An entry added and left empty, which stands for no classification: "0." would pass for a code.
bool isBlank(const Row& classification)
{
    // A zero code alone does not make the row blank: 0 with the additional code "02" still gives
    // "0.02".
    if (classification[nn] != 0 || !classification.text(nn1).trimmed().isEmpty())
        return false;
    return std::ranges::all_of(
        nameParts, [&](const Field<QString>* part) { return classification.text(*part).trimmed().isEmpty(); });
}

} // namespace

QString classificationCode(const Row& classification)
{
    if (isBlank(classification))
        return {};
    return QString::number(classification[nn]) + u'.' + classification.text(nn1).trimmed();
}

QString classificationName(const Row& classification)
{
    if (isBlank(classification))
        return {};
    QStringList parts;
    for (const Field<QString>* part : nameParts)
        parts += classification.text(*part).trimmed();
    // Parts "A", "", "B", "" give "A", two blanks, "B" and a closing blank.
    return parts.join(u' ');
}

Filter classificationNameContains(const QString& text)
{
    // Has to join the parts just as classificationName does, or a name shown to the user might not
    // find its own row.
    return containsIfGiven(trimmed(pol) + " " + trimmed(pol1) + " " + trimmed(pol2) + " " + trimmed(pol3), text);
}

} // namespace tarvel::offers
