/*
 * Converts dates between the stored yyyy-mm-dd form, what a person types and the dotted text for
 * display. Both `fromIso` overloads share one template that reads characters through `codeOf`, so
 * UTF-16 and UTF-8 follow the same rules. A day that the calendar lacks becomes the empty date,
 * which `parse` turns into a refusal.
 */
#include "core/date.h"

#include <QRegularExpression>

namespace tarvel {

namespace {

// Two figures up to 59 fall in this century, the rest in the last: "59" is 2059, "60" is 1960.
// Four figures stand as typed.
int fullYear(const QString& digits)
{
    constexpr int lastOfThisCentury = 59;
    const int year = digits.toInt();
    if (digits.size() == 4)
        return year;
    return year + (year <= lastOfThisCentury ? 2000 : 1900);
}

int codeOf(QChar letter)
{
    return letter.unicode();
}

int codeOf(char letter)
{
    return static_cast<unsigned char>(letter);
}

template <class Text>
Date isoDate(const Text& text)
{
    if (text.size() != 10 || codeOf(text[4]) != '-' || codeOf(text[7]) != '-')
        return {};
    int parts[3] = {};
    for (int at : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const int digit = codeOf(text[at]) - '0';
        if (digit < 0 || digit > 9)
            return {};
        int& part = parts[at < 4 ? 0 : at < 7 ? 1 : 2];
        part = part * 10 + digit;
    }
    return {parts[0], parts[1], parts[2]};
}

} // namespace

Date Date::fromIso(QStringView text)
{
    return isoDate(text);
}

Date Date::fromIso(std::string_view utf8)
{
    return isoDate(utf8);
}

std::optional<Date> Date::parse(const QString& text)
{
    // The branch reset `(?|` numbers day and month 1 and 2 in either alternative, so "5.3.24" and
    // "050324" both leave the year in group 3.
    static const QRegularExpression form(R"(^(?|(\d\d?)[.,/ -](\d\d?)[.,/ -]|(\d\d)(\d\d))(\d{4}|\d\d)$)");
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return Date();
    const auto match = form.match(typed);
    if (!match.hasMatch())
        return std::nullopt;
    const Date date(fullYear(match.captured(3)), match.captured(2).toInt(), match.captured(1).toInt());
    // "31.02.2024" fits the pattern but is no day; refusing it keeps the empty date for blank text
    // alone.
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
    // Fills from the right and leaves the noughts where the value runs out: day 5 gives "05", year
    // 987 gives "0987".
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
