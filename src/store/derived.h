#pragma once

#include "store/table.h"

namespace tarvel {

// What the store derives from the texts that it writes (sort keys, trimmed names, the numbers of slot sets), and the
// triggers with which the file keeps them, or marks where it cannot, whoever writes the rows. The triggers use stock
// SQL alone, so that stock SQLite runs them too.

/// The rows whose sort keys another program has left behind: their table's name and id. The file's triggers mark
/// them, and the store mends and unmarks them (`mendMarked`).
inline constexpr const char* staleMarks = "_stale";
Sql createStaleMarks();

/// A trigger of ours, as the file's schema holds it.
struct Trigger {
    QString name;
    QString statement;
};

/// The triggers that keep or mark the table's derived columns: none where it has none.
std::vector<Trigger> derivingTriggers(const Table& table);
/// The trigger's statement as files made before its blanks were one literal hold it: a trigger that does the same.
QString formerSpelling(const QString& statement);
/// Whether we made the trigger: by its name.
bool isDerivingTrigger(const QString& name);

/// Writes the key of each row's text. Stale rows are those whose key does not match, as after another program wrote
/// the text.
enum class Refill { Every, Stale };
Sql fillSortKey(const SortKey& key, Refill rows);

/// Numbers the sets of slots that the table's rows hold, and mends each row whose number is not that of its set.
std::vector<Sql> fillSlotSets(const SlotSet& set);

/// Trims the texts of the table's fields that are kept trimmed, and their keys, in the rows where they are not.
Sql trimTexts(const Table& table);

/// Derives whatever the table's rows lack, as a file that has not had our triggers may: what they would have kept.
std::vector<Sql> fillDerived(const Table& table);

/// Gives the rows of the table that are marked their keys, and takes the marks away.
std::vector<Sql> mendMarked(const Table& table);
/// Takes away the marks of a table that is not ours, or no longer has keys.
Sql dropMarks(const QString& table);

} // namespace tarvel
