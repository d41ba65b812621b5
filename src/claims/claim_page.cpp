#include "claims/card_parts.h"

#include "claims/courts.h"
#include "claims/name_lists.h"
#include "claims/payments.h"
#include "claims/pickers.h"
#include "claims/rules/case_number.h"
#include "data/claim_parties.h"
#include "data/claim_payments.h"
#include "data/claims.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

/// "Оплаты госпошлины": their total becomes the state duty.
Button& stateDuty(ClaimCard& claim)
{
    Desk& desk = claim.desk();
    Selection& claims = claim.claims();
    Button& open = button("Оплаты госпошлины", claim.counts.fromCard([&desk, &claims] {
                       ysk5(desk, claims);
                   })).withIcon("list-ul");
    if (claim.isRelease28())
        return open;
    return claim.counts.counted(
        open, gospo::table, [&desk](const Row& row) { return desk.db.count(rowsWith(gospo::nn, row[nn])); },
        "Оплаты госпошлины");
}

/// "Выплаты по бухгалтерии": their total becomes the sum paid.
Button& accountingPayments(ClaimCard& claim)
{
    Desk& desk = claim.desk();
    Selection& claims = claim.claims();
    Button& open = button("Выплаты по бухгалтерии", claim.counts.fromCard([&desk, &claims] {
                       ysk2(desk, claims, !claims.mayEditCurrent());
                   })).withIcon("list-ul");
    return claim.counts.counted(
        open, buhvip::table, [&desk](const Row& row) { return desk.db.count(rowsWith(buhvip::nn, row[nn])); },
        "Выплаты по бухгалтерии");
}

/// The claim's sum is the principal and the penalty, worked out each time either is left; it can be typed over.
std::vector<Items> sums(ClaimCard& claim)
{
    Card& card = claim.card;
    const auto total = [](const Row& shown) { return Values{{summa, shown[sumos] + shown[sumpen]}}; };
    const auto addUp = [&rows = card.rows(), total] {
        const Row shown = rows.current();
        if (rows.mayEdit(shown))
            rows.amend(total(shown));
    };
    return {{card.field(sumos, "Сумма основн. долга").followedBy(total).onDone(addUp),
             card.field(sumpen, "Сумма пени").followedBy(total).onDone(addUp)},
            {card.field(summa, "Сумма иска"), card.field(ysk::val, "Валюта").pickedBy(spval4(claim.desk()))},
            {card.field(pochta, "Почтовые расходы"), card.field(gosp, "Госпошлина")},
            // Under the duty rather than beside it, so that the court's side of the page keeps its width.
            {Item(), HBox{stateDuty(claim), Stretch{}}}};
}

/// "Сумма" and the accounting's payments count only for a claim that was satisfied.
Item result(ClaimCard& claim)
{
    Card& card = claim.card;
    Editor& choice = card.field(udot, "Результат рассмотрения")
                         .withoutCaption()
                         .options({Choice("Удовлетворено", QString("1")), Choice("Отклонено", QString("2"))});
    choice.followedBy(
        [](const Row& claim) { return Values{{udot1, QString(claim[udot] == "1" ? "Удовлетворено" : "Отклонено")}}; });
    Editor& awarded = card.field(ressum, "Сумма");
    Button& payments = accountingPayments(claim);
    Editor& paid = card.field(sumbuh, "Сумма выплат по бухгалтерии").beside(HBox{payments, Stretch{}});
    card.fields().follow([&awarded, &paid, &payments](const Row& shown) {
        const bool satisfied = shown[udot] == "1";
        awarded.setEnabled(satisfied);
        paid.setEnabled(satisfied);
        payments.setEnabled(satisfied);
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

/// The claim's own judges: those that the court picker added, and any typed in.
Button& claimJudges(ClaimCard& claim)
{
    const auto open = [](Desk& desk, const Row& row, bool editable) {
        yskdoppsudja(desk, row[nn], row.text(ndel).trimmed(), editable);
    };
    return furtherNames(claim, "+ судьи", yskdopsudia.table, yskdopsudia.nn, open,
                        [](int count, bool) { return withCount("+ судьи", count); });
}

Item thirdParties(ClaimCard& claim)
{
    if (claim.isRelease28())
        return {};
    return furtherNames(claim, "+ третьи лица", doptreti.table, doptreti.nn, yskdopptret,
                        [](int count, bool) { return withCount("+ третьи лица", count); });
}

Editor& judge(ClaimCard& claim)
{
    Editor& field = claim.card.field(fiotels, "ФИО, телефон судьи");
    if (claim.isRelease28())
        return field.tinted(claim.desk().marks().directory);
    return field.pickedBy(spisk3(claim.desk())).beside(claimJudges(claim));
}

} // namespace

Item claimPage(ClaimCard& claim)
{
    Card& card = claim.card;
    Desk& desk = claim.desk();
    const QColor fromDirectory = desk.marks().directory;
    std::vector<Items> lines{{card.field(treti, "Третьи лица").beside(thirdParties(claim))},
                             {card.field(sodtreb, "Содержание требований").multiline(3)}};
    for (const Items& line : sums(claim))
        lines.push_back(line);
    const VBox substance{Form(lines), result(claim)};
    // The long captions take two lines, and the court's names the room.
    const Form court{
        {card.field(naimsud, "Наименование суда").pickedBy(spisk3(desk)).beside(mail(claim, ClaimParty::Court))},
        {caseNumber(claim)},
        {hearingDate(claim).wrapsCaption()},
        {judge(claim)},
        {card.field(otsut, "Отсутствующие документы").onDoubleClick(preTrialClaims(claim)).wrapsCaption()},
        {card.field(ispoln, "Исполнитель").pickedBy(ispoln99(desk)).beside(mail(claim, ClaimParty::Executor))},
        {card.field(mestomat, "Место нахождения материала").tinted(fromDirectory).wrapsCaption()},
        {card.field(datresh, "Дата решения/ определения").tinted(fromDirectory).wrapsCaption()},
        {card.field(sodresh, "Содержание решения/ определения").multiline(3).wrapsCaption()},
    };
    // The court's names and the judge's phone are long: spare width goes mostly to them.
    return Halves(substance, court, {.left = 1, .right = 4});
}

} // namespace tarvel::claims
