/*
 * Checks the full report on an employee, for two office programs and two releases, and the card
 * buttons that name and start it. The first fixture puts rows into a database and photos into a
 * working folder, has the report's blocks built from them, and picks tables, paragraphs or the
 * picture out by type and position. One test also saves the document and reads its tables back.
 * The second fixture opens the card screens and looks at captions, the notice and the files passed
 * to the launcher. Positions rest on one layout: heading, data block, then a title table and a
 * data table per section.
 */
#include "employees/forms/rules/full_report.h"

#include "data/hr_details.h"
#include "data/hr_personal.h"
#include "employees/employees.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/screen_test.h"
#include "support/table_rows.h"
#include "support/workstation_test.h"

#include <QImage>

namespace tarvel::employees {
namespace {

using office::Suite;
using namespace sotr;
using testing::ElementsAre;
using testing::SizeIs;

constexpr Suite suites[] = {Suite::Open, Suite::Microsoft};

std::string named(Suite suite)
{
    return suite == Suite::Open ? "the office suite" : "the word processor";
}

class FullReport : public WorkstationTest {
protected:
    // Stores a row and reads it back, so the report gets what the database returns and not the
    // values as typed. The number goes into nfam, which the detail tables refer to through their
    // nn field, so each employee in a test needs a number of its own.
    Row employee(int number, const Values& values = {})
    {
        const RowId id = db.insert(table, Values{{nfam, number}, {nfil, "1"}} + values);
        return db.first(from(table).withId(id));
    }

    // Gathers the source and lays it out for the same suite; both steps depend on it, so a test
    // can't mix the two programs by accident. The release matters to the layout step only.
    std::vector<office::Block> body(const Row& someone, Suite suite, Release release = Release::V29) const
    {
        return fullReportBody(fullReportSource(db, folder.path(), someone, suite), suite, release);
    }

    // Keeps the tables in document order and drops the rest, so an index counts tables and not
    // blocks. In the suite's document 0 is the heading, 1 the data block and 2 the first section's
    // title.
    static std::vector<tabular::Table> tablesOf(const std::vector<office::Block>& blocks)
    {
        std::vector<tabular::Table> tables;
        for (const office::Block& block : blocks) {
            if (const auto* table = std::get_if<tabular::Table>(&block))
                tables.push_back(*table);
        }
        return tables;
    }

    // The pointer refers into the vector passed in, so the caller must keep that vector in a
    // variable while using the result. Null means that the body has no picture as a block of its
    // own.
    static const office::Picture* photoIn(const std::vector<office::Block>& blocks)
    {
        for (const office::Block& block : blocks) {
            if (const auto* picture = std::get_if<office::Picture>(&block))
                return picture;
        }
        return nullptr;
    }

    // Writes a small real image into the folder of kept photos and returns its full path. The
    // format is given explicitly, so the content is PNG whatever the name ends with.
    QString photoFile(const QString& name) const
    {
        QImage image(30, 40, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        const QString path = FileStore(folder.path(), Folder::fotsot).pathOf(name);
        // QImage::save creates no folders, so without this the image would not be written on a
        // fresh working folder.
        QDir().mkpath(QFileInfo(path).path());
        image.save(path, "PNG");
        return path;
    }
};

TEST_F(FullReport, TheHeadingNamesTheEmployeeBySurnameAndInitialsInEitherProgram)
{
    // The blanks around the surname must be gone from the heading, while the first name and
    // patronymic shrink to initials.
    const Row petrov = employee(5, {{family, " Петров "}, {name, "Иван"}, {name1, "Сергеевич"}});
    const Row noPatronymic = employee(6, {{family, "Петров"}, {name, "Иван"}});
    EXPECT_EQ(reportHeading(petrov), "Информация о сотруднике: Петров И. С.");
    EXPECT_EQ(reportHeading(noPatronymic), "Информация о сотруднике: Петров И. .") << "the point stays";
    EXPECT_EQ(fullReportName(petrov), "kart5.doc");

    // The suite's heading table has a spacing row first, a line end after the text and its size
    // set on the row. The word processor's has a single row without the line end, and its look is
    // set on the whole table.
    const std::vector<tabular::Table> open = tablesOf(body(petrov, Suite::Open));
    ASSERT_THAT(open.front().rows, SizeIs(2)) << "an empty row above the heading";
    EXPECT_EQ(open.front().rows[0].cells[0].text, "");
    EXPECT_EQ(open.front().rows[1].cells[0].text, "Информация о сотруднике: Петров И. С.\n");
    EXPECT_EQ(open.front().rows[1].look.size, 16);
    EXPECT_FALSE(open.front().lined);
    const std::vector<tabular::Table> word = tablesOf(body(petrov, Suite::Microsoft));
    ASSERT_THAT(word.front().rows, SizeIs(1));
    EXPECT_EQ(word.front().rows[0].cells[0].text, "Информация о сотруднике: Петров И. С.");
    EXPECT_EQ(word.front().look.size, 12);
    EXPECT_EQ(word.front().look.bold, true);
}

TEST_F(FullReport, ThePhotoIsTheKeptCopyOrAPathAndIsLeftOutWhenItCannotBeRead)
{
    const QString kept = photoFile("Photo7.PNG");
    const QString outside = outsideFile("portrait.png");
    QImage(10, 10, QImage::Format_RGB32).save(outside, "PNG");
    // An empty path means that only the absence of the picture is checked, not where the report
    // looked for it. The cases cover a bare name with blanks around it, a full path, a file that
    // doesn't exist, a file that holds no image and a field of blanks only.
    const struct {
        QString dopsv;
        QString path; // where the report looks
        bool shown;
    } cases[] = {
        {"  Photo7.PNG ", kept, true},
        {outside, outside, true},
        {"PHOTO9.jpg", FileStore(folder.path(), Folder::fotsot).pathOf("PHOTO9.jpg"), false}, // missing
        {outsideFile("notes.png", "not a picture"), {}, false},
        {"   ", {}, false},
    };
    // The number of tables for an employee without a photo is the baseline for the comparison in
    // the loop. It is taken as a difference, so it holds however many sections the report has.
    const std::size_t withoutPhoto = tablesOf(body(employee(1), Suite::Open)).size();
    int number = 10;
    for (const auto& [dopsv, path, shown] : cases) {
        // The field is written as sotr::dopsv because the loop's own dopsv, the text of the case,
        // hides it. The number is raised before use, so the cases get employees 11 to 15 and meet
        // neither 1 nor 40, used elsewhere in this test.
        const Row someone = employee(++number, {{sotr::dopsv, dopsv}});
        if (!path.isEmpty()) {
            EXPECT_EQ(reportPhotoPath(folder.path(), someone), path) << dopsv.toStdString();
        }
        for (const Suite suite : suites) {
            const std::vector<office::Block> blocks = body(someone, suite);
            const office::Picture* photo = photoIn(blocks);
            EXPECT_EQ(photo != nullptr, shown) << dopsv.toStdString() << " in " << named(suite);
            if (photo) {
                EXPECT_EQ(photo->placement,
                          suite == Suite::Open ? office::Picture::Placement::Page : office::Picture::Placement::Cell);
            }
            // The count is compared for the suite only: there the picture is placed on the page,
            // while in the word processor's document it is placed in a cell.
            if (suite == Suite::Open) {
                EXPECT_EQ(tablesOf(blocks).size(), withoutPhoto) << "the photo is no table of the suite's document";
            }
        }
    }
    const std::vector<office::Block> open = body(employee(40, {{sotr::dopsv, "Photo7.PNG"}}), Suite::Open);
    EXPECT_TRUE(std::holds_alternative<office::Picture>(open.front())) << "the photo is anchored before the heading";
}

TEST_F(FullReport, TheDataBlockHasEveryLineInEachProgramsSpacingAndItsValueForms)
{
    // The values are chosen for their printed forms: blanks around the number, a missing
    // patronymic, and halves that show rounding. In the suite's 2.9 report the salary of 950.50
    // roubles is printed as 951, and in 2.8 the allowance of 7.5 as 8, each set right in ten
    // places; 2.9 prints the same allowance as 7,50 in twenty.
    const Row full = employee(3, {{tn, " 0042 "},
                                  {family, "Петров"},
                                  {name, "Иван"},
                                  {npens, "123-456"},
                                  {drosh, Date(1980, 5, 5)},
                                  {okl, Money::fromKopecks(95050)},
                                  {nadpro, 7.5},
                                  {npnd, 10.0},
                                  {dpnd, Money::fromRoubles(90)},
                                  {ktu, 1.5},
                                  {stv, "100%"}});
    // Here lines counts the entries with text and empty the blank ones between them, so the
    // suite's 2.9 block has 87 + 22 = 109 entries. A field added to the report changes these
    // numbers for each program and release that prints it.
    const struct {
        Suite suite;
        Release release;
        int lines, empty;
        QStringList shown, absent;
    } cases[] = {
        {Suite::Open,
         Release::V29,
         87,
         22,
         {"Таб. №:   0042", "Фамилия Имя Отчество: Петров Иван ", "Дата рождения:   05.05.1980",
          "Срок действия:     .  .    ", "Оклад:          951", "Надбавка %.:   " + QString("7,50").rightJustified(20),
          "Доп. надбавка 4 %:   " + QString("10,00").rightJustified(20),
          "Доп. надбавка 4 руб.:   " + QString("90,00").rightJustified(20), "КТУ:   1,50", "Ставка:   100%"},
         {"№пенс.страх.св-ва:   123-456"}},
        {Suite::Microsoft,
         Release::V29,
         88,
         17,
         {"№пенс.страх.св-ва:   123-456", "Надбавка %:   " + QString("7,50").rightJustified(20),
          "Надбавка руб.:  " + QString("0,00").rightJustified(20),
          "Доп. надбавка 4 руб.:  " + QString("90,00").rightJustified(20)},
         {}},
        {Suite::Open,
         Release::V28,
         75,
         22,
         {"Надбавка %:   " + QString("8").rightJustified(10)},
         {"Доп. надбавка 1 %:   " + QString("0,00").rightJustified(20)}},
    };
    for (const auto& [suite, release, lines, empty, shown, absent] : cases) {
        const QStringList block = reportDataLines(full, suite, release);
        const std::string in = named(suite) + (release == Release::V28 ? " of 2.8" : "");
        // A null QString equals an empty one, so count(QString()) finds the spacing lines of
        // either kind, and what remains is the number of lines with text.
        EXPECT_EQ(block.size() - block.count(QString()), lines) << in;
        EXPECT_EQ(block.count(QString()), empty) << in;
        for (const QString& line : shown)
            EXPECT_TRUE(block.contains(line)) << line.toStdString() << " in " << in;
        for (const QString& line : absent)
            EXPECT_FALSE(block.contains(line)) << line.toStdString() << " in " << in;
        EXPECT_EQ(block.count("Срок действия:     .  .    "), release == Release::V28 ? 1 : 2)
            << "2.8 has none for the general passport";
        EXPECT_EQ(block.first(), "Таб. №:   0042");
        EXPECT_EQ(block.last(), "Ставка:   100%");
    }
    // Exact neighbours are compared here, since the counts and contains() above would not notice
    // lines that changed places.
    const QStringList open = reportDataLines(full, Suite::Open, Release::V29);
    EXPECT_EQ(open.mid(0, 4), QStringList({"Таб. №:   0042", "", "Фамилия Имя Отчество: Петров Иван ", ""}));
    EXPECT_EQ(open.mid(open.indexOf("Общегражданский паспорт"), 3),
              QStringList({"Общегражданский паспорт", "", "Серия паспорта:   "}));

    // The suite's block is one cell of a table without lines; the word processor's, paragraphs of the body.
    const std::vector<tabular::Table> tables = tablesOf(body(full, Suite::Open));
    ASSERT_THAT(tables[1].rows, SizeIs(2));
    EXPECT_EQ(tables[1].rows[1].cells[0].text, open.join('\n') + '\n') << "the cell ends with an empty paragraph";
    EXPECT_FALSE(tables[1].lined);
    // Collects the run of paragraphs that follows the heading table. Blocks before the first
    // paragraph are skipped and the first other block after it ends the run, so paragraphs further
    // down don't count. A paragraph without runs stands for a blank line.
    QStringList paragraphs;
    for (const office::Block& block : body(full, Suite::Microsoft)) {
        if (const auto* paragraph = std::get_if<office::Paragraph>(&block))
            paragraphs += paragraph->runs.empty() ? QString() : paragraph->runs.front().text;
        else if (!paragraphs.isEmpty())
            break;
    }
    // Two blank paragraphs set the block off on either side; they belong to the body and not to
    // reportDataLines.
    EXPECT_EQ(paragraphs,
              QStringList({"", ""}) + reportDataLines(full, Suite::Microsoft, Release::V29) + QStringList({"", ""}));
}

TEST_F(FullReport, EveryListHasItsTitleAndHeaderWithoutRowsAndTheRowsInTheirOrderOfEntry)
{
    const Row nobody = employee(1);
    const Row someone = employee(2);
    const std::vector<ReportSection>& sections = reportSections();
    // From here on family is the first section and hides the surname field of the same name; the
    // rows below therefore use semja::fam.
    const ReportSection& family = sections.front();
    const DetailRow& detail = *family.detail;
    // nn ties a row to the employee's number and nn1 is the number printed in the first column.
    // Rows 3, 4 and 1 are entered in that order and 4 is removed, so the expected 3, 1 shows that
    // neither nn1 nor the surname sorts the list. The row under nn 9 belongs to somebody else and
    // must not appear.
    db.insert(semja::table, {{detail.nn, 2}, {detail.nn1, 3}, {semja::fam, "Петрова "}, {semja::who, "жена"}});
    db.insert(semja::table, {{detail.nn, 9}, {detail.nn1, 1}, {semja::fam, "Чужой"}});
    db.remove(semja::table, db.insert(semja::table, {{detail.nn, 2}, {detail.nn1, 4}, {semja::fam, "Удален"}}));
    db.insert(semja::table, {{detail.nn, 2}, {detail.nn1, 1}, {semja::fam, "Петров"}, {semja::who, "сын"}});

    for (const Suite suite : suites) {
        const std::vector<tabular::Table> empty = tablesOf(body(nobody, suite));
        const std::size_t before = suite == Suite::Open ? 2 : 1; // the heading, and the suite's data block
        // Stops the test before the indexing below if the layout differs. The title of section
        // number at stands at before + 2 * at and its data right after it; for the suite, section
        // 5 has its title at 12 and its data at 13.
        ASSERT_EQ(empty.size(), before + 2 * sections.size()) << named(suite);
        for (std::size_t at = 0; at < sections.size(); ++at) {
            const ReportSection& section = sections[at];
            const tabular::Table& title = empty[before + 2 * at];
            const tabular::Table& data = empty[before + 2 * at + 1];
            QStringList headers;
            // A separate word processor header is used only where the column has one; otherwise
            // both programs share the same text. The title follows the same rule.
            for (const PrintedColumn& column : section.columns)
                headers +=
                    suite == Suite::Microsoft && !column.wordHeader.isEmpty() ? column.wordHeader : column.header;
            const QString heading =
                suite == Suite::Microsoft && !section.wordTitle.isEmpty() ? section.wordTitle : section.title;
            EXPECT_EQ(title.rows.size(), suite == Suite::Open ? 3u : 1u) << heading.toStdString();
            EXPECT_EQ(title.rows[suite == Suite::Open ? 1 : 0].cells[0].text, heading);
            EXPECT_EQ(title.look.size, suite == Suite::Open ? 14 : 12) << heading.toStdString();
            EXPECT_FALSE(title.lined) << heading.toStdString();
            ASSERT_THAT(data.rows, SizeIs(1)) << heading.toStdString() << " in " << named(suite);
            EXPECT_EQ(textsOf(data.rows[0]), headers);
            EXPECT_EQ(data.columns.size(), section.columns.size());
            if (suite == Suite::Open) {
                // The suite's widths are shares worked out from the number of columns and the
                // section's shifts, while the word processor's are fixed per column in points.
                // Each program is therefore compared with its own source.
                const std::vector<tabular::Column> shifted =
                    tabular::shiftedColumns(int(section.columns.size()), section.shifts);
                for (std::size_t column = 0; column < shifted.size(); ++column)
                    EXPECT_EQ(data.columns[column].share, shifted[column].share) << heading.toStdString();
                EXPECT_TRUE(data.lined) << "lines on the data table only";
            } else {
                for (std::size_t column = 0; column < section.columns.size(); ++column)
                    EXPECT_EQ(data.columns[column].points, section.columns[column].wordWidth) << heading.toStdString();
                EXPECT_EQ(data.rows[0].lines, tabular::Lines{}) << "the header is boxed";
            }
        }
        // One header and the two rows left of this employee. The blank after the surname is
        // trimmed in the cell.
        const tabular::Table family = tablesOf(body(someone, suite))[before + 1];
        ASSERT_THAT(family.rows, SizeIs(3)) << named(suite);
        EXPECT_EQ(textsOf(family.rows[1]).mid(0, 3), QStringList({"3", "жена", "Петрова"}));
        EXPECT_EQ(textsOf(family.rows[2]).mid(0, 3), QStringList({"1", "сын", "Петров"}));
        EXPECT_EQ(textsOf(family.rows[1])[5], "  .  .    ") << "an empty date keeps its dots";
        EXPECT_EQ(family.look.size, 8);
        if (suite == Suite::Microsoft) {
            EXPECT_EQ(family.rows[1].lines, tabular::Lines::none()) << "only the header is lined";
        }
    }

    // The word processor's narrow columns of an upgrade show less than the suite's.
    db.insert(povkv::table, {{povkv::detail.nn, 2},
                             {povkv::detail.nn1, 1},
                             {povkv::sdat, Date(2026, 4, 6)},
                             {povkv::datpov, Date(2026, 4, 10)},
                             {povkv::viddoc, "Удостоверение"},
                             {povkv::nom, "48"},
                             {povkv::datt, Date(2026, 4, 10)}});
    // A fixed place in the list of sections. The check on the next line compares the address of
    // its detail, so moving a section fails there and not with puzzling cell texts.
    const std::size_t upgrades = 5;
    ASSERT_EQ(sections[upgrades].detail, &povkv::detail);
    // Builds the body anew on each call and returns the first row under the header. at(1) throws
    // if the list came out empty, where an index would read past the end.
    const auto upgradeRow = [&](Suite suite) {
        const std::size_t before = suite == Suite::Open ? 2 : 1;
        return textsOf(tablesOf(body(someone, suite))[before + 2 * upgrades + 1].rows.at(1));
    };
    EXPECT_EQ(upgradeRow(Suite::Open)[2], "с 06.04.2026 по 10.04.2026");
    EXPECT_EQ(upgradeRow(Suite::Open)[5], "Удостоверение, номер 48, дата 10.04.2026");
    EXPECT_EQ(upgradeRow(Suite::Microsoft)[2], "10.04.2026");
    EXPECT_EQ(upgradeRow(Suite::Microsoft)[5], "Удостоверение");
}

TEST_F(FullReport, TheSuiteReadsTheTablesApartWithTheirWidthsAndTheMargins)
{
    const Row someone = employee(4, {{family, "Орлов"}, {name, "Пётр"}, {dopsv, "photo4.png"}});
    photoFile("photo4.png");
    const office::TemplateFolder templates{QDir(folder.path())};
    // The saved document is read back from disk, so this covers what the other tests can't: that
    // the widths, margins and separate tables survive in the file itself.
    const QString path = folder.filePath("report.docx");
    fullReport(fullReportSource(db, folder.path(), someone, Suite::Open), Suite::Open, Release::V29, templates)
        .save(path);
    const ShownBody shown = tablesInSuite(path);
    // The employee has a photo, yet the count is the same as without one: heading, data block and
    // two tables per section.
    ASSERT_THAT(shown.tables, SizeIs(2 + 2 * reportSections().size()));
    EXPECT_THAT(shown.margins, ElementsAre(testing::DoubleNear(30, 0.5), testing::DoubleNear(20, 0.5),
                                           testing::DoubleNear(15, 0.5), testing::DoubleNear(20, 0.5)));
    const std::vector<double>& family = shown.tables[3].widths;
    ASSERT_THAT(family, SizeIs(9));
    // Dividing by the sum makes the check independent of the unit the widths are read in. The
    // start value must be 0.0, since with an int 0 the sum would lose its fractions.
    const double width = std::accumulate(family.begin(), family.end(), 0.0);
    EXPECT_NEAR(family[0] / width, 0.051, 0.005);
    EXPECT_NEAR(family[8] / width, 0.126, 0.005);
    EXPECT_EQ(shown.tables[0].rows[1][0].text, "Информация о сотруднике: Орлов П. .\n");
    EXPECT_EQ(shown.tables[2].rows[1][0].text, reportSections().front().title);
}

class FullReportButtons : public ScreenTest {
protected:
    FullReportButtons()
    {
        db.insert(table, {{nfam, 1}, {nfil, "1"}, {zap, true}, {family, "Орлов"}, {name, "Пётр"}});
        db.insert(table, {{nfam, 2}, {nfil, "1"}, {zap, true}, {family, "Зимина"}, {name, "Анна"}});
        // Ordered by nfam, the selection holds the employee numbered 1 at position 0 and the one
        // numbered 2 at position 1.
        employees = std::make_unique<Selection>(db, from(table).where(working("1")).orderedBy(nfam),
                                                desk.access(desk.rights.employees));
    }
    // The body of a destructor runs before the members are destroyed, so the screens end while the
    // selection they were given still exists.
    ~FullReportButtons() override { endScreens(); }

    std::unique_ptr<Selection> employees;
};

TEST_F(FullReportButtons, BothCardsNameTheProgramAndTheWordProcessorsReportIsANewFileEachTime)
{
    for (const bool open : {true, false}) {
        desk.settings.oof = open;
        // Both cards take the same arguments, so one loop covers them through a function pointer.
        // With two settings this opens four screens, and a report is started on two of them.
        for (void (*card)(Desk&, Selection&) : {kartso, kartso1}) {
            employees->moveTo(1);
            user.run([this, card] { card(desk, *employees); });
            EXPECT_TRUE(user.sees(open ? "Полный отчет в OO Writer" : "Полный отчет в MS Word"))
                << user.screenName().toStdString();
            EXPECT_FALSE(user.sees(open ? "Полный отчет в MS Word" : "Полный отчет в OO Writer"));
            if (!open) {
                user.click("Полный отчет в MS Word");
                user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
                EXPECT_EQ(employees->current()[nfam], 2) << "the list stays where it was";
            }
            user.closeWindow();
        }
    }
    // One document per card, both for the same employee. Different names show that the second
    // report did not reuse the first one's file.
    ASSERT_THAT(launcher.opened, SizeIs(2));
    EXPECT_NE(launcher.opened[0], launcher.opened[1]);
    EXPECT_TRUE(documentText(launcher.opened[0]).contains("Информация о сотруднике: Зимина А. ."));
}

} // namespace
} // namespace tarvel::employees
