#pragma once

#include "store/pending.h"

#include <functional>

namespace tarvel {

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
/// chosen and is written as `keepWritten` writes, named until then by where it was chosen.
void keepChosen(Store& db, KeptKey key, std::function<void(Store&)> write, Unwritten chosen);

/// Writes what nobody waits for and nothing may replace, such as a row of the event log, in the same way: each is
/// written once the file is free, in the order asked.
void appendWhenFree(Store& db, std::function<void(Store&)> write, Unwritten what);

/// Whether such a write runs now, as one that a busy file put off runs once the store finds it free.
bool writingKept(const Store& db);

} // namespace tarvel
