#pragma once

#include "screens/record_list.h"

namespace tarvel::assignments {

/// What the "Год" box shows at first, in the journals that do not start it at the current year.
constexpr int firstShownYear = 2001;

/// The twelve columns of every grid of assignments, without pickers.
Columns assignmentColumns();

/// The drop-down list that turns the colouring of the rows under control on and off.
Editor& colouringChoice(RecordList& list, std::function<bool(const Row&)> isUnderControl);

/// The legal department's outgoing documents, and the days of the small assignments.
void regish(Desk& desk);
void prosba(Desk& desk);

} // namespace tarvel::assignments
