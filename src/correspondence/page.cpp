#include "correspondence/page.h"

namespace tarvel::correspondence {

Page correspondencePage(Desk&, const PageDescription& description, const Numbering&, bool)
{
    return {.caption = description.texts.caption, .rows = from(description.fields.table)};
}

} // namespace tarvel::correspondence
