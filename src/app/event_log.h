#pragma once

#include "store/store.h"

namespace tarvel::app {

inline const QString entryEvent = "вход";
inline const QString exitEvent = "выход";

/// The day's entries that no later exit of the same user has closed.
Filter activeEntries(const Store& db, Date day);

/// The events whose user, text or time holds `text`; all of them when it is blank.
Filter eventsMentioning(const QString& text);

/// Removes the events before `day`, or every event when it is the empty date.
void clearEventLog(Store& db, Date day);

} // namespace tarvel::app
