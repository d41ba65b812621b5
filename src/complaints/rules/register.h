#pragma once

#include "workstation/workstation.h"

namespace tarvel::complaints {

/// The complaints that the user may see, in the journal's first order: by registration date.
Query visibleComplaints(const Workstation& ws);

/// One above the number that the highest internal number of any live complaint begins with, whoever may see it.
QString nextInternalNumber(const Store& db);

/// What a copy takes over from its complaint: all that describes it, but not its access list, images or closing.
std::vector<FieldRef> copiedFields();

/// A complaint just made, and the internal number that was next when it was made.
struct NewComplaint {
    Row row;
    QString nextNumber;
};

/// Appends a complaint with a new key and today's date, the content of `model` if there is one, and the next
/// internal number where complaints are numbered automatically; the number is worked out in the row's own
/// transaction, so two workstations never take the same one. The new complaint becomes current.
NewComplaint addComplaint(Workstation& ws, Selection& complaints, const Row& model = {});

} // namespace tarvel::complaints
