#pragma once

#include "data/courts.h"
#include "screens/child_list.h"

// The names that a claim keeps beyond its one plaintiff, defendant and judge.
namespace tarvel::claims {

void yskdoppist(Desk& desk, const Row& claim, bool editable); // further plaintiffs
void yskdoppotv(Desk& desk, const Row& claim, bool editable); // further defendants
void yskdopptret(Desk& desk, const Row& claim, bool editable); // third parties

/// People with a name and a phone under one owner's key, such as a court's judges or a case's.
ChildList namesAndPhones(const NamesAndPhones& people, int owner, const Access& access);

/// The judges of a case: of the claim, under `ysk.nn`, or of one of its appeal, cassation or supervisory rows, under
/// that row's `nn1`. `caseNumber` is the case's number at that instance.
void yskdoppsudja(Desk& desk, int caseKey, const QString& caseNumber, bool editable);

} // namespace tarvel::claims
