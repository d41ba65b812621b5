/*
 * Prepares tests of the contract card: two contracts, a selection over them, and helpers that open
 * the card and enter counterparties. The selection is a member because the card goes on using it
 * after openCard returns, and teardown closes the windows while it still exists.
 */
#pragma once

#include "contracts/card.h"
#include "contracts/rules/register.h"
#include "contracts/samples.h"
#include "data/counterparties.h"
#include "support/screen_test.h"

namespace tarvel::contracts {

/// Two contracts, and their card over a selection like the journal's.
class ContractCard : public ScreenTest {
protected:
    explicit ContractCard(Release release = Release::V29) : ScreenTest(release)
    {
        first = enterContract(db, {{preddog::ndsspe, roubles(20)}, {preddog::datzak, Date(2025, 3, 5)}}).id();
        second = enterContract(db, {{preddog::fullnom, "Д-7"}, {preddog::nomvnu, "7/25"}}).id();
    }

    // Each call builds the selection anew in the same place, so a reference from an earlier call
    // must not be used afterwards.
    Selection& select() { return contracts.emplace(db, visibleContracts(desk), desk.access(desk.rights.contracts)); }
    void openCard()
    {
        Selection& rows = select();
        user.run([this, &rows] { vvoddog1(desk, rows); });
    }
    Row contract() const { return db.row(preddog::table, first); }

    // The extra values come last and can replace the defaults, such as the kind of counterparty.
    Row enterCounterparty(int number, const QString& name, const Values& more = {})
    {
        const Values company{{prdspka::nn, number},
                             {prdspka::npor, number},
                             {prdspka::namek, name},
                             {prdspka::nsdel, prdspka::company},
                             {prdspka::sdel, "Юридическое лицо"}};
        return db.row(prdspka::table, db.insert(prdspka::table, company + more));
    }

    /// The card must go before the selection that it shows.
    void TearDown() override
    {
        // Gives up after five windows, so a dialog that stays open cannot hang the run.
        for (int windows = 0; windows < 5 && user.screen().inherits("QDialog"); ++windows)
            user.closeWindow();
    }

    RowId first = 0;
    RowId second = 0;
    std::optional<Selection> contracts;
};

} // namespace tarvel::contracts
