#pragma once

#include <QString>

namespace tarvel {

/// The operating system's words for an error number, in Russian for the errors that the program can meet.
QString systemError(int code);

/// The text with the operating system's error texts in it put in Russian; whatever is not known stays as it is.
/// Qt and the standard library quote them in the language of the system, which is often English.
QString withRussianSystemErrors(QString text);

} // namespace tarvel
