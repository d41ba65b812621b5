/*
 * Builds the declarations of three lists about an employee's health and benefits: the medical
 * book, sick leaves and social benefits. Each function returns a DetailList that ties one table to
 * its grid columns, its log words and its print, and showFurtherList passes it on with the
 * employee and the editable flag. None of them supplies newRow, so no starting values for a new
 * row are declared here. The medical book alone has a reminder and a window size of its own.
 */
#include "data/hr_lists.h"
#include "data/hr_reminders.h"
#include "employees/personnel_file/further_lists.h"

namespace tarvel::employees {

// Several field names say nothing of their column: `nach` is the therapist, `okonch` the
// fluorography, `period1` the dermatologist and `period2` the helminth test. Go by the captions
// when adding a column or a query, since the names read like the bounds of a period.
DetailList medicalBook(Desk&)
{
    using namespace medk;
    // The print keeps eight of the grid's columns and takes seven shifts. The tests from `entero`
    // to `priv3` and the "Закрыто" mark are seen on the screen alone, so a field added to the grid
    // reaches the paper only if it is added to both places.
    return {
        .name = "spmedk",
        .title = "Медицинская книжка сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{nach, "Терапевт"}, Column{okonch, "Флюрография"},
                    Column{period1, "КВД-дерматолог"}, Column{period2, "Яйцеглист"}, Column{entero, "Энтеробиоз"},
                    Column{sanbak, "Бакпосев"}, Column{stafil, "Стафилококк"}, Column{lor, "ЛОР"},
                    Column{stomat, "Стоматолог"}, Column{priv1, "Доп. осмотр 1"}, Column{priv2, "Доп. осмотр 2"},
                    Column{priv3, "Доп. осмотр 3"}, Column{datt1, "Аттестация"}, Column{datt2, "Дата регистрации"},
                    Column{datt3, "Дата выдачи"}, Column{zak, "Закрыто"}},
        .logSubject = "медицинская книжка сотрудника ",
        .print = DetailPrint{.heading = "Сведения о медицинской книжке сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Терапевт", printedText(nach), 60},
                                         {"Флюрография", printedText(okonch), 60},
                                         {"КВД-дерматолог", printedText(period1), 60},
                                         {"Яйцеглист", printedText(period2), 60},
                                         {"Аттестация", printedText(datt1), 60},
                                         {"Дата регистрации", printedText(datt2), 60},
                                         {"Дата выдачи", printedText(datt3), 60}},
                             .shifts = {-600, -500, -400, -300, -200, -100, 0},
                             .storedAs = "medk.doc"},
        .reminder = ReminderPair{&opomed::kl, &opomed::za},
        // As wide as the screen allows: the book has sixteen columns.
        .size = {1300, 480},
    };
}

DetailList sickLeaves(Desk&)
{
    using namespace bol;
    // All six grid columns are printed here, with five shifts between them. `koldn` stands beside
    // the dates as a separate field, and this declaration does not derive it from `dat1` and
    // `dat2`.
    return {
        .name = "spbol",
        .title = "Больничные листы сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{dat1, "С даты"}, Column{dat2, "По дату"},
                    Column{koldn, "Количество дней"}.wide(8), Column{vid, "Вид нетрудоспособности"}.wide(26),
                    Column{prim, "Примечание"}.wide(20)},
        .logSubject = "больничные листы сотрудника ",
        .print = DetailPrint{.heading = "Сведения о больничных листах сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"С даты", printedText(dat1), 80},
                                         {"По дату", printedText(dat2), 80, "по дату"},
                                         {"Количество дней", printedText(koldn), 70},
                                         {"Вид нетрудоспособности", printedText(vid), 110},
                                         {"Примечание", printedText(prim), 120}},
                             .shifts = {-1000, -600, -1000, -1200, -600},
                             .storedAs = "bol.doc"},
    };
}

DetailList benefits(Desk&)
{
    using namespace lgo;
    // The benefit's name has to be written `lgo::lgo`: after the using-directive the bare word
    // would match both the namespace and the field in it. The other fields of the table need no
    // qualifier.
    return {
        .name = "splgo",
        .title = "Социальные льготы сотрудника",
        .detail = &detail,
        .namesEmployee = true,
        .columns = {Column{detail.nn1, "№пп"}.wide(4), Column{lgo::lgo, "Наименование льготы"}.wide(30).multiline(),
                    Column{nom, "Номер документа"}.wide(12), Column{dv, "Дата выдачи документа"},
                    Column{osn, "Основание"}.wide(24).multiline()},
        .logSubject = "социальные льготы сотрудника ",
        .print = DetailPrint{.heading = "Сведения о социальных льготах сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Наименование льготы", printedText(lgo::lgo), 180},
                                         {"Номер документа", printedText(nom), 80},
                                         {"Дата выдачи документа", printedText(dv), 70},
                                         {"Основание", printedText(osn), 130}},
                             .shifts = {-1000, 0, -200, -400},
                             .storedAs = "lgo.doc"},
    };
}

} // namespace tarvel::employees
