#pragma once

#include "office/labelled_lines.h"
#include "office/workbook.h"
#include "store/store.h"

// The journal as office documents. Whatever the query's order, contracts stand in the order of entry, read on a
// connection of their own so that the document may be made on a worker.

namespace tarvel::contracts {

/// The word processor's lines always name the VAT; the open suite's only `withVat`.
office::LabelledLines journalLines(const Store& db, const Query& contracts, office::Suite suite, bool withVat);
office::Sheet journalSheetHead();
office::SheetRows journalSheetRows(const Store& db, const Query& contracts);

} // namespace tarvel::contracts
