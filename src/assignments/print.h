#pragma once

#include "screens/record_list.h"

namespace tarvel::assignments {

/// The print button of an assignments journal, with "Просмотр". While the list `executor` shows a name, an interval
/// takes only the assignments whose first executor that is.
Item assignmentsPrint(RecordList& list, const QString& caption = {}, const Editor* executor = nullptr);

/// The print button of the outgoing documents, which always previews.
Button& outgoingPrint(RecordList& list);

} // namespace tarvel::assignments
