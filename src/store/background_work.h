#pragma once

#include <QtGlobal>

namespace tarvel {

/// Work on another thread whose result the interface has yet to take, held for as long as that lasts. Tests wait
/// for it as for a progress window.
class BackgroundWork {
public:
    BackgroundWork();
    ~BackgroundWork();
    Q_DISABLE_COPY_MOVE(BackgroundWork)

    static int inProgress();
};

} // namespace tarvel
