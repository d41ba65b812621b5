/*
 * Supplies the named values that fill a document template, and the name of the template itself.
 * The claim and a further document drawn up from it have separate sets, and the "Док_" prefix
 * keeps their names from clashing when both are used together.
 */
#include "claims/rules/placeholders.h"

#include "core/words.h"
#include "data/claim_files.h"
#include "data/claims.h"

namespace tarvel::claims {

// Templates refer to these names literally, so a name changed here no longer matches the braces in
// templates that already use it.
office::FieldValues claimPlaceholders(const Workstation& ws, const Row& claim)
{
    using namespace ysk;
    const auto text = [&claim](const AnyField& field) { return claim.text(field).trimmed(); };
    const Date registered = claim[datareg];
    return {
        {"Организация", ws.settings.basaooo1.trimmed()},
        {"Номер_иска", text(nomeru)},
        {"Рег_номер", text(nndop)},
        {"Дата_регистрации", registered.printed()},
        {"Дата_словами", dateWithMonthInWords(registered)},
        {"Вид_иска", text(vid)},
        {"Статус", text(status)},
        {"Вид_суда", text(arbobsh)},
        {"Регион", text(region)},
        {"Филиал", text(fil)},
        {"Истец", text(istez)},
        {"Ответчик", text(otvet)},
        {"Третьи_лица", text(treti)},
        {"Требования", text(sodtreb)},
        {"Сумма_долга", text(sumos)},
        {"Сумма_пени", text(sumpen)},
        {"Сумма_иска", text(summa)},
        {"Сумма_прописью", claim.written(summa, capitalisedAmountInWords)},
        {"Валюта", text(val)},
        {"Почтовые_расходы", text(pochta)},
        {"Госпошлина", text(gosp)},
        {"Суд", text(naimsud)},
        {"Номер_дела", text(ndel)},
        {"Судья", text(fiotels)},
        {"Исполнитель", text(ispoln)},
        {"Недостающие_док", text(otsut)},
    };
}

office::FieldValues documentPlaceholders(const Row& document)
{
    using namespace yskshab0;
    return {{"Док_номер", document.text(nomer).trimmed()},
            {"Док_дата", document[dat].printed()},
            {"Док_наименование", document.text(nam).trimmed()},
            {"Док_содержание", document.text(opis).trimmed()}};
}

QString claimTemplate(const Row& claim)
{
    // Trimmed before the test, so a field holding only blanks counts as no template and gives
    // "printysk".
    const QString named = claim.text(ysk::shab).trimmed();
    return named.isEmpty() ? sampleClaimTemplate : named;
}

} // namespace tarvel::claims
