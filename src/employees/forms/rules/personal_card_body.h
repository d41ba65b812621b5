#pragma once

#include "employees/forms/rules/personal_card_value_set.h"
#include "office/section_grid.h"

namespace tarvel::employees {

// What follows the template's head and the first items of section I on the four personal cards: the lists, the
// forms between them and the signatures, one description for both cards, which either program renders.

/// What the sections are made of, read once at the start of a card.
struct CardSource {
    const Store& db;
    const Row& employee;
    CardRun run;
    CardHiring hiring;
    /// The organisation's HR officer and his position, trimmed.
    QString officer;
    QString officerPosition;

    bool civilService() const { return run.form == CardForm::T2GS; }
    bool inWordProcessor() const { return run.suite == office::Suite::Microsoft; }
};

/// Adds a list. Release 2.8's word processor draws no line over the column numbers of those with `openNumbersIn28`.
void addSection(office::FormBody& body, const office::SectionGrid& section, const CardSource& source,
                bool openNumbersIn28);

/// The word processor's marker of a page: an empty cell, then the marker at the right, in 7 pt.
tabular::Row wordPageMarker(const CardSource& source, const QString& marker);

/// From item 10, the family, to the closing signatures.
std::vector<office::Block> cardBody(const CardSource& source);

// The parts of the body in their order, each appending its tables.

/// Items 10 to 12 (family, passport, addresses), section II (military registration) with its signatures, and the
/// marker of page 3.
void appendPersonalSections(office::FormBody& body, const CardSource& source);
/// Section III (hiring and transfers), the civil servant's class ranks, and the attestation.
void appendCareerSections(office::FormBody& body, const CardSource& source);
/// Qualification upgrades, retraining, the marker of page 4, and awards.
void appendTrainingSections(office::FormBody& body, const CardSource& source);
/// Vacations, social benefits, additional information, the dismissal and the closing signatures.
void appendClosingSections(office::FormBody& body, const CardSource& source);

} // namespace tarvel::employees
