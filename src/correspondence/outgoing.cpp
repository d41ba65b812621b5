/*
 * Describes the journal page of outgoing documents: its columns, searches, texts and copying
 * rules. outgoingPage hands these over as data and functions, and correspondencePage makes the
 * list from them, calling the columns function at once and searches when it builds the search
 * button. The field names come from the namespace is, so the same short names as on the internal
 * page mean other fields here.
 */
#include "correspondence/outgoing.h"

#include "correspondence/details.h"
#include "correspondence/directories.h"
#include "correspondence/pickers.h"
#include "correspondence/searches.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

namespace {

using namespace is;

/// Tinted as every directory's column, and picking once the directory is there.
Column picked(Column column, Pick pick)
{
    // The Pick is moved into the wrapper, which lives as long as the column's picker. Choosing in
    // a column made without a desk does nothing, because the empty Pick is tested before the call.
    return std::move(column).pickedBy([pick = std::move(pick)](Selection& rows) {
        if (pick)
            pick(rows);
    });
}

// "Получатель" matches when any one of its five fields contains the text, so a row may be found by
// a further recipient while its column shows only pol. "Носитель" likewise searches nosit, which
// has no column on this page. The screen's first mode is chosen by caption through firstSearch, so
// renaming "Получатель" here means changing it in outgoingPage too.
std::vector<SearchMode> searches(Desk& desk, const Numbering& numbering)
{
    return {textSearch("Носитель", {nosit}),
            textSearch("Получатель", {pol, doppol1, doppol2, doppol3, doppol4}),
            textSearch("Отправитель", {otprav}),
            textSearch("Исполнитель", {ispol}),
            textSearch("Наименование документа", {namdok}),
            textSearch("Содержание", {tema}),
            textSearch("Местонахождение", {mestonah}),
            textSearch("Номер", {nmestonah}),
            dateSearch(desk, "Дата", datt),
            SearchMode("На контроле", Filter(kon)),
            dateSearch(desk, "Дата контроля", dsk),
            numberSearch(desk, nmestonah, datt, numbering)};
}

} // namespace

// The pickers for type, recipient, sender and executor get a code field beside the name. Messages
// to a party look up its address by npol, notprav or nispol together with the name, so a picker
// without the code would leave only the name to tell namesakes apart.
Columns outgoingColumns(Desk* desk, const Numbering& numbering)
{
    // Both branches have to give a Pick, and the empty one stands for a missing desk, which is
    // then never dereferenced.
    const auto pickOf = [desk](auto make) { return desk ? make(*desk) : Pick(); };
    return {
        Column{nmestonah, "№ Исходящего"}.wide(12).sortedBy(numberOrder(nmestonah, numbering)),
        Column{datt, "Дата"}.sortedBy(datt),
        Column{vxnom, "№ Вход."}.wide(10).sortedBy(vxnom),
        picked(Column{namdok, "Наименование документа"}.wide(22).sortedBy(namdok),
               pickOf([](Desk& d) { return documentNames(d, Kind::Outgoing); })),
        picked(Column{tip, "Тип"}.wide(12).sortedBy(tip), pickOf([](Desk& d) { return documentTypes(d, ntip, tip); })),
        picked(Column{pol, "Получатель"}.wide(22).sortedBy(pol), pickOf([](Desk& d) { return senders(d, npol, pol); })),
        picked(Column{otprav, "Отправитель"}.wide(18).sortedBy(otprav),
               pickOf([](Desk& d) { return spsotr(d, notprav, otprav); })),
        picked(Column{ispol, "Исполнитель"}.wide(18).sortedBy(ispol),
               pickOf([](Desk& d) { return executors(d, "ispoln", nispol, ispol); })),
        picked(Column{tema, "Содержание"}.wide(30).multiline().sortedBy(tema).withoutMenu(),
               pickOf([](Desk& d) { return summaries(d, Kind::Outgoing); })),
        picked(Column{mestonah, "Местонахождение оригинала"}.wide(18).sortedBy(mestonah),
               pickOf([](Desk& d) { return spmesto(d, mestonah); })),
        Column{dsk, "Дата контроля"}.sortedBy(dsk).withoutMenu(),
        Column{nvxpol, "№ вход. получателя"}.wide(10).sortedBy(nvxpol).withoutMenu(),
        Column{dpol, "Дата получения"}.sortedBy(dpol).withoutMenu(),
    };
}

// A copy keeps the source's date through CopyDate::Source, while its key comes from the counter
// lastn16 and its number from the numbering. As the codes are not copied, a copy's parties are
// looked up by name for messages until they are picked again. A field added to the table reaches
// copies only when it is listed in copied.
PageDescription outgoingPage()
{
    // The rights member is a pointer into Rights, applied to the user's own rights when the page
    // is made; if that section is not open, the page is disabled and its query returns no rows.
    return {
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
                  .deleted = "удаление исходящего ",
                  .searchName = "poiski",
                  .searchTitle = "ПОИСК ПО ИСХОДЯЩИМ",
                  .firstSearch = "Получатель"},
        .rules = {.copyDate = PageRules::CopyDate::Source},
        .parts = {.columns = [](Desk& desk, const Numbering& numbering) { return outgoingColumns(&desk, numbering); },
                  .searches = searches,
                  .extendedSearch = poiskira,
                  .details = [](RecordList& list,
                                bool isReadOnly) { return detailButtons(list, Kind::Outgoing, isReadOnly); },
                  // Neither the codes, the further recipients, the periodicity nor the files.
                  .copied = {vxnom, dvxo, nosit, tip, namdok, tema, pol, otprav, ispol, mestonah, kon, dsk, datisp,
                             dop1, dop2, dop3, nvxpol, dpol},
                  .memory = {.positions = &oris, .widths = &wis}},
        .rights = &Rights::outgoing,
    };
}

} // namespace tarvel::correspondence
