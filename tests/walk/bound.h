#pragma once

#include "ui/binding.h"

namespace tarvel::walk {

/// The record's box that a widget is part of, if any.
Editor* editorAround(QWidget* widget);

/// The binding that made the box, and the field that it writes.
std::pair<const Binding*, const AnyField*> bindingOf(const Editor& editor);

} // namespace tarvel::walk
