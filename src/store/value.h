#pragma once

#include "core/date.h"
#include "core/money.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

namespace tarvel {

/// What a field holds. Each kind has one C++ type: bool, int, double, Money, QString, Date, QDateTime.
enum class Kind { Logical, Number, Real, Amount, Text, Day, Moment };

/// A field's content in the form in which the container keeps it.
using Value = std::variant<qint64, double, QString>;

template <class T>
constexpr Kind kindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return Kind::Logical;
    else if constexpr (std::is_same_v<T, int>)
        return Kind::Number;
    else if constexpr (std::is_same_v<T, double>)
        return Kind::Real;
    else if constexpr (std::is_same_v<T, Money>)
        return Kind::Amount;
    else if constexpr (std::is_same_v<T, QString>)
        return Kind::Text;
    else if constexpr (std::is_same_v<T, Date>)
        return Kind::Day;
    else {
        static_assert(std::is_same_v<T, QDateTime>, "the container cannot hold this type");
        return Kind::Moment;
    }
}

Value toValue(bool value);
Value toValue(int value);
Value toValue(double value);
Value toValue(Money value);
Value toValue(const QString& value);
Value toValue(Date value);
Value toValue(const QDateTime& value);
Value toValue(const void*) = delete; // a literal would quietly become a bool

/// Defined for the type of every Kind. A figure past what the type holds is read as the end of its range: another
/// tool may have written any figure, and one wrapped or cut to another would be taken for a figure that looks sound.
template <class T>
T fromValue(const Value& value);
/// Rounded half away from zero; past the range, its end; not a number, none.
qint64 roundedWhole(double real);

Value blankValue(Kind kind);
/// Zero, false, the empty date, or a text of blanks only.
bool isBlank(const Value& value);

/// The value as screens and reports show it.
QString shownText(Kind kind, const Value& value);
/// Stored kopecks as a document writes a figure its own way (in words, in roubles and kopecks, in a column of
/// figures): where they read as no figure, or lie at an end of the range that may stand for one past it, as
/// `shownText` shows them, so that no form turns them into another figure.
QString writtenAmount(const Value& kopecks, const std::function<QString(Money)>& written);
/// A stored fraction, percentage or coefficient as a box or a document writes a figure its own way (to three places,
/// in a column of figures): where it reads as no figure, as `shownText` shows it, so that a text is never written as 0.
QString writtenReal(const Value& value, const std::function<QString(double)>& written);
/// The figure that `writtenAmount` writes its own way; none where the kopecks are shown as stored.
std::optional<Money> writtenFigure(const Value& kopecks);
/// The value that a person means by a typed text; nothing when it is not one of that kind.
std::optional<Value> parseValue(Kind kind, const QString& text);
/// Whether a figure is one that a box of its kind shows and reads back as it is: an amount or a whole number past what
/// a box can read is not, and would be refused as typed however it came there; nor is a day past the year 9999.
bool fitsABox(Kind kind, const Value& value);
/// Whether the value reads as the field holds it, so that writing back what is read would change nothing: a figure
/// within its type, a date that is one, no text where a figure belongs. Another program may have written anything.
bool readsAsStored(Kind kind, const Value& value);
/// Stored kopecks as they count in a total: one past the range as its end, which the total then holds as a bound, and
/// a text or a part of a kopeck as an amount of which nothing is true.
Sum countedAmount(const Value& kopecks);
/// Whether a text that `parseValue` refused is written as a number, only one too large for the kind to hold.
bool isTooLarge(Kind kind, const QString& text);
/// What a refusal says of a figure past what a box holds: "слишком большое число", or of one below zero past it,
/// "слишком малое число", which a person would not call large.
QString pastTheRange(bool belowZero);
/// Whether a text that `parseValue` refused is written as an amount, only with figures past its two decimals.
bool isTooFine(Kind kind, const QString& text);

} // namespace tarvel
