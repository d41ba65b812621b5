#pragma once

namespace tarvel {

// The program speaks Russian whatever the desktop's language: Qt's own dialogs, their buttons and their dates too.

/// Before the application is made, since Qt reads the system's locale from the environment only once.
void preferRussian();
/// The same with another locale's dates and messages, which the machine may lack.
void preferLocale(const char* locale);
/// Once the application is there: Qt's translations and the default locale.
void speakRussian();

} // namespace tarvel
