#pragma once

#include "core/error.h"

namespace tarvel {

/// What waits for another workstation to let go of the container.
enum class LockWait { Write, Read };

/// Another workstation has held the container for longer than this one waits.
class Busy : public Error {
public:
    using Error::Error;
};

} // namespace tarvel
