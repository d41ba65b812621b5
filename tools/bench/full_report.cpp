#include "employees/forms/rules/full_report.h"
#include "bench/rig.h"
#include "data/hr.h"
#include "employees/forms/full_report_run.h"
#include "office/package.h"
#include "platform/office_programs.h"

#include <QTemporaryDir>

// The full report on an employee with 50 rows in each of its lists, in the office suite's layout, whose tables are
// the more numerous: asked for by its button in the employee's card and made until the program hands it over to be
// opened, against plain SQL reading those rows, the zip and XML libraries writing the same package and the suite
// turning it into the stored format, as the program has it do; and, from reading the rows to the package, against
// the report on one with 5.

namespace tarvel::bench {

namespace {

/// A new employee of the branch that the journal lists, with `rows` rows in each of the report's lists.
Row employeeWithRows(Desk& desk, int number, int rows)
{
    const RowId id = desk.db.insert(
        sotr::table, {{sotr::nfam, number}, {sotr::nfil, desk.settings.upravl}, {sotr::family, "Отчетов"}});
    for (const employees::ReportSection& section : employees::reportSections()) {
        for (int row = 1; row <= rows; ++row)
            desk.db.insert(section.detail->nn.table(), {{section.detail->nn, number}, {section.detail->nn1, row}});
    }
    return desk.db.first(from(sotr::table).withId(id));
}

/// The report's making as the card's button calls it, without the window: the progress window and the handing over
/// are the same whatever the rows, and `full-report` watches them.
Trial reportOf(Desk& desk, int number, int rows)
{
    const Row employee = employeeWithRows(desk, number, rows);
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

void checkReportRows(const QString& path, int rows)
{
    const QByteArray text = office::readPackage(path).value("word/document.xml");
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
    Desk& desk = rig.desk();
    check(desk.settings.oof, "the documents go to the office suite");
    // The package as the program makes it, before the suite turns it into the stored file, for the floor to write.
    reportOf(desk, 900'150, 50).run(); // another employee than the growth's
    const PlainPackage package("report50.docx");
    rig.open("Сотрудники");
    const RowId employee = desk.db.first(from(sotr::table).where(sotr::nfam == 900'150)).id();
    check(rig.grid().rows().moveToRow(employee), "the journal lists the employee");
    return inDialog(
        [&] { buttonIn(rig.window(), "Просмотр Карточки").click(); },
        [&](QWidget& card) {
            QAbstractButton& button = buttonIn(card, employees::fullReportCaption(desk));
            QString handed;
            const auto report = [&] { handed = rig.untilHandedOver([&] { button.click(); }); };
            qint64 bytes = 0;
            const auto plainReport = [&] {
                bytes = sql.read("SELECT * FROM sotr WHERE nfam = 900150");
                for (const employees::ReportSection& section : employees::reportSections())
                    bytes +=
                        sql.read(QString("SELECT * FROM \"%1\" WHERE _deleted = 0 AND %2 = 900150 ORDER BY %3, _id")
                                     .arg(section.detail->nn.table().name(), section.detail->nn.name(),
                                          section.detail->nn1.name()));
                package.write("report-plain.docx");
                convertPlainly("report-plain.docx", QDir::currentPath());
            };
            convertPlainly("report50.docx", QDir::currentPath()); // the suite's first start makes its settings
            const Figure figure = ratio(7, {report}, {plainReport});
            check(bytes > 0, "the floor read the employee's rows");
            // The suite stores the report in the older format: read back through it, its tables keep their
            // rows.
            const QTemporaryDir readBack;
            checkReportRows(convertDocument(handed, OfficeFormat::Docx, readBack.path()), 50);
            return Figure{figure.value, figure.detail + ", 50 rows a list"};
        });
}

Figure fullReportGrowth()
{
    Rig rig(reportFolder());
    const Figure figure = ratio(7, reportOf(rig.desk(), 900'050, 50), reportOf(rig.desk(), 900'005, 5));
    for (const int rows : {50, 5})
        checkReportRows(QString("report%1.docx").arg(rows), rows);
    return {figure.value, figure.detail + ", 50 rows a list against 5"};
}

} // namespace tarvel::bench
