/*
 * Shows and edits one power of attorney on one of two cards, legal or accounting, and marks powers
 * as returned. `showCard` picks the card by the current record; each card declares through `suits`
 * which records it can show, and its result says whether it was left for a record of the other
 * kind. Both cards work on the caller's `Selection`, so stepping moves that selection too. The
 * helpers at the top build the fields that the cards share, and both cards mark a return through
 * `markReturned`.
 */
#include "attorney/cards.h"

#include "attorney/attorney.h"
#include "attorney/directories.h"
#include "attorney/mail.h"
#include "attorney/rules/entries.h"
#include "attorney/rules/form_m2.h"
#include "attorney/rules/records.h"
#include "attorney/rules/wording.h"
#include "core/error.h"
#include "screens/card.h"
#include "screens/file_slot.h"
#include "screens/office_output.h"
#include "screens/printing.h"
#include "screens/record_mail.h"
#include "store/period_order.h"

namespace tarvel::attorney {

namespace {

using namespace dover;

// What the two cards have in common.

Item mailTo(Card& card, RecordMail (*party)(const Store&, const Row&))
{
    // `party` is asked when the mail is wanted, not when the card is built, so it gets the record
    // that the card has stepped to by then.
    return mailButtons(card.desk(), [&card, party] { return party(card.desk().db, card.row()); });
}

Editor& holder(Card& card, const QString& caption)
{
    return card.field(fam, caption).required().pickedBy(fldov(card.desk())).beside(mailTo(card, mailToHolder));
}

Editor& organisation(Card& card, const QString& caption)
{
    return card.field(otkg, caption).required().pickedBy(organisationPicker(card.desk()));
}

Editor& branch(Card& card)
{
    return card.field(fil, "Филиал").pickedBy(spfil(card.desk()), Gesture::Click).beside(mailTo(card, mailToBranch));
}

Editor& agreedCopy(Card& card, const SourceChoice& source)
{
    // Both copies go to the same folder, and the prefix keeps them apart: number 17 has the names
    // "file17" here and "filep17" for the signed copy. Changing a prefix would separate the
    // records from files already stored.
    const FileField file{pdf, ndov, Folder::dover, followedBy("file", ndov)};
    return fileSlot(card.desk(), card.fields(), file, "Согласованная доверенность", source);
}

Editor& signedCopy(Card& card, const SourceChoice& source)
{
    const FileField file{pdf1, ndov, Folder::dover, followedBy("filep", ndov)};
    return fileSlot(card.desk(), card.fields(), file, "Подписанная доверенность", source);
}

Item returning(Card& card, Logged logged)
{
    // The button marks the return in the card's own selection, so the two fields beside it belong
    // to the same record.
    Button& mark = button("Возврат", [&card, logged] { markReturned(card.desk(), card.rows(), logged); }).writes();
    return HBox{card.field(kl0, "Возврат"), card.field(dvos, "Дата возврата"),
                card.fields().whileEditable(mark.withIcon("check-lg").withTip("Отметить возврат сегодняшним числом")),
                Stretch{}};
}

Items footer(Card& card, const Item& print, Card::WhenIncomplete policy)
{
    // Stepping between records is not offered in release 28, so there a card has no step buttons
    // to hand over with.
    return {shownIf(!card.desk().isRelease28(), card.stepButtons(followedBy("переход в доверенность № ", ndov))), print,
            card.accessButton("popolzdov", visibility), Stretch{}, card.exitButton(policy)};
}

// The legal card.

void printdov(Desk& desk, const Row& record)
{
    showFilledTemplate(desk, "Доверенность № " + record.text(ndov), "printdov", legalDocumentFields(desk, record));
}

bool legalCard(Desk& desk, Selection& records, const QString& name)
{
    Card card(desk, records, CardName::withTwin(name), "Карточка доверенности");
    // The exact opposite of the accounting card's test, so each record suits one of the two cards
    // and `showCard` has a card for it.
    card.suits(std::not_fn(isAccounting));
    // One choice serves both file slots, so it is made before them and stands once in the form,
    // below them.
    SourceChoice& source = sourceChoice(card.fields());
    const Form content{
        {card.field(ndov, "№ Доверенности").locked(),
         HBox{card.field(dopnom, "Доп. №"), card.field(blank, "Номер бланка")}},
        {card.field(datdov, "Дата выдачи доверенности").required(),
         HBox{card.field(podat, "По какую дату действительна доверенность").required(), Stretch{}}},
        {holder(card, "На кого выдана доверенность")},
        {card.field(urot, "Содержание доверенности").multiline(5)},
        {organisation(card, "Организация")},
        {card.field(schet, "Основание").required()},
        {branch(card)},
        {agreedCopy(card, source)},
        {signedCopy(card, source)},
        {source},
        {returning(card, desk.isRelease28() ? Logged::No : Logged::Yes)},
        {card.field(nevoz, "Почему невозврат").multiline(2)},
    };
    // Reads the row at the press, so that the record on screen is printed after stepping. The
    // captured locals last long enough because `run` returns before they end.
    Button& print = button("Печать", [&] { printdov(desk, card.row()); }).withIcon("printer");
    card.setContent(VBox{content, card.legend()}, footer(card, print, Card::WhenIncomplete::Close));
    card.setPreferredSize(920);
    return card.run();
}

// The accounting card.

Item goodsLines(Card& card)
{
    Desk& desk = card.desk();
    RecordList& list =
        recordList(desk, sdov::table, {},
                   {Column{sdov::ntovar, "№"}.wide(4), Column{sdov::tovar, "Товар"}.wide(40).pickedBy(sptov(desk)),
                    Column{sdov::edizm, "Ед.Изм."}.wide(8), Column{sdov::kol, "Количество (прописью)"}.wide(24)});
    // The lines are a table of their own, so the lock on the record does not cover them by itself.
    // They may be changed only while the power of attorney may.
    list.rows().lockRows([&card](const Row&) { return !card.rows().mayEditCurrent(); });
    // The query changes only when the number does: going from 17 to 18 loads other lines, while a
    // change to another field of 17 leaves the list and its cursor alone. Starting from -1 makes
    // the first record load its lines too. After the exchange `shown` already holds the new
    // number, which the filter uses.
    card.fields().follow([&list, shown = -1](const Row& record) mutable {
        if (std::exchange(shown, record[ndov]) != record[ndov])
            list.rows().show(sdov::ndov1 == shown);
    });

    // The line is composed inside the callback, from the record that is current when the button is
    // pressed.
    const auto add = [&] { list.appendAndType([&] { return nextGoodsLine(desk.db, card.row()); }); };
    Binding& fields = card.fields();
    return HBox{Item(list).stretched(),
                VBox{fields.whileEditable(list.addButton({}, add).withTip("Добавить товар")),
                     fields.whileEditable(list.deleteButton({}, {.noMovesOn = true}).withTip("Удалить товар")),
                     Stretch{}}};
}

void printForm(const Desk& desk, const Row& record, Destination destination)
{
    // The form needs both dates, so if either is empty the user is told and nothing is printed.
    if (record[datdov].isEmpty() || record[podat].isEmpty())
        notice("Заполните даты!", 2);
    else
        printReport(dov(desk, record), destination);
}

bool accountingCard(Desk& desk, Selection& records)
{
    Card card(desk, records, CardName::withTwin("soddov"), "Доверенность");
    card.suits(isAccounting);
    SourceChoice& source = sourceChoice(card.fields());
    const Form content{
        {card.field(ndov, "Номер").locked(), HBox{card.field(dopnom, "Доп. №"), card.field(blank, "№ бланка")}},
        {card.field(datdov, "Дата выдачи").required(),
         HBox{card.field(podat, "Действительна по").required(), Stretch{}}},
        {card.field(potr, "Потребитель").pickedBy(spruff1(desk))},
        {card.field(plat, "Плательщик").pickedBy(spruff2(desk))},
        {holder(card, "Лицо, которому выдана доверенность")},
        {organisation(card, "От кого получаются мат ценности")},
        {card.field(schet, "По какому документу")},
        {branch(card)},
        {Captioned("Материальные ценности", goodsLines(card))},
        {agreedCopy(card, source)},
        {signedCopy(card, source)},
        {source},
        {returning(card, Logged::Yes)},
    };
    // Unlike the legal print button, this one passes on a destination, and `printForm` checks the
    // dates first.
    const Item print = printControls("Документ", [&](Destination to) { printForm(desk, card.row(), to); });
    card.setContent(VBox{content, card.legend(" -  с заполнением из справочников", " -  обязательные для заполнения")},
                    footer(card, print, Card::WhenIncomplete::Stay));
    card.setPreferredSize(980);
    // The result is kept because the filter is still to be lifted before returning. In release 28
    // that happens on closing and on a hand-over alike.
    const bool handedOver = card.run();
    if (desk.isRelease28())
        records.setFilter(everyRow());
    return handedOver;
}

} // namespace

void showCard(Desk& desk, Selection& records, QString legalName)
{
    // The caller's name is for the record that it opens on; a legal card after a hand-over is on an existing one.
    while (isAccounting(records.current()) ? accountingCard(desk, records)
                                           : legalCard(desk, records, std::exchange(legalName, "vvoddov20"))) {
    }
}

void showRecord(Desk& desk, RowId id)
{
    // The selection holds only what the user may see, so a hidden row and one that does not exist
    // end in the same message.
    Selection records(desk.db, visibleRecords(desk), desk.access(desk.rights.attorney));
    if (!records.moveToRow(id))
        throw Error("У Вас нет прав для доступа к данной доверенности!");
    showCard(desk, records);
}

void markReturned(Desk& desk, Selection& records, Logged logged)
{
    // Read again first, so that the number and the dates checked below are the stored ones and not
    // those from when the list was loaded.
    records.reread();
    const int number = records.current()[ndov];
    // Zero means that there is no current record; nothing is written or logged then.
    if (number == 0)
        return notice("Выберите Доверенность!");
    // The flag and the date are written together, so a record marked here has both.
    const Values returned{{kl0, true}, {dvos, desk.today()}};
    // A power issued after today cannot come back today: refused as a typed return would be.
    const auto named = [](const AnyField&) { return QString(); };
    if (const QString refusal = periodsRefused(table, records.current(), returned, named); !refusal.isEmpty())
        throw Error(refusal);
    // Comes after the check, which throws, and before the log entry, so a refused return leaves
    // neither a change nor an entry.
    records.write(returned);
    if (logged == Logged::Yes)
        desk.log("возврат доверенности №" + digits(number));
}

} // namespace tarvel::attorney
