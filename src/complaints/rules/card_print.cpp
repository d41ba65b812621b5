/*
 * Lays out one complaint's card twice: as a report for paper and as labelled lines for an office
 * document. karshal and cardLines walk the same cardFields table, so a field added there turns up
 * in both, at the same place. The closed mark is not in the table; each function appends it last
 * in its own wording.
 */
#include "complaints/rules/card_print.h"

#include "data/complaints.h"

namespace tarvel::complaints {

namespace {

const QString cardTitle = "Карточка жалобы";

// The field is kept as a reference to AnyField because the table mixes texts and dates.
struct Line {
    QString label; // with its colon and blanks, as the document has it
    const AnyField& field;
};

const Line cardFields[] = {
    {"№ внутренний:  ", shall::nomvnu},
    {"Дата регистрации:  ", shall::datareg},
    {"Отправитель: ", shall::otpr},
    {"Содержание документа: ", shall::podp},
    {"Подробное содержание: ", shall::sodshal},
    {"Получатель: ", shall::pol},
    {"Дата получения: ", shall::datotp},
    {"Номер регистрации: ", shall::nom1},
    {"Способ отправки: ", shall::spoot},
    {"Исполнитель документа: ", shall::isvnu},
    {"Срок исполнения: ", shall::srok},
    {"Примечание: ", shall::isp1},
    {"Результат рассмотрения: ", shall::result},
    {"Дата получения ответа: ", shall::datot},
    {"№ регистрации: ", shall::nomreg},
    {"Место нахождения документа: ", shall::mesto},
    {"Филиал:  ", shall::fi},
};

QString closedLine(const Row& complaint)
{
    return complaint[shall::zakr] ? "Жалоба закрыта:  да. " : "Жалоба закрыта:  нет. ";
}

/// A document keeps the dots of an empty date.
QString documentText(const Row& complaint, const AnyField& field)
{
    if (field.kind() == Kind::Day)
        return fromValue<Date>(complaint.value(field)).printed();
    return complaint.text(field).trimmed();
}

} // namespace

Report karshal(const Row& complaint)
{
    paper::Card card;
    // The paper card wants the label without its colon: "Отправитель: " is trimmed to
    // "Отправитель:" and then loses its last character. A label in cardFields therefore has to end
    // in a colon, or a letter is cut off.
    for (const Line& line : cardFields)
        card.lines.emplace_back(line.label.trimmed().chopped(1), complaint.text(line.field));
    card.lines.emplace_back("Жалоба закрыта", complaint[shall::zakr] ? "да" : "нет");
    // Without a registration date the heading is just "№ 15", with no dangling " от ".
    const QString about =
        "№ " + complaint.text(shall::nomvnu).trimmed()
        + (complaint[shall::datareg].isEmpty() ? QString() : " от " + complaint[shall::datareg].text());
    return {.name = "karshal", .title = cardTitle, .blocks = {paper::Heading{cardTitle, about}, card}};
}

office::LabelledLines cardLines(const Row& complaint, office::Suite suite)
{
    const bool open = suite == office::Suite::Open;
    // The single empty block has to be there from the start, since the loop below appends to
    // blocks.back().
    office::LabelledLines card{.heading = open ? cardTitle : cardTitle + '.',
                               .blocks = {QStringList()},
                               .storedAs = "ofkar.doc",
                               .openLineSize = 16};
    for (const Line& line : cardFields)
        card.blocks.back() += line.label + documentText(complaint, line.field);
    card.blocks.back() += closedLine(complaint);
    return card;
}

} // namespace tarvel::complaints
