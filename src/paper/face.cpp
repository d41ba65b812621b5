/*
 * Measures, wraps and paints text by adding up the advance of each UTF-16 unit, with shaping and
 * kerning off so that the sum agrees with what is drawn. Advances are kept in ems, so one cache
 * serves every type size. The measuring methods all go through advance, which fills the cache on
 * first use even though it is const, so a face is for one thread at a time. wrap gives positions
 * in the text, and draw paints one such line.
 */
#include "paper/face.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tarvel::paper {
namespace {

// The font is made large and scaled down, so that no device rounds its widths.
constexpr int pixelsPerEm = 200;
constexpr double baseline = 0.93; // in ems, from the top of a line
// In ems. Lets a text fit a line made exactly as wide as itself, despite rounding in the sums; at
// 10 points it is a hundredth of a point.
constexpr double roundingSlack = 0.001;

/// Tabs and other control characters print as blanks.
constexpr bool isBlank(char16_t letter)
{
    return letter <= u' ';
}

constexpr bool allowsBreakAfter(char16_t letter)
{
    return isBlank(letter) || letter == u'-';
}

} // namespace

// One slot for every value of a UTF-16 unit, so advance needs no range check.
Face::Face(const QString& family, bool bold) : m_font(family), m_advances(0x10000, -1)
{
    m_font.setPixelSize(pixelsPerEm);
    m_font.setBold(bold);
    m_font.setKerning(false);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
}

float Face::advance(char16_t letter) const
{
    // A reference into the cache, so the assignments below store the advance as well as return it.
    float& known = m_advances[letter];
    if (known >= 0)
        return known;
    // The first half of a pair carries all its width, so no line ever ends between the two.
    if (QChar::isSurrogate(letter))
        return known = QChar::isHighSurrogate(letter) ? 1.2F : 0;
    // Blanks are measured as spaces because draw paints them as spaces; a tab is therefore just
    // one space wide.
    return known = float(QFontMetricsF(m_font).horizontalAdvance(QChar(isBlank(letter) ? u' ' : letter)) / pixelsPerEm);
}

double Face::width(QStringView text, double size) const
{
    double ems = 0;
    for (const QChar letter : text)
        ems += advance(letter.unicode());
    return ems * size;
}

// A hyphen counts with the letters before it, as wrap breaks after it: "well-known" is measured as
// "well-" and "known". Blanks add no width.
double Face::widestWord(QStringView text, double size) const
{
    double widest = 0;
    double word = 0;
    for (const QChar letter : text) {
        if (!isBlank(letter.unicode()))
            word += advance(letter.unicode());
        widest = std::max(widest, word);
        if (allowsBreakAfter(letter.unicode()))
            word = 0;
    }
    return widest * size;
}

std::vector<Face::Line> Face::wrap(QStringView text, double size, double width) const
{
    const char16_t* const letters = text.utf16();
    const qsizetype count = text.size();
    const double room = width / size + roundingSlack;

    std::vector<Line> lines;
    for (qsizetype start = 0; start < count;) {
        qsizetype end = start;
        qsizetype lastBreak = start;
        for (double used = 0; end < count && letters[end] != u'\n'; ++end) {
            const float step = advance(letters[end]);
            used += step;
            // The first letter is taken however narrow the line, or the outer loop would never
            // end. A zero step keeps the second half of a surrogate pair with the first, and
            // blanks may run past the edge, since they are trimmed below.
            if (used > room && step > 0 && end > start && !isBlank(letters[end])) {
                // Goes back to just after the last blank or hyphen; with none on this line, the
                // word is broken here.
                end = lastBreak > start ? lastBreak : end;
                break;
            }
            if (allowsBreakAfter(letters[end]))
                lastBreak = end + 1;
        }
        // The line end is skipped and belongs to no line. "a\n\nb" gives three lines, the middle
        // one empty, while "a\n" gives one and an empty text none.
        const qsizetype next = end < count && letters[end] == u'\n' ? end + 1 : end;
        while (end > start && isBlank(letters[end - 1]))
            --end;
        lines.push_back({start, end - start});
        start = next;
    }
    return lines;
}

void Face::draw(QPainter& painter, QPointF topLeft, QStringView line, double size) const
{
    QString shown = line.toString();
    std::ranges::replace_if(shown, [](QChar letter) { return isBlank(letter.unicode()); }, QChar(u' '));

    // The transform is put back afterwards but the font is not. The pen is the caller's.
    const QTransform before = painter.transform();
    painter.translate(topLeft);
    painter.scale(size / pixelsPerEm, size / pixelsPerEm);
    painter.setFont(m_font);
    painter.drawText(QPointF(0, baseline * pixelsPerEm), shown);
    painter.setTransform(before);
}

} // namespace tarvel::paper
