#pragma once

#include "workstation/workstation.h"

namespace tarvel::correspondence {

/// The three kinds of document, numbered as the requisites' fields are: `pre1` … `pre3`.
enum class Kind { Incoming = 1, Outgoing = 2, Internal = 3 };

/// An organisation's numbering of one kind, as the journal reads it when it opens, for reading the counter out of
/// stored numbers.
struct Numbering {
    QString prefix;
    QString suffix;
};

Numbering numberingOf(const Store& db, int organisation, Kind kind);

/// The next registration number of the kind, or an empty text while numbering is off or the organisation has no
/// requisites. The number is made of the settings as they stand in the organisation's shared requisites row when it
/// is taken, in the one transaction that advances the counter: two workstations never get one number, nor does a
/// journal opened before the settings changed. It is never one that a document of the kind already carries,
/// deleted or not, whatever the settings were when that one was given.
QString takeNumber(Store& db, int organisation, Kind kind);

/// The counter within a stored number: the number that the text begins with once as many characters as the
/// prefix and the suffix have are dropped from its ends, whatever they are; 0 where there is none.
int counterPart(const QString& stored, const Numbering& numbering);
/// The same, worked out by the container for each row.
Expr<int> counterPartOf(const Expr<QString>& stored, const Numbering& numbering);

/// "Интервал номеров": registered in the year, with the counter part of the number from `from` to `to`.
Filter numbersWithin(const Expr<QString>& number, const Expr<Date>& date, const Numbering& numbering, int year,
                     int from, int to);

} // namespace tarvel::correspondence
