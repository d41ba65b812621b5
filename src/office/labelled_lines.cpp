#include "office/labelled_lines.h"

#include "core/text.h"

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

Document compose(const LabelledLines& lines, Suite suite, const TemplateFolder& templates)
{
    const bool open = suite == Suite::Open;
    const Font bold{.bold = true};
    const Font headingFont = open ? Font{.size = 16} : bold;
    const Font lineFont = open ? Font{.size = lines.openLineSize} : bold;

    Document document = open ? templates.open(blankTemplate) : Document({.family = "Times New Roman Cyr", .size = 14});
    // A record stays on one page with the empty line before it, and the heading with the first record.
    const auto append = [&document](const QString& text, const Font& font, bool keptWithNext) {
        Paragraph line = paragraph(text, font);
        line.keptWithNext = keptWithNext;
        document.append(line);
    };
    append(lines.heading, headingFont, true);
    // A block longer than a page is split all the same; kept together, it would leave the page before it empty.
    constexpr qsizetype linesOnAPage = 40;
    for (const QStringList& block : lines.blocks) {
        append({}, lineFont, true);
        const bool together = block.size() < linesOnAPage;
        for (qsizetype at = 0; at < block.size(); ++at)
            append(block[at], lineFont, together && at + 1 < block.size());
    }
    return document;
}

} // namespace tarvel::office
