/*
 * Builds the screen that shows one complaint at a time, and the list of Office files kept with
 * that complaint. The card works on the selection that its caller hands over, so a step to another
 * complaint moves the caller's current row too. The helpers turn the card's fields into two halves
 * and a bar of buttons, and their button actions keep a reference to the card and read its row
 * when they run. The Office files can also be opened straight from the journal, because
 * showOfficeFiles needs a selection and no card.
 */
#include "complaints/card.h"

#include "complaints/directories.h"
#include "complaints/mail.h"
#include "complaints/rules/card_print.h"
#include "core/text.h"
#include "data/complaints.h"
#include "screens/card.h"
#include "screens/counting.h"
#include "screens/file_slot.h"
#include "screens/office_output.h"
#include "screens/printing.h"
#include "screens/record_mail.h"
#include "ui/messages.h"

#include <QLabel>

namespace tarvel::complaints {

namespace {

using namespace shall;

/// The image of the document, or of the answer: "file57sh.pdf", "filep57sh.pdf".
FileField image(const FileName& field, const QString& prefix)
{
    // The number comes from nreg, which the Office file rows also refer to, and not from nomvnu,
    // which is a field on the card. The prefix keeps the two images of one complaint apart in the
    // shared folder. It is copied into the lambda because the lambda stays in the returned
    // FileField after this call.
    const auto stem = [prefix](const Row& complaint) { return prefix + digits(complaint[nreg]) + "sh"; };
    return {field, nreg, Folder::photos, stem, "JPG;PDF;TIFF"};
}

/// One of the two groups "Фото документа", with its own choice of source and the text beside it.
Item imageGroup(Card& card, const FileField& file, const QString& caption, const Field<QString>& text,
                const QString& textCaption)
{
    SourceChoice& source = sourceChoice(card.fields(), SourceChoice::Advice::None);
    Editor& slot = fileSlot(card.desk(), card.fields(), file, caption, source, "Вставить").withoutCaption();
    // Only the other document screens of release 2.8 show it.
    const Item beside = shownIf(card.desk().settings.pogena, card.field(text, textCaption));
    return Group("Фото документа", VBox{HBox{source, Stretch{}}, slot, beside});
}

Item mail(Card& card, RecordMail (*party)(const Store&, const Row&))
{
    // The row is read inside the lambda, so after a step from one complaint to the next the letter
    // is made for the party of the complaint now shown. Calling party here would tie the buttons
    // to the first row.
    return mailButtons(card.desk(), [&card, party] { return party(card.desk().db, card.row()); });
}

// The card shows names, but the pickers for branch and sender also write the matching codes, nfi
// and notpr.
Item sentPart(Card& card)
{
    return Form{
        {card.field(nomvnu, "№ внутренний"), card.field(datareg, "Дата регистрации")},
        {card.field(fi, "Филиал").pickedBy(spruffs(card.desk()), Gesture::Click).beside(mail(card, mailToBranch))},
        {card.field(otpr, "Отправитель")
             .pickedBy(spshal1(card.desk()), Gesture::Click)
             .beside(mail(card, mailToSender))},
        {card.field(podp, "Содержание документа")},
        {card.field(sodshal, "Подробное содержание").multiline(4)},
        {imageGroup(card, image(pdf, "file"), "Файл документа", soder, "Текст к изображению документа")},
    };
}

Editor& deadline(Card& card)
{
    Editor& field = card.field(srok, "Срок исполнения");
    QLabel& note = label("(На контроле)");
    note.setMinimumHeight(field.box()->sizeHint().height()); // level with the date, not with the top of its box
    return field.beside(note);
}

Item answeredPart(Card& card)
{
    Desk& desk = card.desk();
    return Form{
        {card.field(pol, "Получатель").pickedBy(spshal5(desk), Gesture::Click).beside(mail(card, mailToRecipient))},
        {card.field(datotp, "Дата получения"), card.field(nom1, "Номер регистрации")},
        {card.field(spoot, "Способ отправки").pickedBy(spshal4(desk), Gesture::Click)},
        {card.field(isvnu, "Исполнитель документа")
             .pickedBy(spshal3(desk), Gesture::Click)
             .beside(mail(card, mailToExecutor))},
        {deadline(card)},
        {card.field(isp1, "Примечание")},
        {card.field(result, "Результат рассмотрения")},
        {imageGroup(card, image(pdf1, "filep"), "Файл ответа", otvet, "Текст к изображению ответа")},
        {card.field(datot, "Дата получения ответа"), card.field(nomreg, "№ регистрации")},
        {card.field(mesto, "Место нахождения документа").pickedBy(spshal10(desk), Gesture::Click)},
        {card.field(zakr, "Жалоба закрыта")},
    };
}

Button& officeFilesButton(Card& card)
{
    Desk& desk = card.desk();
    Button& open = button("Файлы Office", [&desk, &card] { showOfficeFiles(desk, card.rows()); }).withIcon("files");
    if (!desk.settings.loklok)
        return open;
    // Counts the prdofiss rows whose nnreg equals the complaint's nreg: three files attached to
    // complaint 57 give 3.
    const auto count = [&db = desk.db](const Row& complaint) {
        return db.count(rowsWith(prdofiss::nnreg, complaint[nreg]));
    };
    return countingButton(open, card.rows(), prdofiss::table, count);
}

Item printing(Card& card)
{
    Desk& desk = card.desk();
    // Of the one complaint that the card shows: the rows that it steps through stay as they are.
    const auto onPaper = [&card](Destination to) { printReport(karshal(card.row()), to); };
    const auto inOffice = [&desk, &card] { showLines(desk, cardLines(card.row(), officeSuite(desk))); };
    return printControls(desk, {}, onPaper, inOffice);
}

} // namespace

void vvshal(Desk& desk, Selection& complaints)
{
    Card card(desk, complaints, CardName::withTwin("vvshal", "wp"), "Карточка жалобы");
    const Item steps = card.stepButtons(followedBy("переход в жалобу внутр. № ", nomvnu));
    card.setContent(
        VBox{Halves(sentPart(card), answeredPart(card)), card.legend(" -  Поля с заполнением из справочников", {})},
        {shownIf(!desk.isRelease28(), steps), card.accessButton("popolzshal", visibility), officeFilesButton(card),
         printing(card), Stretch{}, card.exitButton()});
    card.setPreferredSize(1240);
    // The card is a local that the button actions refer to, so it has to stay alive for as long as
    // the screen runs.
    card.run();
}

void showOfficeFiles(Desk& desk, Selection& complaints)
{
    // Rereading comes first, so that the check for a chosen complaint and the editing right below
    // use stored values and not those loaded when the screen opened.
    complaints.reread();
    const Row complaint = complaints.current();
    if (complaint[nreg] == 0)
        return notice("Выберите Жалобу!");
    // The right is worked out for this one complaint, so its files can be changed just where the
    // complaint itself can.
    ChildList files = officeFiles(complaintFiles, complaint[nreg], Access::editableIf(complaints.mayEdit(complaint)));
    files.name = desk.settings.chear ? "ash1ifa" : "ash1";
    files.title = "Файлы Office жалобы № " + complaint.text(nomvnu).trimmed();
    showChildList(desk, files);
}

} // namespace tarvel::complaints
