/*
 * Builds the printable approval sheet of one offer from two reads: the offer's own row fills the
 * heading and the card, and the approval lines that carry its number become the rows of a table.
 * The offer number is the only key for both reads, and nothing is written to the store.
 */
#include "offers/rules/approval_sheet.h"

#include "core/text.h"
#include "data/oferta.h"

namespace tarvel::offers {

namespace {

const QString sheetTitle = "Лист согласования коммерческого предложения";

tabular::Table approvals(const std::vector<Row>& lines)
{
    tabular::Table table = tabular::titled({{.caption = "Должность", .share = 24},
                                            {.caption = "ФИО", .share = 20},
                                            {.caption = "Согласовано", .align = tabular::Align::Centre, .share = 14},
                                            {.caption = "Замечания", .share = 28},
                                            {.caption = "Подпись", .share = 14}},
                                           {.size = 9.5});
    table.leastRowHeight = 30;
    for (const Row& line : lines) {
        // The cells must follow the order of the captions above. The last one stays empty, leaving
        // room for a signature by hand.
        table.rows.push_back(tabular::row({line.text(kpls::dol), line.text(kpls::fam),
                                           line[kpls::prisut] ? "Да" : "Нет", line.text(kpls::zamech), ""}));
    }
    return table;
}

} // namespace

Report listkp(const Store& db, int offer)
{
    using namespace kpvx;
    const Row row = db.first(rowsWith(nom, offer));
    // An undated offer gets the number alone in its heading, "№ 15", and not a "№ 15 от " that
    // breaks off.
    const QString dated = row[dat].isEmpty() ? QString() : " от " + row[dat].text();
    const paper::Card about{.lines = {{"Входящее/Исходящее", row.text(vxish)},
                                      {"Отправитель", row.text(otprav)},
                                      {"Получатель", row.text(poluch)},
                                      {"Краткое описание оферты", row.text(tema)},
                                      {"Исполнитель листа согласования", row.text(ispls).trimmed()}}};
    const std::vector<Row> lines = db.rows(rowsWith(kpls::nnn, offer).orderedBy({}));
    return {
        .name = "listkp",
        .title = sheetTitle,
        .blocks = {paper::Heading{sheetTitle, "№ " + digits(offer) + dated}, about, paper::Gap{12}, approvals(lines)}};
}

} // namespace tarvel::offers
