/*
 * Builds the documents page of the counterparty card: buttons for the numbered page lists and,
 * below them, lines for single documents. The kind of counterparty decides which lists and slots
 * appear. A slot keeps its file and its embedded object in two fields of the counterparty's
 * record, while a page list keeps its pages as rows of a separate table linked by npor. File names
 * are derived from that number, so the functions here pass around rules for building a name from a
 * row rather than finished names.
 */
#include "core/text.h"
#include "counterparties/card.h"
#include "data/counterparty_objects.h"
#include "screens/embedded_object.h"
#include "screens/file_slot.h"
#include "screens/page_list.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

// One single-document line: the field of the stored file, the field of the embedded object and the
// caption. The fields are held by reference, so a Slot may be copied freely while the table's
// field objects exist.
struct Slot {
    const FileName& file;
    const FileName& object;
    const char* caption;
};

// The position in this list becomes the slot's number in file and dialog names. Inserting or
// reordering slots therefore renumbers those after them, so a new slot belongs at the end.
std::vector<Slot> slotsOf(Party party)
{
    if (party == Party::Person)
        return {};
    // An entrepreneur's two documents occupy the same fields as a company's first two, under other
    // captions.
    if (party == Party::Entrepreneur) {
        return {{file1, mrp, "Свидетельство о регистрации в налоговых органах"},
                {file2, protgen, "Разрешение (лицензия на занятие предпринимательской деятельностью)"}};
    }
    return {
        {file1, mrp, "Свидетельство Регистрационной палаты"},
        {file2, protgen, "Протокол назначения Генерального Директора"},
        {file3, protbux, "Протокол назначения Главного бухгалтера"},
        {file4, postuch, "Свидетельство о постановке на учет в налоговом органе ЮЛ и присвоении ИНН"},
        {file5, reshimns, "Решение о государственной регистрации ЮЛ при создании в ИМНС"},
        {file6, svimns, "Свидетельство о государственной регистрации ЮЛ при создании в ИМНС"},
        {file7, pisogrn, "Информационное письмо об учете в ЕГРПО ГК РФ"},
        {file8, rekvisit, "Справка о банковских и прочих реквизитах предприятия"},
        {file9, spadr, "Справка о юридическом и фактическом адресах организаций"},
        {file10, spotz, "Справка из Налоговой Инспекции об отсутствии задолженностей перед бюджетом"},
    };
}

Item objectHint(const Desk& desk)
{
    // With this setting off there are no object buttons, so the hint about them is left out as
    // well.
    if (!desk.settings.pogena)
        return {};
    return hint("* DblClk на поле  Gen, затем DblClk на открывшееся окно  -  просмотр файла");
}

Button& objectButton(CounterpartyCard& card, const Slot& slot)
{
    const FileField field{slot.object, npor, Folder::kdoks, followedBy(slot.object.name() + "_", npor)};
    // The field and slot are copied because the button outlives this call. The read-only selection
    // is local, so showFileSlot must have finished with it before returning.
    const auto show = [&card, field, slot](const Row& row) {
        Selection viewed(card.desk().db, from(table).withId(row.id()), Access::readOnly());
        showFileSlot(card.desk(), *card.byMode(&card.rows(), &viewed), field, field.name.name(), slot.caption);
    };
    Button& open = button("Gen", card.onRow(show));
    open.setAccessibleDescription(slot.caption);
    // The tooltip and icon are set again for the row the card shows, so they do not keep the state
    // of an earlier one.
    card.fields().follow([&open, slot](const Row& row) {
        open.setToolTip(objectCaption(row, slot.object));
        open.withIcon(row.text(slot.object).isEmpty() ? "paperclip" : "file-earmark-text");
    });
    return open;
}

Item slotLine(CounterpartyCard& card, const Slot& slot, int number)
{
    // The stem joins the counterparty's number and the slot's: for counterparty 15 it is "file15a"
    // followed by the slot number.
    const FileField field{slot.file, npor, Folder::kdoks,
                          [number](const Row& row) { return "file" + row.text(npor) + 'a' + digits(number); }};
    const bool hasObject = card.desk().settings.pogena;
    // A card opened for viewing shows the stored file name itself. An editing card gets a button
    // that opens the file window instead.
    if (!card.isEditing()) {
        Editor& stored = fileName(card.desk(), card.fields(), field, slot.caption);
        return hasObject ? stored.beside(objectButton(card, slot)) : stored;
    }

    // The dialog name carries the slot number, and an entrepreneur's has the suffix "pb", so the
    // two kinds do not share a name for the same slot.
    const QString name = "anewscank" + digits(number) + (card.party() == Party::Entrepreneur ? "pb" : "");
    Button& open = button(
        "Файл", [&card, field, name, slot] { showFileSlot(card.desk(), card.rows(), field, name, slot.caption); });
    open.setAccessibleDescription(slot.caption);
    card.fields().follow([&open, slot](const Row& row) {
        const bool stored = !row.text(slot.file).isEmpty();
        // A record without a number shows plain "Файл". With a number, the caption tells whether a
        // file is stored.
        open.setText(!row[npor] ? "Файл" : stored ? "Файл (есть)" : "Файл (нет)");
        open.withIcon(stored ? "file-earmark-text" : "paperclip");
    });
    return Captioned(slot.caption, HBox{open, hasObject ? Item(objectButton(card, slot)) : Item(), Stretch{}});
}

/// One list of a counterparty's numbered document pages.
struct PageList {
    // A reference to the table's own description, not a copy: scanOffer recognises the table by
    // its address.
    const DocumentPages& pages;
    const FileName& object;
    char letter; // in the names of its files
    QString name;
    QString title;
    QString subject; // in the event log
    QString caption;
    // Handed to the counter along with the button. Only the founding agreement sets it, to a
    // shorter wording than its caption.
    QString countedCaption = {};
};

std::vector<PageList> pageListsOf(Party party)
{
    // Persons and entrepreneurs keep their passport photos in the table that holds a company's
    // charter, with the same file letter. A change to that table or letter affects both uses.
    if (party != Party::Company)
        return {{ustav, foto::ofUstav, 's', "spustav1", "Фото паспорта", "паспорта", "Паспорт"}};
    return {
        {ustav, foto::ofUstav, 's', "spustav", "Устав Организации", "устава", "Устав"},
        {uchdog, foto::ofUchdog, 'u', "spuchred", "Учредительный договор Организации", "учредительного договора",
         "Учредит.Договор", "Учред. договор"},
        {licens, foto::ofLicens, 'l', "splicen", "Лицензии Организации", "лицензий", "Лицензии"},
        {balans, foto::ofBalans, 'b', "spbala", "Баланс Организации", "баланса", "Баланс"},
        {for2, foto::ofFor2, 'f', "spf2", "Отчет о прибылях и убытках (Форма №2) организации", "формы 2", "Форма №2"},
        {proch, foto::ofProch, 'p', "sppro", "Прочие документы Организации", "прочих документов", "Прочие"},
    };
}

ScanOffer scanOffer(const Workstation& ws, const DocumentPages& pages)
{
    // Under release 2.8 the balance sheet and form 2 have their own scanning offers. Other lists,
    // and other releases, get the default one.
    if (ws.isRelease28() && &pages == &balans)
        return {{ScanOutput::OnePageJpeg}};
    return ws.isRelease28() && &pages == &for2 ? ScanOffer::onePage() : ScanOffer();
}

void openPages(CounterpartyCard& card, const PageList& list, const Row& owner)
{
    Desk& desk = card.desk();
    const DocumentPages& pages = list.pages;
    const bool isCompany = card.party() == Party::Company;
    // An editing card opens the pages for editing. From a viewing card they can still be edited if
    // the user has the right to edit and the counterparty is a company or the user has executor
    // code one.
    const bool editable = card.byMode(true, card.userMayEdit() && (isCompany || desk.user.hasExecutorCodeOne()));
    const int number = owner[npor];
    // Takes a prefix and returns the rule that names a page's file from its row. For counterparty
    // 15 and letter s, "file" gives "file15s" for the photo and "foto" gives "foto15s" for the
    // object. The page number dopn travels beside the text, which keeps the pages of one list
    // apart.
    const auto stem = [&pages, letter = list.letter](const QString& prefix) {
        return [&pages, letter, prefix](const Row& row) {
            return Stem(prefix + row.text(pages.nnn) + letter, row[pages.dopn]);
        };
    };

    ChildList declaration = ownedBy(pages.nnn, number, Access::editableIf(editable));
    // A company's list keeps the editable name even when it opens read-only. For the other kinds
    // the name follows the access.
    declaration.name = CardName::withTwin(list.name).of(editable || isCompany);
    declaration.title = list.title;
    declaration.columns = {Column{pages.nf, "№пп"}.wide(5), Column{pages.namef, "Наименование пункта"}.wide(46),
                           Column{pages.pdf, "Файл фото"}.wide(18).locked(),
                           objectColumn(desk, {list.object, pages.nnn, Folder::kdoks, stem("foto")}, "Фото")};
    // Numbering goes on from the last row rather than from the row count: after rows 1, 2 and 4
    // comes 5. The number is stored twice, as dopn for file names and as nf, which has a column
    // where it can be retyped without affecting those names.
    declaration.newRow = [&desk, &pages, rows = declaration.rows] {
        const int next = desk.db.last(rows)[pages.dopn] + 1;
        return Values{{pages.dopn, next}, {pages.nf, digits(next)}};
    };
    declaration.logText = "фото " + list.subject + " контрагента " + owner.text(namek);
    // The owner's row is copied into the step. A company is shown by naim, others by namek.
    declaration.steps = {[&desk, isCompany, owner](Frame& frame, RecordList&) {
        frame.above.push_back(HBox{
            input(isCompany ? "Организация" : "ФамилияИмяОтчество", owner.text(isCompany ? naim : namek)).locked()});
        frame.below.push_back(objectHint(desk));
    }};
    const FileField file{
        .name = pages.pdf,
        .key = pages.nnn,
        .folder = Folder::kdoks,
        .stem = stem("file"),
        .fileTypes = "JPG",
        .scan = scanOffer(desk, pages),
    };
    openChildList(desk, withFileSlot(declaration, file));
}

} // namespace

Item documentsPage(CounterpartyCard& card)
{
    std::vector<Items> lines;
    // The number is the count of lines so far plus one, so slots are numbered from 1.
    for (const Slot& slot : slotsOf(card.party()))
        lines.push_back({slotLine(card, slot, int(lines.size()) + 1)});

    Items buttons;
    for (const PageList& list : pageListsOf(card.party())) {
        // The list is captured by value, because the vector it comes from is gone once the loop
        // ends, long before the button is pressed.
        Button& open = button(list.caption, card.onRow([&card, list](const Row& row) { openPages(card, list, row); }));
        buttons.emplace_back(card.counting(open, list.pages.nnn, list.countedCaption).withIcon("files"));
    }
    // A person has no slots, so both the group and the hint beneath it are left out.
    return VBox{Flow(buttons), lines.empty() ? Item() : Group{"Отдельные документы", Form(lines)},
                lines.empty() ? Item() : objectHint(card.desk())};
}

} // namespace tarvel::counterparties
