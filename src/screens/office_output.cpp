#include "screens/office_output.h"

#include "core/error.h"
#include "office/markup.h"
#include "office/pictures.h"
#include "platform/office_programs.h"
#include "screens/background.h"
#include "screens/desk.h"
#include "ui/messages.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace tarvel {
namespace {

using office::Suite;

const QString notMade = "Документ не сформирован.";

/// What the user reads while a document is on its way.
struct Waiting {
    QString openSuite;
    QString microsoft;
};

const Waiting forText{"Запуск OpenOffice.org Writer. Ждите...", "ПОДОЖДИТЕ! Идет формирование данных для WORD"};
const Waiting forWorkbook{"Запуск OpenOffice.org Calc. Ждите...",
                          "ПОДОЖДИТЕ! Идет формирование данных для таблицы EXCEL"};

bool deliver(Suite suite, const Waiting& waiting, const Action& job)
{
    if (suite == Suite::Open && !isOpenSuiteInstalled()) {
        warn("Измените настройки программы", "Пакет OpenOffice.org не установлен на данном компьютере!\n\n" + notMade);
        return false;
    }
    if (suite == Suite::Microsoft)
        notice(waiting.microsoft);
    return attempt([&] {
        try {
            waitFor(suite == Suite::Open ? waiting.openSuite : "Формирование документа…", job);
        } catch (const Error& error) {
            throw Error(notMade + "\n\n" + error.message());
        }
    });
}

QString fileNameFor(QString title)
{
    static const QRegularExpression unsafe(R"([\x00-\x1F/\\:*?"<>|.])");
    // Long enough for a list's title with a full name; a Cyrillic letter takes two of a file name's 255 bytes.
    const QString name = title.replace(unsafe, " ").left(110).simplified();
    return name.isEmpty() ? "Документ" : name;
}

/// Each unsaved result gets a fresh folder that only this user can read. It is left for the system to clear away,
/// because the office program may go on using it after we have ended.
void openUnsaved(Launcher& launcher, Suite suite, const QString& name, const std::function<void(const QString&)>& write)
{
    QTemporaryDir folder(QDir::temp().filePath("tarvel-XXXXXX"));
    if (!folder.isValid())
        throw Error("Не удалось создать временную папку: " + folder.errorString());
    const QString path = folder.filePath(name);
    write(path);
    if (suite == Suite::Open)
        openCopyInSuite(launcher, path);
    else
        openInUsualProgram(launcher, path);
    folder.setAutoRemove(false);
}

/// Where the open suite's document is stored, the user is handed the stored file, or his own copy of it.
enum class Handing { Stored, OwnCopy };

/// Stores a document whose own copy the user has been handed already. The conversion takes seconds, which he need
/// not wait for; a failure is told as any other.
void storeAside(Desk& desk, const office::TemplateFolder& templates, office::Document document, const QString& name)
{
    auto kept = std::make_shared<const office::Document>(std::move(document));
    inBackground(
        &desk.workspace, [templates, kept, name] { return templates.store(*kept, name); }, [](const QString&) {});
}

bool showText(Desk& desk, Suite suite, const QString& title, const DocumentMaker& make, const QString& storedAs,
              Handing handing = Handing::Stored, const Waiting& waiting = forText)
{
    const office::TemplateFolder templates(desk.files(Folder::shabl).templateDoor());
    std::optional<office::Document> toStore;
    const bool shown = deliver(suite, waiting, [&] {
        office::Document document = make(templates);
        const bool stored = suite == Suite::Open && !storedAs.isEmpty();
        if (stored && handing == Handing::Stored)
            return openInSuite(desk.launcher, templates.store(document, storedAs));
        openUnsaved(desk.launcher, suite, fileNameFor(title) + ".docx",
                    [&](const QString& path) { document.save(path); });
        if (stored)
            toStore.emplace(std::move(document));
    });
    if (toStore)
        storeAside(desk, templates, std::move(*toStore), storedAs);
    return shown;
}

} // namespace

Suite officeSuite(const Desk& desk)
{
    return office::suiteOf(desk.settings.oof);
}

bool showDocument(Desk& desk, const QString& title, const DocumentMaker& make, const QString& storedAs)
{
    return showText(desk, officeSuite(desk), title, make, storedAs);
}

bool showOwnDocument(Desk& desk, const QString& title, const DocumentMaker& make, const QString& storedAs,
                     const QString& wordNotice)
{
    const Waiting waiting{forText.openSuite, wordNotice.isEmpty() ? forText.microsoft : wordNotice};
    return showText(desk, officeSuite(desk), title, make, storedAs, Handing::OwnCopy, waiting);
}

bool showInWordProcessor(Desk& desk, const QString& title, const DocumentMaker& make)
{
    return showText(desk, Suite::Microsoft, title, make, {});
}

bool showLines(Desk& desk, const office::LabelledLines& lines)
{
    return showLines(desk, [&lines] { return lines; });
}

bool showLines(Desk& desk, const std::function<office::LabelledLines()>& read)
{
    const Suite suite = officeSuite(desk);
    // The heading names the unsaved file and the stored name says where it goes, both once the document is made.
    QString heading;
    QString storedAs;
    const auto make = [&](const office::TemplateFolder& templates) {
        const office::LabelledLines lines = read();
        heading = lines.heading;
        storedAs = lines.storedAs;
        return compose(lines, suite, templates);
    };
    return showDocument(desk, heading, make, storedAs);
}

DocumentMaker filledTemplate(const QString& name, const office::FieldValues& values)
{
    return [name, values](const office::TemplateFolder& templates) {
        office::Document document = templates.open(name);
        document.fill(values);
        return document;
    };
}

DocumentMaker filledText(const QString& markup, const office::FieldValues& values)
{
    return [markup, values](const office::TemplateFolder&) {
        office::Document document = office::fromMarkup(markup);
        document.fill(values);
        return document;
    };
}

DocumentMaker filledNumbered(const QString& name, const office::NumberedValues& values, Suite suite)
{
    return [name, values, suite](const office::TemplateFolder& templates) {
        office::Document document = templates.open(name);
        document.fillNumbered(values, suite);
        return document;
    };
}

bool showFilledTemplate(Desk& desk, const QString& title, const QString& name, const office::FieldValues& values)
{
    return showDocument(desk, title, filledTemplate(name, values));
}

bool showFilledText(Desk& desk, const QString& title, const QString& markup, const office::FieldValues& values)
{
    return showDocument(desk, title, filledText(markup, values));
}

bool showPages(Desk& desk, const QString& title, const QStringList& paths, const QString& storedAs)
{
    const Suite suite = officeSuite(desk);
    QStringList leftOut;
    const bool shown = showDocument(
        desk, title,
        [&](const office::TemplateFolder& templates) {
            office::Document document =
                suite == Suite::Open ? templates.open(office::blankTemplate) : office::Document();
            leftOut = appendPages(document, paths, suite);
            return document;
        },
        storedAs);
    if (shown && !leftOut.isEmpty())
        warn(title, "В документ не вошли файлы, которые не удалось прочитать:\n" + leftOut.join('\n'));
    return shown;
}

bool showWorkbook(Desk& desk, const office::Sheet& sheet)
{
    return showWorkbook(desk, sheet, [&sheet](const auto& put) {
        for (const office::SheetRow& row : sheet.rows)
            put(row);
    });
}

bool showWorkbook(Desk& desk, const office::Sheet& head, const office::SheetRows& rows)
{
    const Suite suite = officeSuite(desk);
    return deliver(suite, forWorkbook, [&] {
        openUnsaved(desk.launcher, suite, fileNameFor(head.title) + ".xlsx",
                    [&](const QString& path) { writeWorkbook(head, rows, suite, path); });
    });
}

} // namespace tarvel
