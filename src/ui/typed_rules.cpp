#include "ui/typed_rules.h"

#include "core/error.h"
#include "store/period_order.h"
#include "ui/open_data.h"

namespace tarvel {

void requireTypedValue(const AnyField& field, const Row& row, const Value& typed,
                       const std::function<QString(const AnyField&)>& caption)
{
    requireTypedFileName(field, typed);
    if (const QString refusal = periodsRefused(field.table(), row, {{&field, typed}}, caption); !refusal.isEmpty())
        throw Error(refusal);
}

} // namespace tarvel
