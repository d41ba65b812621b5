#pragma once

#include "core/date.h"
#include "core/money.h"
#include "core/release.h"

namespace tarvel {

// Dates, amounts and names as documents spell them. The empty date and month 0 give no text.

/// "декабрь".
QString monthName(int month);
/// "декабря".
QString monthGenitive(int month);
/// "тридцать первое".
QString dayInWords(Date date);
/// The year's last two digits, to stand between "две тысячи" and "года": "двадцать четвертого".
/// There are words for 01 to 55, and in release 2.8 for 01 to 20.
QString yearInWords(Date date, Release release);
/// "первое декабря две тысячи двадцать четвертого года".
QString dateInWords(Date date, Release release);
/// "1 декабря 2024 года".
QString dateWithMonthInWords(Date date);

/// " двадцать один рубль 05 копеек", with the blank in front, to follow other text. Below zero: "Минус три …".
QString amountInWords(Money amount);
/// "Двадцать один рубль 05 копеек".
QString capitalisedAmountInWords(Money amount);

/// A full name cut down for signing. What the name lacks stays empty.
struct ShortName {
    explicit ShortName(const QString& fullName);

    /// "Орлова А.П.".
    QString text() const;

    QString surname;
    QString firstInitial; // "А."
    QString secondInitial;
};

} // namespace tarvel
