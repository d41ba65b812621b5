/*
 * Describes the journal page of internal documents for the page code that all three kinds of
 * document share. internalPage bundles the table's fields, the texts, the rules and the parts;
 * correspondencePage calls its columns function when the page is made, and the page's search
 * button calls searches to fill the search screen. Both get the page's Numbering, since sorting by
 * number and searching an interval of numbers depend on how the numbers are written.
 */
#include "correspondence/internal.h"

#include "correspondence/details.h"
#include "correspondence/directories.h"
#include "correspondence/pickers.h"
#include "correspondence/searches.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

namespace {

using namespace vnu;

/// Tinted as every directory's column, and picking once the directory is there.
Column picked(Column column, Pick pick)
{
    // pickedBy is called even for an empty Pick, so a column made without a desk still counts as
    // one with a picker; the test keeps the empty Pick from being called.
    return std::move(column).pickedBy([pick = std::move(pick)](Selection& rows) {
        if (pick)
            pick(rows);
    });
}

// dateSearch names its range after the caption, so the two date modes need different captions.
// "Номер" looks for the typed text anywhere in the number, so 12 also finds 112, while
// numberSearch takes a span of counted numbers within one year.
std::vector<SearchMode> searches(Desk& desk, const Numbering& numbering)
{
    return {textSearch("Наименование", {nosit}),
            textSearch("Распространяется на", {pol}),
            textSearch("Инициатор", {otprav}),
            textSearch("Исполнитель", {ispol}),
            textSearch("Содержание", {tema}),
            textSearch("Местонахождение", {mestonah}),
            textSearch("Номер", {nmestonah}),
            dateSearch(desk, "Дата", datt),
            dateSearch(desk, "Дата контроля", dsk),
            SearchMode("На контроле", Filter(kon)),
            numberSearch(desk, nmestonah, datt, numbering)};
}

} // namespace

// When the numbering has no prefix and no suffix, numberOrder sorts by value, 2 before 10; with
// either of them it sorts as text, and A-10 comes before A-2.
Columns internalColumns(Desk* desk, const Numbering& numbering)
{
    // Without a desk, make is not called at all, so the pickers below can take the desk by
    // reference.
    const auto pickOf = [desk](auto make) { return desk ? make(*desk) : Pick(); };
    // The internal documents keep the names alone.
    return {
        Column{nmestonah, "№ документа"}.wide(12).sortedBy(numberOrder(nmestonah, numbering)),
        Column{datt, "Дата"}.sortedBy(datt),
        Column{vxnom, "Доп. номер"}.wide(10).sortedBy(vxnom),
        picked(Column{nosit, "Наименование"}.wide(22).sortedBy(nosit),
               pickOf([](Desk& d) { return sptnos(d, "sptnos9", nosit); })),
        picked(Column{tip, "Тип документа"}.wide(14).sortedBy(tip),
               pickOf([](Desk& d) { return documentTypes(d, "tipdoc9", tip); })),
        picked(Column{pol, "Распространяется на"}.wide(20).sortedBy(pol),
               pickOf([](Desk& d) { return senders(d, pol); })),
        picked(Column{otprav, "Инициатор"}.wide(18).sortedBy(otprav),
               pickOf([](Desk& d) { return spsotr(d, "spsotr99", otprav); })),
        picked(Column{ispol, "Исполнитель"}.wide(18).sortedBy(ispol),
               pickOf([](Desk& d) { return executors(d, "ispoln9", ispol); })),
        picked(Column{tema, "Содержание"}.wide(30).multiline().sortedBy(tema).withoutMenu(),
               pickOf([](Desk& d) { return summaries(d, Kind::Internal); })),
        picked(Column{mestonah, "Местонахождение"}.wide(18).sortedBy(mestonah),
               pickOf([](Desk& d) { return spmesto(d, "spmesto9", mestonah); })),
        Column{dsk, "Дата контроля"}.sortedBy(dsk).withoutMenu(),
    };
}

// A copied document takes the fields in copied, trimmed, then a key and number of its own. The
// date datt is left out of that list because CopyDate::Source already brings it over. With
// BeginsWith, filtering by the type "Приказ" also shows "Приказ по кадрам".
PageDescription internalPage()
{
    // The log texts end in a blank because a number or the organisation's name is appended:
    // copying 15 as 16 logs "копирование внутреннего 15, новый номер 16".
    return {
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
                  .deleted = "удаление внутреннего документа ",
                  .searchName = "poiskn",
                  .searchTitle = "ПОИСК ПО ВНУТРЕННИМ",
                  .firstSearch = "Наименование"},
        .rules = {.copyDate = PageRules::CopyDate::Source,
                  .keepsFilterAfterAdding = false,
                  .typeMatch = PageRules::TypeMatch::BeginsWith},
        .parts = {
            .columns = [](Desk& desk, const Numbering& numbering) { return internalColumns(&desk, numbering); },
            .searches = searches,
            .extendedSearch = poiskvn1,
            .details = [](RecordList& list,
                          bool isReadOnly) { return detailButtons(list, Kind::Internal, isReadOnly); },
            .copied = {vxnom, tip, pol, otprav, ispol, nosit, tema, mestonah, dsk, kon, dop1, dop2, dop3, dapo, datisp},
            .memory = {.positions = &orvn, .widths = &wvn}},
        .rights = &Rights::internal,
    };
}

} // namespace tarvel::correspondence
