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

} // namespace tarvel::employees
