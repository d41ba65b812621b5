#pragma once

#include "store/query.h"
#include "store/row.h"

#include <QRegularExpression>

#include <functional>
#include <optional>

namespace tarvel {

/// What a counter's field holds, which sets the least value it may be given.
enum class Counts { LastIssued, NextToIssue };

/// How a register writes a counter's number in a text: its digits between a prefix and a suffix. The blanks around
/// the whole do not count.
struct Composition {
    QString prefix;
    QString suffix;

    QString text(int number) const;
    /// The number that `text` was written of, or nothing: "A-42/B", "A-042/B" and "a-42/b" give 42, "A-42а/B"
    /// nothing. Zeros in front do not make another number: personnel number 0042 is 42.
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

/// The numbers that a register's records already carry, deleted ones included, and the stored files whose names
/// carry them. A counter passes over them when it issues, and cannot be set below the largest of them: set back by an
/// import or by hand, or with a prefix changed back, it would give one of them again. A register declares them once,
/// for both.
class HeldNumbers {
public:
    /// One field of some records that carries the numbers.
    struct Place {
        const Field<int>* plain = nullptr; // the number as it is
        const Field<QString>* written = nullptr; // or as `composition` writes it
        Query holders;
        Composition composition;

        QString text(int number) const;
        /// For a written number: the number that the file reads amid the text, which `carried` may refuse.
        Expr<int> amid() const;
        /// The holders that may carry the number: those that do are found by `carried`.
        Query holding(int number) const;
        /// The holders that may carry a number, for reading it with `carried`.
        Query carrying() const;
        std::optional<int> carried(const Row& holder) const;
    };

    /// Files of a subfolder of the data folder whose whole name `pattern` matches, its first group being the number:
    /// a name that the counter made, so that a new file never takes an old one's name.
    struct Stored {
        QString folder;
        QRegularExpression pattern;

        std::optional<int> carried(const QString& name) const;
    };

    /// Holds nothing yet.
    HeldNumbers() = default;
    /// The counter's number stands in `number` as it is.
    HeldNumbers(const Field<int>& number, const Query& holders);
    /// It is written in `number` as `composition` writes it.
    HeldNumbers(const Field<QString>& number, const Query& holders, const Composition& composition = {});

    /// Another field, or another way of writing, that carries the same counter's numbers.
    HeldNumbers& orIn(const Field<int>& number, const Query& holders);
    HeldNumbers& orIn(const Field<QString>& number, const Query& holders, const Composition& composition = {});
    /// Files of `folder` whose names carry the numbers, as `pattern` reads them.
    HeldNumbers& orStored(const QString& folder, const QString& pattern);
    /// All that `more` names besides.
    HeldNumbers& orIn(const HeldNumbers& more);

    const std::vector<Place>& places() const { return m_places; }
    const std::vector<Stored>& stored() const { return m_stored; }
    bool isEmpty() const { return m_places.empty() && m_stored.empty(); }

private:
    std::vector<Place> m_places;
    std::vector<Stored> m_stored;
};

/// A one-row table that issues running numbers (see Numbers::next), and what it numbers. The places are made when
/// a number is issued, since they name fields of tables that may be declared after it.
///
///     inline const Counter lastn3{lusam, "lastn3", [] { return HeldNumbers(dover::ndov, from(dover::table)); }};
struct Counter {
    using Numbered = std::function<HeldNumbers()>;

    Counter(const Schema& schema, const char* name, Numbered numbered, Counts counts = Counts::LastIssued);
    Q_DISABLE_COPY_MOVE(Counter)

    const Table table;
    const Counts counts;
    const Field<int> pn; // the last number issued, or the next to issue
    const Field<int> pn1{table, "pn1"}; // 1 once a number has been issued
    /// The numbers held, which issuing passes over, whatever the counter says.
    const Numbered numbered;
};

} // namespace tarvel
