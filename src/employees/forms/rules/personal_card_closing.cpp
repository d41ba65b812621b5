/*
 * Turns the employee's stored vacations, benefits and numbered notes into list sections, and the
 * dismissal data into closing lines with signatures, all appended to one FormBody. Control starts
 * in appendClosingSections: vacationSection, benefitSection and furtherSection each read their
 * rows through employeeRows and return a SectionGrid, which the shared addSection puts into the
 * body. After the lists the path splits by program: appendSuiteClosing places its cells by
 * separator shifts, appendWordClosing by widths in points. Both draw on the same CardSource, which
 * nothing here changes, and the order of the calls is the order on paper.
 */
#include "data/hr.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_reminders.h"
#include "employees/forms/rules/personal_card.h"
#include "employees/forms/rules/personal_card_body.h"
#include "employees/forms/rules/personal_card_values.h"
#include "employees/vacations/rules/vacations.h"

namespace tarvel::employees {

namespace {

using office::FormBody;
using office::SectionGrid;
using tabular::Align;
using tabular::Cell;
using tabular::Lines;
using tabular::Look;
using tabular::Table;
using tabular::Upright;

// Serves the open suite's section titles alone; wordTitle styles its own heading cell.
const Look headingLook{.size = 10, .bold = true, .align = Align::Centre};
/// The dismissal's lines, in either program.
const Look formLook{.size = 10, .bold = false, .align = Align::Left};

/// The numbers of the card's closing sections, which the civil servant's card moves down by one for its class ranks.
struct Numerals {
    QString vacations, benefits, further, dismissal;
};

// The numerals are fixed text, not counted, so a section added earlier on the card means editing
// both lists here. Each carries its full stop, and callers append only a blank and the title: "
// ОТПУСК" gives "VIII. ОТПУСК", or "IX. ОТПУСК" for a civil servant.
Numerals numeralsOf(const CardSource& source)
{
    if (source.civilService())
        return {"IX.", "X.", "XI.", "XII."};
    return {"VIII.", "IX.", "X.", "XI."};
}

// A single row, returned as a vector so that it fits the same title member that wordTitle fills
// with three.
std::vector<tabular::Row> suiteTitle(const QString& heading)
{
    return {office::headingRow(heading, headingLook)};
}

/// The word processor's heading of a list: a thin blank row, the heading between two empty cells, a thin blank row.
std::vector<tabular::Row> wordTitle(const QString& heading, const std::vector<double>& widths, bool upright = true)
{
    const Look thin{.size = 6, .upright = Upright::Centre};
    // The widths belong to this row's three cells. Callers choose them to add up to 480 pt, the
    // width of their lists: 140 + 260 + 80 for the vacations.
    tabular::Row middle = tabular::rowInPoints({"", heading, ""}, widths, {.size = 10});
    // Replaces the cell's whole look, so the upright setting has to come after it; the 10 pt size
    // is set on the row.
    middle.cells[1].look = {.bold = true, .align = Align::Centre};
    if (upright)
        middle.cells[1].look.upright = Upright::Centre;
    return {tabular::row({" "}, thin), std::move(middle), tabular::row({" "}, thin)};
}

// The key by which the three lists here pick out the employee's rows.
int employeeNumber(const CardSource& source)
{
    return source.employee[sotr::nfam];
}

/// One line for a leave of one part, with what the vacations screen stored. A leave with an additional part gets a
/// line for its main part, unless it has no days, and one for the additional part; the main part is lengthened once
/// by the public holidays inside it, whatever the kind of leave and whether it is paid, and the additional part ends
/// where the screen stored the leave's end.
std::vector<QStringList> vacationLines(const CardSource& source)
{
    // Read once before the loop, since the same holidays serve every vacation.
    const Holidays holidays = Holidays::of(source.db);
    const bool older = source.run.release == Release::V28;
    std::vector<QStringList> lines;
    for (const Row& vacation : employeeRows(source.db, otpusk1::detail.nn, employeeNumber(source))) {
        const Date start = vacation[otpusk1::nach];
        const Date from = vacation[otpusk1::period1];
        const Date to = vacation[otpusk1::period2];
        const QString kind = vacation[otpusk1::vidot].trimmed();
        const QString end = vacation[otpusk1::okonch].printed();
        // The comma is written whatever the two parts hold, so an empty first part still gives a
        // basis that begins with ", ".
        const QString basis = vacation[otpusk1::plus].trimmed() + ", " + vacation[otpusk1::dapri].printed();
        const int additionalDays = vacation[otpusk1::dopot];
        // A leave of one part is finished inside this branch; the stored total is used nowhere
        // else.
        if (additionalDays == 0) {
            // As the vacations screen shows it, a total that another program stored past a count's range too.
            lines.push_back(
                {kind, from.printed(), to.printed(), vacation.text(otpusk1::vsego), start.printed(), end, basis});
            continue;
        }
        const int mainDays = vacation[otpusk1::koldn];
        // The days that holidays add to the main part. With a start of 1 June, 28 main days and a
        // gain of 1, the main part ends on 1 June + (28 - 1 + 1), 29 June, and the additional part
        // starts on 1 June + (28 + 1), 30 June.
        const int gained = holidays.extend(start, mainDays, 1);
        // With no main days and no gain the end would come out as the day before the start, so the
        // line is skipped.
        if (mainDays != 0)
            lines.push_back({kind, from.printed(), to.printed(), QString::number(mainDays), start.printed(),
                             (start + (mainDays - 1 + gained)).printed(), basis});
        // The order has to match the captions in vacationSection: kind, period from and to, days,
        // start, end, basis. Places 1 and 2, rewritten below for the word processor, are the
        // working year.
        QStringList additional{vacation[otpusk1::dop3].trimmed(),
                               from.printed(),
                               to.printed(),
                               QString::number(additionalDays),
                               (start + (mainDays + gained)).printed(),
                               end,
                               basis};
        if (source.inWordProcessor()) { // leaves out a working year that is not there
            // Release 2.8 leaves both cells blank even when the dates are there. Otherwise text()
            // replaces printed(), which would show an empty date as its dots.
            additional[1] = older ? QString() : from.text();
            additional[2] = older ? QString() : to.text();
        }
        lines.push_back(additional);
    }
    return lines;
}

/// The word processor's vacation captions stand left where the two cards set them so; the rest are centred.
std::vector<SectionGrid::CaptionLook> wordVacationCaptionLooks(const CardSource& source)
{
    // Each entry below is a caption row, a column and a look, both counted from 0: {1, 4, left} is
    // "начала" in the second row.
    const tabular::Look left{.align = Align::Left};
    if (!source.civilService())
        return {{1, 0, {.upright = tabular::Upright::Top}}, {1, 4, left}, {1, 5, left}, {1, 6, left}};
    // On the civil servant's card the captions left centred are "с" and "по" in the second row,
    // and the period, the date and the basis in the first.
    std::vector<SectionGrid::CaptionLook> looks{{0, 0, left}, {0, 3, left}};
    looks.push_back({1, 0, {.align = Align::Left, .upright = tabular::Upright::Top}});
    for (const int column : {3, 4, 5, 6})
        looks.push_back({1, column, left});
    return looks;
}

// Spans and rows are common to both programs; captions, looks, least row count and column measures
// are set for the one that prints.
SectionGrid vacationSection(const CardSource& source)
{
    const QString heading = numeralsOf(source).vacations + " ОТПУСК";
    // The kind of leave, the days and the basis stand over both caption rows; the period covers
    // columns 1 and 2, the date columns 4 and 5.
    SectionGrid section{.spans = {{.row = 0, .column = 0, .down = 2},
                                  {.row = 0, .column = 3, .down = 2},
                                  {.row = 0, .column = 6, .down = 2},
                                  {.row = 0, .column = 1, .across = 2},
                                  {.row = 0, .column = 4, .across = 2}},
                        .rows = vacationLines(source)};
    if (source.inWordProcessor()) {
        section.title = wordTitle(heading, {140, 260, 80});
        // The long captions are divided by hand between the two rows, while the open suite's keep
        // the whole text in the first and leave the second empty.
        section.captions = {
            {"Вид отпуска (ежегодный, учебный,", "Период работы", "", "Количество", "Дата", "", "Основание"},
            {"без сохранения заработной платы и др.)", "с", "по", "календарных дней отпуска", "начала", "окончания",
             " "}};
        // One look for each of the seven columns; the 7 pt ones are the four dates, which have
        // only 45 pt of width each.
        section.columnLooks = {{.size = 8}, {.size = 7}, {.size = 7}, {.size = 8},
                               {.size = 7}, {.size = 7}, {.size = 8}};
        section.captionLooks = wordVacationCaptionLooks(source);
        // A lower bound, not a limit: an employee with 2 vacation lines still gets 13 rows.
        section.least = 13;
        // One width per column, 480 pt together like the title's middle row; a change to one has
        // to be made up in another.
        section.points = {150, 45, 45, 80, 45, 45, 70};
        return section;
    }
    section.title = suiteTitle(heading);
    section.captions = {{"Вид отпуска (ежегодный, учебный, без сохранения заработной платы и др.)", "Период работы", "",
                         "Колич. календ. дней отпуска", "Дата", "", " Основание"},
                        {"", "с", "по", "", "начала", "окончания", ""}};
    // The empty looks hold the places of the first three columns, so that the 8 pt centred one
    // falls on the fourth, the days.
    section.columnLooks = {{}, {}, {}, {.size = 8, .align = Align::Centre}};
    section.least = 6;
    // One shift for each separator between neighbouring columns, so six for seven columns.
    section.shifts = {1800, 1400, 1000, 400, 200, 0};
    return section;
}

// Captions, spans and rows are filled first for both programs; the branch at the end adds only the
// title and the measures.
SectionGrid benefitSection(const CardSource& source)
{
    // Unlike the vacations' title, this one carries its line break in both programs.
    const QString heading = numeralsOf(source).benefits
                            + " СОЦИАЛЬНЫЕ ЛЬГОТЫ,\rна которые работник имеет право в соответствии с законодательством";
    SectionGrid section{
        .captions = {{"Наименование льготы", "Документ", "", "Основание"}, {" ", "номер", "дата выдачи", " "}},
        .spans = {{.row = 0, .column = 0, .down = 2},
                  {.row = 0, .column = 3, .down = 2},
                  {.row = 0, .column = 1, .across = 2}}};
    // Four values in the order of the captions; a benefit without a date of issue shows the date's
    // dots.
    for (const Row& benefit : employeeRows(source.db, lgo::detail.nn, employeeNumber(source)))
        section.rows.push_back({benefit[lgo::lgo].trimmed(), benefit[lgo::nom].trimmed(), benefit[lgo::dv].printed(),
                                benefit[lgo::osn].trimmed()});
    if (source.inWordProcessor()) {
        section.title = wordTitle(heading, {80, 360, 40});
        section.least = 6;
        section.points = {180, 90, 90, 120};
    } else {
        section.title = suiteTitle(heading);
        section.least = 4;
        section.shifts = {1400, 1200, 400};
    }
    return section;
}

/// Each entry under the number that it was stored with, gaps and all, on a ruled line.
SectionGrid furtherSection(const CardSource& source)
{
    const QString heading = numeralsOf(source).further + " ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ";
    // One column holds the whole entry, so the grid gets neither captions nor column numbers.
    SectionGrid section{.numbered = false, .ruled = true};
    for (const Row& entry : employeeRows(source.db, further::detail.nn, employeeNumber(source)))
        section.rows.push_back({QString::number(entry[further::detail.nn1]) + ". " + entry[further::sved].trimmed()});
    if (source.inWordProcessor()) {
        section.title = wordTitle(heading, {30, 420, 30}, false);
        // A fourth title row, blank, after wordTitle's three: no caption row stands here between
        // the heading and the entries.
        section.title.push_back(tabular::row({" "}));
        section.rowLook = {.size = 9};
        section.least = 4;
        section.points = {480};
    } else {
        section.title = suiteTitle(heading);
        section.rowLook = {.size = 8, .bold = false, .align = Align::Left};
        section.least = 3;
    }
    return section;
}

/// A table of the open suite without lines but those that the form draws under its values.
Table labelTable(int columns, const std::vector<double>& shifts, std::vector<tabular::Row> rows,
                 const std::vector<std::pair<int, int>>& underlined)
{
    // With lined off, a cell shows a line only where it is given one. The shifts are one fewer
    // than the columns, none for a single column.
    Table table{.columns = tabular::shiftedColumns(columns, shifts), .rows = std::move(rows), .lined = false};
    // The pairs give the column first, then the row, both from 0: {3, 0} is the fourth cell of the
    // first row. The indices are not checked, so a pair has to name a cell that the rows hold.
    for (const auto& [column, row] : underlined)
        table.rows[size_t(row)].cells[size_t(column)].lines = Lines::under();
    return table;
}

Table spacer()
{
    return labelTable(1, {}, {tabular::row({" "}, {.size = 9, .bold = false, .align = Align::Left})}, {});
}

/// The hint under a line, centred, between blanks at the left.
tabular::Row hints(const QStringList& texts, const Look& look)
{
    // Blank cells keep the row's own alignment; only those with text are centred.
    tabular::Row row = tabular::row(texts, look);
    for (Cell& cell : row.cells)
        if (!cell.text.trimmed().isEmpty())
            cell.look.align = Align::Centre;
    return row;
}

// An organisation with no officer entered gives "//".
QString officerName(const CardSource& source)
{
    return "/" + source.officer + "/";
}

// Each line of the form is a table of its own, because its cells divide the width differently from
// those of the next line.
void appendSuiteClosing(FormBody& body, const CardSource& source)
{
    const Row& employee = source.employee;
    body.add(spacer());
    body.add(labelTable(
        2, {-1400},
        {tabular::row({numeralsOf(source).dismissal + " Основание прекращения трудового договора (увольнения)", ""},
                      formLook)},
        {{1, 0}}));
    body.add(labelTable(3, {-1400, -2400},
                        {tabular::row({"Дата увольнения", cardDateInWords(employee[sotr::duvol]), " "}, formLook)},
                        {{1, 0}}));
    // Columns 1 and 3, the order's number and its date, are the ruled ones; the words around them
    // stay bare.
    body.add(labelTable(5, {800, -200, -1600, 0},
                        {tabular::row({"Приказ (распоряжение) №", employee[sotr::npruvol].trimmed(), " от ",
                                       cardDateInWords(employee[sotr::dapruv]), " "},
                                      formLook)},
                        {{1, 0}, {3, 0}}));
    body.add(spacer());

    const Look line{.size = 8, .bold = false, .align = Align::Left};
    const Look hint{.size = 6, .bold = false, .align = Align::Left};
    // The values and their hints share one table, so that each hint stands in the column of its
    // line; only row 0 is underlined.
    body.add(labelTable(
        6, {800, 1000, -200, 400, -800},
        {tabular::row({"Работник кадровой службы", source.officerPosition, " ", " ", " ", officerName(source)}, line),
         hints({" ", "(должность)", " ", "(личная подпись)", " ", "(расшифровка подписи)"}, hint)},
        {{1, 0}, {3, 0}, {5, 0}}));
    body.add(labelTable(3, {-2400, -2000},
                        {tabular::row({"Работник", " ", " "}, line), hints({" ", "(личная подпись)", " "}, hint)},
                        {{1, 0}}));
}

// As wide as the rows that it parts, 480 pt.
tabular::Row wordSpacer()
{
    return tabular::rowInPoints({" "}, {480}, {.size = 6, .upright = Upright::Centre});
}

/// Of the word processor's rows, those that the form draws under a value.
void underline(tabular::Row& row, std::initializer_list<int> cells)
{
    for (const int cell : cells)
        row.cells[size_t(cell)].lines = Lines::under();
}

// Two tables, the dismissal and the signatures, with a gap between them. Rows differ in their
// cells, but each row's widths add up to 480 pt, 90 + 150 + 240 for the dismissal date, which
// keeps their right edges level; a new width has to keep that sum.
void appendWordClosing(FormBody& body, const CardSource& source)
{
    const Row& employee = source.employee;
    const Look form{.size = 10, .upright = Upright::Centre};
    tabular::Row ground = tabular::rowInPoints({numeralsOf(source).dismissal
                                                    + " Основание прекращения\rтрудового договора "
                                                      "(увольнения)",
                                                employee[sotr::osuvol].trimmed()},
                                               {180, 300}, form);
    ground.cells[0].look.bold = true;
    // The label beside it is broken over two lines, so the value goes to the bottom of its cell,
    // next to the line drawn there.
    ground.cells[1].look.upright = Upright::Bottom;
    underline(ground, {1});
    tabular::Row date =
        tabular::rowInPoints({"Дата увольнения", cardDateInWords(employee[sotr::duvol]), ""}, {90, 150, 240}, form);
    underline(date, {1});
    tabular::Row order = tabular::rowInPoints({"Приказ (распоряжение) №", employee[sotr::npruvol].trimmed(), "  от ",
                                               cardDateInWords(employee[sotr::dapruv]), ""},
                                              {130, 60, 35, 135, 120}, form);
    underline(order, {1, 3});
    // The table is built from copies of the rows, so looks and underlines have to be set before
    // this point.
    Table dismissal = tabular::ragged({wordSpacer(), ground, wordSpacer(), date, order});
    // The blank row comes first so that the heading flag falls on it and not on a line of the
    // dismissal.
    dismissal.rows.front().heading = true;
    body.add(dismissal);
    body.addGap();

    const Look line{.size = 9, .upright = Upright::Centre};
    const Look hint{.size = 7, .upright = Upright::Centre};
    // Used by the officer's row and by its hints, which puts each hint under its line: 140 + 100 +
    // 15 + 65 + 15 + 145 = 480.
    const std::vector<double> officerWidths{140, 100, 15, 65, 15, 145};
    tabular::Row officer = tabular::rowInPoints(
        {"Работник кадровой службы", source.officerPosition, " ", " ", " ", officerName(source)}, officerWidths, line);
    officer.cells[0].look.bold = true;
    underline(officer, {1, 3, 5});
    tabular::Row officerHints = tabular::rowInPoints(
        {" ", "(должность)", " ", "(личная подпись)", " ", "(расшифровка подписи)"}, officerWidths, hint);
    officerHints.cells[1].look.align = Align::Centre;
    officerHints.cells[5].look.align = Align::Centre;
    tabular::Row signer = tabular::rowInPoints({"Работник", " ", " "}, {70, 100, 310}, line);
    signer.cells[0].look.bold = true;
    underline(signer, {1});
    // The widths repeat the signer's row above; change both together, or the hint leaves its line.
    tabular::Row signerHints = tabular::rowInPoints({" ", "(личная подпись)", " "}, {70, 100, 310}, hint);
    signerHints.cells[1].look.align = Align::Centre;
    Table signatures = tabular::ragged({wordSpacer(), officer, officerHints, signer, signerHints});
    signatures.rows.front().heading = true;
    body.add(signatures);
}

} // namespace

void appendClosingSections(FormBody& body, const CardSource& source)
{
    // Release 2.8 leaves the line over the column numbers out of the civil servant's vacations and of everyone's
    // benefits.
    addSection(body, vacationSection(source), source, source.civilService());
    body.addGap();
    addSection(body, benefitSection(source), source, true);
    body.addGap();
    // furtherSection turns the column numbers off, so there is no line over them to leave out.
    addSection(body, furtherSection(source), source, false);
    body.addGap();
    // One grid description served both programs for the lists; the closing lines have a builder
    // for each.
    if (source.inWordProcessor())
        appendWordClosing(body, source);
    else
        appendSuiteClosing(body, source);
}

} // namespace tarvel::employees
