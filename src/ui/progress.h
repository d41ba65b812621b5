#pragma once

#include <QString>

class QProgressBar;

namespace tarvel {

/// A bar that moves without telling how much is done, named `name` for screen readers: for a progress window and a
/// wait's notice.
QProgressBar& busyBar(const QString& name);

} // namespace tarvel
