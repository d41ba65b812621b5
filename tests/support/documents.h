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

/// A text table as the office suite shows it.
struct ShownTable {
    /// Of the columns, in millimetres.
    std::vector<double> widths;
    /// Row by row; a cell's paragraphs are its text's lines, and its style holds its lines ("fo:border-top", …).
    std::vector<std::vector<Shown>> rows;
};

/// The tables of a text document in order, with the paragraphs between them, through the office suite.
struct ShownBody {
    std::vector<ShownTable> tables;
    /// What the body is made of, in order: "table" or "paragraph", by how the suite reads it.
    QStringList parts;
    /// Of the first page, in millimetres: left, top, right, bottom.
    std::vector<double> margins;
};
ShownBody tablesInSuite(const QString& path);
/// "0.5pt", "1.2cm", "0.1in" as millimetres; 0 for what it cannot read.
double millimetresOf(const QString& length);

/// The texts alone.
QStringList textsOf(const std::vector<Shown>& paragraphs);

} // namespace tarvel
