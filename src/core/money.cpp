#include "core/money.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarvel {

std::optional<Money> Money::parse(const QString& text)
{
    // Figures past the kopecks are read only where they are noughts: rounded away, "0,00200000" would be stored as
    // nothing and "0,005000" as a kopeck.
    static const QRegularExpression form(R"(^(-?)(\d{0,14})(?:[.,](\d{0,2})0*)?$)");
    const QString figures = text.simplified().remove(u' ');
    const auto match = form.match(figures);
    // A minus or a comma alone is no zero.
    if (!match.hasMatch()
        || (!figures.isEmpty() && std::ranges::none_of(figures, [](QChar sign) { return sign.isDigit(); })))
        return std::nullopt;
    const qint64 kopecks = match.captured(2).toLongLong() * 100 + match.captured(3).leftJustified(2, u'0').toInt();
    return Money(match.captured(1).isEmpty() ? kopecks : -kopecks);
}

QString Money::text() const
{
    QString text = plain().replace(u'.', u',');
    const qsizetype firstDigit = m_kopecks < 0 ? 1 : 0;
    for (qsizetype gap = text.size() - 6; gap > firstDigit; gap -= 3)
        text.insert(gap, u' ');
    return text;
}

QString Money::plain() const
{
    // Unsigned, so that the lowest end of the range, which has no opposite, has its size.
    const quint64 size = m_kopecks < 0 ? 0 - quint64(m_kopecks) : quint64(m_kopecks);
    return QString::asprintf("%s%llu.%02llu", m_kopecks < 0 ? "-" : "", size / 100, size % 100);
}

Money Money::scaled(qint64 numerator, qint64 denominator) const
{
    if (denominator == 0)
        return {};
    __extension__ using Wide = __int128;
    const Wide doubled = Wide(m_kopecks) * numerator * 2 / denominator;
    const Wide rounded = (doubled + (doubled < 0 ? -1 : 1)) / 2;
    return Money(qint64(std::clamp<Wide>(rounded, least, most)));
}

Money Sum::amount() const
{
    return Money::fromKopecks(qint64(std::clamp<Wide>(m_kopecks, least, most)));
}

bool Sum::isExact() const
{
    return !m_hasMost && !m_hasLeast && least < m_kopecks && m_kopecks < most;
}

bool Sum::isDetermined() const
{
    return !((m_hasMost || m_kopecks >= most) && (m_hasLeast || m_kopecks <= least));
}

QString Sum::text() const
{
    const Money shown = amount();
    const bool atLeast = m_hasMost || m_kopecks >= most;
    const bool atMost = m_hasLeast || m_kopecks <= least;
    if (!isDetermined())
        return "не определена";
    if (atLeast)
        return "не менее " + shown.text();
    if (atMost)
        return "не более " + shown.text();
    return shown.text();
}

} // namespace tarvel
