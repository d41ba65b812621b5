#pragma once

#include "data/attorney.h"

namespace tarvel::attorney {

/// One entry of "Поиск по".
struct SearchMode {
    QString name;
    std::function<Filter(const QString& text)> filter;
};

std::vector<SearchMode> searchModes(Date today);
/// The older journals find legal ones only, by how a name begins, letter case counting.
std::vector<SearchMode> olderSearchModes();

Filter issuedIn(int year, int month);
Filter ofType(const QString& type);
Filter ofBranch(const QString& name, bool unreturnedOnly);
/// Not returned, and the day `leadDays` before its last one has come.
Filter dueForReminder(Date today, int leadDays);

} // namespace tarvel::attorney
