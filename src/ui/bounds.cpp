/*
 * Judges whether two boxes hold a range in order. `refusal` reads both afresh at each call, and
 * the rest turn its words into an exception, a guarded act or a yes or no.
 */
#include "ui/bounds.h"

#include "core/error.h"
#include "ui/editor.h"

namespace tarvel {

Bounds::Bounds(Editor& from, Editor& to, ZeroIs zero) : QObject(&from), m_from(from), m_to(to), m_zero(zero) {}

QString Bounds::refusal() const
{
    const Kind kind = m_from.kind();
    const Value start = m_from.value();
    const Value end = m_to.value();
    const bool isDate = kind == Kind::Day;
    // The empty date is no date, whether or not zero bounds a sum.
    const bool open = (isDate || m_zero == ZeroIs::Open) && (isBlank(start) || isBlank(end));
    // Equal ends pass. From 5 to 0 is refused where zero is a bound, and open where it is not.
    if (open || !(end < start))
        return {};
    if (isDate)
        return "Начало периода " + shownText(kind, start) + " позже его конца " + shownText(kind, end) + ".";
    return "Начало интервала " + shownText(kind, start) + " больше его конца " + shownText(kind, end) + ".";
}

void Bounds::require() const
{
    if (const QString refused = refusal(); !refused.isEmpty())
        throw Error(refused);
}

Action Bounds::checked(Action act) const
{
    // Keeps `this`, so the act must not outlive the range.
    return [this, act = std::move(act)] {
        require();
        act();
    };
}

bool Bounds::isReady() const
{
    return attempt([this] { require(); });
}

Bounds& bounds(Editor& from, Editor& to, QStringList takers, ZeroIs zero)
{
    // Freed by Qt together with `from`, its parent.
    auto* range = new Bounds(from, to, zero);
    range->m_takers = std::move(takers);
    return *range;
}

} // namespace tarvel
