#pragma once

#include "store/query.h"
#include "store/row.h"

namespace tarvel {

/// A one-row table that issues running numbers: see Store::nextNumber.
struct Counter {
    Counter(const Schema& schema, const char* name) : table(schema, name, oneRow) {}

    const Table table;
    const Field<int> pn{table, "pn"}; // the last number issued
    const Field<int> pn1{table, "pn1"}; // 1 once a number has been issued
};

/// The numbers that a register's records already carry, deleted ones included, which its counter passes over: a
/// counter set back, or a prefix changed back, would otherwise give one of them again.
class HeldNumbers {
public:
    /// The counter's number stands in `number` as it is.
    HeldNumbers(const Field<int>& number, const Query& holders);
    /// `compose` writes the counter's number as `number` holds it; blanks around a stored number do not count.
    HeldNumbers(const Field<QString>& number, const Query& holders, std::function<QString(int)> compose);

    QString text(int number) const;
    /// The holders that carry the number.
    Query holding(int number) const;
    /// Every holder, for reading what they carry with `carried`.
    const Query& holders() const { return m_holders; }
    QString carried(const Row& holder) const;

private:
    const Field<int>* m_number = nullptr;
    const Field<QString>* m_text = nullptr;
    Query m_holders;
    std::function<QString(int)> m_compose;
};

} // namespace tarvel
