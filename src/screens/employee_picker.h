#pragma once

#include "screens/picker.h"

namespace tarvel {

/// Picks one of the working employees: a row of `sotr`, or no row.
Row predssodv(Desk& desk);

/// Whether the list of "Поиск по" also takes a typed text, which searches only when it begins with one of its entries.
enum class SearchChoice { Fixed, Typed };
/// The staff list that the complaints and the commercial offers pick employees from: the working employees at
/// first, "Поиск по" surname, first name or patronymic on the find button, and "Все записи" for this organisation's
/// staff with those dismissed. History and vacancy rows are never shown. There is no way out but a pick.
Directory staffToPick(Desk& desk, const QString& screenName, const QString& logText,
                      SearchChoice choice = SearchChoice::Fixed);
/// The staff list of the complaint executors. Always a row: a blank one when nobody was shown.
std::optional<Row> spspsh1(Desk& desk);

/// Surname, first name and patronymic, without blanks for those that are missing.
QString employeeName(const Row& employee);
/// Surname and the initials, without points: "Иванов И П".
QString shortName(const Row& employee);

/// A directory's button that adds a row made from an employee. The row is added even when nobody is picked.
Button& addEmployeeButton(RecordList& list, const QString& caption, std::function<Values(const Row& employee)> values,
                          std::function<Row(Desk&)> choose = predssodv);

} // namespace tarvel
