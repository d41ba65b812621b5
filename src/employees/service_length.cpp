#include "employees/service_length.h"

#include "employees/rules/service_length.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace tarvel::employees {

void checkLengthsOfService(Desk& desk)
{
    checkLengthsOfService(static_cast<Workstation&>(desk), [](const std::function<void()>& work) {
        notice("Выполняется расчет стажа сотрудников на текущую дату...", 3);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // seen before the work holds it up
        work();
    });
}

} // namespace tarvel::employees
