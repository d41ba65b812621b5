#include "correspondence/internal.h"

#include "correspondence/details.h"
#include "correspondence/directories.h"
#include "correspondence/number_interval.h"
#include "correspondence/pickers.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

namespace {

using namespace vnu;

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
        Column{nmestonah, "№ документа"}.wide(12).sortedBy(numberOrder(numbering)),
        Column{datt, "Дата"}.sortedBy(datt),
        Column{vxnom, "Доп. номер"}.wide(10).sortedBy(vxnom),
        Column{nosit, "Наименование"}.wide(22).sortedBy(nosit).pickedBy(media(desk, "sptnos9", nosit)),
        Column{tip, "Тип документа"}.wide(14).sortedBy(tip).pickedBy(documentTypes(desk, "tipdoc9", tip)),
        Column{pol, "Распространяется на"}.wide(20).sortedBy(pol).pickedBy(correspondents(desk, pol)),
        Column{otprav, "Инициатор"}.wide(18).sortedBy(otprav).pickedBy(employees(desk, "spsotr99", otprav)),
        Column{ispol, "Исполнитель"}.wide(18).sortedBy(ispol).pickedBy(executors(desk, "ispoln9", ispol)),
        Column{tema, "Содержание"}.wide(30).multiline().sortedBy(tema).pickedBy(summaries(desk, Kind::Internal)),
        Column{mestonah, "Местонахождение"}.wide(18).sortedBy(mestonah).pickedBy(locations(desk, "spmesto9", mestonah)),
        Column{dsk, "Дата контроля"}.sortedBy(dsk),
    };
}

std::optional<Filter> extendedSearch()
{
    ExtendedSearch search("poiskvnr");
    search.range<Date>("Дата регистрации", datt);
    search.range<Date>("Дата получения исполнителем", dapo);
    search.range<Date>("Дата контроля", dsk);
    search.range<Date>("Дата исполнения", datisp);
    search.startColumn();
    search.text("Тип документа", tip);
    search.text("Распространяется на", pol);
    search.text("Инициатор", otprav);
    search.text("Исполнитель", ispol);
    search.text("Наименование", nosit);
    search.text("Местонахождение", mestonah);
    search.text("Содержание", tema);
    return search.ask();
}

std::vector<SearchMode> searches(RecordList& page, const Numbering& numbering)
{
    Desk& desk = page.desk();
    return {
        SearchMode("Наименование", nosit),
        SearchMode("Распространяется на", pol),
        SearchMode("Инициатор", otprav),
        SearchMode("Исполнитель", ispol),
        SearchMode("Содержание", tema),
        SearchMode("Местонахождение", mestonah),
        SearchMode("Номер", nmestonah),
        SearchMode::dates("Дата", desk, {datt}),
        SearchMode::dates("Дата контроля", desk, {dsk}),
        SearchMode("На контроле", kon),
        numberInterval(desk, nmestonah, datt, numbering),
        SearchMode::asking("Расширенный поиск", extendedSearch),
    };
}

} // namespace

const PageDescription& internalPage()
{
    static const PageDescription page{
        .kind = Kind::Internal,
        .fields = {.table = table,
                   .key = nomis,
                   .counter = lastn19,
                   .number = nmestonah,
                   .date = datt,
                   .organisation = org,
                   .type = tip,
                   .name = nosit,
                   .control = kon,
                   .controlDate = dsk,
                   .executionDate = datisp,
                   .visibility = visibility},
        .texts = {.caption = "Внутренние",
                  .addTip = "Создать новый внутренний документ",
                  .copyTip = "Скопировать выделенный внутренний документ",
                  .deleteTip = "Удалить выделенный внутренний документ",
                  .visited = "журнал внутренних документов организации ",
                  .added = "добавление внутреннего документа ",
                  .copied = "копирование внутреннего ",
                  .deleted = "удаление внутреннего документа "},
        .rules = {.copyDate = PageRules::CopyDate::Source,
                  .keepsFilterAfterAdding = false,
                  .typeMatch = PageRules::TypeMatch::BeginsWith,
                  .startsAfreshOnEntry = false},
        .parts = {.columns = columns,
                  .searches = searches,
                  .details = [](RecordList& page,
                                bool isReadOnly) { return detailButtons(page, Kind::Internal, isReadOnly); },
                  .copied = {vxnom, tip, pol, otprav, ispol, nosit, tema, mestonah, dsk, kon, dop1, dop2, dop3, dapo,
                             datisp},
                  .memory = {.positions = &orvn, .widths = &wvn}},
        .rights = &Rights::internal,
    };
    return page;
}

} // namespace tarvel::correspondence
