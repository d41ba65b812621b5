#include "correspondence/outgoing.h"

#include "correspondence/details.h"
#include "correspondence/directories.h"
#include "correspondence/number_interval.h"
#include "correspondence/pickers.h"
#include "correspondence/rules/outgoing_filters.h"
#include "correspondence/searches.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

namespace {

using namespace is;

/// Numbers without prefix and suffix are their counters alone, so they sort by value: 2 before 10.
Order numberOrder(const Numbering& numbering)
{
    if (numbering.prefix.isEmpty() && numbering.suffix.isEmpty())
        return Order(asNumber(nmestonah)).then(nmestonah);
    return Order(nmestonah);
}

Columns columns(Desk& desk, const Numbering& numbering)
{
    return {
        Column{nmestonah, "№ Исходящего"}.wide(12).sortedBy(numberOrder(numbering)),
        Column{datt, "Дата"}.sortedBy(datt),
        Column{vxnom, "№ Вход."}.wide(10).sortedBy(vxnom),
        Column{namdok, "Наименование документа"}.wide(22).sortedBy(namdok).pickedBy(
            documentNames(desk, Kind::Outgoing)),
        Column{tip, "Тип"}.wide(12).sortedBy(tip).pickedBy(documentTypes(desk, "tipdoc1", tip, &ntip)),
        Column{pol, "Получатель"}.wide(22).sortedBy(pol).pickedBy(correspondents(desk, pol, &npol)),
        Column{otprav, "Отправитель"}.wide(18).sortedBy(otprav).pickedBy(employees(desk, "spsotr1", otprav, &notprav)),
        Column{ispol, "Исполнитель"}.wide(18).sortedBy(ispol).pickedBy(executors(desk, "ispoln", ispol, &nispol)),
        Column{tema, "Содержание"}.wide(30).multiline().sortedBy(tema).pickedBy(summaries(desk, Kind::Outgoing)),
        Column{mestonah, "Местонахождение оригинала"}.wide(18).sortedBy(mestonah).pickedBy(
            locations(desk, "spmesto1", mestonah)),
        Column{dsk, "Дата контроля"}.sortedBy(dsk),
        Column{nvxpol, "№ вход. получателя"}.wide(10).sortedBy(nvxpol),
        Column{dpol, "Дата получения"}.sortedBy(dpol),
    };
}

std::vector<SearchMode> searches(RecordList& page, const Numbering& numbering)
{
    Desk& desk = page.desk();
    return {
        SearchMode("Получатель", Search::narrowing(recipientContains)),
        SearchMode("Носитель", nosit),
        SearchMode("Отправитель", otprav),
        SearchMode("Исполнитель", ispol),
        SearchMode("Наименование документа", namdok),
        SearchMode("Содержание", tema),
        SearchMode("Местонахождение", mestonah),
        SearchMode("Номер", nmestonah),
        SearchMode::dates("Дата", desk, {datt}),
        SearchMode("На контроле", kon),
        SearchMode::dates("Дата контроля", desk, {dsk}),
        numberInterval(desk, nmestonah, datt, numbering),
        SearchMode::asking("Расширенный поиск", [&desk] { return poiskira(desk); }),
    };
}

} // namespace

const PageDescription& outgoingPage()
{
    static const PageDescription page{
        .kind = Kind::Outgoing,
        .fields = {.table = table,
                   .key = nomis,
                   .counter = lastn16,
                   .number = nmestonah,
                   .date = datt,
                   .organisation = org,
                   .type = tip,
                   .name = namdok,
                   .control = kon,
                   .controlDate = dsk,
                   .executionDate = datisp,
                   .visibility = visibility},
        .texts = {.caption = "Исходящие",
                  .addTip = "Создать новый исходящий документ",
                  .copyTip = "Скопировать выделенный исходящий документ",
                  .deleteTip = "Удалить выделенный исходящий документ",
                  .visited = "журнал исходящих документов организации ",
                  .added = "добавление исходящего ",
                  .copied = "копирование исходящего ",
                  .deleted = "удаление исходящего "},
        .rules = {.copyDate = PageRules::CopyDate::Source,
                  .keepsFilterAfterAdding = true,
                  .typeMatch = PageRules::TypeMatch::Equals,
                  .startsAfreshOnEntry = false},
        .parts = {.columns = columns,
                  .searches = searches,
                  .details = [](RecordList& page,
                                bool isReadOnly) { return detailButtons(page, Kind::Outgoing, isReadOnly); },
                  // Not the codes, the further recipients, the periodicity nor the files.
                  .copied = {vxnom, dvxo, nosit, tip, namdok, tema, pol, otprav, ispol, mestonah, kon, dsk, datisp,
                             dop1, dop2, dop3, nvxpol, dpol},
                  .memory = {.positions = &oris, .widths = &wis}},
        .rights = &Rights::outgoing,
    };
    return page;
}

} // namespace tarvel::correspondence
