#pragma once

#include "core/error.h"

namespace tarvel {

/// What the data file refuses for, each told in words of its own. Only a busy file passes by itself: each of the
/// others lasts until the file, its folder or its disk is put right, or after a restore until the program starts again.
enum class Refused {
    Busy, // held by another workstation past the wait
    NoSpace,
    Damage, // found by a statement or by the check
    ReadOnly,
    CannotOpen, // the file or its journal, as in a folder that may not be written
    Disk, // the disk or the network failed
    Aborted,
    Restore, // the container was replaced, and this workstation's row ids may mean other records
    Other, // stays the last
};

/// What the words of a busy file end with: a later try may succeed.
inline constexpr const char* busyAdvice = "Повторите попытку позже.";

/// How many kinds there are, so that a table can take every one.
inline constexpr int refusalKinds = int(Refused::Other) + 1;

/// What the store throws when the file refuses a read or a write.
class FileRefusal : public Error {
public:
    FileRefusal(Refused why, const QString& message) : Error(message), m_why(why) {}

    Refused why() const { return m_why; }
    /// Whether a later try may succeed with nothing put right.
    bool passes() const { return m_why == Refused::Busy; }

private:
    Refused m_why;
};

} // namespace tarvel
