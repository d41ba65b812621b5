#include "screens/employee_picker.h"

#include "data/hr.h"
#include "screens/picker.h"

namespace tarvel {

Row predssodv(Desk& desk)
{
    const Expr<QString> fullName = sotr::family + " " + sotr::name + " " + sotr::name1;
    const Directory employees{
        .name = "predssodv",
        .title = "Выбор сотрудника",
        .rows = from(sotr::table).where(!sotr::his && isEmpty(sotr::duvol)).orderedBy(fullName),
        .columns = {Column{employeeName, "ФИО"}.wide(32), Column{sotr::doltru, "Должность"}.wide(24),
                    Column{sotr::spod, "Подразделение"}.wide(24)},
        .search = anyContains({fullName, sotr::doltru, sotr::spod}),
        .access = Access::readOnly(),
    };
    return pick(desk, employees).value_or(Row());
}

QString employeeName(const Row& employee)
{
    return QStringList{employee[sotr::family], employee[sotr::name], employee[sotr::name1]}.join(u' ').simplified();
}

Button& addEmployeeButton(RecordList& list, const QString& caption, std::function<Values(const Row&)> values)
{
    const auto add = [&list, values = std::move(values)] {
        const Row employee = predssodv(list.desk());
        list.appendAndType([&] { return values(employee); });
    };
    return list.addButton(caption, add).withIcon("person-plus");
}

} // namespace tarvel
