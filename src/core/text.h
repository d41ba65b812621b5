#pragma once

#include <QString>

namespace tarvel {

/// The three forms that a Russian noun takes after a number.
struct Noun {
    QString one; // 1, 21, 101 поручение
    QString few; // 2, 23, 104 поручения
    QString many; // 0, 5, 11, 112 поручений

    const QString& after(qint64 number) const;
    /// The number, a blank and the right form.
    QString counted(qint64 number) const;
};

/// The whole number that a text begins with: 12 for "12_" or " 12а", 0 when there is none.
int leadingNumber(QStringView text);

/// The text with its first letter in upper case.
QString capitalised(QString text);

/// A detail button's caption: "Счета (2)", or the bare caption while there is nothing to count.
QString withCount(const QString& caption, int count);
/// The caption without the count that `withCount` put after it: for a count that could not be taken.
QString withoutCount(const QString& caption);

/// Digits, for joining to a text.
inline QString digits(qint64 number)
{
    return QString::number(number);
}

} // namespace tarvel
