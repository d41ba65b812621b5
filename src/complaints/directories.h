#pragma once

#include "screens/picker.h"

// The directories that a complaint's fields are picked from. Each writes the chosen row into the current complaint
// of the selection that it is handed, and nothing when the list shows no row, except the locations.

namespace tarvel::complaints {

Pick spshal1(Desk& desk); // senders: shall.notpr, shall.otpr
Pick spshal5(Desk& desk); // recipients: shall.npol, shall.pol
Pick spshal3(Desk& desk); // executors: shall.nisvnu, shall.isvnu
Pick spshal4(Desk& desk); // dispatch methods: shall.nspoot, shall.spoot
Pick spshal10(Desk& desk); // document locations: shall.nmesto, shall.mesto; an empty list empties them
Pick spruffs(Desk& desk); // branch: shall.nfi, shall.fi
// Numbered executors, which no screen of the complaint opens: shall.nisp1 and isp1, nisp2 and isp2, nisp3 and isp3.
Pick spshal6(Desk& desk);
Pick spshal8(Desk& desk);
Pick spshal9(Desk& desk);
Pick spshal7(Desk& desk); // results of consideration: shall.result
Pick spshal2(Desk& desk); // signatures: shall.npodp, shall.podp

/// The executors directory itself, for a register that fills fields of its own from it (the pre-trial claims).
Directory executorsDirectory(Desk& desk);

} // namespace tarvel::complaints
