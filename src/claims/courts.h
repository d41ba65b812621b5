#pragma once

#include "screens/listing.h"
#include "screens/picker.h"

// The courts: the directories of a claim's court, the court directory and the card of a court.
namespace tarvel::claims {

Pick spisk1(Desk& desk); // court type: ysk.narbobsh, ysk.arbobsh
Pick spisk2(Desk& desk); // region: ysk.nregion, ysk.region

/// Where a court picker writes: the court's name, the judge's "name, phone", and the key of the record under which
/// the judge joins the judges of the case (`yskdopsudia.nn`). A target left out takes nothing.
struct CourtTargets {
    QString name; // of the screen
    const Field<QString>* court = nullptr;
    const Field<QString>* judge = nullptr;
    const Field<int>* caseKey = nullptr;
};
/// The courts beside the judges of the current one. "Ввод" or a double click on a judge takes the court and the
/// judge; a double click on a court, or "Ввод" on a court without judges, the court alone.
Pick courtPicker(Desk& desk, const CourtTargets& targets);
Pick spisk3(Desk& desk); // ysk.naimsud, ysk.fiotels, and the judge among the claim's judges

enum class HearingTarget { Place, Judge };
Pick spisk3slu(Desk& desk, HearingTarget target); // yskras.mesto or yskras.sudia

/// The court directory, which "Суды" opens.
void dlsud(Desk& desk);
Listing courtListing(Desk& desk);

} // namespace tarvel::claims
