#pragma once

#include "office/labelled_lines.h"
#include "office/workbook.h"

#include <functional>

/// How documents reach the office program that the user has chosen. Each function holds the screen under a notice
/// while it works. When it fails it tells the user that the document was not made, opens nothing and returns false.
namespace tarvel {

class Desk;

/// Whose wording and style the user's documents take.
office::Suite officeSuite(const Desk& desk);

/// Runs on a worker thread, so it must not touch a widget, and reads the container only on connections of its own.
using DocumentMaker = std::function<office::Document(const office::TemplateFolder&)>;

/// Shows a text document in the chosen program. The open suite's is first stored in `shabl` as `storedAs`,
/// when that is given; every other is a new, unsaved document called `title`.
bool showDocument(Desk& desk, const QString& title, const DocumentMaker& make, const QString& storedAs = {});

/// The same, but where the open suite's is stored in `shabl`, the user is handed his own copy of it as a new document:
/// an export that another workstation stores under that name meanwhile never reaches him. He has it first, and the
/// stored one follows on a thread of its own. `wordNotice`, where
/// given, is what the user reads while the word processor's document is made.
bool showOwnDocument(Desk& desk, const QString& title, const DocumentMaker& make, const QString& storedAs,
                     const QString& wordNotice = {});

/// Shows an unsaved document in the word processor, whichever program the user has chosen.
bool showInWordProcessor(Desk& desk, const QString& title, const DocumentMaker& make);

bool showLines(Desk& desk, const office::LabelledLines& lines);
/// The same, for lines of many records: `read` gives them on the worker, and so reads the container only on
/// connections of its own (`ReadsApart::forEach`).
bool showLines(Desk& desk, const std::function<office::LabelledLines()>& read);

/// The template of that name from `shabl`, its fields filled.
DocumentMaker filledTemplate(const QString& name, const office::FieldValues& values);
/// A template that is kept as text, as office/markup.h describes it, its fields filled.
DocumentMaker filledText(const QString& markup, const office::FieldValues& values);
/// A template of `shabl` whose fields are numbered, filled as `suite` finds them.
DocumentMaker filledNumbered(const QString& name, const office::NumberedValues& values, office::Suite suite);

/// Shows `filledTemplate`.
bool showFilledTemplate(Desk& desk, const QString& title, const QString& name, const office::FieldValues& values);
/// Shows `filledText`.
bool showFilledText(Desk& desk, const QString& title, const QString& markup, const office::FieldValues& values);

/// Puts the pages of picture, TIFF and PDF files into one document, then names the files that had to be left out.
/// The open suite's is stored as `storedAs`, as with `showDocument`.
bool showPages(Desk& desk, const QString& title, const QStringList& paths, const QString& storedAs = {});

bool showWorkbook(Desk& desk, const office::Sheet& sheet);
/// The same for rows that are written as they come, on a worker thread, so `rows` must not touch a widget or the
/// desk's store.
bool showWorkbook(Desk& desk, const office::Sheet& head, const office::SheetRows& rows);

} // namespace tarvel
