/*
 * Gives a classification its code and full name, both as text and as database expressions, and
 * finds the template for a contract.
 */
#include "contracts/rules/classification.h"

#include "data/contract_directories.h"
#include "data/contracts.h"

namespace tarvel::contracts {

using namespace prdspd;

QString classCode(const Row& classification)
{
    return QString("%1/%2").arg(classification[nn]).arg(classification.text(nn1));
}

QString className(const Row& classification)
{
    QStringList parts;
    for (const Field<QString>* part : {&pol, &pol1, &pol2, &pol3})
        parts += classification.text(*part);
    return parts.join(u' ');
}

// Joins the parts in the same order and with the same blanks as className, so that a text running
// across two parts is found.
Filter classNameContains(const QString& text)
{
    return contains(trimmed(pol) + " " + trimmed(pol1) + " " + trimmed(pol2) + " " + trimmed(pol3), text);
}

QString templateOf(const Store& db, const Row& contract, bool olderForm)
{
    if (olderForm && !contract.text(preddog::sha1).isEmpty())
        return contract[preddog::sha1];
    if (!contract.text(preddog::sha2).isEmpty())
        return contract[preddog::sha2];
    // The expression must yield what classCode does, such as 3/1, or contracts would lose their
    // classification's template.
    return db.first(from(table).where(sameName(asText(nn) + "/" + trimmed(nn1), contract[preddog::kdog]))).text(shab);
}

} // namespace tarvel::contracts
