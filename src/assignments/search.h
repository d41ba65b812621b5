#pragma once

#include "screens/search.h"

// The ways of finding assignments.
namespace tarvel::assignments {

/// "Исполнитель": the assignments of one user, by name.
Editor& executorChoice(RecordList& list);
/// "Поиск по": one field or range.
Item fieldSearch(RecordList& list);
/// A phrase in any of the texts.
Item phraseSearch(RecordList& list);
/// The extended search.
std::optional<Filter> rpppor();

} // namespace tarvel::assignments
