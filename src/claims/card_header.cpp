#include "claims/card_parts.h"

#include "data/claims.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

/// The simplified procedure shows its code; the rule about the hearing's date stands on the claim page.
Editor& procedure(ClaimCard& claim, Editor& code)
{
    Card& card = claim.card;
    card.fields().follow([&code](const Row& row) { setShown(code, row[upro]); });
    return card.field(upro, "По упрощ. системе");
}

} // namespace

Item cardHeader(ClaimCard& claim)
{
    Card& card = claim.card;
    const QColor fromDirectory = claim.desk().marks().directory;
    Editor& number = card.field(nomeru, "Номер иска");
    Editor& status = card.field(ysk::status, "Статус дела").tinted(fromDirectory);
    Editor& courtType = card.field(arbobsh, "Арбитраж/ Суд общей юрисдикции").tinted(fromDirectory);
    Editor& area = card.field(region, "Регион").tinted(fromDirectory);
    Editor& branch = card.field(fil, "Филиал").tinted(fromDirectory);
    Editor& plaintiff = card.field(istez, "Истец").tinted(fromDirectory);
    Editor& defendant = card.field(otvet, "Ответчик").tinted(fromDirectory);
    if (claim.isRelease28())
        return Form{{number, status},
                    {courtType, area, branch},
                    {plaintiff, defendant},
                    {card.field(zav, "Производство по делу завершено")}};

    Editor& code = card.field(uprokod, "Код").wide(12);
    return Form{{number, procedure(claim, code), code, status},
                {courtType, area, branch},
                {plaintiff, defendant},
                {card.field(zav, "Производство завершено")}};
}

Item registration(ClaimCard& claim)
{
    Card& card = claim.card;
    const Field<int>& shown = claim.isRelease28() ? nn : nndop;
    return Form{{card.field(shown, "Регистрационный номер").locked(), card.field(datareg, "Дата регистрации"),
                 card.field(nakontr, "Контроль"), card.field(datkon, "Дата контроля")},
                {card.field(vid, "Вид искового заявления").tinted(claim.desk().marks().directory),
                 card.field(shab, "Шаблон иска")}};
}

} // namespace tarvel::claims
