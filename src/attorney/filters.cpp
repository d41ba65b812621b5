/*
 * Turns what the user chooses or types in the journals into filters over `dover`. A search mode
 * pairs a caption with a function from the typed text to a filter; some modes ignore the text.
 */
#include "attorney/filters.h"

#include "attorney/records.h"

namespace tarvel::attorney {

namespace {

using namespace dover;

SearchMode occurringIn(const QString& name, const Field<QString>& field)
{
    return {name, [&field](const QString& text) { return contains(field, text); }};
}

SearchMode whateverTheText(const QString& name, const Filter& filter)
{
    // The filter is copied, since callers pass temporaries that are gone before the mode is used.
    return {name, [filter](const QString&) { return filter; }};
}

SearchMode legalBeginning(const QString& name, const Field<QString>& field)
{
    return {name, [&field](const QString& text) { return !kl1 && beginsExactlyWith(field, text); }};
}

Filter unreturnedBefore(Date day)
{
    // The last day still counts as valid: on 10 March a power valid to 9 March is overdue, one
    // valid to 10 March is not. One without an end date never is.
    return !kl0 && !isEmpty(podat) && podat < day;
}

} // namespace

std::vector<SearchMode> searchModes(Date today)
{
    // `today` is fixed when the list is built, so modes kept past midnight go on using the earlier
    // day.
    return {
        occurringIn("ФИО", fam),
        occurringIn("Должность", dol),
        occurringIn("Текст доверенности", urot),
        occurringIn("Организация", otkg),
        occurringIn("Основание", schet),
        whateverTheText("Возвращенные", kl0),
        whateverTheText("Просроченные", unreturnedBefore(today)),
        occurringIn("Причина невозврата", nevoz),
        occurringIn("Номер бланка", blank),
        occurringIn("Филиал", fil),
        whateverTheText("Юридические", ofType(legalType)),
        whateverTheText("Бухгалтерские", ofType(accountingType)),
        occurringIn("Потребитель", potr),
        occurringIn("Плательщик", plat),
        occurringIn("Доп. номер", dopnom),
    };
}

std::vector<SearchMode> olderSearchModes()
{
    return {legalBeginning("ФИО", fam), legalBeginning("Организации", otkg)};
}

Filter issuedIn(int year, int month)
{
    return inMonth(datdov, year, month);
}

Filter ofType(const QString& type)
{
    return beginsWith(razdel, type);
}

Filter ofBranch(const QString& name, bool unreturnedOnly)
{
    // `everyRow` is the neutral term that leaves the branch condition alone.
    return beginsWith(fil, name) && (unreturnedOnly ? !kl0 : everyRow());
}

Filter dueForReminder(Date today, int leadDays)
{
    // The extra day makes up for the strict comparison: on 10 March with 5 days' lead the bound is
    // 16 March, so a power valid to 15 March is included.
    return unreturnedBefore(today + leadDays + 1);
}

} // namespace tarvel::attorney
