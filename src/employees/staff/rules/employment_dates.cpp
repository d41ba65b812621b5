/*
 * Checks an employee's dates against each other before they are stored, and moves default dates
 * into the employment. The row checks look at the row with the pending `written` values laid over
 * it, through after and writtenTo, and refuse only what the write touches. The refused functions
 * return a text, empty when the dates may stand, and the check functions turn such a text into an
 * Error. Checks run in two directions: rowDatesRefused holds one table row to the employee's
 * stored dates, while hireRefused, dismissalRefused and birthRefused hold a new employee date to
 * the rows already stored.
 */
#include "employees/staff/rules/employment_dates.h"

#include "core/error.h"

namespace tarvel::employees {

namespace {

using namespace sotr;

/// A date that must not come before the hire, as its refusals name it.
struct Dismissing {
    const Field<Date>* field;
    QString name; // "Дата увольнения"
    QString genitive; // "даты увольнения"
};

const Dismissing dismissing[] = {
    {&duvol, "Дата увольнения", "даты увольнения"},
    {&dapruv, "Дата приказа на увольнение", "даты приказа на увольнение"},
    {&sdtru, "Срок трудового договора", "срока трудового договора"},
};

/// An order of the employment: it may precede what it orders, never outlast the employee.
const Dismissing ordering[] = {
    {&dapri, "Дата приказа о приёме", "даты приказа о приёме"},
};

// A field is recognised by its address, so callers must pass the declared field itself and not a
// copy. Null means that the write leaves the field alone; a date being cleared still gives a
// pointer, to an empty value. The pointer leads into `written` and lasts no longer than it.
const Value* writtenTo(const Values& written, const AnyField& field)
{
    const auto found = std::ranges::find(written, &field, &Assignment::field);
    return found == written.end() ? nullptr : &found->value;
}

Date after(const Row& employee, const Values& written, const Field<Date>& field)
{
    const Value* value = writtenTo(written, field);
    return value ? fromValue<Date>(*value) : employee[field];
}

QString quoted(const QString& caption)
{
    return u'«' + caption + u'»';
}

QString periodRefused(const DatePeriod& period, const Row& row, const Values& written, const DateCaption& caption)
{
    return tarvel::periodRefused(*period.first, *period.last, row, written, caption);
}

/// Held to the hire, where it starts something or is an event, and to the dismissal in every case; or, the end of a
/// period whose start is an event and empty, to the hire alone, since the period cannot end before it.
enum class Bound { Employment, Dismissal, Hire };

QString outsideRefused(const Field<Date>& field, Bound bound, const Row& employee, const Row& row,
                       const Values& written, const DateCaption& caption)
{
    if (!writtenTo(written, field))
        return {};
    const Date date = after(row, written, field);
    // The bounds are the employee's stored hire and dismissal, as `written` holds the row's
    // values. An empty one sets no limit, and a date equal to a bound passes: with a hire on
    // 10.05.2020, 10.05.2020 stands and 09.05.2020 is refused.
    const Date hired = employee[dattru];
    const Date dismissed = employee[duvol];
    const QString named = quoted(caption(field)) + " " + date.printed();
    if (date.isEmpty())
        return {};
    if (bound != Bound::Dismissal && !hired.isEmpty() && date < hired)
        return named + " раньше даты приёма " + hired.printed() + ".";
    if (bound != Bound::Hire && !dismissed.isEmpty() && dismissed < date)
        return named + " позже даты увольнения " + dismissed.printed() + ".";
    return {};
}

/// Before the birth, as a period's end before its start is named.
QString unbornRefused(const Field<Date>& field, const Row& employee, const Row& row, const Values& written,
                      const DateCaption& caption)
{
    const Date born = employee[drosh];
    const Date date = after(row, written, field);
    if (!writtenTo(written, field) || born.isEmpty() || date.isEmpty() || !(date < born))
        return {};
    return quoted(caption(field)) + " " + date.printed() + " раньше, чем «Дата рождения» " + born.printed() + ".";
}

/// The dates of a table that the dismissal must not come before: its events and the ends of the periods that start
/// with one, within the employment; an earlier job's period is not, nor a term.
std::vector<const Field<Date>*> endingDates(const EmploymentDates& dates)
{
    // A period's end shared with another period, or already among the events, is not added again,
    // so it is not looked up or refused twice.
    std::vector<const Field<Date>*> ending = dates.events;
    for (const DatePeriod& period : dates.periods)
        if (!period.term && std::ranges::find(dates.events, period.first) != dates.events.end()
            && std::ranges::find(ending, period.last) == ending.end())
            ending.push_back(period.last);
    return ending;
}

} // namespace

bool isEmploymentDate(const AnyField& field)
{
    const auto is = [&](const Dismissing& date) { return date.field == &field; };
    return &field == &dattru || std::ranges::any_of(dismissing, is) || std::ranges::any_of(ordering, is);
}

QString datesRefused(const Row& employee, const Values& written)
{
    // Both dates of a pair are taken as they would be after the write, so a hire and a dismissal
    // moved together are compared by their new values. Moving 01.03–31.03 to 01.05–31.05 passes,
    // though the new hire lies after the old dismissal.
    const Date hired = after(employee, written, dattru);
    const bool hireWritten = writtenTo(written, dattru);
    QStringList refusals;
    for (const Dismissing& date : dismissing) {
        const Date ended = after(employee, written, *date.field);
        const bool endWritten = writtenTo(written, *date.field);
        // A pair passes if either date is empty, if both fall on one day, or if the write sets
        // neither of them.
        if (hired.isEmpty() || ended.isEmpty() || !(ended < hired) || !(hireWritten || endWritten))
            continue;
        // Named as the clerk changed it: the date typed first.
        refusals += endWritten
                        ? date.name + " " + ended.printed() + " раньше даты приёма " + hired.printed() + "."
                        : "Дата приёма " + hired.printed() + " позже " + date.genitive + " " + ended.printed() + ".";
    }
    // The hiring order is the opposite case: nothing here ties it to the hire, and only a
    // dismissal before it is refused. With a dismissal on 31.03 an order of 01.04 is refused and
    // one of 31.03 stands.
    const Date dismissed = after(employee, written, duvol);
    const bool dismissalWritten = writtenTo(written, duvol);
    for (const Dismissing& order : ordering) {
        const Date ordered = after(employee, written, *order.field);
        const bool orderWritten = writtenTo(written, *order.field);
        if (dismissed.isEmpty() || ordered.isEmpty() || !(dismissed < ordered) || !(dismissalWritten || orderWritten))
            continue;
        refusals += orderWritten
                        ? order.name + " " + ordered.printed() + " позже даты увольнения " + dismissed.printed() + "."
                        : "Дата увольнения " + dismissed.printed() + " раньше " + order.genitive + " "
                              + ordered.printed() + ".";
    }
    return refusals.join("\n");
}

void checkDates(const Row& employee, const Values& written)
{
    // A dialog's date is held to the card's periods too, named as they are declared.
    QStringList refusals{datesRefused(employee, written),
                         periodsRefused(table, employee, written, [](const AnyField&) { return QString(); })};
    // Checks that found nothing left empty texts, which would otherwise make the list non-empty
    // and raise an Error with no words.
    refusals.removeAll(QString());
    if (!refusals.isEmpty())
        throw Error(refusals.join(u'\n'));
}

QString birthDateRefused(Date born, Date today)
{
    if (born.isEmpty() || !(today < born))
        return {};
    return "Дата рождения " + born.printed() + " позже сегодняшнего дня " + today.printed() + ".";
}

void checkBirthDate(Date born, Date today)
{
    if (const QString refusal = birthDateRefused(born, today); !refusal.isEmpty())
        throw Error(refusal);
}

QString currentJobRefused(Date start, Date today)
{
    if (start.isEmpty() || !(today < start))
        return {};
    return "«Начало текущей работы» " + start.printed() + " позже сегодняшнего дня " + today.printed() + ".";
}

void checkPast(Date date, Date today, const QString& caption)
{
    if (!date.isEmpty() && today < date)
        throw Error(quoted(caption) + ' ' + date.printed() + " позже сегодняшнего дня " + today.printed() + ".");
}

QString rowDatesRefused(const EmploymentDates& dates, const Row& employee, const Row& row, const Values& written,
                        const DateCaption& caption)
{
    if (!dates.checked)
        return {};
    QStringList refusals;
    // A date before the birth is wrong whatever else it is measured by.
    for (const Field<Date>* date : dates.lived())
        refusals += unbornRefused(*date, employee, row, written, caption);
    refusals.removeAll(QString());
    // Birth refusals end the check here, so one wrong date is not reported a second time against
    // the hire or its period.
    if (!refusals.isEmpty())
        return refusals.join("\n");
    for (const DatePeriod& period : dates.periods)
        refusals += periodRefused(period, row, written, caption);
    for (const Field<Date>* event : dates.events)
        refusals += outsideRefused(*event, Bound::Employment, employee, row, written, caption);
    for (const Field<Date>* order : dates.orders)
        refusals += outsideRefused(*order, Bound::Dismissal, employee, row, written, caption);
    // An end is refused once, as the event its period starts with may be.
    for (const Field<Date>* ending : endingDates(dates))
        if (std::ranges::find(dates.events, ending) == dates.events.end())
            refusals += outsideRefused(*ending, Bound::Dismissal, employee, row, written, caption);
    // With a start in place the end is held to the hire indirectly: the start may not precede the
    // hire, nor the end the start. An empty start gives no such hold, so the end is measured
    // against the hire itself.
    for (const DatePeriod& period : dates.periods)
        if (std::ranges::find(dates.events, period.first) != dates.events.end()
            && after(row, written, *period.first).isEmpty())
            refusals += outsideRefused(*period.last, Bound::Hire, employee, row, written, caption);
    refusals.removeAll(QString());
    return refusals.join("\n");
}

void checkRowDates(const EmploymentDates& dates, const Row& employee, const Row& row, const Values& written,
                   const DateCaption& caption)
{
    if (const QString refusal = rowDatesRefused(dates, employee, row, written, caption); !refusal.isEmpty())
        throw Error(refusal);
}

QString storedDatesRefused(const EmploymentDates& dates, const Row& employee, const Row& row,
                           const DateCaption& caption)
{
    Values stored;
    // The stored dates are passed on as a write of themselves, since the checks skip a date that
    // `written` does not hold.
    for (const Field<Date>* field : dates.lived())
        stored.push_back({field, row.value(*field)});
    return rowDatesRefused(dates, employee, row, stored, caption);
}

void checkStoredDates(const EmploymentDates& dates, const Row& employee, const Row& row, const DateCaption& caption)
{
    if (const QString refusal = storedDatesRefused(dates, employee, row, caption); !refusal.isEmpty())
        throw Error(refusal);
}

Date orderedWithin(const Row& employee, Date date)
{
    const Date dismissed = employee[duvol];
    return !dismissed.isEmpty() && dismissed < date ? dismissed : date;
}

Date withinEmployment(const Row& employee, Date date)
{
    const Date hired = employee[dattru];
    // The hire is applied last and so wins where the stored dates contradict each other: hired
    // 10.05, dismissed 01.05, a date of 20.05 first becomes 01.05 and then 10.05.
    date = orderedWithin(employee, date);
    return !hired.isEmpty() && date < hired ? hired : date;
}

QString hireRefused(const Store& db, const Row& employee, Date hired, const std::vector<PersonnelTable>& tables)
{
    if (hired.isEmpty())
        return {};
    for (const PersonnelTable& table : tables) {
        if (!table.dates->checked)
            continue;
        for (const Field<Date>* event : table.dates->events) {
            // Sorting by the event makes the first match the earliest one in this column, and the
            // refusal names that date. The search stops at the first column with a match, so it
            // need not be the earliest over all tables.
            const Row earlier = db.first(
                rowsWith(*table.owner, employee[nfam]).where(!isEmpty(*event) && *event < hired).orderedBy(*event));
            if (earlier)
                return "Дата приёма " + hired.printed() + " позже даты " + earlier[*event].printed() + " в списке "
                       + quoted(table.caption) + ".";
        }
    }
    return {};
}

QString dismissalRefused(const Store& db, const Row& employee, Date dismissed,
                         const std::vector<PersonnelTable>& tables)
{
    if (dismissed.isEmpty())
        return {};
    for (const PersonnelTable& table : tables) {
        if (!table.dates->checked)
            continue;
        for (const Field<Date>* ending : endingDates(*table.dates)) {
            // Reversed order brings up the latest date, the one that the dismissal must reach for
            // this column to pass.
            const Row later = db.first(rowsWith(*table.owner, employee[nfam])
                                           .where(!isEmpty(*ending) && *ending > dismissed)
                                           .orderedBy(Order(*ending).reversed()));
            if (later)
                return "Дата увольнения " + dismissed.printed() + " раньше даты " + later[*ending].printed()
                       + " в списке " + quoted(table.caption) + ".";
        }
    }
    return {};
}

QString birthRefused(const Store& db, const Row& employee, Date born, const std::vector<PersonnelTable>& tables)
{
    if (born.isEmpty())
        return {};
    for (const PersonnelTable& table : tables) {
        if (!table.dates->checked)
            continue;
        // Wider than the hire's check: the dates held to the birth are taken from lived() and not
        // from the events alone.
        for (const Field<Date>* date : table.dates->lived()) {
            const Row earlier = db.first(
                rowsWith(*table.owner, employee[nfam]).where(!isEmpty(*date) && *date < born).orderedBy(*date));
            if (earlier)
                return "Дата рождения " + born.printed() + " позже даты " + earlier[*date].printed() + " в списке "
                       + quoted(table.caption) + ".";
        }
    }
    return {};
}

QString employmentRefused(const Store& db, const Row& employee, const Values& written,
                          const std::vector<PersonnelTable>& tables)
{
    // The dates of the employee row are compared first, with no query; the tables are searched
    // only when they agree.
    if (QString refusal = datesRefused(employee, written); !refusal.isEmpty())
        return refusal;
    // Each written date is checked by itself and the first refusal ends the search. Clearing a
    // date passes, as the three functions return at once for an empty one.
    for (const Assignment& write : written) {
        const Date date = fromValue<Date>(write.value);
        const QString refusal = write.field == &dattru  ? hireRefused(db, employee, date, tables)
                                : write.field == &duvol ? dismissalRefused(db, employee, date, tables)
                                : write.field == &drosh ? birthRefused(db, employee, date, tables)
                                                        : QString();
        if (!refusal.isEmpty())
            return refusal;
    }
    return {};
}

void checkEmployment(const Store& db, const Row& employee, const Values& written,
                     const std::vector<PersonnelTable>& tables)
{
    if (const QString refusal = employmentRefused(db, employee, written, tables); !refusal.isEmpty())
        throw Error(refusal);
}

} // namespace tarvel::employees
