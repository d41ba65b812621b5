#pragma once

#include "paper/pages.h"

namespace tarvel {

void savePdf(const paper::Pages& pages, const QString& path);

/// The text of each page of a PDF file as another program reads it: row by row, with single blanks between words.
QStringList pdfPages(const QString& path);

/// The same for a report, printed to a temporary file.
QStringList printedPages(const paper::Pages& pages);

} // namespace tarvel
