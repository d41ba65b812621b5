#include "offers/rules/classification.h"

#include "data/contract_directories.h"

namespace tarvel::offers {

using namespace prdspd;

namespace {

const std::array<const Field<QString>*, 4> nameParts{&pol, &pol1, &pol2, &pol3};

} // namespace

QString classificationCode(const Row& classification)
{
    return QString::number(classification[nn]) + u'.' + classification.text(nn1).trimmed();
}

QString classificationName(const Row& classification)
{
    QStringList parts;
    for (const Field<QString>* part : nameParts)
        parts += classification.text(*part).trimmed();
    return parts.join(u' ');
}

Filter classificationNameContains(const QString& text)
{
    return containsIfGiven(trimmed(pol) + " " + trimmed(pol1) + " " + trimmed(pol2) + " " + trimmed(pol3), text);
}

} // namespace tarvel::offers
