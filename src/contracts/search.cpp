#include "contracts/search.h"

#include "core/text.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

/// Either way round, so that a number is also found by a longer text that quotes it.
SearchChoice::TypedText textOf(const Field<QString>& field)
{
    return {[&field](const QString& text) { return contains(field, text) || occursIn(field, text); }};
}

Filter signedUnder(const QString& powerOfAttorney)
{
    return nomdov != 0 && nomdov == leadingNumber(powerOfAttorney);
}

} // namespace

Filter concludedIn(int year)
{
    return year ? inYear(datzak, year) : isEmpty(datzak);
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

Filter withParty(int counterparty)
{
    return among(nreg, prdka::nnreg, rowsWith(prdka::nka, counterparty));
}

Filter sentToApprover(int code)
{
    return among(nreg, dss::nnreg, rowsWith(dss::nnn, code));
}

SearchChoice SearchChoice::named(const QString& choice)
{
    const std::pair<const char*, SearchChoice> known[] = {
        {"ОКДП", {textOf(okdp)}},
        {"№ договора", {textOf(fullnom)}},
        {"Классификации", {textOf(klasdog)}},
        {"Основанию (инициатору)", {textOf(osnov)}},
        {"Краткому описанию", {textOf(krop)}},
        {"№ доверенности", {TypedText{signedUnder}}},
        {"Контролю за исполнением", {textOf(whoreg)}},
        {"Примечанию", {textOf(primech)}},
        {"Условиям договора", {textOf(uslov)}},
        {"Согласованию нестанд. договора", {textOf(soglnes)}},
        {"Дате заключения", {DateRange{datzak}}},
        {"Дате окончания", {DateRange{dataok}}},
        {"Сумме", {AmountRange{}}},
        {"Доходные", {beginsWith(ndohras, incomeCode)}},
        {"Расходные", {beginsWith(ndohras, expenseCode)}},
        {"Закрытые", {Filter(zakr)}},
        {"Нестандартные", {Filter(nestand)}},
        {"На хранении", {Filter(kl1)}},
        {"Согласующему", {Approver{}}},
    };
    for (const auto& [beginning, meaning] : known) {
        if (choice.trimmed().startsWith(beginning))
            return meaning;
    }
    return {};
}

} // namespace tarvel::contracts
