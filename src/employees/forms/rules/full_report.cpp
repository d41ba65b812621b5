/*
 * Builds the full report on one employee as a document for either office suite. `fullReportSource`
 * reads the section rows from the store and turns them into texts; the later steps work from that
 * source without the store. Section rows are matched to `reportSections()` by position, so both
 * must keep the same order. Gathering and building must be given the same suite, because the cell
 * texts are already chosen for it when they are gathered.
 */
#include "employees/forms/rules/full_report.h"

#include "employees/forms/rules/personal_card.h"
#include "employees/orders/rules/information_sheet.h"
#include "office/pictures.h"
#include "platform/file_store.h"

#include <QFileInfo>

namespace tarvel::employees {

namespace {

using office::Suite;
using namespace sotr;

/// Where an empty line follows a line of the data block.
enum class Then { Nothing, EmptyLine, EmptyInTheSuite };

// One line of the data block with its differences between the suites. A line with a label and no
// value serves as a subheading.
struct DataLine {
    // Carries its own colon and spacing, since the value is appended directly to it.
    QString label;
    QString value;
    Then then = Then::Nothing;
    /// The word processor's label, where it differs.
    QString wordLabel;
    bool wordOnly = false;
};

// Lists the data block in printing order. The list is put together in pieces because the releases
// differ in two places: the end of the passport group and the allowances near the end.
std::vector<DataLine> dataLines(const Row& row, Release release)
{
    const auto text = [&row](const AnyField& field) { return row.text(field).trimmed(); };
    const auto date = [&row](const Field<Date>& field) { return row[field].printed(); };
    const bool older = release == Release::V28;
    std::vector<DataLine> lines{
        {"Таб. №:   ", text(tn), Then::EmptyInTheSuite},
        {"Фамилия Имя Отчество: ", text(family) + u' ' + text(name) + u' ' + text(name1), Then::EmptyInTheSuite},
        {"Пол:   ", text(pol)},
        {"Должность:   ", text(doltru)},
        {"Структурное подразделение(Отдел):   ", text(spod)},
        {"Кабинет:   ", text(kab)},
        {"Телефон внутренний:   ", text(tel1)},
        {"Телефон рабочий:   ", text(tel)},
        {"Телефон мобильный:   ", text(mob)},
        {"Телефон домашний:   ", text(dtel)},
        {"E-mail, WWW:   ", text(email), Then::EmptyLine},
        {"ИНН:   ", text(inn)},
        {"№пенс.страх.св-ва:   ", text(npens), Then::Nothing, {}, true},
        {"№ мед.полиса:   ", text(medpolis), Then::EmptyInTheSuite},
        {"Дата рождения:   ", date(drosh)},
        {"Место рождения:   ", text(mrosh), Then::EmptyLine},
        {"Семейное положение:   ", text(sempol)},
        {"Национальность:   ", text(naz), Then::EmptyLine},
        {"Гражданство:   ", text(grash), Then::EmptyLine},
        {"Общегражданский паспорт", {}, Then::EmptyLine},
        {"Серия паспорта:   ", text(serpas)},
        {"Номер паспорта:   ", text(npas)},
        {"Дата выдачи:   ", date(dpas)},
        {"Выдавший орган:   ", text(vorg)},
        {"Код подразделения:   ", text(kodp), older ? Then::EmptyLine : Then::Nothing},
    };
    // The passport group ends with one empty line in either release: release 2.8 puts it after the
    // department code, the later one after this line. Changing one place means changing the other.
    if (!older)
        lines.push_back({"Срок действия:   ", date(dprz), Then::EmptyLine});
    const std::vector<DataLine> further{
        {"Место регистрации", {}, Then::EmptyLine},
        {"Дата регистрации:   ", date(datareg)},
        {"Почтовый индекс:   ", text(mregind)},
        {"Город (населенный пункт):   ", text(mreggor)},
        {"Улица:   ", text(mregul)},
        {"Дом:   ", text(mregdom)},
        {"Корпус:   ", text(mregkor)},
        {"Квартира:   ", text(mregkv), Then::EmptyLine},
        {"Место фактического проживания", {}, Then::EmptyLine},
        {"Почтовый индекс:   ", text(mproind)},
        {"Город:   ", text(mprogor)},
        {"Улица:   ", text(mproul)},
        {"Дом:   ", text(mprodom)},
        {"Корпус:   ", text(mprokor)},
        {"Квартира:   ", text(mprokv), Then::EmptyLine},
        {"Заграничный паспорт", {}, Then::EmptyLine},
        {"Серия паспорта:   ", text(serz)},
        {"Номер паспорта:   ", text(nzpas)},
        {"Дата выдачи:   ", date(dzpas)},
        {"Выдавший орган:   ", text(vorgz)},
        {"Срок действия:   ", date(srokzp), Then::EmptyLine},
        {"Образование 1", {}, Then::EmptyLine},
        {"Тип образования:   ", text(tipob1)},
        {"Наименование учебного заведения:   ", text(namdip1)},
        {"Наименование документа об образовании:   ", text(naobd1)},
        {"Серия и № Диплома:   ", text(ndip1)},
        {"Дата окончания:   ", date(dokdip1)},
        {"Специальность:   ", text(spedip1)},
        {"Квалификация:   ", text(kvdip1), Then::EmptyLine},
        {"Сведения о воинском учете", {}, Then::EmptyLine},
        {"Воинское звание:   ", text(voizv)},
        {"Категория запаса:   ", text(voikat)},
        {"Состав:   ", text(voisost)},
        {"Полное обозначение ВУС:   ", text(voivus)},
        {"Категория годности:   ", text(voigod)},
        {"Комиссариат:   ", text(naimkomi), Then::EmptyLine},
        {"Трудовая деятельность", {}, Then::EmptyLine},
        {"Дата приема на работу:   ", date(dattru)},
        {"№ Договора:   ", text(ndtru)},
        {"№ Приказа:   ", text(nprtru)},
        {"Срок договора:   ", date(sdtru)},
        {"Состоит в профсоюзе:   ", text(prof)},
        {"Тип места работы:   ", text(tmrtru), Then::EmptyInTheSuite},
        {"Стаж работы общий:   ", text(staob)},
        {"Стаж работы непрерывный:   ", text(stanep)},
        {"Стаж работы на предприятии:   ", text(stamsm)},
        {"Оклад:   ", wholeIn10(row, okl), Then::EmptyInTheSuite},
    };
    lines.insert(lines.end(), further.begin(), further.end());
    if (older) {
        lines.push_back({"Надбавка %:   ", wholeIn10(row, nadpro)});
    } else {
        // Pointers to fields, as the percent and the rouble amount have different types. The
        // position in this table gives the number in the label, so reordering the pairs renumbers
        // the printed allowances.
        const std::pair<const Field<double>*, const Field<Money>*> allowances[] = {
            {&nadpro, &nadrub}, {&nadpro1, &nadrub1}, {&nadpro2, &nadrub2},
            {&upr, &kat},       {&npnd, &dpnd},       {&chepriz, &chepridol},
        };
        // The bound must match the six pairs above. At 0 the label is "Надбавка" without a number;
        // at 2 the lines are "Доп. надбавка 2 %:" from `nadpro2` and "Доп. надбавка 2 руб.:" from
        // `nadrub2`.
        for (int at = 0; at < 6; ++at) {
            const QString allowance = at == 0 ? "Надбавка" : "Доп. надбавка " + QString::number(at);
            // The labels differ between the suites only in small marks: the first percent label
            // has a full stop after the sign in the office suite and none in the word processor.
            lines.push_back({allowance + (at == 0 ? " %.:   " : " %:   "), decimalsIn20(row, *allowances[at].first),
                             Then::Nothing, allowance + " %:   "});
            lines.push_back({allowance + " руб.:   ", decimalsIn20(row, *allowances[at].second), Then::Nothing,
                             allowance + " руб.:  "});
        }
    }
    lines.push_back({"Оклад с надбавкой:   ", wholeIn10(row, itogo)});
    lines.push_back({"КТУ:   ", coefficient(row, ktu)});
    lines.push_back({"Ставка:   ", text(stv)});
    return lines;
}

// The base type of the office suite's headings, copied and then given a size where it is used.
const tabular::Look times{.family = "Times New Roman", .bold = false, .align = tabular::Align::Left};

// Makes each text a row of its own in a table without lines; an empty text gives an empty row,
// which the callers use as spacing.
tabular::Table oneColumn(const QStringList& texts, const tabular::Look& look = {})
{
    tabular::Table table{.columns = {{.share = 1}}, .look = look, .lined = false};
    for (const QString& text : texts)
        table.rows.push_back(tabular::row({text}));
    return table;
}

// Describes a section's title and data tables for one suite. The office suite takes its column
// positions from `shifts` and sets the title between two empty rows; the word processor takes
// widths in points and a single title row.
office::TitledList sectionList(const ReportSection& section, const std::vector<QStringList>& rows, Suite suite)
{
    QStringList headers;
    std::vector<double> widths;
    for (const PrintedColumn& column : section.columns) {
        // An empty `wordHeader` means that the common header serves both suites.
        headers += suite == Suite::Microsoft && !column.wordHeader.isEmpty() ? column.wordHeader : column.header;
        widths.push_back(column.wordWidth);
    }
    if (suite == Suite::Open) {
        tabular::Look title = times;
        title.size = 14;
        tabular::Look header = times;
        header.size = 8;
        return {.title = {{}, section.title, {}},
                .titleLook = title,
                .columns = tabular::shiftedColumns(int(section.columns.size()), section.shifts),
                .headers = headers,
                .rows = rows,
                .look = {.size = 8},
                .headerLook = header};
    }
    return {.title = {section.wordTitle.isEmpty() ? section.title : section.wordTitle},
            .titleLook = {.size = 12, .bold = true},
            .columns = tabular::columnsInPoints(widths),
            .headers = headers,
            .rows = rows,
            .look = {.size = 8},
            .cellLines = tabular::Lines::none(),
            .headerLines = tabular::Lines{}};
}

} // namespace

// Gives the path of the employee's photo, or an empty string when none is recorded. A bare name
// beginning with "photo" in any letter case, such as "Photo12.jpg", is looked up in the `fotsot`
// folder under the data folder; anything else is returned as stored. Both conditions count: a path
// that merely begins with "photo" is not moved into that folder.
QString reportPhotoPath(const QString& dataFolder, const Row& employee)
{
    const QString name = employee.text(dopsv).trimmed();
    if (name.isEmpty())
        return {};
    if (name.startsWith("photo", Qt::CaseInsensitive) && isBareName(name))
        return FileStore(dataFolder, Folder::fotsot).pathOf(name);
    return name;
}

QString reportHeading(const Row& employee)
{
    return "Информация о сотруднике: " + famer(employee);
}

// The name depends only on `nfam`, so a repeated report on the same employee gets the same name:
// 125 gives "kart125.doc".
QString fullReportName(const Row& employee)
{
    return "kart" + QString::number(employee[nfam]) + ".doc";
}

FullReportSource fullReportSource(const Store& db, const QString& dataFolder, const Row& employee, Suite suite)
{
    FullReportSource source{.employee = employee, .photo = reportPhotoPath(dataFolder, employee)};
    for (const ReportSection& section : reportSections()) {
        // Added before any row is read, so a section without rows still takes its place and the
        // positions stay in step with the sections. The reference is used only within this pass,
        // as the next `emplace_back` may move the elements.
        std::vector<QStringList>& rows = source.rows.emplace_back();
        for (const Row& row : employeeRows(db, section.detail->nn, employee[nfam])) {
            QStringList texts;
            // The word processor's own text is used where the column defines one; otherwise the
            // common text serves.
            for (const PrintedColumn& column : section.columns)
                texts += suite == Suite::Microsoft && column.wordText ? column.wordText(row) : column.text(row);
            rows.push_back(texts);
        }
    }
    return source;
}

// Turns the data lines into plain strings, with spacing expressed as empty strings. For personnel
// number 15 the office suite gets "Таб. №:   15" and then an empty string, while the word
// processor gets the first alone.
QStringList reportDataLines(const Row& employee, Suite suite, Release release)
{
    const bool open = suite == Suite::Open;
    QStringList lines;
    for (const DataLine& line : dataLines(employee, release)) {
        if (line.wordOnly && open)
            continue;
        lines += (open || line.wordLabel.isEmpty() ? line.label : line.wordLabel) + line.value;
        if (line.then == Then::EmptyLine || (open && line.then == Then::EmptyInTheSuite))
            lines += QString();
    }
    return lines;
}

// Lays out the same material in two ways. The office suite gets tables, with the photo ahead of
// the heading and the whole data block in one cell; the word processor gets the heading first,
// then the photo, and a paragraph for each data line.
std::vector<office::Block> fullReportBody(const FullReportSource& source, Suite suite, Release release)
{
    std::vector<office::Block> body;
    const QString heading = reportHeading(source.employee);
    const QStringList data = reportDataLines(source.employee, suite, release);
    const std::vector<ReportSection>& sections = reportSections();
    if (suite == Suite::Open) {
        // The photo floats at the right of the page, anchored in the paragraphs before the heading.
        if (const std::optional<office::Picture> photo = office::photoOf(source.photo, suite)) {
            // Without a photo neither the picture nor its paragraph is added, and the report
            // begins with the heading table.
            body.push_back(*photo);
            body.push_back(office::paragraph({}));
        }
        tabular::Look look = times;
        look.size = 16;
        look.bold = true;
        tabular::Table title = oneColumn({{}, heading + '\n'});
        // Row 0 is the empty spacer, so the large bold type is set on row 1, the heading.
        title.rows[1].look = look;
        body.push_back(title);
        // The data block keeps the blank template's type; its cell ends with an empty paragraph.
        body.push_back(oneColumn({{}, data.join('\n') + '\n'}));
        for (std::size_t at = 0; at < sections.size(); ++at) {
            // `at` throws if the source holds fewer sections than the list, instead of reading
            // past the end.
            const office::TitledList list = sectionList(sections[at], source.rows.at(at), suite);
            body.push_back(office::titleTable(list));
            body.push_back(office::dataTable(list));
        }
        return body;
    }
    tabular::Table title = oneColumn({heading}, {.size = 12, .bold = true});
    title.rows.front().heading = true;
    body.push_back(title);
    const auto gap = [&body](int paragraphs) { body.insert(body.end(), paragraphs, office::paragraph({})); };
    // With a photo there are two empty paragraphs on each side of it; without one, only the two
    // that follow remain between the heading and the data.
    if (const std::optional<office::Picture> photo = office::photoOf(source.photo, suite)) {
        gap(2);
        body.push_back(*photo);
    }
    gap(2);
    for (const QString& line : data)
        body.push_back(office::paragraph(line));
    gap(2);
    for (std::size_t at = 0; at < sections.size(); ++at) {
        // The first section already has the gap that closes the data block; a second one here
        // would double it.
        if (at > 0)
            gap(2);
        const office::TitledList list = sectionList(sections[at], source.rows.at(at), suite);
        tabular::Table titled = office::titleTable(list);
        titled.rows.front().heading = true;
        body.push_back(titled);
        // Separates the title from the data, since Word runs adjoining tables together.
        body.push_back(office::paragraph({}));
        body.push_back(office::dataTable(list));
    }
    return body;
}

// The office suite's document starts from the blank template and gets its margins before the
// blocks are appended; the word processor's starts empty, leaves the margins alone and does not
// use `templates`.
office::Document fullReport(const FullReportSource& source, Suite suite, Release release,
                            const office::TemplateFolder& templates)
{
    office::Document document = suite == Suite::Open ? templates.open(office::blankTemplate) : office::Document();
    if (suite == Suite::Open)
        document.setMargins({.top = 20, .right = 15, .bottom = 20, .left = 30});
    for (const office::Block& block : fullReportBody(source, suite, release))
        document.append(block);
    return document;
}

} // namespace tarvel::employees
