#include "employees/personnel_file/document_photos.h"

#include "core/text.h"
#include "data/hr_personal.h"
#include "employees/staff/detail_list.h"
#include "screens/page_list.h"
#include "ui/dialog.h"
#include "ui/editor.h"

namespace tarvel::employees {

namespace {

struct PhotoList {
    const char* name;
    const char* title;
    const PersonalPages* pages;
    const char* logSubject;
    char letter;
    const char* nameHeader;
    /// The work-record book's file names can be typed in the grid.
    bool typedFiles = false;
};

/// The name of a new page, which may stay empty. The add is given up at the choice of its file.
QString namff()
{
    Editor& name = input<QString>("Наименование фото");
    Dialog dialog("namff", "Наименование фото");
    Button& enter = dialog.acceptButton("Ввод");
    dialog.setContent(Form{{name}}, {Stretch{}, enter});
    dialog.removeCloseBox(enter);
    dialog.setPreferredSize(460);
    dialog.run();
    return name.get<QString>().trimmed();
}

/// "file", the employee, the document's letter and the page's file number, before the extension.
Stem pageStem(const PersonalPages& pages, const Row& page, char letter)
{
    return {"file" + digits(page[pages.detail.nn]) + letter, page[pages.dopn]};
}

/// Asks the page's name before its file is chosen or scanned, and gives it to the row that the add appends.
FrameStep askingName(const std::shared_ptr<QString>& pending)
{
    return [pending](Frame&, RecordList& grid) {
        grid.setAdding([pending, add = grid.adding()] {
            *pending = namff();
            add();
        });
    };
}

ChildList photoList(Desk& desk, const PhotoList& declared, const Row& employee, bool editable)
{
    const PersonalPages& pages = *declared.pages;
    const DetailRow& detail = pages.detail;
    const auto pending = std::make_shared<QString>();
    const DetailList list{
        .name = declared.name,
        .title = declared.title,
        .detail = &detail,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{pages.nam, declared.nameHeader}.wide(34),
                    fileColumn(pages.pdf, "Фото").locked(!declared.typedFiles).withoutMenu(),
                    Column{pages.foto, "Фото"}.wide(12).hidden(!desk.settings.pogena)},
        .logSubject = declared.logSubject,
        // In the same transaction as the row, so that two workstations never number one file alike.
        .newRow =
            [&db = desk.db, &pages, pending](const Row& whose) {
                const int fileNumber = db.numberAfter(pages.dopn, rowsWith(pages.detail.nn, whose[sotr::nfam]));
                return Values{{pages.nam, *pending}, {pages.dopn, fileNumber}};
            },
        .size = {700, 460},
    };
    ChildList child = detailList(desk, list, employee, editable);
    child.rows = child.rows.orderedBy(detail.nn1);
    child.addCaption = "Добавить Фото";
    child.deleteCaption = "Удалить Фото";
    const char letter = declared.letter;
    const FileField file{pages.pdf,
                         detail.nn,
                         Folder::fotdok,
                         [&pages, letter](const Row& page) { return pageStem(pages, page, letter); },
                         "JPG",
                         ViewerRule::Explorer,
                         ScanOffer{.duplex = !desk.isRelease28()}};
    child = withRowFiles(child, file);
    child.steps.push_back(askingName(pending));
    return child;
}

void openPhotos(Desk& desk, const PhotoList& declared, const Row& employee, bool editable)
{
    openChildList(desk, photoList(desk, declared, employee, editable));
}

} // namespace

void spfpas(Desk& desk, const Row& employee, bool editable)
{
    openPhotos(
        desk,
        {"spfpas", "Фото общегражданского паспорта", &fpas, "фото паспорта сотрудника ", 'p', "Наименование фото"},
        employee, editable);
}

void spfzpas(Desk& desk, const Row& employee, bool editable)
{
    ChildList list = photoList(desk,
                               {"spfzpas", "Фото заграничного паспорта", &fzpas,
                                "фото заграничного паспорта сотрудника ", 'z', "Наименование фото"},
                               employee, editable);
    if (editable) {
        list.name = "spfzpasq";
        list.size = {780, 520};
    }
    openChildList(desk, list);
}

void spfvoen(Desk& desk, const Row& employee, bool editable)
{
    openPhotos(
        desk, {"spfvoen", "Фото военного билета", &fvoen, "фото военного билета сотрудника ", 'v', "Наименование Фото"},
        employee, editable);
}

void spftru(Desk& desk, const Row& employee, bool editable)
{
    openPhotos(
        desk,
        {"spftru", "Фото трудовой книжки", &ftru, "фото трудовой книжки сотрудника ", 't', "Наименование Фото", true},
        employee, editable);
}

} // namespace tarvel::employees
