/*
 * Supplies the pieces that journal screens share: the grid's columns, the description of a picture
 * field, the layout of the printed list and a dialog that asks for a date. The grid builds its two
 * picture columns through pictureField, so a button that makes its attachment from the same
 * function works on the same folder and file name. Layout and dialog use neither the grid nor each
 * other.
 */
#include "attorney/journal_parts.h"

#include "attorney/directories.h"
#include "data/attorney.h"
#include "screens/embedded_object.h"
#include "ui/dialog.h"

namespace tarvel::attorney {

using namespace dover;

Columns journalColumns(Desk& desk)
{
    // Callers such as olderColumns find a column by the address of its field, not by header or
    // position.
    return {
        Column{ndov, "№ дов."}.wide(5).locked(),
        Column{datdov, "Дата выдачи"},
        Column{podat, "по дату"},
        Column{dol, "Должность лица, получающего дов."}.wide(15).pickedBy(fldov(desk)),
        Column{fam, "ФИО лица, получающего дов."}.wide(17).pickedBy(fldov(desk)),
        Column{urot, "Текст доверенности"}.wide(17).multiline(),
        Column{otkg, "Организация"}.wide(14).pickedBy(organisationPicker(desk)),
        Column{schet, "Основание"}.wide(14),
        Column{kl0, "Возврат"},
        Column{nevoz, "Почему невозврат"}.wide(11).multiline(),
        Column{blank, "№ бланка"}.wide(7),
        Column{fil, "Филиал"}.wide(10).pickedBy(spfil(desk), Gesture::Click),
        Column{razdel, "Юр/бух"}.wide(4),
        objectColumn(desk, pictureField(foto1), "Согл.Дов."),
        objectColumn(desk, pictureField(foto2), "Подп.Дов"),
    };
}

FileField pictureField(const FileName& name)
{
    // The prefix is the field's own name, which keeps the two pictures of one record apart in the
    // shared folder.
    return {name, ndov, Folder::dover, followedBy(name.name() + "_", ndov)};
}

ListLayout jourdov()
{
    return {.name = "jourdov",
            .title = journalTitle,
            .columns = {Column{ndov, "№"}, Column{dopnom, "Доп. №"}.hidden(), Column{razdel, "Тип"},
                        Column{datdov, "Дата выдачи"}, Column{podat, "Действует по"}, Column{fam, "Кому выдана"},
                        Column{dol, "Должность"}, Column{urot, "Текст доверенности"}.hidden(),
                        Column{otkg, "Организация"}, Column{schet, "Основание"}, Column{blank, "№ бланка"},
                        Column{fil, "Филиал"}, Column{kl0, "Возврат"}, Column{dvos, "Дата возврата"}.hidden(),
                        Column{nevoz, "Почему невозврат"}.hidden()}};
}

Date vvnew(Date today)
{
    Dialog dialog("vvnew", "Введите дату доверенности");
    Editor& date = input("Дата доверенности", today);
    // Warns and answers in one: an empty date shows the notice and yields false, which keeps the
    // accept button from finishing.
    const auto isGiven = [&] {
        if (date.get<Date>().isEmpty())
            notice("Введите дату");
        return !date.get<Date>().isEmpty();
    };
    Button& enter = dialog.acceptButton("Ввод", isGiven);
    dialog.setContent(Form{{date}}, {enter});
    dialog.removeCloseBox(enter);
    dialog.setPreferredSize(380);
    dialog.run();
    return date.get<Date>();
}

} // namespace tarvel::attorney
