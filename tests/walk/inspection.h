#pragma once

#include <QStringList>

class QWidget;

namespace tarvel::walk {

/// The classes of the controls that a screen reader could not name.
QStringList namelessControls(const QWidget& screen);

/// The least size that the screen can be given, when it is more than an 800 × 600 display leaves it.
QString excessSize(const QWidget& screen);

/// All that can be read on a screen, by scrolling too: labels, boxes, lists and every row of its grids.
QString textOn(const QWidget& screen);
/// The text of the report, when the screen is a preview.
QString previewedOn(const QWidget& screen);
/// The markup of a generated document or workbook; nothing for another kind of file.
QString textInFile(const QString& path);

} // namespace tarvel::walk
