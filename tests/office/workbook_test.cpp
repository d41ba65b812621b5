/*
 * Writes one small sheet in the layout of each of two office programs and reads the cells back.
 * The tests change the fixture's `sheet` and then write it, so each file shows the sheet as it was
 * at that call. Cells are read through the suite for type, spans and borders, or straight from the
 * file where their content is enough; print settings are looked up in the worksheet's XML.
 */
#include "office/workbook.h"

#include "core/error.h"
#include "office/package.h"
#include "support/documents.h"
#include "support/printing.h"

#include <QTemporaryDir>

namespace tarvel::office {
namespace {

class Workbooks : public testing::Test {
protected:
    // Both layouts go to the same path, so a file must be read before the next one is written.
    QString written(Suite suite) const
    {
        const QString path = folder.filePath("Журнал.xlsx");
        writeWorkbook(sheet, suite, path);
        return path;
    }

    QTemporaryDir folder;
    // The values are ones a spreadsheet might misread: "12/5" as a date, "=1+1" as a formula, the
    // last as markup. The title has a colon, a slash and more than 31 characters, none of which a
    // worksheet's name may have. Of the first column's two captions, the open suite's layout shows
    // the second and the other layout the first.
    Sheet sheet{
        .title = "Журнал договоров: доходные/расходные за год",
        .columns = {{"№ договора", "Номер договора"}, {"Сумма"}},
        .rows = {{"12/5", Money::fromRoubles(1500)}, {"=1+1", Money::fromKopecks(-5)}, {"<r>007 &</r>", Money()}},
    };
};

TEST_F(Workbooks, TheOpenSuiteGetsAMergedTitleAndATableFromRowThree)
{
    const QMap<QString, Shown> cells = cellsInSuite(written(Suite::Open));

    // The keys come sorted, so one string pins exactly which cells exist: the title in row 1, the
    // captions in row 3 and the data from row 4.
    EXPECT_EQ(cells.keys().join(' '), "A1 A3 A4 A5 A6 B3 B4 B5 B6");
    EXPECT_EQ(cells["A1"].text, sheet.title);
    EXPECT_EQ(cells["A1"].type, "Arial 11pt bold");
    // Six columns by default, though the table has only two.
    EXPECT_EQ(cells["A1"].style["table:number-columns-spanned"], "6");
    EXPECT_EQ(cells["A3"].text, "Номер договора");
    EXPECT_EQ(cells["B3"].text, "Сумма");
    EXPECT_EQ(cells["A4"].text, "12/5");
    EXPECT_EQ(cells["A4"].type, "Arial 9pt");
    EXPECT_TRUE(cells["A4"].style["fo:border"].contains("solid"));
    // Still the typed text; taken as a formula it would read 2.
    EXPECT_EQ(cells["A5"].text, "=1+1");
    EXPECT_EQ(cells["A6"].text, "<r>007 &</r>");
    EXPECT_EQ(cells["B4"].text, "1500.00");
    EXPECT_EQ(cells["B4"].style["office:value-type"], "float");
    EXPECT_EQ(cells["B5"].text, "-0.05");
    EXPECT_EQ(cells["B6"].text, "0.00");
}

TEST_F(Workbooks, TheSpreadsheetProgramGetsATableFromRowFiveWithABlankBeforeTexts)
{
    const QString path = written(Suite::Microsoft);
    const QMap<QString, Shown> cells = cellsInSuite(path);

    EXPECT_EQ(cells.keys().join(' '), "A5 A6 A7 A8 B2 B5 B6 B7 B8");
    // The file itself and the suite must agree on which cells there are.
    EXPECT_EQ(cellsOf(path).keys(), cells.keys());
    EXPECT_EQ(cells["B2"].type, "Arial 14pt bold");
    EXPECT_EQ(cells["A5"].text, "№ договора");
    EXPECT_EQ(cells["A5"].type, "Arial 9pt bold");
    // The text gets a blank in front of it; the sum in B6 stays as it is.
    EXPECT_EQ(cells["A6"].text, " 12/5");
    EXPECT_EQ(cells["A6"].type, "Arial 8pt");
    EXPECT_EQ(cells["B6"].text, "1500.00");
}

TEST_F(Workbooks, OnlyTheSpreadsheetProgramPrintsAtTheZoomAsked)
{
    const auto pageSetup = [this](Suite suite) {
        const QString xml = QString::fromUtf8(readPackage(written(suite)).value("xl/worksheets/sheet1.xml"));
        // Gives the attributes of the element, or an empty string if there is none. Each call
        // writes the workbook anew, so a zoom set between calls takes effect.
        const qsizetype start = xml.indexOf("<pageSetup");
        return start < 0 ? QString() : xml.mid(start, xml.indexOf("/>", start) - start);
    };
    EXPECT_FALSE(pageSetup(Suite::Microsoft).contains("scale="));
    // Without a zoom, a journal of many columns is fitted to the page's width, not cut over several pages.
    EXPECT_TRUE(pageSetup(Suite::Microsoft).contains("fitToHeight=\"0\"")) << pageSetup(Suite::Microsoft).toStdString();
    sheet.printZoom = 75;
    EXPECT_TRUE(pageSetup(Suite::Microsoft).contains("scale=\"75\"")) << pageSetup(Suite::Microsoft).toStdString();
    // A zoom replaces the fitting to the page's width; the two are not written together.
    EXPECT_FALSE(pageSetup(Suite::Microsoft).contains("fitTo"));
    EXPECT_TRUE(pageSetup(Suite::Microsoft).contains("landscape"));
    EXPECT_FALSE(pageSetup(Suite::Open).contains("scale="));
}

TEST_F(Workbooks, ATotalStandsTwoRowsUnderTheLastAndTheTitleSpansAsAsked)
{
    sheet.total = " Всего:   3";
    // The column counts from 0, so 1 is column B.
    sheet.totalColumn = 1;
    sheet.titleSpan = 2;
    sheet.columns[0].openWidth = 30;
    const QMap<QString, QString> open = cellsOf(written(Suite::Open));
    EXPECT_EQ(open["B8"], " Всего:   3"); // rows 4 to 6, then one left empty
    EXPECT_EQ(cellsInSuite(written(Suite::Open))["A1"].style["table:number-columns-spanned"], "2");
    EXPECT_EQ(cellsOf(written(Suite::Microsoft))["B10"], " Всего:   3"); // rows 6 to 8
    sheet.rows.clear();
    // With no rows the caption row counts as the last: 3 + 2 = 5.
    EXPECT_EQ(cellsOf(written(Suite::Open))["B5"], " Всего:   3");
}

TEST_F(Workbooks, ATextTooLongForACellIsCutAndAnUnwritablePathIsAnError)
{
    // A spreadsheet cell holds at most 32,767 characters.
    sheet.rows[0][0] = QString(40'000, u'ж');
    EXPECT_EQ(cellsOf(written(Suite::Microsoft))["A6"].size(), 32'767);

    // The missing folder is not created; the writer throws instead.
    EXPECT_THROW(writeWorkbook(sheet, Suite::Open, folder.filePath("absent/x.xlsx")), Error);
}

} // namespace
} // namespace tarvel::office
