/*
 * Runs pairs of values through two editors joined by bounds() and checks both answers of the
 * range: refusal() gives the message, and require() throws Error for just the rows that have one.
 * Each row gets a form and editors of its own, so nothing carries over to the next.
 */
#include "core/error.h"
#include "support/screen_test.h"
#include "ui/bounds.h"
#include "ui/editor.h"

namespace tarvel {
namespace {

class RangeBounds : public ScreenTest {};

TEST_F(RangeBounds, AnEndBeforeItsStartIsRefusedNamingBothAndABlankBoundIsOpen)
{
    // The row 12 to 3 is refused only if numbers are compared: as text, "12" sorts before "3".
    const struct {
        Value from, to;
        Kind kind;
        // Decides the amounts that end in zero: 500,00 to 0,00 passes under Open and is refused
        // under ABound. A blank date stays open even under ABound, at either end.
        ZeroIs zero;
        QString refusal; // none where the range is in order
    } cases[] = {
        {toValue(Date(2024, 12, 31)), toValue(Date(2024, 1, 1)), Kind::Day, ZeroIs::Open,
         "Начало периода 31.12.2024 позже его конца 01.01.2024."},
        {toValue(Date(2024, 1, 1)), toValue(Date(2024, 1, 1)), Kind::Day, ZeroIs::Open, {}},
        {toValue(Date(2024, 12, 31)), toValue(Date()), Kind::Day, ZeroIs::ABound, {}},
        {toValue(Date()), toValue(Date(2024, 1, 1)), Kind::Day, ZeroIs::ABound, {}},
        {toValue(Money::fromRoubles(500)), toValue(Money::fromRoubles(100)), Kind::Amount, ZeroIs::Open,
         "Начало интервала 500,00 больше его конца 100,00."},
        {toValue(Money::fromRoubles(500)), toValue(Money()), Kind::Amount, ZeroIs::Open, {}},
        {toValue(Money::fromRoubles(500)), toValue(Money()), Kind::Amount, ZeroIs::ABound,
         "Начало интервала 500,00 больше его конца 0,00."},
        {toValue(Money::fromKopecks(-1)), toValue(Money()), Kind::Amount, ZeroIs::ABound, {}},
        {toValue(5), toValue(3), Kind::Number, ZeroIs::Open, "Начало интервала 5 больше его конца 3."},
        {toValue(12), toValue(3), Kind::Number, ZeroIs::Open, "Начало интервала 12 больше его конца 3."},
        {toValue(5), toValue(0), Kind::Number, ZeroIs::Open, {}},
        {toValue(0), toValue(3), Kind::Number, ZeroIs::ABound, {}},
    };
    for (const auto& [from, to, kind, zero, refusal] : cases) {
        auto* form = new QWidget(window.get());
        auto* start = new Editor(kind, "с");
        auto* end = new Editor(kind, "по");
        start->setParent(form);
        end->setParent(form);
        start->setValue(from);
        end->setValue(to);
        const Bounds& range = bounds(*start, *end, {}, zero);
        const QString name = shownText(kind, from) + " – " + shownText(kind, to);
        // A null QString equals an empty one, so a range in order may give either.
        EXPECT_EQ(range.refusal(), refusal) << name.toStdString();
        if (refusal.isEmpty())
            EXPECT_NO_THROW(range.require()) << name.toStdString();
        else
            EXPECT_THROW(range.require(), Error) << name.toStdString();
        // Takes both editors along as its children, so range is not used past this point.
        delete form;
    }
}

} // namespace
} // namespace tarvel
