#include "data/hr.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_reminders.h"
#include "employees/forms/rules/personal_card.h"
#include "employees/forms/rules/personal_card_body.h"
#include "employees/forms/rules/personal_card_values.h"
#include "employees/orders/rules/information_sheet.h"

namespace tarvel::employees {

namespace {

using office::SectionGrid;
using tabular::Align;
using tabular::Look;
using tabular::Upright;

QString text(const Row& row, const AnyField& field)
{
    return row.text(field).trimmed();
}

/// A date in digits: the empty one keeps its dots, to be written in by hand.
QString digits(const Row& row, const Field<Date>& field)
{
    return row[field].printed();
}

/// How many rows a list prints at least, whatever the employee has.
struct Least {
    int suite;
    int wordProcessor;
};

int least(const CardSource& source, Least least)
{
    return source.inWordProcessor() ? least.wordProcessor : least.suite;
}

/// The open suite's heading stands on one line in a table of its own. The word processor's stands in the middle of
/// the list's first rows, between empty ones, broken over lines where the form breaks it.
std::vector<tabular::Row> heading(const CardSource& source, const QString& line, const QString& lines,
                                  const Look& spacer = {})
{
    if (!source.inWordProcessor())
        return {office::headingRow(line, {.size = 10, .bold = true, .align = Align::Centre})};
    tabular::Row middle{.cells = {{.text = " ", .points = 30},
                                  {.text = lines,
                                   .look = {.bold = true, .align = Align::Centre, .upright = Upright::Centre},
                                   .points = 420},
                                  {.text = " ", .points = 30}},
                        .look = {.size = 10}};
    return {office::headingRow(" ", spacer), std::move(middle), office::headingRow(" ")};
}

void addSection(office::FormBody& body, const SectionGrid& section)
{
    body.add(section);
    body.addGap();
}

/// Where the employee was hired, then each transfer with what it moved them to.
SectionGrid hiringAndTransfers(const CardSource& source)
{
    const CardHiring& hiring = source.hiring;
    // The word processor's card writes the hire date trimmed, an empty one as its two dots.
    const QString hired = source.employee[sotr::dattru].printed();
    std::vector<QStringList> rows{{source.inWordProcessor() ? hired.trimmed() : hired, hiring.department,
                                   hiring.position, payText(hiring.salary, hiring.allowance), hiring.basis, " "}};
    for (const Row& transfer : employeeRows(source.db, perev::detail.nn, source.employee[sotr::nfam]))
        rows.push_back({digits(transfer, perev::dperev), text(transfer, perev::newotd), text(transfer, perev::newdol),
                        payText(transfer.value(perev::newokl), transfer.value(perev::nnadrub)),
                        text(transfer, perev::osnov), " "});
    return {.title = heading(source, "III. ПРИЕМ НА РАБОТУ И ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ",
                             "III. ПРИЕМ НА РАБОТУ\rИ ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ"),
            .captions = {{"Дата", "Структурное подразделение",
                          "Должность (специальность, профессия), разряд, класс (категория) квалификации",
                          "Тарифная ставка (оклад), надбавка, руб.", "Основание",
                          "Личная подпись владельца трудовой книжки"}},
            .rows = std::move(rows),
            .least = source.civilService() ? 6 : least(source, {8, 12}),
            .shifts = {-400, -200, 400, 0, 200},
            .points = {50, 90, 140, 50, 80, 70}};
}

/// The civil servant's grades and ranks, each with the allowance it brings.
SectionGrid classRanks(const CardSource& source)
{
    std::vector<QStringList> rows;
    for (const Row& rank : employeeRows(source.db, klass::detail.nn, source.employee[sotr::nfam]))
        rows.push_back({digits(rank, klass::datt), text(rank, klass::nam), wholeIn10(rank, klass::nadb),
                        text(rank, klass::osnov), ""});
    const QString title =
        "IV. ПРИСВОЕНИЕ КВАЛИФИКАЦИОННОГО РАЗРЯДА, КЛАССНОГО ЧИНА, ДИПЛОМАТИЧЕСКОГО РАНГА, ВОИНСКОГО ЗВАНИЯ";
    return {.title = heading(source, title, title, {.size = 6, .upright = Upright::Centre}),
            .captions = {{"Дата", "Квалификационный разряд, классный чин, дипломатический ранг, воинское звание",
                          "Размер надбавки, руб", "Основание", "Личная подпись владельца трудовой книжки"}},
            .rows = std::move(rows),
            .least = 4,
            .shifts = {-600, 800, 400, 0},
            .points = {50, 200, 80, 80, 70}};
}

/// The date and the decision stand over both caption rows, the document over its number and date.
SectionGrid attestation(const CardSource& source)
{
    std::vector<QStringList> rows;
    for (const Row& one : employeeRows(source.db, attest::detail.nn, source.employee[sotr::nfam]))
        rows.push_back({digits(one, attest::datat), text(one, attest::reshkom), text(one, attest::ndoc),
                        digits(one, attest::datdoc), text(one, attest::osnov)});
    const QString title = source.civilService() ? "V. АТТЕСТАЦИЯ" : "IV. АТТЕСТАЦИЯ";
    const Look spacer = source.civilService() ? Look{.size = 6, .upright = Upright::Centre} : Look{};
    return {.title = heading(source, title, title, spacer),
            .captions = {{"Дата", "Решение комиссии", "Документ (протокол)", " ", "Основание"},
                         {"аттестации", " ", "номер", "дата", " "}},
            .spans = {{.row = 0, .column = 0, .down = 2},
                      {.row = 0, .column = 1, .down = 2},
                      {.row = 0, .column = 4, .down = 2},
                      {.row = 0, .column = 2, .across = 2}},
            .rows = std::move(rows),
            .least = source.civilService() ? 4 : least(source, {4, 6}),
            .shifts = {-800, 1200, 600, 0},
            .points = {50, 230, 50, 50, 100}};
}

} // namespace

void appendCareerSections(office::FormBody& body, const CardSource& source)
{
    addSection(body, hiringAndTransfers(source));
    if (source.civilService())
        addSection(body, classRanks(source));
    addSection(body, attestation(source));
}

} // namespace tarvel::employees
