/*
 * Checks the rules behind safety briefings and instructions directly, without screens: which
 * briefings the journal lists, when a position counts as registered, how an instruction gets its
 * row and file copy, and the single row of extras per employee. The fixture pins the branch and
 * the clock, since both show up in the expected rows. Helpers write employees and briefings
 * straight into the tables, and flatten journal lines and registry rows into strings for
 * comparison.
 */
#include "employees/personnel_file/rules/safety.h"

#include "core/error.h"
#include "data/hr_record.h"
#include "platform/file_store.h"
#include "support/planted.h"
#include "support/workstation_test.h"

#include <gmock/gmock.h>

namespace tarvel::employees {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Safety : public WorkstationTest {
protected:
    Safety()
    {
        ws.settings.upravl = "1";
        ws.settings.basaooo = 1;
        ws.settings.basaooo1 = "Главный офис";
        // A fixed day, because registering stamps it on the row: the expected rows carry
        // 02.03.2026.
        clock.moment = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    }

    // Fields in more must win over those set here: the journal test passes nfil again to move an
    // employee to another branch.
    Row employee(int number, const QString& surname, Values more = {})
    {
        const Values own{{sotr::nfam, number}, {sotr::nfil, "1"},           {sotr::family, surname},
                         {sotr::name, "Анна"}, {sotr::doltru, "Кладовщик"}, {sotr::spod, "Склад"}};
        return db.row(sotr::table, db.insert(sotr::table, own + more));
    }

    // The number is not checked against the employees, which lets a test store a briefing that
    // belongs to nobody.
    void brief(int number, const QString& text, bool closed = false)
    {
        db.insert(intb::table, {{intb::detail.nn, number}, {intb::svintb, text}, {intb::zak, closed}});
    }

    QStringList journal(BriefingKind kind) const
    {
        QStringList lines;
        for (const JournalLine& line : briefingJournal(ws, kind))
            lines += QString::number(line.number) + ' ' + line.name + ": " + line.briefing.text(intb::svintb);
        return lines;
    }

    QStringList registered(const InstructionRegistry& registry) const
    {
        QStringList rows;
        for (const Row& row : db.rows(from(registry.table)))
            rows += QStringList{row.text(registry.nn),      row.text(registry.nom), row.text(registry.naim),
                                row.text(registry.dol),     row.text(registry.otd), row.text(registry.fill),
                                row[registry.datut].text(), row.text(registry.file)}
                        .join('|');
        return rows;
    }

    const FileStore doks{folder.path(), Folder::doks};
    const FileStore instruction{folder.path(), Folder::instruction};
};

// Eight briefings go in and four come out: the closed one, the one of branch 12, the one of the
// row marked his and the one without an employee are left out. Lines go by surname, then in order
// of entry, and are numbered afresh for each kind.
TEST_F(Safety, TheJournalHoldsTheOpenBriefingsOfTheBranchOfTheKindItsWordingNames)
{
    employee(1, "Яковлева");
    employee(2, "Белова", {{sotr::duvol, Date(2025, 5, 1)}}); // dismissed ones are in it
    // Starts with the same digit as branch 1, so comparing only the beginning would let this
    // employee in.
    employee(3, "Другой", {{sotr::nfil, "12"}});
    employee(4, "Прежняя", {{sotr::his, true}});
    brief(1, "Вводный инструктаж");
    brief(1, "повторный");
    brief(2, "ПЕРВИЧНЫЙ на рабочем месте");
    brief(2, "Вводный", true);
    brief(3, "Вводный инструктаж");
    brief(4, "Вводный инструктаж");
    brief(5, "Вводный инструктаж"); // nobody's
    // Names both kinds, so it is listed under each of them, while "повторный" above appears only
    // under All. Case does not matter, as the capitals of "ПЕРВИЧНЫЙ" show.
    brief(1, "Вводный и первичный");

    EXPECT_THAT(journal(BriefingKind::All),
                ElementsAre("1 Белова Анна: ПЕРВИЧНЫЙ на рабочем месте", "2 Яковлева Анна: Вводный инструктаж",
                            "3 Яковлева Анна: повторный", "4 Яковлева Анна: Вводный и первичный"));
    EXPECT_THAT(journal(BriefingKind::Introductory),
                ElementsAre("1 Яковлева Анна: Вводный инструктаж", "2 Яковлева Анна: Вводный и первичный"));
    EXPECT_THAT(journal(BriefingKind::Primary),
                ElementsAre("1 Белова Анна: ПЕРВИЧНЫЙ на рабочем месте", "2 Яковлева Анна: Вводный и первичный"));
}

// Blanks at the ends and case are ignored, but the whole name must match: "Кладовщик склада" is
// not found by its first word. An empty position matches the row with an empty one, and a row in
// instrpg does not count for instrtb.
TEST_F(Safety, APositionIsRegisteredWhateverItsCaseBlanksOrDepartment)
{
    db.insert(instrtb.table, {{instrtb.dol, " Кладовщик "}, {instrtb.otd, "Другой отдел"}});
    db.insert(instrtb.table, {{instrtb.dol, ""}});
    db.insert(instrpg.table, {{instrpg.dol, "Бухгалтер"}});
    const struct {
        QString position;
        bool isIn;
    } cases[] = {
        {"кладовщик", true}, {"КЛАДОВЩИК ", true}, {"", true}, {"Кладовщик склада", false}, {"Бухгалтер", false}};
    for (const auto& [position, isIn] : cases)
        EXPECT_EQ(isRegistered(db, instrtb, position), isIn) << position.toStdString();
}

TEST_F(Safety, RegisteringAddsTheRowAndItsCopyOrNeither)
{
    const Row belova = employee(7, "Белова");
    // The inner handler checks the wording and throws again, so that EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                registerInstruction(ws, safetyInstruction, belova, "doktb7.doc");
            } catch (const Error& error) {
                EXPECT_EQ(error.message(), "Отсутствует файл инструкции. Прикрепите файл!");
                throw;
            }
        },
        Error);

    // The attachment exists from here on, so the next refusal comes from the copying and not from
    // the check for a missing file.
    plant(doks, "doktb7.doc", "the instruction");
    QFile(folder.filePath("instruction")).open(QIODevice::WriteOnly); // a file where the folder should be
    QDir(folder.path()).rmdir("instruction");
    EXPECT_THROW(registerInstruction(ws, safetyInstruction, belova, "doktb7.doc"), Error);
    EXPECT_THAT(registered(instrtb), IsEmpty()) << "a copy that fails leaves no row";

    QFile::remove(folder.filePath("instruction"));
    EXPECT_EQ(registerInstruction(ws, safetyInstruction, belova, "doktb7.doc"), 1) << "the numbers were not spent";
    EXPECT_EQ(registerInstruction(ws, safetyInstruction, belova, "doktb7.doc"), 2);
    // The copy is named after the number given, not after the source: doktb7.doc is kept as
    // doktb1.doc and then as doktb2.doc.
    EXPECT_THAT(registered(instrtb),
                ElementsAre("1|1|Инструкция по охране труда и ТБ|Кладовщик|Склад|Главный офис|02.03.2026|doktb1.doc",
                            "2|2|Инструкция по охране труда и ТБ|Кладовщик|Склад|Главный офис|02.03.2026|doktb2.doc"));
    EXPECT_TRUE(instruction.has("doktb1.doc"));
    EXPECT_TRUE(instruction.has("doktb2.doc"));
    EXPECT_THAT(registered(instrpg), IsEmpty());
    EXPECT_EQ(db.first(from(instrtb.nextNumber.table))[instrtb.nextNumber.pn1], 1);
}

// The first call for a number creates the row and later calls return the same id, so three calls
// for two employees leave two rows.
TEST_F(Safety, AnEmployeeHasOneRowOfExtras)
{
    const RowId first = extrasOf(db, 7);
    EXPECT_EQ(extrasOf(db, 7), first);
    EXPECT_NE(extrasOf(db, 8), first);
    EXPECT_EQ(db.count(from(sotrdop::table)), 2);
}

} // namespace
} // namespace tarvel::employees
