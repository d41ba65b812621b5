/*
 * Checks the sections of a personnel report against a table of expected layouts and against
 * printed sample rows. The first test walks `reportSections()` and `shapes` in step, so a section
 * added, dropped or moved on one side alone fails. The fixture stores one row for employee 7 in
 * nine tables, and its `headers` and `texts` helpers rebuild what a section prints in the open
 * suite or in the word processor. Sections are picked by their zero-based position in the report,
 * which is the order of `shapes`.
 */
#include "employees/forms/rules/full_report.h"

#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_reminders.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using office::Suite;
using testing::ElementsAreArray;

// What one section must look like. `table` is compared with the name of the database table behind
// the section, so a right title over the wrong records still fails.
struct Shape {
    QString table;
    // Both titles are compared exactly, with the trailing space that many word titles carry and
    // the double space in the title about safety briefings. An empty `wordTitle` means that the
    // section must have an empty one as well.
    QString title, wordTitle;
    // Sum of the columns' `wordWidth` values, in points. It differs between sections, from 420 for
    // the languages to 490.
    double wordWidths;
    /// Of the open suite's table, left to right, in per cent rounded to one decimal.
    std::vector<double> percents;
};

// In the report's order: the shifts must give these widths, and every column must have its width in both programs.
const Shape shapes[] = {
    {"semja", "Состав семьи", "", 480, {5.1, 13.1, 11.1, 11.1, 12.1, 9.1, 13.1, 12.6, 12.6}},
    {"dolsh", "Сведения о должностях", "Сведения о должностях ", 450, {14, 22, 28, 22, 14}},
    {"oklad", "Сведения об окладах", "Сведения об окладах ", 440, {8.3, 15.3, 15.3, 15.3, 15.3, 16.3, 14.3}},
    {"perev", "Сведения о переводах", "Сведения о переводах ", 470, {8.7, 24.7, 14.7, 14.7, 24.7, 12.7}},
    {"attest", "Сведения об аттестации", "Сведения об аттестации ", 490, {6.3, 22.3, 10.3, 14.3, 14.3, 14.3, 18.3}},
    {"povkv",
     "Сведения о повышении квалификации",
     "Сведения о повышении квалификации ",
     480,
     {6.3, 18.3, 15.3, 15.3, 15.3, 15.3, 14.3}},
    {"perepod",
     "Сведения о переподготовке",
     "Сведения о переподготовке ",
     490,
     {6.3, 18.3, 13.3, 16.3, 13.3, 17.3, 15.3}},
    {"matot",
     "Сведения о материальной ответственности",
     "Сведения о материальной ответственности ",
     490,
     {17, 43, 20, 20}},
    {"poosh", "Сведения о поощрениях", "Сведения о поощрениях ", 470, {12, 26, 28, 20, 14}},
    {"vsiska", "Сведения о взысканиях", "Сведения о взысканиях ", 470, {8.7, 23.7, 19.7, 14.7, 14.7, 18.7}},
    {"otpusk1", "Сведения об отпусках", "Сведения об отпусках ", 450, {6.3, 26.3, 13.8, 13.8, 13.8, 13.8, 12.3}},
    {"jazik", "Сведения о владении языками", "Сведения о владении языками ", 420, {11, 21, 34, 34}},
    {"profes", "Сведения о профессиях", "Сведения о профессиях ", 470, {11, 21, 34, 34}},
    {"medk", "Сведения о медицинских книжках", "", 440, {6.5, 13.5, 13.5, 13.5, 13.5, 13.5, 13.5, 12.5}},
    {"medob", "Сведения о медицинских обследованиях", "", 480, {10.7, 22.7, 12.7, 20.7, 20.7, 12.7}},
    {"intb",
     "Сведения об инструктажах по технике  безопасности",
     "Сведения об инструктажах по технике  безопасности ",
     490,
     {11, 51, 19, 19}},
    {"koma", "Сведения о командировках", "Сведения о командировках ", 470, {10, 30, 22, 22, 16}},
    {"lgo", "Сведения о социальных льготах", "", 480, {10, 30, 18, 18, 24}},
    {"bol", "Сведения о больничных листах", "Больничные листы", 480, {6.7, 20.7, 12.7, 14.7, 22.7, 22.7}},
    {"spsovme", "Сведения о совмещениях", "", 470, {10, 30, 22, 22, 16}},
    {"progul", "Прогулы", "", 480, {23, 23, 23, 31}},
    {"dopsv", "Дополнительные сведения", "", 460, {6, 94}},
};

// The section count is asserted before the loop because `shapes` is indexed with the section's
// position. A new section therefore needs its line in `shapes` at the same place.
TEST(FullReportSections, EachInItsOrderWithItsTitlesAndAWidthForEveryColumnInBothPrograms)
{
    const std::vector<ReportSection>& sections = reportSections();
    ASSERT_EQ(sections.size(), std::size(shapes));
    for (size_t s = 0; s < sections.size(); ++s) {
        const ReportSection& section = sections[s];
        const Shape& shape = shapes[s];
        SCOPED_TRACE(shape.table.toStdString());
        EXPECT_EQ(section.detail->nn.table().name(), shape.table);
        EXPECT_EQ(section.title, shape.title);
        EXPECT_EQ(section.wordTitle, shape.wordTitle);
        const int count = int(section.columns.size());
        // Must stop the test on a mismatch, since the last loop reads `percents` by column number.
        ASSERT_EQ(count, int(shape.percents.size()));
        // A shift belongs to a border between two neighbouring columns, so nine columns have eight
        // shifts.
        EXPECT_EQ(int(section.shifts.size()), count - 1);
        double points = 0;
        for (const PrintedColumn& column : section.columns) {
            EXPECT_FALSE(column.header.isEmpty());
            // The plain `text` must be there even for a column with its own `wordText`: it is what
            // the open suite prints, and what the word processor gets when there is no `wordText`.
            EXPECT_TRUE(column.text);
            points += column.wordWidth;
        }
        // An exact comparison of doubles, so the widths of a section have to add up to the total
        // without a rounding remainder.
        EXPECT_EQ(points, shape.wordWidths);
        // The open suite's widths come out of the shifts as shares with no fixed total. They are
        // summed first and then turned into per cent of that sum.
        const std::vector<tabular::Column> columns = tabular::shiftedColumns(count, section.shifts);
        double whole = 0;
        for (const tabular::Column& column : columns)
            whole += column.share;
        // Expected figures are rounded to one decimal and may be off by 0.05, which the tolerance
        // of 0.06 just covers. A real change of a tenth of a per cent fails.
        for (int c = 0; c < count; ++c)
            EXPECT_NEAR(100 * columns[c].share / whole, shape.percents[c], 0.06) << "column " << c + 1;
    }
}

/// One row of each kind of value, in the tables whose sections show them.
class FullReportRows : public DataFolderTest {
protected:
    FullReportRows()
    {
        // Texts are stored with stray blanks, such as " сын " and "Иванов   ", to show that the
        // report trims them. Fields left out, such as the patronymic or the end date of a salary,
        // show how missing values print.
        const Values rows[] = {
            {{semja::detail.nn, 7},
             {semja::detail.nn1, 12},
             {semja::who, " сын "},
             {semja::fam, "Иванов   "},
             {semja::nam1, "Петр"},
             {semja::grosh, "г. Тверь"}},
            {{oklad::detail.nn, 7},
             {oklad::detail.nn1, 3},
             {oklad::dat1, Date(2020, 2, 1)},
             {oklad::okl, Money::fromKopecks(825075)},
             {oklad::proktu, 7.4},
             {oklad::ktu, Money::fromKopecks(61050)},
             {oklad::dop1, 1.25}},
            {{povkv::detail.nn, 7},
             {povkv::detail.nn1, 2},
             {povkv::svedpov, "Курс по охране труда "},
             {povkv::datpov, Date(2020, 2, 14)},
             {povkv::viddoc, "удостоверение "},
             {povkv::nom, " 12-345"},
             {povkv::datt, Date(2020, 2, 14)}},
            {{otpusk1::detail.nn, 7},
             {otpusk1::detail.nn1, 5},
             {otpusk1::vidot, "ежегодный"},
             {otpusk1::nach, Date(2024, 7, 1)},
             {otpusk1::koldn, 14},
             {otpusk1::okonch, Date(2024, 7, 15)},
             {otpusk1::period1, Date(2024, 1, 10)},
             {otpusk1::period2, Date(2025, 1, 9)}},
            {{medk::detail.nn, 7},
             {medk::detail.nn1, 1},
             {medk::nach, Date(2024, 3, 1)},
             {medk::period1, Date(2024, 3, 2)},
             {medk::period2, Date(2024, 3, 3)},
             {medk::datt3, Date(2024, 3, 4)}},
            {{bol::detail.nn, 7}, {bol::detail.nn1, 4}, {bol::dat1, Date(2024, 5, 6)}, {bol::koldn, 5}},
            {{spsovme::detail.nn, 7},
             {spsovme::detail.nn1, 9},
             {spsovme::nom, " 15-к "},
             {spsovme::datt, Date(2020, 1, 31)},
             {spsovme::per1, Date(2020, 2, 1)},
             {spsovme::per2, Date(2020, 3, 31)},
             {spsovme::sumdop, Money::fromKopecks(150005)}},
            {{progul::detail.nn, 7}, {progul::sdat, Date(2024, 4, 1)}, {progul::koldn, 5}, {progul::prim, " нет "}},
            {{further::detail.nn, 7}, {further::detail.nn1, 30}, {further::sved, "Донор  "}},
        };
        // The table is taken from the first value, so every row above has to begin with a field of
        // its own table.
        for (const Values& values : rows)
            db.insert(values.front().field->table(), values);
    }

    // A column needs a `wordHeader` only where the programs differ. In the salaries the open suite
    // has "по дату" and the word processor "По дату"; the other headers there fall back to
    // `header`.
    QStringList headers(const ReportSection& section, Suite suite) const
    {
        QStringList texts;
        for (const PrintedColumn& column : section.columns)
            texts += suite == Suite::Microsoft && !column.wordHeader.isEmpty() ? column.wordHeader : column.header;
        return texts;
    }

    // Prints one record the way the report would, with the same fallback as the headers:
    // `wordText` in the word processor if the column has one, otherwise `text`.
    QStringList texts(const ReportSection& section, Suite suite) const
    {
        // The fixture stores a single row for employee 7 in each of its tables, so the first one
        // found is the one meant.
        const Row row = db.first(rowsWith(section.detail->nn, 7));
        QStringList texts;
        for (const PrintedColumn& column : section.columns)
            texts += suite == Suite::Microsoft && column.wordText ? column.wordText(row) : column.text(row);
        return texts;
    }
};

TEST_F(FullReportRows, ARowShowsItsNumbersDatesAndTextsInTheFormsOfEachProgram)
{
    // How a missing date prints: the dots of the date with blanks for its digits, ten characters
    // like "01.02.2020".
    const QString empty = "  .  .    ";
    // `section` counts from zero along `shapes`: 2 is the salaries, 10 the vacations, 21 the
    // further information. In the salaries 8250,75 prints as 8251, 610,50 as 611, 7.4 as 7 and
    // 1.25 as 1. Days of sick leave are padded to ten characters in the word processor, while the
    // days of absence in the open suite are not.
    const struct {
        int section;
        Suite suite;
        QStringList headers, texts;
    } cases[] = {
        {0,
         Suite::Open,
         {"№пп", "Кем приходится", "Фамилия", "Имя", "Отчество", "Дата рождения", "Место рождения", "Место работы",
          "Должность"},
         {"12", "сын", "Иванов", "Петр", "", empty, "г. Тверь", "", ""}},
        // The allowance in roubles is `ktu` and the coefficient `dop1`, all rounded.
        {2,
         Suite::Open,
         {"№пп", "С даты", "по дату", "Оклад", "Надбавка %", "Надбавка (руб)", "КТУ"},
         {"3", "01.02.2020", empty, "8251", "7", "611", "1"}},
        {2,
         Suite::Microsoft,
         {"№пп", "С даты", "По дату", "Оклад", "Надбавка %", "Надбавка (руб)", "КТУ"},
         {"3", "01.02.2020", empty, "8251", "7", "611", "1"}},
        {5,
         Suite::Open,
         {"№пп", "Сведения о повышении квалификации", "Дата повышения", "Вид повышения", "Наименование учреждения",
          "Вид документа", "Основание повышения"},
         {"2", "Курс по охране труда", "с " + empty + " по 14.02.2020", "", "",
          "удостоверение, номер 12-345, дата 14.02.2020", ""}},
        {5,
         Suite::Microsoft,
         {"№пп", "Сведения о повышении квалификации", "Дата повышения", "Вид повышения", "Наименование учреждения",
          "Вид документа", "Основание повышения"},
         {"2", "Курс по охране труда", "14.02.2020", "", "", "удостоверение", ""}},
        // The days of a leave without an additional part keep an empty second paragraph.
        {10,
         Suite::Microsoft,
         {"№пп", "Вид отпуска", "Начало отпуска", "Колич. дней отп., доп. отп.", "Окончание отпуска", "Начало периода",
          "Окончание периода"},
         {"5", "ежегодный", "01.07.2024", "14\r", "15.07.2024", "10.01.2024", "09.01.2025"}},
        {13,
         Suite::Open,
         {"№пп", "Терапевт", "Флюрография", "КВД-дерматолог", "Яйцеглист", "Аттестация", "Дата регистрации",
          "Дата выдачи"},
         {"1", "01.03.2024", empty, "02.03.2024", "03.03.2024", empty, empty, "04.03.2024"}},
        {18,
         Suite::Microsoft,
         {"№пп", "С даты", "по дату", "Количество дней", "Вид нетрудоспособности", "Примечание"},
         {"4", "06.05.2024", empty, "         5", "", ""}},
        {19,
         Suite::Open,
         {"№", "Дата", "Совмещаемая должность", "Период", "Сумма доплаты"},
         {"15-к", "31.01.2020", "", "с 01.02.2020 по 31.03.2020", "1500,05"}},
        {20, Suite::Open, {"С даты", "По дату", "Количество дней", "Примечание"}, {"01.04.2024", empty, "5", "нет"}},
        {21, Suite::Microsoft, {"№пп", "Дополнительные сведения о сотруднике"}, {"30", "Донор"}},
    };
    // The bindings `headers` and `texts` hide the fixture's methods of the same names, which is
    // why the calls below go through `this`.
    for (const auto& [section, suite, headers, texts] : cases) {
        // The trace counts sections from one, so "section 3" in a failure is the case written with
        // 2.
        SCOPED_TRACE(testing::Message() << "section " << section + 1 << (suite == Suite::Open ? " open" : " word"));
        EXPECT_THAT(this->headers(reportSections()[section], suite), ElementsAreArray(headers));
        EXPECT_THAT(this->texts(reportSections()[section], suite), ElementsAreArray(texts));
    }
}

TEST_F(FullReportRows, AVacationWithAnAdditionalPartShowsItsDaysBelowTheMainOnes)
{
    // The stored leave has 14 days and no additional part. Both numbers are changed here, and cell
    // 3 then holds them as two paragraphs parted by "\r", the same break that ends the lone "14\r"
    // above.
    db.updateAll(rowsWith(otpusk1::detail.nn, 7), {{otpusk1::koldn, 28}, {otpusk1::dopot, 7}});
    EXPECT_EQ(texts(reportSections()[10], Suite::Open)[3], "28\r7");
}

} // namespace
} // namespace tarvel::employees
