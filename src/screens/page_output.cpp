/*
 * Reads the file names of a list's rows from the database and hands them on, either to be joined
 * in one document or to be copied into a folder that the user picks. Both ways resolve the names
 * against a store under the desk's data path and end by listing what was left out, if anything
 * was. Saving puts a dialog in between, whose result decides what is copied and where.
 */
#include "screens/page_output.h"

#include "screens/desk.h"
#include "screens/office_output.h"
#include "ui/dialog.h"
#include "ui/editor.h"

namespace tarvel {
namespace {

struct Export {
    std::vector<DescribedFile> files;
    QString folder;
};

// Gives nothing when the dialog ends without being accepted. `marks[i]` belongs to `files[i]`, so
// the two must keep the same order and length.
std::optional<Export> vibfiledog(const FileStore& store, const std::vector<DescribedFile>& files)
{
    Dialog dialog("vibfiledog", "Сохранение файлов");
    std::vector<Editor*> marks;
    for (const auto& [name, description] : files) {
        // As long as a record's text may be, it would make the window as wide: the box shows its beginning.
        constexpr qsizetype longest = 40;
        const QString shown = description.size() > longest ? description.first(longest) + "…" : description;
        QString caption = shown.isEmpty() ? name : shown + " (" + name + ")";
        // Qt takes a single & in a caption for a shortcut mark, so "R&D.jpg" is passed as
        // "R&&D.jpg". Each box starts ticked.
        marks.push_back(&input(caption.replace('&', "&&"), true));
    }

    Export chosen;
    const auto chooseDestination = [&] {
        // The button can be pressed again after a refusal. Without this, three files gathered
        // before a cancelled folder choice would be gathered a second time, making six.
        chosen.files.clear();
        for (size_t i = 0; i < files.size(); ++i) {
            if (marks[i]->get<bool>())
                chosen.files.push_back(files[i]);
        }
        if (chosen.files.empty()) {
            notice("Отметьте хотя бы один файл");
            return false;
        }
        // A cancelled choice becomes an empty path, which skips the folder check and returns
        // false, so the dialog is not accepted.
        chosen.folder = chooseFolder("Папка для файлов").value_or(QString());
        if (!chosen.folder.isEmpty())
            requireCopyFolder(store, chosen.folder);
        return !chosen.folder.isEmpty();
    };
    const auto markAll = [&](bool marked) {
        for (Editor* mark : marks)
            mark->set(marked);
    };
    dialog.setContent(Group{"Какие файлы сохранить", VBox(Items(marks.begin(), marks.end()))},
                      {button("Отметить все", [&] { markAll(true); }), button("Снять отметки", [&] { markAll(false); }),
                       Stretch{}, dialog.acceptButton("Сохранить в папку…", chooseDestination),
                       dialog.closeButton("Отмена")});
    return dialog.run() ? std::optional(chosen) : std::nullopt;
}

void tellLeftOut(const QString& title, const QString& text, const QStringList& names)
{
    if (!names.isEmpty())
        warn(title, text + "\n" + names.join('\n'));
}

} // namespace

void outputPages(Desk& desk, const Query& rows, const FileField& file, const QString& title, const QString& storedAs)
{
    const FileStore store(desk.pth.path(), file.folder);
    QStringList paths;
    QStringList refused;
    // The empty order replaces whatever order `rows` came with. A row without a name still sends
    // an empty path: one good, one blank and one bad name give two paths and one refused name.
    for (const Row& row : desk.db.rows(rows.orderedBy({}))) {
        const QString name = row.text(file.name);
        if (name.isEmpty())
            paths << QString();
        else if (isBareName(name))
            paths << store.pathOf(name);
        else
            refused << name;
    }
    // Refused names are told only once there is a document; on failure `showPages` has already
    // told the user that none was made.
    if (showPages(desk, title, paths, storedAs))
        tellLeftOut(title, "В документ не вошли файлы с недопустимыми именами:", refused);
}

void savePages(Desk& desk, const Query& rows, const FileField& file, const Field<QString>& description)
{
    std::vector<DescribedFile> files;
    for (const Row& row : desk.db.rows(rows)) {
        if (const QString name = row.text(file.name); !name.isEmpty())
            files.push_back({name, row.text(description)});
    }
    if (files.empty())
        return notice("Нет файлов для сохранения");
    const FileStore store(desk.pth.path(), file.folder);
    const auto chosen = vibfiledog(store, files);
    if (!chosen)
        return;

    QStringList leftOut;
    // The copying fills `leftOut` by reference, so the message has to come after the wait; it
    // stays silent when every file was copied.
    waitFor("Идёт сохранение файлов…", [&] { leftOut = saveCopies(store, chosen->files, chosen->folder); });
    tellLeftOut("Сохранение файлов", "Не удалось сохранить файлы:", leftOut);
}

} // namespace tarvel
