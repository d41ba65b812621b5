#pragma once

#include "screens/attachment.h"

// The two ways in which a list's pages leave the data folder. Both go on past a file that fails, and name it
// afterwards.

namespace tarvel {

class Desk;

/// Puts all pages into one document, in the order in which their rows were added. The open suite's is kept in `shabl`
/// as `storedAs`, where that is given.
void outputPages(Desk& desk, const Query& rows, const FileField& file, const QString& title,
                 const QString& storedAs = {});

/// Lets the user choose among the rows' files and a folder, and copies them there.
void savePages(Desk& desk, const Query& rows, const FileField& file, const Field<QString>& description);

} // namespace tarvel
