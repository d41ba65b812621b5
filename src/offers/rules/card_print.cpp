/*
 * Renders one offer row in two ways, as a paper report and as labelled lines for an office
 * document. Both walk the same table of labels and fields, so a line added or moved there changes
 * both. The paper card strips the labels and takes every value as text, while the document keeps
 * the labels as written and receives dates as dates.
 */
#include "offers/rules/card_print.h"

#include "core/text.h"
#include "data/oferta.h"

namespace tarvel::offers {

namespace {

using namespace kpvx;

const QString cardTitle = "Карточка коммерческого предложения";

struct Line {
    QString label; // with its colon and blanks, as the document has it
    // A reference and not a copy, so the field must outlive the table. The common base type lets
    // number, text and date fields stand in one list.
    const AnyField& field;
};

// The document's own wording, which is not the card's: "Дата исполнения 1" stands for "Срок исполнения 1".
const Line cardFields[] = {
    {"Регистрационный номер:  ", nom},
    {"Входящее/Исходящее:  ", vxish},
    {"Дата коммерческого предложения: ", dat},
    {"Наименование журнала входящих/исходящих: ", mestvhod},
    {"№ входящего/исходящего: ", nvhod},
    {"Тип носителя: ", nosit},
    {"Филиал: ", fi},
    {"Отправитель: ", otprav},
    {"Получатель: ", poluch},
    {"Краткое содержание коммерческого предложения: ", tema},
    {"Содержание коммерческого предложения: ", text},
    {"Резолюция: ", resol},
    {"Кто наложил резолюцию: ", ktores},
    {"Исполнитель 1: ", otvet1},
    {"Дата исполнения 1: ", datot1},
    {"Исполнитель 2: ", otvet2},
    {"Дата исполнения 2: ", datot2},
    {"Форма доклада: ", fdok},
    {"№ исходящего: ", nomish},
    {"Местонахождение оригинала: ", mestoor},
    {"Классификация оферты: ", klasdog},
    {"Вид деятельности: ", vid},
    {"Дата контроля: ", dkontr},
};

/// A document keeps the dots of an empty date.
QString documentLine(const Row& offer, const Line& line)
{
    if (line.field.kind() == Kind::Day)
        return office::labelled(line.label, fromValue<Date>(offer.value(line.field)));
    return office::labelled(line.label, offer.text(line.field));
}

} // namespace

Report karof(const Row& offer)
{
    paper::Card card;
    // Trimming leaves the colon as the last character and chopped(1) drops it: "Филиал: " becomes
    // "Филиал". A label added without a colon would lose its last letter here.
    for (const Line& line : cardFields)
        card.lines.emplace_back(line.label.trimmed().chopped(1), offer.text(line.field).trimmed());
    const QString about = "№ " + digits(offer[nom]) + (offer[dat].isEmpty() ? QString() : " от " + offer[dat].text());
    return {.name = "karof", .title = cardTitle, .blocks = {paper::Heading{cardTitle, about}, card}};
}

office::LabelledLines cardLines(const Row& offer)
{
    // The one empty block is needed at the start, because the loop below appends to blocks.back().
    office::LabelledLines card{
        .heading = cardTitle, .blocks = {QStringList()}, .storedAs = "ofkar.doc", .openLineSize = 16};
    for (const Line& line : cardFields)
        card.blocks.back() += documentLine(offer, line);
    return card;
}

} // namespace tarvel::offers
