/*
 * Asks every listing registered in the desk's links for its journal, keeps the open ones, and
 * offers them in a dialog whose button shows the chosen one as a workbook. With none open, a
 * notice takes the dialog's place.
 */
#include "app/journal_export.h"

#include "screens/listing_sheet.h"
#include "screens/office_output.h"
#include "ui/dialog.h"
#include "ui/editor.h"

#include <QLabel>

namespace tarvel::app {

void ott(Desk& desk)
{
    std::vector<Listing> journals;
    QStringList titles;
    for (const auto& declared : desk.links.listings) {
        // The listing is made here, at each opening of the dialog, so isOpen is as of now. Title
        // and journal are added together: the choice's value serves directly as the index into
        // journals, so 0 is the first open one, even if closed ones came before it.
        if (Listing journal = declared(); journal.isOpen) {
            titles += journal.title;
            journals.push_back(std::move(journal));
        }
    }
    if (journals.empty())
        return notice("Нет журналов, доступных Вам для экспорта");

    Dialog dialog("ott", "Экспорт журналов в MS Excel");
    Editor& choice = input("Журнал", 0).options(numberedChoices(titles), Qt::Vertical).withoutCaption();
    const auto exportChosen = [&] {
        const Listing& journal = journals[choice.get<int>()];
        return showWorkbook(desk, sheetHeadOf(journal), sheetRowsOf(desk.db, journal));
    };
    dialog.setContent(VBox{Group{"Журнал", choice},
                           hint("В книгу войдут все записи журнала, которые Вам доступны, в порядке их ввода.")},
                      {dialog.acceptButton("Экспорт", exportChosen), dialog.closeButton()});
    dialog.setPreferredSize(420);
    dialog.run();
}

} // namespace tarvel::app
