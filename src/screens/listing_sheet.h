#pragma once

#include "office/workbook.h"
#include "screens/listing.h"
#include "store/store.h"

namespace tarvel {

/// A journal's rows in the order of entry, under those of its columns that show data: for showWorkbook.
office::Sheet sheetOf(const Store& db, const Listing& listing);

} // namespace tarvel
