#pragma once

#include <QStringList>

namespace tarvel {

/// The whole of the scanning helper: does what its arguments ask and answers on its standard output, as
/// `scanner_link.h` describes. Returns the exit code.
int runScannerHelper(const QStringList& arguments);

} // namespace tarvel
