#pragma once

#include "employees/rules/detail_print.h"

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

} // namespace tarvel::employees
