#include "core/date.h"

#include <QRegularExpression>

namespace tarvel {

namespace {

int fullYear(const QString& digits)
{
    constexpr int lastOfThisCentury = 59;
    const int year = digits.toInt();
    if (digits.size() == 4)
        return year;
    return year + (year <= lastOfThisCentury ? 2000 : 1900);
}

} // namespace

Date Date::fromIso(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    return {text.first(4).toInt(), text.sliced(5, 2).toInt(), text.last(2).toInt()};
}

std::optional<Date> Date::parse(const QString& text)
{
    static const QRegularExpression form(R"(^(?|(\d\d?)[.,/ -](\d\d?)[.,/ -]|(\d\d)(\d\d))(\d{4}|\d\d)$)");
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return Date();
    const auto match = form.match(typed);
    if (!match.hasMatch())
        return std::nullopt;
    const Date date(fullYear(match.captured(3)), match.captured(2).toInt(), match.captured(1).toInt());
    return date.isEmpty() ? std::nullopt : std::optional(date);
}

QString Date::iso() const
{
    return m_date.toString(Qt::ISODate);
}

QString Date::text() const
{
    if (isEmpty())
        return {};
    int year = 0, month = 0, day = 0;
    m_date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) // past what four figures write, as a sum of days typed may lead
        return QString::asprintf("%02d.%02d.%d", day, month, year);
    // By hand: lists and exports write a date for every row, and a formatted print costs several times more.
    QString text("00.00.0000");
    const auto put = [&text](qsizetype end, int value) {
        for (qsizetype at = end - 1; value > 0 && at >= 0 && text[at] != u'.'; --at, value /= 10)
            text[at] = QChar(u'0' + value % 10);
    };
    put(2, day);
    put(5, month);
    put(10, year);
    return text;
}

QString Date::printed() const
{
    return isEmpty() ? "  .  .    " : text();
}

QString periodText(Date from, Date to)
{
    return (from.isEmpty() ? "" : " с " + from.text()) + (to.isEmpty() ? "" : " по " + to.text());
}

} // namespace tarvel
