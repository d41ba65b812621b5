#pragma once

#include "paper/pages.h"

namespace tarvel {

class Driver;

void savePdf(const paper::Pages& pages, const QString& path);

/// The text of each page of a PDF file as another program reads it: row by row, with single blanks between words.
QStringList pdfPages(const QString& path);

/// The same for a report, printed to a temporary file.
QStringList printedPages(const paper::Pages& pages);

/// The report in the preview that is in front, and the text of all its pages.
const paper::Pages& previewedPages(const Driver& user);
QString previewedText(const Driver& user);

} // namespace tarvel
