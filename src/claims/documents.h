#pragma once

#include "screens/desk.h"

namespace tarvel::claims {

/// "Печать иска": the claim's document, from the template that it names in "Шаблон иска", or from our sample.
void printysk(Desk& desk, const Row& claim);
/// "Доп. документы": further documents drawn up from the claim, each from a template; `yskdopp` to look at only.
void yskdop(Desk& desk, const Row& claim, bool readOnly);

} // namespace tarvel::claims
