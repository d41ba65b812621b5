#pragma once

#include "store/store.h"

namespace tarvel::offers {

// What an offer takes from a row of the contracts' classification, `prdspd`.

/// The code and the additional code with a point between them: "5.02".
QString classificationCode(const Row& classification);
/// The four parts, each trimmed, with a blank between them even where one is empty.
QString classificationName(const Row& classification);
/// The rows whose name, made as above, contains the text in any letter case.
Filter classificationNameContains(const QString& text);

} // namespace tarvel::offers
