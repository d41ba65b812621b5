#pragma once

#include "store/pending.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace tarvel::app {

// Every way out finishes what is pending through `endRun`, the only way the program ends: else an end that asks
// nothing, a signal or the display's loss, would leave the event loops and drop it.

/// How the windows take over what is typed in them and not yet taken over, as leaving each box would, under the
/// patience under way; returns what stays unwritten. Given once the program's window is there.
void countTypedEdits(std::function<std::vector<Unwritten>()> takeOver);

/// This run's own restore has put another file in place of the one that it wrote: what it left pending, the farewell
/// among it, belongs to the file replaced, so an end writes none of it and names none of it.
void replacedByRestore();

/// How a run ends.
enum class Leaving {
    Asked, // a person's way out: the menu, the close box, Alt+F4, the restore's end
    Unasked, // an ending signal, once every event loop has been left
    Hurried, // the display gone: from the middle of an event loop that is never returned to
};

/// Begins an end that asks nothing: every event loop is left, and one begun from now on returns at once; a write that
/// waits goes on without a window. The run ends by `endRun` once they have returned.
/// `leaveLoops`, where given, leaves only the loops that it says, as a trial of the end within a run that goes on
/// leaves the wait's own.
void leaveUnasked(const std::function<void()>& leaveLoops = {});

/// The end that asks nothing of such a trial is over, its loops left and what is pending written: the run goes on, its
/// waits and messages as before the end began.
void takeBackUnaskedEnd();

/// What every way out writes before its farewell, under the patience under way: the typed edits, the write that waits
/// where `hurried` (the display gone, so that its loop is never returned to), the kept values and the event log's
/// rows. Returns what stays unwritten.
std::vector<Unwritten> writePending(bool hurried = false);

/// Every way out, once the windows have done what leaving them does: writes what is pending (the typed edits, the
/// write that waits, the kept values and the event log's rows), then `farewell`, each under the patience under way;
/// says on standard error each that stays unwritten, one line each, and a person's way out also through `tell`. Then
/// the run ends with the status returned, 1 (EXIT_FAILURE) where it named anything unsaved and else 0: the event
/// loops are left with it, or, `Hurried`, the process ends at once with it, destroying nothing. A person's way out
/// that finds the file held past the wait throws that, writes no farewell and leaves the rest pending: the program
/// stays, signed in, until a later way out.
/// `leavesLoops` false where the application outlives its windows, as the tests' does.
int endRun(Leaving leaving, const std::function<void()>& farewell,
           const std::function<void(const QStringList&)>& tell = {}, bool leavesLoops = true);

} // namespace tarvel::app
