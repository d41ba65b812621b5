/*
 * Lays out the upper part of the claim card: the parties, the court, the status and the
 * registration line. The fields come from the card and are bound to the claim's columns, most of
 * them with a directory to pick from, while the buttons beside them open mail, further parties,
 * hearings and the state of the case. Release 28 gets a shorter form, chosen separately in each
 * function that differs, so a change to one layout has to be checked against the other.
 */
#include "claims/card_parts.h"

#include "claims/courts.h"
#include "claims/hearings.h"
#include "claims/mail.h"
#include "claims/name_lists.h"
#include "claims/pickers.h"
#include "claims/status.h"
#include "core/text.h"
#include "data/claim_parties.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/hearings.h"
#include "screens/page_list.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

/// The simplified procedure shows its code; the rule about the hearing's date stands on the claim page.
Editor& procedure(ClaimCard& claim, Editor& code)
{
    // The code follows the row, so it appears and disappears as the card steps between claims.
    // `setShown` is used because the editor may not have been placed in the form yet when the
    // first row arrives.
    Card& card = claim.card;
    card.fields().follow([&code](const Row& row) { setShown(code, row[upro]); });
    return card.field(upro, "По упрощ. системе");
}

/// "Слушания" and "Состояние дела", with their counts.
Item caseButtons(ClaimCard& claim)
{
    Desk& desk = claim.desk();
    Selection& claims = claim.claims();
    CardCounts& counts = claim.counts;
    // This screen gets the whole selection, while the hearings get the current row alone.
    Button& status = button("Состояние дела", counts.fromCard([&desk, &claims] {
                         ysk1(desk, claims, !claims.mayEditCurrent());
                     })).withIcon("list-check");
    counts.counted(
        status, ysk1::table, [&desk](const Row& row) { return desk.db.count(rowsWith(ysk1::nnnn, row[nn])); },
        "Состояние дела");
    // Leaves out the hearings for a card that was itself opened from a hearing, so the one cannot
    // be opened from the other in a circle.
    if (claim.isRelease28() || claim.fromHearing)
        return HBox{status, Stretch{}};
    Button& hearings = button("Слушания", counts.fromCard([&desk, &claims] {
                           yskslush(desk, claims.current(), !claims.mayEditCurrent());
                       })).withIcon("calendar3");
    // After a step the caption reads "Слушания по делу"; after a return from one of the card's
    // screens it is the shorter "Слушания".
    counts.counted(
        hearings, yskras::table, [&desk](const Row& row) { return desk.db.count(hearingsOf(row)); },
        [](int count, bool afterStep) { return withCount(afterStep ? "Слушания по делу" : "Слушания", count); });
    return HBox{hearings, status, Stretch{}};
}

/// Beside a party: "(2)" when the card comes back from a screen, "+ истцы (2)" right after a step.
Item morePlaintiffs(ClaimCard& claim, const ClaimNames& names, const QString& afterStep,
                    void (*open)(Desk&, const Row&, bool), const QString& tip)
{
    // An empty item takes the button's place, so `cardHeader` can set it beside the party in
    // either release.
    if (claim.isRelease28())
        return {};
    // Without a step, a count of 0 gives an empty text, for which `CardCounts::counted` shows a
    // plus icon. That is how the button still invites a first entry.
    const auto caption = [afterStep](int count, bool stepped) {
        if (stepped)
            return withCount(afterStep, count);
        return count > 0 ? '(' + digits(count) + ')' : QString();
    };
    // The "+" given here is what remains on the button when counting is switched off in the
    // settings.
    return furtherNames(claim, "+", names.table, names.nn, open, caption).withTip(tip);
}

} // namespace

Item mail(ClaimCard& claim, ClaimParty party)
{
    // Hands over a function and not a row, so that the mail is made from the claim shown when it
    // is asked for, also after steps.
    return mailButtons(claim.desk(), party, [&claims = claim.claims()] { return claims.current(); });
}

Item cardHeader(ClaimCard& claim)
{
    Card& card = claim.card;
    Desk& desk = claim.desk();
    Editor& number = card.field(nomeru, "Номер иска");
    // The qualified name is needed: inside this declaration a bare `status` would already mean the
    // editor being declared.
    Editor& status = card.field(ysk::status, "Статус дела").pickedBy(spyskstat(desk), Gesture::Click);
    Editor& courtType = card.field(arbobsh, "Арбитраж/ Суд общей юрисдикции").pickedBy(spisk1(desk), Gesture::Click);
    Editor& area = card.field(region, "Регион").pickedBy(spisk2(desk), Gesture::Click);
    Editor& branch =
        card.field(fil, "Филиал").pickedBy(spruffy(desk), Gesture::Click).beside(mail(claim, ClaimParty::Branch));
    // The two parties name no gesture and take the default of `pickedBy`, unlike the directories
    // above, which open on a click.
    Editor& plaintiff = card.field(istez, "Истец")
                            .pickedBy(spistez(desk))
                            .beside(morePlaintiffs(claim, dopistez, "+ истцы", yskdoppist, "Другие истцы"))
                            .beside(mail(claim, ClaimParty::Plaintiff));
    Editor& defendant = card.field(otvet, "Ответчик")
                            .pickedBy(spotvet(desk))
                            .beside(morePlaintiffs(claim, dopotvet, "+ ответчики", yskdoppotv, "Другие ответчики"))
                            .beside(mail(claim, ClaimParty::Defendant));
    // Returns before the procedure and its code are created, so release 28 has neither field. The
    // label for a finished case is worded differently there too.
    if (claim.isRelease28())
        return Form{{number, status},
                    {courtType, area, branch},
                    {plaintiff},
                    {defendant},
                    {card.field(zav, "Производство по делу завершено"), caseButtons(claim)}};

    // Typed, yet coloured with the fields filled from directories.
    Editor& code = card.field(uprokod, "Код").wide(12).tinted(desk.marks().directory);
    // `procedure` needs the code's editor to exist already, as it ties its visibility to the
    // claim; the two then stand side by side.
    return Form{{number, procedure(claim, code), code, status},
                {courtType, area, branch},
                {plaintiff},
                {defendant},
                {card.field(zav, "Производство завершено"), caseButtons(claim)}};
}

Item registration(ClaimCard& claim)
{
    Card& card = claim.card;
    // Just the number on view depends on the release. The related rows are still looked up by `nn`
    // in both, so the number a user reads outside release 28 is not the key.
    const Field<int>& shown = claim.isRelease28() ? nn : nndop;
    // The registration number is locked, since it identifies the claim and is not for typing. The
    // template's name is typed by hand and goes through `checkStoredName`.
    return Form{{card.field(shown, "Регистрационный номер").locked(), card.field(datareg, "Дата регистрации"),
                 card.field(nakontr, "Контроль"), card.field(datkon, "Дата контроля")},
                {card.field(vid, "Вид искового заявления").pickedBy(spisk4(claim.desk()), Gesture::Click),
                 card.field(shab, "Шаблон иска").checkedBy(checkStoredName)}};
}

} // namespace tarvel::claims
