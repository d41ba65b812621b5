#include "claims/card_parts.h"

#include "claims/mail.h"
#include "claims/pickers.h"
#include "claims/status.h"
#include "core/text.h"
#include "data/claim_status.h"
#include "data/claims.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

/// The simplified procedure shows its code; the rule about the hearing's date stands on the claim page.
Editor& procedure(ClaimCard& claim, Editor& code)
{
    Card& card = claim.card;
    card.fields().follow([&code](const Row& row) { setShown(code, row[upro]); });
    return card.field(upro, "По упрощ. системе");
}

/// "Состояние дела", with its count.
Item caseButtons(ClaimCard& claim)
{
    Desk& desk = claim.desk();
    Selection& claims = claim.claims();
    CardCounts& counts = claim.counts;
    Button& status = button("Состояние дела", counts.fromCard([&desk, &claims] {
                         ysk1(desk, claims, !claims.mayEditCurrent());
                     })).withIcon("list-check");
    counts.counted(
        status, ysk1::table, [&desk](const Row& row) { return desk.db.count(rowsWith(ysk1::nnnn, row[nn])); },
        "Состояние дела");
    return HBox{status, Stretch{}};
}

} // namespace

Item mail(ClaimCard& claim, ClaimParty party)
{
    return mailButtons(claim.desk(), party, [&claims = claim.claims()] { return claims.current(); });
}

Item cardHeader(ClaimCard& claim)
{
    Card& card = claim.card;
    Desk& desk = claim.desk();
    const QColor fromDirectory = desk.marks().directory;
    Editor& number = card.field(nomeru, "Номер иска");
    Editor& status = card.field(ysk::status, "Статус дела").pickedBy(spyskstat(desk), Gesture::Click);
    Editor& courtType = card.field(arbobsh, "Арбитраж/ Суд общей юрисдикции").tinted(fromDirectory);
    Editor& area = card.field(region, "Регион").tinted(fromDirectory);
    Editor& branch =
        card.field(fil, "Филиал").pickedBy(spruffy(desk), Gesture::Click).beside(mail(claim, ClaimParty::Branch));
    Editor& plaintiff = card.field(istez, "Истец").pickedBy(spistez(desk)).beside(mail(claim, ClaimParty::Plaintiff));
    Editor& defendant =
        card.field(otvet, "Ответчик").pickedBy(spotvet(desk)).beside(mail(claim, ClaimParty::Defendant));
    if (claim.isRelease28())
        return Form{{number, status},
                    {courtType, area, branch},
                    {plaintiff, defendant},
                    {card.field(zav, "Производство по делу завершено"), caseButtons(claim)}};

    Editor& code = card.field(uprokod, "Код").wide(12);
    return Form{{number, procedure(claim, code), code, status},
                {courtType, area, branch},
                {plaintiff, defendant},
                {card.field(zav, "Производство завершено"), caseButtons(claim)}};
}

Item registration(ClaimCard& claim)
{
    Card& card = claim.card;
    const Field<int>& shown = claim.isRelease28() ? nn : nndop;
    return Form{{card.field(shown, "Регистрационный номер").locked(), card.field(datareg, "Дата регистрации"),
                 card.field(nakontr, "Контроль"), card.field(datkon, "Дата контроля")},
                {card.field(vid, "Вид искового заявления").pickedBy(spisk4(claim.desk()), Gesture::Click),
                 card.field(shab, "Шаблон иска")}};
}

} // namespace tarvel::claims
