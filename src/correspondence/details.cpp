/*
 * Opens the lists that hang on one document: scanned pages, enclosures and two levels of
 * responsible persons. buttonsOver walks the entries that detailsOf gives for the kind and makes a
 * button for each; a click turns the current row into a Document and hands it to showPages,
 * showEnclosures or showResponsible. These choose tables, folders and form names by kind, build a
 * child list owned by the document's key and open it as editable or read-only. The two
 * detailButtons differ in how they find the current row.
 */
#include "correspondence/details.h"

#include "core/text.h"
#include "correspondence/directories.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/hr.h"
#include "screens/counting.h"
#include "screens/embedded_object.h"
#include "screens/employee_picker.h"
#include "screens/journal.h"
#include "screens/page_list.h"
#include "screens/picker.h"
#include "screens/printing.h"

namespace tarvel::correspondence {

namespace {

const QString directoryMeaning = " -  Поля с заполнением из справочников";

/// The document whose details a screen shows, as its page had it when the screen opened: the screen keeps to it
/// whatever the page shows meanwhile.
struct Document {
    Kind kind;
    int key;
    QString number;
    Date date;
    QString party; // the sender of an incoming document, the recipient of an outgoing one, an internal one's name
};

// The field returned is a long-lived object, so callers may keep the reference. Its table also
// supplies the prefix of the page files' names, so a change here would alter how new files are
// named.
const Field<int>& keyOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming: return vx::nom;
    case Kind::Outgoing: return is::nomis;
    case Kind::Internal: break;
    }
    return vnu::nomis;
}

// Texts are trimmed here once, so titles, log texts and print headings can join the number without
// stray spaces.
Document documentOf(Kind kind, const Row& row)
{
    switch (kind) {
    case Kind::Incoming:
        return {kind, row[vx::nom], row.text(vx::nmestonah).trimmed(), row[vx::datt], row.text(vx::otpr).trimmed()};
    case Kind::Outgoing:
        return {kind, row[is::nomis], row.text(is::nmestonah).trimmed(), row[is::datt], row.text(is::pol).trimmed()};
    case Kind::Internal: break;
    }
    return {kind, row[vnu::nomis], row.text(vnu::nmestonah).trimmed(), row[vnu::datt], row.text(vnu::nosit).trimmed()};
}

/// "входящего": for the texts about the document.
QString documentWord(Kind kind)
{
    return kind == Kind::Incoming ? "входящего" : kind == Kind::Outgoing ? "исходящего" : "внутреннего";
}

/// "входящему": after "по".
QString documentWordAfterBy(Kind kind)
{
    return kind == Kind::Incoming ? "входящему" : kind == Kind::Outgoing ? "исходящему" : "внутреннему";
}

/// What the lists show of their document above their rows.
FrameStep particulars(const Document& document)
{
    // The step runs when the frame is built, so it carries its own copy of the document and does
    // not depend on the caller's.
    return [document](Frame& frame, RecordList&) {
        const bool incoming = document.kind == Kind::Incoming;
        const bool outgoing = document.kind == Kind::Outgoing;
        Editor& date = input(incoming   ? "Дата Входящего"
                             : outgoing ? "Дата Исходящего"
                                        : "Дата документа",
                             document.date)
                           .locked();
        Editor& party = input(incoming   ? "Отправитель"
                              : outgoing ? "Получатель"
                                         : "Наименование",
                              document.party)
                            .locked();
        frame.above.push_back(HBox{date, Item(party).stretched()});
    };
}

// Scanned pages

struct PagesOf {
    // `table` is a reference to one of the global page tables; the rest are plain values, so a
    // PagesOf can be a passing local.
    const PageTable& table;
    Folder folder;
    QString name; // of the editable list; the read-only one ends in "p"
    QString title;
    QString logText;
};

PagesOf pagesOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming:
        return {fotvx, Folder::phvx, "preddf9", "Фото входящего документа № ", "фото входящего документа "};
    case Kind::Outgoing:
        return {fotis, Folder::phis, "preddi", "Фото исходящего документа № ", "фото исходящего документа "};
    case Kind::Internal: break;
    }
    return {fotvnu, Folder::phvn, "preddiv", "Фото внутреннего документа № ", "фото внутреннего документа "};
}

/// "vx12n345.jpg": the document, then the row's own id, which no other page ever had, so a deleted page keeps its file.
FileField pageFile(const PagesOf& pages, const QString& prefix)
{
    const PageTable& table = pages.table;
    // The lambda reaches the table object itself and not `pages`, which is a local of the caller;
    // the prefix is copied. That lets the returned FileField outlive both.
    const auto stem = [&table, prefix](const Row& page) {
        return Stem(prefix + digits(page[table.nnreg]) + 'n', page.id());
    };
    return {table.put, table.nnreg, pages.folder, stem};
}

void showPages(Desk& desk, const Document& document, bool isReadOnly)
{
    const PagesOf pages = pagesOf(document.kind);
    const PageTable& table = pages.table;
    // The rows are tied to the document's key, not to its number, which serves for the title and
    // the log alone.
    ChildList list = ownedBy(table.nnreg, document.key, Access::editableIf(!isReadOnly));
    list.name = pages.name + (isReadOnly ? "p" : "");
    list.title = pages.title + document.number;
    list.columns = {Column{table.nam, "Описание изображения"}.wide(30), fileColumn(table.put, "Файл").locked()};
    list.logText = pages.logText + document.number;
    list.addCaption = "Добавить фото";
    list.deleteCaption = "Удалить фото";
    list.steps.push_back(particulars(document));
    // The file prefix is the name of the main table of the kind, so pages of an incoming and an
    // outgoing document with equal keys still get different names.
    showChildList(desk, withPages(list, {.file = pageFile(pages, keyOf(document.kind).table().name()),
                                         .description = table.nam}));
}

// Enclosures

struct EnclosuresOf {
    const EnclosureTable& table;
    Folder folder;
    QString name;
    QString title;
    QString logText;
};

EnclosuresOf enclosuresOf(Kind kind)
{
    // Anything but an internal document gets the tables of the incoming ones. Outgoing documents
    // have no enclosures, and detailsOf leaves the button out for them, so they do not arrive
    // here.
    if (kind == Kind::Internal)
        return {vnpril, Folder::prilvn, "vnprl1", "Приложения к внутреннему документу",
                "приложения для внутреннего документа "};
    return {vxpril, Folder::prilvx, "vxprl1", "Приложения к входящему", "приложения для входящего документа "};
}

/// "file57u3.pdf": the document, then the enclosure's sequence number.
FileField enclosureFile(const EnclosureTable& table, Folder folder, const QString& prefix)
{
    // The name uses `dopn`, the fixed sequence number, and not the shown `nnam`: document 57 with
    // sequence number 3 and prefix "file" gives "file57u3", whatever number the user sees in the
    // list.
    const auto stem = [&table, prefix](const Row& enclosure) {
        return Stem(prefix + digits(enclosure[table.nomm]) + 'u', enclosure[table.dopn]);
    };
    return {table.pdf, table.nomm, folder, stem};
}

/// The sequence number and the shown one that the next enclosure of the document gets, taken inside the new row's
/// transaction so that two workstations never name one file.
Values nextEnclosure(const Store& db, const EnclosureTable& table, int document)
{
    // Two numbers are kept because they serve different ends: `dopn` goes into file names, `nnam`
    // is what people read. Both continue from the largest value within this document, not within
    // the table.
    const Query enclosures = rowsWith(table.nomm, document);
    const Row lastInSequence = db.last(enclosures.orderedBy(Order(table.dopn)));
    // Sorting has to be numeric: for shown numbers "1", "2" and "10" the last row is "10" and the
    // next gets "11", while sorting as text would put "2" last and give "3" . Rows with equal
    // numbers are settled by `dopn`.
    const Row lastShown = db.last(enclosures.orderedBy(Order(asNumber(table.nnam)).then(table.dopn)));
    return {{table.dopn, lastInSequence[table.dopn] + 1},
            {table.nnam, digits(leadingNumber(lastShown.text(table.nnam)) + 1)}};
}

void showEnclosures(Desk& desk, const Document& document, bool isReadOnly)
{
    const EnclosuresOf enclosures = enclosuresOf(document.kind);
    const EnclosureTable& table = enclosures.table;
    // This slot and the object column below use the same field and sequence number, and differ in
    // the prefix: "file57u3" against "foto57u3".
    const FileField file = enclosureFile(table, enclosures.folder, "file");
    ChildList list = ownedBy(table.nomm, document.key, Access::editableIf(!isReadOnly));
    list.name = enclosures.name + (isReadOnly ? "p" : "");
    list.title = enclosures.title;
    // Numeric order comes first, so "2" stands before "10"; the text and then the sequence number
    // settle entries whose numeric values are equal.
    list.rows = list.rows.orderedBy(Order(asNumber(table.nnam)).then(table.nnam).then(table.dopn));
    list.columns = {
        Column{table.nnam, "№"}.wide(5),
        Column{table.namepril, "Наименование приложения"}.wide(40).pickedBy(enclosureNames(desk, table.namepril)),
        fileColumn(table.pdf, "Файл").locked(),
        objectColumn(desk, enclosureFile(table, enclosures.folder, "foto"), "Файл"),
    };
    // The key is copied, since `document` belongs to the caller; the database and the table are
    // held by reference and outlive the list.
    list.newRow = [&db = desk.db, &table, key = document.key] { return nextEnclosure(db, table, key); };
    list.logText = enclosures.logText + document.number;
    list.size = {760, 480};
    list.steps.push_back(particulars(document));
    // The legend depends on the access that the grid's rows actually have, so a list that cannot
    // be edited does not explain fields that cannot be filled.
    list.steps.push_back(placing(&Frame::status, [&desk](RecordList& grid) {
        return Items{shownIf(grid.rows().access().edit, directoryLegend(desk, directoryMeaning))};
    }));
    openChildList(desk, withFileSlot(list, file, "Вставить файл"));
}

// Responsible persons

struct Level {
    // The table and its counter belong together: new rows of `table` take their order number from
    // `counter`. Mixing the levels would draw numbers from the wrong sequence.
    const ResponsibleTable& table;
    const Counter& counter;
    int number; // 1 or 2
};

// Any number other than 1 gives the second level, and any kind other than internal gives the
// incoming tables. Outgoing documents have no button that leads here.
Level levelOf(Kind kind, int number)
{
    if (kind == Kind::Internal)
        return number == 1 ? Level{vnot1, lnvnot1, 1} : Level{vnot2, lnvnot2, 2};
    return number == 1 ? Level{vxot1, lnvxot1, 1} : Level{vxot2, lnvxot2, 2};
}

/// An employee closed without a choice leaves the entry as it was.
Pick responsibleEmployee(Desk& desk, const ResponsibleTable& table)
{
    return picking(
        [&desk]() -> std::optional<Row> {
            // The chooser returns a row that tests false when nobody was chosen; turning it into
            // nullopt keeps the second function from building values out of an empty row.
            const Row employee = predssodv(desk);
            return employee ? std::optional(employee) : std::nullopt;
        },
        [&table](const Row& employee) {
            // The name and the employee's own number are written together, so a pick cannot leave
            // the name of one person beside the number of another.
            return Values{{table.otv, employeeName(employee)}, {table.notv, employee[sotr::nfam]}};
        });
}

// Shared by the screen and the printed list, so both show the same columns. Printing leaves out
// `employee`, as paper needs no picker.
Columns responsibleColumns(const ResponsibleTable& table, const Pick& employee = {})
{
    return {Column{table.otv, "Ответственный"}.wide(28).pickedBy(employee), Column{table.resol, "Резолюция"}.wide(32),
            Column{table.datres, "Дата резолюции"}, Column{table.srok, "Срок исполнения"},
            Column{table.isp, "Исполнено"}};
}

FrameStep responsiblePrint(Desk& desk, const Document& document, const Level& level, const QString& layout,
                           const QString& title)
{
    // Everything except the desk is captured by value, because the button may be pressed long
    // after showResponsible has passed its arguments.
    return [&desk, document, level, layout, title](Frame& frame, RecordList&) {
        // For an incoming document number 15 the first-level heading reads "Список ответственных
        // 1-го уровня по входящему документу № 15", followed by "от" and the date. A document
        // without a date omits that ending.
        const QString heading = title + " по " + documentWordAfterBy(document.kind) + " документу № " + document.number
                                + (document.date.isEmpty() ? "" : " от " + document.date.text());
        const auto print = [&desk, document, level, layout, heading](Destination to) {
            // The rows are queried again by the document's key, in the same order as on screen, so
            // the print does not depend on the grid's state.
            printList(desk, {.name = layout, .title = heading, .columns = responsibleColumns(level.table)},
                      rowsWith(level.table.nomm, document.key).orderedBy(Order(level.table.nn)), to);
        };
        // Inserted at the front, so the print controls stand before the buttons that the frame
        // already has.
        frame.buttons.insert(frame.buttons.begin(), printControls({}, print));
    };
}

void showResponsible(Desk& desk, const Document& document, int levelNumber, bool isReadOnly)
{
    const Level level = levelOf(document.kind, levelNumber);
    const ResponsibleTable& table = level.table;
    const QString levelText = digits(level.number);
    const QString of = " уровня для " + documentWord(document.kind) + " документа ";
    const QString prefix = document.kind == Kind::Internal ? "vnot" : "vxot";
    const QString title = "Список ответственных " + levelText + "-го уровня";

    ChildList list = ownedBy(table.nomm, document.key, Access::editableIf(!isReadOnly));
    // First-level form names come out as "vxot10" and "vxot10p" for incoming documents, "vnot10"
    // and "vnot10p" for internal ones. The print layout below uses the shorter "vxot1", without
    // the zero or the mode.
    list.name = prefix + levelText + '0' + (isReadOnly ? "p" : "");
    list.title = title;
    list.rows = list.rows.orderedBy(Order(table.nn));
    list.columns = responsibleColumns(table, responsibleEmployee(desk, table));
    // `counter` is bound to the global counter that `level` refers to, not to `level` itself, so
    // the function stays valid after this call. The number it draws is also the sort key, which
    // fixes the place of a new person in the list.
    list.newRow = [&db = desk.db, &counter = level.counter, &table] {
        return Values{{table.nn, db.numbers().next(counter)}};
    };
    list.logText = (isReadOnly ? "просмотр ответственных " : "ответственные ") + levelText + of + document.number;
    list.deletion.noMovesOn = false;
    list.size = {820, 460};
    list.steps.push_back(particulars(document));
    list.steps.push_back(responsiblePrint(desk, document, level, prefix + levelText, title));
    if (!isReadOnly)
        list.steps.push_back(
            placing(&Frame::status, [&desk](RecordList&) { return Items{directoryLegend(desk, directoryMeaning)}; }));
    showChildList(desk, list);
}

// The buttons

struct Detail {
    QString caption;
    QString icon;
    // A reference to a field of a global table, used both to count the child rows and, through its
    // table, to tell the button what it counts.
    const Field<int>& counted; // the child rows' link to the document
    std::function<void(Desk&, const Document&, bool isReadOnly)> open;
};

std::vector<Detail> detailsOf(Kind kind)
{
    const PagesOf pages = pagesOf(kind);
    const auto showPhotos = [](Desk& desk, const Document& document, bool isReadOnly) {
        showPages(desk, document, isReadOnly);
    };
    const QString photos = kind == Kind::Incoming   ? "Фото входящего"
                           : kind == Kind::Outgoing ? "Фото исходящего"
                                                    : "Фото документа";
    // Outgoing documents must leave here: enclosuresOf and levelOf have no branch for them and
    // would return the tables of incoming documents, whose keys belong to other documents.
    if (kind == Kind::Outgoing)
        return {{photos, "images", pages.table.nnreg, showPhotos}};
    // Makes an opener for the given level; the number is copied into it, so the two buttons share
    // the code but open different lists.
    const auto level = [](int number) {
        return [number](Desk& desk, const Document& document, bool isReadOnly) {
            showResponsible(desk, document, number, isReadOnly);
        };
    };
    return {{"Приложения", "paperclip", enclosuresOf(kind).table.nomm, showEnclosures},
            {photos, "images", pages.table.nnreg, showPhotos},
            {"Ответственные 1-го уровня", "people", levelOf(kind, 1).table.nomm, level(1)},
            {"Ответственные 2-го уровня", "people", levelOf(kind, 2).table.nomm, level(2)}};
}

/// Makes the action of a button that works on the current document.
using OnCurrent = std::function<Action(std::function<void(const Row&)>)>;

Items buttonsOver(Desk& desk, Selection& documents, Kind kind, bool isReadOnly, const OnCurrent& onCurrent)
{
    const Field<int>& key = keyOf(kind);
    Items buttons;
    for (const Detail& detail : detailsOf(kind)) {
        // `opening` is a copy because the vector from detailsOf is a temporary that ends with the
        // loop, while the button keeps the action. `key` may stay a reference, since it names a
        // global field.
        const auto open = [&desk, &key, kind, isReadOnly, opening = detail.open](const Row& row) {
            // A zero key means that there is no document to own child rows, so the list is not
            // opened.
            if (row[key] == 0)
                return notice("Выберите запись!");
            opening(desk, documentOf(kind, row), isReadOnly);
        };
        Button& opener = button(detail.caption, onCurrent(open)).withIcon(detail.icon);
        // Without this setting the buttons carry the caption alone and no counting query is
        // attached.
        if (desk.settings.loklok) {
            // Wide enough for a count, so that the buttons beside stay put while it changes.
            opener.ensurePolished();
            // The width has to be measured after polishing, when the style's font is in force. The
            // sample count has two digits, so larger counts may need more room than was reserved.
            opener.setMinimumWidth(opener.sizeHint().width()
                                   + opener.fontMetrics().horizontalAdvance(withCount({}, 88)));
            // Runs for the document it is given and counts by the same link field that the opened
            // list is owned by, so the number on the button matches the rows behind it.
            const auto count = [&db = desk.db, &counted = detail.counted, &key](const Row& document) {
                return db.count(rowsWith(counted, document[key]));
            };
            countingButton(opener, documents, detail.counted.table(), count);
        }
        buttons.emplace_back(opener);
    }
    return buttons;
}

} // namespace

Items detailButtons(RecordList& page, Kind kind, bool isReadOnly)
{
    return buttonsOver(page.desk(), page.rows(), kind, isReadOnly,
                       [&page](std::function<void(const Row&)> open) { return page.onCurrent(std::move(open)); });
}

Items detailButtons(Desk& desk, Selection& documents, Kind kind, bool isReadOnly)
{
    return buttonsOver(desk, documents, kind, isReadOnly, [&documents](std::function<void(const Row&)> open) {
        return Action([&documents, open = std::move(open)] {
            // A card can be without a current row, which is caught here before the action sees it;
            // buttonsOver still checks the key of the row that is passed on. `documents` is held
            // by reference and has to outlive the buttons.
            if (const Row document = documents.current())
                return open(document);
            notice("Выберите запись!");
        });
    });
}

} // namespace tarvel::correspondence
