/*
 * Creates contracts, blank or copied from the current one. Both ways draw a number from the lastn8
 * counter inside the appendBy callback, hand it to insertContract and log it afterwards. A copy
 * also takes over the terms of its source and its parties, which copyParties ties to the new
 * number.
 */
#include "contracts/rules/drafting.h"
#include "contracts/rules/numbering.h"

#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

Values rememberedPicks(const Store& db)
{
    const Row picks = db.first(pam::table);
    return {{kdog, picks[pam::n1]},   {klasdog, picks[pam::n2]}, {ndohras, picks[pam::n3]},
            {dohras, picks[pam::n4]}, {nkaru, picks[pam::n5]},   {nfirm, picks[pam::n6]},
            {karu, picks[pam::n7]},   {sha1, picks[pam::n8]},    {sha2, picks[pam::n11]}};
}

// A field not listed here is not carried over. The registration number and the creator's details
// are left out because insertContract stamps them anew.
Values termsOf(const Row& source)
{
    return source.values({datzak,  dataok,  vig,    krop,     nomvnu,  mestvhod, nvhod, kdog,    klasdog,  sha1,
                          sha2,    ndohras, dohras, nestand,  soglnes, summa,    nds,   neobnds, sumbez,   provans,
                          savans,  usop,    forop,  osnov,    whoreg,  karu,     nkaru, nkol,    ispolsog, nomdov,
                          nompred, nkompet, kompet, of,       kol,     nopka,    opka,  nviddog, viddog,   nperiod,
                          period,  nsrok,   srok,   gosnomer, goschin, primech})
           + Values{{uslov, source[uslov].trimmed()}};
}

RowId insertContract(Workstation& ws, int number, const Values& content)
{
    const Values stamp{{nreg, number},      {user1, ws.user.usid},      {levv, ws.user.lev}, {nfil, ws.settings.upravl},
                       {dvnes, ws.today()}, {&ndsspe, ws.settings.nasa}};
    return ws.db.insert(table, content + stamp + ws.creatorStamp(visibility));
}

// Lines are numbered afresh in the order read: 1, 2, 4 become 1, 2, 3.
void copyParties(Workstation& ws, int fromContract, int toContract)
{
    int line = 0;
    for (const Row& party : ws.db.rows(rowsWith(prdka::nnreg, fromContract))) {
        Values copy = party.values({prdka::nka, prdka::ka, prdka::nstsd, prdka::stsd, prdka::chs})
                      + Values{{prdka::nnreg, toContract}, {prdka::ncik, ++line}};
        // Where isRelease28 holds, osn and nom are not written and no party number is drawn.
        if (!ws.isRelease28())
            copy = copy + Values{{prdka::osn, party[prdka::osn]}, {prdka::nom, nextPartyNumber(ws.db)}};
        ws.db.insert(prdka::table, copy);
    }
}

} // namespace

void addContract(Workstation& ws, Selection& contracts)
{
    int number = 0;
    contracts.appendBy([&] {
        number = ws.db.numbers().next(lastn8);
        return insertContract(ws, number, ws.settings.papam ? rememberedPicks(ws.db) : Values());
    });
    ws.log("создание договора преддог №" + digits(number));
}

void copyContract(Workstation& ws, Selection& contracts)
{
    int number = 0;
    Row source;
    contracts.appendBy([&] {
        // Read before the insert, while currentId is still the contract being copied. It is kept
        // outside the callback because the log needs its number.
        source = ws.db.first(contracts.base().withId(contracts.currentId()).where(nreg != 0));
        number = ws.db.numbers().next(lastn8);
        // The parties can go in before their contract, as they need only its number, which is
        // already drawn.
        if (source)
            copyParties(ws, source[nreg], number);
        return insertContract(ws, number, rememberedPicks(ws.db) + termsOf(source));
    });
    ws.log(QString("создание договора преддог. №%1 (скопирован договор преддог. №%2)").arg(number).arg(source[nreg]));
}

// One counter serves the parties of all contracts, unlike ncik, which starts again in each copy.
int nextPartyNumber(Store& db)
{
    return db.numbers().next(lnkont);
}

} // namespace tarvel::contracts
