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
    document.append(paragraph(lines.heading, headingFont));
    for (const QStringList& block : lines.blocks) {
        document.append(paragraph({}, lineFont));
        for (const QString& line : block)
            document.append(paragraph(line, lineFont));
    }
    return document;
}

} // namespace tarvel::office
