#pragma once

#include "ui/column.h"

namespace tarvel::contracts {

/// The journal's columns, in the order of their places in the layout memory.
Columns journalColumns(const Order& byNumber = {});

} // namespace tarvel::contracts
