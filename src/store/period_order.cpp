/*
 * Judges whether a pending write would leave a period's end before its start, and words the
 * refusal. Each date is taken as the write would leave it: the assigned value where there is one,
 * else what the row holds. One pair is judged at a time, and the table's periods are then run
 * through the same check, so an empty text means that nothing is refused.
 */
#include "store/period_order.h"

#include <QStringList>

namespace tarvel {
namespace {

const Value* writtenTo(const Values& written, const AnyField& field)
{
    // Fields are matched by address, and the result points into `written`, which must outlive it.
    const auto found = std::ranges::find(written, &field, &Assignment::field);
    return found == written.end() ? nullptr : &found->value;
}

Date after(const Row& row, const Values& written, const Field<Date>& field)
{
    const Value* value = writtenTo(written, field);
    return value ? fromValue<Date>(*value) : row[field];
}

} // namespace

QString periodRefused(const Field<Date>& first, const Field<Date>& last, const Row& row, const Values& written,
                      const FieldCaption& caption)
{
    const Date start = after(row, written, first);
    const Date end = after(row, written, last);
    const bool endWritten = writtenTo(written, last);
    // Only an end strictly before the start is refused, so equal dates pass, as does a period with
    // either date empty.
    if (start.isEmpty() || end.isEmpty() || !(end < start) || !(endWritten || writtenTo(written, first)))
        return {};
    const auto named = [&](const Field<Date>& field, Date date) {
        return u'«' + caption(field) + "» " + date.printed();
    };
    return endWritten ? named(last, end) + " раньше, чем " + named(first, start) + "."
                      : named(first, start) + " позже, чем " + named(last, end) + ".";
}

QString periodsRefused(const Table& table, const Row& row, const Values& written, const FieldCaption& caption)
{
    QStringList refusals;
    for (const Period* period : table.periods()) {
        const auto named = [&](const AnyField& date) {
            const QString shown = caption(date);
            return shown.isEmpty() ? period->nameOf(date) : shown;
        };
        if (QString refusal = periodRefused(period->first(), period->last(), row, written, named); !refusal.isEmpty())
            refusals += std::move(refusal);
    }
    return refusals.join(u'\n');
}

} // namespace tarvel
