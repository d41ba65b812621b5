/*
 * Checks which employees and rows a detail print gathers, and how the gathered blocks are laid out
 * in a document. The helpers insert employees and positions that belong together by number, and
 * printedBlocks turns them into blocks of a heading and rows. The first test inspects the blocks
 * directly; the second passes them to writeDetailPrint, saves the file and compares its
 * paragraphs.
 */
#include "employees/staff/rules/detail_print.h"

#include "data/hr_details.h"
#include "support/documents.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using namespace dolsh;
using testing::ElementsAre;
using testing::IsEmpty;

class DetailPrints : public WorkstationTest {
protected:
    // The extra values are joined after the defaults, which lets a case replace the branch "1"
    // with "12".
    RowId employee(int number, const QString& surname, Values more = {})
    {
        return db.insert(sotr::table, Values{{sotr::nfam, number}, {sotr::nfil, "1"}, {sotr::family, surname}} + more);
    }

    RowId position(int number, const QString& name) { return db.insert(table, {{detail.nn, number}, {dol, name}}); }

    // Reduces a block to its heading, a space and its row count. A surname without further names
    // already ends in two spaces, so the expected texts have three before the number.
    QStringList headingsOf(const std::vector<PrintedBlock>& blocks) const
    {
        QStringList headings;
        for (const PrintedBlock& block : blocks)
            headings += block.heading + " " + QString::number(block.rows.size());
        return headings;
    }

    const DetailPrint print{.heading = "Должности: ", .columns = {{"Должность", printedText(dol), 100}}};
};

TEST_F(DetailPrints, EveryWorkingEmployeeOfTheBranchWithARowInTheirOrderOfEntry)
{
    // Entered first, although both her number and her surname come after Белова's, so the expected
    // order can only be that of entry.
    employee(3, "Яковлева");
    const RowId first = employee(1, "Белова");
    // Each of these must be left out for one reason of its own. Branch "12" begins with the
    // printed branch "1", so matching by the beginning of the text would let it in.
    const struct {
        QString who;
        Values row;
    } others[] = {
        {"Уволенная", {{sotr::duvol, Date(2024, 5, 1)}}},
        {"История", {{sotr::his, true}}},
        {"Другой филиал", {{sotr::nfil, "12"}}},
        {"Без должностей", {}},
        {"Удаленная", {}},
        {"Удаленные должности", {}},
    };
    // Numbers run from 10 in the order above, so the employee without positions gets 13, by which
    // she is found below.
    int number = 10;
    for (const auto& [who, row] : others) {
        const RowId id = employee(number, who, row);
        if (who != "Без должностей")
            position(number, "Кладовщик");
        // Removed after the position was added, so a live position is left whose employee is
        // deleted.
        if (who == "Удаленная")
            db.remove(sotr::table, id);
        if (who == "Удаленные должности")
            db.remove(table, db.first(rowsWith(detail.nn, number)).id());
        ++number;
    }
    db.insert(sotr::table, {{sotr::his, true}, {sotr::nfil, "1"}, {sotr::doltru, "Кладовщик"}}); // a vacancy
    // A position under number 0, next to a vacancy that was given no number: the two must not make
    // a block.
    position(0, "Кладовщик");
    position(1, "Стажер");
    position(3, "Бухгалтер");
    // Белова's positions are entered on both sides of another employee's, and still come together
    // in one block.
    position(1, "Юрисконсульт");

    const Row belova = db.first(from(sotr::table).withId(first));
    EXPECT_THAT(headingsOf(printedBlocks(ws, detail, print, belova, PrintScope::Working)),
                ElementsAre("Должности: Яковлева   1", "Должности: Белова   2"));
    const std::vector<PrintedBlock> own = printedBlocks(ws, detail, print, belova, PrintScope::Employee);
    ASSERT_THAT(own, testing::SizeIs(1));
    EXPECT_THAT(own[0].rows, ElementsAre(QStringList{"Стажер"}, QStringList{"Юрисконсульт"}));

    const Row nobody = db.first(rowsWith(sotr::nfam, 13));
    EXPECT_EQ(headingsOf(printedBlocks(ws, detail, print, nobody, PrintScope::Employee)),
              QStringList({"Должности: Без должностей   0"}))
        << "the one employee is printed without rows too";
    db.update(first, {{sotr::nfil, "2"}});
    // One printed employee has moved to another branch and the other is now dismissed, so the
    // result is an empty list, not blocks without rows.
    db.update(db.first(rowsWith(sotr::nfam, 3)).id(), {{sotr::duvol, Date(2025, 1, 1)}});
    EXPECT_THAT(printedBlocks(ws, detail, print, belova, PrintScope::Working), IsEmpty());
}

TEST_F(DetailPrints, TheOpenSuiteTitlesAnEmployeeOfAPrintForAllInOneCellWhereTheListAsksIt)
{
    employee(1, "Белова");
    position(1, "Стажер");
    const Row belova = db.first(rowsWith(sotr::nfam, 1));
    // Takes a layout through gathering, writing, saving and reading back. The scope is needed
    // twice, to choose the employees and to lay out the title. Calls share one file name, so each
    // result is read before the next save.
    const auto printed = [&](const DetailPrint& layout, PrintScope scope) {
        office::Document document;
        writeDetailPrint(document, office::Suite::Open, layout, printedBlocks(ws, detail, layout, belova, scope),
                         scope);
        const QString path = folder.filePath("print.docx");
        document.save(path);
        return paragraphsOf(path);
    };
    DetailPrint oneCell = print;
    oneCell.oneCellTitleForAll = true;
    // The file keeps the two tables apart with an empty paragraph and ends with one.
    const QStringList betweenEmptyRows{"", "Должности: Белова  ", "", "", "Должность", "Стажер", ""};
    // The flag works only together with the print for all: that gives six paragraphs, with one
    // empty one between title and table. The flag with a single employee, or the print for all
    // without the flag, gives seven.
    EXPECT_EQ(printed(oneCell, PrintScope::Working),
              QStringList({"", "Должности: Белова  ", "", "Должность", "Стажер", ""}));
    EXPECT_EQ(printed(oneCell, PrintScope::Employee), betweenEmptyRows);
    EXPECT_EQ(printed(print, PrintScope::Working), betweenEmptyRows);
}

} // namespace
} // namespace tarvel::employees
