/*
 * Turns one chosen value into a condition on the contracts, either on a column of their own or
 * through the `nreg` values listed in a child table.
 */
#include "contracts/rules/search.h"

#include "core/text.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"

namespace tarvel::contracts {

using namespace preddog;

Filter concludedIn(int year)
{
    return year ? yearBegins(datzak, year) : isEmpty(datzak);
}

Filter ofBranch(int number)
{
    return nkaru == number;
}

Filter ofClassification(const Row& classification)
{
    const QString group = digits(classification[prdspd::nn]);
    const QString code = classification.text(prdspd::nn1);
    return sameName(kdog, group + '/' + code) || sameName(kdog, group + '.' + code);
}

// Tests membership instead of joining, so a contract with several matching party rows still comes
// once.
Filter withParty(int counterparty)
{
    return among(nreg, prdka::nnreg, rowsWith(prdka::nka, counterparty));
}

Filter sentToApprover(int code)
{
    return among(nreg, dss::nnreg, rowsWith(dss::nnn, code));
}

} // namespace tarvel::contracts
