/*
 * Shows a fine as a form over the caller's selection, and its payments as a child list opened from
 * a button on that form. The card's current row feeds both the payments list and the printed
 * layout. A write to the payments goes back through markPaid, which refreshes the paid mark in the
 * fine's own row.
 */
#include "fines/card.h"

#include "data/fines.h"
#include "fines/directories.h"
#include "fines/rules/record.h"
#include "screens/card.h"
#include "screens/child_list.h"
#include "screens/printing.h"

namespace tarvel::fines {

namespace {

ListLayout karshtr()
{
    return {.name = "karshtr",
            .title = "Карточка штрафа",
            .columns = {Column{shtr::nshtr, "№ штрафа"}, Column{shtr::dshtr, "Дата решения"},
                        Column{shtr::org, "Кем наложен"}, Column{shtr::vid, "Вид нарушения"},
                        Column{shtr::summa, "Сумма"}, Column{shtr::opl, "Оплачен"}, Column{shtr::osn, "Основание"}},
            .orientation = paper::Orientation::Portrait};
}

} // namespace

void showCard(Desk& desk, Selection& fines)
{
    Card card(desk, fines, CardName::withTwin("vvodshtr"), "Карточка штрафа");
    // The row and the right to edit it are asked for at the click, because the step buttons may
    // have moved the card to another fine since it opened.
    const auto payments = [&desk, &card] { oplshtr(desk, card.row(), card.rows().mayEditCurrent()); };
    const auto print = [&card](Destination to) { printCard(card.desk(), karshtr(), card.row(), to); };
    const Form form{
        {card.field(shtr::nshtr, "№ штрафа").locked(), card.field(shtr::dshtr, "Дата решения").required()},
        {card.field(shtr::org, "Кем наложен").required().pickedBy(authorityPick(desk))},
        {card.field(shtr::vid, "Вид нарушения").pickedBy(kindPick(desk))},
        {card.field(shtr::summa, "Сумма"), card.field(shtr::opl, "Оплачен")},
        {card.field(shtr::osn, "Основание").multiline(3)},
    };
    card.setContent(VBox{form, card.legend()}, {card.stepButtons(followedBy("переход в штраф № ", shtr::nshtr)),
                                                card.editOnly(card.accessButton("popolzshtr", shtr::visibility)),
                                                button("Оплата", payments).withIcon("list-check"),
                                                printControls("Печать", print), Stretch{}, card.exitButton()});
    card.run();
}

void oplshtr(Desk& desk, const Row& fine, bool editable)
{
    // Copied out of the row so that the step below can keep the number by value, independent of
    // the `fine` reference.
    const int owner = fine[shtr::nshtr];
    ChildList payments = ownedBy(shtrop::nshtr, owner, Access::editableIf(editable), &shtrop::np);
    payments.name = editable ? "oplshtr" : "oplshtrp";
    payments.title = "Оплата штрафа № " + fine.text(shtr::nshtr);
    payments.rows = payments.rows.orderedBy(shtrop::np);
    payments.columns = {Column{shtrop::np, "№"}.locked(), Column{shtrop::dat, "Дата оплаты"},
                        Column{shtrop::summa, "Сумма"}};
    payments.logText = "оплата штрафа № " + fine.text(shtr::nshtr);
    // The mark is worked out afresh from the sum of the payments, so a payment lowered from 500 to
    // 300 can clear it just as a raised one can set it.
    payments.steps.push_back(afterWriting([&desk, owner](const RecordList&) { markPaid(desk.db, owner); }));
    showChildList(desk, payments);
}

} // namespace tarvel::fines
