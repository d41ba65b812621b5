#pragma once

#include <QMap>
#include <QStringList>

#include <vector>

namespace tarvel {

/// The paragraphs of a text document, those in tables included. A .docx is read directly, which is quick;
/// a .doc goes through the office suite.
QStringList paragraphsOf(const QString& path);
/// The same as one text, a paragraph to a line.
QString documentText(const QString& path);

/// The cells of a workbook that hold something, by names such as "B2". Read directly; a number has no trailing zeros.
QMap<QString, QString> cellsOf(const QString& path);

/// A paragraph or a cell as the office suite shows it. The type is that of its first letter.
struct Shown {
    QString text;
    /// The font, the size and "bold" if it is: "Times New Roman 12pt bold".
    QString type;
    /// All its style by the names of OpenDocument, such as "fo:text-align"; of a cell also "office:value-type".
    QMap<QString, QString> style;
};

/// These two read a file through the office suite, which takes seconds.
std::vector<Shown> paragraphsInSuite(const QString& path);
QMap<QString, Shown> cellsInSuite(const QString& path);

/// The texts alone.
QStringList textsOf(const std::vector<Shown>& paragraphs);

} // namespace tarvel
