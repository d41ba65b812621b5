#include "screens/period.h"

#include "core/error.h"
#include "core/words.h"
#include "workstation/workstation.h"

#include <QSpinBox>

namespace tarvel {

Editor& yearSpinner(Editor& box)
{
    box.spinner(0, 2901).wide(7);
    qobject_cast<QSpinBox*>(box.box())->setKeyboardTracking(true);
    return box;
}

PeriodBoxes lastPeriod(const Workstation& ws, const Field<int>& storedYear, const Field<QString>& storedMonth,
                       const QString& monthCaption)
{
    QStringList names;
    for (int number = 1; number <= 12; ++number)
        names += monthName(number);

    // Until somebody chooses a period, it is the present one.
    const Row stored = ws.db.first(storedYear.table());
    const int lastMonth = int(names.indexOf(stored.text(storedMonth))) + 1;
    Editor& year = yearSpinner(input("Год", stored[storedYear] ? stored[storedYear] : ws.today().year()));
    Editor& month = input(monthCaption, lastMonth ? lastMonth : ws.today().month()).oneOf(numberedChoices(names, 1));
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
