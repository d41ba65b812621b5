/*
 * Picks the noun form that a number needs in Russian, reads a number off the front of a text, and
 * puts a count into a caption's closing brackets or takes it out.
 */
#include "core/text.h"

#include <algorithm>

namespace tarvel {

const QString& Noun::after(qint64 number) const
{
    // The remainder comes before qAbs, which would overflow on the lowest qint64. 111 leaves 11
    // and takes many; 121 leaves 21 and takes one.
    const qint64 lastTwo = qAbs(number % 100);
    const qint64 last = lastTwo % 10;
    if (lastTwo / 10 == 1 || last == 0 || last > 4)
        return many;
    return last == 1 ? one : few;
}

QString Noun::counted(qint64 number) const
{
    return digits(number) + u' ' + after(number);
}

int leadingNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') ? 1 : 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    // A lone minus or a number too big for int gives 0 as well.
    return text.first(end).toInt();
}

QString withCount(const QString& caption, int count)
{
    return count > 0 ? caption + " (" + digits(count) + ')' : caption;
}

QString withoutCount(const QString& caption)
{
    if (!caption.endsWith(u')'))
        return caption;
    const qsizetype open = caption.lastIndexOf(" (");
    const QStringView inside = QStringView(caption).sliced(open + 2).chopped(1);
    const bool counted =
        open >= 0 && !inside.isEmpty() && std::ranges::all_of(inside, [](QChar c) { return c.isDigit(); });
    return counted ? caption.first(open) : caption;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace tarvel
