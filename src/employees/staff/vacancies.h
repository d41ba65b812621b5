#pragma once

#include "screens/record_list.h"

namespace tarvel::employees {

/// The grid of the branch's vacancies, where the posts are entered and priced.
RecordList& vacancyList(Desk& desk, const Access& access);
/// "Добавить вакансию", "Удалить вакансию" and the print of the list.
Items vacancyCommands(RecordList& vacancies);

/// A vacancy of the branch to hire onto; nothing when the user cancels.
std::optional<RowId> vibvakan(Desk& desk);
/// The same, to transfer an employee onto.
std::optional<RowId> vibvakan1(Desk& desk);

} // namespace tarvel::employees
