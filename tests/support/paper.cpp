/*
 * Turns report pages into plain text by printing them to a PDF and reading that back with
 * `pdftotext`, so tests check what would reach the paper.
 */
#include "support/paper.h"

#include "support/driver.h"
#include "ui/page_view.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvel {

void savePdf(const paper::Pages& pages, const QString& path)
{
    QPdfWriter writer(path);
    // Set before printing, as the first page takes its size when painting begins.
    writer.setPageLayout(pages.layout());
    pages.print(writer);
}

QStringList pdfPages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    reader.waitForFinished(-1);
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();

    // `pdftotext` ends each page with a form feed, so two pages split into three pieces, the last
    // one empty and removed below. `simplified` then reduces the layout's spacing: "Total    5"
    // becomes "Total 5".
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QStringList printedPages(const paper::Pages& pages)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    savePdf(pages, path);
    return pdfPages(path);
}

const paper::Pages& previewedPages(const Driver& user)
{
    // Casting to a reference throws `std::bad_cast` if the widget found is of another type.
    return dynamic_cast<const PageView&>(user.widget("Страницы отчета")).pages();
}

QString previewedText(const Driver& user)
{
    return printedPages(previewedPages(user)).join(u' ');
}

} // namespace tarvel
