#pragma once

#include "store/row.h"

namespace tarvel::correspondence {

/// An employee as a document names its sender or initiator: "Иванов Иван Петрович (Канцелярия)". The three parts
/// stand with a blank between them even where one is missing; a row without any names its department alone.
QString employeeText(const Row& employee);

} // namespace tarvel::correspondence
