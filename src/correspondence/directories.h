#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/desk.h"
#include "ui/pick.h"

namespace tarvel::correspondence {

/// One-column directories of texts, each writing its chosen text into one field of the page's current row.
/// Document names (incoming `dop5`, outgoing `namdok`); none for internal documents, whose names come from the media.
Pick documentNames(Desk& desk, Kind kind);
/// Summaries (`tema` of each kind).
Pick summaries(Desk& desk, Kind kind);
/// Resolutions of incoming documents (`dop4`).
Pick resolutions(Desk& desk);
/// Names of enclosures, into the enclosure's own name field.
Pick enclosureNames(Desk& desk, const Field<QString>& name);

} // namespace tarvel::correspondence
