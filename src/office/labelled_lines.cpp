#include "office/labelled_lines.h"

#include "core/text.h"

#include <algorithm>
#include <cmath>

namespace tarvel::office {

QString labelled(const QString& label, const QString& value)
{
    return label + value.trimmed();
}

QString labelled(const QString& label, Date value)
{
    return label + value.printed();
}

QString labelled(const QString& label, const QDateTime& value)
{
    return labelled(label, Date(value.date()));
}

QString labelled(const QString& label, int value)
{
    return label + digits(value);
}

namespace {

/// About what share of a page a block takes, with the empty line before it, in lines of this size: a long value
/// wraps. An A4 page holds some 17 by 25 cm of text.
double pageShare(const QStringList& block, double size)
{
    const double lettersInALine = 960 / size;
    const double linesOnAPage = 610 / size;
    double lines = 1;
    for (const QString& line : block)
        lines += std::max(1.0, std::ceil(double(line.size()) / lettersInALine));
    return lines / linesOnAPage;
}

} // namespace

Document compose(const LabelledLines& lines, Suite suite, const TemplateFolder& templates)
{
    const bool open = suite == Suite::Open;
    const Font bold{.bold = true};
    const Font headingFont = open ? Font{.size = 16, .bold = lines.openHeadingBold} : bold;
    const Font lineFont = open ? Font{.size = lines.openLineSize} : bold;

    constexpr double wordSize = 14;
    Document document =
        open ? templates.open(blankTemplate) : Document({.family = "Times New Roman Cyr", .size = wordSize});
    if (open && lines.openMargins)
        document.setMargins(*lines.openMargins);
    // A record stays on one page with the empty line before it, and the heading with the first record.
    const auto append = [&document](const QString& text, const Font& font, bool keptWithNext) {
        Paragraph line = paragraph(text, font);
        line.keptWithNext = keptWithNext;
        document.append(line);
    };
    append(lines.heading, headingFont, true);
    // A block that may not fit on a page runs on: kept together, it would leave the page before it half empty.
    const double size = open ? lines.openLineSize : wordSize;
    for (const QStringList& block : lines.blocks) {
        append({}, lineFont, true);
        const bool together = pageShare(block, size) < 0.85;
        for (qsizetype at = 0; at < block.size(); ++at)
            append(block[at], lineFont, together && at + 1 < block.size());
    }
    return document;
}

} // namespace tarvel::office
