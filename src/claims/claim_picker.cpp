#include "claims/claim_picker.h"

#include "claims/rules/hearings.h"
#include "claims/rules/register.h"
#include "core/error.h"
#include "data/claims.h"
#include "data/hearings.h"
#include "screens/picker.h"

namespace tarvel::claims {

namespace {

Directory claims(Desk& desk)
{
    using namespace ysk;
    return {
        .name = "vibysk",
        .title = "Выбор иска",
        .rows = visibleClaims(desk),
        .columns = {Column{nndop, "Рег. №"}, Column{datareg, "Дата рег."}, Column{nomeru, "Номер иска"}.wide(12),
                    Column{istez, "Истец"}.wide(24), Column{otvet, "Ответчик"}.wide(24),
                    Column{naimsud, "Наименование суда"}.wide(24), Column{ndel, "№ дела"}.wide(14)},
        .search = anyContains({asText(nndop), nomeru, istez, otvet, naimsud, ndel}),
        .access = Access::readOnly(),
        .blankPickWrites = false,
    };
}

} // namespace

Pick vibysk(Desk& desk)
{
    return [&desk](Selection& hearings) {
        if (!desk.rights.claims.open)
            return notice("У Вас нет прав на просмотр исков!");
        const std::optional<Row> claim = pick(desk, claims(desk));
        if (!claim || !*claim)
            return;
        const int number = numberOf(*claim, desk.release);
        // The picker shows only the claims that the user may see: the pick reads nothing more before it writes.
        if ((*claim)[ysk::nn] != 0)
            desk.log("карточка иска рег. номер " + QString::number(number));
        // What the hearing takes from the claim is part of the pick, and kept with it where a busy file puts it off.
        writePicked(hearings, hearings.currentId(), {{yskras::nomisk, number}}, fillingFromItsClaim(desk));
    };
}

} // namespace tarvel::claims
