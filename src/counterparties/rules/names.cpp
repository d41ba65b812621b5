#include "counterparties/rules/names.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

struct TitledName {
    CaseForms title;
    FullName name;
};

TitledName nameIn(const Row& counterparty)
{
    const std::optional<Party> party = partyOf(counterparty);
    QString text = counterparty.text(party == Party::Company ? fioruk : namek).simplified();
    CaseForms title;
    const auto takeTitle = [&](const QString& nominative, const CaseForms& forms) {
        if (party == Party::Entrepreneur && text.startsWith(nominative)) {
            text.remove(0, nominative.size());
            title = forms;
        }
    };
    takeTitle("ИП ", undeclined("ИП"));
    takeTitle("Индивидуальный предприниматель ",
              declinedAdjective("Индивидуальный", Gender::Male) + declinedNoun("предприниматель", Gender::Male));
    return {title, FullName::split(text)};
}

CaseForms nameForms(const Store& db, const Row& counterparty)
{
    const QString chosen = counterparty.text(pol);
    const Gender gender = chosen == male ? Gender::Male : chosen == female ? Gender::Female : Gender::Unknown;
    const TitledName titled = nameIn(counterparty);
    return titled.title + declinedName(db, titled.name, gender);
}

/// The register spells names in capitals, which does not make them other names.
bool differ(const QString& one, const QString& other)
{
    return !one.isEmpty() && one.compare(other, Qt::CaseInsensitive) != 0;
}

QString wholeName(const Row& counterparty)
{
    const FullName name = nameIn(counterparty).name;
    return QStringList{name.surname, name.firstName, name.patronymic}.join(' ').trimmed();
}

} // namespace

Values afterName(const Workstation& ws, const Row& counterparty)
{
    const FullName name = nameIn(counterparty).name;
    if (name.surname.isEmpty())
        return {};
    const bool lacksSignature = counterparty.text(krafio).isEmpty();
    if (ws.isRelease28())
        return lacksSignature && partyOf(counterparty) == Party::Company ? Values{{krafio, counterparty.text(fioruk)}}
                                                                         : Values();

    Values values = nameCases.gapsFilledWith(nameForms(ws.db, counterparty), counterparty);
    if (lacksSignature)
        values.emplace_back(krafio, name.forSignature());
    return values;
}

Values afterGender(const Workstation& ws, const Row& counterparty)
{
    const CaseForms forms = nameForms(ws.db, counterparty);
    return partyOf(counterparty) == Party::Entrepreneur ? nameCases.gapsFilledWith(forms, counterparty)
                                                        : nameCases.filledWith(forms);
}

Values afterPosition(const Workstation& ws, const Row& counterparty)
{
    const QString position = counterparty.text(dlruk);
    if (ws.isRelease28() || position.isEmpty())
        return {};
    return positionCases.gapsFilledWith(declinedPosition(ws.db, position), counterparty);
}

Values withoutStaleForms(const Row& before, const Row& after)
{
    Values values;
    if (differ(wholeName(before), wholeName(after)))
        values = nameCases.filledWith({}) + Values{{krafio, QString()}, {pol, QString()}};
    if (differ(before.text(dlruk), after.text(dlruk)))
        values = values + positionCases.filledWith({});
    return values;
}

} // namespace tarvel::counterparties
