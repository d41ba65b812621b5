#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// The general settings.
void nast(Desk& desk);
/// Automatic numbering.
void avtozz(Desk& desk);
/// Reminders.
void nast1(Desk& desk);
/// Reports and documents.
void nastot(Desk& desk);

} // namespace tarvel::app
