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
    /// `number`, or where a record or stored file carries it or one above it, the number after the highest held.
    int firstUnheld(int number, const HeldNumbers& held) const;
    /// Whether a record or stored file carries the number.
    bool holds(const HeldNumbers& held, int number) const;
    /// The largest number that the records and stored files carry, or nothing.
    std::optional<HeldNumber> highestHeld(const HeldNumbers& held) const;
    /// Appends a row whose `number` is one above that of the last of `siblings`, such as one owner's rows.
    RowId insertNumbered(const Field<int>& number, const Query& siblings, const Values& values);

    /// The names that a subfolder of the data folder holds: those of its files, and those that the fields naming its
    /// files hold in live and deleted rows, a row's whose file is gone among them, once for each row.
    struct FolderNames {
        QStringList files;
        QStringList named;
    };
    FolderNames namesOf(const QString& folder) const;

private:
    /// Where a held number stands: as a field holds it, written with a prefix, or in a file's name.
    enum class Source { Field, Written, File };
    using Consider = std::function<void(int number, const QString& text, Source source)>;
    void considerPlace(const HeldNumbers::Place& place, const Consider& consider) const;
    /// The names of the folder's files, and those that the fields naming its files hold in live and deleted rows.
    void forEachName(const HeldNumbers::Stored& stored, const std::function<void(const QString&)>& visit) const;
    /// Issues from the counter, passing over what it numbers and `alsoHeld`; `marks` its having issued one.
    int issue(const Counter& counter, const HeldNumbers& alsoHeld, bool marks);

    Store& m_store;
};

} // namespace tarvel
