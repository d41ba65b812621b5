/*
 * Builds documents from labelled lines, markup, tables and page pictures, saves them, and reads
 * the results back through the office suite to compare texts, type and paragraph styles. Templates
 * live in the "shabl" folder of a temporary directory, which the fixture shares with the saved
 * files. Further tests cover the conversions themselves: running out of time, a suite that
 * crashes, and one kept running for several documents. The crash tests put a script named soffice
 * first in PATH instead of the real suite.
 */
#include "core/error.h"
#include "office/labelled_lines.h"
#include "office/markup.h"
#include "office/package.h"
#include "office/pictures.h"
#include "platform/office_programs.h"
#include "platform/scan_file.h"
#include "support/child_process.h"
#include "support/documents.h"
#include "support/printing.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvel::office {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Documents : public testing::Test {
protected:
    Documents() { QDir(folder.path()).mkdir("shabl"); }

    QString inShabl(const QString& name) const { return folder.filePath("shabl/" + name); }

    // The default name is reused, so a second call without a name overwrites the file that the
    // first path points to.
    QString saved(const Document& document, const QString& name = "result.docx") const
    {
        document.save(folder.filePath(name));
        return folder.filePath(name);
    }

    // Uses EXPECT because ASSERT cannot leave a function that returns a value; an unreadable file
    // fails the test and gives empty bytes.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    /// Each paragraph but a record's last goes with the next, so a page breaks only between records.
    static void keepsEachRecordTogether(const std::vector<Shown>& shown)
    {
        ASSERT_EQ(shown.size(), 7u);
        for (size_t at = 0; at < shown.size(); ++at)
            EXPECT_EQ(shown[at].style.value("fo:keep-with-next") == "always", at != 3 && at != 6) << at;
    }

    // Must stand before `templates`, whose initialiser asks for this path.
    QTemporaryDir folder;
    TemplateFolder templates{TemplateDoor(folder.path(), {})}; // no row names a file of the folder
    // The first value has outer blanks and a control character, which must vanish, and characters
    // special to XML, which must survive. The blanks inside the labels are kept, and an empty date
    // is printed as blanks between its dots, as the expected lines below show.
    LabelledLines list{
        .heading = "Журнал",
        .blocks = {{labelled("Кому:   ", "  ООО «Рога & <Копыта>»\x01 "), labelled("По ", Date())},
                   {labelled("         2. №", 17), labelled("С ", Date(2025, 3, 4))}},
    };
    QStringList listed{"Журнал",      "", "Кому:   ООО «Рога & <Копыта>»", "По   .  .    ", "", "         2. №17",
                       "С 04.03.2025"};
};

TEST_F(Documents, AListIsStoredAsWord97InNormalType)
{
    // A file of that name already exists, as after an earlier run, and has to be replaced.
    writeWhole(inShabl("jdov.doc"), "the run before");
    const QString path = templates.store(compose(list, Suite::Open, templates), "jdov.doc");

    EXPECT_EQ(path, inShabl("jdov.doc"));
    // These bytes open a compound file, the container of Word 97 documents, so a docx merely named
    // .doc would fail.
    EXPECT_TRUE(contentOf(path).startsWith("\xD0\xCF\x11\xE0"));
    const std::vector<Shown> shown = paragraphsInSuite(path);
    ASSERT_EQ(textsOf(shown), listed);
    EXPECT_EQ(shown[0].type, "Times New Roman 16pt");
    EXPECT_EQ(shown[2].type, "Times New Roman 12pt");
    keepsEachRecordTogether(shown);
    // Hidden files are listed too, so a temporary or lock file left behind would be seen. Besides
    // the result only the template remains, which was put there on the way.
    EXPECT_THAT(QDir(inShabl("")).entryList(QDir::Files | QDir::Hidden), ElementsAre("jdov.doc", "shvx0.docx"));
}

TEST_F(Documents, AListForTheWordProcessorIsBoldAndNeedsNoTemplate)
{
    const QString path = saved(compose(list, Suite::Microsoft, templates));

    const std::vector<Shown> shown = paragraphsInSuite(path);
    EXPECT_EQ(textsOf(shown), listed);
    // Read a second time straight from the saved file, without the suite in between.
    EXPECT_EQ(paragraphsOf(path), listed);
    for (const Shown& paragraph : shown)
        EXPECT_EQ(paragraph.type, "Times New Roman Cyr 14pt bold");
    keepsEachRecordTogether(shown);
    // With this suite no template is installed, so the folder is still empty.
    EXPECT_TRUE(QDir(inShabl("")).isEmpty());
}

// Tying all lines of such a block together would ask for more room than a page has. Only the blank
// line is tied to the block's first line, so the text starts under its heading and may break
// anywhere later.
TEST_F(Documents, ABlockLongerThanAPageGoesOnFromTheHeadingsPage)
{
    // The single block starts empty and is filled by the loop. With the heading and the blank
    // line, 51 lines make 53 paragraphs.
    LabelledLines card{.heading = "Карточка иска", .blocks = {QStringList()}};
    for (int line = 1; line <= 51; ++line)
        card.blocks.back() += labelled("Строка ", line);

    const std::vector<Shown> shown = paragraphsInSuite(saved(compose(card, Suite::Open, templates)));
    ASSERT_EQ(shown.size(), 53u);
    EXPECT_EQ(shown[1].style.value("fo:keep-with-next"), "always") << "the empty line stays with the first";
    for (size_t at = 2; at < shown.size(); ++at)
        EXPECT_NE(shown[at].style.value("fo:keep-with-next"), "always") << at;
}

TEST_F(Documents, MarkupGivesHeadingsTablesAndFields)
{
    // "@size 14" lasts until the bare "@size", and "@table" with widths until the bare one.
    // "{дата}" must find the field "Дата" in spite of its case. "@почта" is no command and stays
    // text, as do "{}" and a lone "@".
    Document document = fromMarkup("@size 14\r\n# Договор № {Номер}\n@size\n"
                                   "@table 70 30 lined\n| {Город} | > {дата} |\n| целиком |\n@table\n| вторая |\n"
                                   "**{Сторона}** обязуется: {Предмет}; {Неизвестное} пусто, {} и @ остаются.\n"
                                   "@почта\n> Подпись\n");
    // Values are put in as plain text: the asterisks and the "{Город}" inside "Сторона" appear
    // literally and are not filled again. The line break in "Предмет" does start a new paragraph,
    // and a field without a value, "{Неизвестное}", becomes empty.
    document.fill(
        {{"Номер", "7/1"}, {"Город", "Тверь"}, {"Дата", ""}, {"Сторона", "**{Город}**"}, {"Предмет", "а)\r\nб)"}});

    const std::vector<Shown> shown = paragraphsInSuite(saved(document));
    ASSERT_THAT(textsOf(shown),
                ElementsAre("Договор № 7/1", "Тверь", "", "целиком", "", "вторая", "**{Город}** обязуется: а)",
                            "б);  пусто, {} и @ остаются.", "@почта", "Подпись"));
    EXPECT_EQ(shown[0].type, "Times New Roman 14pt bold");
    EXPECT_EQ(shown[0].style["fo:text-align"], "center");
    EXPECT_EQ(shown[2].style["fo:text-align"], "end");
    EXPECT_EQ(shown[6].type, "Times New Roman 12pt bold");
    EXPECT_EQ(shown[7].style["fo:text-align"], "justify");
}

TEST_F(Documents, ATableCellTakesItsLookFromItsRowColumnAndTableAndKeepsItsParagraphs)
{
    Document document;
    // The nearest setting wins, from cell over row and column to table. The header is Arial from
    // the table, 9pt bold from its row and right-aligned in the second column; the merged cell is
    // 8pt and not bold against its bold row. Line breaks in a cell make paragraphs, so
    // "Должность\n" has an empty second one.
    document.append(
        tabular::Table{.columns = {{.share = 1}, {.share = 1, .look = {.align = Align::Right}}},
                       .rows = {tabular::row({"Должность\n", "Подпись"}, {.size = 9, .bold = true}),
                                {.cells = {{.text = "один\r\nдва", .across = 2, .look = {.size = 8, .bold = false}}},
                                 .look = {.bold = true}}},
                       .look = {.family = "Arial"}});

    const std::vector<Shown> shown = paragraphsInSuite(saved(document));
    ASSERT_THAT(textsOf(shown), ElementsAre("Должность", "", "Подпись", "один", "два", ""));
    EXPECT_EQ(shown[1].type, "Arial 9pt bold");
    EXPECT_EQ(shown[2].style["fo:text-align"], "end");
    EXPECT_EQ(shown[3].style["fo:text-align"], "start");
    EXPECT_EQ(shown[4].type, "Arial 8pt");
}

TEST_F(Documents, ATemplateStillFillsAfterTheSuiteHasSavedIt)
{
    // Saved outside "shabl", so that opening the template can find only the converted copy.
    const QString original = saved(fromMarkup("**{Кому}** из {Город}\n| Подпись | {Кому} |\nКонец"), "form.docx");
    // The suite's own format, as a user of the suite saves his templates.
    for (const OfficeFormat format : {OfficeFormat::Docx, OfficeFormat::Word97, OfficeFormat::Text}) {
        const QString resaved = convertDocument(original, format, inShabl(""));
        // Asked for with a capital letter and the extension .dot, although the folder holds "form"
        // in another format.
        Document document = templates.open("Form.dot");
        document.fill({{"Кому", "Иванову"}, {"Город", "Твери"}});

        const QString path = saved(document);
        EXPECT_THAT(paragraphsOf(path), ElementsAre("Иванову из Твери", "Подпись", "Иванову", "Конец"))
            << qPrintable(resaved);
        EXPECT_EQ(paragraphsInSuite(path).at(0).type, "Times New Roman 12pt bold");
        // Removed so that the next round cannot open the copy of the previous format.
        QFile::remove(resaved);
    }
}

TEST_F(Documents, ATemplateOfTheUsersOwnIsKeptAndUsed)
{
    Package own = readPackage(saved(fromMarkup("^ Наш бланк")));
    // Changes the declared type of the main part from document to template, which is what sets a
    // .dotx apart from a .docx.
    own["[Content_Types].xml"].replace("document.main", "template.main");
    writePackage(own, inShabl("shvx0.dotx"));

    // The user's shvx0.dotx counts as the template, so no shvx0.docx may be put beside it.
    templates.install();
    const QString path = saved(compose({.heading = "Журнал"}, Suite::Open, templates));

    EXPECT_FALSE(QFile::exists(inShabl("shvx0.docx")));
    EXPECT_THAT(paragraphsOf(path), ElementsAre("Наш бланк", "Журнал"));
    // What is saved from a template must be declared an ordinary document again.
    EXPECT_FALSE(readPackage(path)["[Content_Types].xml"].contains("template.main"));
}

TEST_F(Documents, AMissingOrBrokenTemplateIsNamed)
{
    // The files fail in different ways: one is no package, one cannot be read as a document, and
    // the third is a package whose XML breaks off.
    writeWhole(inShabl("shvx0.docx"), "not a package");
    writeWhole(inShabl("old.dot"), "not a document");
    writePackage({{"word/document.xml", "<w:document"}}, inShabl("cut.docx"));
    // A readable document that does exist above the folder, so the error for "../outside" comes
    // from the path and not from a missing file.
    saved(Document(), "outside.docx");

    for (const char* name : {"shvx0", "old", "cut", "absent", "../outside"})
        EXPECT_THAT([&] { templates.open(name); }, ThrowsMessage<Error>(HasSubstr(name)));
    // A broken template is reported but left as it was, not replaced by a new one.
    EXPECT_EQ(contentOf(inShabl("shvx0.docx")), "not a package");
}

TEST_F(Documents, AConversionThatTakesTooLongIsEnded)
{
    // One millisecond is far less than the suite needs to start, so the time limit is what ends
    // the conversion.
    EXPECT_THAT(
        [&] { convertDocument(saved(Document()), OfficeFormat::Word97, folder.path(), std::chrono::milliseconds(1)); },
        ThrowsMessage<Error>(HasSubstr("не ответил вовремя")));
}

/// A suite that crashes on its first `crashes` starts, and afterwards converts by making a copy of the file.
class CrashingSuite {
public:
    explicit CrashingSuite(int crashes)
    {
        QFile script(folder.filePath("soffice"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // Each start adds a line to `starts`, and while the count is at most `crashes` the script
        // kills itself. With 1, the first start dies and the second makes the copy. The loop drops
        // arguments until one is left, the file, and notes the folder after --outdir. The result
        // is named .doc whatever format is asked for, so it suits Word97 conversions. The "%." in
        // the script is no place marker and passes through arg() unchanged.
        script.write(QString(R"sh(#!/bin/sh
starts="$(dirname "$0")/starts"
echo >> "$starts"
[ "$(wc -l < "$starts")" -le %1 ] && kill -ABRT $$
while [ $# -gt 1 ]; do [ "$1" = --outdir ] && out=$2; shift; done
name=$(basename "$1")
cp "$1" "$out/${name%.*}.doc"
)sh")
                         .arg(crashes)
                         .toUtf8());
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        // The old PATH stays behind the script's folder, as the script itself needs tools such as
        // wc and cp.
        qputenv("PATH", folder.path().toUtf8() + ':' + path);
    }
    ~CrashingSuite() { qputenv("PATH", path); }

    // One line stands for one start. Before the first start the file does not exist, which reads
    // as empty and gives 0.
    int starts() const { return int(contentOf(folder.filePath("starts")).count('\n')); }

private:
    // Unlike the helper of the fixture, this one accepts a missing file without failing the test.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // Remembers PATH before the constructor body changes it, for the destructor to put back.
    const QByteArray path = qgetenv("PATH");
};

TEST_F(Documents, ASuiteThatCrashesOnItsFirstStartIsStartedOnceMore)
{
    {
        // The inner scope ends this suite, and with it its PATH, before the second one is set up.
        const CrashingSuite suite(1);
        const QString copy = convertDocument(saved(Document()), OfficeFormat::Word97, folder.path());
        EXPECT_EQ(contentOf(copy), contentOf(folder.filePath("result.docx")));
        EXPECT_EQ(suite.starts(), 2);
    }
    // Two crashes use up both starts: there is no third attempt, and the error names the file.
    const CrashingSuite suite(2);
    EXPECT_THAT([&] { convertDocument(saved(Document()), OfficeFormat::Word97, folder.path()); },
                ThrowsMessage<Error>(HasSubstr("не смог преобразовать файл result.docx")));
    EXPECT_EQ(suite.starts(), 2);
}

TEST_F(Documents, AKeptSuiteConvertsOneDocumentAfterAnotherAndConversionsGoOnWithoutIt)
{
    const Document document = compose(list, Suite::Open, templates);
    {
        // While this object lives, the conversions must leave its suite running; after the scope
        // the same call has to work without it.
        const KeptSuite kept;
        ASSERT_TRUE(kept.isRunning());
        for (const char* name : {"jdov.doc", "jdov2.doc"})
            EXPECT_EQ(textsOf(paragraphsInSuite(templates.store(document, name))), listed) << name;
        EXPECT_TRUE(kept.isRunning()) << "a suite handed a conversion ends with it";
    }
    EXPECT_EQ(textsOf(paragraphsInSuite(templates.store(document, "jdov3.doc"))), listed);
}

TEST_F(Documents, AKeptSuiteEndsWithItsOwnerEvenWhenTheOwnerIsKilled)
{
    // Whoever runs the owner, as the test runner does, waits until its output closes; a suite left running held it.
    int output[2];
    // `output` is inherited by the suite and closes when the last process holding it ends. `ready`
    // tells the test that the suite has been started.
    int ready[2];
    ASSERT_EQ(pipe(output), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t owner = inChildProcess([&] {
        // Done before the suite starts, so that it inherits the pipe as its error output.
        dup2(output[1], STDERR_FILENO);
        const KeptSuite kept;
        const char running = kept.isRunning() ? 'y' : 'n';
        (void)!write(ready[1], &running, 1);
        // Keeps the owner alive until it is killed, so the destructor of `kept` never gets to run.
        pause();
    });
    // The test must give up its own writing ends, or the pipes would never report their end.
    close(output[1]);
    close(ready[1]);
    char running = 0;
    ASSERT_EQ(read(ready[0], &running, 1), 1);
    close(ready[0]);
    EXPECT_EQ(running, 'y');

    // SIGKILL cannot be caught, so the owner has no chance to stop the suite itself.
    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    pollfd closing{.fd = output[0], .events = POLLIN};
    char skipped[4096];
    const QDeadlineTimer patience(std::chrono::seconds(60));
    bool closed = false;
    // Anything the suite printed is read and dropped; a read of 0 bytes means that no process
    // holds the pipe any longer. One deadline of 60 seconds covers all rounds, and when it runs
    // out poll() returns 0 and `closed` stays false.
    while (!closed && poll(&closing, 1, int(patience.remainingTime())) > 0)
        closed = read(output[0], skipped, sizeof skipped) == 0;
    close(output[0]);
    EXPECT_TRUE(closed) << "the suite outlived its owner";
}

TEST_F(Documents, PagesComeFromPicturesTiffAndPdfAndUnreadableFilesAreNamed)
{
    QImage photo(4000, 1000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    photo.save(folder.filePath("wide.jpg"));
    {
        // The painter begins the first page and newPage() adds the second. The block ends both
        // objects, which completes the file before it is read.
        QPdfWriter pdf(folder.filePath("two.pdf"));
        QPainter painter(&pdf);
        pdf.newPage();
    }
    const std::unique_ptr<ScanFile> scan = ScanFile::create(ScanOutput::AllPagesTiff);
    for (int page = 0; page < 2; ++page)
        scan->add(photo.scaled(2000, 3000).convertToFormat(QImage::Format_Grayscale8));
    writeWhole(folder.filePath("two.tif"), scan->finish());
    writeWhole(folder.filePath("text.jpg"), "no picture");
    QStringList paths;
    // One picture, two PDF pages and two TIFF pages make the five expected below. The missing file
    // and the false picture stand between them, so the pages after a failure must still be added.
    for (const char* name : {"gone.tif", "wide.jpg", "text.jpg", "two.pdf", "two.tif"})
        paths += folder.filePath(name);

    Document document;
    EXPECT_THAT(appendPages(document, paths, Suite::Open), ElementsAre("gone.tif", "text.jpg"));

    // The flat format keeps each picture inside the XML as a binary-data element, so counting the
    // tags counts the pages.
    const QByteArray flat = contentOf(convertDocument(saved(document), OfficeFormat::FlatText, folder.path()));
    EXPECT_EQ(flat.count("<office:binary-data>"), 5);
    EXPECT_EQ(picturesOf(convertDocument(saved(document), OfficeFormat::Pdf, folder.path())).size(), 5U);
}

} // namespace
} // namespace tarvel::office
