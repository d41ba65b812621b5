#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/attachment.h"
#include "screens/desk.h"
#include "screens/office_files.h"
#include "store/selection.h"
#include "ui/layout.h"

#include <optional>

namespace tarvel::correspondence {

/// The office files of each kind of document, as its "Файлы" lists them and its mail attaches them.
const OfficeFileTable& officeFilesOf(Kind kind);
/// The file of an incoming or outgoing document itself (`foto2`); internal documents keep none.
std::optional<FileField> ownFileOf(Kind kind);
/// What "Файлы" counts for a document: its office files, and its own file as one more.
int documentFileCount(const Store& db, Kind kind, const Row& document);

/// "Файлы" of a card, with its count: the document's office files and its own file. The read-only card has none.
Item documentFilesButton(Desk& desk, Kind kind, Selection& documents, bool isReadOnly);
/// "+ Получатели" of an outgoing document's card: its further recipients, counted whatever the settings say.
Item recipientsButton(Desk& desk, Selection& documents, bool isReadOnly);
/// How many of the four further recipients an outgoing document has.
int furtherRecipientCount(const Row& document);

} // namespace tarvel::correspondence
