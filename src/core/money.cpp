#include "core/money.h"

#include <QRegularExpression>

namespace tarvel {

std::optional<Money> Money::parse(const QString& text)
{
    static const QRegularExpression form(R"(^(-?)(\d{0,14})(?:[.,](\d*))?$)");
    const auto match = form.match(text.simplified().remove(u' '));
    if (!match.hasMatch())
        return std::nullopt;
    const int tenthsOfKopeck = match.captured(3).leftJustified(3, u'0', true).toInt();
    const qint64 kopecks = match.captured(2).toLongLong() * 100 + (tenthsOfKopeck + 5) / 10;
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
    const qint64 size = qAbs(m_kopecks);
    return QString::asprintf("%s%lld.%02lld", m_kopecks < 0 ? "-" : "", size / 100, size % 100);
}

Money Money::scaled(qint64 numerator, qint64 denominator) const
{
    if (denominator == 0)
        return {};
    __extension__ using Wide = __int128;
    const Wide doubled = Wide(m_kopecks) * numerator * 2 / denominator;
    return Money(qint64((doubled + (doubled < 0 ? -1 : 1)) / 2));
}

} // namespace tarvel
