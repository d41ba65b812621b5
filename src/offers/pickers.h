#pragma once

#include "screens/picker.h"

// What an offer's fields are picked from. Each writes the chosen row into the current offer of the selection that it
// is handed, and closes.

namespace tarvel::offers {

// An employee picked with "Ввод" is written under the full name, by a double click under the surname and the
// initials; the employee pickers have no way out but a pick. A counterparty picker may be closed without a choice.

/// By the offer's direction: a counterparty for an incoming one (`predska1`), else an employee (`predssot`).
Pick sender(Desk& desk); // kpvx.notprav, otprav, and for a counterparty chs
/// The other way round: an employee for an incoming offer (`predsso1`), else a counterparty (`predska2`).
Pick recipient(Desk& desk); // kpvx.npoluch, poluch, and for a counterparty chs
Pick predsso3(Desk& desk); // executor 1: kpvx.notvet1, otvet1
Pick predsso4(Desk& desk); // executor 2: kpvx.notvet2, otvet2

Pick sptnos8(Desk& desk); // medium: kpvx.nnosit, nosit
Pick spruffo(Desk& desk); // branch: kpvx.nfi, fi
Pick spmesto77(Desk& desk); // where the original is: kpvx.mestoor
Pick predsvd1(Desk& desk); // kind of activity: kpvx.nvid, vid
Pick predspd1(Desk& desk); // classification: kpvx.kdog, klasdog
Pick spress(Desk& desk); // resolution: kpvx.nresol, resol
Pick spkress(Desk& desk); // who imposed it: kpvx.nktores, ktores
Pick spfdok(Desk& desk); // form of report: kpvx.nfdok, fdok

/// The journal's employee picker: the number of the employee picked, by "Ввод" or a double click alike, and 0 for
/// "Ввод" on an empty list. It writes nothing. There is no way out but a pick.
int predsso2(Desk& desk);

} // namespace tarvel::offers
