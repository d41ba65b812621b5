#pragma once

#include "data/courts.h"
#include "workstation/workstation.h"

namespace tarvel::claims {

/// The courts in the order that their lists show them: by name.
Query courts();

/// Appends a court with a number that no court, deleted or not, has had, and its judge key, both in the row's own
/// transaction, so that two workstations adding a court at one moment get two numbers. The court becomes current.
Row addCourt(Selection& courts);
/// Gives a judge key to each court that has none yet, such as a court of older data.
void giveJudgeKeys(Store& db);

/// "name, phone" of a judge, as a claim keeps it; the name alone while the phone is not known.
QString judgeText(const Row& judge, const NamesAndPhones& list = sudyi);
/// Adds the judge to the case's judges unless a judge of that name, in any case and without the blanks around it,
/// is there already.
void addCaseJudge(Store& db, int owner, const Row& judge);

/// What "Телефону" of the court directory searches: the four phones, trimmed, joined by single blanks.
Expr<QString> courtPhones();

} // namespace tarvel::claims
