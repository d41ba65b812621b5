/*
 * Draws up a claim's documents from templates: the claim's own document, and the further documents
 * kept in a list under the claim. Both ways collect placeholder values, check the template's name
 * and hand the two to showFilledTemplate. A further document adds its own values to those of the
 * claim and may name its own template.
 */
#include "claims/documents.h"

#include "claims/rules/placeholders.h"
#include "core/error.h"
#include "core/text.h"
#include "data/claim_files.h"
#include "data/claims.h"
#include "platform/file_store.h"
#include "screens/office_output.h"
#include "screens/page_list.h"

namespace tarvel::claims {

namespace {

/// A template is a file of `shabl`, named without its folder.
QString templateNamed(const QString& name)
{
    // Both ways of drawing up pass through this check. The exception stops them before
    // showFilledTemplate is called, so a name with a path in it opens nothing.
    if (!isBareName(name))
        throw Error("«" + name + "» не является именем шаблона из папки shabl: в имени не может быть знаков / \\ :");
    return name;
}

QString titleOf(const Row& claim)
{
    return "Иск рег. № " + digits(claim[ysk::nndop]);
}

void drawUp(Desk& desk, const Row& claim, const Row& document)
{
    office::FieldValues values = claimPlaceholders(desk, claim);
    values.insert(documentPlaceholders(document));
    const QString named = document.text(yskshab0::shab).trimmed();
    // The outer trim covers a missing half: the name "Справка" with the number 3 gives "Справка
    // 3", and without a number just "Справка". With neither, the claim's title is used.
    const QString title = (document.text(yskshab0::nam).trimmed() + ' ' + document.text(yskshab0::nomer)).trimmed();
    showFilledTemplate(desk, title.isEmpty() ? titleOf(claim) : title,
                       templateNamed(named.isEmpty() ? claimTemplate(claim) : named), values);
}

/// Numbered within the claim, drawn up today from the template that the claim names.
Values newDocument(Desk& desk, const Row& claim)
{
    using namespace yskshab0;
    // Only the rows under this claim's key are counted, so each claim has a numbering of its own.
    const Query siblings = rowsWith(np, claim[ysk::nn]);
    return {{nomer, digits(desk.db.numberAfter(asNumber(nomer), siblings))},
            {dat, desk.today()},
            {shab, claim.text(ysk::shab).trimmed()}};
}

} // namespace

void printysk(Desk& desk, const Row& claim)
{
    // A key of 0 means that no claim is chosen, and rows could not be tied to one.
    if (claim[ysk::nn] == 0)
        return notice("Выберите Иск!");
    showFilledTemplate(desk, titleOf(claim), templateNamed(claimTemplate(claim)), claimPlaceholders(desk, claim));
}

void yskdop(Desk& desk, const Row& claim, bool readOnly)
{
    using namespace yskshab0;
    if (claim[ysk::nn] == 0)
        return notice("Выберите Иск!");
    ChildList list = ownedBy(np, claim[ysk::nn], Access::editableIf(!readOnly));
    list.name = readOnly ? "yskdopp" : "yskdop";
    list.title = "Дополнительные документы: " + titleOf(claim).toLower();
    list.columns = {Column{nomer, "Номер"}.wide(8), Column{dat, "Дата"}, Column{nam, "Наименование документа"}.wide(28),
                    fileColumn(shab, "Шаблон").wide(14), Column{opis, "Содержание"}.wide(36).multiline()};
    // The row holds a claim of its own by value, so the callback does not depend on the caller's
    // reference.
    list.newRow = [&desk, claim] { return newDocument(desk, claim); };
    list.addCaption = "Добавить документ";
    list.deleteCaption = "Удалить документ";
    list.size = {1060, 460};
    // The button acts on the row that is current when it is pressed, not on the one current when
    // the screen opened.
    list.steps.push_back([&desk, claim](Frame& frame, RecordList& grid) {
        const Action draw = grid.onCurrent([&desk, claim](const Row& document) { drawUp(desk, claim, document); });
        frame.buttons.push_back(button("Сформировать документ", draw).withIcon("file-earmark-text"));
    });
    showChildList(desk, list);
}

} // namespace tarvel::claims
