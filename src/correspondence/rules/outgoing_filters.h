#pragma once

#include "store/expr.h"

namespace tarvel::correspondence {

/// "Получатель": the recipient or one of the further recipients contains the text. An empty text finds nothing.
Filter recipientContains(const QString& text);

} // namespace tarvel::correspondence
