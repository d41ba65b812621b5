#pragma once

#include "office/labelled_lines.h"
#include "office/workbook.h"
#include "store/store.h"

// The journal as office documents. Whatever the query's order, contracts stand in the order of entry.

namespace tarvel::contracts {

/// The word processor's lines always name the VAT; the open suite's only `withVat`.
office::LabelledLines journalLines(const Store& db, const Query& contracts, office::Suite suite, bool withVat);
office::Sheet journalSheet(const Store& db, const Query& contracts);

} // namespace tarvel::contracts
