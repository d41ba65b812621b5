/*
 * Lists the ways in which contracts can be searched, each a caption joined with the means to make
 * a condition: typed text, dates, amounts, a chosen approver, or a fixed condition that needs no
 * input. The conditions on year, branch, classification and party stand beside the list, and
 * sentToApprover also serves its last entry.
 */
#include "contracts/search.h"

#include "core/text.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "screens/period.h"
#include "workstation/workstation.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

/// Either way round, so that a number is also found by a longer text that quotes it.
SearchMode textOf(const QString& caption, const Field<QString>& field)
{
    // The field is captured by reference and has to outlive the mode; the fields passed here are
    // at namespace scope.
    return {caption, [&field](const QString& text) { return contains(field, text) || occursIn(field, text); }};
}

// A contract whose `nomdov` is 0 never matches, whatever number the text yields.
Filter signedUnder(const QString& powerOfAttorney)
{
    return nomdov != 0 && nomdov == leadingNumber(powerOfAttorney);
}

} // namespace

Filter concludedIn(int year)
{
    return year ? yearBegins(datzak, year) : isEmpty(datzak);
}

Filter ofBranch(int number)
{
    return nkaru == number;
}

// Group 3 with code 1 is compared as the whole 3/1 or 3.1, so 3/10 is not found.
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

std::vector<SearchMode> searchModes(const Workstation& ws)
{
    const Store& db = ws.db;
    // Held by a shared pointer, since the last entry needs the choice after this function has
    // returned.
    const auto approvers = std::make_shared<RowChoice>(db, "Согласующий", from(otd::table).orderedBy(otd::otd1),
                                                       std::vector<FieldRef>{otd::otd1, otd::fio});
    return {
        textOf("ОКДП", okdp),
        textOf("№ договора", fullnom),
        textOf("Классификации", klasdog),
        textOf("Основанию (инициатору)", osnov),
        textOf("Краткому описанию", krop),
        {"№ доверенности", signedUnder},
        textOf("Контролю за исполнением", whoreg),
        textOf("Примечанию", primech),
        textOf("Условиям договора", uslov),
        textOf("Согласованию нестанд. договора", soglnes),
        SearchMode::dates("Дате заключения", ws, {datzak}),
        SearchMode::dates("Дате окончания", ws, {dataok}),
        SearchMode::amounts("Сумме", summa),
        {"Доходные", beginsWith(ndohras, incomeCode)},
        {"Расходные", beginsWith(ndohras, expenseCode)},
        {"Закрытые", Filter(zakr)},
        {"Нестандартные", Filter(nestand)},
        {"На хранении", Filter(kl1)},
        SearchMode::choosing("Согласующему", approvers,
                             [](const Row& approver) { return sentToApprover(approver[otd::nnn]); }),
    };
}

} // namespace tarvel::contracts
