/*
 * Lays out the card from the family list to the marker of page 3, appending to a FormBody in
 * printed order. The family is a SectionGrid filled from the store; the passport, addresses,
 * military registration and signatures are borderless label tables made by labels and cell from
 * the employee's row and the officer in CardSource. Those label tables come out alike in both
 * programs: only the family's measures, the title of item 12, the gaps and the page marker depend
 * on which one prints.
 */
#include "data/hr.h"
#include "data/hr_personal.h"
#include "employees/forms/rules/personal_card.h"
#include "employees/forms/rules/personal_card_body.h"
#include "employees/forms/rules/personal_card_values.h"
#include "employees/staff/rules/address_check.h"

namespace tarvel::employees {

namespace {

using tabular::Align;
using tabular::Cell;
using tabular::Lines;
using tabular::Look;

// The label tables lie on the open suite's grid of separator shifts in both programs; only their lines show, and
// those only where the printed form has a line to write on.

constexpr Lines under = Lines::under();
// Left at its defaults, unlike the sides named below; the postcode's cell is the one that uses it.
constexpr Lines box{};
// The rule between the left and right halves of section II, drawn piece by piece by the third cell
// of each row.
constexpr Lines right{.top = false, .right = true, .bottom = false, .left = false};

// Without lines the cell leaves the matter to its table, and labels turns those off; passing a
// Lines value draws that cell's own.
Cell cell(const QString& text, double size, Align align = Align::Left, std::optional<Lines> lines = {})
{
    return {.text = text, .look = {.size = size, .align = align}, .lines = lines};
}

// Takes one shift fewer than columns, as a shift belongs to the separator between two of them.
// Each inner vector is a row and should hold one cell per column.
tabular::Table labels(int columns, const std::vector<double>& shifts, std::vector<std::vector<Cell>> rows)
{
    tabular::Table table{.columns = tabular::shiftedColumns(columns, shifts), .lined = false};
    // The rows came by value, so their cells can be moved out instead of copied.
    for (std::vector<Cell>& cells : rows)
        table.rows.push_back({.cells = std::move(cells)});
    return table;
}

tabular::Table oneLine(const QString& text, const Look& look, std::optional<Lines> lines = {})
{
    return labels(1, {}, {{{.text = text, .look = look, .lines = lines}}});
}

// The blank keeps the table one line high in the given size; with `under` it becomes an empty line
// to write on.
tabular::Table spacer(double size, std::optional<Lines> lines = {})
{
    return oneLine(" ", {.size = size}, lines);
}

QString text(const Row& row, const AnyField& field)
{
    return row.text(field).trimmed();
}

/// Parts that are there, one blank between them.
QString joined(const QStringList& parts)
{
    // Filtering before joining avoids stray blanks: an empty passport series with the number
    // 123456 gives "123456", with no blank in front.
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(' ');
}

/// City, street and house always, each with its separator; the block and the flat when they are there. Release 2.8
/// names every part and writes them all.
QString addressLine(const Row& employee, const AddressFields& address, Release release)
{
    const auto part = [&employee](const Field<QString>& field) { return text(employee, field); };
    // Nothing is left out here: with only the city Тула entered the line reads "Тула, , дом ,
    // корп. , кв. ".
    if (release == Release::V28)
        return part(address.city) + ", " + part(address.street) + ", дом " + part(address.house) + ", корп. "
               + part(address.block) + ", кв. " + part(address.flat);
    QString line = part(address.city) + ", " + part(address.street) + ", " + part(address.house);
    // Block and flat go in without a name, so house 5 with flat 7 and no block ends in "5, 7",
    // just as house 5 with block 7 and no flat would.
    for (const Field<QString>* extra : {&address.block, &address.flat})
        if (!part(*extra).isEmpty())
            line += ", " + part(*extra);
    return line;
}

// One row per stored relative, with the birth date cut down to its year. The rows are padded to 12
// in the word processor, and to 4 or 6 in the open suite, where the civil servant's card has the
// shorter list; the widths in points add up to 480.
office::SectionGrid family(const CardSource& source)
{
    const bool word = source.inWordProcessor();
    std::vector<QStringList> rows;
    for (const Row& relative : employeeRows(source.db, semja::detail.nn, source.employee[sotr::nfam]))
        rows.push_back({text(relative, semja::who),
                        joined({text(relative, semja::fam), text(relative, semja::nam1), text(relative, semja::nam2)}),
                        yearAlone(relative[semja::drosh])});
    return {.title = {office::headingRow(" ", {.size = 6}), office::headingRow("10. Состав семьи", {.size = 9})},
            .captions = {{"Степень родства (ближайшие родственники)", "Фамилия, имя, отчество", "Год рождения"}},
            .numberLook = {.size = 7, .align = Align::Centre},
            .rows = std::move(rows),
            .rowLook = {.size = word ? 9.0 : 8.0},
            .columnLooks = {{}, {}, {.align = Align::Centre}},
            .least = word ? 12 : (source.civilService() ? 4 : 6),
            .shifts = {-1000, 2000},
            .points = {120, 300, 60}};
}

// Two tables, because the number and date need six columns and the issuing body only two. Series
// and number share one underlined cell.
void appendPassport(office::FormBody& body, const Row& employee)
{
    body.add(labels(6, {0, -1200, 0, 0, 1200},
                    {{cell("11. Паспорт:", 9), cell("№", 9),
                      cell(joined({text(employee, sotr::serpas), text(employee, sotr::npas)}), 9, Align::Left, under),
                      cell("Дата выдачи", 9, Align::Centre),
                      cell(cardDateInWords(employee[sotr::dpas]), 9, Align::Left, under), cell({}, 9)}}));
    body.add(labels(2, {-3800},
                    {{cell("      Выдан:", 9), cell(text(employee, sotr::vorg), 9, Align::Left, under)},
                     {cell("  ", 6), cell("(наименование органа, выдавшего паспорт)", 6, Align::Centre)}}));
}

// Used for both addresses, which differ only in the label and the set of fields. The upper row
// holds just the caption over the boxed postcode; the release decides how the address itself is
// worded.
tabular::Table address(const QString& label, const CardSource& source, const AddressFields& fields)
{
    const Row& employee = source.employee;
    return labels(
        3, {-1800, -3600},
        {{cell(" ", 6), cell("Почтовый индекс", 7, Align::Centre), cell(" ", 6)},
         {cell(label, 9, Align::Left, under), cell(" " + text(employee, fields.postcode), 9, Align::Centre, box),
          cell(addressLine(employee, fields, source.run.release), 8, Align::Left, under)}});
}

/// Item 12: both addresses, each with a line under it to go on writing, the registration date and the phone.
void appendAddresses(office::FormBody& body, const CardSource& source)
{
    const Row& employee = source.employee;
    const QString title = "12. Адрес места жительства";
    if (source.inWordProcessor())
        body.add(office::paragraph(title, {.size = 9})); // in the labels' type, not the body's
    else
        body.add(oneLine(title, {.size = 9}));
    // fieldsOf picks the columns of the employee's row, so both addresses come from the same
    // record.
    body.add(address("По паспорту: ", source, fieldsOf(Address::Registration)));
    body.add(spacer(8, under));
    body.add(address("Фактический: ", source, fieldsOf(Address::Residence)));
    body.add(spacer(8, under));
    body.add(labels(2, {-1200},
                    {{cell("Дата регистрации по месту жительства", 9),
                      cell(cardDateInWords(employee[sotr::datareg]), 9, Align::Left, under)}}));
    body.add(labels(3, {-1200, 0},
                    {{cell("Номер телефона", 9), cell(text(employee, sotr::dtel), 9, Align::Left, under),
                      cell(" ", 9, Align::Centre)}}));
}

/// A line of section II: an item and its value on the left, a gap ruled down its right side, an item and its
/// value on the right.
std::vector<Cell> militaryLine(const QString& left, const QString& leftValue, bool leftLined, const QString& item,
                               const QString& value, bool valueLined)
{
    // A side that is not lined gets an empty optional, not a Lines with all sides off, and so
    // follows the table. The middle cell carries the rule whatever the flags say.
    return {cell(left, 9), cell(leftValue, 9, Align::Left, leftLined ? std::optional(under) : std::nullopt),
            cell(" ", 9, Align::Left, right), cell(item, 9),
            cell(value, 9, Align::Left, valueLined ? std::optional(under) : std::nullopt)};
}

// Items 1 to 5 run down the left while 6 to 8 run down the right, so each line pairs two unrelated
// items. A new table starts where the separators have to move.
void appendMilitary(office::FormBody& body, const Row& employee)
{
    const auto value = [&employee](const Field<QString>& field) { return text(employee, field); };
    body.add(oneLine("II. СВЕДЕНИЯ О ВОИНСКОМ УЧЕТЕ", {.size = 10, .bold = true, .align = Align::Centre}));
    body.add(labels(5, {-200, 700, -800, 400},
                    {militaryLine(" ", " ", false, "6. Наименование военного ", " ", false),
                     militaryLine("1. Категория запаса", value(sotr::voikat), true, "комиссариата по месту жительства",
                                  " ", true)}));
    // The right side still belongs to item 6: its label took two rows above, and the
    // commissariat's name is written here, with the last shift at -2400 in place of 400.
    body.add(labels(5, {-200, 700, -800, -2400},
                    {militaryLine("2. Воинское звание", value(sotr::voizv), true, " ", value(sotr::naimkomi), true)}));
    body.add(labels(
        5, {-200, 700, -800, 400},
        {militaryLine("3. Состав (профиль)", value(sotr::voisost), true, "7. Состоит на воинском учете:", " ", true)}));
    // The right side continues item 7 with its points а) and б), beside items 4 and 5.
    body.add(labels(5, {1600, 700, -800, 400},
                    {militaryLine("4. Полное кодовое обозначение ВУС", value(sotr::vus), true,
                                  " а) общем (номер команды, партии)", value(sotr::obuch), true),
                     militaryLine("5. Категория годности к военной службе", value(sotr::voigod), true,
                                  " б) специальном", value(sotr::speuch), true)}));
    // Built by hand because militaryLine writes in 9 pt; its third cell repeats the right-hand
    // line so that the rule runs on through the hint.
    std::vector<Cell> hint{cell(" ", 6), cell(" ", 6), cell(" ", 6, Align::Left, right), cell(" ", 6),
                           cell("(отметка о снятии с воинского учета)", 6, Align::Centre)};
    body.add(labels(5, {-2000, 700, -800, -2400},
                    {militaryLine(" ", " ", false, " 8.", value(sotr::snat), true), std::move(hint)}));
}

/// The HR officer's and the employee's signatures that end section II.
void appendSignatures(office::FormBody& body, const CardSource& source)
{
    // Hints share the table of the line above them and so keep to its columns. The signature cell
    // stays blank but ruled, to be signed by hand.
    body.add(labels(
        6, {800, 1000, -200, 400, -800},
        {{cell("Работник кадровой службы", 8), cell(source.officerPosition, 8, Align::Left, under), cell(" ", 8),
          cell(" ", 8, Align::Left, under), cell(" ", 8), cell("/" + source.officer + "/", 8, Align::Left, under)},
         {cell(" ", 6), cell("(должность)", 6, Align::Centre), cell(" ", 6), cell("(личная подпись)", 6, Align::Centre),
          cell(" ", 6), cell("(расшифровка подписи)", 6, Align::Centre)}}));
    // The third row has no text, only two ruled cells to write on.
    body.add(labels(3, {-2400, -2000},
                    {{cell("Работник", 8), cell(" ", 8, Align::Left, under), cell(" ", 8)},
                     {cell(" ", 6), cell("(личная подпись)", 6, Align::Centre), cell(" ", 6)},
                     {cell(" ", 8, Align::Left, under), cell(" ", 8, Align::Centre, under), cell(" ", 8)}}));
}

// The marker names the form, so its wording follows the card, while the way it is placed follows
// the program.
void appendPageMarker(office::FormBody& body, const CardSource& source)
{
    const QString marker = source.civilService() ? "3-я страница формы № Т-2ГС(МС)" : "3-я страница формы № Т-2";
    if (!source.inWordProcessor()) {
        body.add(labels(2, {1400}, {{cell(" ", 7), cell(marker, 7, Align::Right)}}));
        return;
    }
    tabular::Row row = wordPageMarker(source, marker);
    // Has to be set before the next line, which moves the row into the table.
    row.heading = true;
    body.add(tabular::ragged({std::move(row)}));
}

} // namespace

void appendPersonalSections(office::FormBody& body, const CardSource& source)
{
    // The open suite stands its tables back to back and keeps blocks apart with blank one-cell tables; the word
    // processor with empty paragraphs, as its cards are built.
    const bool word = source.inWordProcessor();
    body.addGap();
    body.add(family(source));
    if (word)
        body.addGap();
    else
        body.add(spacer(6));
    appendPassport(body, source.employee);
    body.addGap();
    appendAddresses(body, source);
    if (word)
        body.addGap();
    else
        body.add(spacer(6));
    appendMilitary(body, source.employee);
    body.addGap();
    // These close section II and come before the page marker; the card's final signatures are
    // added separately at its end.
    appendSignatures(body, source);
    body.addGap(source.civilService() ? 1 : 4);
    appendPageMarker(body, source);
    body.addGap();
}

} // namespace tarvel::employees
