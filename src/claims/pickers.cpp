/*
 * Builds the actions that fill claim and hearing fields from directories. Each function returns a
 * `Pick` that runs later, on the selection it is handed, so whatever its lambdas refer to must
 * still exist then. Directories described here pair a target field with the column that fills it.
 * Branches, executors and pre-trial claims come through `desk.links`, with a function that turns
 * the chosen row into values and an empty row into none.
 */
#include "claims/pickers.h"

#include "core/text.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_directories.h"
#include "data/claims.h"
#include "data/counterparties.h"
#include "data/hearings.h"
#include "data/pretrial_claims.h"

namespace tarvel::claims {

namespace {

/// A plaintiffs' or defendants' directory, and the claim's fields that a pick fills.
struct Parties {
    QString name;
    QString title;
    QString header;
    QString logText;
    const Field<QString>& party; // the name, as claims hold it
    const Field<QString>& email;
    const Field<QString>& nnn;
    const Field<QString>& claimNumber;
    const Field<QString>& claimName;
};

// The button's step keeps a reference to `parties` and runs after this function has returned, so
// pass only an object that outlives the pick.
Pick parties(Desk& desk, const Parties& parties)
{
    Directory directory{
        .name = parties.name,
        .title = parties.title,
        .rows = from(parties.party.table()).orderedBy(parties.party),
        .columns = {Column{parties.party, parties.header}.wide(44), Column{parties.email, "E-mail"}.wide(30)},
        .search = anyContains({trimmed(parties.party)}),
        .logText = parties.logText,
        .deletion = {.noMovesOn = true},
    };
    directory.steps = {placing(&Frame::buttons, [&desk, &parties](RecordList& list) {
        const auto party = [&parties](const Row& counterparty) {
            const int number = counterparty[prdspka::nn];
            // The directory keeps the counterparty's number as text, and 0 becomes an empty text
            // rather than "0"; number 15 gives "15".
            return Values{{parties.party, counterparty[prdspka::namek]},
                          {parties.nnn, number == 0 ? QString() : digits(number)},
                          {parties.email, counterparty[prdspka::email]}};
        };
        return Items{addCounterpartyButton(list, [&desk] { return desk.links.predspk7(); }, party)};
    })};
    // In each pair the claim's field comes first and the directory's column second. Number and
    // name come from one row, so they name the same party.
    return picking(desk, directory, {{parties.claimNumber, parties.nnn}, {parties.claimName, parties.party}});
}

/// One column of names, kept by whoever picks from it.
Pick names(Desk& desk, const QString& name, const QString& title, const Field<QString>& names, const QString& header,
           const Field<QString>& target)
{
    Directory directory = namesDirectory(name, title, names, header);
    directory.blankPickWrites = false;
    return picking(desk, directory, {{target, names}});
}

Pick executor(Desk& desk, const QString& name, const Field<QString>& target)
{
    // `name` is copied because the picker is opened only at the click. `target` is kept by
    // reference, so it has to be a lasting field object such as those in `ysk`.
    return picking(
        [&desk, name] { return desk.links.executorPicker(name); },
        [&target](const Row& executor) { return executor ? Values{{target, executorText(executor)}} : Values(); });
}

} // namespace

Pick spistez(Desk& desk)
{
    // Static, since the returned pick still refers to it; a plain local would be gone by the
    // click.
    static const Parties plaintiffs{"spistez",           "Справочник Истцов", "Истец",
                                    "справочник истцов", spistez::istez,      spistez::email,
                                    spistez::nnn,        ysk::nistez,         ysk::istez};
    return parties(desk, plaintiffs);
}

Pick spotvet(Desk& desk)
{
    // Static for the same reason as `plaintiffs`.
    static const Parties defendants{"spotvet",      "Справочник Ответчиков", "Ответчик",   "справочник ответчиков",
                                    spotvet::otvet, spotvet::email,          spotvet::nnn, ysk::notvet,
                                    ysk::otvet};
    return parties(desk, defendants);
}

Pick spyskstat(Desk& desk)
{
    return names(desk, "spyskstat", "Справочник статусов дела", yskstat::nam, "Статус дела", ysk::status);
}

Pick spisk4(Desk& desk)
{
    return names(desk, "spisk4", "Справочник видов исковых заявлений", spisk4::vid, "Вид искового заявления", ysk::vid);
}

Pick spval4(Desk& desk)
{
    return names(desk, "spval4", "Справочник валют", val::naim, "Валюта", ysk::val);
}

Pick spruffy(Desk& desk)
{
    return picking([&desk] { return desk.links.branchPicker("spruffy"); },
                   [](const Row& branch) {
                       // The branch's number and name are written together, so one never changes
                       // without the other; no branch chosen writes neither.
                       return branch ? Values{{ysk::nfil, branch[spruf::nnn]}, {ysk::fil, branch[spruf::naim]}}
                                     : Values();
                   });
}

Pick sppristav(Desk& desk)
{
    using namespace pristav;
    Directory bailiffs{
        .name = "sppristav",
        .title = "Справочник судебных приставов",
        .rows = from(table).orderedBy(fio),
        .columns = {Column{fio, "ФИО судебного пристава"}.wide(30), Column{tel, "Телефон"}.wide(16),
                    Column{ssp, "Служба судебных приставов"}.wide(30)},
        .search = anyContains({fio, ssp}),
        .blankPickWrites = false,
    };
    // The bare `fio`, `tel` and `ssp` are the directory's columns. The claim has an `ssp` too, so
    // its fields need their `ysk::`.
    return picking(desk, bailiffs, {{ysk::koper, fio}, {ysk::tekoper, tel}, {ysk::ssp, ssp}});
}

Pick ispoln99(Desk& desk)
{
    return executor(desk, "ispoln99", ysk::ispoln);
}

Pick ispoln99slu(Desk& desk)
{
    return executor(desk, "ispoln99slu", yskras::ispol);
}

Pick spprett(Desk& desk)
{
    const Pick chosen = picking([&desk] { return desk.links.pretrialClaimPicker("spprett"); },
                                [](const Row& claim) {
                                    // An empty row must be caught before the text is built, or the
                                    // claim would get a phrase with no number in it. For number 15
                                    // the text is "Претензия № 15 от " and the date; the claim
                                    // gets this text and no key.
                                    if (!claim)
                                        return Values();
                                    return Values{{ysk::otsut, "Претензия № " + claim.text(preten::npret) + " от "
                                                                   + claim[preten::datpr].printed()}};
                                });
    // The right is looked at on each click, not when the pick is built. `chosen` is copied into
    // the closure, while `desk` is only referred to and must outlive it.
    return [&desk, chosen](Selection& claims) {
        if (desk.rights.preTrialClaims.open)
            chosen(claims);
        else
            notice("У Вас нет прав для доступа к журналу претензий.", 2);
    };
}

} // namespace tarvel::claims
