#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

namespace tarvel::paper {

/// One typeface at any size, measured in points and the same on every device.
/// It adds up the widths of letters instead of shaping text, which is what lets a long journal be paginated at once.
class Face {
public:
    /// A piece of a text that stands on one line.
    struct Line {
        qsizetype start;
        qsizetype length;
    };

    Face(const QString& family, bool bold);

    static double lineHeight(double size) { return size * 1.2; }

    double width(QStringView text, double size) const;
    double widestWord(QStringView text, double size) const;
    /// Breaks at line ends, after blanks and hyphens, and inside a word that is longer than a line.
    std::vector<Line> wrap(QStringView text, double size, double width) const;
    void draw(QPainter& painter, QPointF topLeft, QStringView line, double size) const;

private:
    float advance(char16_t letter) const;

    QFont m_font;
    mutable std::vector<float> m_advances; // in ems, by UTF-16 unit; negative until first needed
};

} // namespace tarvel::paper
