/*
 * Opens the directories of positions and departments over an employee row and checks which fields
 * a choice writes. pickFor places a selection on the row and runs the pick, which leaves a screen
 * waiting; the test then chooses, cancels or edits there and reads the employee back from the
 * store. The fixture fills both directories and keeps the selections alive until the test ends.
 * Other tests cover the question asked when a held position is replaced, an older release and the
 * variants that write only the fields they are given.
 */
#include "employees/staff/directories.h"

#include "data/hr.h"
#include "data/hr_directories.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

class PostDirectories : public ScreenTest {
protected:
    PostDirectories()
    {
        db.insert(spdoll::table, {{spdoll::nn, "12"},
                                  {spdoll::nam, "Инженер"},
                                  {spdoll::rodit, "инженера"},
                                  {spdoll::dat, "инженеру"},
                                  {spdoll::vinit, "инженера"},
                                  {spdoll::tvorit, "инженером"},
                                  {spdoll::predl, "инженере"}});
        // Entered second but listed first, because the directory opens sorted by name: row 0 is
        // "Бухгалтер" and row 1 "Инженер". It has no case forms, which leaves one free to be typed
        // in.
        db.insert(spdoll::table, {{spdoll::nn, "3"}, {spdoll::nam, "Бухгалтер"}});
        db.insert(spstpod::table, {{spstpod::nn, "7"},
                                   {spstpod::nam, "Отдел кадров"},
                                   {spstpod::rodit, "отдела кадров"},
                                   {spstpod::predl, "отделе кадров"}});
    }

    /// Picks for the employee row `id` as its card or the vacancies grid would.
    void pickFor(RowId id, Pick pick)
    {
        // The picker outlives this call: it waits for the user on a stack of its own.
        Selection& employees = *selections.emplace_back(std::make_unique<Selection>(db, from(sotr::table)));
        employees.showAll();
        // The pick receives the selection and no row id, so the selection must stand on the right
        // row before it runs.
        employees.moveToRow(id);
        user.run([&employees, pick = std::move(pick)] { pick(employees); });
    }
    // Puts the employee in branch "1" unless the given values name another.
    RowId employee(const Values& values) { return db.insert(sotr::table, Values{{sotr::nfil, "1"}} + values); }
    Row row(RowId id) const { return db.row(sotr::table, id); }

    // Owned through pointers, so a Selection keeps its address when the vector grows and the
    // references held by waiting pickers stay valid.
    std::vector<std::unique_ptr<Selection>> selections;
};

TEST_F(PostDirectories, APickWritesTheNameWithItsCodeAndCasesAndADepartmentLeavesTheAgeAlone)
{
    // The 41 differs from the department's code 7, so a pick that copied the code over this field
    // would show.
    const RowId id = employee({{sotr::nfam, 1}, {sotr::nspod, "41"}});
    pickFor(id, spdoll(desk));
    EXPECT_EQ(user.screenName(), "spdoll");
    EXPECT_EQ(user.column("Должность"), (QStringList{"Бухгалтер", "Инженер"}));
    // Part of the name in lower case is enough to move from the first row to "Инженер", which the
    // button then takes.
    user.type("Поиск", "инж");
    user.click("Ввод"); // nothing held before: no question
    EXPECT_EQ(row(id)[sotr::doltru], "Инженер");
    EXPECT_EQ(row(id)[sotr::ndoltru], "12");
    EXPECT_EQ(row(id)[sotr::roddolsh], "инженера");
    EXPECT_EQ(row(id)[sotr::tvordolsh], "инженером");
    EXPECT_EQ(row(id)[sotr::preddolsh], "инженере");

    pickFor(id, spstpod(desk));
    EXPECT_EQ(user.screenName(), "spstpod");
    EXPECT_EQ(user.column("Название отдела"), QStringList{"Отдел кадров"});
    user.doubleClickCell(0, "Название отдела");
    EXPECT_EQ(row(id)[sotr::spod], "Отдел кадров");
    EXPECT_EQ(row(id)[sotr::rodot], "отдела кадров");
    EXPECT_EQ(row(id)[sotr::predotd], "отделе кадров");
    EXPECT_EQ(row(id)[sotr::nspod], "41") << "the age that the cards show";
    EXPECT_EQ(eventLog(), (QStringList{"справочник должностей", "справочник отделов"}));
}

TEST_F(PostDirectories, ReplacingAPositionAsksWhetherEveryHolderGetsTheNewOne)
{
    // The records differ in what could matter to the question: spaces around the name, a vacancy,
    // a history record, another branch, a longer name with the same beginning, and no position.
    const RowId own = employee({{sotr::nfam, 1}, {sotr::doltru, "Техник"}});
    const RowId colleague = employee({{sotr::nfam, 2}, {sotr::doltru, " Техник "}});
    const RowId vacancy = employee({{sotr::his, true}, {sotr::doltru, "Техник"}});
    const RowId history = employee({{sotr::his, true}, {sotr::nfam, 2}, {sotr::doltru, "Техник"}});
    const RowId elsewhere = employee({{sotr::nfam, 3}, {sotr::nfil, "2"}, {sotr::doltru, "Техник"}});
    const RowId longer = employee({{sotr::nfam, 4}, {sotr::doltru, "Техник-программист"}});
    const RowId none = employee({{sotr::nfam, 5}});
    // Reads the store at each call, in the order of the list below, so the expected lists can be
    // compared place by place.
    const auto positions = [&] {
        QStringList held;
        for (const RowId id : {own, colleague, vacancy, history, elsewhere, longer, none})
            held << row(id)[sotr::doltru];
        return held;
    };

    // This record holds the name with spaces around it, and replacing it still raises the
    // question.
    pickFor(colleague, spdoll(desk));
    user.doubleClickCell(1, "Должность");
    EXPECT_EQ(user.screenName(), "voprosdol");
    user.click("Отмена");
    EXPECT_EQ(user.screenName(), "spdoll") << "the directory stays open";
    // Cancelling decided nothing and the directory kept its row, so confirming asks the same
    // question again.
    user.click("Ввод");
    user.click("Только этому");
    EXPECT_EQ(positions(), (QStringList{"Техник", "Инженер", "Техник", "Техник", "Техник", "Техник-программист", ""}));

    pickFor(own, spdoll(desk));
    user.clickCell(0, "Должность");
    user.click("Ввод");
    user.click("Всем");
    // The answer for all reaches the vacancy, the history record and the other branch. The
    // colleague, who already holds "Инженер", the longer name and the empty position stay as they
    // were.
    EXPECT_EQ(positions(),
              (QStringList{"Бухгалтер", "Инженер", "Бухгалтер", "Бухгалтер", "Бухгалтер", "Техник-программист", ""}));
    // The other holders get the code of the new position along with its name.
    EXPECT_EQ(row(vacancy)[sotr::ndoltru], "3");
}

TEST_F(PostDirectories, Release28WritesOnlyTheCurrentEmployee)
{
    // The rename question and the sorting headers came later; the rest is the same screen.
    Desk older(db, Release::V28, clock, launcher, desk.workspace);
    const RowId own = employee({{sotr::nfam, 1}, {sotr::doltru, "Техник"}});
    const RowId colleague = employee({{sotr::nfam, 2}, {sotr::doltru, "Техник"}});
    pickFor(own, spdoll(older));
    user.clickCell(1, "Должность");
    // Writes at once, with no question to answer, although a colleague holds the same position.
    user.click("Ввод");
    EXPECT_EQ(row(own)[sotr::doltru], "Инженер");
    EXPECT_EQ(row(colleague)[sotr::doltru], "Техник");
}

TEST_F(PostDirectories, TheCasesOfAnEntryAreEditedFromItsRow)
{
    const RowId id = employee({{sotr::nfam, 1}});
    pickFor(id, spdoll(desk));
    // Codes are sorted as text, so "12" comes before "3" and "Бухгалтер" moves to row 1, the row
    // clicked next.
    user.clickHeader("Код");
    EXPECT_EQ(user.column("Код"), (QStringList{"12", "3"}));
    user.clickCell(1, "Падежи");
    EXPECT_EQ(user.screenName(), "padegdolsh");
    EXPECT_EQ(user.text("Именительный (кто?)"), "Бухгалтер");
    user.fill("Родительный (кого?)", "бухгалтера");
    user.click("Выход");
    // The button before this left the cases and returned to the directory; Escape now leaves the
    // directory itself without a choice.
    user.press(Qt::Key_Escape);
    EXPECT_EQ(db.first(rowsWith(spdoll::nam, "Бухгалтер"))[spdoll::rodit], "бухгалтера");
    EXPECT_EQ(row(id)[sotr::doltru], "") << "closing the directory picks nothing";
}

TEST_F(PostDirectories, ThePlainTwinsWriteWhatTheirCallerNamesWithoutCasesOrQuestion)
{
    // Another table's row, as the positions held and the transfers have.
    const RowId id = employee({{sotr::nfam, 1}, {sotr::doltru, "Техник"}, {sotr::spod, "Склад"}});
    // Each case gives the pick its pairs of target field and directory field, then the screen,
    // header, field and value to expect. The field is held by reference, as the record is read
    // through it.
    const struct {
        Pick pick;
        QString screen;
        QString header;
        const Field<QString>& written;
        QString value;
    } cases[] = {
        {spdoll1(desk, {{sotr::perdol, spdoll::nam}, {sotr::ndoltru, spdoll::nn}}), "spdoll1", "Должность",
         sotr::perdol, "Бухгалтер"},
        {spdoll8(desk, {{sotr::perdol, spdoll::nam}}), "spdoll8", "Должность", sotr::perdol, "Бухгалтер"},
        {spstpod8(desk, {{sotr::perot, spstpod::nam}}), "spstpod8", "Название отдела", sotr::perot, "Отдел кадров"},
    };
    // The cases write to one employee in turn, so the checks after the loop see what all of them
    // together left behind.
    for (const auto& each : cases) {
        pickFor(id, each.pick);
        EXPECT_EQ(user.screenName(), each.screen);
        EXPECT_FALSE(user.sees("Падежи"));
        user.doubleClickCell(0, each.header);
        EXPECT_EQ(row(id)[each.written], each.value);
    }
    // Only the first case names the code field, so this 3 comes from it and the later picks left
    // it alone.
    EXPECT_EQ(row(id)[sotr::ndoltru], "3");
    // The employee held a position from the start, yet a double click finished each pick without
    // the question.
    EXPECT_EQ(row(id)[sotr::doltru], "Техник");
    EXPECT_EQ(row(id)[sotr::spod], "Склад");
}

} // namespace
} // namespace tarvel::employees
