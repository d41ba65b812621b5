#pragma once

#include "store/pending.h"

#include <functional>

namespace tarvel {

class Store;

/// Writes what a screen keeps for its next opening, such as the period that its boxes showed last. Nobody waits for
/// it: it never waits for a file that another workstation holds, and is written once the file is free, the latest
/// write of each `key` only, or by a way out. Any other failure passes it over, and the run's end names it by `what`,
/// as it names one that a way out cannot write.
void keepWritten(Store& db, const void* key, std::function<void(Store&)> write, Unwritten what);

/// Writes what nobody waits for and nothing may replace, such as a row of the event log, in the same way: each is
/// written once the file is free, in the order asked.
void appendWhenFree(Store& db, std::function<void(Store&)> write, Unwritten what);

/// Whether such a write runs now, as one that a busy file put off runs once the store finds it free.
bool writingKept(const Store& db);

} // namespace tarvel
