#include "ui/typed_rules.h"

#include "core/error.h"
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
    if (field.table().holdsAtLeastZero(field) && isBelowZero(typed))
        throw Error(u'«' + caption(field).trimmed() + "» " + shownText(field.kind(), typed) + " меньше нуля.");
}

} // namespace

void requireTypedValue(const AnyField& field, [[maybe_unused]] const Row& row, const Value& typed,
                       const std::function<QString(const AnyField&)>& caption)
{
    requireTypedFileName(field, typed);
    requireAtLeastZero(field, typed, caption);
}

} // namespace tarvel
