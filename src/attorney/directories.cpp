/*
 * Describes the directories that a power of attorney is filled from, apart from the branches, and
 * the dialog with the organisation's own details. Most functions build a `Directory` and hand it
 * to `picking`, which gives a `Pick` that writes into a record, or to `pick`, which returns the
 * chosen row. Senders and recipients are two screens over the same rows of `post`, so a change
 * made in one shows in the other. A `Pick` is used after the function that made it has returned,
 * so its callbacks keep copies of local values.
 */
#include "attorney/directories.h"

#include "attorney/attorney.h"
#include "attorney/rules/entries.h"
#include "screens/employee_picker.h"
#include "screens/picker.h"
#include "screens/printing.h"
#include "ui/binding.h"
#include "ui/dialog.h"

namespace tarvel::attorney {

namespace {

Column declined(const Field<QString>& nominative, const QString& header)
{
    // Once the cell is done, the row is written with what `caseDefaults` makes of it and this
    // nominative field. The capture is a reference, so pass a field that lasts as long as the
    // program, as `faml` and `dol` do.
    const Pick fill = [&nominative](Selection& holders) { holders.write(caseDefaults(holders.current(), nominative)); };
    return Column{nominative, header}.wide(28).onDone(fill);
}

Columns holderColumns()
{
    using namespace spfldov;
    return {
        Column{nl, "№"}.hidden(),
        declined(faml, "ФИО получателя"),
        declined(dol, "Должность получателя"),
        Column{pass, "Серия, № паспорта"}.wide(13),
        Column{kemvid, "Кем выдан"}.wide(30),
        Column{kogdavid, "Когда выдан"},
        Column{ntel, "№ телефона"}.wide(16),
        Column{mesto, "Место жительства"}.wide(36),
        Column{rodfam, "ФИО (родительный падеж)"}.wide(28),
        Column{datfam, "ФИО (дательный падеж)"}.wide(28),
        Column{roddol, "Должность (родит. падеж)"}.wide(26),
        Column{datdol, "Должность (дат. падеж)"}.wide(26),
        Column{krafam, "ФИО получателя для подписи"},
        Column{krafamrod, "ФИО получателя для подписи родит. падеж"},
        Column{krafamdat, "ФИО получателя для подписи дат. падеж"},
    };
}

/// The senders' screen and its twin over the same rows for the recipients of outgoing documents.
struct Correspondents {
    QString name;
    QString title;
    QString logText;
    QString printTitle;
};

Items correspondentButtons(RecordList& list, const QString& printTitle)
{
    Desk& desk = list.desk();
    // The picker can give no row or an empty one. Both become `nullopt`, so no sender is made from
    // a row without data.
    const auto counterparty = [&desk] {
        const std::optional<Row> chosen = desk.links.predspk7();
        return chosen && *chosen ? chosen : std::nullopt;
    };
    const auto sender = [&desk](const Row& counterparty) { return senderFromCounterparty(desk.db, counterparty); };
    // Prints the query that the list has at the press, with the columns of the screen, so paper
    // and screen agree.
    const auto print = [&](Destination destination) {
        printList(desk, {.name = "postspis", .title = printTitle, .columns = list.columns()}, list.rows().query(),
                  destination);
    };
    return {addCounterpartyButton(list, counterparty, sender), printControls("Печать", print)};
}

Directory correspondents(Desk& desk, const Correspondents& screen)
{
    // `printTitle` is copied into the step because `screen` is a temporary of the caller and is
    // gone when the step runs. `desk` may be held by reference, as it outlives the directory.
    return {
        .name = screen.name,
        .title = screen.title,
        .rows = from(post::table).orderedBy(post::post),
        .columns = {Column{post::post, "Организация, ФИО"}.wide(28),
                    Column{post::email, "E-mail"}.wide(24).inert(desk.user.neppa), Column{post::adr, "Адрес"}.wide(40),
                    Column{post::tel, "Телефон"}.wide(17)},
        .search = anyContains({post::post, post::email}),
        .logText = screen.logText,
        .newRow = [&desk] { return blankSender(desk.db); },
        .deletion = {.noMovesOn = true},
        .steps = {placing(&Frame::buttons, [printTitle = screen.printTitle](
                                               RecordList& list) { return correspondentButtons(list, printTitle); })},
    };
}

Directory senders(Desk& desk, const QString& name)
{
    return correspondents(
        desk, {name, "Справочник Отправителей", "справочник организаций - отправителей", "Справочник отправителей"});
}

} // namespace

Pick fldov(Desk& desk)
{
    // A callable, not a number: the next code is worked out at each adding. A number taken here
    // would be given to every holder added while the directory is open.
    const auto numbered = withNextCode(desk.db, spfldov::nl);
    // A holder taken from the employees gets its number in the same way as one typed by hand, so
    // the two ways of adding share one sequence.
    const auto fromEmployee = [numbered](const Row& employee) {
        return numbered() + holderFromEmployee(employee, employeeName(employee));
    };
    const Directory holders{
        .name = "fldov",
        .title = "Справочник Получателей доверенностей",
        .rows = from(spfldov::table).orderedBy(spfldov::faml),
        .columns = holderColumns(),
        .search = anyContains({spfldov::faml, spfldov::dol}),
        .searchCaptioned = false,
        .logText = "справочник получателей доверенностей",
        .newRow = numbered,
        .deletion = {.noMovesOn = true},
        .steps = {placing(
            &Frame::buttons,
            [=](RecordList& list) { return Items{addEmployeeButton(list, "Из справочника", fromEmployee)}; })},
    };
    // Choosing a holder fills a group of fields in the record, as `holderValues` lays down, and
    // not only the name in the field that opened the directory.
    return picking(desk, holders, holderValues);
}

Pick organisationPicker(Desk& desk, const QString& name)
{
    // The number is stored as text. For an empty row it is left empty, as the number of a missing
    // row would say nothing.
    return picking(desk, senders(desk, name), [](const Row& sender) {
        return Values{{dover::notkg, sender ? digits(sender[post::nfam]) : QString()},
                      {dover::otkg, sender[post::post]}};
    });
}

std::optional<Row> sppost(Desk& desk)
{
    return pick(desk, senders(desk, "sppost"));
}

std::optional<Row> sppost1(Desk& desk)
{
    // Only the screen's name and its captions differ from the senders; rows, columns, search and
    // the way of adding are the same.
    return pick(desk, correspondents(desk, {"sppost1", "Справочник Получателей", "справочник организаций - получателей",
                                            "Справочник получателей"}));
}

Pick sptov(Desk& desk)
{
    const Directory goods{
        .name = "sptov",
        .title = "Справочник Товарно-материальных ценностей",
        .rows = tovar::table,
        .columns = {Column{tovar::ntov, "№"}.wide(6), Column{tovar::tov, "Товарно-материальная ценность"}.wide(56)},
        .logText = "справочник товарно-материальных ценностей",
        .deletion = {.noMovesOn = true},
    };
    // Only the name goes into the line. Its `ntovar` is the line's place in the document and has
    // nothing to do with `ntov` here.
    return picking(desk, goods, {{sdov::tovar, tovar::tov}});
}

void org(Desk& desk)
{
    Dialog dialog("org", "Наша организация");
    // Users who only read get the same dialog with a selection that cannot be edited, so the right
    // is kept here and not field by field.
    Selection own(desk.db, orgas::table, Access::editableIf(!desk.user.onlyReads()));
    // The binding works on `own`, so `own` is declared first and both stay alive until `run`
    // returns.
    Binding fields(own, desk.marks());
    Button& set = dialog.acceptButton("Установить");
    dialog.setContent(Form{{fields.field(orgas::org, "Наименование")},
                           {fields.field(orgas::adrorg, "Адрес организации")},
                           {fields.field(orgas::gendir, "Руководитель организации")},
                           {fields.field(orgas::glavbuh, "Руководитель бухгалтерии")},
                           {fields.field(orgas::inn, "ИНН")},
                           {fields.field(orgas::rschet, "р/счет")},
                           {fields.field(orgas::korschet, "корр/счет")}},
                      {set});
    dialog.removeCloseBox(set);
    dialog.setPreferredSize(680);
    dialog.run();
}

} // namespace tarvel::attorney
