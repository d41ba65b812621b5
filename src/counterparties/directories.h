#pragma once

#include "screens/picker.h"

// The register's small pickers.
namespace tarvel::counterparties {

/// A row of the kinds directory.
std::optional<Row> predspvl(Desk& desk);

// Of a company.
Pick spspopur(Desk& desk); // legal form
Pick spdolruk(Desk& desk); // head's position
Pick spdei(Desk& desk); // what the head acts on

// Of a contact.
Pick vvsotr(Desk& desk); // contact person, from the counterparty's staff
Pick vibispol(Desk& desk); // responsible user

// Of an account.
Pick spspbank(Desk& desk);

Columns staffColumns();

/// Warns, when the box is left, unless its text has one of these lengths. The warning names the first of them.
Editor& checkLength(Editor& editor, const QString& what, const QList<int>& lengths);

} // namespace tarvel::counterparties
