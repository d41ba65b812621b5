#pragma once

#include "store/store.h"

/// The pieces that the printed powers of attorney are put together from.
namespace tarvel::attorney {

/// Leaves the empty parts out.
QString joined(QStringList parts, const QString& separator = ", ");
/// No text for an empty value.
QString labelled(const QString& label, const QString& value);
/// A line for the pen in place of an empty text.
QString orLine(const QString& text);
/// "Главного бухгалтера" inside a sentence; "ИТ-директора" stays.
QString uncapitalised(QString text);
/// A power of attorney is void without its date, so a year that has no words goes in digits.
QString spelled(Date date);

// A name can be typed over after the holder was taken from the directory, most of all in a copy.
// The former holder's cases and passport are then still in the record, and must not be printed.

/// The record, or no row when its passport data are another person's.
Row passportOf(const Row& record);
/// The holder's name in the genitive; no text when that is not known.
QString whose(const Row& record);
/// The holder's position and name, answering "whom?". Stays good Russian where a case is not known.
QString whom(const Row& record);

} // namespace tarvel::attorney
