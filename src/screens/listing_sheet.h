#pragma once

#include "office/workbook.h"
#include "screens/listing.h"
#include "store/store.h"

namespace tarvel {

/// The title and the header of a journal's sheet, under those of its columns that show data; no rows.
office::Sheet sheetHeadOf(const Listing& listing);
/// A journal's rows in the order of entry, read a block at a time on a connection of their own: they may be written
/// on a worker thread while the window goes on working.
office::SheetRows sheetRowsOf(const Store& db, const Listing& listing);
/// Both, with every row in memory.
office::Sheet sheetOf(const Store& db, const Listing& listing);

} // namespace tarvel
