/*
 * Composes the printable form as one list of blocks out of five parts: counterfoil, head, parties,
 * goods and signatures. dov reads the own organisation's row once and hands it to the parts that
 * print it, while goods fetches its lines from the store itself. Texts joined from several fields
 * go through the helpers of phrases.h, which drop empty pieces, so no stray commas are printed.
 * The functions only read; nothing is written back to the store.
 */
#include "attorney/rules/form_m2.h"

#include "attorney/rules/entries.h"
#include "attorney/rules/phrases.h"
#include "data/settings.h"

namespace tarvel::attorney {

namespace {

using namespace dover;
using paper::Align;
using Blocks = std::vector<paper::Block>;

constexpr double roomToSign = 26;

paper::FormLine line(const QString& label, const QString& value, const QString& caption = {})
{
    return {{{label, value, caption}}};
}

paper::FormLine signature(const QString& who, const QString& name)
{
    // Two cells: an empty one to sign over, then the name already printed.
    return {{{who, {}, "подпись"}, {{}, name, "расшифровка подписи"}}};
}

/// A table of one row, with room to sign in it.
tabular::Table signedRow(const std::vector<tabular::Heading>& headings, const QStringList& texts)
{
    tabular::Table table = tabular::titled(headings);
    table.rows.push_back(tabular::row(texts));
    table.leastRowHeight = roomToSign;
    return table;
}

/// The part that stays with the accountants.
Blocks counterfoil(const Row& record)
{
    // The widths of each table add up to 100; keep that sum when changing one. The empty last text
    // is the cell to be filled in by hand, and the cut line has to come last.
    return {
        signedRow({{"Номер доверенности", Align::Centre, 13},
                   {"Дата выдачи", Align::Centre, 12},
                   {"Срок действия", Align::Centre, 12},
                   {"Должность и фамилия лица, которому выдана доверенность", Align::Centre, 41},
                   {"Расписка в получении доверенности", Align::Centre, 22}},
                  {record.text(ndov),
                   record.text(datdov),
                   record.text(podat),
                   joined({record.text(dol), record.text(fam)}),
                   {}}),
        paper::Gap{4},
        signedRow({{"Поставщик", Align::Centre, 37},
                   {"Номер и дата наряда (заменяющего наряд документа) или извещения", Align::Centre, 33},
                   {"Номер и дата документа, подтверждающего выполнение поручения", Align::Centre, 30}},
                  {record.text(otkg), record.text(schet), {}}),
        paper::CutLine{},
    };
}

Blocks head(const Workstation& ws, const Row& record, const Row& own)
{
    // labelled gives nothing for an empty number, and joined then skips the piece together with
    // its comma and its "ИНН".
    const QString issuer =
        joined({own.text(orgas::org), labelled("ИНН\u00A0", own.text(orgas::inn)), own.text(orgas::adrorg)});
    tabular::Table codes = tabular::titled({{"Форма по ОКУД", Align::Centre, 1}, {"Код по ОКПО", Align::Centre, 1}});
    // The ОКПО code comes from the rekv table, not from the orgas row passed as `own`.
    codes.rows.push_back(tabular::row({"0315001", ws.db.first(rekv::table).text(rekv::okpo)}));
    // spelled() puts years from 2000 to 2099 into words where it can and otherwise leaves the year
    // in figures.
    const auto inWords = [](Date date) { return date.text() + " (" + spelled(date) + ")"; };
    return {
        paper::Text{"Типовая межотраслевая форма № М-2\nУтверждена постановлением Госкомстата России от 30.10.97 № 71а",
                    Align::Right, 7.5},
        paper::Gap{4},
        paper::SideBySide{{{7, {line("Организация", issuer)}}, {3, {codes}}}},
        paper::Gap{},
        paper::Text{"ДОВЕРЕННОСТЬ № " + record.text(ndov), Align::Centre, 14, true},
        paper::Gap{6},
        line("Дата выдачи", inWords(record[datdov])),
        line("Доверенность действительна по", inWords(record[podat])),
    };
}

Blocks parties(const Row& record, const Row& own)
{
    // May be an empty row. When fam has been changed to "Петров" while rodfam still says
    // "Иванова", the stem "Пет" does not match, and the passport fields stay blank instead of
    // showing the former holder's data.
    const Row passport = passportOf(record);
    const QString bank = joined(
        {own.text(orgas::bank), labelled("БИК ", own.text(orgas::bik)), labelled("к/с ", own.text(orgas::korschet))});
    return {
        line({}, joined({record.text(potr), record.text(adrpotr)}), "наименование потребителя и его адрес"),
        line({}, joined({record.text(plat), record.text(adrplat)}), "наименование плательщика и его адрес"),
        paper::FormLine{{{"Счет №", own.text(orgas::rschet), {}, 1}, {"в", bank, "наименование банка", 2.6}}},
        paper::FormLine{
            {{"Доверенность выдана", record.text(dol), "должность"}, {{}, record.text(fam), "фамилия, имя, отчество"}}},
        paper::FormLine{{{"Паспорт: серия, №", passport.text(nompas)}, {"Дата выдачи", passport.text(datakem)}}},
        line("Кем выдан", passport.text(kem)),
        line("На получение от", record.text(otkg), "наименование поставщика"),
        line("материальных ценностей по", record.text(schet), "наименование, номер и дата документа"),
    };
}

Blocks goods(const Store& db, const Row& record)
{
    tabular::Table table = tabular::titled({{"Номер по порядку", Align::Centre, 10},
                                            {"Материальные ценности", Align::Left, 50},
                                            {"Единица измерения", Align::Centre, 12},
                                            {"Количество (прописью)", Align::Left, 28}},
                                           {.size = 9.5});
    table.numbered = true;
    // The stored ntovar is printed as it is, so a removed line leaves a gap in the numbers.
    for (const Row& item : db.rows(goodsOf(record)))
        table.rows.push_back(tabular::row(
            {item.text(sdov::ntovar), item.text(sdov::tovar), item.text(sdov::edizm), item.text(sdov::kol)}));
    // titled() has already put in the heading as a row, so a size of 1 means no goods. Even one
    // item makes it 2, and no spare rows are added.
    if (table.rows.size() == 1)
        table.rows.resize(4); // three to be written in by hand
    return {
        paper::Gap{},
        paper::Text{"Перечень материальных ценностей, подлежащих получению", Align::Centre, 10, true},
        paper::Gap{4},
        table,
    };
}

Blocks signatures(const Row& own)
{
    return {
        paper::Gap{},
        paper::FormLine{{{"Подпись лица, получившего доверенность"}, {.label = "удостоверяем.", .share = 0}}},
        paper::Gap{},
        signature("Руководитель", own.text(orgas::gendir)),
        paper::Text{"М.П."},
        paper::Gap{6},
        signature("Главный бухгалтер", own.text(orgas::glavbuh)),
    };
}

} // namespace

Report dov(const Workstation& ws, const Row& record)
{
    const Row own = ws.db.first(orgas::table);
    Report report{.name = "dov", .title = "Доверенность № " + record.text(ndov), .style = paper::Style::Form};
    // The braces give the order on paper: the counterfoil ends in the cut line and so goes first.
    for (const Blocks& part :
         {counterfoil(record), head(ws, record, own), parties(record, own), goods(ws.db, record), signatures(own)})
        report.blocks.insert(report.blocks.end(), part.begin(), part.end());
    return report;
}

} // namespace tarvel::attorney
