/*
 * Lays a report out into pages once, then shows them in a preview or prints them. Both ways lead
 * to the same printing routine, which the preview's print button calls on the very pages on
 * screen. The preview's page stepper and zoom list act on its view through references, and the
 * stepper follows the view's own page changes in turn. The view counts pages from zero, the
 * stepper and the printer dialog from one.
 */
#include "ui/report.h"

#include "core/text.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "ui/messages.h"
#include "ui/open_data.h"
#include "ui/page_view.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace tarvel {
namespace {

/// A file printed to is a place chosen to write to, and so kept out of the data folder before anything is written;
/// the dialog comes back for another choice.
bool chooseOutput(QPrintDialog& choice)
{
    // The same dialog is run again after a refused file, and cancelling it is the way out of the
    // loop.
    while (choice.exec() == QDialog::Accepted) {
        if (attempt([&] { requireApartFromOpenData(choice.printer()->outputFileName()); }))
            return true;
    }
    return false;
}

void sendToPrinter(const paper::Pages& pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.report().title);
    // Coordinates start at the edge of the paper rather than at the printer's margins.
    printer.setFullPage(true);
    printer.setPageSize(pages.layout().pageSize());
    printer.setPageOrientation(pages.layout().orientation());

    QPrintDialog choice(&printer, frontWindow());
    choice.setObjectName("printer");
    choice.setMinMax(1, pages.count());
    if (!chooseOutput(choice))
        return;

    QProgressDialog progress("Идет печать…", "Остановить", 0, pages.count(), frontWindow());
    progress.setObjectName("progress");
    progress.setWindowTitle("Печать");
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    pages.print(printer, [&](int page) {
        // For a modal progress window setValue also handles waiting events, so a click on the stop
        // button is seen by the check that follows.
        progress.setValue(page);
        if (progress.wasCanceled())
            printer.abort();
        return !progress.wasCanceled();
    });
}

Item pageStepper(PageView& view)
{
    const int count = view.pages().count();
    Editor& number = input("Страница", 1).spinner(1, count);
    number.onChoice([&] { view.showPage(number.get<int>() - 1); });
    Button& back = iconButton("arrow-left", "Предыдущая страница", [&] { view.showPage(view.currentPage() - 1); });
    Button& on = iconButton("arrow-right", "Следующая страница", [&] { view.showPage(view.currentPage() + 1); });

    // With 3 pages, page 2 shows as 3 and turns the forward button off, so neither button can ask
    // for a page outside the report.
    const auto follow = [&number, &back, &on, count](int page) {
        number.set(page + 1);
        back.setEnabled(page > 0);
        on.setEnabled(page < count - 1);
    };
    // The connection below hears only later changes, so the first page is set by hand.
    follow(0);
    QObject::connect(&view, &PageView::currentPageChanged, &number, follow);
    return HBox{back, on, number, "из " + digits(count)};
}

Item zoomList(PageView& view)
{
    // Static, since the choice handler reads it after this function has returned. The order must
    // match the captions, where the two fits come first: entry 4 of both is 100 percent.
    static constexpr PageView::Zoom zooms[] = {PageView::Fit::Width, PageView::Fit::Page, 50, 75, 100, 150, 200};
    QStringList texts{"По ширине", "Страница целиком"};
    for (const PageView::Zoom& zoom : zooms) {
        if (const int* percent = std::get_if<int>(&zoom))
            texts += digits(*percent) + '%';
    }
    Editor& list = input("Масштаб", 0).oneOf(numberedChoices(texts));
    return list.onChoice([&] { view.setZoom(zooms[list.get<int>()]); });
}

void showPreview(const paper::Pages& pages)
{
    Dialog dialog(pages.report().name, "Просмотр: " + pages.report().title);
    auto& view = *new PageView(pages);
    Button& print = button("Печать", [&] { sendToPrinter(pages); }).withIcon("printer");
    dialog.setContent(VBox{Item(view).stretched()},
                      {pageStepper(view), Stretch{}, zoomList(view), print, dialog.closeButton("Закрыть")});
    const bool upright = pages.report().orientation == paper::Orientation::Portrait;
    dialog.setPreferredSize(upright ? 900 : 1240, 1100);
    view.setFocus();
    dialog.run();
}

} // namespace

void printReport(Report report, Destination destination)
{
    // Lives until the chosen way returns, as the view and the print button refer to it.
    const paper::Pages pages(std::move(report));
    if (destination == Destination::Preview)
        showPreview(pages);
    else
        sendToPrinter(pages);
}

} // namespace tarvel
