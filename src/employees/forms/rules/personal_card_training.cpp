#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_lists.h"
#include "employees/forms/rules/personal_card.h"
#include "employees/forms/rules/personal_card_body.h"

namespace tarvel::employees {

namespace {

using office::SectionGrid;
using tabular::Align;
using tabular::Look;
using tabular::Upright;

// The widths of the lists: separator shifts in the open suite, points in the word processor, alike on both cards.
const std::vector<double> upgradeShifts{0, 0, 400, 400, 200, 0, -200};
const std::vector<double> upgradePoints{50, 50, 80, 110, 60, 40, 40, 50};
const std::vector<double> retrainingShifts{-200, -400, -300, 0, -200, -400};
const std::vector<double> retrainingPoints{70, 70, 100, 60, 40, 40, 100};
const std::vector<double> awardShifts{2000, 1800, 1000};
const std::vector<double> awardPoints{220, 120, 70, 70};

const Look headingLook{.size = 10, .bold = true, .align = Align::Centre};
const Look spacerLook{.size = 6, .upright = Upright::Centre};

/// The least rows of a list on the card in the program, from the unified card in the open suite to the civil
/// servant's in the word processor.
struct Least {
    int t2Open, t2gsOpen, t2Word, t2gsWord;

    int of(const CardSource& source) const
    {
        if (source.inWordProcessor())
            return source.civilService() ? t2gsWord : t2Word;
        return source.civilService() ? t2gsOpen : t2Open;
    }
};

/// The civil servant's card counts its sections one further, its attestation having a section of its own.
QString numeral(const CardSource& source, int unified)
{
    static const QStringList numerals{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return numerals[unified + (source.civilService() ? 1 : 0)] + ".";
}

QString text(const Row& row, const AnyField& field)
{
    return row.text(field).trimmed();
}

tabular::Row spacerRow()
{
    return office::headingRow(" ", spacerLook);
}

/// The word processor's heading of a list: a thin blank row, the heading between two narrow cells, another blank.
std::vector<tabular::Row> wordHeading(const QString& heading, const std::vector<double>& points, const Look& look)
{
    tabular::Row titled = tabular::rowInPoints({"", heading, ""}, points, {.size = 10});
    titled.cells[1].look = look;
    return {spacerRow(), std::move(titled), spacerRow()};
}

/// The heading that a list of the card stands under, in the chosen program's way.
std::vector<tabular::Row> sectionTitle(const CardSource& source, const QString& heading)
{
    if (source.inWordProcessor())
        return wordHeading(heading, {30, 420, 30},
                           {.size = 10, .bold = true, .align = Align::Centre, .upright = Upright::Centre});
    return {office::headingRow(heading, headingLook)};
}

SectionGrid listOf()
{
    return {.numberLook = {.size = 8, .align = Align::Centre, .upright = Upright::Centre}};
}

SectionGrid upgrades(const CardSource& source)
{
    SectionGrid section = listOf();
    section.title = sectionTitle(source, numeral(source, 5) + " ПОВЫШЕНИЕ КВАЛИФИКАЦИИ");
    section.captions = {{"Дата", " ", "Вид повышения квалификации",
                         "Наименование образовательного учреждения, место его нахождения",
                         "Документ (удостоверение, свидетельство)", "", "", "Основание"},
                        {"начала обучения", "оконч. обучения", " ", " ", "наименование", "серия, номер", "дата", " "}};
    section.spans = {{.row = 0, .column = 0, .across = 2},
                     {.row = 0, .column = 2, .down = 2},
                     {.row = 0, .column = 3, .down = 2},
                     {.row = 0, .column = 4, .across = 3},
                     {.row = 0, .column = 7, .down = 2}};
    for (const Row& row : employeeRows(source.db, povkv::detail.nn, source.employee[sotr::nfam]))
        section.rows.push_back({row[povkv::sdat].printed(), row[povkv::datpov].printed(), text(row, povkv::vidpov),
                                text(row, povkv::namuch), text(row, povkv::viddoc), text(row, povkv::nom),
                                row[povkv::datt].printed(), text(row, povkv::osnov)});
    section.least = Least{5, 3, 6, 4}.of(source);
    section.shifts = upgradeShifts;
    section.points = upgradePoints;
    return section;
}

SectionGrid retraining(const CardSource& source)
{
    SectionGrid section = listOf();
    // The word processor's heading stands as the others do, not in a third of the row in the body's type, where it
    // broke in two and stood apart from every other heading of the card.
    section.title = sectionTitle(source, numeral(source, 6) + " ПРОФЕССИОНАЛЬНАЯ ПЕРЕПОДГОТОВКА");
    section.captions = {
        {"Дата", "", "Специальность (направление, профессия)", "Документ(диплом, свидетельство)", "", "", " Основание"},
        {"начала переподгот.", "окончания переподгот.", " ", "наименование", "номер", "дата", ""}};
    section.spans = {{.row = 0, .column = 0, .across = 2},
                     {.row = 0, .column = 2, .down = 2},
                     {.row = 0, .column = 3, .across = 3},
                     {.row = 0, .column = 6, .down = 2}};
    for (const Row& row : employeeRows(source.db, perepod::detail.nn, source.employee[sotr::nfam]))
        section.rows.push_back({row[perepod::datt].printed(), row[perepod::datpere].printed(),
                                text(row, perepod::vidpere), text(row, perepod::viddoc), text(row, perepod::nomer),
                                row[perepod::datta].printed(), text(row, perepod::osnov)});
    section.least = Least{5, 3, 6, 3}.of(source);
    section.shifts = retrainingShifts;
    section.points = retrainingPoints;
    return section;
}

std::vector<tabular::Row> awardTitle(const CardSource& source)
{
    if (!source.inWordProcessor())
        return sectionTitle(source, source.civilService()
                                        ? "VIII. ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ НАГРАДЫ, ПОЧЕТНЫЕ ЗВАНИЯ"
                                        : "VII. НАГРАДЫ (ПООЩРЕНИЯ), ПОЧЕТНЫЕ ЗВАНИЯ");
    if (source.civilService())
        return wordHeading("VIII. ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ\rНАГРАДЫ, ПОЧЕТНЫЕ ЗВАНИЯ", {120, 320, 40},
                           {.size = 10, .bold = true, .align = Align::Centre, .upright = Upright::Centre});
    // The unified card's heading alone is not centred in the word processor.
    return wordHeading("VII. НАГРАДЫ (ПООЩРЕНИЯ), ПОЧЕТНЫЕ ЗВАНИЯ", {140, 300, 40},
                       {.size = 10, .bold = true, .upright = Upright::Centre});
}

/// The achievements first, then the awards, each in the order of entry.
SectionGrid awards(const CardSource& source)
{
    SectionGrid section = listOf();
    section.title = awardTitle(source);
    const bool word = source.inWordProcessor();
    section.captions = {{"Наименование награды (поощрения)", "Документ", "", ""},
                        {"", word ? "наименование" : "Наименование", "номер", "дата"}};
    section.spans = {{.row = 0, .column = 0, .down = 2}, {.row = 0, .column = 1, .across = 3}};
    const QString blank = word ? "" : " ";
    const int employee = source.employee[sotr::nfam];
    for (const Row& row : employeeRows(source.db, step::detail.nn, employee))
        section.rows.push_back({text(row, step::nam), blank, blank, row[step::dat].printed()});
    for (const Row& row : employeeRows(source.db, poosh::detail.nn, employee))
        section.rows.push_back(
            {text(row, poosh::vidpoosh), blank, text(row, poosh::ndoc), row[poosh::datpoo].printed()});
    section.least = Least{5, 5, 6, 6}.of(source);
    section.shifts = awardShifts;
    section.points = awardPoints;
    return section;
}

QString pageFour(const CardSource& source)
{
    return source.civilService() ? "4-я страница формы № Т-2ГС(МС)" : "4-я страница формы № Т-2";
}

/// The open suite's marker: blank lines over it, on the unified card in the right of two columns.
tabular::Table openPageMarker(const CardSource& source)
{
    const Look blankLook{.size = source.civilService() ? 7.0 : 8.0, .bold = false, .align = Align::Left};
    const Look markerLook{.size = 7, .bold = false, .align = Align::Right};
    const int columns = source.civilService() ? 1 : 2;
    tabular::Table table{.columns = tabular::shiftedColumns(columns), .lined = false};
    const auto line = [&](const QString& text, const Look& look) {
        tabular::Row row;
        if (columns == 2)
            row.cells.push_back({});
        row.cells.push_back({.text = text, .look = look});
        table.rows.push_back(std::move(row));
    };
    for (int blank = 0; blank < (source.civilService() ? 2 : 3); ++blank)
        line(" ", blankLook);
    line(pageFour(source), markerLook);
    return table;
}

/// The word processor's marker: one row, the text at the right, and a small paragraph under it.
void addWordPageMarker(office::FormBody& body, const CardSource& source)
{
    body.add(tabular::ragged({wordPageMarker(source, pageFour(source))}));
    body.add(office::Paragraph{.runs = {{.text = "", .font = {.size = 7}}}});
}

} // namespace

void appendTrainingSections(office::FormBody& body, const CardSource& source)
{
    body.add(upgrades(source));
    body.addGap();
    body.add(retraining(source));
    body.addGap();
    if (!body.inWordProcessor()) {
        body.add(openPageMarker(source));
        addSection(body, awards(source), source, source.civilService());
        return;
    }
    if (!source.civilService())
        body.addGap(5); // the unified card leaves room before its fourth page
    addWordPageMarker(body, source);
    addSection(body, awards(source), source, source.civilService());
    body.addGap();
}

} // namespace tarvel::employees
