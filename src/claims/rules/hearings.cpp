/*
 * Finds hearings, ties them to claims and fills them from the claim they name. A hearing refers to
 * its claim by number, which is `nn` in release 2.8 and `nndop` otherwise. Filling goes in three
 * steps: find the claim by that number, judge whether the user may use it, and write values only
 * if the link is `Usable`. The same steps serve the user's own request and the follow-on run after
 * a hearing is written.
 */
#include "claims/rules/hearings.h"

#include "data/claims.h"
#include "data/hearings.h"
#include "store/waiting.h"

namespace tarvel::claims {

Query scheduledHearings()
{
    return from(yskras::table).orderedBy(yskras::dat);
}

Filter ofPeriod(int period)
{
    return yskras::nnn == period;
}

Filter holding(const Expr<QString>& field, const QString& text)
{
    // Blank search text asks for the hearings where the field is filled at all.
    const Filter filled = !isEmpty(trimmed(field));
    return text.trimmed().isEmpty() ? filled : filled && contains(field, text);
}

Filter claimNumberHolding(const QString& text)
{
    // Numbers are compared as text, so "12" finds 12, 112 and 120. Requiring a number above 0
    // keeps a search for "0" from finding hearings that name no claim.
    const Filter named = yskras::nomisk > 0;
    return text.trimmed().isEmpty() ? named : named && contains(asText(yskras::nomisk), text);
}

int numberOf(const Row& claim, Release release)
{
    return release == Release::V28 ? claim[ysk::nn] : claim[ysk::nndop];
}

Query hearingsOf(const Row& claim)
{
    const int number = claim[ysk::nndop];
    const QString caseNumber = claim.text(ysk::ndel);
    // `noRow` is the neutral start for the "or" below. Comparing with 0 instead would bring in the
    // hearings that name no claim. With neither number nor case number, nothing is found.
    Filter found = number != 0 ? yskras::nomisk == number : noRow();
    if (!caseNumber.isEmpty())
        found = found || equalsInAnyCase(yskras::ndel, caseNumber);
    return scheduledHearings().where(found);
}

Row claimNumbered(const Store& db, int number, Release release)
{
    if (number == 0)
        return {};
    return db.first(from(ysk::table).where((release == Release::V28 ? ysk::nn : ysk::nndop) == number));
}

ClaimLink linkTo(const Workstation& ws, int number, const Row& claim)
{
    if (number == 0)
        return ClaimLink::NoNumber;
    if (!ws.rights.claims.open)
        return ClaimLink::NoRight;
    if (!claim)
        return ClaimLink::NotFound;
    // `claimNumbered` searches all claims, whoever may see them, so visibility is checked here and
    // a hidden claim is told apart from a missing one.
    if (!ws.db.exists(ws.visibleRows(ysk::visibility).withId(claim.id())))
        return ClaimLink::Hidden;
    if (claim[ysk::nn] == 0)
        return ClaimLink::NoKey;
    return ClaimLink::Usable;
}

QString claimText(const Row& claim, Release release)
{
    const QString caseNumber = claim.text(ysk::ndel);
    const QString opening = release == Release::V29 && !caseNumber.isEmpty() ? caseNumber + ", " : QString();
    return opening + claim.text(ysk::vid) + ", Истец " + claim.text(ysk::istez) + ", Ответчик " + claim.text(ysk::otvet)
           + ", " + claim.text(ysk::sodtreb) + ", сумма иска "
           + claim.written(ysk::summa, [](Money amount) { return amount.plain(); });
}

Values filledFromClaim(const Row& hearing, const Row& claim, Release release)
{
    const bool older = release == Release::V28;
    const QDateTime hearingAt = claim[ysk::datvslu];
    // The number is written whatever the hearing holds, while the values passed through `ifBlank`
    // never replace what is there.
    Values values{{yskras::nomisk, numberOf(claim, release)}};
    const auto ifBlank = [&](const Field<QString>& field, const QString& value) {
        if (hearing.text(field).isEmpty())
            values.emplace_back(field, value);
    };
    ifBlank(yskras::isk, claimText(claim, release));
    ifBlank(yskras::mesto, claim.text(ysk::naimsud));
    ifBlank(yskras::ispol, claim.text(ysk::ispoln));
    // Date and time are filled independently: a hearing that has its own date but no time still
    // takes the time from the claim.
    if (hearing[yskras::dat].isEmpty() && hearingAt.isValid())
        values.emplace_back(yskras::dat, Date(hearingAt.date()));
    if (hearingAt.isValid())
        ifBlank(yskras::vremja, hearingAt.time().toString("hh:mm"));
    if (!older) {
        ifBlank(yskras::sudia, claim.text(ysk::fiotels));
        // Written even over a filled field, so the hearing's case number follows the claim's.
        values.emplace_back(yskras::ndel, claim.text(ysk::ndel));
    }
    return values;
}

QString whyNot(ClaimLink link)
{
    switch (link) {
    case ClaimLink::NoRight: return "У Вас нет прав на просмотр исков!";
    case ClaimLink::NotFound: return "Такой номер иска не найден!";
    case ClaimLink::Hidden: return "У Вас нет прав для доступа к данному иску!";
    case ClaimLink::NoKey: return "Выберите иск!";
    // These two give an empty text: there is nothing to refuse, or no claim was named.
    case ClaimLink::Usable:
    case ClaimLink::NoNumber: break;
    }
    return {};
}

namespace {

/// The claim that the hearing's number names, and whether the user may use it.
ClaimLink claimOf(const Workstation& ws, const Store& db, const Row& hearing, Row& claim)
{
    const int number = hearing[yskras::nomisk];
    // `claim` is set before the link is judged, so it may hold a row the user must not use.
    // Callers have to check for `Usable` first.
    claim = claimNumbered(db, number, ws.release);
    return linkTo(ws, number, claim);
}

} // namespace

ClaimLink fillFromClaim(Workstation& ws, Selection& hearings)
{
    const Row hearing = hearings.current();
    Row claim;
    const ClaimLink link = claimOf(ws, ws.db, hearing, claim);
    if (link != ClaimLink::Usable)
        return link;
    // Logged only once the claim is known to be usable, and before the hearing changes.
    ws.log("карточка иска рег. номер " + QString::number(numberOf(claim, ws.release)));
    hearings.amend(filledFromClaim(hearing, claim, ws.release));
    return link;
}

FollowOn fillingFromItsClaim(const Workstation& ws)
{
    // The claim is read and the hearing updated through the `db` handed in, not `ws.db`. `ws` is
    // held by reference and must outlive the follow-on.
    return [&ws](Store& db, const Row& hearing) {
        Row claim;
        if (claimOf(ws, db, hearing, claim) == ClaimLink::Usable)
            db.update(hearing.id(), filledFromClaim(hearing, claim, ws.release));
    };
}

RowId addHearing(Workstation& ws, Selection& hearings, const Row& period, const Row& claim)
{
    return hearings.appendBy([&] {
        // Release 2.8 gives a new hearing no date.
        Values values{{yskras::nnn, period[yskint::nn]}};
        if (!ws.isRelease28())
            values.emplace_back(yskras::dat, period[yskint::nach]);
        // The empty row stands for a hearing with nothing filled in, so every blank-only value of
        // the claim is taken.
        if (claim)
            values = values + filledFromClaim({}, claim, ws.release);
        return ws.db.insert(yskras::table, values);
    });
}

QString deletionText(const Store& db, const Row& hearing)
{
    // The period is found through the hearing's `nnn`, so this text needs the row as it was before
    // deletion.
    const Row period = db.first(rowsWith(yskint::nn, hearing[yskras::nnn]));
    return "удаление слушания по иску рег. номер " + hearing.text(yskras::nomisk) + " от " + hearing.text(yskras::dat)
           + " в интервале с " + period.text(yskint::nach) + " по " + period.text(yskint::kon);
}

void markForCalendar(Store& db)
{
    // Marking turns `odin` from 0 to 1, so a second call finds nothing and starts no write.
    const Query unmarked = from(yskras::table).where(yskras::odin == 0);
    if (!db.exists(unmarked))
        return; // marked already: the calendar only reads
    const AskedWrite marking;
    db.transaction([&] { db.updateAll(unmarked, {{yskras::odin, 1}}); });
}

} // namespace tarvel::claims
