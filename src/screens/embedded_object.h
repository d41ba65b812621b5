#pragma once

#include "screens/attachment.h"
#include "screens/record_list.h"

// Release 2.8's embedded objects: stored files that open in a preview window, shown only with `pogena`.

namespace tarvel {

/// The stored name, or that there is none.
QString objectCaption(const Row& row, const Field<QString>& name);
/// Its cells open the window.
Column objectColumn(Desk& desk, const FileField& field, const QString& header);

} // namespace tarvel
