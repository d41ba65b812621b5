/*
 * Shows the built-in help texts in a modeless window, a list of titles beside a page. The row
 * number in the list is the index into the loaded texts, so the two must keep the same order.
 * Choosing a row renders its Markdown and then spaces the result.
 */
#include "app/help.h"

#include "ui/dialog.h"

#include <QDir>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>

namespace tarvel::app {

namespace {

// The resource listing is sorted by file name, which fixes the order of the topics. A file that
// does not open is left out whole, so it leaves no blank row.
QStringList topics()
{
    QStringList texts;
    for (const QFileInfo& entry : QDir(":/help").entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly))
            texts += QString::fromUtf8(file.readAll());
    }
    return texts;
}

/// Markdown comes without room between its headings and paragraphs.
void addSpacing(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        // Ordinary paragraphs have heading level 0, so that only headings of level 2 and deeper
        // get the gap of 16 above them.
        format.setTopMargin(format.headingLevel() > 1 ? 16 : 0);
        format.setBottomMargin(block.textList() ? 4 : 8);
        format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace

void help()
{
    if (raiseIfOpen("help"))
        return;
    const QStringList texts = topics();

    auto* page = new QTextBrowser;
    page->setAccessibleName("Текст справки");
    page->document()->setDocumentMargin(18);
    page->document()->setIndentWidth(22);
    auto* contents = new QListWidget;
    contents->setAccessibleName("Разделы справки");
    // The title is the first line without its marks: "## Печать" becomes "Печать". Every # in that
    // line goes, even one inside the title.
    for (const QString& text : texts)
        contents->addItem(text.section(u'\n', 0, 0).remove(u'#').trimmed());
    // Wide enough for the longest title, so that no topic is cut short.
    contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contents->setFixedWidth(std::max(230, contents->sizeHintForColumn(0) + 2 * contents->frameWidth() + 12));
    // Connected before row 0 is chosen below, which is what fills the page at first. The spacing
    // is set anew each time, because setMarkdown replaces the blocks. For row -1, when nothing is
    // chosen, value() gives an empty text.
    QObject::connect(contents, &QListWidget::currentRowChanged, page, [page, texts](int topic) {
        page->setMarkdown(texts.value(topic));
        addSpacing(*page->document());
    });
    contents->setCurrentRow(0);

    auto* dialog = new Dialog("help", "Помощь");
    dialog->setContent(HBox{contents, Item(page).stretched()}, {dialog->closeButton()});
    dialog->setPreferredSize(960, 640);
    dialog->showModeless();
}

} // namespace tarvel::app
