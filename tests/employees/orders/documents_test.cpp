/*
 * Checks the papers made from an employee's row: the information sheet for two office programs and
 * two releases, the printed cards, the hiring and dismissal orders, and the fields that fill the
 * contract templates. Rows are stored and read back before use, so the builders get them as the
 * database returns them. Results are compared as text, taken from the sheet's blocks, the printed
 * pages or a saved document. Organisation details come from the single chtek row, which a test
 * must update before it builds the paper.
 */
#include "data/hr.h"
#include "data/hr_career.h"
#include "data/settings.h"
#include "employees/orders/rules/information_sheet.h"
#include "employees/orders/rules/order_forms.h"
#include "office/markup.h"
#include "office/templates.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/workstation_test.h"

#include <QRegularExpression>

#include <span>

namespace tarvel::employees {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class EmployeeDocuments : public DataFolderTest {
protected:
    // The surname is stored with spaces around it on purpose: the papers are expected to print it
    // trimmed. Given values come after the usual ones and replace them, so a test names only the
    // fields it cares about.
    Row employee(const Values& values = {})
    {
        const Values usual{{sotr::nfam, 12},           {sotr::nfil, "1"},
                           {sotr::family, " Иванов "}, {sotr::name, "Петр"},
                           {sotr::name1, "Сергеевич"}, {sotr::tn, "0451"},
                           {sotr::doltru, "Инженер"},  {sotr::spod, "Отдел снабжения"}};
        return db.row(sotr::table, db.insert(sotr::table, usual + values));
    }
    // Puts an empty line before each block, the first included, so that blank lines can be counted
    // as they fall on the sheet. The heading is not part of the result.
    static QStringList linesOf(const office::LabelledLines& sheet)
    {
        QStringList all;
        for (const QStringList& block : sheet.blocks)
            all << QString() << block;
        return all;
    }
    // Joins the pages into one text, so a search doesn't depend on where a page breaks.
    static QString printed(const Report& report) { return printedPages(paper::Pages(report)).join('\n'); }
};

TEST_F(EmployeeDocuments, SheetWritesEachKindOfValueInItsOwnForm)
{
    // 150050 kopecks are 1500.50 roubles, which the sheet shows as 1501, and the negative sum as
    // -1501: halves round away from zero. The percents and the additional allowance in roubles
    // keep two digits instead.
    const Row row = employee({{sotr::okl, Money::fromKopecks(150050)},
                              {sotr::itogo, Money::fromKopecks(-150050)},
                              {sotr::nadpro, 12.5},
                              {sotr::nadrub1, Money::fromKopecks(1999)},
                              {sotr::ktu, 1.5},
                              {sotr::dattru, Date(2024, 3, 5)}});
    const QStringList lines = linesOf(informationSheet(row, office::Suite::Open, Release::V29));
    // Whole lines are compared, padding included. The figures are aligned on the right, so -1501
    // has one space fewer before it than 1501. The last lines cover fields left unset: a percent
    // prints as zero, a date as its bare points, a text as nothing.
    for (const QString& line : {
             QString("Таб. №:   0451"),
             QString("Фамилия Имя Отчество: Иванов Петр Сергеевич"),
             QString("Оклад:         1501"),
             QString("Оклад с надбавкой:        -1501"),
             QString("Надбавка %:                  12,50"),
             QString("Доп. надбавка 1 руб.:                  19,99"),
             QString("Доп. надбавка 5 %:                   0,00"),
             QString("КТУ:   1,50"),
             QString("Дата приема на работу:   05.03.2024"),
             QString("Дата рождения:     .  .    "),
             QString("Кабинет:   "),
         })
        EXPECT_THAT(lines, Contains(line));
}

TEST_F(EmployeeDocuments, CoefficientsKeepTwoDigitsAfterTheComma)
{
    // Trailing zeros are kept, a value below one keeps its leading zero, and 1.999 carries over
    // into the whole part as 2,00.
    const std::pair<double, const char*> cases[] = {{1.5, "1,50"}, {0, "0,00"},     {0.05, "0,05"},
                                                    {1, "1,00"},   {1.999, "2,00"}, {2.345, "2,35"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(coefficient(value), shown) << value;
}

TEST_F(EmployeeDocuments, SheetsTitleAndLayoutFollowTheOfficeProgram)
{
    const Row row = employee({{sotr::name1, ""}});
    const office::LabelledLines open = informationSheet(row, office::Suite::Open, Release::V29);
    EXPECT_EQ(open.heading, "Информация о сотруднике: Иванов П. .") << "a lone point for the missing patronymic";
    EXPECT_TRUE(open.openHeadingBold);
    // Stops the test when there are no margins, since the next line reads through the optional.
    ASSERT_TRUE(open.openMargins);
    EXPECT_EQ(open.openMargins->left, 30);
    EXPECT_EQ(open.storedAs, "kart.doc");
    EXPECT_EQ(informationSheet(row, office::Suite::Microsoft, Release::V29).heading,
              "Карточка сотрудника - Иванов П. .");

    // A heading stands on its own line, with an empty one after it.
    const QStringList lines = linesOf(open);
    const qsizetype heading = lines.indexOf("Общегражданский паспорт");
    // indexOf gives -1 for a missing heading, and the line before it is read next, so the position
    // must be above zero.
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading - 1], "");
    EXPECT_EQ(lines[heading + 1], "");
    EXPECT_EQ(lines[heading + 2], "Серия паспорта:   ");
}

TEST_F(EmployeeDocuments, EachOfficeProgramSpacesTheSheetInItsOwnWay)
{
    using office::Suite;
    const Row row = employee();
    // The empty lines after the first line that begins so, and after the heading.
    const struct {
        Suite suite;
        Release release;
        QString line;
        // Blank lines expected before the next line with text. The same label often differs
        // between the two programs: after «Комиссариат:» Word gets 3 and the open suite 1.
        int empty;
    } cases[] = {{Suite::Open, Release::V29, "Таб. №:", 1},
                 {Suite::Microsoft, Release::V29, "Таб. №:", 0},
                 {Suite::Open, Release::V29, "Пол:", 0},
                 {Suite::Open, Release::V29, "№ мед.полиса:", 1},
                 {Suite::Microsoft, Release::V29, "№ мед.полиса:", 0},
                 {Suite::Open, Release::V29, "Код подразделения:", 1},
                 {Suite::Open, Release::V29, "Срок действия:", 0},
                 {Suite::Open, Release::V28, "Код подразделения:", 1},
                 {Suite::Microsoft, Release::V29, "Воинское звание:", 2},
                 {Suite::Microsoft, Release::V29, "Комиссариат:", 3},
                 {Suite::Open, Release::V29, "Комиссариат:", 1},
                 {Suite::Open, Release::V29, "Тип места работы:", 1},
                 {Suite::Microsoft, Release::V29, "Тип места работы:", 0},
                 {Suite::Open, Release::V29, "Оклад:", 1},
                 {Suite::Open, Release::V29, "Ставка:", 0}};
    for (const auto& [suite, release, line, empty] : cases) {
        const QStringList lines = QStringList{"heading"} + linesOf(informationSheet(row, suite, release));
        // Takes the first line with this beginning. That matters for «Срок действия:», which in
        // the newer release stands under the foreign passport as well as under the general one.
        const auto at = std::ranges::find_if(lines, [&](const QString& each) { return each.startsWith(line); });
        ASSERT_NE(at, lines.end()) << qPrintable(line);
        // Finds the next line with text; the distance less one is the number of blanks. With the
        // label at 5 and text at 7, that is 7 - 5 - 1 = 1.
        const auto next = std::find_if(at + 1, lines.end(), [](const QString& each) { return !each.isEmpty(); });
        EXPECT_EQ(next - at - 1, empty) << qPrintable(line) << (suite == Suite::Open ? " open" : " word");
    }
    // Totals catch a stray blank line that the cases above don't look at. The 87 lines with text
    // are the same in number for both programs, so these differ in spacing alone.
    for (const auto& [suite, empty] : {std::pair{Suite::Open, 23}, std::pair{Suite::Microsoft, 20}}) {
        const QStringList lines = linesOf(informationSheet(row, suite, Release::V29));
        EXPECT_EQ(lines.count(QString()), empty) << "the heading's one included";
        EXPECT_EQ(lines.size() - empty, 87);
    }
}

TEST_F(EmployeeDocuments, OlderReleaseSheetHasThePayLinesAndPassportOfItsDay)
{
    const Row row = employee({{sotr::nadpro, 12.5}, {sotr::ktu, 0.05}});
    const office::LabelledLines sheet = informationSheet(row, office::Suite::Open, Release::V28);
    const QStringList lines = linesOf(sheet);
    // The older release rounds the percent to a whole number, 12.5 to 13, while the КТУ below
    // still keeps two digits.
    EXPECT_THAT(lines, Contains("Надбавка %:           13"));
    EXPECT_THAT(lines, Contains("КТУ:   0,05"));
    EXPECT_FALSE(lines.join('\n').contains("руб.:"));
    EXPECT_FALSE(lines.join('\n').contains("Доп. надбавка"));
    const qsizetype passport = lines.indexOf("Общегражданский паспорт");
    const qsizetype registration = lines.indexOf("Место регистрации");
    // Only the stretch from the general passport to the registration is searched, because the
    // foreign passport further down does have this line.
    EXPECT_FALSE(lines.mid(passport, registration - passport).join('\n').contains("Срок действия"));
    EXPECT_TRUE(lines.mid(registration).join('\n').contains("Срок действия")) << "the foreign passport keeps it";
}

TEST_F(EmployeeDocuments, PrintedSheetsShareTheValuesBetweenMainAndAdditional)
{
    // Each value is given so that it can be traced to a sheet: the passport series belongs to the
    // additional one alone, the position and the КТУ to the main one.
    const Row row = employee({{sotr::serpas, "4509"}, {sotr::ktu, 1.5}, {sotr::nadpro1, 12.5}});
    const QString main = printed(karsot({row}, Release::V29));
    EXPECT_THAT(main, AllOf(Mentions("12,50"), Not(Mentions("12.50")))) << "paper writes a decimal comma";
    const QString more = printed(karsot1({row}, Release::V29));
    EXPECT_THAT(main, AllOf(Mentions("Основные сведения"), Mentions("Иванов Петр Сергеевич"), Mentions("Инженер"),
                            Mentions("1,50"), Not(Mentions("4509"))));
    EXPECT_THAT(more, AllOf(Mentions("Дополнительные сведения"), Mentions("4509"), Not(Mentions("Инженер"))));
    // An empty list of employees is allowed and must still print without failing.
    EXPECT_THAT(printed(karsot({}, Release::V29)), Not(Mentions("Иванов")));
    EXPECT_EQ(printedPages(paper::Pages(karsot({row}, Release::V29))).size(), 1) << "the main sheet on one page";
}

TEST_F(EmployeeDocuments, HiringOrderShowsTheRowAndTheCoefficientOnlyWhenItHasOne)
{
    db.updateFirst({{chtek::okpo, "12345678"}, {chtek::nam, "ООО Ромашка"}, {chtek::ruk, "Орлова Анна Петровна"}});
    // No ktu is set here, so the plain form is chosen. The salary is 45 000 roubles 50 kopecks,
    // and the search is for the roubles part. The head's full name must come out as surname and
    // initials.
    const Row plain = employee({{sotr::nprtru, "К-57"},
                                {sotr::dapri, Date(2025, 3, 14)},
                                {sotr::dattru, Date(2025, 3, 17)},
                                {sotr::okl, Money::fromKopecks(4500050)},
                                {sotr::ndtru, "ТД-9"},
                                {sotr::dztk, Date(2025, 3, 14)},
                                {sotr::ispit, 90}});
    const Report t1 = hiringOrderForm(plain, db.first(chtek::table));
    EXPECT_EQ(t1.name, "t1");
    EXPECT_THAT(printed(t1), AllOf(Mentions("Т-1"), Mentions("0301001"), Mentions("12345678"), Mentions("ООО Ромашка"),
                                   Mentions("о приеме работника на работу"), Mentions("К-57"), Mentions("14.03.2025"),
                                   Mentions("17.03.2025"), Mentions("Иванов Петр Сергеевич"), Mentions("0451"),
                                   Mentions("Отдел снабжения"), Mentions("45 000"), Mentions("90 дней"),
                                   Mentions("\"14\" марта 2025 г."), Mentions("ТД-9"), Mentions("Орлова А.П."),
                                   Not(Mentions("трудового участия"))));

    // A ktu of 1.25 selects the other form, under its own report name. The trial period is left
    // unset in this row, which prints as words instead of a number of days.
    const Report t1ktu = hiringOrderForm(employee({{sotr::ktu, 1.25}}), db.first(chtek::table));
    EXPECT_EQ(t1ktu.name, "t1ktu");
    EXPECT_THAT(printed(t1ktu), AllOf(Mentions("трудового участия"), Mentions("1,25"), Mentions("без испытания")));
}

TEST_F(EmployeeDocuments, DismissalOrderTakesTheDateAskedForAndTheRowsGround)
{
    // The order date stored in the row differs from the one passed in, so the form shows which of
    // them it used. The contract's date and the dismissal date still come from the row.
    const Row row = employee({{sotr::npruvol, "У-3"},
                              {sotr::dapruv, Date(2025, 1, 1)},
                              {sotr::duvol, Date(2025, 3, 31)},
                              {sotr::dztk, Date(2020, 2, 3)},
                              {sotr::ndtru, "ТД-1"},
                              {sotr::osuvol, "по собственному желанию, п. 3 ч. 1 ст. 77 ТК РФ"}});
    const Report t8 = dismissalOrderForm(row, db.first(chtek::table), Date(2025, 3, 28));
    EXPECT_EQ(t8.name, "t8");
    EXPECT_THAT(printed(t8),
                AllOf(Mentions("Т-8"), Mentions("0301006"), Mentions("У-3"), Mentions("28.03.2025"),
                      Not(Mentions("01.01.2025")), Mentions("\"03\" февраля 2020 г."), Mentions("\"31\" марта 2025 г."),
                      Mentions("ТД-1"), Mentions("по собственному желанию"), Mentions("профсоюзного органа")));
}

TEST_F(EmployeeDocuments, EveryFieldOfTheOrderAndContractTemplatesHasAValue)
{
    const office::FieldValues values = orderFields(employee(), db.first(chtek::table));
    // A row without an allowance gives words instead of a zero sum, so the contract's sentence
    // still reads properly.
    EXPECT_EQ(values.value("Надбавка_текст"), "не устанавливается");
    EXPECT_EQ(orderFields(employee({{sotr::nfam, 13}, {sotr::nadrub, Money::fromRoubles(80)}}), db.first(chtek::table))
                  .value("Надбавка_текст"),
              "80,00 рублей")
        << "a word, where the contract's sentence ends in its own full stop";
    // Captures what stands between braces, up to the nearest closing one, so two fields in a line
    // are found separately.
    static const QRegularExpression field(R"(\{([^}]+)\})");
    for (const QString stem : {"prikt1", "prikt8", "trudog"}) {
        const QString text = office::shippedTemplate(stem);
        // A template that failed to load would have no fields, and the loop below would pass
        // without checking anything.
        ASSERT_FALSE(text.isEmpty()) << stem.toStdString();
        for (const QRegularExpressionMatch& match : field.globalMatch(text)) {
            // A field added to a template without a value in orderFields is caught here.
            EXPECT_TRUE(values.contains(match.captured(1)))
                << stem.toStdString() << ": " << match.captured(1).toStdString();
            EXPECT_LE(match.captured(1).size(), 20) << "Word keeps 20 letters of a name";
        }
    }
}

TEST_F(EmployeeDocuments, TheLiabilityAgreementAndTheLabourContractSpeakOfTheEmployeeAndTheHeadInTheirSex)
{
    struct Case {
        const char* sex;
        // The head's sex has no field set for it here: both the full name and the bare surname
        // must be enough to choose between «действующей» and «действующего».
        QString head; // as the requisites hold it: a whole name, or the surname alone
        QStringList words;
    };
    // A woman in a department declined by the directory, under a woman; a man in one that it left undeclined.
    const Values woman{
        {sotr::pol, "жен"}, {sotr::spod, "Бухгалтерия"}, {sotr::vinotd, "Бухгалтерию"}, {sotr::predotd, "Бухгалтерии"}};
    const Case liability[]{
        {"жен",
         "Соколова Мария Петровна",
         {"действующей на основании", "занимающая должность Инженер в Бухгалтерии,", "именуемая в дальнейшем",
          "Экземпляр договора получила:"}},
        {"муж",
         "Петров",
         {"действующего на основании", "занимающий должность Инженер в Отдел снабжения,", "именуемый в дальнейшем",
          "Экземпляр договора получил:"}},
    };
    const Case contract[]{
        {"жен",
         "Соколова Мария Петровна",
         {"действующей на основании", "именуемая в дальнейшем «Работник»", "на работу в Бухгалтерию на должность",
          "Экземпляр договора получила:"}},
        {"муж",
         "Петров",
         {"действующего на основании", "именуемый в дальнейшем «Работник»", "на работу в Отдел снабжения на должность",
          "Экземпляр договора получил:"}},
    };
    // Handed to liabilityFields directly, so its number 12 needn't match the employees made below,
    // who are numbered from 20.
    const Row agreement = db.row(matot::table, db.insert(matot::table, {{matot::detail.nn, 12}, {matot::ndog, "М-2"}}));
    const struct {
        const char* stem;
        // One signature for both builders lets a single loop run them; the agreement, which only
        // the first needs, is captured by its lambda.
        std::function<office::FieldValues(const Row&, const Row&)> fields;
        std::span<const Case> cases;
    } documents[]{
        {"dogmat",
         [&](const Row& person, const Row& organisation) { return liabilityFields(person, organisation, agreement); },
         liability},
        {"trudog", [&](const Row& person, const Row& organisation) { return orderFields(person, organisation); },
         contract},
    };
    // Keeps numbers and file names apart: the first round uses employee 20 and dogmat1.docx, the
    // fourth employee 23 and trudog4.docx.
    int made = 0;
    for (const auto& form : documents) {
        for (const Case& row : form.cases) {
            const bool isWoman = QString(row.sex) == "жен";
            const Row person =
                employee(Values{{sotr::nfam, 20 + made}, {sotr::pol, row.sex}} + (isWoman ? woman : Values()));
            // Must come before the organisation is read for filling, or the paper would speak of
            // the previous round's head.
            db.updateFirst({{chtek::ruk, row.head}});
            // The template is loaded anew each round, as filling puts one person's values in place
            // of its fields.
            office::Document document = office::fromMarkup(office::shippedTemplate(form.stem));
            document.fill(form.fields(person, db.first(chtek::table)));
            const QString path = folder.filePath(QString("%1%2.docx").arg(form.stem).arg(++made));
            document.save(path);
            // The words are looked for in the saved file, so the filling and the saving are tested
            // together.
            const QString text = documentText(path);
            for (const QString& words : row.words)
                EXPECT_TRUE(text.contains(words)) << form.stem << ", " << row.sex << ": " << words.toStdString();
            // Endings that serve both sexes at once must be gone, since the sex is known in each
            // case.
            EXPECT_FALSE(text.contains("(ая)") || text.contains("(а)")) << form.stem << ", " << row.sex;
        }
    }
}

TEST_F(EmployeeDocuments, DatesInQuotesSpellTheMonth)
{
    EXPECT_EQ(quotedDate(Date(2025, 3, 5)), "\"05\" марта 2025 г.");
    EXPECT_EQ(quotedDate(Date(2025, 12, 31)), "\"31\" декабря 2025 г.");
    // An empty date gives blanks to be filled in by hand, with the beginning of the year already
    // printed.
    EXPECT_EQ(quotedDate({}), "\"____\" ______________ 20___ г.");
}

} // namespace
} // namespace tarvel::employees
