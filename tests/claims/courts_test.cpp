/*
 * Checks the rules for numbering courts and listing judges directly on the store, then the picker
 * windows that copy a court, judge, court type or region into another record. A picker function
 * takes the desk and returns a Pick; calling that with a Selection opens the window, and a choice
 * is written to the Selection's current row. Choosing a judge for a claim also puts the judge on
 * the list kept for that case. The tests read results back from the database, so a value that was
 * merely displayed would not pass.
 */
#include "claims/courts.h"
#include "claims/rules/courts.h"
#include "data/claim_parties.h"
#include "data/claims.h"
#include "data/hearings.h"
#include "support/screen_test.h"

#include <thread>

namespace tarvel::claims {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

using CourtRules = WorkstationTest;

TEST_F(CourtRules, NeitherACourtNumberNorAJudgeKeyIsGivenTwice)
{
    Selection courts(db, claims::courts());
    const Row first = addCourt(courts);
    // Court 2 is added and removed at once, so its number is free in the table but already used
    // up.
    db.remove(dlspsud::table, addCourt(courts).id());
    // Hides every court, so a number worked out from the shown rows would start again at 1.
    courts.show(contains(dlspsud::namsud, "нет такого"));
    const Row third = addCourt(courts);
    EXPECT_EQ(first[dlspsud::nsud], 1);
    EXPECT_EQ(third[dlspsud::nsud], 3) << "past the deleted court, whatever is shown";
    EXPECT_EQ(third[dlspsud::nono], 3) << "its judge key at once";
    // The new court becomes current although a search that found nothing was in force before it
    // was added.
    EXPECT_EQ(courts.currentId(), third.id());

    // Courts of older data without a key get one each; those with one keep it.
    const RowId keyless = db.insert(dlspsud::table, {{dlspsud::nsud, 7}});
    // A missing key, which reads as 0, and a key of -1 both count as having none.
    const RowId another = db.insert(dlspsud::table, {{dlspsud::nsud, 8}, {dlspsud::nono, -1}});
    // The second call must change nothing. Keys 1 to 3 are used up, so the two courts get 4 and 5
    // and keep them; their court numbers 7 and 8 play no part.
    giveJudgeKeys(db);
    giveJudgeKeys(db);
    EXPECT_EQ(db.row(dlspsud::table, keyless)[dlspsud::nono], 4);
    EXPECT_EQ(db.row(dlspsud::table, another)[dlspsud::nono], 5);
    EXPECT_EQ(db.row(dlspsud::table, first.id())[dlspsud::nono], 1);
}

TEST_F(CourtRules, TwoWorkstationsAddingAtOneMomentGetDifferentNumbers)
{
    // Each thread opens its own Store on the same database file, as two workstations would; the
    // test's db is not shared between them.
    const auto addMany = [path = db.path()] {
        Store own(path, wholeSchema());
        Selection courts(own, claims::courts());
        for (int court = 0; court < 15; ++court)
            addCourt(courts);
        giveJudgeKeys(own);
    };
    db.insert(dlspsud::table, {{dlspsud::nsud, 100}}); // a keyless court that both give a key to
    {
        // A jthread joins when it is destroyed, so the inner block ends only after both threads
        // are done and the counts below see all their rows.
        std::jthread one(addMany);
        std::jthread two(addMany);
    }
    // Sets drop duplicates. The keyless court and 2 × 15 added ones make 31, so one number or key
    // given twice would bring the size to 30 or less.
    QSet<int> numbers;
    QSet<int> keys;
    for (const Row& court : db.rows(from(dlspsud::table))) {
        numbers.insert(court[dlspsud::nsud]);
        keys.insert(court[dlspsud::nono]);
    }
    EXPECT_EQ(numbers.size(), 31);
    EXPECT_EQ(keys.size(), 31);
    // A 0 among the keys would mean a court that was left without one.
    EXPECT_FALSE(keys.contains(0));
    // pn counts the keys handed out. Had both threads given the keyless court a key, one would
    // have been overwritten and pn would be 32, while the set of keys still held 31.
    EXPECT_EQ(db.first(lnspisk3.table)[lnspisk3.pn], 31) << "the keyless court was given one key, not two";
}

TEST_F(CourtRules, ACaseHoldsAJudgeOnceWhateverTheCaseAndBlanks)
{
    // Inserts the judge and reads the row back, because addCaseJudge and judgeText take a stored
    // row.
    const auto judge = [this](const QString& name, const QString& phone) {
        return db.row(sudyi.table, db.insert(sudyi.table, {{sudyi.nn, 1}, {sudyi.nam, name}, {sudyi.tel, phone}}));
    };
    addCaseJudge(db, 10, judge("  Ёлкина А.Б. ", " 22-33 "));
    // The same name as the row before once case is ignored, Ё included, so nothing is added and
    // the first phone, 22-33, stays instead of 99-99.
    addCaseJudge(db, 10, judge("ЁЛКИНА а.б.", "99-99"));
    // Each case has its own list: the same judge is entered again for case 11.
    addCaseJudge(db, 11, judge("Ёлкина А.Б.", "11-11"));
    addCaseJudge(db, 10, judge("Петров", ""));
    QStringList rows;
    for (const Row& row : db.rows(from(yskdopsudia.table).orderedBy(yskdopsudia.nn)))
        rows += digits(row[yskdopsudia.nn]) + '|' + row.text(yskdopsudia.nam) + '|' + row.text(yskdopsudia.tel);
    // Rows are sorted by case number alone, which leaves the order of the two judges of case 10
    // open, so the comparison ignores order.
    EXPECT_THAT(rows, UnorderedElementsAreArray({"10|Ёлкина А.Б.|22-33", "11|Ёлкина А.Б.|11-11", "10|Петров|"}));
    EXPECT_EQ(judgeText(judge(" Сомов ", " 1-2 ")), "Сомов, 1-2");
    // A phone of blanks counts as empty, and the separator goes with it.
    EXPECT_EQ(judgeText(judge("Сомов", "  ")), "Сомов");
}

// Holds one claim, case 7, whose court and judge fields start as "было", so a test can tell a
// field left alone from one that was cleared.
class CourtPickers : public ScreenTest {
protected:
    // The Selection is made with a bare new; as a child of the window it is deleted together with
    // it.
    CourtPickers() { claims.setParent(window.get()); }

    void open(const Pick& picker)
    {
        user.run([this, picker] { picker(claims); });
    }
    Row claim() const { return db.row(ysk::table, id); }
    // nono serves as court number and judge key alike, and the judges are inserted under the same
    // value.
    RowId court(const QString& name, int nono, std::initializer_list<std::pair<QString, QString>> judges = {})
    {
        const RowId court =
            db.insert(dlspsud::table, {{dlspsud::nsud, nono}, {dlspsud::nono, nono}, {dlspsud::namsud, name}});
        for (const auto& [judge, phone] : judges)
            db.insert(sudyi.table, {{sudyi.nn, nono}, {sudyi.nam, judge}, {sudyi.tel, phone}});
        return court;
    }
    QStringList caseJudges() const
    {
        QStringList names;
        for (const Row& row : db.rows(from(yskdopsudia.table).where(yskdopsudia.nn == 7)))
            names += row.text(yskdopsudia.nam) + ", " + row.text(yskdopsudia.tel);
        return names;
    }

    // Must stay declared before claims: members are initialised in this order, so the claim is
    // already stored when the Selection is built and no refresh is needed.
    const RowId id =
        db.insert(ysk::table, {{ysk::nn, 7}, {ysk::nndop, 1}, {ysk::naimsud, "было"}, {ysk::fiotels, "было"}});
    Selection& claims = *new Selection(db, ysk::table);
};

TEST_F(CourtPickers, TypesAndRegionsGiveTheirCodeAndNameAndSearchOnlyTheName)
{
    // Both pickers go through the same steps; the references say which directory fields are read
    // and which claim fields receive them.
    const struct {
        Pick (*picker)(Desk&);
        const Table& table;
        const Field<int>& code;
        const Field<QString>& name;
        const Field<int>& claimCode;
        const Field<QString>& claimName;
        QString header;
        QString logText;
    } directories[] = {
        {spisk1, spisk1::table, spisk1::nn, spisk1::arbob, ysk::narbobsh, ysk::arbobsh, "Тип суда",
         "справочник типов судов"},
        {spisk2, spisk2::table, spisk2::nn, spisk2::region, ysk::nregion, ysk::region, "Регион", "справочник регионов"},
    };
    for (const auto& directory : directories) {
        SCOPED_TRACE(directory.table.name().toStdString());
        // Code 3 and the 3 in this name belong to different rows. The search for "  3 " is trimmed
        // and must find this row by its name, not the other by its code.
        db.insert(directory.table, {{directory.code, 12}, {directory.name, "Арбитражный 3"}});
        db.insert(directory.table, {{directory.code, 3}, {directory.name, "Общей юрисдикции"}});
        open(directory.picker(desk));
        // Sorted as numbers: as text, "12" would come before "3", and 12 was also inserted first.
        EXPECT_EQ(user.column("№"), (QStringList{"3", "12"}));
        user.type("Поиск", "  3 ");
        EXPECT_EQ(user.column(directory.header), QStringList{"Арбитражный 3"}) << "the code is not searched";
        user.type("Поиск", "ОБЩЕЙ");
        user.click("Ввод");
        EXPECT_EQ(claim()[directory.claimCode], 3);
        EXPECT_EQ(claim()[directory.claimName], "Общей юрисдикции");

        open(directory.picker(desk));
        user.type("Поиск", "нет такого");
        // Confirming an empty list is a choice too: it overwrites the code 3 and the name taken
        // just before with 0 and an empty text.
        user.click("Ввод");
        EXPECT_EQ(claim()[directory.claimCode], 0) << "nothing shown clears the claim's field";
        EXPECT_EQ(claim()[directory.claimName], "");
        EXPECT_EQ(eventLog().last(), directory.logText);
    }
}

TEST_F(CourtPickers, TakeTheCourtWithItsJudgeAndListTheJudgeOnceForTheCase)
{
    court("Арбитражный суд", 1, {{" Иванов И.И. ", " 11-22 "}, {"Петрова П.П.", "33-44"}});
    court("Районный суд", 2, {{"Сидоров С.С.", "55-66"}});
    open(spisk3(desk));
    EXPECT_EQ(user.column("Название суда"), (QStringList{"Арбитражный суд", "Районный суд"}));
    EXPECT_EQ(user.column("ФИО судьи"), (QStringList{"Иванов И.И.", "Петрова П.П."}));
    // Takes the current court together with its current judge, here the first of each, since
    // nothing has been clicked.
    user.click("Ввод");
    EXPECT_EQ(claim()[ysk::naimsud], "Арбитражный суд");
    EXPECT_EQ(claim()[ysk::fiotels], "Иванов И.И., 11-22");

    // The same judge again, under another case: one row, and the listed phone stays.
    db.insert(sudyi.table, {{sudyi.nn, 2}, {sudyi.nam, "иванов и.и."}, {sudyi.tel, "00"}});
    open(spisk3(desk));
    user.clickCell(1, "Название суда");
    // Judges are sorted by name without regard to case. By character code the capital С would come
    // before the small и.
    EXPECT_EQ(user.column("ФИО судьи"), (QStringList{"иванов и.и.", "Сидоров С.С."}));
    user.doubleClickCell(0, "ФИО судьи");
    EXPECT_EQ(claim()[ysk::naimsud], "Районный суд");
    // The claim gets the name and phone exactly as picked, while the case's list keeps the entry
    // it already had.
    EXPECT_EQ(claim()[ysk::fiotels], "иванов и.и., 00");
    EXPECT_THAT(caseJudges(), ElementsAre("Иванов И.И., 11-22"));

    // A search lists the judges of every court and takes the current court with the one found.
    open(spisk3(desk));
    // The judge search looks in the phone as well as the name.
    user.type("Поиск судьи", "33-4");
    EXPECT_EQ(user.column("ФИО судьи"), QStringList{"Петрова П.П."});
    // Emptying the search text does not end the search: all four judges of both courts are listed
    // until a court is clicked.
    user.type("Поиск судьи", "");
    EXPECT_EQ(user.column("ФИО судьи").size(), 4);
    user.clickCell(1, "Название суда");
    EXPECT_EQ(user.column("ФИО судьи"), (QStringList{"иванов и.и.", "Сидоров С.С."})) << "a court's own again";
    user.clickCell(0, "Название суда");
    user.type("Поиск судьи", "петров");
    user.click("Ввод");
    EXPECT_EQ(claim()[ysk::naimsud], "Арбитражный суд");
    EXPECT_EQ(claim()[ysk::fiotels], "Петрова П.П., 33-44");
    EXPECT_THAT(caseJudges(), ElementsAre("Иванов И.И., 11-22", "Петрова П.П., 33-44"));
    EXPECT_EQ(eventLog().last(), "справочник названий судов");
}

TEST_F(CourtPickers, TakeACourtAloneWhereThereIsNoJudge)
{
    court("Арбитражный суд", 1, {{"Иванов", "1"}});
    court("Мировой участок", 2);
    open(spisk3(desk));
    // A double click on a court takes the court alone, even though it has a judge; the claim's
    // judge text is left as it was.
    user.doubleClickCell(0, "Название суда");
    EXPECT_EQ(claim()[ysk::naimsud], "Арбитражный суд");
    EXPECT_EQ(claim()[ysk::fiotels], "было");

    open(spisk3(desk));
    user.clickCell(1, "Название суда");
    user.click("Добавить"); // the judges' own button
    user.closeWindow();
    // Clears any blank judge row that the button added to court 2, so that the court has no judge
    // when the picker opens again.
    db.removeAll(from(sudyi.table).where(sudyi.nn == 2 && isEmpty(sudyi.nam)));
    open(spisk3(desk));
    user.clickCell(1, "Название суда");
    user.click("Ввод");
    EXPECT_EQ(claim()[ysk::naimsud], "Мировой участок");
    EXPECT_EQ(claim()[ysk::fiotels], "было") << "no judge, no \", \"";
    EXPECT_TRUE(caseJudges().isEmpty());
}

TEST_F(CourtPickers, AddsACourtWithItsCardAndAJudgeToIt)
{
    court("Арбитражный суд", 4);
    // Number 9 is used and removed, leaving 4 as the highest number in the table. The next court
    // must still get 10, not 5.
    db.remove(dlspsud::table, court("Снятый суд", 9));
    open(spisk3(desk));
    // This search is still in force when the court is added. "Районный суд" does not match it, yet
    // it must be the current row once the card is closed.
    user.type("Поиск", "арб");
    user.click("Добавить пункт");
    ASSERT_EQ(user.screenName(), "vvsud");
    user.type("Наименование суда", "Районный суд");
    user.click("В Журнал");
    EXPECT_EQ(user.current("Название суда"), "Районный суд");
    // The judge goes to the court that is current now, the new one, and is tied to it through the
    // court's nono.
    user.click("Добавить");
    user.typeCell(0, "ФИО судьи", "Сомова");
    user.typeCell(0, "Телефон судьи", "12-34");
    user.click("Ввод");
    EXPECT_EQ(claim()[ysk::naimsud], "Районный суд");
    EXPECT_EQ(claim()[ysk::fiotels], "Сомова, 12-34");
    const Row added = db.last(dlspsud::table);
    EXPECT_EQ(added[dlspsud::nsud], 10) << "past every court there has been";
    EXPECT_EQ(db.first(from(sudyi.table).where(sudyi.nam == QString("Сомова")))[sudyi.nn], added[dlspsud::nono]);
    EXPECT_THAT(eventLog(), testing::Contains("добавление суда"));
}

TEST_F(CourtPickers, AHearingTakesTheCourtOrTheJudge)
{
    court("Арбитражный суд", 1, {{"Иванов", "1-1"}});
    Selection& hearings = *new Selection(db, yskras::table);
    hearings.setParent(window.get());
    const RowId hearing = db.insert(yskras::table, {{yskras::mesto, "было"}, {yskras::sudia, "было"}});
    // The hearing was inserted after the Selection was built, so it has to be loaded before a
    // picker can write to it.
    hearings.refresh();
    // The target decides the field: Place writes the court to mesto, Judge writes name and phone
    // to sudia. The second pick must leave the place from the first as it is.
    user.run([&] { spisk3slu(desk, HearingTarget::Place)(hearings); });
    user.click("Ввод");
    user.run([&] { spisk3slu(desk, HearingTarget::Judge)(hearings); });
    user.doubleClickCell(0, "ФИО судьи");
    const Row row = db.row(yskras::table, hearing);
    EXPECT_EQ(row.text(yskras::mesto) + " / " + row.text(yskras::sudia), "Арбитражный суд / Иванов, 1-1");
    // Unlike a claim, a hearing does not add the picked judge to the case's list.
    EXPECT_TRUE(caseJudges().isEmpty());
}

TEST_F(CourtPickers, KeepCourtsAndJudgesWhateverTheCourtsRights)
{
    court("Арбитражный суд", 1, {{"Иванов", "1-1"}});
    court("Снятый суд", 2);
    // These rights limit the court directory; the picker ignores all three and still adds, edits
    // and deletes.
    desk.rights.courts = {.noAdding = true, .noDeleting = true, .noEditing = true};
    open(spisk3(desk));
    for (const char* button : {"Добавить пункт", "Удалить пункт", "Добавить", "Удалить"})
        EXPECT_TRUE(user.sees(button)) << button;
    EXPECT_TRUE(user.typeCell(0, "Название суда", "Арбитражный суд г. Москвы"));
    EXPECT_TRUE(user.typeCell(0, "Телефон судьи", "2-2"));
    user.clickCell(1, "Название суда");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(user.column("Название суда"), QStringList{"Арбитражный суд г. Москвы"});
    // The claim receives the court name and phone as edited in the lists above, not the seeded
    // ones.
    user.doubleClickCell(0, "ФИО судьи");
    EXPECT_EQ(claim()[ysk::naimsud], "Арбитражный суд г. Москвы");
    EXPECT_EQ(claim()[ysk::fiotels], "Иванов, 2-2");
}

} // namespace
} // namespace tarvel::claims

namespace tarvel::claims {
namespace {

using OlderCourtPicker = Release28ScreenTest;

TEST_F(OlderCourtPicker, WritesTheCourtAndJudgeButKeepsNoListOfJudges)
{
    // Has no judge key. The judge added below needs one, so the picker has to supply it first.
    db.insert(dlspsud::table, {{dlspsud::nsud, 1}, {dlspsud::namsud, "Арбитражный суд"}});
    Selection& claims = *new Selection(db, ysk::table);
    claims.setParent(window.get());
    const RowId id = db.insert(ysk::table, {{ysk::nn, 7}});
    claims.refresh();
    user.run([&] { spisk3(desk)(claims); });
    user.click("Добавить"); // the court of older data has its judge key by now
    user.typeCell(0, "ФИО судьи", "Иванов");
    user.click("Ввод");
    // No phone was typed, so the text is the bare name without a comma.
    EXPECT_EQ(db.row(ysk::table, id).text(ysk::fiotels), "Иванов");
    // Counts the whole table, not just case 7: for this release the pick writes to the claim and
    // nowhere in the case's list of judges.
    EXPECT_EQ(db.count(yskdopsudia.table), 0);
}

} // namespace
} // namespace tarvel::claims
