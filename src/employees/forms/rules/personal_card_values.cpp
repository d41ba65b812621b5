/*
 * Turns dates, amounts and names into the wording that the cards print. Missing dates and name
 * parts become empty text, so callers can leave them out.
 */
#include "employees/forms/rules/personal_card_values.h"

#include "core/words.h"
#include "employees/orders/rules/information_sheet.h"

namespace tarvel::employees {

namespace {

/// A date that the card writes in words: a year before 1901 is what the form leaves blank.
bool inWords(Date date)
{
    return !date.isEmpty() && date.year() > 1900;
}

} // namespace

QString cardDateInWords(Date date)
{
    return inWords(date) ? dateWithMonthInWords(date) : QString();
}

QString quotedDateInWords(Date date)
{
    if (!inWords(date))
        return {};
    return QString("\"%1\" %2 %3 года").arg(date.day()).arg(monthGenitive(date.month())).arg(date.year());
}

QString yearAlone(Date date)
{
    // Only an empty date is left out; a year before 1901 is still written here, unlike in the
    // dates in words.
    return date.isEmpty() ? QString() : QString::number(date.year());
}

QString wholeNumber(double value)
{
    return wholeIn10(value).trimmed();
}

QString wholeNumber(Money amount)
{
    return wholeIn10(amount).trimmed();
}

QString wholeRoubles(Money amount)
{
    return wholeNumber(amount) + " рублей";
}

QString roubleFigure(Money amount)
{
    return amount.plain().replace(u'.', u',');
}

QString payText(const Value& salary, const Value& allowance)
{
    const QString written = writtenAmount(salary, roubleFigure);
    // The comma belongs to the allowance and goes with it when that is blank.
    return isBlank(allowance) ? written : written + ", " + writtenAmount(allowance, roubleFigure);
}

// "Smith", "john", "" gives "Smith J."; the last trim removes the space that an empty surname
// would leave in front.
QString surnameAndInitials(const QString& surname, const QString& firstName, const QString& patronymic)
{
    QString text = surname.trimmed();
    for (const QString& name : {firstName.trimmed(), patronymic.trimmed()}) {
        if (!name.isEmpty())
            text += u' ' + name.left(1).toUpper() + u'.';
    }
    return text.trimmed();
}

} // namespace tarvel::employees
