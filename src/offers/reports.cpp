/*
 * Describes the printed list as plain data, a name, a title and an ordered set of fields with
 * their headings; it holds no query, so which offers are printed is settled by whoever uses the
 * layout.
 */
#include "offers/reports.h"

#include "data/oferta.h"

namespace tarvel::offers {

ListLayout jourof()
{
    using namespace kpvx;
    return {.name = "jourof",
            .title = "Журнал коммерческих предложений",
            .columns = {Column{nom, "№"}, Column{dat, "Дата"}, Column{vxish, "Вх./Исх."}, Column{nosit, "Носитель"},
                        Column{otprav, "Отправитель"}, Column{poluch, "Получатель"},
                        Column{tema, "Краткое описание оферты"}, Column{resol, "Резолюция"},
                        Column{otvet1, "Исполнитель 1"}, Column{datot1, "Дата исп. 1"}, Column{otvet2, "Исполнитель 2"},
                        Column{datot2, "Дата исп.2"}, Column{dkontr, "Дата контр."}}};
}

} // namespace tarvel::offers
