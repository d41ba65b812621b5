/*
 * Describes the layout of the printed complaints list; the caller supplies the title, and the
 * query printed with it has to yield rows that carry these shall fields.
 */
#include "complaints/reports.h"

#include "data/complaints.h"

namespace tarvel::complaints {

ListLayout jourshal(const QString& title)
{
    return {.name = "jourshal",
            .title = title,
            .columns = {Column{shall::nomvnu, "№ внутренний"}, Column{shall::datareg, "Дата регистрации"},
                        Column{shall::srok, "Срок исполнения"}, Column{shall::otpr, "Отправитель"},
                        Column{shall::podp, "Содержание документа"}, Column{shall::pol, "Получатель"},
                        Column{shall::isvnu, "Исполнитель"}, Column{shall::isp1, "Примечание"}}};
}

} // namespace tarvel::complaints
