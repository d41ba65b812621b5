#pragma once

#include "counterparties/rules/record.h"

namespace tarvel::counterparties {

struct Requisite {
    QString label;
    FieldRef field;

    /// As documents show it: a moment by its day, an empty date by its dots.
    QString printedValue(const Row& counterparty) const;
};

struct RequisiteGroup {
    QString heading; // may be empty
    std::vector<Requisite> lines;
};

/// "Юридическое лицо" and so on.
QString partyName(Party party);
/// What the print of a card says, in its order.
std::vector<RequisiteGroup> printedRequisites(Party party, Release release);

} // namespace tarvel::counterparties
