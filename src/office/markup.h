#pragma once

#include "office/document.h"

namespace tarvel::office {

/// Makes a document from the plain text in which our templates are kept and users write their contract templates.
/// Each line is a paragraph, justified and with an indented first line unless it begins with a mark:
///
///     # heading, bold and centred        < on the left        ^ centred        > on the right
///     | a row | > of a table |           cells take the same marks; rows that follow one another are one table
///     @table 60 40 lined                 the column shares of the next table, and lines if it has them
///     @size 14                           the type size from here on; `@size` alone returns to the usual one
///     @margins 20 15 20 25               top, right, bottom and left
///     @landscape
///
/// In any line **two stars** switch bold on and off, and {Name} is a form field for Document::fill.
/// Word keeps only 20 letters of a field's name, so the names in our own templates are no longer than that.
/// What is none of these is plain text, so no text is ever refused.
Document fromMarkup(const QString& text);

/// A field as the markup writes it, its name in braces, which is also what the field shows until it is filled. The
/// name is the first capture.
inline constexpr const char* fieldMark = R"(\{\s*([\w.][\w. -]*?)\s*\})";

/// The marks, explained in Russian for an editor of templates.
QString markupHelp();

} // namespace tarvel::office
