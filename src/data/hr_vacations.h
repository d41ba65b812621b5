#pragma once

#include "data/hr_reminders.h"

// What the vacations need beside their rows (`otpusk1`): the holidays that lengthen a leave and the kinds of leave.

namespace tarvel {

/// The public holidays, a date a row. They are the users' own: none is given.
namespace rasp {
inline const Table table{lusam, "rasp"};
inline const Field<Date> prdat{table, "prdat"}; // a public holiday; a date entered twice counts twice
inline const Field<bool> vv{table, "vv"}; // kept for older files; the extension needs no marks
} // namespace rasp

/// Kinds of leave, each with whether it is unpaid.
namespace vidot {
std::vector<Values> firstRows();
inline const Table table{lusam, "vidot", firstRows};
inline const Field<QString> nam{table, "nam"}; // the kind
inline const Field<bool> neop{table, "neop"}; // unpaid
} // namespace vidot

} // namespace tarvel
