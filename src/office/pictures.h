#pragma once

#include "office/document.h"
#include "office/suite.h"

#include <QStringList>

#include <optional>

namespace tarvel::office {

/// Every page of a picture, TIFF or PDF file. Throws Error when the file is missing or is none of these.
std::vector<Picture> picturesOf(const QString& path);

/// Appends the pages of the files in their order, and gives the names of the files that had to be left out.
/// An empty path stands for a row without a file, which the word processor's document marks with an empty line.
QStringList appendPages(Document& document, const QStringList& paths, Suite suite);

/// The first page of the file as a photo, placed as `appendPhoto` places it; nothing when the file is missing or
/// unreadable.
std::optional<Picture> photoOf(const QString& path, Suite suite);

/// Appends the first page of the file as a photo: in a table cell of its own for the word processor, floating on the
/// page for the office suite. False, with nothing appended, when the file is missing or unreadable.
bool appendPhoto(Document& document, const QString& path, Suite suite);

} // namespace tarvel::office
