/*
 * Lays out one contract's card and its approval sheet, each both as a printed report and as an
 * office document. The two cards run over one table of labels and fields, which fixes the order
 * and the wording for both; they differ in how a value becomes text. The two approval sheets share
 * a title and the officials' rows, but each builds a table of its own with its own columns.
 * Contract data comes only from the rows passed in, and the workstation is asked only about its
 * release.
 */
#include "contracts/rules/forms.h"

#include "core/text.h"
#include "data/contract_children.h"
#include "data/contracts.h"

namespace tarvel::contracts {

using namespace preddog;

namespace {

const QString cardTitle = "Карточка договора";
const QString sheetTitle = "Лист согласования";

struct Line {
    QString label;
    // A reference and not a copy, because lines are recognised by the address of their field, as
    // in `&line.field == &okdp`. A copied field would never match.
    const AnyField& field;
};

// The order here is the order of the lines on both cards. Each label ends in a colon and spaces:
// the office card uses it as it stands, while the report trims it and cuts one more character, so
// a label without the colon would lose its last letter there.
const Line cardFields[] = {
    {"Внутренний номер:  ", nomvnu},
    {"№ в преддоговорной работе:  ", nreg},
    {"№ договора:  ", fullnom},
    {"Дата заключения: ", datzak},
    {"Дата истечения срока действия договора: ", dataok},
    {"Дата регистрации: ", datareg},
    {"Классификация договора: ", klasdog},
    {"Филиал: ", karu},
    {"Контрагент по договору: ", ispolsog},
    {"Краткое описание договора: ", krop},
    {"ОКДП: ", okdp},
    {"Доходный/Расходный: ", dohras},
    {"Сумма договора: ", summa},
    {"В том числе НДС: ", nds},
    {"Сумма без НДС: ", sumbez},
    {"Процент аванса: ", provans},
    {"Сумма аванса: ", savans},
    {"Условия договора: ", uslov},
    {"Условия оплаты: ", usop},
    {"Форма оплаты: ", forop},
    {"Основание (Инициатор): ", osnov},
    {"Контроль за исполнением (ФИО): ", whoreg},
    {"Номер доверенности: ", nomdov},
    {"Компетенция заключения: ", kompet},
    {"Оформление: ", of},
    {"Количество сторон: ", kol},
    {"Определение контрагентов: ", opka},
    {"Вид договора: ", viddog},
    {"Периодичность: ", period},
    {"Срок действия: ", srok},
    {"№ оферты: ", nompred},
    {"№ и наименование папки: ", gosnomer},
    {"№ и дата доп. соглашения: ", goschin},
    {"Примечание: ", primech},
};

bool isPrinted(const Line& line, const Workstation& ws)
{
    // The `okdp` line is dropped under release 28; the other lines are printed under any release.
    return &line.field != &okdp || !ws.isRelease28();
}

QString textOf(const CardSource& card, const AnyField& field)
{
    // The party's name is taken from the source and not from the contract's own `ispolsog`, so the
    // two may differ on purpose.
    return &field == &ispolsog ? card.party : card.contract.text(field);
}

/// The document keeps the dots of an empty date and the 0 of an empty number, and does not group digits.
QString documentTextOf(const CardSource& card, const AnyField& field)
{
    const Value value = card.contract.value(field);
    switch (field.kind()) {
    case Kind::Day: return fromValue<Date>(value).printed();
    case Kind::Number: return digits(fromValue<int>(value));
    // The decimal point becomes a comma: a plain 1234.50 is written 1234,50.
    case Kind::Amount: return writtenAmount(value, [](Money amount) { return amount.plain().replace(u'.', u','); });
    // Other kinds go through `textOf`, so the party's name is replaced here just as on the printed
    // card.
    default: return textOf(card, field).trimmed();
    }
}

QString titleOf(const Row& contract)
{
    const QString number = contract.text(fullnom);
    // Without a registration number the contract is titled as a draft under its `nreg`: an `nreg`
    // of 57 gives "Проект договора № 57", a `fullnom` of 45/3 gives "Договор № 45/3". The date is
    // added in both cases, unless it is empty.
    return (number.isEmpty() ? "Проект договора № " + digits(contract[nreg]) : "Договор № " + number)
           + (contract[datzak].isEmpty() ? QString() : " от " + contract[datzak].text());
}

tabular::Table oneCell(const QString& text, bool bold = false)
{
    // A line of text as a table of one unlined cell, so that it can be appended to the document as
    // a block like the real table.
    return {
        .columns = {{.share = 1}}, .rows = {tabular::row({text})}, .look = {.size = 12, .bold = bold}, .lined = false};
}

} // namespace

Report kardog(const Workstation& ws, const CardSource& source)
{
    paper::Card card;
    for (const Line& line : cardFields) {
        // "Дата заключения: " becomes "Дата заключения": trimming takes the space and `chopped(1)`
        // the colon.
        if (isPrinted(line, ws))
            card.lines.emplace_back(line.label.trimmed().chopped(1), textOf(source, line.field));
    }
    return {
        .name = "kardog", .title = cardTitle, .blocks = {paper::Heading{cardTitle, titleOf(source.contract)}, card}};
}

office::LabelledLines cardLines(const Workstation& ws, const CardSource& source, office::Suite suite)
{
    // `blocks` starts with one empty list because the loop appends to `back()`, which needs a
    // block to exist.
    office::LabelledLines card{.heading = cardTitle, .blocks = {QStringList()}, .storedAs = "dogkar.doc"};
    for (const Line& line : cardFields) {
        if (isPrinted(line, ws))
            card.blocks.back() += line.label + documentTextOf(source, line.field);
        // In the word processor's card a second block begins after `nompred`, so the folder, the
        // additional agreement and the note stand in it. In any other suite the whole card is one
        // block.
        if (&line.field == &nompred && suite == office::Suite::Microsoft)
            card.blocks.emplace_back();
    }
    return card;
}

Report approvalReport(const Row& contract, const std::vector<Row>& officials)
{
    // The five shares sum to 100, so each reads as a percentage of the width.
    tabular::Table visas = tabular::titled({{.caption = "Должность", .share = 24},
                                            {.caption = "ФИО", .share = 19},
                                            {.caption = "Согласовано", .align = tabular::Align::Centre, .share = 15},
                                            {.caption = "Замечания", .share = 27},
                                            {.caption = "Подпись", .share = 15}},
                                           {.size = 9.5});
    // The signature cell of each row is left empty, and the least height keeps room in it even
    // when the other cells are short.
    visas.leastRowHeight = 30;
    for (const Row& official : officials) {
        visas.rows.push_back(tabular::row({official.text(prdls::dol), official.text(prdls::fam),
                                           official[prdls::prisut] ? "Да" : "Нет", official.text(prdls::zamech), ""}));
    }
    const paper::Card about{.lines = {{"Контрагент", contract.text(ispolsog)},
                                      {"Предмет", contract.text(krop)},
                                      {"Сумма", contract.text(summa)}}};
    return {.name = "list",
            .title = sheetTitle,
            .blocks = {paper::Heading{sheetTitle, titleOf(contract)}, about, paper::Gap{12}, visas}};
}

office::Document approvalDocument(const std::vector<Row>& officials)
{
    // Unlike the report's table, the head is an ordinary first row, there is no column for
    // consent, and the signature comes before the name. The widths add up to 480 points. With no
    // officials only the head row remains.
    tabular::Table visas{.columns = tabular::columnsInPoints({100, 100, 100, 180}),
                         .rows = {tabular::row({"Должность\n", "Подпись", "ФИО", "Замечания"}, {.size = 9})}};
    for (const Row& official : officials) {
        visas.rows.push_back(tabular::row(
            {official.text(prdls::dol), " ", official.text(prdls::fam), official.text(prdls::zamech)}, {.size = 8}));
    }

    const office::Paragraph gap;
    office::Document document;
    // The document is assembled in exactly this order. It gets no contract, so a rule of 60
    // underscores stands where the report names it.
    for (const office::Block& block : std::initializer_list<office::Block>{oneCell(sheetTitle, true), gap, gap,
                                                                           oneCell("Проект  " + QString(60, u'_')), gap,
                                                                           oneCell("согласован"), gap, visas})
        document.append(block);
    return document;
}

} // namespace tarvel::contracts
