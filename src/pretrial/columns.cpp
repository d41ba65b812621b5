/*
 * Describes a claim as columns for lists and for paper, and says what a choice from a directory
 * writes into it. The journal's print takes its columns from claimColumns, while the printed card
 * has a list of its own with longer captions. A field added to the claim therefore has to be
 * entered in both.
 */
#include "pretrial/columns.h"

#include "core/text.h"
#include "data/complaint_directories.h"
#include "data/counterparties.h"
#include "data/pretrial_claims.h"
#include "screens/picker.h"

namespace tarvel::pretrial {

using namespace preten;

Pickers pickers(Desk& desk)
{
    // One choice fills two fields together, the reference nkon and the visible name kontr, so that
    // they can't come to mean different counterparties. A blank row gives no values at all rather
    // than two blank ones.
    const auto counterparty = [](const Row& chosen) {
        return chosen ? Values{{nkon, chosen[prdspka::npor]}, {kontr, chosen[prdspka::namek]}} : Values();
    };
    const auto executor = [](const Row& chosen) {
        return chosen ? Values{{nisp, chosen[shalisp::nnn]}, {isp, chosen[shalisp::fam]}} : Values();
    };
    return {.counterparty = picking([&desk] { return desk.links.predspk1(); }, counterparty),
            .executor = picking([&desk] { return desk.links.complaintExecutor(); }, executor)};
}

Columns claimColumns(const Pickers& pickers)
{
    return {
        Column{npret, "№"}.wide(5).locked().sortedBy(npret),
        Column{datpr, "Дата"}.sortedBy(datpr),
        Column{kontr, "Контрагент"}.wide(22).sortedBy(kontr).pickedBy(pickers.counterparty),
        Column{predm, "Предмет претензии"}.wide(26).multiline(),
        Column{summa, "Сумма требований"}.wide(12),
        Column{srok, "Срок ответа"}.sortedBy(srok),
        Column{isp, "Исполнитель"}.wide(14).pickedBy(pickers.executor),
        Column{result, "Результат"}.wide(18).multiline(),
        Column{zakr, "Закрыта"},
    };
}

ListLayout jourpret()
{
    // The columns are taken without pickers, since paper has nothing to fill in; summa is the one
    // column that is totalled.
    return {.name = "jourpret", .title = "Журнал претензий", .columns = claimColumns(), .summed = {summa}};
}

ListLayout karpret()
{
    return {.name = "karpret",
            .title = "Карточка претензии",
            .columns = {Column{npret, "№ претензии"}, Column{datpr, "Дата претензии"}, Column{kontr, "Контрагент"},
                        Column{predm, "Предмет претензии"}, Column{summa, "Сумма требований"},
                        Column{srok, "Срок ответа"}, Column{isp, "Исполнитель"},
                        Column{result, "Результат рассмотрения"}, Column{zakr, "Претензия закрыта"}},
            .orientation = paper::Orientation::Portrait};
}

} // namespace tarvel::pretrial
