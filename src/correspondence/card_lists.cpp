/*
 * Makes the card buttons that open a document's files and its further recipients, and keeps their
 * counts up to date. Pressing one rereads the card's current document, then opens a list or dialog
 * over a separate selection of that single row. The kind decides which table, columns and folder
 * are used, and the counts rely on the same lookups as the lists. The buttons hold references to
 * the desk and the card's selection, so both must outlive them.
 */
#include "correspondence/card_lists.h"

#include "core/text.h"
#include "correspondence/pickers.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "screens/counting.h"
#include "screens/file_slot.h"
#include "screens/journal.h"
#include "ui/dialog.h"
#include "ui/messages.h"

namespace tarvel::correspondence {

namespace {

// These three live for the whole run, which is what lets officeFilesOf hand out references.
const OfficeFileTable incomingFiles{avxof.nnreg, avxof.foto1, avxof.nam};
const OfficeFileTable outgoingFiles{aisof.nnreg, aisof.foto1, aisof.nam};
const OfficeFileTable internalFiles{avnof.nnreg, avnof.foto1, avnof.nam};

// The dialog and the count both walk this array, and its order is the order of the dialog's lines.
const Field<QString>* const furtherRecipients[] = {&is::doppol1, &is::doppol2, &is::doppol3, &is::doppol4};

struct DocumentOf {
    const Field<int>& key;
    const Field<QString>& number;
    QString word; // "входящего": of the document
    QString filesScreen; // followed by the variants of the settings
};

DocumentOf documentOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming: return {vx::nom, vx::nmestonah, "входящего", "aaa1"};
    case Kind::Outgoing: return {is::nomis, is::nmestonah, "исходящего", "ai1"};
    case Kind::Internal: break;
    }
    return {vnu::nomis, vnu::nmestonah, "внутреннего", "avn1"};
}

/// The document that a card's button works on, as it is now; a blank row while there is none.
Row documentInHand(Selection& documents, const Field<int>& key)
{
    // Rereading comes first, so that the key tested below and the row returned belong to the same
    // fresh state.
    documents.reread();
    const Row document = documents.current();
    // A key of 0 stands for no document. The user is told here, so callers just test the returned
    // row and stop quietly.
    if (document[key] == 0) {
        notice("Выберите запись!");
        return {};
    }
    return document;
}

Item ownFileSlot(Desk& desk, Binding& document, const FileField& file)
{
    // The source choice is made before the slot because the slot takes it as an argument, although
    // it is laid out after it.
    auto& source = sourceChoice(document, SourceChoice::Advice::None);
    return Group("Файл документа",
                 HBox{Item(fileSlot(desk, document, file, "Файл документа", source, "Вставить файл").withoutCaption())
                          .stretched(),
                      source});
}

/// `aaa1`, `ai1` and the internal documents' list, with the variants that the settings choose.
void showDocumentFiles(Desk& desk, Kind kind, Selection& documents)
{
    const DocumentOf of = documentOf(kind);
    const Row document = documentInHand(documents, of.key);
    if (!document)
        return;
    // Access is decided from the row just reread, and the same value governs both the office files
    // and the document's own file.
    const Access access = Access::editableIf(documents.mayEdit(document));
    ChildList files = officeFiles(officeFilesOf(kind), document[of.key], access);
    // For an incoming document this gives "aaa1" with neither setting, "aaa1ifa" with chear,
    // "aaa1gen" with pogena and "aaa1ifagen" with both.
    files.name = of.filesScreen + (desk.settings.chear ? "ifa" : "") + (desk.settings.pogena ? "gen" : "");
    files.title = "Файлы " + of.word + " документа № " + document.text(of.number).trimmed();
    // The step below captures the binding by reference, so these two locals must stay alive until
    // showChildList returns, and the step must not run later than that.
    Selection record(desk.db, from(of.key.table()).withId(document.id()), access);
    Binding fields(record, desk.marks());
    // Internal documents have no own file, so their list gets no extra slot. The description of
    // the file is captured by value because it exists only within this condition.
    if (const std::optional<FileField> own = ownFileOf(kind))
        files.steps.push_back([&desk, &fields, own](Frame& frame, RecordList&) {
            frame.below.push_back(ownFileSlot(desk, fields, *own));
        });
    showChildList(desk, files);
}

/// `doppol`, or `doppolp` from a read-only card: the four further recipients, typed or taken from the recipients.
void showRecipients(Desk& desk, Selection& documents, bool isReadOnly)
{
    const Row document = documentInHand(documents, is::nomis);
    if (!document)
        return;
    // Both must hold: the card is open for editing and the row may be edited now. If either fails,
    // the dialog opens as "doppolp", without pickers or the legend.
    const bool editable = !isReadOnly && documents.mayEdit(document);
    Selection record(desk.db, from(is::table).withId(document.id()), Access::editableIf(editable));
    Binding fields(record, desk.marks());
    std::vector<Items> lines{{fields.field(is::pol, "Получатель").locked().wide(56)}};
    // Numbering starts at 2 because the main recipient, locked in the line above, is the first:
    // doppol1 to doppol4 are captioned 2 to 5.
    for (int place = 2; const Field<QString>* further : furtherRecipients) {
        Editor& editor = fields.field(*further, "Получатель " + digits(place++)).wide(56);
        if (editable)
            editor.pickedBy(senders(desk, *further));
        lines.push_back({editor});
    }
    Dialog dialog(editable ? "doppol" : "doppolp",
                  "Дополнительные получатели исходящего № " + document.text(is::nmestonah).trimmed());
    dialog.setContent(
        VBox{Form(lines), shownIf(editable, directoryLegend(desk, " -  Поля с заполнением из справочников"))},
        {Stretch{}, dialog.closeButton()});
    dialog.setPreferredSize(720);
    dialog.run();
}

} // namespace

const OfficeFileTable& officeFilesOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming: return incomingFiles;
    case Kind::Outgoing: return outgoingFiles;
    case Kind::Internal: break;
    }
    return internalFiles;
}

// The last member derives a text from the document's key: key 15 gives "vx15" for an incoming
// document and "is15" for an outgoing one. Callers must test the result, as it is empty for
// internal documents.
std::optional<FileField> ownFileOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming:
        return FileField{vx::foto2, vx::nom, Folder::prfile,
                         [](const Row& row) { return "vx" + digits(row[vx::nom]); }};
    case Kind::Outgoing:
        return FileField{is::foto2, is::nomis, Folder::prfile1,
                         [](const Row& row) { return "is" + digits(row[is::nomis]); }};
    case Kind::Internal: break;
    }
    return std::nullopt;
}

// Three office files and a filled own file name give 4; a name of spaces alone leaves 3. The
// office files are counted in the database at each call, but the own file is read from the row
// passed in, so that row must be up to date.
int documentFileCount(const Store& db, Kind kind, const Row& document)
{
    const OfficeFileTable& files = officeFilesOf(kind);
    const int office = db.count(rowsWith(files.owner, document[documentOf(kind).key]));
    const std::optional<FileField> own = ownFileOf(kind);
    return office + (own && !document.text(own->name).trimmed().isEmpty() ? 1 : 0);
}

Item documentFilesButton(Desk& desk, Kind kind, Selection& documents, bool isReadOnly)
{
    if (isReadOnly)
        return {};
    Button& opener =
        button("Файлы", [&desk, kind, &documents] { showDocumentFiles(desk, kind, documents); }).withIcon("files");
    // Without this setting the caption stays a bare "Файлы" and no counting query is run.
    if (desk.settings.loklok) {
        const auto show = [&opener, &db = desk.db, kind, &documents] {
            const Row document = documents.current();
            opener.setText(withCount("Файлы", document ? documentFileCount(db, kind, document) : 0));
        };
        // The own file is a field of the document, the others rows of their table.
        keepCounting(opener, documents, officeFilesOf(kind).owner.table(), show);
        // This second watch covers the own file: a change to the document's row leaves the office
        // file table untouched, so the first would miss it.
        keepCounting(opener, documents, documents.table(), show);
    }
    return opener;
}

// Places filled with spaces alone do not count: names in doppol1 and doppol3 with a blank doppol2
// give 2.
int furtherRecipientCount(const Row& document)
{
    return int(std::ranges::count_if(
        furtherRecipients, [&](const Field<QString>* field) { return !document.text(*field).trimmed().isEmpty(); }));
}

Item recipientsButton(Desk& desk, Selection& documents, bool isReadOnly)
{
    // Unlike "Файлы", this button stays on the read-only card, and the flag is passed on so that
    // the dialog opens there without editing.
    Button& opener = button("+ Получатели", [&desk, &documents, isReadOnly] {
                         showRecipients(desk, documents, isReadOnly);
                     }).withIcon("people");
    // The recipients are columns of the document itself, so watching its table is enough and the
    // count needs no query of its own.
    keepCounting(opener, documents, is::table, [&opener, &documents] {
        opener.setText(withCount("+ Получатели", furtherRecipientCount(documents.current())));
    });
    return opener;
}

} // namespace tarvel::correspondence
