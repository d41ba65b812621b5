#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// The splash picture. Returns after two seconds, or at a key or a click.
void zast(Release release);

/// The start notice: whether access is open, and where users are set up.
void anap(Desk& desk);

/// The sign-in screen. False when the user leaves without signing in.
bool login(Desk& desk);

} // namespace tarvel::app
