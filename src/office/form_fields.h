#pragma once

#include "office/document.h"

#include <pugixml.hpp>

namespace tarvel::office::wordml {

/// Does Document::fill for one part of a document: its text, a header or a footer.
void fillFormFields(pugi::xml_node part, const FieldValues& values);

} // namespace tarvel::office::wordml
