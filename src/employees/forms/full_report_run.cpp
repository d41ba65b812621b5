#include "employees/forms/full_report_run.h"

#include "data/hr.h"
#include "employees/forms/rules/full_report.h"
#include "screens/desk.h"
#include "screens/office_output.h"
#include "ui/button.h"

namespace tarvel::employees {

QString fullReportCaption(const Desk& desk)
{
    return desk.settings.oof ? "Полный отчет в OO Writer" : "Полный отчет в MS Word";
}

bool showFullReport(Desk& desk, const Row& employee)
{
    // The card may have changed the row since it was read; the document is made away from the container.
    const Row current = desk.db.first(from(sotr::table).withId(employee.id()));
    const office::Suite suite = officeSuite(desk);
    const FullReportSource source = fullReportSource(desk.db, desk.pth.path(), current, suite);
    const Release release = desk.release;
    const auto make = [&source, suite, release](const office::TemplateFolder& templates) {
        return fullReport(source, suite, release, templates);
    };
    // The office suite's report replaces the employee's last one in `shabl`; the word processor's stays unsaved.
    return showDocument(desk, reportHeading(current), make,
                        suite == office::Suite::Open ? fullReportName(current) : QString());
}

Item fullReportButton(Desk& desk, std::function<Row()> employee)
{
    return button(fullReportCaption(desk), [&desk, employee] { showFullReport(desk, employee()); }).withIcon("person");
}

} // namespace tarvel::employees
