/*
 * Composes an employee's display text from three name parts and the department, all trimmed.
 */
#include "correspondence/rules/parties.h"

#include "data/hr.h"

namespace tarvel::correspondence {

QString employeeText(const Row& employee)
{
    const QString department = employee.text(sotr::spod).trimmed();
    const QStringList parts{employee.text(sotr::family).trimmed(), employee.text(sotr::name).trimmed(),
                            employee.text(sotr::name1).trimmed()};
    // Joined without blanks for this test, as the join below holds two blanks even when all three
    // parts are empty.
    if (parts.join(QString()).isEmpty())
        return department;
    const QString name = parts.join(u' ');
    return department.isEmpty() ? name : name + " (" + department + ')';
}

} // namespace tarvel::correspondence
