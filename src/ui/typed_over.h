#pragma once

#include "store/value.h"

class QLineEdit;

namespace tarvel {

/// Whether a box of this kind is typed over rather than added to: a figure or a date, whose text once added to is
/// another value or none.
bool isTypedOver(Kind kind);

/// Has the box typed over however the person comes into it: by Tab, a click, a key typed at once, F2, or a click into
/// it once it is open. Until something is typed, the whole text is selected as the box takes the focus, the first
/// click after that selects it again rather than place the cursor, and so does a double click; a further click
/// places the cursor, to mend one figure. Left, the box counts as untouched again, whether what was typed changed its
/// value or not, unless it was refused.
void typeOverOnEntry(QLineEdit& box);

/// The focus has come into the box by a way that the box's own events do not show, as into a spin box's text.
void cameInto(QLineEdit& box);

/// The program has put a value into the box, which leaves the text as it was: it is typed over again, as a box whose
/// text a value changes.
void putAnew(QLineEdit& box);

} // namespace tarvel
