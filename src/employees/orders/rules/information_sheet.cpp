/*
 * Turns one employee's row into labelled lines grouped in sections, and lays them out either as an
 * office document or as two printed reports. sections() is the one source of labels, values and
 * their order: informationSheet() writes all of its sections, while layout() takes those whose
 * main flag matches the report. Every line and heading gets a place number from numbered(), and
 * the office sheet looks up its empty lines by that number. The number writers after them give
 * figures a fixed shape and are partly shared with the order forms.
 */
#include "employees/orders/rules/information_sheet.h"

#include "data/hr.h"

#include <cmath>
#include <set>

namespace tarvel::employees {

namespace {

using namespace sotr;

struct Line {
    QString label; // with its colon and blanks, as the sheet has it
    QString value;
    /// How many lines of the newer sheet the older release leaves out after this one, so that the lines keep their
    /// places, by which the empty lines between them are given.
    int leftOutAfter = 0;
    // Stays 0 until numbered() has run over the finished list.
    int place = 0; // on the sheet, headings counted, from 1
};

/// A group of lines, under a heading or none.
struct Section {
    // An empty heading takes no place on the sheet and is not written there.
    QString heading;
    std::vector<Line> lines;
    /// In the main printed layout, or else in the additional one.
    bool main = true;
    int headingPlace = 0;
};

/// Numbers the lines of the sheet as it stands in the current release, which the older one follows with gaps.
void numbered(std::vector<Section>& sections)
{
    // The counter runs on through all sections. The first three have no heading and hold 11, 5 and
    // 2 lines, so they end at places 11, 16 and 18, and the heading of the passport section gets
    // 19.
    int place = 0;
    for (Section& section : sections) {
        if (!section.heading.isEmpty())
            section.headingPlace = ++place;
        for (Line& line : section.lines) {
            line.place = ++place;
            // The skipped places are added after the line has its own number, so the gap falls
            // behind it.
            place += line.leftOutAfter;
        }
    }
}

/// The empty lines after a line of the sheet, by its place: the two office programs space it differently.
int emptyLinesAfter(int place, office::Suite suite)
{
    // These sets hold places, not labels. A line added to or removed from sections() shifts every
    // later place, so both sets and the two special places below must be changed along with it.
    static const std::set<int> open{1,  2,  11, 13, 14, 16, 18, 19, 24, 26, 33,
                                    34, 40, 41, 46, 47, 54, 55, 61, 62, 68, 72};
    static const std::set<int> word{11, 16, 18, 19, 24, 26, 33, 34, 40, 41, 46, 47, 54, 62};
    if (suite == office::Suite::Open)
        return open.contains(place) ? 1 : 0;
    // In the second program place 56, the first line under the military heading, is followed by
    // two empty lines, and place 61, the last line of that section, by three. Both are tested
    // before the set, which also holds neither of them.
    return place == 56 ? 2 : place == 61 ? 3 : word.contains(place) ? 1 : 0;
}

/// Paper leaves an empty date empty; a document keeps its dots, to be filled in by hand.
enum class Form { Paper, Document };

std::vector<Section> sections(const Row& row, Release release, Form form)
{
    const auto text = [&row](const AnyField& field) { return row.text(field).trimmed(); };
    const auto date = [&row, form](const Field<Date>& field) {
        return form == Form::Document ? row[field].printed() : row[field].text();
    };
    const bool older = release == Release::V28;
    // A document keeps the sheet's columns of figures; paper shows amounts as the screens do.
    const auto money = [&row, form](const Field<Money>& amount, bool whole) {
        // The whole flag matters for a document alone, where it chooses between whole roubles in
        // 10 columns and two decimals in 20. On paper the amount is shown the same way for either
        // value.
        return form == Form::Paper ? row.text(amount) : whole ? wholeIn10(row, amount) : decimalsIn20(row, amount);
    };
    const auto percent = [&row, form](const Field<double>& field, bool whole) {
        if (form == Form::Document)
            return whole ? wholeIn10(row, field) : decimalsIn20(row, field);
        // Paper has no columns to keep, so the figure is written without padding: 12.5 gives "13"
        // when whole, otherwise "12,50". A stored value that reads as no figure does not reach the
        // lambda.
        return row.written(field, [whole](double value) {
            return whole ? QString::number(std::llround(value)) : QString::number(value, 'f', 2).replace('.', ',');
        });
    };

    // The order of sections and lines here fixes their places on the office sheet. The sections in
    // this first list keep main at its default and so go to the main printed report.
    std::vector<Section> all{
        {{},
         {{"Таб. №:   ", text(tn)},
          {"Фамилия Имя Отчество: ", fullName(row)},
          {"Пол:   ", text(pol)},
          {"Должность:   ", text(doltru)},
          {"Структурное подразделение(Отдел):   ", text(spod)},
          {"Кабинет:   ", text(kab)},
          {"Телефон внутренний:   ", text(tel1)},
          {"Телефон рабочий:   ", text(tel)},
          {"Телефон мобильный:   ", text(mob)},
          {"Телефон домашний:   ", text(dtel)},
          {"E-mail:   ", text(email)}}},
        {{},
         {{"ИНН:   ", text(inn)},
          {"№пенс.страх.св-ва:   ", text(npens)},
          {"№ мед.полиса:   ", text(medpolis)},
          {"Дата рождения:   ", date(drosh)},
          {"Место рождения:   ", text(mrosh)}}},
        {{}, {{"Семейное положение:   ", text(sempol)}, {"Гражданство:   ", text(grash)}}},
    };
    Section passport{"Общегражданский паспорт",
                     {{"Серия паспорта:   ", text(serpas)},
                      {"Номер паспорта:   ", text(npas)},
                      {"Дата выдачи:   ", date(dpas)},
                      {"Выдавший орган:   ", text(vorg)},
                      {"Код подразделения:   ", text(kodp)}},
                     false};
    // The older release has no line for the passport's term. Its fifth line stands at 24 and skips
    // 25, so the heading of the registration section is at place 26 in both releases.
    if (older)
        passport.lines.back().leftOutAfter = 1;
    else
        passport.lines.push_back({"Срок действия:   ", date(dprz)});
    all.push_back(passport);
    all.push_back({"Место регистрации",
                   {{"Дата регистрации:   ", date(datareg)},
                    {"Почтовый индекс:   ", text(mregind)},
                    {"Город (населенный пункт):   ", text(mreggor)},
                    {"Улица:   ", text(mregul)},
                    {"Дом:   ", text(mregdom)},
                    {"Корпус:   ", text(mregkor)},
                    {"Квартира:   ", text(mregkv)}},
                   false});
    all.push_back({"Место фактического проживания",
                   {{"Почтовый индекс:   ", text(mproind)},
                    {"Город:   ", text(mprogor)},
                    {"Улица:   ", text(mproul)},
                    {"Дом:   ", text(mprodom)},
                    {"Корпус:   ", text(mprokor)},
                    {"Квартира:   ", text(mprokv)}},
                   false});
    all.push_back({"Заграничный паспорт",
                   {{"Серия паспорта:   ", text(serz)},
                    {"Номер паспорта:   ", text(nzpas)},
                    {"Дата выдачи:   ", date(dzpas)},
                    {"Выдавший орган:   ", text(vorgz)},
                    {"Срок действия:   ", date(srokzp)}},
                   false});
    all.push_back({"Образование 1",
                   {{"Тип образования:   ", text(tipob1)},
                    {"Наименование учебного заведения:   ", text(namdip1)},
                    {"Наименование документа об образовании:   ", text(naobd1)},
                    {"Серия и № Диплома:   ", text(ndip1)},
                    {"Дата окончания:   ", date(dokdip1)},
                    {"Специальность:   ", text(spedip1)},
                    {"Квалификация:   ", text(kvdip1)}},
                   false});
    all.push_back({"Сведения о воинском учете",
                   {{"Воинское звание:   ", text(voizv)},
                    {"Категория запаса:   ", text(voikat)},
                    {"Состав:   ", text(voisost)},
                    {"Полное обозначение ВУС:   ", text(voivus)},
                    {"Категория годности:   ", text(voigod)},
                    {"Комиссариат:   ", text(naimkomi)}},
                   false});
    all.push_back({"Трудовая деятельность",
                   {{"Дата приема на работу:   ", date(dattru)},
                    {"№ Договора:   ", text(ndtru)},
                    {"№ Приказа:   ", text(nprtru)},
                    {"Срок договора:   ", date(sdtru)},
                    {"Состоит в профсоюзе:   ", text(prof)},
                    {"Тип места работы:   ", text(tmrtru)}}});
    // Kept apart from the section above so that paper gives it a card of its own without a title.
    all.push_back({{},
                   {{"Стаж работы общий:   ", text(staob)},
                    {"Стаж работы непрерывный:   ", text(stanep)},
                    {"Стаж работы на предприятии:   ", text(stamsm)},
                    {"Оклад:   ", money(okl, true)}}});
    Section pay;
    // The older release has a single allowance line where the newer one has twelve, hence the 11
    // left out after it: 73 is followed by 85, the same place that "Оклад с надбавкой" has in the
    // newer sheet.
    if (older) {
        pay.lines.push_back({"Надбавка %:   ", percent(nadpro, true), 11});
    } else {
        // Each pair holds a percentage and the amount printed after it. The field names do not
        // show which belong together in the last three pairs, so this table is what ties them.
        const std::pair<const Field<double>*, const Field<Money>*> allowances[] = {
            {&nadpro, &nadrub}, {&nadpro1, &nadrub1}, {&nadpro2, &nadrub2},
            {&upr, &kat},       {&npnd, &dpnd},       {&chepriz, &chepridol},
        };
        // The bound must equal the number of pairs above. The first allowance has no number in its
        // label, and the others are numbered from 1 to 5.
        for (int at = 0; at < 6; ++at) {
            const QString name = at == 0 ? "Надбавка" : "Доп. надбавка " + QString::number(at);
            pay.lines.push_back({name + " %:   ", percent(*allowances[at].first, false)});
            pay.lines.push_back({name + " руб.:   ", money(*allowances[at].second, false)});
        }
    }
    pay.lines.push_back({"Оклад с надбавкой:   ", money(itogo, true)});
    pay.lines.push_back({"КТУ:   ", coefficient(row, ktu)});
    pay.lines.push_back({"Ставка:   ", text(stv)});
    all.push_back(pay);
    // Must come after the last section is added, since a place depends on everything before it.
    numbered(all);
    return all;
}

Report layout(const QString& name, const QString& title, const std::vector<Row>& employees, Release release, bool main)
{
    Report report{.name = name, .title = title, .style = paper::Style::Form};
    // With no employees the report still gets its title, so the page is not left without a block.
    if (employees.empty())
        report.blocks.push_back(paper::Heading{title});
    for (const Row& employee : employees) {
        report.blocks.push_back(paper::Heading{title, fullName(employee).simplified()});
        for (const Section& section : sections(employee, release, Form::Paper)) {
            // A section belongs to exactly one of the two reports, so together they cover the
            // whole sheet without repeating a line.
            if (section.main != main)
                continue;
            paper::Card card{.title = section.heading};
            // Cards take the label without its colon: "Пол:   " is trimmed to "Пол:" and chopped
            // to "Пол". Each label in sections() must therefore end with a colon and blanks, or
            // its last letter would be lost.
            for (const Line& line : section.lines)
                card.lines.emplace_back(line.label.trimmed().chopped(1), line.value.trimmed());
            report.blocks.push_back(card);
            report.blocks.push_back(paper::Gap{6});
        }
    }
    return report;
}

} // namespace

QString wholeIn10(Money amount)
{
    // Rounded half away from zero, without a step that the ends of the range would overflow.
    const qint64 kopecks = amount.kopecks();
    // The remainder has the sign of the dividend, which is why both signs are tested: 150 kopecks
    // leave 50 and give 2 roubles, -150 leave -50 and give -2, and 149 give 1.
    const qint64 part = kopecks % 100;
    const qint64 roubles = kopecks / 100 + (part >= 50 ? 1 : part <= -50 ? -1 : 0);
    // Padding does not cut: a number longer than 10 characters is written in full and widens the
    // column.
    return QString::number(roubles).rightJustified(10);
}

QString wholeIn10(double value)
{
    return QString::number(std::llround(value)).rightJustified(10);
}

// With the workstation's decimal comma, as the screens show figures.
QString decimalsIn20(double value)
{
    return QString::number(value, 'f', 2).replace(u'.', u',').rightJustified(20);
}

QString decimalsIn20(Money amount)
{
    // The sign is taken off first and written separately, because the whole part of -50 kopecks is
    // 0 and would lose it. The result is "-0,50" before padding.
    const qint64 whole = std::abs(amount.kopecks());
    return ((amount.kopecks() < 0 ? "-" : "") + QString::number(whole / 100) + ','
            + QString::number(whole % 100).rightJustified(2, '0'))
        .rightJustified(20);
}

QString wholeIn10(const Row& row, const Field<Money>& amount)
{
    // written() passes on a value that reads as a figure, and the lambda's parameter type picks
    // the Money overload.
    return row.written(amount, [](Money figure) { return wholeIn10(figure); });
}

QString decimalsIn20(const Row& row, const Field<Money>& amount)
{
    return row.written(amount, [](Money figure) { return decimalsIn20(figure); });
}

QString wholeIn10(const Row& row, const Field<double>& figure)
{
    return row.written(figure, [](double value) { return wholeIn10(value); });
}

QString decimalsIn20(const Row& row, const Field<double>& figure)
{
    return row.written(figure, [](double value) { return decimalsIn20(value); });
}

QString coefficient(const Row& row, const Field<double>& figure)
{
    return row.written(figure, [](double value) { return coefficient(value); });
}

bool hasCoefficient(const Row& row, const Field<double>& figure)
{
    // A stored zero or a blank gives false, and so does a negative figure that reads as stored.
    // Text that is no figure gives true, so that it is printed rather than silently dropped.
    return row[figure] > 0 || (!row.readsAsStored({figure}) && !isBlank(row.value(figure)));
}

QString coefficient(double value)
{
    // Rounded to hundredths first, so that 1.999 is 2,00 and not 1,100.
    const qint64 hundredths = std::llround(std::abs(value) * 100);
    // The minus depends on the rounded value: -0.001 rounds to no hundredths and is written
    // "0,00", while -1.5 gives "-1,50".
    return (value < 0 && hundredths > 0 ? "-" : "") + QString::number(hundredths / 100) + ','
           + QString::number(hundredths % 100).rightJustified(2, '0');
}

office::LabelledLines informationSheet(const Row& employee, office::Suite suite, Release release)
{
    const bool open = suite == office::Suite::Open;
    office::LabelledLines sheet{
        .heading = (open ? "Информация о сотруднике: " : "Карточка сотрудника - ") + famer(employee),
        .storedAs = "kart.doc",
        .openHeadingBold = true,
        .openMargins = office::Margins{.top = 20, .right = 15, .bottom = 20, .left = 30},
    };
    // The composer puts an empty line before each block: a block ends at each empty line, and an empty block is one
    // more empty line. A heading's own empty line stays in its block, which keeps it on the page of its lines.
    QStringList block;
    const auto write = [&](const QString& text, int place, bool heading = false) {
        block << text;
        // A heading with one empty line after it stays in the open block together with that line.
        // Any other line with empty lines after it closes the block.
        if (const int empty = emptyLinesAfter(place, suite); heading && empty == 1) {
            block << QString();
        } else if (empty > 0) {
            sheet.blocks.push_back(block);
            block.clear();
            // Closing the block already gives one empty line before the next, so only the rest are
            // added as empty blocks: three empty lines at place 61 need two of them.
            sheet.blocks.insert(sheet.blocks.end(), empty - 1, QStringList());
        }
    };
    for (const Section& section : sections(employee, release, Form::Document)) {
        if (!section.heading.isEmpty())
            write(section.heading, section.headingPlace, true);
        for (const Line& line : section.lines)
            write(line.label + line.value, line.place);
    }
    // The last places have no empty lines after them, so the final lines are still waiting in the
    // block and would be missing from the sheet without this.
    if (!block.isEmpty())
        sheet.blocks.push_back(block);
    return sheet;
}

Report karsot(const std::vector<Row>& employees, Release release)
{
    return layout("karsot", "Основные сведения о сотруднике", employees, release, true);
}

Report karsot1(const std::vector<Row>& employees, Release release)
{
    return layout("karsot1", "Дополнительные сведения о сотруднике", employees, release, false);
}

} // namespace tarvel::employees
