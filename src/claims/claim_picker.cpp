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
        hearings.write({{yskras::nomisk, numberOf(*claim, desk.release)}});
        fillFromClaim(desk, hearings); // part of the pick, waited for as it is
    };
}

} // namespace tarvel::claims
