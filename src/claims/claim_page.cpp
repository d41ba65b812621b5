#include "claims/card_parts.h"

#include "claims/pickers.h"
#include "claims/rules/case_number.h"
#include "data/claims.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

/// The claim's sum is the principal and the penalty, worked out each time either is left; it can be typed over.
std::vector<Items> sums(ClaimCard& claim)
{
    Card& card = claim.card;
    const auto addUp = [&rows = card.rows()] {
        const Row shown = rows.current();
        if (rows.mayEdit(shown))
            rows.write({{summa, shown[sumos] + shown[sumpen]}});
    };
    return {{card.field(sumos, "Сумма основн. долга").onDone(addUp), card.field(sumpen, "Сумма пени").onDone(addUp)},
            {card.field(summa, "Сумма иска"), card.field(ysk::val, "Валюта").pickedBy(spval4(claim.desk()))},
            {card.field(pochta, "Почтовые расходы"), card.field(gosp, "Госпошлина")}};
}

/// "Сумма" and the accounting's payments count only for a claim that was satisfied.
Item result(ClaimCard& claim)
{
    Card& card = claim.card;
    Editor& choice = card.field(udot, "Результат рассмотрения")
                         .withoutCaption()
                         .options({Choice("Удовлетворено", QString("1")), Choice("Отклонено", QString("2"))});
    choice.onChange([&rows = card.rows(), &choice] {
        rows.write({{udot1, choice.get<QString>() == "1" ? "Удовлетворено" : "Отклонено"}});
    });
    Editor& awarded = card.field(ressum, "Сумма");
    Editor& paid = card.field(sumbuh, "Сумма выплат по бухгалтерии");
    card.fields().follow([&awarded, &paid](const Row& shown) {
        const bool satisfied = shown[udot] == "1";
        awarded.setEnabled(satisfied);
        paid.setEnabled(satisfied);
    });
    return Form{{choice}, {awarded}, {paid}};
}

/// Under the simplified procedure a case has no hearing.
Editor& hearingDate(ClaimCard& claim)
{
    Editor& date = claim.card.field(datvslu, "Дата и время слушания");
    if (!claim.isRelease28())
        claim.card.fields().follow([&date](const Row& row) { date.setEnabled(!row[upro]); });
    return date;
}

Editor& caseNumber(ClaimCard& claim)
{
    Editor& number = claim.card.field(ndel, "№ дела");
    if (claim.isRelease28())
        return number;
    Desk& desk = claim.desk();
    Selection& rows = claim.claims();
    return number.onDone([&desk, &rows, &number] {
        const Row shown = rows.current();
        if (rows.mayEdit(shown))
            carryCaseNumber(desk.db, shown, number.get<QString>());
    });
}

/// Not a directory of the field, so the field keeps its colour.
Action preTrialClaims(ClaimCard& claim)
{
    return claim.counts.fromCard([pick = spprett(claim.desk()), &claims = claim.claims()] { pick(claims); });
}

} // namespace

Item claimPage(ClaimCard& claim)
{
    Card& card = claim.card;
    Desk& desk = claim.desk();
    const QColor fromDirectory = desk.marks().directory;
    std::vector<Items> lines{{card.field(treti, "Третьи лица")},
                             {card.field(sodtreb, "Содержание требований").multiline(3)}};
    for (const Items& line : sums(claim))
        lines.push_back(line);
    const VBox substance{Form(lines), Group("Результат рассмотрения", result(claim))};
    const Form court{
        {card.field(naimsud, "Наименование суда").tinted(fromDirectory)},
        {caseNumber(claim)},
        {hearingDate(claim)},
        {card.field(fiotels, "ФИО, телефон судьи").tinted(fromDirectory)},
        {card.field(otsut, "Отсутствующие документы").onDoubleClick(preTrialClaims(claim))},
        {card.field(ispoln, "Исполнитель").pickedBy(ispoln99(desk)).beside(mail(claim, ClaimParty::Executor))},
        {card.field(mestomat, "Место нахождения материала").tinted(fromDirectory)},
        {card.field(datresh, "Дата решения/ определения").tinted(fromDirectory)},
        {card.field(sodresh, "Содержание решения/ определения").multiline(3)},
    };
    return Halves(substance, court);
}

} // namespace tarvel::claims
