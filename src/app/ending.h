#pragma once

#include "ui/messages.h"

#include <array>
#include <csignal>

namespace tarvel::app {

/// The signals that end a run in order: a logout's SIGTERM, and a terminal's Ctrl+C and hanging up, which would
/// otherwise end the process where it stands, without the farewell.
inline constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};

/// How a run ends when the desktop ends it instead of the user: on one of `endingSignals`, and when the display goes
/// away. While one lives, such a signal runs `orderly` from the event loop, and a lost display runs `hurried`, which
/// ends the process through `endRun`, with status 1 where it named anything unsaved and else 0, and never returns. Qt's
/// window system would instead call exit() there, from the middle of the event loop, whose destructors of static
/// objects, the tables and fields of the schema among them, would run while the workers still read them.
class Ending {
public:
    Ending(Action orderly, Action hurried);
    ~Ending();
    Q_DISABLE_COPY_MOVE(Ending)
};

} // namespace tarvel::app
