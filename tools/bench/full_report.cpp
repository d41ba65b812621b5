#include "employees/forms/rules/full_report.h"
#include "bench/rig.h"
#include "data/hr.h"
#include "office/package.h"

// The full report on an employee with 50 rows in each of its lists, from reading the rows to the stored file, in the
// office suite's layout, whose tables are the more numerous: against plain SQL reading those rows and the zip and XML
// libraries writing the same package, and against the report on one with 5.

namespace tarvel::bench {

namespace {

/// A new employee with `rows` rows in each of the report's lists.
Row employeeWithRows(Store& db, int number, int rows)
{
    const RowId id = db.insert(sotr::table, {{sotr::nfam, number}, {sotr::nfil, "1"}, {sotr::family, "Отчетов"}});
    for (const employees::ReportSection& section : employees::reportSections()) {
        for (int row = 1; row <= rows; ++row)
            db.insert(section.detail->nn.table(), {{section.detail->nn, number}, {section.detail->nn1, row}});
    }
    return db.first(from(sotr::table).withId(id));
}

Trial reportOf(Desk& desk, int number, int rows)
{
    const Row employee = employeeWithRows(desk.db, number, rows);
    const QString file = QString("report%1.docx").arg(rows);
    return {[&desk, employee, file] {
                const office::TemplateFolder templates(desk.pth);
                employees::fullReport(
                    employees::fullReportSource(desk.db, desk.pth.path(), employee, office::Suite::Open),
                    office::Suite::Open, desk.release, templates)
                    .save(file);
            },
            {},
            false};
}

void checkHoldsEveryRow(int rows)
{
    const QByteArray text = office::readPackage(QString("report%1.docx").arg(rows)).value("word/document.xml");
    const qsizetype sections = qsizetype(employees::reportSections().size());
    // The heading and the data block of two rows each, then a title of three rows and a header over the rows.
    check(text.count("<w:tr>") + text.count("<w:tr ") == 4 + sections * (3 + 1 + rows),
          "the report holds every row of every list");
}

/// A copy made anew for each run, since the report's employees are added to it.
QString reportFolder()
{
    return copyOf(dataFolder(sample::addEmployees, 1000), "full-report");
}

} // namespace

Figure fullReport()
{
    const QString folder = reportFolder();
    Rig rig(folder);
    PlainSql sql(folder);
    const Trial ours = reportOf(rig.desk(), 900'150, 50); // another employee than the growth's
    ours.run();
    checkHoldsEveryRow(50);
    const PlainPackage package("report50.docx");
    qint64 bytes = 0;
    const auto plainReport = [&] {
        bytes = sql.read("SELECT * FROM sotr WHERE nfam = 900150");
        for (const employees::ReportSection& section : employees::reportSections())
            bytes += sql.read(
                QString("SELECT * FROM \"%1\" WHERE _deleted = 0 AND %2 = 900150 ORDER BY %3, _id")
                    .arg(section.detail->nn.table().name(), section.detail->nn.name(), section.detail->nn1.name()));
        package.write("report-plain.docx");
    };
    const Figure figure = ratio(7, ours, {plainReport});
    check(bytes > 0, "the floor read the employee's rows");
    return {figure.value, figure.detail + ", 50 rows a list"};
}

Figure fullReportGrowth()
{
    Rig rig(reportFolder());
    const Figure figure = ratio(7, reportOf(rig.desk(), 900'050, 50), reportOf(rig.desk(), 900'005, 5));
    for (const int rows : {50, 5})
        checkHoldsEveryRow(rows);
    return {figure.value, figure.detail + ", 50 rows a list against 5"};
}

} // namespace tarvel::bench
