#pragma once

#include "office/document.h"

#include <pugixml.hpp>

namespace tarvel::office::wordml {

/// Does Document::fill for one part of a document: its text, a header or a footer.
void fillFormFields(pugi::xml_node part, const FieldValues& values);
/// Does Document::fillNumbered for one part.
void fillNumberedFields(pugi::xml_node part, const NumberedValues& values, Suite suite);

} // namespace tarvel::office::wordml
