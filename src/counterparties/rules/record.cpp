/*
 * Turns counterparty rows into kinds, new records, versions and search filters. The kind code
 * becomes a Party, and that Party decides which fields a version copies. A new record gets one
 * number as both npor and nn; saveVersion then stores the live nn as the version's npor, which
 * ties each version to its row.
 */
#include "counterparties/rules/record.h"

#include "data/contracts.h"
#include "data/settings.h"
#include "workstation/history.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

// A row of unknown kind equals neither Company nor Person, so it gets the common fields and those
// of individuals, but not dop3 and lic.
Values versionedValues(const Row& live)
{
    const Values common = live.values({nfil,   namek,  nsdel, sdel, ogrn, inn,   naim,  nopful, opful, ua,     mesto,
                                       bank,   rs,     ks,    bik,  okpo, okved, okonh, tel,    fax,   fioruk, fiobux,
                                       dvid,   srokd,  dsved, dv1,  dv2,  zap,   chs,   datchs, email, lic1,   terfin,
                                       komfed, namfil, vid,   val,  www,  kbk,   okato, dorr1,  dorr2, dorr3,  dorr4});
    if (partyOf(live) == Party::Company)
        return common + live.values({nomdov, datdov, datpodov});
    const Values own = live.values({nambank, bikbank, ksbank, gdeksb, rsbank, okpopb, okvedpb, okonhpb, ogrnpb});
    return common + own + (partyOf(live) == Party::Person ? live.values({dop3, lic}) : Values());
}

} // namespace

std::optional<Party> partyOf(const Row& counterparty)
{
    // The position found is cast to Party, so this list must keep the enum's order: person stands
    // at 1, which is Party::Person. An unknown code gives -1 and so no party.
    const qsizetype place = QStringList{company, person, entrepreneur}.indexOf(counterparty.text(nsdel));
    return place < 0 ? std::nullopt : std::optional(Party(place));
}

bool hasNamesake(const Store& db, const Newcomer& newcomer)
{
    return db.exists(live().where(equalsInAnyCase(namek, newcomer.name) && equalsInAnyCase(sdel, newcomer.kindName)));
}

Values newRecord(const Workstation& ws, int number, const Newcomer& newcomer)
{
    return {
        {npor, number},
        {nn, number},
        {namek, newcomer.name.trimmed()},
        {nsdel, newcomer.kindCode},
        {sdel, newcomer.kindName},
        {zap, true},
        {datt, ws.clock.now()},
        {user1, ws.user.usid},
        {levv, ws.user.lev},
        {nfil, ws.settings.upravl},
    };
}

Filter matching(const QString& text)
{
    return contains(namek, text) || (contains(inn, text) && !isEmpty(namek));
}

Filter matchingIfGiven(const QString& text)
{
    // Blanks alone count as empty; any other text is passed on untrimmed.
    return text.trimmed().isEmpty() ? everyRow() : matching(text);
}

void logAbout(Workstation& ws, const QString& event, const Row& counterparty)
{
    ws.log(event + ' ' + counterparty.text(namek));
}

void saveVersion(Workstation& ws, const Row& live)
{
    counterpartyVersions.save(ws, versionedValues(live) + Values{{npor, live[nn]}});
}

void purgeVersions(Workstation& ws)
{
    const Row settings = ws.db.first(nast::table);
    // While ochk is unset, nothing is deleted and the versions accumulate.
    if (settings[nast::ochk])
        counterpartyVersions.purge(ws, settings[nast::ochk1]);
}

Query contractsOf(const Workstation& ws, int number)
{
    // The key is a text read as a number, which an index holds.
    return ws.visibleRows(preddog::visibility).where(asNumber(preddog::nkol) == number && !preddog::kll);
}

} // namespace tarvel::counterparties
