#include "contracts/rules/numbering.h"

#include "contracts/rules/register.h"
#include "core/error.h"
#include "core/text.h"
#include "data/settings.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

/// Registration numbers that contracts carry, deleted ones too, whatever scheme or prefix gave them or whoever typed
/// them: none is given again.
HeldNumbers registered(std::function<QString(int)> compose, const Query& among = from(table))
{
    return HeldNumbers(fullnom, among, std::move(compose));
}

Values numberByDay(Store& db, Date today)
{
    const int day = today.toQDate().dayOfYear();
    const auto compose = [day](int ordinal) { return digits(day) + '/' + digits(ordinal); };
    // The days' numbers start afresh each year.
    const Query ofTheYear = from(table).where(inYear(datareg, today.year()));
    const int last = db.max(ud, ofTheYear.where(dn == day).withDeleted());
    const int ordinal = db.firstUnheld(last + 1, registered(compose, ofTheYear));
    return {{fullnom, compose(ordinal)}, {dn, day}, {ud, ordinal}};
}

Values automaticNumber(Workstation& ws, const Row& settings, const Row& contract, RegisteredFrom screen)
{
    const auto numbered = [&](const std::function<QString(int)>& compose) {
        const int count = ws.db.nextNumber(lnom, registered(compose));
        return Values{{rnomer, count}, {fullnom, compose(count)}};
    };
    switch (Scheme(settings[prover::vid])) {
    case Scheme::Prefixed: {
        const QString prefix = settings.text(prover::prev);
        const QString suffix = screen == RegisteredFrom::Card ? settings.text(prover::prev1) : QString();
        return numbered([&](int count) { return prefix + digits(count) + suffix; });
    }
    case Scheme::ByClassification: {
        const QString classification = contract.text(kdog);
        return numbered([&](int count) { return classification + '-' + digits(count); });
    }
    case Scheme::ByDay: return Values{{rnomer, ws.db.nextNumber(lnom)}} + numberByDay(ws.db, ws.today());
    }
    return {{rnomer, ws.db.nextNumber(lnom)}};
}

} // namespace

std::optional<QString> registerContract(Workstation& ws, Selection& contracts, RegisteredFrom screen)
{
    const auto stored = [&] { return ws.db.row(table, contracts.currentId()); };

    // All under the write lock: another workstation may be registering this contract, or counting the same day.
    const auto refusal = ws.db.transaction([&]() -> std::optional<QString> {
        const Row contract = stored();
        if (contract[nreg] == 0)
            return chooseContract;
        if (!contract.text(fullnom).isEmpty())
            return "Договор уже зарегистрирован";

        const Row settings = ws.db.first(prover::table);
        const Values number = settings[prover::klz] ? automaticNumber(ws, settings, contract, screen) : Values();
        contracts.write(number + Values{{reg, true}, {datareg, ws.today()}});
        return {};
    });
    if (!refusal) {
        const Row contract = stored();
        ws.log("зарегистрирован договор преддог. номер " + digits(contract[nreg]) + ", рег. номер "
               + contract.text(fullnom));
    }
    return refusal;
}

bool isNumberRepeated(const Workstation& ws, const Row& contract, const Field<QString>& number)
{
    const QString typed = contract.text(number);
    return !ws.settings.uniknommy && !typed.isEmpty()
           && ws.db.exists(from(table).where(nreg != contract[nreg] && sameName(number, typed)));
}

void setCounter(Store& db, const Counter& counter, const Field<int>& issued, int value)
{
    db.transaction([&] {
        // A deleted contract counts: its child rows stay, and would pass to the next owner of its number.
        const int highest = db.max(issued, from(table).withDeleted());
        if (value < highest) {
            throw Error(QString("Значение счетчика не может быть меньше %1: этот номер уже выдан.").arg(highest));
        }
        db.updateFirst({{counter.pn, value}});
    });
}

} // namespace tarvel::contracts
