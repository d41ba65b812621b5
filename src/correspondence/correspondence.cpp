#include "correspondence/correspondence.h"

namespace tarvel::correspondence {

void v(Desk&) {}

} // namespace tarvel::correspondence
