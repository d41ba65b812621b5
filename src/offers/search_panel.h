#pragma once

#include "screens/record_list.h"

namespace tarvel::offers {

/// The journal's searches: "Филиал" to "Все записи". Each replaces the one in force; a chooser or a dialog closed
/// without a choice changes nothing.
Items searchPanel(RecordList& list);

} // namespace tarvel::offers
