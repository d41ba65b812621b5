#pragma once

#include "workstation/workstation.h"

namespace tarvel::app {

QString versionOf(Release release);
QString programName(Release release);
/// The maker's address, given when the program is built; it may be empty.
QString webAddress();

/// The main window's title once the user is known.
QString windowTitle(const Workstation& ws, const QString& address = webAddress());

} // namespace tarvel::app
