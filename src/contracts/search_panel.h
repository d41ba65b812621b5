#pragma once

#include "screens/record_list.h"

namespace tarvel::contracts {

/// The journal's filters. Each replaces the one in force. `onSearchBy` runs at each choice of "Поиск по".
Items searchPanel(RecordList& list, Action onSearchBy);

/// A drop-down list of the rows of a directory, which shows these fields of each. Empty at first.
class RowChoice {
public:
    RowChoice(const Store& db, const QString& caption, const Query& rows, std::vector<FieldRef> shown);

    Editor& box() const { return m_box; }
    /// No row while nothing is chosen.
    Row chosen() const;

private:
    const Store& m_db;
    const Table& m_table;
    Editor& m_box;
};

/// Tells the user that the contracts have been searched for a counterparty.
void noteCounterpartySearch();

} // namespace tarvel::contracts
