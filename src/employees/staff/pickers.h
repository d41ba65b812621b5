#pragma once

#include "data/hr_card.h"
#include "screens/desk.h"
#include "ui/column.h"
#include "ui/pick.h"

namespace tarvel::employees {

/// A directory of names behind one box of the employee card. Several boxes may share the list.
struct NamePicker {
    const char* name; // the screen's
    const char* title;
    const NamedList* list;
    const char* header;
    /// The user types each entry's code: the personal cards look their codes up by the name.
    bool showsCode = false;
};

/// Opens the directory and writes the picked name into `target` of the current row.
Pick namePick(Desk& desk, const NamePicker& picker, const Field<QString>& target);

/// A column filled from that directory by a click; in release 2.8, which had no such pickers, only typed.
Column pickedSince29(Desk& desk, Column column, const NamePicker& picker, const Field<QString>& target);

/// The grounds of dismissal.
Pick spovl(Desk& desk, const Field<QString>& target);
/// The same list, for a box that is stored later: the chosen ground, or nothing.
std::optional<QString> chooseGround(Desk& desk);
/// The military specialities, which give both the name and the number.
Pick spvus(Desk& desk);

} // namespace tarvel::employees
