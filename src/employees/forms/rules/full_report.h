#pragma once

#include "core/release.h"
#include "employees/staff/rules/detail_print.h"
#include "office/templates.h"

namespace tarvel::employees {

// The full report on an employee: a heading, the photo, the data block, then every personnel-file list of theirs,
// each under its title, in one document for either office program.

/// One of the report's lists: the employee's rows of a detail table, in the order of entry, under a title.
struct ReportSection {
    QString title;
    /// Where the word processor's differs.
    QString wordTitle;
    const DetailRow* detail = nullptr;
    /// Each with its header, its text of a row and the word processor's width in points.
    std::vector<PrintedColumn> columns;
    /// Of the open suite's separators from equal columns, in ten-thousandths of the width.
    std::vector<double> shifts;
};

/// The report's 22 lists in their order, from the family to the additional information.
const std::vector<ReportSection>& reportSections();

/// What the report shows of one employee, read at once on the caller's thread: the document is then made without the
/// container.
struct FullReportSource {
    Row employee;
    /// Of the photo, or empty for none. A file that is missing or no picture is left out of the report.
    QString photo;
    /// Of each of the report's lists in their order: a text for each column of each of the employee's rows.
    std::vector<std::vector<QStringList>> rows;
};

/// A column's texts are those of the program's own, where the word processor's differ.
FullReportSource fullReportSource(const Store& db, const QString& dataFolder, const Row& employee, office::Suite suite);

/// A photo whose trimmed name begins with "photo", in any letter case, is the copy kept in `fotsot`; any other
/// name is a path of its own.
QString reportPhotoPath(const QString& dataFolder, const Row& employee);

/// "Информация о сотруднике: " with the surname and the initials.
QString reportHeading(const Row& employee);

/// The employee's own record as labelled lines, an empty one standing for a line left empty.
QStringList reportDataLines(const Row& employee, office::Suite suite, Release release);

/// The report's body in the program's way: the photo, the heading, the data block, then the lists.
std::vector<office::Block> fullReportBody(const FullReportSource& source, office::Suite suite, Release release);

/// The office suite's from the blank template, with its margins; the word processor's a new document.
office::Document fullReport(const FullReportSource& source, office::Suite suite, Release release,
                            const office::TemplateFolder& templates);

/// Under which the office suite's report of an employee is stored in `shabl`: "kart17.doc".
QString fullReportName(const Row& employee);

} // namespace tarvel::employees
