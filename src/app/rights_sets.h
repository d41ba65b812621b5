#pragma once

#include "core/release.h"
#include "store/store.h"

#include <set>

namespace tarvel::app {

/// The ticked nodes of a rights tree. Each is a section and one of its children, or no child for the section itself.
using Ticks = std::set<std::pair<QString, QString>>;

/// Every section open, nothing restricted, every service granted.
Ticks fullRights(Release release);

Ticks readRightsSet(const Store& db, int usv);
/// Gives the set a row for every node of the tree. Rows that this release does not know stay as they are.
void writeRightsSet(Store& db, int usv, const Ticks& ticks, Release release);
/// A number that no set has had. To be used within the same transaction.
int unusedRightsSet(const Store& db);

} // namespace tarvel::app
