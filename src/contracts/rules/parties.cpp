/*
 * Keeps a contract's parties in step with the name and key that the contract itself stores.
 * Choosing a counterparty or a main party writes to both tables, while `partyOnCard` reads the
 * parties alone. The main party is the row with `osn` set, and setting it is preceded by clearing
 * it on the others.
 */
#include "contracts/rules/parties.h"

#include "contracts/rules/drafting.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "data/counterparties.h"
#include "store/kept_writes.h"

namespace tarvel::contracts {

using namespace prdka;

namespace {

void nameInContract(Selection& contract, const QString& name, int key)
{
    // `nkol` takes the key as text, hence `digits`.
    contract.write({{preddog::ispolsog, name}, {preddog::nkol, digits(key)}});
}

void markAsMain(Selection& parties, RowId party)
{
    // Clearing must come first: it covers the whole base query, this party included, and would
    // wipe a mark set before it.
    parties.db().updateAll(parties.base(), {{osn, false}});
    parties.write(party, {{osn, true}});
}

} // namespace

Values newParty(Store& db, int contract)
{
    // A deleted party's documents stay under its line number, and must not pass to a new party.
    const int lastLine =
        std::max(db.last(rowsWith(nnreg, contract))[ncik], db.max(prdkaf::nncik, rowsWith(prdkaf::nnnreg, contract)));
    return {{nnreg, contract}, {ncik, lastLine + 1}, {nom, nextPartyNumber(db)}};
}

void fillParty(Selection& parties, RowId party, const Row& counterparty, RowId contract, Standing standing)
{
    // The contract named by its party, and the party made its main one, with the pick, as a busy file keeps it too.
    const Values named{{preddog::ispolsog, counterparty[prdspka::namek]},
                       {preddog::nkol, digits(counterparty[prdspka::nn])}};
    // Captured by value, since the step may run after this call has returned.
    const auto follows = [named, contract, others = parties.base(), standing](Store& db, const Row& written) {
        db.update(contract, named);
        if (standing == Standing::Main) {
            db.updateAll(others, {{osn, false}});
            db.update(written.id(), {{osn, true}});
        }
    };
    writePicked(parties, party,
                {{nka, counterparty[prdspka::nn]},
                 {ka, counterparty[prdspka::namek]},
                 {nstsd, counterparty[prdspka::nsdel]},
                 {stsd, counterparty[prdspka::sdel]},
                 {chs, counterparty[prdspka::chs]}},
                follows);
}

void makeMainParty(Selection& parties, const Row& party, Selection& contract)
{
    // One transaction, so that the contract cannot name one party while another is marked as main.
    parties.db().transaction([&] {
        nameInContract(contract, party[ka], party[nka]);
        markAsMain(parties, party.id());
    });
}

QString partyOnCard(const Store& db, int contract)
{
    const Row main = db.first(rowsWith(nnreg, contract).where(Filter(osn)));
    // The second query runs only when no party is marked.
    return (main ? main : db.first(rowsWith(nnreg, contract))).text(ka).trimmed();
}

} // namespace tarvel::contracts
