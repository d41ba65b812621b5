#pragma once

#include "platform/launcher.h"

#include <chrono>

namespace tarvel {

bool isOpenSuiteInstalled();

enum class OfficeFormat { Word97, Docx, Text, Pdf, FlatText, FlatSheet };

/// Has the open office suite, unseen, write a copy of a document into `folder`, and gives the path of the copy.
/// Leaves the user's own windows and settings alone. Takes seconds, may run on any thread, and throws Error.
QString convertDocument(const QString& path, OfficeFormat format, const QString& folder,
                        std::chrono::milliseconds limit = std::chrono::minutes(3));

/// Shows a file in the open office suite.
void openInSuite(Launcher& launcher, const QString& path);
/// The same, as a new document without a name.
void openCopyInSuite(Launcher& launcher, const QString& path);
/// Shows a .docx or .xlsx file in the program that the desktop has for it, failing that in the open office suite.
void openInUsualProgram(Launcher& launcher, const QString& path);

} // namespace tarvel
