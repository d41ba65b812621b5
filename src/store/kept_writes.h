#pragma once

#include "store/id_set.h"
#include "store/lock_wait.h"
#include "store/pending.h"
#include "store/row.h"
#include "store/table.h"

#include <functional>
#include <optional>

namespace tarvel {

class Selection;
class Store;

/// What a kept write is the latest of: what it keeps, and whose where each user keeps their own.
struct KeptKey {
    KeptKey(const void* what, qint64 whose = 0) : what(what), whose(whose) {}
    bool operator<(const KeptKey& other) const
    {
        return what == other.what ? whose < other.whose : std::less<>()(what, other.what);
    }

    const void* what;
    qint64 whose; // a user's number, or a record's
};

/// Writes what a screen keeps for its next opening, such as the period that its boxes showed last or a column's width
/// that a person dragged. Nobody waits for it: it never waits for a file that another workstation holds, and is
/// written once the file is free, the latest write of each `key` only, or by a way out. Any other failure passes it
/// over, and the run's end names it by `what`, as it names one that a way out cannot write.
void keepWritten(Store& db, KeptKey key, std::function<void(Store&)> write, Unwritten what);

/// Keeps a tick or a choice of a person whose write waited behind the notice and gave up: told once, it stays as
/// chosen and is written as `keepWritten` writes, named until then by where it was chosen. `key` is the field of a
/// one-row table that it writes, whose later write overtakes it. `settled` follows once it is written, overtaken or
/// refused for good, as what the write checks may refuse it then; a refusal is told by `Store::keptRefused`.
void keepChosen(Store& db, KeptKey key, std::function<void(Store&)> write, Unwritten chosen,
                std::function<void()> settled = {});

/// What follows from a person's choice of a record's fields: written after them, in the same transaction, and given
/// the row as it stands with the choice in. A choice that a busy file puts off works it out only once it is written,
/// from the file as it then stands, so that what is written is what a free file would have had.
using FollowOn = std::function<void(Store&, const Row& chosen)>;

/// Keeps a person's choice of a record's fields in the same way, as a tick, an option or a pick of a card or a list:
/// it is written to that row by its id, whatever the screen shows by then, where the row is still there and in sight
/// of `rows`, and `then` after it. Until then `keptChoice` gives it, so that every screen of the row shows it as
/// chosen, and `settled` follows once it is written, given up for good, or overtaken by a later write of the field.
void keepChosenIn(const Selection& rows, RowId id, const Values& values, const Unwritten& chosen,
                  std::function<void()> settled = {}, FollowOn then = {});

/// What a kept choice of that row holds for the field, until it is written.
std::optional<Value> keptChoice(const Store& db, RowId id, const AnyField& field);

/// A later write of these fields of the row, made now, which a kept choice of theirs may no longer overwrite.
void overtakeKeptChoices(Store& db, RowId id, const Values& values);

/// The refusal of a choice that a busy file only put off: it is kept, and the keeping names it until it is written.
class KeptBusy : public Busy {
public:
    using Busy::Busy;
};

/// What the message of a choice kept back says it will be.
inline constexpr const char* keptAdvice = "Выбранное останется и будет записано, как только база данных освободится.";

/// Runs the write of a person's choice. Where a busy file keeps it back past the wait, `keep` keeps it, and the
/// refusal thrown says that it will be written once the file is free; one that `keep` declines goes on as it came.
void writeChoice(const std::function<void()>& write, const std::function<bool()>& keep);

/// While it lives, an entry picked for a box or a cell of `rows` and written by `writePicked` is a choice that a busy
/// file only puts off, kept as `keepChosenIn` keeps it and named by `named` with what it sets `field` to. `follows`
/// gives what the box's totals make of the entry, worked out from the row as it then stands.
class KeepingPicks {
public:
    using Follows = std::function<Values(const Row& row, const Values& picked)>;
    KeepingPicks(const Selection& rows, const AnyField* field, Unwritten named, Follows follows,
                 std::function<void()> settled);
    ~KeepingPicks();
    KeepingPicks(const KeepingPicks&) = delete;
    KeepingPicks& operator=(const KeepingPicks&) = delete;

private:
    friend void writePicked(Selection& target, RowId id, const Values& values, const FollowOn& then);
    friend bool picksInto(const Selection& rows);
    const Selection& m_rows;
    const AnyField* m_field;
    bool m_writing = false;
    bool m_written = false; // a pick writes its entry once, and what follows from it as its follow-on
    Unwritten m_named;
    Follows m_follows;
    std::function<void()> m_settled;
    KeepingPicks* m_outer;
};

/// Whether an entry picked now is for a box or a cell that keeps it, whose write tells of a busy file in any case.
bool picksAreKept();
/// Whether a write into `rows` now is the entry picked for their box or cell, which `writePicked` writes.
bool picksInto(const Selection& rows);

/// Writes the entry picked from a directory into that row of `target`, with what its box makes of it, and `then`
/// in the same transaction.
void writePicked(Selection& target, RowId id, const Values& values, const FollowOn& then = {});

/// Writes what nobody waits for and nothing may replace, such as a row of the event log, in the same way: each is
/// written once the file is free, in the order asked.
void appendWhenFree(Store& db, std::function<void(Store&)> write, Unwritten what);

/// Whether such a write runs now, as one that a busy file put off runs once the store finds it free.
bool writingKept(const Store& db);

} // namespace tarvel
