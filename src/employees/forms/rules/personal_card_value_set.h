#pragma once

#include "core/money.h"
#include "core/release.h"
#include "office/document.h"
#include "office/suite.h"
#include "store/store.h"

namespace tarvel::employees {

// The values of the four personal cards' template fields, by number: the same set for the unified card and the
// civil servant's, in either office program, but for the few fields that only one of them has.

/// The unified card T-2, or the civil servant's T-2GS(MS).
enum class CardForm { T2, T2GS };

/// What one making of a card is about besides the employee.
struct CardRun {
    CardForm form = CardForm::T2;
    office::Suite suite = office::Suite::Open;
    Date cardDate; // the seniority is counted as of it, and the card states it
    Date today; // the word processor's card writes it in field 45
    Release release = Release::V29;
};

/// Every value built afresh from the employee's row of sotr, the organisation's requisites (its row of chtek), the
/// settings' approval stamp, the employee's periods of service, first transfer, languages and professions, and the
/// classifiers that give the codes. A date that is not there is no text in words or as a year; in digits it keeps
/// its dots, to be written in by hand.
office::NumberedValues cardValues(const Store& db, const Row& employee, const Row& organisation, const CardRun& run);

/// The first line of the hiring and transfers section: where the employee was hired, from their first transfer,
/// which remembers what it changed; without one, or where it has no text, the current department and position, and
/// without one the current pay.
struct CardHiring {
    QString department;
    QString position;
    Value salary; // as stored, so that a figure that reads as none is written as stored
    Value allowance;
    QString basis;
    bool operator==(const CardHiring&) const = default;
};
CardHiring cardHiring(const Store& db, const Row& employee);

} // namespace tarvel::employees
