/*
 * Builds starting rows for small directories as lists of field and value pairs. `poiskdog::table`
 * takes its function itself, not a finished list.
 */
#include "data/contracts.h"

#include "data/contract_directories.h"

namespace tarvel {

std::vector<Values> poiskdog::firstRows()
{
    std::vector<Values> rows;
    // Each string becomes a row with `nam` alone, in this order: 19 choices give 19 rows.
    for (const char* choice : {"№ договора", "Краткому описанию", "Классификации", "Основанию (инициатору)",
                               "Контролю за исполнением", "Условиям договора", "Примечанию", "№ доверенности", "ОКДП",
                               "Согласованию нестанд. договора", "Согласующему", "Дате заключения", "Дате окончания",
                               "Сумме", "Доходные", "Расходные", "Закрытые", "На хранении", "Нестандартные"})
        rows.push_back({{nam, choice}});
    return rows;
}

std::vector<Values> incomeAndExpense()
{
    // Code and words are paired here because a contract keeps both, in `ndohras` and `dohras`.
    return {{{prdspdr.n, incomeCode}, {prdspdr.nam, "Доходный"}},
            {{prdspdr.n, expenseCode}, {prdspdr.nam, "Расходный"}}};
}

std::vector<Values> firstTermsOfPayment()
{
    return {{{prdspsu.n, "1"}, {prdspsu.nam, monthlyTerms}}};
}

} // namespace tarvel
