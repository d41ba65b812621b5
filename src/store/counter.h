#pragma once

#include "store/query.h"
#include "store/row.h"

#include <optional>

namespace tarvel {

/// A one-row table that issues running numbers: see Store::nextNumber.
struct Counter {
    Counter(const Schema& schema, const char* name) : table(schema, name, oneRow) {}

    const Table table;
    const Field<int> pn{table, "pn"}; // the last number issued
    const Field<int> pn1{table, "pn1"}; // 1 once a number has been issued
};

/// What a counter's field holds, which sets the least value it may be given.
enum class Counts { LastIssued, NextToIssue };

/// How a register writes a counter's number in a text: its digits between a prefix and a suffix. The blanks around
/// the whole do not count.
struct Composition {
    QString prefix;
    QString suffix;

    QString text(int number) const;
    /// The number that `text` was written of, or nothing: "A-42/B" and "A-042/B" give 42, "A-42а/B" nothing.
    /// Zeros in front do not make another number: personnel number 0042 is 42.
    std::optional<int> numberIn(const QString& text) const;
    /// What stands before and after the digits once the blanks around the whole are dropped.
    QString front() const;
    QString back() const;
};

/// A number that the records of a register carry, and how it stands there.
struct HeldNumber {
    int number = 0;
    QString text;
};

/// The numbers that a register's records already carry, deleted ones included. A counter passes over them when it
/// issues, and cannot be set below the largest of them: set back, or with a prefix changed back, it would give one
/// of them again. A register declares them once, for both.
class HeldNumbers {
public:
    /// One field of some records that carries the numbers.
    struct Place {
        const Field<int>* plain = nullptr; // the number as it is
        const Field<QString>* written = nullptr; // or as `composition` writes it
        Query holders;
        Composition composition;

        QString text(int number) const;
        /// The holders that may carry the number: those that do are found by `carried`.
        Query holding(int number) const;
        /// The holders that may carry a number, for reading it with `carried`.
        Query carrying() const;
        std::optional<int> carried(const Row& holder) const;
    };

    /// The counter's number stands in `number` as it is.
    HeldNumbers(const Field<int>& number, const Query& holders);
    /// It is written in `number` as `composition` writes it.
    HeldNumbers(const Field<QString>& number, const Query& holders, const Composition& composition = {});

    /// Another field, or another way of writing, that carries the same counter's numbers.
    HeldNumbers& orIn(const Field<int>& number, const Query& holders);
    HeldNumbers& orIn(const Field<QString>& number, const Query& holders, const Composition& composition = {});

    const std::vector<Place>& places() const { return m_places; }

private:
    std::vector<Place> m_places;
};

} // namespace tarvel
