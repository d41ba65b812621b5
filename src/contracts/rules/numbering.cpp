#include "contracts/rules/numbering.h"

#include "contracts/rules/register.h"
#include "core/error.h"
#include "core/text.h"
#include "data/settings.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

Values numberByDay(const Store& db, Date today)
{
    const int day = today.toQDate().dayOfYear();
    const int ordinal = db.max(ud, rowsWith(dn, day).where(inYear(datareg, today.year()))) + 1;
    return {{fullnom, digits(day) + '/' + digits(ordinal)}, {dn, day}, {ud, ordinal}};
}

Values automaticNumber(Workstation& ws, const Row& settings, const Row& contract, RegisteredFrom screen)
{
    const int count = ws.db.nextNumber(lnom);
    const Values drawn{{rnomer, count}};
    switch (Scheme(settings[prover::vid])) {
    case Scheme::Prefixed: {
        const QString suffix = screen == RegisteredFrom::Card ? settings.text(prover::prev1) : QString();
        return drawn + Values{{fullnom, settings.text(prover::prev) + digits(count) + suffix}};
    }
    case Scheme::ByClassification: return drawn + Values{{fullnom, contract.text(kdog) + '-' + digits(count)}};
    case Scheme::ByDay: return drawn + numberByDay(ws.db, ws.today());
    }
    return drawn;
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
