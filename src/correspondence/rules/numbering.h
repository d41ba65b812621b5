#pragma once

#include "workstation/workstation.h"

namespace tarvel::correspondence {

/// The three kinds of document, numbered as the requisites' fields are: `pre1` … `pre3`.
enum class Kind { Incoming = 1, Outgoing = 2, Internal = 3 };

/// An organisation's numbering of one kind, as the journal reads it when it opens. A change made in the settings
/// meanwhile counts from the next opening: the counter passes over the numbers given, so no prefix gives one twice.
struct Numbering {
    QString prefix;
    QString suffix;
    bool automatic = false;
    /// The organisation has a requisites row, whose counter numbers are taken from.
    bool hasRequisites = false;
};

Numbering numberingOf(const Store& db, int organisation, Kind kind);
/// The same, of the organisation's requisites row.
Numbering numberingIn(const Row& requisites, Kind kind);

/// The numbers that the organisation's documents of the kind carry, deleted ones included, whatever numbering gave
/// them or whoever typed them, as `numbering` writes them.
HeldNumbers heldNumbers(int organisation, Kind kind, const Numbering& numbering);

/// The next registration number of the kind, or an empty text while numbering is off. The counter lives in the
/// organisation's shared requisites row, so the read and the write-back are one transaction: two workstations never
/// get one number. It only grows, and passes over the numbers held.
QString takeNumber(Store& db, int organisation, Kind kind, const Numbering& numbering);

/// The counter within a stored number: the number that the text begins with once as many characters as the
/// prefix and the suffix have are dropped from its ends, whatever they are; 0 where there is none.
int counterPart(const QString& stored, const Numbering& numbering);
/// The same, worked out by the container for each row.
Expr<int> counterPartOf(const Expr<QString>& stored, const Numbering& numbering);

/// "Интервал номеров": registered in the year, with the counter part of the number from `from` to `to`.
Filter numbersWithin(const Expr<QString>& number, const Expr<Date>& date, const Numbering& numbering, int year,
                     int from, int to);

} // namespace tarvel::correspondence
