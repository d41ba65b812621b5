#include "counterparties/rules/names.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

/// Drops the words wherever they stand as words, and only so: "ОСИП " ends a name, not a title.
QString withoutWords(const QString& text, const QString& words)
{
    QStringList left = text.split(' ', Qt::SkipEmptyParts);
    const QStringList dropped = words.split(' ', Qt::SkipEmptyParts);
    for (qsizetype at = 0; at + dropped.size() <= left.size();) {
        if (left.mid(at, dropped.size()) == dropped)
            left.remove(at, dropped.size());
        else
            ++at;
    }
    return left.join(' ');
}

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
        // A title in front comes out of the whole name, a repeated one too.
        if (party == Party::Entrepreneur && text.startsWith(nominative)) {
            text = withoutWords(text, nominative);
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
