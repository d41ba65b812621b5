#pragma once

#include "store/selection.h"
#include "ui/button.h"

#include <functional>

namespace tarvel {

/// Keeps a caption that shows a count up to date: `show` runs now, whenever the current row of `rows` moves or the
/// rows change, and whenever this workstation writes to `counted`, for as long as `caption` lives.
void keepCounting(QObject& caption, Selection& rows, const Table& counted, const std::function<void()>& show);

/// The rows that a caption counts for the current record. They depend on which record it is, not on its values.
using CountedRows = std::function<Query(const Row& current)>;

/// Puts after the button's caption the number of the rows that `counted` gives for the current row of `rows`,
/// "Документы (3)", or 0 without a current row, and keeps it up to date as keepCounting does. Over a table read on a
/// thread of its own the count is taken there too, so that the window goes on meanwhile: until it comes, the
/// caption stays as it was.
Button& countingButton(Button& button, Selection& rows, const Table& counted, CountedRows countedRows,
                       QString caption = {});

} // namespace tarvel
