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
    const Date first = after(row, written, *period.first);
    const Date last = after(row, written, *period.last);
    const bool lastWritten = writtenTo(written, *period.last);
    if (first.isEmpty() || last.isEmpty() || !(last < first) || !(lastWritten || writtenTo(written, *period.first)))
        return {};
    const auto named = [&](const Field<Date>& field, Date date) {
        return quoted(caption(field)) + " " + date.printed();
    };
    return lastWritten ? named(*period.last, last) + " раньше, чем " + named(*period.first, first) + "."
                       : named(*period.first, first) + " позже, чем " + named(*period.last, last) + ".";
}

QString eventRefused(const Field<Date>& field, const Row& employee, const Row& row, const Values& written,
                     const DateCaption& caption)
{
    if (!writtenTo(written, field))
        return {};
    const Date date = after(row, written, field);
    const Date hired = employee[dattru];
    const Date dismissed = employee[duvol];
    const QString named = quoted(caption(field)) + " " + date.printed();
    if (date.isEmpty())
        return {};
    if (!hired.isEmpty() && date < hired)
        return named + " раньше даты приёма " + hired.printed() + ".";
    if (!dismissed.isEmpty() && dismissed < date)
        return named + " позже даты увольнения " + dismissed.printed() + ".";
    return {};
}

} // namespace

bool isEmploymentDate(const AnyField& field)
{
    return &field == &dattru || std::ranges::any_of(dismissing, [&](const auto& date) { return date.field == &field; });
}

QString datesRefused(const Row& employee, const Values& written)
{
    const Date hired = after(employee, written, dattru);
    const bool hireWritten = writtenTo(written, dattru);
    QStringList refusals;
    for (const Dismissing& date : dismissing) {
        const Date ended = after(employee, written, *date.field);
        const bool endWritten = writtenTo(written, *date.field);
        if (hired.isEmpty() || ended.isEmpty() || !(ended < hired) || !(hireWritten || endWritten))
            continue;
        // Named as the clerk changed it: the date typed first.
        refusals += endWritten
                        ? date.name + " " + ended.printed() + " раньше даты приёма " + hired.printed() + "."
                        : "Дата приёма " + hired.printed() + " позже " + date.genitive + " " + ended.printed() + ".";
    }
    return refusals.join("\n");
}

void checkDates(const Row& employee, const Values& written)
{
    if (const QString refusal = datesRefused(employee, written); !refusal.isEmpty())
        throw Error(refusal);
}

QString rowDatesRefused(const EmploymentDates& dates, const Row& employee, const Row& row, const Values& written,
                        const DateCaption& caption)
{
    if (!dates.checked)
        return {};
    QStringList refusals;
    for (const DatePeriod& period : dates.periods)
        refusals += periodRefused(period, row, written, caption);
    for (const Field<Date>* event : dates.events)
        refusals += eventRefused(*event, employee, row, written, caption);
    refusals.removeAll(QString());
    return refusals.join("\n");
}

void checkRowDates(const EmploymentDates& dates, const Row& employee, const Row& row, const Values& written,
                   const DateCaption& caption)
{
    if (const QString refusal = rowDatesRefused(dates, employee, row, written, caption); !refusal.isEmpty())
        throw Error(refusal);
}

QString countRefused(const QString& caption, Kind kind, const Value& typed)
{
    const bool negative = kind == Kind::Real ? fromValue<double>(typed) < 0 : fromValue<int>(typed) < 0;
    return negative ? quoted(caption) + " " + shownText(kind, typed) + " меньше нуля." : QString();
}

void checkCount(const QString& caption, Kind kind, const Value& typed)
{
    if (const QString refusal = countRefused(caption, kind, typed); !refusal.isEmpty())
        throw Error(refusal);
}

void checkStoredDates(const EmploymentDates& dates, const Row& employee, const Row& row, const DateCaption& caption)
{
    Values stored;
    const auto add = [&](const Field<Date>* field) {
        if (std::ranges::find(stored, static_cast<const AnyField*>(field), &Assignment::field) == stored.end())
            stored.push_back({field, row.value(*field)});
    };
    for (const DatePeriod& period : dates.periods) {
        add(period.first);
        add(period.last);
    }
    std::ranges::for_each(dates.events, add);
    checkRowDates(dates, employee, row, stored, caption);
}

QString hireRefused(const Store& db, const Row& employee, Date hired, const std::vector<PersonnelTable>& tables)
{
    if (hired.isEmpty())
        return {};
    for (const PersonnelTable& table : tables) {
        const DetailRow& detail = *table.detail;
        if (!detail.dates.checked)
            continue;
        for (const Field<Date>* event : detail.dates.events) {
            const Row earlier = db.first(
                rowsWith(detail.nn, employee[nfam]).where(!isEmpty(*event) && *event < hired).orderedBy(*event));
            if (earlier)
                return "Дата приёма " + hired.printed() + " позже даты " + earlier[*event].printed() + " в списке "
                       + quoted(table.caption) + ".";
        }
    }
    return {};
}

} // namespace tarvel::employees
