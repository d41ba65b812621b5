/*
 * Describes the page of incoming documents: its columns, searches, copied fields, texts and rules.
 * incomingPage gathers these into one PageDescription, and the journal obtains columns and
 * searches through the functions stored in it, giving them the desk and the numbering.
 * incomingColumns also serves listings, which pass no desk and get the same columns without
 * working pickers. Bare names such as `nom` or `datt` are fields of namespace vx.
 */
#include "correspondence/incoming.h"

#include "correspondence/details.h"
#include "correspondence/directories.h"
#include "correspondence/pickers.h"
#include "correspondence/searches.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

namespace {

using namespace vx;

/// Tinted as every directory's column, and picking once the directory is there.
Column picked(Column column, Pick pick)
{
    // The handler is attached even for an empty Pick, so the column looks the same with or without
    // a desk; the test inside keeps an empty one from being called.
    return std::move(column).pickedBy([pick = std::move(pick)](Selection& rows) {
        if (pick)
            pick(rows);
    });
}

std::vector<SearchMode> searches(Desk& desk, const Numbering& numbering)
{
    // The caption "Отправитель" is repeated as `firstSearch` in incomingPage, so renaming it here
    // means changing it there too. The number search takes the numbering as well as the number and
    // date fields, because the form of a number depends on it.
    return {textSearch("Носитель", {nosit}),
            textSearch("Отправитель", {otpr}),
            textSearch("Получатель", {pol}),
            textSearch("Наименование", {dop5}),
            textSearch("Местонахождение", {mestonah}),
            textSearch("Номер", {nmestonah}),
            dateSearch(desk, "Дата", datt),
            textSearch("Краткое содержание", {tema}),
            textSearch("Исходящий номер", {nish}),
            dateSearch(desk, "Дата исходящего", datish),
            textSearch("Исполнитель", {dop6}),
            textSearch("Резолюция", {dop4}),
            SearchMode("На контроле", Filter(ktr)),
            dateSearch(desk, "Дата контроля", dkk),
            numberSearch(desk, nmestonah, datt, numbering)};
}

} // namespace

Columns incomingColumns(Desk* desk, const Numbering& numbering)
{
    // Takes a plain function that needs nothing but the desk. The null test comes before the
    // dereference, so a listing without a desk gets an empty Pick.
    const auto with = [desk](Pick (*make)(Desk&)) { return desk ? make(*desk) : Pick(); };
    // Does the same for lambdas, which are needed where a picker also takes target fields or a
    // kind. Many of them receive two fields, a reference number and its text, so that one choice
    // sets both, as with `nnosit` and `nosit`.
    const auto pickOf = [desk](auto make) { return desk ? make(*desk) : Pick(); };
    // The first nine columns have no explicit position; the others take 10 to 18, each once, in an
    // order that differs from this list: `tema` is listed fifteenth but has position 10. A column
    // added or removed here therefore calls for a look at all the at() values, not just at its
    // neighbours.
    return {
        Column{nmestonah, "№ Входящего"}.wide(12).sortedBy(numberOrder(nmestonah, numbering)),
        Column{datt, "Дата"}.sortedBy(datt),
        picked(Column{nosit, "Носитель"}.wide(12).sortedBy(nosit),
               pickOf([](Desk& d) { return sptnos(d, nnosit, nosit); })),
        picked(Column{tip, "Тип"}.wide(12).sortedBy(tip), pickOf([](Desk& d) { return documentTypes(d, ntip, tip); })),
        picked(Column{otpr, "Отправитель"}.wide(22).sortedBy(otpr),
               pickOf([](Desk& d) { return senders(d, notpr, otpr); })),
        Column{nish, "№ Исх."}.wide(9).sortedBy(nish),
        Column{datish, "Дата Исх."}.sortedBy(datish),
        picked(Column{pol, "Получатель"}.wide(22).sortedBy(pol), pickOf([](Desk& d) { return spsotr(d, npol, pol); })),
        picked(Column{dop5, "Наименование документа"}.wide(20).sortedBy(dop5),
               pickOf([](Desk& d) { return documentNames(d, Kind::Incoming); })),
        Column{dresol, "Дата резолюции"}.sortedBy(dresol).at(12),
        Column{nashin, "Исх. Орг-и"}.wide(9).sortedBy(nashin).at(14),
        Column{nashdat, "Дата Исх. Орг-и"}.sortedBy(nashdat).at(15),
        Column{dsnk, "Дата исполнения"}.sortedBy(dsnk).at(16),
        picked(Column{mestonah, "Местонахождение оригинала"}.wide(18).sortedBy(mestonah).at(17),
               pickOf([](Desk& d) { return spmesto(d, mestonah); })),
        picked(Column{tema, "Содержание"}.wide(30).multiline().sortedBy(tema).at(10),
               pickOf([](Desk& d) { return summaries(d, Kind::Incoming); })),
        picked(Column{dop6, "Исполнитель"}.wide(20).sortedBy(dop6).at(11),
               pickOf([](Desk& d) { return executors(d, "ispoln7", ndop6, dop6); })),
        picked(Column{dop4, "Резолюция"}.wide(18).sortedBy(dop4).at(13), with(resolutions)),
        Column{dkk, "Дата контроля"}.sortedBy(dkk).at(18),
    };
}

// The `fields` part names the columns of the table by their role, which lets code common to the
// three kinds work without knowing vx. The listing in correspondence.cpp reads its rows through
// the same part, so a change to it affects more than the journal page.
PageDescription incomingPage()
{
    // The columns function passes the desk's address, which switches the pickers on, unlike the
    // null that listings pass. `copied` leaves out the key, the number, the document's date and
    // the organisation, so a copy does not take these from its original through that list. A field
    // added to the table is not copied until it is named there. `rights` points to a member of
    // Rights, so the description can be built before any user's rights are known.
    return {
        .kind = Kind::Incoming,
        .fields = {.table = table,
                   .key = nom,
                   .counter = lastn15,
                   .number = nmestonah,
                   .date = datt,
                   .organisation = org,
                   .type = tip,
                   .name = dop5,
                   .control = ktr,
                   .controlDate = dkk,
                   .executionDate = dsnk,
                   .visibility = visibility},
        .texts = {.caption = "Входящие",
                  .addTip = "Создать новый входящий документ",
                  .copyTip = "Скопировать выделенный входящий документ",
                  .deleteTip = "Удалить выделенный входящий документ",
                  .visited = "журнал входящих документов организации ",
                  .added = "добавление входящего ",
                  .copied = "копирование входящего ",
                  .deleted = "удаление входящего ",
                  .searchName = "poiskv",
                  .searchTitle = "ПОИСК ПО ВХОДЯЩИМ",
                  .firstSearch = "Отправитель"},
        .rules = {.startsAfreshOnEntry = true, .logsVisitsOnlyBeforeACard = true},
        .parts = {.columns = [](Desk& desk, const Numbering& numbering) { return incomingColumns(&desk, numbering); },
                  .searches = searches,
                  .extendedSearch = poiskvra,
                  .details = [](RecordList& list,
                                bool isReadOnly) { return detailButtons(list, Kind::Incoming, isReadOnly); },
                  .copied = {nosit,  tip,     otpr, nish, datish, pol,      dop5, tema, dop6, dresol, dop4,
                             nashin, nashdat, dsnk, ktr,  otmet,  mestonah, dop1, dop2, dop3, dapo,   dkk},
                  .memory = {.positions = &orvx, .widths = &wvx}},
        .rights = &Rights::incoming,
    };
}

} // namespace tarvel::correspondence
