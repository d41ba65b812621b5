#pragma once

#include <QDate>
#include <QString>

#include <compare>
#include <optional>
#include <string_view>

namespace tarvel {

/// A calendar day, or the empty date, which comes before every day.
class Date {
public:
    Date() = default;
    Date(int year, int month, int day) : m_date(year, month, day) {}
    explicit Date(QDate date) : m_date(date) {}

    /// How the file holds a date, and the one reading of what it holds: anything but a day written yyyy-mm-dd in
    /// digits gives the empty date, whatever another program stored.
    static Date fromIso(QStringView text);
    /// The same of UTF-8, as SQL hands a stored text over.
    static Date fromIso(std::string_view utf8);
    /// Reads what a person types: 05.03.2024, 5.3.24, 5/3/2024, 05032024. Blank text is the empty date.
    static std::optional<Date> parse(const QString& text);

    bool isEmpty() const { return !m_date.isValid(); }
    /// The three parts are 0 in the empty date.
    int year() const { return m_date.year(); }
    int month() const { return m_date.month(); }
    int day() const { return m_date.day(); }
    QDate toQDate() const { return m_date; }

    QString iso() const;
    /// dd.mm.yyyy, or no text.
    QString text() const;
    /// As documents show it: the empty date keeps its dots, to be filled in by hand.
    QString printed() const;

    /// The empty date stays empty.
    Date operator+(int days) const { return Date(m_date.addDays(days)); }
    Date operator-(int days) const { return Date(m_date.addDays(-qint64(days))); }
    int operator-(Date earlier) const { return int(earlier.m_date.daysTo(m_date)); }

    bool operator==(const Date& other) const { return m_date == other.m_date; }
    auto operator<=>(const Date& other) const { return m_date.toJulianDay() <=> other.m_date.toJulianDay(); }

private:
    QDate m_date;
};

/// " с 01.01.2025 по 31.03.2025", as a heading names a period. A blank bound leaves the period open at that end, and
/// its words out.
QString periodText(Date from, Date to);

} // namespace tarvel
