#include "assignments/card.h"

#include "assignments/directories.h"
#include "assignments/mail.h"
#include "data/assignments.h"
#include "screens/card.h"
#include "screens/record_mail.h"

namespace tarvel::assignments {

void showCard(Desk& desk, Selection& assignments, const QString& name)
{
    Card card(desk, assignments, name, "Карточка поручения");
    const auto mail = [&](auto toParty) {
        return mailButtons(desk, [&desk, &card, toParty] { return toParty(desk.db, card.row()); });
    };
    const Form form{
        {card.field(poruch::npor, "№ поручения").locked(), card.field(poruch::dpor, "Дата поручения").required()},
        {card.field(poruch::sodpor, "Краткое содержание поручения").required().pickedBy(sodpor(desk))},
        {card.field(poruch::sporpod, "Полное содержание поручения").multiline(5)},
        {card.field(poruch::istpor, "Источник поручения").required().pickedBy(istoch(desk)).beside(mail(mailToSource))},
        {card.field(poruch::ispol1, "Исполнитель 1")
             .required()
             .pickedBy(ispoln77(desk), Gesture::Click)
             .beside(mail(mailToExecutor1)),
         card.field(poruch::disp1, "Дата исполнения 1")},
        {card.field(poruch::ispol2, "Исполнитель 2")
             .pickedBy(ispoln2(desk), Gesture::Click)
             .beside(mail(mailToExecutor2)),
         card.field(poruch::disp2, "Дата исполнения 2")},
        {card.field(poruch::kontr, "Контроль")},
        {card.field(poruch::sostisp, "Краткое состояние исполнения")},
        {card.field(poruch::sisppod, "Подробное состояние исполнения").multiline(4)},
    };
    card.setContent(
        VBox{form, card.legend()},
        {shownIf(!desk.isRelease28(), card.stepButtons(followedBy("переход в поручение рег. № ", poruch::npor))),
         card.accessButton("popolzpor", poruch::visibility), Stretch{}, card.exitButton()});
    card.setPreferredSize(960);
    card.run();
}

} // namespace tarvel::assignments
