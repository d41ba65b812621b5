/*
 * Shows one claim as a form and, from a button on it, the list of image pages that belong to the
 * claim. The card works on the Selection it is handed, so its page button and its print take
 * whichever row is current when they are pressed. Pages are tied to a claim by number: their nnreg
 * holds the claim's npret, and both the count on the button and the page list select by that link.
 */
#include "pretrial/card.h"

#include "core/text.h"
#include "data/pretrial_claims.h"
#include "pretrial/columns.h"
#include "screens/card.h"
#include "screens/counting.h"
#include "screens/page_list.h"

namespace tarvel::pretrial {

using namespace preten;

namespace {

Button& pagesButton(Card& card)
{
    Desk& desk = card.desk();
    // The row and the right to edit are read at the click, not when the button is made, because
    // the card's step buttons can have moved to another claim by then.
    const auto open = [&desk, &card] { fotpret(desk, card.row(), card.rows().mayEditCurrent()); };
    const auto count = [&desk](const Row& claim) { return desk.db.count(rowsWith(pretf::nnreg, claim[npret])); };
    return countingButton(button("Изображения", open).withIcon("images"), card.rows(), pretf::table, count);
}

} // namespace

void showCard(Desk& desk, Selection& claims)
{
    Card card(desk, claims, CardName::withTwin("vvpret"), "Карточка претензии");
    const Pickers pick = pickers(desk);
    const Form form{
        {card.field(npret, "№ претензии").locked(), card.field(datpr, "Дата претензии").required()},
        {card.field(kontr, "Контрагент").required().pickedBy(pick.counterparty)},
        {card.field(predm, "Предмет претензии").required().multiline(3)},
        {card.field(summa, "Сумма требований"), card.field(srok, "Срок ответа")},
        {card.field(isp, "Исполнитель").pickedBy(pick.executor)},
        {card.field(result, "Результат рассмотрения").multiline(3)},
        {card.field(zakr, "Претензия закрыта")},
    };
    const auto print = [&card](Destination to) { printCard(card.desk(), karpret(), card.row(), to); };
    card.setContent(VBox{form, card.legend()},
                    {card.stepButtons(followedBy("переход в претензию № ", npret)),
                     card.editOnly(card.accessButton("popolzpret", visibility)), pagesButton(card),
                     printControls("Печать", print), Stretch{}, card.exitButton()});
    card.setPreferredSize(820);
    card.run();
}

void fotpret(Desk& desk, const Row& claim, bool editable)
{
    using namespace pretf;
    ChildList list = ownedBy(nnreg, claim[npret], Access::editableIf(editable), &nfoto);
    // Editable and read-only lists go by two names, as the card does with "vvpret" and "vvpretp".
    list.name = editable ? "fotpret" : "fotpretp";
    list.title = "Изображения претензии № " + claim.text(npret);
    list.rows = list.rows.orderedBy(nfoto);
    list.columns = {Column{nfoto, "№пп"}.wide(5).locked(), Column{opfoto, "Описание изображения"}.wide(30),
                    fileColumn(dop1, "Файл").locked()};
    // A new page gets its dopn from the counter lnpretf before it has a file, since the file's
    // name is built from that number.
    list.newRow = [&desk] { return Values{{dopn, desk.db.numbers().next(lnpretf)}}; };
    list.logText = "изображения претензии № " + claim.text(npret);
    list.addCaption = "Добавить изображение";
    list.deleteCaption = "Удалить изображение";
    // The letter between the two numbers keeps names apart: page 23 of claim 1 gives pret1a23 and
    // page 3 of claim 12 gives pret12a3, which would both be pret123 without it.
    const auto stem = [](const Row& page) { return "pret" + digits(page[nnreg]) + 'a' + digits(page[dopn]); };
    showChildList(desk, withPages(list, {.file = {dop1, nnreg, Folder::photos, stem}, .description = opfoto}));
}

} // namespace tarvel::pretrial
