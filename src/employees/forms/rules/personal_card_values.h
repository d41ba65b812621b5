#pragma once

#include "core/date.h"
#include "core/money.h"
#include "store/value.h"

namespace tarvel::employees {

// The forms in which the personal cards write their values, besides those that other documents share: a date in
// digits with the empty one's dots kept (`Date::printed`), whole numbers in 10 and two decimals in 20 (`wholeIn10`,
// `decimalsIn20`) and the amount in words (`capitalisedAmountInWords`).

/// "5 марта 2015 года". Nothing for the empty date, nor for one before 1901, which stands for none.
QString cardDateInWords(Date date);
/// "\"5\" марта 2015 года", as the dismissal date stands.
QString quotedDateInWords(Date date);
/// "2015"; nothing for the empty date.
QString yearAlone(Date date);

/// Rounded half away from zero: "2" for 1.5, "-2" for -1.5.
QString wholeNumber(double value);
QString wholeNumber(Money amount);
/// "951 рублей", in the words of the form whatever the number.
QString wholeRoubles(Money amount);
/// "1500,50": roubles, a comma and the kopecks, without groups of digits.
QString roubleFigure(Money amount);
/// "1200,00, 400,75", the salary alone without an allowance; a salary of nothing still shows as 0,00.
QString payText(const Value& salary, const Value& allowance);

/// "Иванов И. П.", from the three parts of a name kept apart. A part that is missing leaves its initial out.
QString surnameAndInitials(const QString& surname, const QString& firstName, const QString& patronymic);

} // namespace tarvel::employees
