/*
 * Registers contracts and finds which registration numbers are taken. `registerContract` does its
 * work in one transaction: it checks the stored row, draws a count, writes it as the settings'
 * scheme demands and stores the number, the mark and the date together. The count comes from
 * `lnom`, which is told to pass over numbers already standing in `fullnom`.
 * `heldRegistrationNumbers` builds on the same description of typed numbers, so a change to a
 * scheme's writing reaches both.
 */
#include "contracts/rules/numbering.h"

#include "contracts/rules/register.h"
#include "core/error.h"
#include "core/text.h"
#include "data/settings.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

/// The prefixed scheme's way of writing the counter; only the card's button adds the suffix.
Composition prefixed(const Row& settings, RegisteredFrom screen)
{
    // With `prev` "Д-" and `prev1` "/24", a count of 57 gives Д-57/24 from the card and Д-57 from
    // the journal.
    return {settings.text(prover::prev), screen == RegisteredFrom::Card ? settings.text(prover::prev1) : QString()};
}

Composition classified(const Row& contract)
{
    // A `kdog` of 12/3 makes the prefix "12/3-", so a count of 57 gives 12/3-57.
    return {contract.text(kdog) + '-', {}};
}

Values numberByDay(Store& db, Date today)
{
    const int day = today.toQDate().dayOfYear();
    const auto compose = [day](int ordinal) { return digits(day) + '/' + digits(ordinal); };
    // The days' numbers start afresh each year.
    const Query ofTheYear = from(table).where(inYear(datareg, today.year()));
    // Deleted contracts are counted too, so that their ordinals are not given out a second time.
    const int after = db.numberAfter(ud, ofTheYear.where(dn == day).withDeleted());
    // The stored ordinals alone miss a number typed by hand. On 14 February, day 45, with ordinals
    // 1 and 2 used, the result is 45/3; if 45/3 already stands in some `fullnom` of this year, it
    // is 45/4.
    const int ordinal = db.numbers().firstUnheld(after, HeldNumbers(fullnom, ofTheYear, {digits(day) + '/', {}}));
    // `dn` and `ud` are stored beside the text because the next call counts by them and does not
    // parse `fullnom`.
    return {{fullnom, compose(ordinal)}, {dn, day}, {ud, ordinal}};
}

/// The registration numbers as the settings `prover` would write them now, whoever typed them.
HeldNumbers typedRegistrationNumbers(const Row& settings, const Row& contract)
{
    HeldNumbers held;
    switch (Scheme(settings[prover::vid])) {
    case Scheme::Prefixed:
        // Both forms are held whichever screen asks: 57 is passed over if either Д-57 or Д-57/24
        // exists.
        held.orIn(fullnom, from(table), prefixed(settings, RegisteredFrom::Journal))
            .orIn(fullnom, from(table), prefixed(settings, RegisteredFrom::Card));
        break;
    case Scheme::ByClassification:
        // Without a contract there is no classification to build the prefix from, so no typed
        // number is held.
        if (contract)
            held.orIn(fullnom, from(table), classified(contract));
        break;
    case Scheme::ByDay: break; // the day's ordinal is its own count
    }
    return held;
}

Values automaticNumber(Workstation& ws, const Row& settings, const Row& contract, RegisteredFrom screen)
{
    const int count = ws.db.numbers().next(lnom, typedRegistrationNumbers(settings, contract));
    const auto numbered = [count](const Composition& composition) {
        return Values{{rnomer, count}, {fullnom, composition.prefix + digits(count) + composition.suffix}};
    };
    switch (Scheme(settings[prover::vid])) {
    case Scheme::Prefixed: return numbered(prefixed(settings, screen));
    case Scheme::ByClassification: return numbered(classified(contract));
    // The running count is drawn and kept in `rnomer` under this scheme too, although the written
    // number uses only the day and its ordinal.
    case Scheme::ByDay: return Values{{rnomer, count}} + numberByDay(ws.db, ws.today());
    }
    // Reached when `vid` is none of the three schemes: the count is stored, but no written number
    // is made.
    return {{rnomer, count}};
}

} // namespace

std::optional<QString> registerContract(Workstation& ws, Selection& contracts, RegisteredFrom screen)
{
    const auto stored = [&] { return ws.db.row(table, contracts.currentId()); };

    // All under the write lock: another workstation may be registering this contract, or counting the same day.
    const auto refusal = ws.db.transaction([&]() -> std::optional<QString> {
        const Row contract = stored();
        // Both refusals come before any count is drawn, so a refused contract changes nothing.
        if (contract[nreg] == 0)
            return chooseContract;
        if (!contract.text(fullnom).isEmpty())
            return "Договор уже зарегистрирован";

        const Row settings = ws.db.first(prover::table);
        // With `klz` off no number is made: only the mark and the date are written, and `fullnom`
        // stays empty.
        const Values number = settings[prover::klz] ? automaticNumber(ws, settings, contract, screen) : Values();
        contracts.write(number + Values{{reg, true}, {datareg, ws.today()}});
        return {};
    });
    if (!refusal) {
        // Read anew, because the row inside the transaction was taken before the number was
        // written.
        const Row contract = stored();
        ws.log("зарегистрирован договор преддог. номер " + digits(contract[nreg]) + ", рег. номер "
               + contract.text(fullnom));
    }
    return refusal;
}

bool isNumberRepeated(const Workstation& ws, const Row& contract, const Field<QString>& number)
{
    const QString typed = contract.text(number);
    // An empty number never counts as repeated, and the contract's own row is left out by its
    // `nreg`.
    return !ws.settings.uniknommy && !typed.isEmpty()
           && ws.db.exists(from(table).where(nreg != contract[nreg] && sameName(number, typed)));
}

HeldNumbers heldRegistrationNumbers(const Row& settings, const Row& contract)
{
    return lnom.numbered().orIn(typedRegistrationNumbers(settings, contract));
}

} // namespace tarvel::contracts
