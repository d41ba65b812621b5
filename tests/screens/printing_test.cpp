/*
 * Prints lists of employees to a preview, to a PDF and through the options dialog, and compares
 * the text of the resulting pages. The fixture stores 80 equal records, enough for three pages,
 * and one layout used by all the tests. Printing to a file goes through printToFile, which needs
 * the printer dialog to be the window in front.
 */
#include "data/hr.h"
#include "screens/printing.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "ui/page_view.h"

#include <unistd.h>

namespace tarvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class Printing : public ScreenTest {
protected:
    Printing()
    {
        desk.settings.basaooo1 = "АО «Заря»";
        // One transaction covers all 80 inserts, so they are written together.
        db.transaction([&] {
            for (int number = 1; number <= 80; ++number)
                db.insert(sotr::table,
                          {{sotr::nfam, number}, {sotr::family, "Орлов"}, {sotr::okl, *Money::parse("100,50")}});
        });
    }

    // The INN column is hidden, so a plain print leaves it out, yet the options dialog still
    // offers it. The pay column is summed, which yields the totals line.
    const ListLayout salaries{.name = "salaries",
                              .title = "Оклады",
                              .columns = {{sotr::nfam, "Номер"},
                                          {sotr::family, "Фамилия"},
                                          Column{sotr::inn, "ИНН"}.hidden(),
                                          {sotr::okl, "Оклад"}},
                              .summed = {sotr::okl}};
};

TEST_F(Printing, ListHasItsRowsInOrderAndTheirTotals)
{
    // The descending order puts record 2 before record 1, and two times 100,50 gives the total of
    // 201,00.
    const Query rows = from(sotr::table).where(sotr::nfam <= 2).orderedBy(Order(sotr::nfam).reversed());
    EXPECT_THAT(printedPages(paper::Pages(listReport(desk, salaries, rows))),
                ElementsAre("Оклады АО «Заря», по состоянию на 14.03.2025 Номер Фамилия Оклад 2 Орлов 100,50 "
                            "1 Орлов 100,50 Итого 201,00 Всего записей: 2 Оклады Страница 1 из 1"));
}

TEST_F(Printing, PreviewStepsThroughPagesAtAnyZoom)
{
    user.run([&] { printList(desk, salaries, sotr::table, Destination::Preview); });
    const auto& view = dynamic_cast<PageView&>(user.widget("Страницы отчета"));
    EXPECT_TRUE(user.sees("из 3"));
    EXPECT_FALSE(user.canUse("Предыдущая страница"));

    user.click("Следующая страница");
    user.choose("Масштаб", "Страница целиком");
    EXPECT_EQ(user.text("Страница"), "2");
    // The click takes the keyboard from the zoom box to the pages, so that Page Down turns a page.
    user.click("Страницы отчета");
    user.press(Qt::Key_PageDown);
    EXPECT_EQ(user.text("Страница"), "3");
    EXPECT_FALSE(user.canUse("Следующая страница"));

    user.type("Страница", "1");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.screenName(), "salaries") << "Enter in the page number must not print";
    // The view counts pages from 0, while the box shows them from 1.
    EXPECT_EQ(view.currentPage(), 0);
}

// A file that cannot be opened gives the same empty result as an empty file, so absence has to be
// checked separately.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Points the printer dialog open in front at a file, and accepts it.
void printToFile(Driver& user, const QString& path)
{
    // The cast to a reference throws if the window in front is no dialog. The assertion after it
    // leaves just this helper, and the calling test goes on.
    auto& dialog = dynamic_cast<QDialog&>(user.screen());
    ASSERT_EQ(dialog.objectName(), "printer");
    user.run([&] {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1); // to a file
        dialog.findChild<QLineEdit*>("filename")->setText(path);
        dialog.accept();
    });
}

TEST_F(Printing, PreviewPrintsAfterThePrinterDialog)
{
    // The file called other merely supplies a directory outside the data folder.
    const QString path = QFileInfo(outsideFile("other")).dir().filePath("printed.pdf");
    user.run([&] { printList(desk, salaries, sotr::table, Destination::Preview); });
    user.click("Печать");
    printToFile(user, path);
    // The preview is still open after printing, so its pages can be compared with those in the
    // file.
    EXPECT_EQ(pdfPages(path), printedPages(previewedPages(user)));
}

// At the container, a print to a file would destroy every record of every workstation.
TEST_F(Printing, ToAFileRefusesTheDataFolderAndAsksAgain)
{
    plant(FileStore(folder.path(), Folder::doks), "DOK1.docx", "document");
    const QByteArray container = bytesOf(folder.filePath(containerName));
    // A hard link outside is the stored file itself.
    const QDir away = QFileInfo(outsideFile("other")).dir();
    // A hard link shares the file but not its path, so comparing paths alone would not recognise
    // it. Both names must lie on one file system, or the link fails and the test stops here.
    ASSERT_EQ(
        ::link(QFile::encodeName(folder.filePath("doks/DOK1.docx")), QFile::encodeName(away.filePath("doc.docx"))), 0);
    ASSERT_EQ(::link(QFile::encodeName(folder.filePath(containerName)), QFile::encodeName(away.filePath("db.pdf"))), 0);
    user.run([&] { printList(desk, salaries, sotr::table, Destination::Printer); });
    // The list covers stored files, a name in the photos folder that does not exist yet, and both
    // links from outside.
    for (const QString& inside :
         {folder.filePath(containerName), folder.filePath("doks/DOK1.docx"), folder.filePath("photos/Журнал.pdf"),
          away.filePath("doc.docx"), away.filePath("db.pdf")}) {
        printToFile(user, inside);
        user.answer("лежит в папке данных");
        // The dialog is still in front after a refusal, so the next path is tried in it without
        // starting the print again.
        EXPECT_EQ(user.screenName(), "printer") << inside.toStdString();
    }
    const QString outside = away.filePath("printed.pdf");
    printToFile(user, outside);
    EXPECT_EQ(bytesOf(folder.filePath(containerName)), container);
    EXPECT_EQ(bytesOf(folder.filePath("doks/DOK1.docx")), "document");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("photos/Журнал.pdf")));
    // The same dialog finally accepts an outside path, and the 80 records fill three pages.
    EXPECT_THAT(pdfPages(outside), testing::SizeIs(3));
}

TEST_F(Printing, OptionsPrintTheChosenColumns)
{
    desk.settings.logus7 = true;
    user.run([&] { printJournal(desk, "options", salaries, sotr::table, Destination::Preview); });
    // With no column marked, printing stops at a notice and the options stay open for another
    // choice.
    user.click("Снять все");
    user.click("Печать");
    user.expectNotice("хотя бы одну");

    user.click("ИНН");
    user.click("Оклад");
    user.click("Книжная");
    user.click("Печать");
    // The total covers all 80 records: 80 times 100,50 is 8 040,00. The surname was not marked, so
    // it must not appear.
    EXPECT_THAT(previewedText(user), AllOf(Mentions("ИНН Оклад"), Mentions("Итого 8 040,00"), Not(Mentions("Орлов"))));
    EXPECT_EQ(previewedPages(user).layout().orientation(), QPageLayout::Portrait);
}

} // namespace
} // namespace tarvel
