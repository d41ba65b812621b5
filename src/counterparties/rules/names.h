#pragma once

#include "counterparties/rules/record.h"
#include "data/dictionaries.h"

namespace tarvel::counterparties {

/// The case forms of the head's name, or of the person's own.
inline const CaseFields nameCases{
    {&prdspka::rukrod, &prdspka::rukdat, &prdspka::vinit, &prdspka::tvorit, &prdspka::predl}};
inline const CaseFields positionCases{
    {&prdspka::dlrukrod, &prdspka::dlrukdat, &prdspka::rukvinit, &prdspka::ruktvorit, &prdspka::predldol}};

/// The values of `pol`.
inline const QString male = "мужчина";
inline const QString female = "женщина";

// What else to write into a counterparty's row once one of these has been entered.

Values afterName(const Workstation& ws, const Row& counterparty);
Values afterGender(const Workstation& ws, const Row& counterparty);
Values afterPosition(const Workstation& ws, const Row& counterparty);

/// Empties what was derived from a name or a position that has since been replaced by another.
Values withoutStaleForms(const Row& before, const Row& after);

} // namespace tarvel::counterparties
