#pragma once

#include "ui/messages.h"

namespace tarvel::app {

/// How a run ends when the desktop ends it instead of the user: on SIGTERM, as a logout sends, and when the display
/// goes away. While one lives, SIGTERM runs `orderly` from the event loop, and a lost display runs `hurried` and then
/// ends the process with status 0 at once. Qt's window system would instead call exit() there, from the middle of the
/// event loop, whose destructors of static objects, the tables and fields of the schema among them, would run while the
/// workers still read them.
class Ending {
public:
    Ending(Action orderly, Action hurried);
    ~Ending();
    Q_DISABLE_COPY_MOVE(Ending)
};

} // namespace tarvel::app
