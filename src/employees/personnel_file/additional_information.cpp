#include "employees/personnel_file/additional_information.h"

#include "core/error.h"
#include "core/files.h"
#include "core/text.h"
#include "data/hr_personal.h"
#include "employees/personnel_file/rules/additional_files.h"
#include "employees/staff/detail_list.h"
#include "screens/attachment.h"
#include "screens/file_preview.h"
#include "screens/office_output.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/messages.h"
#include "ui/open_data.h"

#include <QFileInfo>
#include <QUrl>

namespace tarvel::employees {

using namespace further;

namespace {

struct Source {
    const char* caption;
    /// For the file chooser; none for the scanner.
    const char* types;
};

constexpr Source sources[] = {
    {"Файл Фото", "JPG"},       {"Сканер", nullptr}, {"Файл Word", "DOC;DOCX"},
    {"Файл Excel", "XLS;XLSX"}, {"Файл PDF", "PDF"},
};

/// Files with these endings open in their own programs; the others, pictures and page scans, in the viewer.
const QStringList openedOutside{"TIFF", "PDF", "DOC", "DOCX", "XLS", "XLSX"};

FileField storedFile(const Source& source)
{
    const auto stem = [](const Row& item) { return "file" + digits(item[detail.nn]) + 'a' + digits(item[dopn]); };
    return {file, detail.nn, Folder::dopsved, stem, source.types ? std::optional<QString>(source.types) : std::nullopt};
}

void attach(RecordList& list, const Source& source)
{
    Desk& desk = list.desk();
    const Attachment stored(desk, list.rows(), storedFile(source));
    if (!stored.requireRecord())
        return;
    if (!source.types) {
        stored.insert(FileSource::Scanner);
    } else if (!desk.settings.chear) {
        stored.insert(FileSource::Disk);
    } else if (const auto path = chooseFile("Выбор файла", source.types)) {
        // A file of the data folder belongs to the rows that name it there and goes with them, which a link would
        // not hold back: the item keeps a copy of its own.
        if (isApartFromTheData(desk.pth.path(), *path, Chosen::file))
            list.rows().write({{file, QDir::toNativeSeparators(*path)}});
        else
            stored.insertCopyOf(*path);
    }
}

Error unfitName(const QString& text)
{
    return Error("Недопустимое имя файла: «" + text + "». Указывается имя файла в папке dopsved или полный путь.");
}

/// What the item's «Файл» takes as typed: nothing, or a text that names a file safely.
void checkItemFile(const Value& typed)
{
    if (const QString text = fromValue<QString>(typed).trimmed(); !text.isEmpty() && itemFile(text) == ItemFile::None)
        throw unfitName(text);
}

void open(Desk& desk, const Row& item)
{
    const QString text = item.text(file);
    const QString path = itemFilePath(text, desk.pth.path());
    if (text.isEmpty())
        return notice("У записи нет файла."); // nothing went wrong, as where no record is chosen
    if (path.isEmpty())
        throw unfitName(text);
    if (!QFileInfo(path).isFile())
        throw Error("Файл не найден: " + path);
    const auto outside = [&desk, path] { desk.launcher.open(QUrl::fromLocalFile(path)); };
    if (endsWithAny(text, openedOutside))
        outside();
    else
        showFileLarger("viewsf", item.text(sved), path, outside);
}

/// The pictures of the employee's items, one after another.
void exportPictures(Desk& desk, const Row& employee)
{
    // The word processor's document gives an item without a file its empty line too.
    const bool everyItem = officeSuite(desk) == office::Suite::Microsoft;
    QStringList paths;
    for (const Row& item : desk.db.rows(rowsWith(detail.nn, employee[sotr::nfam]))) {
        if (const QString path = itemFilePath(item.text(file), desk.pth.path()); !path.isEmpty() || everyItem)
            paths << path;
    }
    showPages(desk, "Дополнительные сведения - " + sotr::fullName(employee), paths,
              "dokst" + digits(employee[sotr::nfam]) + ".doc");
}

FrameStep itemFiles(Desk& desk, const Row& employee)
{
    return [&desk, employee](Frame& frame, RecordList& list) {
        auto* preview = new FilePreview;
        preview->setMaximumWidth(320); // the grid's texts need the room more
        list.follow(
            [preview, &desk](const Row& item) { preview->showFile(itemFilePath(item.text(file), desk.pth.path())); });
        frame.beside.push_back(preview);

        QStringList captions;
        for (const Source& source : sources)
            captions << source.caption;
        Editor& source = input<int>("Источник файла", 0).options(numberedChoices(captions)).withoutCaption();
        const auto attaching = [&list, &source] { attach(list, sources[source.get<int>()]); };
        const bool editable = list.rows().access().edit;
        const bool suite = officeSuite(desk) == office::Suite::Open;
        // Beside the other file buttons, since the row of the list's own buttons has no room for it.
        frame.below.insert(frame.below.begin(),
                           Flow{shownIf(editable, source),
                                button("Добавить файл", attaching).writes().withIcon("paperclip").shownIf(editable),
                                button("Просмотр файла", list.onCurrent([&desk](const Row& item) {
                                    open(desk, item);
                                })).withIcon("eye"),
                                button(suite ? "Фото в OO Writer" : "Фото в MS Word", [&desk, employee] {
                                    exportPictures(desk, employee);
                                }).withIcon("images")});
    };
}

} // namespace

void spdopsv(Desk& desk, const Row& employee, bool editable)
{
    const DetailList items{
        .name = "spdopsv",
        .title = "Дополнительные сведения",
        .detail = &detail,
        .columns = {Column{detail.nn1, "№пп"}.wide(4).locked(),
                    Column{sved, "Дополнительные сведения о сотруднике"}.wide(36),
                    Column{file, "Файл"}.wide(16).checkedBy(checkItemFile)},
        .logSubject = "дополнительные сведения сотрудника ",
        // Every item takes a file number, whether it ever gets a file or not, so no two share a stored name.
        .newRow = [&db = desk.db](const Row&) { return Values{{dopn, db.numbers().next(lnn134)}}; },
        .print = DetailPrint{.heading = "Дополнительные сведения о сотруднике: ",
                             .columns = {{"№пп", printedText(detail.nn1), 40},
                                         {"Дополнительные сведения о сотруднике", printedText(sved), 460}},
                             .shifts = {-4400},
                             .storedAs = "dopsv.doc"},
        .steps = {itemFiles(desk, employee)},
        .size = {800, 520},
    };
    ChildList list = detailList(desk, items, employee, editable);
    list.deleteCaption = "Удалить";
    showChildList(desk, list);
}

} // namespace tarvel::employees
