#include "screens/period.h"

#include "core/error.h"
#include "core/words.h"
#include "workstation/workstation.h"

#include <QLineEdit>
#include <QSpinBox>

namespace tarvel {

Editor& yearSpinner(Editor& box)
{
    box.spinner(0, 2901).wide(7);
    qobject_cast<QSpinBox*>(box.box())->setKeyboardTracking(true);
    return box;
}

bool isBeingTyped(const Editor& yearBox)
{
    // A step writes the box's text anew, which leaves it unmodified; typing modifies it.
    const auto* edit = yearBox.box()->findChild<QLineEdit*>();
    return edit && edit->isModified();
}

namespace {

QStringList monthNames()
{
    QStringList names;
    for (int number = 1; number <= 12; ++number)
        names += monthName(number);
    return names;
}

} // namespace

YearMonth chosenPeriod(const Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth)
{
    const Row stored = ws.db.first(storedYear.table());
    const int lastMonth = int(monthNames().indexOf(stored.text(storedMonth))) + 1;
    return {stored[storedYear] ? stored[storedYear] : ws.today().year(), lastMonth ? lastMonth : ws.today().month()};
}

PeriodBoxes lastPeriod(const Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                       const QString& monthCaption)
{
    const YearMonth last = chosenPeriod(ws, storedYear, storedMonth);
    Editor& year = yearSpinner(input("Год", last.year));
    Editor& month = input(monthCaption, last.month).oneOf(numberedChoices(monthNames(), 1));
    return {year, month};
}

PeriodBoxes rememberedPeriod(Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                             const QString& monthCaption)
{
    const PeriodBoxes period = lastPeriod(ws, storedYear, storedMonth, monthCaption);
    const auto remember = [&, period] {
        tolerate([&] {
            ws.db.updateFirst({{storedYear, period.chosenYear()}, {storedMonth, monthName(period.chosenMonth())}});
        });
    };
    return {period.year.onChoice(remember), period.month.onChoice(remember)};
}

} // namespace tarvel
