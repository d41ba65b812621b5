/*
 * Leads a person through backing up the data folder and through restoring it. Both flows close the
 * workspace's windows first, ask for a folder through one shared prompt, and run the long work
 * behind a progress window. A JobUnderWay lives beside that work, so that an end of the run in its
 * middle can name what was left undone. The restore also asks for consent between the check and
 * the work, and closes the main window when done.
 */
#include "app/backup_screens.h"

#include "app/backup.h"
#include "app/end_of_run.h"
#include "app/restore.h"
#include "core/error.h"
#include "core/text.h"
#include "platform/folders.h"
#include "ui/dialog.h"
#include "ui/editor.h"

#include <QLabel>

namespace tarvel::app {

namespace {

struct FolderPrompt {
    QString name;
    QString title;
    QString explanation;
    QString acceptCaption;
    /// Throws to keep the prompt open.
    std::function<void(const QDir&)> check;
};

// Returns the folder only after `check` has let it through, and nothing on cancel. The check runs
// from the accept button, so even a long examination happens while the dialog is still up.
std::optional<QDir> askFolder(const FolderPrompt& prompt)
{
    Dialog dialog(prompt.name, prompt.title);
    Editor& path = input("Папка");
    const auto browse = [&] {
        if (const auto chosen = chooseFolder(prompt.title))
            path.set(QDir::toNativeSeparators(*chosen));
    };
    // Worked out anew from the box at each call, so a typed path and a browsed one are treated
    // alike: " /mnt/disk/../usb/ " becomes /mnt/usb.
    const auto folder = [&] { return QDir(QDir::cleanPath(path.get<QString>().trimmed())); };
    const auto isUsable = [&] {
        // An empty box gives QDir's current folder, which exists; it is isAbsolute() that turns it
        // away.
        if (!folder().isAbsolute() || !folder().exists()) {
            notice("Укажите существующую папку");
            return false;
        }
        prompt.check(folder());
        return true;
    };
    path.beside(button("Обзор…", browse).withIcon("folder2-open"));
    dialog.setContent(VBox{Form{{path}}, hint(prompt.explanation)},
                      {dialog.acceptButton(prompt.acceptCaption, isUsable), dialog.closeButton("Отмена")});
    dialog.setPreferredSize(620);
    return dialog.run() ? std::optional(folder()) : std::nullopt;
}

std::optional<QDir> pred4(const QDir& data)
{
    return askFolder({
        .name = "pred4",
        .title = "Резервное копирование базы",
        .explanation = "База данных и все файлы будут скопированы в папку vmbackup внутри выбранной. Прежняя копия "
                       "заменяется, только когда новая готова и проверена. Лучше выбрать папку на другом диске.",
        .acceptCaption = "Создать копию",
        .check = [&data](const QDir& destination) { checkDestination(data, destination); },
    });
}

std::optional<Restorable> askSource(const QDir& data)
{
    Restorable source;
    // Examining fills `source` as a side effect, so the folder that askFolder() returns serves
    // only as a yes or no. After a refusal and a second choice, `source` is what the last
    // successful examine() returned.
    const auto examineChosen = [&](const QDir& chosen) {
        waitFor("Идёт проверка копии", [&](const Progress& progress) { source = examine(data, chosen, progress); });
    };
    const FolderPrompt prompt{
        .name = "za00",
        .title = "Загрузка из резервной копии/предыдущей версии",
        .explanation = "Выберите папку vmbackup или папку данных предыдущей версии. Сначала она будет проверена; "
                       "данные заменяются только после Вашего подтверждения.",
        .acceptCaption = "Проверить",
        .check = examineChosen,
    };
    return askFolder(prompt) ? std::optional(source) : std::nullopt;
}

QString restoreQuestion(const Restorable& source)
{
    const QString found = source.isBackup ? "Резервная копия от %1 проверена и цела."
                                          : "База данных от %1 цела. Это не резервная копия, а папка данных: "
                                            "все ли файлы в ней на месте, проверить нельзя.";
    return found.arg(source.inventory.made.toString("dd.MM.yyyy HH:mm"))
           + "\n\nВсе записи, файлы, пользователи и настройки будут заменены, а нынешние сохранены в отдельной папке. "
             "На других рабочих местах программу нужно закрыть.\n\nВосстановить данные?";
}

/// Only the first few, so that the message fits on the screen.
QString missingFiles(const QStringList& missing)
{
    if (missing.isEmpty())
        return {};
    constexpr int shown = 10;
    QString text = "\n\nФайлов, названных в восстановленных записях, нет ни в копии, ни в папке данных: "
                   + digits(missing.size()) + ".";
    // first() demands a count within the list, hence the minimum. With 13 missing files ten are
    // listed and the last line says 3 more; with exactly 10 that line is left out.
    for (const QString& file : missing.first(std::min<qsizetype>(missing.size(), shown)))
        text += "\n" + QDir::toNativeSeparators(file);
    if (missing.size() > shown)
        text += "\n… и ещё " + digits(missing.size() - shown) + ".";
    return text;
}

} // namespace

void arh0(Desk& desk)
{
    if (!desk.workspace.closeAll())
        return;
    const std::optional<QDir> destination = pred4(desk.pth);
    if (!destination)
        return;

    notice("Начато архивирование базы в папку \\vmbackup\\");
    const QString notMade = "Резервная копия не создана. Прежняя копия, если она была, не изменена.";
    const JobUnderWay copying(
        {.window = "Резервное копирование базы", .why = notMade + " Программа закрыта до конца копирования."});
    try {
        waitFor("Идёт резервное копирование",
                [&](const Progress& progress) { makeBackup(desk.pth, *destination, desk.clock, progress); });
    } catch (const Error& error) {
        // `copying` is told before the throw, which leaves the function and destroys it. The
        // caller gets the same words: first that the earlier copy stands, then the cause.
        const Error told(notMade + "\n\n" + error.message());
        copying.failed(told.message());
        throw told;
    }
    notice("Архивирование базы завершено!", 2);
}

void za00(Desk& desk)
{
    if (!desk.workspace.closeAll())
        return;
    const QString title = "Восстановление данных";
    const std::optional<Restorable> source = askSource(desk.pth);
    if (!source || !ask(title, restoreQuestion(*source)))
        return;

    Restored done;
    // Cut short, it leaves its folders for the next start to clear, and the data as they were or partly restored.
    const JobUnderWay restoring({.window = title,
                                 .why = "Восстановление не завершено: программа закрыта до его конца. "
                                        "Запустите её и повторите восстановление."});
    try {
        waitFor("Идёт восстановление данных",
                [&](const Progress& progress) { done = restore(desk.pth, *source, desk.clock, progress); });
    } catch (const Error& error) {
        restoring.failed(error.message());
        throw;
    }
    // Reached only once restore() has succeeded: after a failure, what is pending still belongs to
    // this run's own file. It must also precede close(), since endRun() would otherwise write the
    // pending edits and the farewell into the restored database.
    replacedByRestore();
    inform(title, "Данные восстановлены. Прежние сохранены в папке " + shownPath(done.safetyCopy) + "."
                      + missingFiles(done.missing)
                      + "\n\nПрограмма будет закрыта. Запустите её заново здесь и на других рабочих местах.");
    desk.workspace.window()->close();
}

} // namespace tarvel::app
