#pragma once

#include "store/counter.h"

namespace tarvel {

class Store;

/// Issuing from counters: a number is never one that a record or a stored file already carries, whatever the counter
/// says, since another program may have set it back or written rows without moving it. It reads and writes through
/// the store as a register does.
class Numbers {
public:
    explicit Numbers(Store& store) : m_store(store) {}
    Q_DISABLE_COPY_MOVE(Numbers)

    /// Issues the counter's next number that none of its records or stored files carries, and moves the counter past
    /// it, however the counter came to stand where it stands.
    int next(const Counter& counter);
    /// The same, passing over what `alsoHeld` names besides: numbers that are written with a prefix that settings give.
    int next(const Counter& counter, const HeldNumbers& alsoHeld);
    /// The same without the counter's mark of having issued one: for the counters of row ids.
    int nextId(const Counter& counter);
    /// For a counter that is a field of some row, which holds the last number issued: issues the next not held.
    int next(const Field<int>& lastIssued, RowId id, const HeldNumbers& held);
    /// For a field that holds the next number to issue: returns it, or the first after it not held, and moves it on.
    int take(const Field<int>& nextToIssue, RowId id, const HeldNumbers& held);
    /// `number`, or the first after it that no record carries.
    int firstUnheld(int number, const HeldNumbers& held) const;
    /// The largest number that the records carry, or nothing.
    std::optional<HeldNumber> highestHeld(const HeldNumbers& held) const;
    /// Appends a row whose `number` is one above that of the last of `siblings`, such as one owner's rows.
    RowId insertNumbered(const Field<int>& number, const Query& siblings, const Values& values);

private:
    /// Issues from the counter, passing over what it numbers and `alsoHeld`; `marks` its having issued one.
    int issue(const Counter& counter, const HeldNumbers& alsoHeld, bool marks);

    Store& m_store;
};

} // namespace tarvel
