/*
 * Turns a query of employees into an office sheet: headings and widths for ten columns, one
 * numbered row per employee in the order the query returns them, and a line with the count. The
 * store is only read. The cells of a row meet their headings by position alone, so a column is
 * added or moved in both lists together.
 */
#include "employees/staff/rules/export.h"

#include "data/hr.h"

namespace tarvel::employees {

using namespace sotr;

namespace {

/// The open suite's widths are given in hundredths of a millimetre; a character of its default font is about 2 mm.
constexpr double openCharacters(int hundredths)
{
    // 1000 hundredths are 10 mm, hence 5 characters; 6000 give 30.
    return hundredths / 200.0;
}

} // namespace

office::Sheet employeeSheet(const Store& db, const Query& employees)
{
    office::Sheet sheet{
        .title = "Список сотрудников",
        .columns = {{.header = "№пп", .width = 7, .openWidth = openCharacters(1000)},
                    {.header = "Таб.№", .width = 8, .openWidth = openCharacters(2000)},
                    {.header = "Фамилия/Имя/Отчество", .width = 25, .openWidth = openCharacters(6000)},
                    {.header = "Структурное подразделение(Отдел)", .width = 24, .openWidth = openCharacters(4500)},
                    {.header = "Должность", .width = 24, .openWidth = openCharacters(4500)},
                    {.header = "Дата приема на работу", .width = 15, .openWidth = openCharacters(3000)},
                    {.header = "Срок договора", .width = 15, .openWidth = openCharacters(3000)},
                    {.header = "Стаж работы общий", .width = 15, .openWidth = openCharacters(3000)},
                    {.header = "Стаж работы непрерывный", .width = 15, .openWidth = openCharacters(3000)},
                    {.header = "Стаж работы на предприятии", .width = 15, .openWidth = openCharacters(3000)}},
        .totalColumn = 2,
        .titleSpan = 10,
        .isWideInOpen = true,
        .printZoom = 75,
    };
    // Raised before each row is written, so numbering starts at 1 and the last value is the count;
    // an empty list totals 0.
    int number = 0;
    for (const Row& employee : db.rows(employees)) {
        const auto text = [&employee](const Field<QString>& field) { return employee.text(field).trimmed(); };
        // The two dates use their own text form, since `text` takes string fields only.
        sheet.rows.push_back({QString::number(++number), text(tn), fullName(employee).trimmed(), text(spod),
                              text(doltru), employee[dattru].text(), employee[sdtru].text(), text(staob), text(stanep),
                              text(stamsm)});
    }
    sheet.total = " Всего:   " + QString::number(number);
    return sheet;
}

} // namespace tarvel::employees
