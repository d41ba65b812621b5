#pragma once

#include "platform/launcher.h"

#include <chrono>
#include <memory>

namespace tarvel {

bool isOpenSuiteInstalled();

enum class OfficeFormat { Word97, Docx, Text, Pdf, FlatText, FlatSheet };

/// Has the open office suite, unseen, write a copy of a document into `folder`, and gives the path of the copy.
/// Leaves the user's own windows and settings alone. Takes seconds, may run on any thread, and throws Error.
QString convertDocument(const QString& path, OfficeFormat format, const QString& folder,
                        std::chrono::milliseconds limit = std::chrono::minutes(3));

class RunningSuite;

/// While one lives, conversions are handed to one suite that it keeps running, unseen, instead of each starting a
/// suite of its own, which takes a second or more. For a run of many conversions; made and ended on the main thread.
class KeptSuite {
public:
    KeptSuite();
    ~KeptSuite();
    Q_DISABLE_COPY_MOVE(KeptSuite)

    /// False when the suite could not be started, or has ended: conversions then start their own.
    bool isRunning() const;

private:
    std::unique_ptr<RunningSuite> m_running;
};

/// Shows a file in the open office suite.
void openInSuite(Launcher& launcher, const QString& path);
/// The same, as a new document without a name.
void openCopyInSuite(Launcher& launcher, const QString& path);
/// Shows a .docx or .xlsx file in the program that the desktop has for it, failing that in the open office suite.
void openInUsualProgram(Launcher& launcher, const QString& path);

} // namespace tarvel
