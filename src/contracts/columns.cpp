/*
 * Declares the columns of the contracts journal as one table of fields, headings, widths, sort
 * orders and places.
 */
#include "contracts/columns.h"

#include "data/contracts.h"

namespace tarvel::contracts {

// `byNumber` orders the contract number column only; the other sortable columns sort by their own
// field.
Columns journalColumns(const Order& byNumber)
{
    using namespace preddog;
    // The sequence of entries matters, since it gives the places in the layout memory: inserting
    // one in the middle shifts those after it. The numbers in `at` are separate from that
    // sequence. The first ten entries have none, and the rest use 11 to 28 once each, so a new
    // column needs a number that is still free. `dataok` and `srok` share a heading but are
    // different fields.
    return {
        Column{fullnom, "Номер Договора"}.wide(11).sortedBy(byNumber),
        Column{datzak, "Дата закл."}.sortedBy(datzak),
        Column{ispolsog, "Контрагент по договору"}.wide(26).sortedBy(ispolsog),
        Column{krop, "Краткое описание договора"}.wide(30).sortedBy(krop),
        Column{dataok, "Срок действия"}.sortedBy(dataok),
        Column{datareg, "Дата Рег. Дог."}.sortedBy(datareg),
        Column{nreg, "Преддог. №"}.locked().sortedBy(nreg),
        Column{klasdog, "Классификация договора"}.wide(20).sortedBy(klasdog),
        Column{osnov, "Основание (Инициатор)"}.wide(22),
        Column{dohras, "Доходный/Расходный"}.wide(10),
        Column{summa, "Сумма с НДС"}.at(26),
        Column{nds, "НДС"}.at(27),
        Column{savans, "Аванс"}.at(28),
        Column{soglnes, "Соглас. нестанд. дог."}.wide(20).at(25),
        Column{kompet, "Компет. закл."}.wide(20).at(23),
        Column{of, "Оформление"}.wide(20).at(24),
        Column{kol, "Количество сторон"}.wide(14).at(14),
        Column{opka, "Определение Контрагента"}.wide(20).at(15),
        Column{viddog, "Вид Договора"}.wide(16).at(16),
        Column{period, "Периодичность Договора"}.wide(14).at(17),
        Column{srok, "Срок действия"}.wide(20).at(18),
        Column{nomdov, "№Доверенности"}.at(19),
        Column{mestvhod, "Наим.журн.Вх./Исх."}.wide(16).at(20),
        Column{nvhod, "№Вх./Исх."}.wide(10).at(21),
        Column{nompred, "№ Оферты"}.at(22),
        Column{karu, "Филиал"}.wide(22).at(12).sortedBy(karu),
        Column{nomvnu, "Номер внутренний"}.wide(11).at(13),
        Column{whoreg, "Контроль за исполн."}.wide(28).at(11),
    };
}

} // namespace tarvel::contracts
