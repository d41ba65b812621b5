#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/desk.h"
#include "store/selection.h"
#include "ui/layout.h"

namespace tarvel::correspondence {

/// "Файлы" of a card, with its count: the document's office files and its own file.
Item documentFilesButton(Desk& desk, Kind kind, Selection& documents, bool isReadOnly);
/// "+ Получатели" of an outgoing document's card: its further recipients.
Item recipientsButton(Desk& desk, Selection& documents, bool isReadOnly);

} // namespace tarvel::correspondence
