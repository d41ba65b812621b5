#pragma once

#include "screens/picker.h"

// The positions and departments directories. Each opens over the current row of the selection that it is handed
// and writes the chosen entry into it.
namespace tarvel::employees {

/// "Справочник Должностей" over a row of sotr: writes the position with its code and case forms. Before replacing
/// a position that the employee holds, it asks whether every holder of that one is to get the new one.
Pick spdoll(Desk& desk);
/// "Справочник Отделов", the same for the department.
Pick spstpod(Desk& desk);

// The same directories without the case forms and the question, for the rows of other tables: the fills name what
// they write, from the fields of spdoll or spstpod.
Pick spdoll1(Desk& desk, std::vector<Fill> fills); // positions held
Pick spdoll8(Desk& desk, std::vector<Fill> fills); // transfers
Pick spstpod8(Desk& desk, std::vector<Fill> fills); // transfers

} // namespace tarvel::employees
