/*
 * Turns a query of contracts into the journal's two office forms: blocks of labelled text lines,
 * and a sheet with a column for each value. Both read the rows through `db.apart().forEach` and
 * share the title and the wording of the closed state. The text lines are gathered in full before
 * they are returned. The sheet's rows come instead as a callable that touches the store only when
 * it is run with a `put`. The sheet's head is made apart from its rows, and the two agree by
 * position alone.
 */
#include "contracts/rules/exports.h"

#include "data/contracts.h"

namespace tarvel::contracts {

using namespace preddog;
using office::labelled;

namespace {

const QString title = "Журнал договоров";

// The way of writing handed to `written` for both the sum and the VAT, so that the two look alike.
QString plain(Money amount)
{
    return amount.plain();
}

QString stateOf(const Row& contract)
{
    return contract[zakr] ? "Договор закрыт" : "Договор не закрыт";
}

QStringList linesOf(const Row& contract, office::Suite suite, bool withVat)
{
    const QString number = labelled("№ договора:  ", contract[fullnom]);
    const QString concluded = labelled("Дата заключения: ", contract[datzak]);
    const QString ends = labelled("Дата окончания срока действия: ", contract[dataok]);
    const QString classification = labelled("Классификация договора: ", contract[klasdog]);
    const QString side = labelled("Доходный/расходный: ", contract[dohras]);
    const QString description = labelled("Краткое описание договора: ", contract[krop]);
    const QString amount = labelled("Сумма договора: ", contract.written(summa, plain));
    const QString vat = labelled("В том числе НДС: ", contract.written(nds, plain));
    const QString branch = labelled("Филиал: ", contract[karu]);
    const QString party = labelled("Контрагент по договору: ", contract[ispolsog]);
    const QString state = stateOf(contract);

    // The same texts serve both layouts, but not in the same order: here `side` follows the VAT,
    // while below it stands right after the classification. `withVat` is not consulted on this
    // path.
    if (suite == office::Suite::Microsoft)
        return {number, concluded, ends, classification, description, amount, vat, side, branch, party, state};

    QStringList lines{labelled("Преддоговорной номер:  ", contract[nreg]),
                      number,
                      labelled("Внутренний №:  ", contract[nomvnu]),
                      concluded,
                      ends,
                      classification,
                      side,
                      labelled("Основание (Инициатор): ", contract[osnov]),
                      labelled("Контроль за исполнением (ФИО): ", contract[whoreg]),
                      description,
                      amount};
    // Lines are appended in their final order, so the VAT has to go in here, between the sum and
    // the branch.
    if (withVat)
        lines += vat;
    return lines << branch << party << labelled("Условия оплаты: ", contract[usop])
                 << labelled("Форма оплаты: ", contract[forop]) << state;
}

} // namespace

office::LabelledLines journalLines(const Store& db, const Query& contracts, office::Suite suite, bool withVat)
{
    office::LabelledLines lines{.heading = title, .storedAs = "dokdog.doc"};
    db.apart().forEach(contracts,
                       [&](const Row& contract) { lines.blocks.push_back(linesOf(contract, suite, withVat)); });
    return lines;
}

office::Sheet journalSheetHead()
{
    // Eleven columns, in the order of the eleven values that `journalSheetRows` puts. A column
    // added, dropped or moved here needs the same change there.
    return {
        .title = title,
        .columns = {{"№ договора", "Номер договора"},
                    {"Дата заключения"},
                    {"Дата оконч. действия"},
                    {"Классификация договора"},
                    {.header = "Краткое описание договора", .width = 15},
                    {"Филиал"},
                    {"Контрагент по договору"},
                    {"Сумма договора"},
                    {"В том числе НДС", "НДС по договору"},
                    {"Доходный/ расходный", "Доходный/Расходный"},
                    {"Закрыт/Не закрыт"}},
    };
}

office::SheetRows journalSheetRows(const Store& db, const Query& contracts)
{
    // The query is copied into the callable, but the store is held by reference: `db` must live
    // until the last row has been put.
    return [&db, contracts](const auto& put) {
        db.apart().forEach(contracts, [&put](const Row& contract) {
            // Dates are put as printed text, the sum and the VAT as field values rather than text.
            put({contract.text(fullnom), contract[datzak].printed(), contract[dataok].printed(), contract.text(klasdog),
                 contract.text(krop), contract.text(karu), contract.text(ispolsog), contract[summa], contract[nds],
                 contract.text(dohras), stateOf(contract)});
        });
    };
}

} // namespace tarvel::contracts
