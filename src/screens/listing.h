#pragma once

#include "ui/column.h"

namespace tarvel {

/// A journal as a plain table, for export: the rows that this user may see, under the journal's own columns.
struct Listing {
    QString title;
    bool isOpen = false; // the user may enter its section
    Query rows;
    Columns columns;
};

} // namespace tarvel
