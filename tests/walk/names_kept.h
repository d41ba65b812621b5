#pragma once

#include "store/store.h"

#include <map>
#include <set>

namespace tarvel::walk {

/// The file names that every row holds before the walk, as another program may have left them, to tell afterwards
/// those that the program wrote: each of those must be one that its box takes, or one that the field held before in
/// some row, which a copy of a record or a saved version carries on.
class NamesKept {
public:
    explicit NamesKept(const Store& db);

    /// Each file name written since that its box refuses: a name that leads out of its folder, or a path into the
    /// data folder. Only a path elsewhere is taken besides a bare name, where a register keeps such links.
    QStringList refusedButStored(const Store& db, const QString& dataFolder) const;

private:
    std::map<std::pair<const FileName*, RowId>, QString> m_before;
    std::set<std::pair<const FileName*, QString>> m_held;
};

} // namespace tarvel::walk
