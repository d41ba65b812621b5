#pragma once

#include "office/document.h"
#include "workstation/workstation.h"

namespace tarvel::contracts {

/// What a template can name between braces, and what stands in its place.
struct Placeholder {
    QString name;
    QString value;
};
using Placeholders = std::vector<Placeholder>;

/// The contract, the organisation, the branch and the main counterparty. The names are the same for any contract;
/// the values of a branch or a counterparty that is not found are empty.
Placeholders placeholdersOf(const Workstation& ws, const Row& contract);
/// A paper drawn up under the contract. Its amount holds the same share of VAT as the contract's sum.
Placeholders paperPlaceholders(const Row& contract, const QString& number, Date date, const Value& amount,
                               const QString& subject);

/// How many rows of the counterparties, deleted or not, were entered after the one that the contract's counterparty
/// values come from: the lookup reads them in that order up to it. 0 when it reads them all and finds none.
int counterpartyRowsLeft(const Store& db, const Row& contract);

office::FieldValues fieldValues(const Placeholders& placeholders);

} // namespace tarvel::contracts
