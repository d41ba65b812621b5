/*
 * Builds the card on which an offer is filled in, read, mailed and printed. vvodof puts the letter
 * in one half and its handling in the other, with the fields, attachment, child lists and print
 * controls working through one Card on the caller's selection, so they act on its current row. A
 * new offer is turned to incoming before the content is built, may be switched while the card is
 * open, and has its direction written once more on closing. An existing offer shows its direction
 * locked. showOffer opens the same card on a selection of its own.
 */
#include "offers/card.h"

#include "core/error.h"
#include "core/text.h"
#include "data/oferta.h"
#include "offers/files.h"
#include "offers/mail.h"
#include "offers/offers.h"
#include "offers/pickers.h"
#include "offers/rules/card_print.h"
#include "offers/rules/register.h"
#include "screens/attachment.h"
#include "screens/card.h"
#include "screens/counting.h"
#include "screens/office_output.h"
#include "screens/period.h"
#include "screens/printing.h"
#include "screens/record_mail.h"
#include "store/kept_writes.h"
#include "ui/messages.h"
#include "ui/report.h"

namespace tarvel::offers {

namespace {

using namespace kpvx;

Item mail(Card& card, OfferParty party)
{
    // The row is read when the function is called, not when the buttons are made, so the letter
    // concerns the offer that the card stands on by then.
    return mailButtons(card.desk(), [&card, party] { return offerMail(card.desk().db, card.row(), party); });
}

Editor& party(Card& card, const Field<QString>& field, const QString& caption, Pick pick, OfferParty mailed)
{
    return card.field(field, caption).pickedBy(std::move(pick), Gesture::Click).beside(mail(card, mailed));
}

/// Writes the direction with its word. Where an offer had the other one, its parties' keys belonged to the other
/// directories: the names stay as typed, and the keys no longer claim a counterparty or an employee.
Values turned(const Row& offer, int to)
{
    const int from = offer[nvxish];
    Values values = direction(to);
    // An offer stored as incoming and turned to outgoing gets `notprav` and `npoluch` set to 0.
    // Turned to incoming again, or having no direction yet (0), it gets only what direction()
    // gives, and its keys stay.
    if (from != 0 && from != to)
        values = values + Values{{notprav, 0}, {npoluch, 0}};
    return values;
}

void turn(Selection& offers, int to)
{
    // turned() compares with the direction in the row, so the row must be fresh: an outdated one
    // could clear keys that still hold, or keep keys of the other directories.
    offers.reread();
    offers.write(turned(offers.current(), to));
}

/// The option group of a new offer.
Editor& directionChoice(Card& card)
{
    Selection& offers = card.rows();
    // A free-standing input and not a field of the card, because one choice writes several fields
    // at once. It therefore needs its own writing, its own handling of a busy file and its own
    // following of the current row, all set up below.
    Editor& choice = input<int>("Направление", incoming)
                         .options({Choice("Входящая оферта", incoming), Choice("Исходящая оферта", outgoing)})
                         .withoutCaption();
    choice.writtenBy([&offers](const Value& value) { turn(offers, fromValue<int>(value)); });
    // Chosen as a card's option is: a busy file only puts it off, turned from the direction that the offer had then.
    choice.keptWhileBusy([&offers](const Value& value, const Unwritten& what) {
        const Row offer = offers.current();
        // The values are worked out here and tied to this offer's id, so a write made later does
        // not depend on which row is current by then.
        keepChosenIn(offers, offer.id(), turned(offer, fromValue<int>(value)), what);
    });
    // Whatever is not outgoing shows as incoming, a direction of 0 included. An empty row disables
    // the choice, and so does an offer that may not be edited.
    card.fields().follow([&choice, &offers](const Row& offer) {
        choice.set(offer[nvxish] == outgoing ? outgoing : incoming);
        choice.setEnabled(offer && offers.mayEdit(offer));
    });
    return choice;
}

Item directionPart(Card& card, CardKind kind)
{
    // The locked field shows the stored word `vxish`; the option group, and with it turn(), serves
    // new offers only.
    if (kind == CardKind::Existing)
        return card.field(vxish, "Направление").locked().withoutCaption();
    return directionChoice(card);
}

/// The attached document, "filek41.docx": only a file of that name is the offer's own.
Editor& attachedDocument(Card& card)
{
    const auto stem = [](const Row& offer) { return "filek" + digits(offer[nom]); };
    // The button handlers below each capture their own copy of this object, since they run after
    // the function has returned.
    const Attachment file(card.desk(), card.rows(),
                          {.name = pdf,
                           .key = nom,
                           .folder = Folder::photos,
                           .stem = stem,
                           .fileTypes = "DOC;DOCX",
                           .viewer = ViewerRule::FileType,
                           .deletesOwnFileOnly = true});
    Binding& fields = card.fields();
    Button& erase = iconButton("x-lg", "Удалить проект договора", [file] { file.erase(); }).writes();
    Button& insert = button("Вставить", [file] { file.insert(FileSource::Disk); }).writes().withIcon("paperclip");
    Button& open = button("Открыть", [file] { file.view(); }).withIcon("eye");
    // Erasing and inserting are tied to the card being editable; opening is not, so a document can
    // still be viewed on a read-only card.
    Editor& document = card.field(pdf, "Файл проекта договора")
                           .withoutCaption()
                           .locked()
                           .beside(fields.whileEditable(erase))
                           .beside(fields.whileEditable(insert))
                           .beside(open);
    // Three buttons beside it would leave the name no room in a half of a narrow card.
    document.box()->setMinimumWidth(document.fontMetrics().horizontalAdvance(u'0') * 16);
    return document;
}

/// A button that opens one of the offer's lists, counting its rows where the settings ask for it.
Button& childButton(Card& card, const QString& caption, const QString& countedCaption, const Table& counted,
                    const Field<int>& owner, const QString& icon, std::function<void()> open)
{
    Button& shown = button(caption, std::move(open)).withIcon(icon);
    if (!card.desk().settings.loklok)
        return shown;
    // The owner field is captured by reference and used after this function returns, so callers
    // must pass a field that outlives the card, as the tables' own fields do, and not a temporary.
    // For offer 41 the count is of the rows whose owner field holds 41.
    const auto count = [&db = card.desk().db, &owner](const Row& offer) {
        return db.count(rowsWith(owner, offer[nom]));
    };
    return countingButton(shown, card.rows(), counted, count, countedCaption);
}

Item childLists(Card& card)
{
    Desk& desk = card.desk();
    Selection& offers = card.rows();
    return Flow{childButton(card, "Лист Согл-ния", "Лист согласования", kpls::table, kpls::nnn, "list-check",
                            [&desk, &offers] { ofls(desk, offers, From::Card); }),
                childButton(card, "Фото Оферты", "Фото оферты", kpfot::table, kpfot::nnn, "images",
                            [&desk, &offers] { offoto(desk, offers, From::Card); }),
                childButton(card, "Файлы Office", "Файлы Office", prdofiso::table, prdofiso::nnreg, "files",
                            [&desk, &offers] { showOfficeFiles(desk, offers); }),
                button("Оферта строкой",
                       [&desk, &offers] {
                           // Read once on the click, so that the number, the branch and the edit
                           // right come from the same row.
                           const Row offer = offers.current();
                           vibof(desk, offer[nom], offer.text(nfil).trimmed(),
                                 Access::editableIf(offers.mayEdit(offer)));
                       })
                    .withIcon("list-ul")
                    .withTip("Оферта одной строкой таблицы")};
}

Item letterPart(Card& card, CardKind kind)
{
    Desk& desk = card.desk();
    // Branch, sender and recipient go through party(), which adds mail buttons to the picker; the
    // other directory fields have the picker alone.
    return Form{
        {card.field(nom, "Регистрационный номер").locked()},
        {card.field(dat, "Дата предложения")},
        {directionPart(card, kind)},
        {card.field(mestvhod, "Наим. журн. вх/исх.")},
        {card.field(nvhod, "№ вх/исх.")},
        {card.field(nosit, "Тип носителя").pickedBy(sptnos8(desk), Gesture::Click)},
        {party(card, fi, "Филиал", spruffo(desk), OfferParty::Branch)},
        {party(card, otprav, "Отправитель", sender(desk), OfferParty::Sender)},
        {party(card, poluch, "Получатель", recipient(desk), OfferParty::Recipient)},
        {card.field(tema, "Краткое описание оферты")},
        {card.field(text, "Содержание оферты").multiline(4)},
        {card.field(klasdog, "Классификация оферты").pickedBy(predspd1(desk), Gesture::Click)},
        {card.field(vid, "Вид деятельности").pickedBy(predsvd1(desk), Gesture::Click)},
    };
}

/// One caption for the typed draft, which only some settings show, and the attached document's name under it.
Item draftContract(Card& card)
{
    const bool typed = card.desk().settings.pogena;
    // The typed field is created and bound even where the settings hide it; shownIf decides only
    // whether it appears.
    return Captioned("Проект договора", VBox{shownIf(typed, card.field(project, "Проект договора").withoutCaption()),
                                             attachedDocument(card)});
}

Item handlingPart(Card& card)
{
    Desk& desk = card.desk();
    return Form{
        {card.field(resol, "Резолюция").pickedBy(spress(desk), Gesture::Click)},
        {card.field(ktores, "Кто наложил резолюцию").pickedBy(spkress(desk), Gesture::Click)},
        {party(card, otvet1, "Исполнитель 1", predsso3(desk), OfferParty::Executor1)},
        {card.field(datot1, "Срок исполнения 1")},
        {party(card, otvet2, "Исполнитель 2", predsso4(desk), OfferParty::Executor2)},
        {card.field(datot2, "Срок исполнения 2")},
        {card.field(fdok, "Форма доклада").pickedBy(spfdok(desk), Gesture::Click)},
        {card.field(nomish, "№ Исходящего")},
        {card.field(mestoor, "Местонахождение оригинала").pickedBy(spmesto77(desk))},
        {hint("(Если уничтожен по акту,  то дата, № акта, кто сдал)")},
        {card.field(kontr, "Контроль")},
        {card.field(dkontr, "Дата контроля")},
        {card.field(ispls, "Исполнитель листа согл.")},
        {draftContract(card)},
        {childLists(card)},
    };
}

/// After a print on paper the arrows walk the offers dated in the journal's period.
void walkJournalsPeriod(Card& card)
{
    // The period is read from its stored place at each print, so a period changed since the card
    // was opened is the one walked.
    const JournalPeriod period = storedPeriod(card.desk(), lastdat9::doggod, lastdat9::dogmes);
    card.walkPeriodAfterPrint(inMonth(dat, period.year, period.month));
}

Item printing(Card& card)
{
    Desk& desk = card.desk();
    // The arrows are switched only once printReport has returned: a print that throws leaves them
    // as they were. The office output does not touch them.
    const auto onPaper = [&card](Destination to) {
        printReport(karof(card.row()), to);
        walkJournalsPeriod(card);
    };
    const auto inOffice = [&desk, &card] { showLines(desk, cardLines(card.row())); };
    return printControls(desk, "Печать карточки", onPaper, inOffice);
}

} // namespace

void vvodof(Desk& desk, Selection& offers, CardKind kind)
{
    // The notice does not end the call: the card is still built, so what follows has to cope with
    // an empty current row.
    if (!offers.current())
        notice("В выбранном интервале отсутствуют записи", 2);
    const bool isNew = kind == CardKind::New;
    Card card(desk, offers, isNew ? CardName::withTwin("vvodof", "1wp") : CardName::withTwin("vvodof1", "wp"),
              "Карточка Оферты");
    // Written before the content is built, so the card opens on an offer that already has a
    // direction. A row that may not be edited is left alone.
    if (isNew && offers.mayEditCurrent())
        turn(offers, incoming);
    const Item steps = card.stepButtons(followedBy("переход в коммерческое предложение рег. № ", nom));
    card.setContent(VBox{Halves(letterPart(card, kind), handlingPart(card)),
                         card.legend(" -  Поля с заполнением из справочников", {})},
                    {shownIf(!isNew && !desk.isRelease28(), steps),
                     card.editOnly(card.accessButton("popolzkomm", visibility)), printing(card), Stretch{},
                     card.exitButton()});
    if (isNew) {
        // Whichever way the card is closed, the direction that it shows is the offer's: one that cannot be written is
        // told.
        QObject::connect(&card, &QDialog::finished, &card, [&card, &offers] {
            attempt([&] {
                // direction() is used here and not turned(), because the offer is not changing
                // sides and the keys of its parties must stay. A direction still at 0 is stored as
                // incoming, which is what the option group showed for it. The right to edit is
                // asked again, as it may differ from when the card was opened.
                if (offers.mayEditCurrent())
                    offers.write(direction(offers.current()[nvxish] == outgoing ? outgoing : incoming));
            });
        });
    }
    card.setPreferredSize(1240);
    card.run();
}

void showOffer(Desk& desk, RowId offer)
{
    // The selection holds only the offers visible to this user, so one outside them is not found
    // by its id and ends in the error below instead of opening a card.
    Selection offers(desk.db, visibleOffers(desk), desk.access(desk.rights.offers));
    if (!offers.moveToRow(offer))
        throw Error("У Вас нет прав для доступа к данной оферте!");
    vvodof(desk, offers, CardKind::Existing);
}

} // namespace tarvel::offers
