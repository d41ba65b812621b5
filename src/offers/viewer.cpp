/*
 * Shows the offers of one number and organisation in a dialog of their own. The screen is declared
 * first, then the list is made from the query, the access and the columns, and put into the
 * dialog. Control stays in vibof until the dialog is closed.
 */
#include "offers/files.h"

#include "data/oferta.h"
#include "offers/rules/viewer.h"
#include "screens/declarations.h"
#include "screens/frame.h"
#include "screens/record_list.h"
#include "ui/dialog.h"

namespace tarvel::offers {

namespace {

Columns viewedColumns()
{
    using namespace kpvx;
    // The dates and the control mark name no width of their own and take the list's default.
    return {Column{nom, "№ Оферты"}.wide(7).locked(),
            Column{dat, "Дата"},
            Column{nosit, "Носитель"}.wide(12),
            Column{otprav, "Отправитель"}.wide(24),
            Column{poluch, "Получатель"}.wide(24),
            Column{tema, "Тема Коммерческого предложения"}.wide(30).multiline(),
            Column{resol, "Резолюция"}.wide(16),
            Column{ktores, "Кто наложил резолюцию"}.wide(24),
            Column{otvet1, "Исполнитель1"}.wide(18),
            Column{datot1, "Дата исп.1"},
            Column{otvet2, "Исполнитель2"}.wide(18),
            Column{datot2, "Дата исп.2"},
            Column{ispls, "Исполнитель Листа Согласования"}.wide(18),
            Column{fdok, ""}.wide(14),
            Column{nomish, "Исходящий номер"}.wide(10),
            Column{kontr, "Контроль"},
            Column{dkontr, "ДатаКонтр."},
            Column{mestoor, "Местонахожд. оригинала (если уничт., №, дата акта, ФИО)"}.wide(24),
            Column{klasdog, "Классификация оферты"}.wide(20),
            Column{vid, "Вид деятельности"}.wide(18),
            Column{vxish, "Входящая/Исх."}.wide(10),
            Column{mestvhod, "Наим.журнала Вх./Исх."}.wide(16),
            Column{nvhod, "№ Вх./Исх."}.wide(10)};
}

} // namespace

void vibof(Desk& desk, int number, const QString& organisation, const Access& within)
{
    // One set of columns serves the declaration and the list, so the declared shape cannot drift
    // from what is shown.
    const Columns columns = viewedColumns();
    desk.declarations.screen("vibof", Declarations::shapeOf(kpvx::table, columns));
    Dialog dialog("vibof", "Коммерческое предложение");
    // A right must be held in both operands, so the caller's limit can take rights away from the
    // user but never add any.
    const Access access = desk.access(desk.rights.offers) & within;
    RecordList& list = recordList(desk, offersNumbered(desk, number, organisation), access, columns);
    putIntoDialog(dialog, list, {.name = "vibof", .size = {1240, 260}}, {dialog.closeButton()});
    // Has to come before run(), which returns only once the dialog is closed.
    list.setFocus();
    dialog.run();
}

} // namespace tarvel::offers
