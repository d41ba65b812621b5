/*
 * Builds the two column lists of the claims journal: the wide one that the table is made from, and
 * the shorter one for the printed journal. Both ask registrationNumber for the field behind "№",
 * so the number on paper is the same field as on screen for a given workstation. The functions
 * keep no state: each call builds a fresh list from the claim's fields, and the caller supplies
 * the pickers and the tint.
 */
#include "claims/columns.h"

#include "claims/rules/register.h"
#include "data/claims.h"

namespace tarvel::claims {

namespace {

// The column is taken by value and moved through the chain, so the caller gives it up. Tint and
// picker are set together here so that a directory column can't get one without the other.
Column filledBy(Column column, const Pick& pick, const QColor& directory)
{
    return std::move(column).tinted(directory).pickedBy(pick);
}

} // namespace

Columns claimColumns(const Workstation& ws, const Pickers& pickers, const QColor& directory)
{
    using namespace ysk;
    // The reference serves twice in the first column, as the value shown and as the sort key, so
    // the journal sorts by the very number it shows.
    const Field<int>& number = registrationNumber(ws);
    // Holds `directory` by reference, which is enough because the helper is used only while the
    // list below is being built.
    const auto picked = [&directory](Column column, const Pick& pick) {
        return filledBy(std::move(column), pick, directory);
    };
    // Position matters here: a column put in the middle shifts the number of each one after it, so
    // a new one belongs at the end, together with whatever relies on the numbering. The bailiff's
    // name and telephone share one picker. The result column shows `udot1`, the wording, while the
    // claim page decides by the code in `udot`: "1" there is stored here as "Удовлетворено".
    return {
        Column{number, "№"}.wide(6).locked().sortedBy(number),
        Column{datareg, "Дата регистрации"}.sortedBy(datareg),
        picked(Column{arbobsh, "Арбитраж/Суд общ.юрисд."}.wide(16).sortedBy(arbobsh), pickers.courtType),
        picked(Column{region, "Регион"}.wide(17).sortedBy(region), pickers.region),
        picked(Column{istez, "Истец"}.wide(22).sortedBy(istez), pickers.plaintiff),
        picked(Column{otvet, "Ответчик"}.wide(22).sortedBy(otvet), pickers.defendant),
        Column{treti, "Третьи лица"}.wide(18).sortedBy(treti),
        Column{sodtreb, "Содержание требований"}.wide(30).multiline(),
        picked(Column{naimsud, "Наименование суда"}.wide(24).sortedBy(naimsud), pickers.court),
        Column{ndel, "№ дела"}.wide(12).sortedBy(ndel),
        Column{fiotels, "ФИО, телефон судьи"}.wide(20).sortedBy(fiotels),
        picked(Column{ispoln, "Исполнитель"}.wide(18).sortedBy(ispoln), pickers.executor),
        Column{mestomat, "Место нахождения материалов"}.wide(18).sortedBy(mestomat),
        Column{sodresh, "Содержание решения"}.wide(30).multiline(),
        Column{apel, "Апелляционная жалоба"}.wide(18),
        Column{datapel, "Дата рассм. ап.ж."},
        Column{msapel, "Место рассм. ап. жал., судья"}.wide(20),
        Column{resapel, "Результат рассм. ап. жал."}.wide(18),
        Column{kass, "Кассационная жалоба"}.wide(18),
        Column{datkass, "Дата  кас. жал."},
        Column{mskass, "Место рассм. кас.жал., судья"}.wide(20),
        Column{reskass, "Результат рассм. кас. жал."}.wide(18),
        Column{nadz, "Надзорная жалоба"}.wide(18),
        Column{datnadz, "Дата  надз. жал."},
        Column{msnadz, "Место рассм. надз. жал., судья"}.wide(20),
        Column{resnadz, "Рез-т рассм. надз. жал."}.wide(18),
        Column{nakontr, "Контроль"},
        Column{nomeru, "Номер иска"}.wide(12),
        Column{summa, "Сумма иска"}.wide(14),
        Column{gosp, "Госпошлина"}.wide(12),
        Column{udot1, "Результат рассмотрения"}.wide(16),
        Column{ressum, "Удовлетворенно на сумму"}.wide(14),
        Column{sumbuh, "Сумма выплат по бухгалтерии"}.wide(14),
        Column{zav, "Производство по делу завершено"},
        Column{isppr, "Начато исполнительное производство"},
        Column{nomlist, "№ исполнительного листа"}.wide(14),
        Column{daper, "Дата передачи исп. листа"},
        picked(Column{koper, "ФИО судебного пристава"}.wide(20), pickers.bailiff),
        picked(Column{tekoper, "Телефон судебного пристава"}.wide(14), pickers.bailiff),
        picked(Column{status, "Статус дела"}.wide(16).sortedBy(status), pickers.status),
        picked(Column{val, "Валюта"}.wide(8), pickers.currency),
    };
}

ListLayout jourysk(const Workstation& ws)
{
    using namespace ysk;
    const Field<int>& number = registrationNumber(ws);
    // The summed fields must be named again in `.summed`, apart from their columns; each of the
    // three is also printed as a column.
    return {.name = "jourysk",
            .title = "Журнал исковых заявлений",
            .columns = {Column{number, "№"}, Column{datareg, "Дата регистрации"}, Column{nomeru, "Номер иска"},
                        Column{istez, "Истец"}, Column{otvet, "Ответчик"}, Column{naimsud, "Наименование суда"},
                        Column{ndel, "№ дела"}, Column{sodtreb, "Содержание требований"}, Column{summa, "Сумма иска"},
                        Column{gosp, "Госпошлина"}, Column{udot1, "Результат рассмотрения"},
                        Column{ressum, "Удовлетворено на сумму"}, Column{ispoln, "Исполнитель"},
                        Column{status, "Статус дела"}},
            .summed = {summa, gosp, ressum}};
}

} // namespace tarvel::claims
