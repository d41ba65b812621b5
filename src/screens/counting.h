#pragma once

#include "store/selection.h"
#include "ui/button.h"

#include <functional>

namespace tarvel {

/// Keeps a caption that shows a count up to date: `show` runs now, whenever the current row of `rows` moves or the
/// rows change, and whenever this workstation writes to `counted`, for as long as `caption` lives.
void keepCounting(QObject& caption, Selection& rows, const Table& counted, const std::function<void()>& show);

/// Puts after the button's caption the number that `count` gives for the current row of `rows`, "Документы (3)",
/// or 0 without a current row, and keeps it up to date as keepCounting does. `count` depends on which record is
/// current, not on its values.
Button& countingButton(Button& button, Selection& rows, const Table& counted, std::function<int(const Row&)> count,
                       QString caption = {});

} // namespace tarvel
