#include "ui/typed_rules.h"

#include "core/error.h"
#include "store/period_order.h"
#include "ui/open_data.h"

#include <QStringList>

#include <algorithm>

#include <limits>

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

void requireAtMost(const AnyField& field, const Value& typed, const std::function<QString(const AnyField&)>& caption)
{
    const std::optional<double> most = field.table().mostOf(field);
    if (!most || !(fromValue<double>(typed) > *most))
        return;
    const QString shown = caption(field).trimmed();
    throw Error(u'«' + (shown.isEmpty() ? field.name() : shown) + "» больше " + shownText(field.kind(), *most) + ": "
                + pastTheRange(false) + u'.');
}

QString shownAs(const AnyField& field, const std::function<QString(const AnyField&)>& caption)
{
    return caption(field).trimmed();
}

/// A sum worked out past the range stops at its end: a figure that no sum came to, which a refusal does not name.
bool isPastTheRange(const Value& value)
{
    const auto* whole = std::get_if<qint64>(&value);
    return whole && (*whole == std::numeric_limits<qint64>::max() || *whole == std::numeric_limits<qint64>::min());
}

/// A total that no box can show, as its refusal names it.
struct Unfit {
    QString shown; // the caption of its box, or nothing where the screen has none
    QString name; // the field's, for a total that the screen does not show
    Kind kind;
    Value value;
};

/// "«Сумма пени» 99 999 999 999 999,00 даёт «Сумма иска» 199 999 999 999 998,00: слишком большое число."
QString totalsRefused(const AnyField& field, const Value& typed, const std::vector<Unfit>& unfit,
                      const std::function<QString(const AnyField&)>& caption)
{
    const QString typedBox = shownAs(field, caption);
    // What the screen shows no box of goes unnamed beside what it does: a person knows no field's code.
    const bool someShown = std::ranges::any_of(unfit, [](const Unfit& total) { return !total.shown.isEmpty(); });
    QStringList totals;
    for (const Unfit& total : unfit) {
        if (someShown && total.shown.isEmpty())
            continue;
        const QString figure = isPastTheRange(total.value) ? QString() : shownText(total.kind, total.value);
        const QString name = total.shown.isEmpty() && figure.isEmpty() ? total.name : total.shown;
        totals += (name.isEmpty() ? QString() : u'«' + name + u'»') + (name.isEmpty() || figure.isEmpty() ? "" : " ")
                  + figure;
    }
    return u'«' + (typedBox.isEmpty() ? field.name() : typedBox) + "» " + shownText(field.kind(), typed) + " даёт "
           + totals.join(", ") + ": "
           + pastTheRange(std::ranges::all_of(unfit, [](const Unfit& total) { return isBelowZero(total.value); }))
           + u'.';
}

} // namespace

Values withTotals(const Row& row, Values chosen, const std::vector<Totals>& totals)
{
    Values written = std::move(chosen);
    Row after = row.with(written);
    for (const Totals& total : totals) {
        for (Assignment& to : total(after)) {
            if (after.value(*to.field) == to.value)
                continue;
            after = after.with({to});
            std::erase_if(written, [&to](const Assignment& was) { return was.field == to.field; });
            written.push_back(std::move(to));
        }
    }
    return written;
}

Values withTotals(const AnyField& field, const Row& row, const Value& typed, const std::vector<Totals>& totals,
                  const std::function<QString(const AnyField&)>& caption, const std::vector<ShownTotal>& shown)
{
    const Values written = withTotals(row, {{&field, typed}}, totals);
    const Row after = row.with(written);
    std::vector<Unfit> unfit;
    for (const Assignment& to : written)
        if (!fitsABox(to.field->kind(), to.value))
            unfit.push_back({shownAs(*to.field, caption), to.field->name(), to.field->kind(), to.value});
    // Only a total that the change moves: one that stood so before is shown as it is.
    for (const ShownTotal& total : shown)
        if (Value figure = total.figure(after); !fitsABox(total.kind, figure) && figure != total.figure(row))
            unfit.push_back({total.caption, total.caption, total.kind, std::move(figure)});
    if (!unfit.empty())
        throw Error(totalsRefused(field, typed, unfit, caption));
    return written;
}

void requireTypedValue(const AnyField& field, const Row& row, const Value& typed,
                       const std::function<QString(const AnyField&)>& caption)
{
    requireTypedFileName(field, typed);
    requireAtLeastZero(field, typed, caption);
    requireAtMost(field, typed, caption);
    if (const QString refusal = periodsRefused(field.table(), row, {{&field, typed}}, caption); !refusal.isEmpty())
        throw Error(refusal);
}

} // namespace tarvel
