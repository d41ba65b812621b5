#include "counterparties/rules/main_account.h"

namespace tarvel::counterparties {

namespace {

Values bankFields(const Row& counterparty, const Row& account)
{
    using namespace prdspka;
    // For a person `bank`, `bik`, `rs` and `ks` hold the address and the passport.
    const bool isCompany = partyOf(counterparty) == Party::Company;
    Values values{
        {isCompany ? bank : nambank, account[kontsch::bank]}, {isCompany ? bik : bikbank, account[kontsch::bik]},
        {isCompany ? ks : ksbank, account[kontsch::ks]},      {isCompany ? dopgde : gdeksb, account[kontsch::gdekor]},
        {isCompany ? rs : rsbank, account[kontsch::rs]},
    };
    if (isCompany)
        values.emplace_back(nbank, account[kontsch::nbank]);
    return values;
}

} // namespace

void mirrorMainAccount(Store& db, int number)
{
    db.transaction([&] {
        const Row account = db.first(rowsWith(kontsch::nkon, number).orderedBy(!kontsch::osn));
        if (account && !account[kontsch::osn])
            db.update(account.id(), {{kontsch::osn, true}});
        if (const Row counterparty = db.first(prdspka::numbered(number)))
            db.update(counterparty.id(), bankFields(counterparty, account));
    });
}

void makeMainAccount(Store& db, const Row& account)
{
    db.transaction([&] {
        db.updateAll(rowsWith(kontsch::nkon, account[kontsch::nkon]), {{kontsch::osn, false}});
        db.update(account.id(), {{kontsch::osn, true}});
        mirrorMainAccount(db, account[kontsch::nkon]);
    });
}

Values bankOfAccount(const Row& bank)
{
    return {
        {kontsch::nbank, bank[spbank::nn]}, {kontsch::bank, bank[spbank::nam]},      {kontsch::bik, bank[spbank::bik]},
        {kontsch::ks, bank[spbank::ks]},    {kontsch::gdekor, bank[spbank::gdekor]},
    };
}

} // namespace tarvel::counterparties
