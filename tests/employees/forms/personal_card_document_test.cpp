/*
 * Saves a whole personal card to a .docx in the test's data folder, then checks the result in two
 * ways. One test searches the raw document XML for texts, table counts and page margins, for both
 * forms and both suites. The other has the suite read a saved card back and checks what it shows.
 * Both go through made(), which turns the fixture's rows into content, fills the template and
 * saves, so the file exists once it returns.
 */
#include "employees/forms/rules/personal_card_document.h"

#include "data/hr.h"
#include "data/settings.h"
#include "office/package.h"
#include "support/documents.h"
#include "support/workstation_test.h"

#include <QRegularExpression>

#include <numeric>

namespace tarvel::employees {
namespace {

using office::Suite;

struct Case {
    CardForm form;
    Suite suite;
    QString templateName;
};

// The order matters: the read-back test takes cases[0] and opens the file named after its
// template.
const Case cases[] = {
    {CardForm::T2, Suite::Open, "t2form.dot"},
    {CardForm::T2, Suite::Microsoft, "t2formw.dot"},
    {CardForm::T2GS, Suite::Open, "t2mform.dot"},
    {CardForm::T2GS, Suite::Microsoft, "t2mformw.dot"},
};

constexpr int templateTables = 6;
constexpr double twipsPerPoint = 20;

class PersonalCardDocument : public DataFolderTest {
protected:
    // The requisites carry stray spaces on purpose, so a card that copied them untrimmed fails.
    // The employee's row is fetched after the insert and serves both tests.
    PersonalCardDocument()
    {
        db.updateAll(from(chtek::table), {{chtek::fulnam, "ООО «Север»"},
                                          {chtek::kadr, "  Петрова А. С. "},
                                          {chtek::dkadr, " Начальник отдела кадров  "}});
        db.insert(sotr::table, {{sotr::nfam, 7},
                                {sotr::family, "Иванов"},
                                {sotr::name, "Иван"},
                                {sotr::name1, "Петрович"},
                                {sotr::uchstep, "кандидат наук"},
                                {sotr::dattru, Date(2020, 1, 10)}});
        employee = db.first(from(sotr::table).where(sotr::nfam == 7));
    }

    /// The card made and written, and its text as the word processor's file holds it.
    QByteArray made(const Case& c, CardContent* kept = nullptr)
    {
        // The two dates differ by a day so that they can't be confused: field 200 must show
        // 01.04.2025, the card's date, not 02.04.2025.
        const CardRun run{.form = c.form, .suite = c.suite, .cardDate = Date(2025, 4, 1), .today = Date(2025, 4, 2)};
        const CardContent content = cardContent(db, employee, run);
        // The suffix is added to the full template name, giving "t2form.dot.docx", so the output
        // never overwrites the template and each case has its own file.
        const QString path = QDir(folder.path()).filePath(c.templateName + ".docx");
        personalCardDocument(content, office::TemplateFolder(QDir(folder.path()))).save(path);
        if (kept)
            *kept = content;
        return office::readPackage(path).value("word/document.xml");
    }

    // Looks at the top-level blocks alone; a table inside a cell would not be counted.
    static int tablesIn(const std::vector<office::Block>& body)
    {
        return int(std::ranges::count_if(
            body, [](const office::Block& block) { return std::holds_alternative<tabular::Table>(block); }));
    }

    /// The page's margins in twips: left, right, top, bottom.
    static std::vector<int> marginsOf(const QByteArray& xml)
    {
        // Takes the first w:pgMar element of the document, whatever sections follow.
        static const QRegularExpression margins("<w:pgMar[^>]*>");
        const QString found = margins.match(QString::fromUtf8(xml)).captured();
        std::vector<int> sides;
        for (const char* side : {"left", "right", "top", "bottom"}) {
            // A side that is absent or negative doesn't match and reads as 0, so the result has
            // four entries in any case.
            const QRegularExpression value(QString("w:%1=\"(\\d+)\"").arg(side));
            sides.push_back(value.match(found).captured(1).toInt());
        }
        return sides;
    }

    Row employee;
};

TEST_F(PersonalCardDocument, EachFormInEachProgramFillsItsTemplateAndAppendsTheBodyAfterItsSixTables)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName.toStdString());
        CardContent content;
        const QByteArray xml = made(c, &content);
        const QString text = QString::fromUtf8(xml);

        EXPECT_EQ(cardTemplate(c.form, c.suite), c.templateName);
        // The closing bracket in the search text keeps w:tblPr and w:tblGrid out of the count.
        EXPECT_EQ(xml.count("<w:tbl>"), templateTables + tablesIn(content.body));
        EXPECT_TRUE(text.contains("01.04.2025")) << "the card's date, field 200";
        EXPECT_TRUE(text.contains("Иванов")) << "the surname, field 201";
        // Compares two booleans, so the degree must be present on T2GS and absent on T2.
        EXPECT_EQ(text.contains("кандидат наук"), c.form == CardForm::T2GS) << "the degree, the civil servant's";
        // The officer and his position come from the requisites, trimmed, and stand in the body after the template.
        const qsizetype lastOfTemplate = text.indexOf("Иванов");
        // The "<" makes the text end right at the tag, which shows that the two trailing spaces
        // are gone.
        EXPECT_GT(text.indexOf("Начальник отдела кадров<"), lastOfTemplate);
        EXPECT_GT(text.indexOf("Петрова А. С."), lastOfTemplate);
        EXPECT_FALSE(text.contains("  Петрова"));
        // Readers join a table to one that follows: a paragraph closes the card.
        const qsizetype end = text.indexOf("<w:sectPr", text.lastIndexOf("</w:tbl>"));
        EXPECT_TRUE(text.mid(text.lastIndexOf("</w:tbl>"), end).contains("<w:p")) << "a paragraph after the last table";

        const std::vector<int> margins = marginsOf(xml);
        if (c.suite == Suite::Open) {
            EXPECT_EQ(margins, (std::vector<int>{1701, 850, 1134, 1134})) << "30, 15, 20 and 20 mm";
        } else {
            constexpr int a4 = 11906;
            // 490 points are 9800 twips, so the left and right margins together may take at most
            // 11906 - 9800 = 2106 twips, about 37 mm.
            EXPECT_GE(a4 - margins[0] - margins[1], 490 * twipsPerPoint) << "room for the widest rows";
        }
    }
}

TEST_F(PersonalCardDocument, TheSuiteReadsTheTemplatesTablesThenTheBodysAndAParagraphLast)
{
    CardContent content;
    // Called for the file it leaves in the folder; the XML it returns isn't needed here.
    made(cases[0], &content);
    const ShownBody shown = tablesInSuite(QDir(folder.path()).filePath("t2form.dot.docx"));

    EXPECT_EQ(int(shown.tables.size()), templateTables + tablesIn(content.body));
    ASSERT_FALSE(shown.parts.isEmpty());
    EXPECT_EQ(shown.parts.back(), "paragraph");
    // Stops the test before the indexing below if the margins are not four. Here the left margin
    // is at 0 and the right one at 2, unlike the order of marginsOf().
    ASSERT_EQ(shown.margins.size(), 4);
    EXPECT_NEAR(shown.margins[0], 30, 0.5);
    EXPECT_NEAR(shown.margins[2], 15, 0.5);
    // The template's head stands within those margins, as wide as the body's tables.
    for (const ShownTable& table : shown.tables)
        EXPECT_LE(std::reduce(table.widths.begin(), table.widths.end()), 210 - 30 - 15 + 0.5);
}

} // namespace
} // namespace tarvel::employees
