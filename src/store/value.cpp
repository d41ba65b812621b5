#include "store/value.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvel {

namespace {

constexpr QStringView storedMoment = u"yyyy-MM-dd HH:mm:ss";
constexpr QStringView shownMoment = u"dd.MM.yyyy HH:mm:ss";

/// A day as a date is typed, and a time of day after it or none: "2.4.25 9:05", "02.04.2025 09:05:30", "02.04.2025".
std::optional<QDateTime> parseMoment(const QString& text)
{
    const QStringList parts = text.simplified().split(' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QDateTime();
    const std::optional<Date> day = Date::parse(parts.front());
    if (!day || day->isEmpty() || parts.size() > 2)
        return std::nullopt;
    QTime time(0, 0);
    if (parts.size() == 2) {
        time = QTime::fromString(parts.back(), parts.back().count(':') == 2 ? "H:mm:ss" : "H:mm");
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(day->toQDate(), time);
}

// Other tools may write the container, so a column can hold any of the three forms, and a figure of any size.
qint64 whole(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        bool whole = false;
        const qint64 number = text->toLongLong(&whole);
        return whole ? number : roundedWhole(text->toDouble());
    }
    const auto* real = std::get_if<double>(&value);
    return real ? roundedWhole(*real) : std::get<qint64>(value);
}

template <class T>
std::optional<Value> valueIf(const std::optional<T>& parsed)
{
    return parsed ? std::optional(toValue(*parsed)) : std::nullopt;
}

std::optional<Value> parseNumber(Kind kind, const QString& text)
{
    const QString figures = text.simplified().remove(u' ').replace(u',', u'.');
    if (figures.isEmpty())
        return blankValue(kind);
    bool ok = false;
    const Value value = kind == Kind::Real ? toValue(figures.toDouble(&ok)) : toValue(figures.toInt(&ok));
    return ok && std::isfinite(figures.toDouble()) ? std::optional(value) : std::nullopt;
}

} // namespace

qint64 roundedWhole(double real)
{
    // 2^63 itself is past the range; the largest double below it is not.
    constexpr double end = 9223372036854775808.0;
    if (std::isnan(real))
        return 0;
    if (real >= end)
        return std::numeric_limits<qint64>::max();
    if (real < -end)
        return std::numeric_limits<qint64>::min();
    return std::llround(real);
}

Value toValue(bool value)
{
    return qint64(value);
}

Value toValue(int value)
{
    return qint64(value);
}

Value toValue(double value)
{
    return value;
}

Value toValue(Money value)
{
    return value.kopecks();
}

Value toValue(const QString& value)
{
    return value;
}

Value toValue(Date value)
{
    // A day past what the file's four figures of a year hold is not written as the empty date, which it is not: the
    // box it would go to refuses it (`fitsABox`).
    if (!value.isEmpty() && (value.year() < 1 || value.year() > 9999))
        return QString::asprintf("%d-%02d-%02d", value.year(), value.month(), value.day());
    return value.iso();
}

Value toValue(const QDateTime& value)
{
    return value.toString(storedMoment);
}

template <>
bool fromValue(const Value& value)
{
    return whole(value) != 0;
}

template <>
int fromValue(const Value& value)
{
    return int(std::clamp<qint64>(whole(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <>
double fromValue(const Value& value)
{
    const auto* real = std::get_if<double>(&value);
    return real ? *real : double(whole(value));
}

template <>
Money fromValue(const Value& value)
{
    return Money::fromKopecks(whole(value));
}

template <>
QString fromValue(const Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString::number(whole(value));
}

template <>
Date fromValue(const Value& value)
{
    return Date::fromIso(fromValue<QString>(value));
}

template <>
QDateTime fromValue(const Value& value)
{
    return QDateTime::fromString(fromValue<QString>(value), Qt::ISODate);
}

Value blankValue(Kind kind)
{
    switch (kind) {
    case Kind::Real: return 0.0;
    case Kind::Text:
    case Kind::Day:
    case Kind::Moment: return QString();
    default: return qint64(0);
    }
}

bool isBlank(const Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text ? QStringView(*text).trimmed().isEmpty() : fromValue<double>(value) == 0;
}

namespace {

/// Kopecks that another program stored as no whole figure within the range are not what they read as: a text shows as
/// written, a figure past the range as the bound that is true of it, and one with a part of a kopeck as it stands.
QString shownAmount(const Value& value)
{
    const Money read = fromValue<Money>(value);
    if (readsAsStored(Kind::Amount, value))
        return read.text();
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    const double kopecks = fromValue<double>(value);
    if (std::abs(kopecks) >= 9223372036854775808.0)
        return Sum(read).text();
    return QString::number(kopecks / 100, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

} // namespace

QString shownText(Kind kind, const Value& value)
{
    switch (kind) {
    case Kind::Logical: return fromValue<bool>(value) ? "Да" : "Нет";
    case Kind::Real:
        if (const auto* text = std::get_if<QString>(&value); text && !text->isEmpty())
            return *text; // as another program wrote it, which reads as no figure
        return QString::number(fromValue<double>(value), 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
    case Kind::Amount: return shownAmount(value);
    case Kind::Day: return fromValue<Date>(value).text();
    case Kind::Moment: return fromValue<QDateTime>(value).toString(shownMoment);
    default: return fromValue<QString>(value);
    }
}

std::optional<Money> writtenFigure(const Value& kopecks)
{
    const Money read = fromValue<Money>(kopecks);
    if (readsAsStored(Kind::Amount, kopecks) && Sum(read).isExact())
        return read;
    return std::nullopt;
}

QString writtenAmount(const Value& kopecks, const std::function<QString(Money)>& written)
{
    const std::optional<Money> figure = writtenFigure(kopecks);
    return figure ? written(*figure) : shownText(Kind::Amount, kopecks);
}

QString writtenReal(const Value& value, const std::function<QString(double)>& written)
{
    // An empty text is the blank figure, as `shownText` reads it.
    const auto* text = std::get_if<QString>(&value);
    const bool figure = text ? text->isEmpty() : std::isfinite(fromValue<double>(value));
    return figure ? written(fromValue<double>(value)) : shownText(Kind::Real, value);
}

std::optional<Value> parseValue(Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::Text: return text;
    case Kind::Amount: return valueIf(Money::parse(text));
    case Kind::Day: return valueIf(Date::parse(text));
    case Kind::Moment: return valueIf(parseMoment(text));
    default: return parseNumber(kind, text);
    }
}

bool fitsABox(Kind kind, const Value& value)
{
    if (kind == Kind::Day) {
        const QString text = fromValue<QString>(value);
        return text.isEmpty() || !Date::fromIso(text).isEmpty();
    }
    if (kind != Kind::Number && kind != Kind::Amount && kind != Kind::Real)
        return true;
    const std::optional<Value> read = parseValue(kind, shownText(kind, value));
    if (kind == Kind::Real)
        return read && fromValue<double>(*read) == fromValue<double>(value);
    return read && *read == value;
}

namespace {

/// A whole figure from `least` to `most`, stored as a whole number or as a real without a fraction.
bool isWholeWithin(const Value& value, qint64 least, qint64 most)
{
    if (const auto* whole = std::get_if<qint64>(&value))
        return least <= *whole && *whole <= most;
    const auto* real = std::get_if<double>(&value);
    // The double past `most` is its next whole number but for the largest, where it is 2^63 itself.
    return real && *real == std::trunc(*real) && double(least) <= *real && *real < double(most) + 1;
}

constexpr qint64 leastWhole = std::numeric_limits<qint64>::min();
constexpr qint64 mostWhole = std::numeric_limits<qint64>::max();

} // namespace

bool readsAsStored(Kind kind, const Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    switch (kind) {
    case Kind::Text: return text || isWholeWithin(value, leastWhole, mostWhole);
    case Kind::Day: return text && (text->isEmpty() || Date::fromIso(*text).iso() == *text);
    case Kind::Moment: return text && (text->isEmpty() || fromValue<QDateTime>(value).isValid());
    case Kind::Real: return !text && std::isfinite(fromValue<double>(value));
    case Kind::Logical: return isWholeWithin(value, 0, 1);
    case Kind::Number: return isWholeWithin(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    case Kind::Amount: return isWholeWithin(value, leastWhole, mostWhole);
    }
    return false;
}

Sum countedAmount(const Value& kopecks)
{
    if (std::holds_alternative<QString>(kopecks) && isBlank(kopecks))
        return Money(); // an amount not filled in, as an empty box leaves it
    const auto* real = std::get_if<double>(&kopecks);
    const bool pastTheRange = real && std::abs(*real) >= 9223372036854775808.0;
    if (!pastTheRange && !readsAsStored(Kind::Amount, kopecks))
        return Sum::undetermined();
    return fromValue<Money>(kopecks);
}

bool isTooLarge(Kind kind, const QString& text)
{
    if (kind != Kind::Number && kind != Kind::Amount && kind != Kind::Real)
        return false;
    static const QRegularExpression whole(R"(^(-?\d+)$)");
    static const QRegularExpression fraction(R"(^(-?\d+)(?:[.,]\d*)?$)");
    const QRegularExpression& form = kind == Kind::Number ? whole : fraction;
    // The whole part alone, so that an amount's further figures are not taken for its size.
    const auto match = form.match(text.simplified().remove(u' '));
    return match.hasMatch() && !parseValue(kind, match.captured(1));
}

QString pastTheRange(bool belowZero)
{
    return belowZero ? "слишком малое число" : "слишком большое число";
}

bool isTooFine(Kind kind, const QString& text)
{
    static const QRegularExpression form(R"(^-?\d*[.,]\d{3,}$)");
    return kind == Kind::Amount && form.match(text.simplified().remove(u' ')).hasMatch() && !isTooLarge(kind, text)
           && !parseValue(kind, text);
}

} // namespace tarvel
