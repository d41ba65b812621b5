/*
 * Builds an executor's display text, leaving out the brackets when the department is empty.
 */
#include "data/assignments.h"

namespace tarvel {

QString executorText(const Row& executor)
{
    const QString department = executor.text(ispolpor::otdel);
    return executor.text(ispolpor::ispol) + (department.isEmpty() ? QString() : " (" + department + ")");
}

} // namespace tarvel
