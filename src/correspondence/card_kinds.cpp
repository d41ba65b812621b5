/*
 * Declares what sets the cards of incoming, outgoing and internal documents apart. cardOf gives a
 * kind its texts, its columns and a function that lays out its fields. The card's common code
 * calls that function with a CardForm, which makes the editors and adds pickers, mail buttons and
 * the control group. The descriptions hold references to the columns of the data tables, not
 * copies, so those column objects must outlive every card.
 */
#include "correspondence/card_form.h"
#include "correspondence/card_pickers.h"
#include "correspondence/directories.h"
#include "correspondence/pickers.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

namespace {

/// Copies and sheets on one line, the pages on the next.
std::vector<Items> counts(CardForm& form, const Field<QString>& copies, const Field<QString>& sheets,
                          const Field<QString>& pages)
{
    // These are loose lines and not a finished form, so that each card can append them to its own
    // with lines().
    return {{form.field(copies, "Кол-во экземпляров").wide(6), form.field(sheets, "Кол-во листов ").wide(6)},
            {form.field(pages, "Номера страниц").wide(20)}};
}

/// A form of these lines, then those.
Form lines(std::vector<Items> first, const std::vector<Items>& then)
{
    // The first list is taken by value, so appending changes only this function's copy. The
    // incoming card's seven lines and the two from counts give a form of nine, in that order.
    first.insert(first.end(), then.begin(), then.end());
    return Form(first);
}

// The using directive stays inside the function because vx, is and vnu share column names such as
// datt, tip and mestonah, which would be ambiguous if all three were opened for the whole file.
Item incomingFields(CardForm& form)
{
    using namespace vx;
    Desk& desk = form.desk();
    // dop4 is named twice in the last line, once for the editor and once as the column whose
    // earlier texts are offered. The two must match, or the suggestions would come from another
    // column.
    const Form registration{
        {form.number("Номер Входящего").wide(16), form.field(datt, "Дата Входящего")},
        {form.picked(nosit, "Носитель", sptnos(desk, nnosit, nosit))},
        {form.picked(tip, "Тип документа", documentTypes(desk, ntip, tip))},
        {form.party(form.picked(otpr, "Отправитель", senders(desk, notpr, otpr)), Party::Sender)},
        {form.field(nish, "№ Исходящего").wide(16), form.field(datish, "Дата Исходящего")},
        {form.party(form.picked(pol, "Получатель", spsotr(desk, npol, pol)), Party::Recipient)},
        {form.picked(dop5, "Наименование документа", documentNames(desk, Kind::Incoming))},
        {form.party(form.picked(dop6, "Исполнитель", executors(desk, "ispoln7", ndop6, dop6)), Party::Executor)},
        {form.field(dapo, "Дата получения док-та исполнителем").wrapsCaption()},
        {form.field(dresol, "Дата наложения резолюции").wrapsCaption()},
        {form.withEarlierTexts(form.picked(dop4, "Резолюция", resolutions(desk)), dop4)},
    };
    // The button of showLinked stands by nashdat, but the search needs both nashin and nashdat,
    // the same pair that cardOf puts into the link. The address of period adds the periodicity
    // choice to the control group, and entering dsnk clears the control flag ktr if it is set.
    const Form answer =
        lines({{form.picked(nashin, "Наш Исх.№", sp001(desk)).wide(16)},
               {form.picked(nashdat, "Дата нашего Исходящего", sp001(desk)).wrapsCaption().beside(form.showLinked())},
               {form.picked(tema, "Краткое содержание документа", summaries(desk, Kind::Incoming))
                    .multiline(4)
                    .wrapsCaption()},
               {form.control(form.picked(dkk, "Дата контроля", sroki(desk)), &period)},
               {form.picked(mestonah, "Местонахождение", spmesto(desk, mestonah)).beside(form.note("(№ дела)"))},
               {form.execution(dsnk, "Дата исполнения")},
               {form.picked(otmet, "Отметка об исполнении", spotmet(desk)).wrapsCaption()}},
              counts(form, dop1, dop2, dop3));
    return Halves(registration, answer);
}

Item outgoingFields(CardForm& form)
{
    using namespace is;
    Desk& desk = form.desk();
    // The directories change places against the incoming card: here the recipient is picked from
    // senders and the sender from spsotr. The Party passed to the mail buttons still follows the
    // role of the field, not the directory.
    const Form registration{
        {form.number("Номер Исходящего").wide(16), form.field(datt, "Дата Исходящего")},
        {form.picked(vxnom, "№ Входящего", sp000(desk)).wide(16)},
        {form.picked(dvxo, "Дата Вх.", sp000(desk)).beside(form.showLinked())},
        {form.picked(nosit, "Носитель", sptnos(desk, nnosit, nosit))},
        {form.picked(tip, "Тип документа", documentTypes(desk, ntip, tip))},
        {form.party(form.picked(pol, "Получатель", senders(desk, npol, pol)), Party::Recipient)},
        {form.field(nvxpol, "№ входящего получателя").wide(16).wrapsCaption(), form.field(dpol, "Дата получения")},
        {form.party(form.picked(otprav, "Отправитель", spsotr(desk, notprav, otprav)), Party::Sender)},
        {form.party(form.picked(ispol, "Исполнитель", executors(desk, "ispoln", nispol, ispol)), Party::Executor)},
        {form.picked(namdok, "Наименование документа", documentNames(desk, Kind::Outgoing)).wrapsCaption()},
    };
    // The control date is a plain field here, without the sroki picker of the incoming card.
    // Entering datisp clears kon, the control column named in this kind's description.
    const Form content =
        lines({{form.picked(tema, "Содержание", summaries(desk, Kind::Outgoing)).multiline(5).copyableWhileLocked()},
               {form.picked(mestonah, "Местонахождение", spmesto(desk, mestonah))},
               {form.control(form.field(dsk, "Дата контроля"), &period)},
               {form.execution(datisp, "Дата исполнения")}},
              counts(form, dop1, dop2, dop3));
    return Halves(registration, content);
}

/// Laid out as the outgoing card, over what an internal document keeps: it names no parties to write to.
Item internalFields(CardForm& form)
{
    using namespace vnu;
    Desk& desk = form.desk();
    // No field goes through form.party, so this card has no mail buttons. vxnom is a plain extra
    // number here and takes no part in a link.
    const Form registration{
        {form.number("№ документа").wide(16), form.field(datt, "Дата")},
        {form.field(vxnom, "Доп. номер").wide(16)},
        {form.picked(nosit, "Наименование", sptnos(desk, "sptnos9", nosit))},
        {form.picked(tip, "Тип документа", documentTypes(desk, "tipdoc9", tip))},
        {form.picked(pol, "Распространяется на", senders(desk, pol)).wrapsCaption()},
        {form.picked(otprav, "Инициатор", spsotr(desk, "spsotr99", otprav))},
        {form.picked(ispol, "Исполнитель", executors(desk, "ispoln9", ispol))},
        {form.field(dapo, "Дата получения док-та исполнителем").wrapsCaption()},
    };
    // The null period leaves the control group with one line, the flag and the date, and no
    // periodicity choice.
    const Form content = lines({{form.picked(tema, "Содержание", summaries(desk, Kind::Internal)).multiline(5)},
                                {form.picked(mestonah, "Местонахождение", spmesto(desk, "spmesto9", mestonah))},
                                {form.control(form.field(dsk, "Дата контроля"), nullptr)},
                                {form.execution(datisp, "Дата исполнения")}},
                               counts(form, dop1, dop2, dop3));
    return Halves(registration, content);
}

} // namespace

// The description is returned by value, while CardForm and its handlers keep a reference to it.
// The caller must therefore hold it in a variable until the card is closed, as showDocumentCard
// does.
CardDescription cardOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming:
        // The log texts end in a space because the number is appended directly: number 15 is
        // logged as "карточка входящего № 15". The link names the kind to search, then this
        // document's own columns: nashin is compared with the outgoing number and nashdat with the
        // outgoing date.
        return {.kind = kind,
                .name = "vvodvx",
                .title = "Входящая корреспонденция",
                .opened = "карточка входящего № ",
                .viewed = "просмотр карточки входящего № ",
                .accessList = "popolz",
                .key = vx::nom,
                .number = vx::nmestonah,
                .organisation = vx::org,
                .control = vx::ktr,
                .visibility = vx::visibility,
                .link = Link{Kind::Outgoing, vx::nashin, vx::nashdat},
                .fields = incomingFields};
    case Kind::Outgoing:
        // The link is the mirror of the incoming one, from vxnom and dvxo to an incoming
        // document's number and date. This is the one kind that turns on the further recipients;
        // the others keep the default of false. The initialisers must stay in the order in which
        // CardDescription declares its members.
        return {.kind = kind,
                .name = "vvodis",
                .title = "Исходящая корреспонденция",
                .opened = "карточка исходящего № ",
                .viewed = "просмотр карточки исходящего № ",
                .accessList = "popolz1",
                .key = is::nomis,
                .number = is::nmestonah,
                .organisation = is::org,
                .control = is::kon,
                .visibility = is::visibility,
                .link = Link{Kind::Incoming, is::vxnom, is::dvxo},
                .hasFurtherRecipients = true,
                .fields = outgoingFields};
    // Internal leaves the switch for the return below, which gives the function a result on every
    // path.
    case Kind::Internal: break;
    }
    // There is no link here, so internalFields must not call showLinked(): its handler
    // dereferences the link without testing it.
    return {.kind = kind,
            .name = "vvodvn",
            .title = "Внутренние документы",
            .opened = "карточка внутреннего документа № ",
            .viewed = "просмотр карточки внутреннего документа № ",
            .accessList = "popolz2",
            .key = vnu::nomis,
            .number = vnu::nmestonah,
            .organisation = vnu::org,
            .control = vnu::kon,
            .visibility = vnu::visibility,
            .fields = internalFields};
}

} // namespace tarvel::correspondence
