#pragma once

#include "store/store.h"

namespace tarvel::contracts {

// About the rows of `prdspd`.

/// "3/1".
QString classCode(const Row& classification);
/// The four parts with a blank between them, even where one is empty.
QString className(const Row& classification);
Filter classNameContains(const QString& text);

/// The contract's own copy of its template, else its classification's. Empty when neither has one.
QString templateOf(const Store& db, const Row& contract, bool olderForm);

} // namespace tarvel::contracts
