#include "ui/typed_rules.h"

#include "core/error.h"
#include "store/period_order.h"
#include "ui/open_data.h"

namespace tarvel {
namespace {

bool isBelowZero(const Value& value)
{
    if (const auto* whole = std::get_if<qint64>(&value))
        return *whole < 0;
    if (const auto* real = std::get_if<double>(&value))
        return *real < 0;
    return false;
}

void requireAtLeastZero(const AnyField& field, const Value& typed,
                        const std::function<QString(const AnyField&)>& caption)
{
    if (!field.table().holdsAtLeastZero(field) || !isBelowZero(typed))
        return;
    const QString shown = caption(field).trimmed();
    throw Error(u'«' + (shown.isEmpty() ? field.name() : shown) + "» " + shownText(field.kind(), typed)
                + " меньше нуля.");
}

} // namespace

void requireTypedValue(const AnyField& field, const Row& row, const Value& typed,
                       const std::function<QString(const AnyField&)>& caption)
{
    requireTypedFileName(field, typed);
    requireAtLeastZero(field, typed, caption);
    if (const QString refusal = periodsRefused(field.table(), row, {{&field, typed}}, caption); !refusal.isEmpty())
        throw Error(refusal);
}

} // namespace tarvel
