/*
 * Checks the case status form of a claim and the enforcement proceedings that hang on it. The
 * first tests call registerWrit directly on a workstation; the later ones work the forms ysk1 and
 * ysk3 through a simulated user. In both, a writ number entered in the claim becomes a row of
 * yskispol, tied to the claim by its nn and numbered within it. The forms act on the current row
 * of the selection they are given, so a test moves to its claim before opening one.
 */
#include "claims/rules/enforcement.h"
#include "claims/status.h"
#include "data/claim_directories.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "support/paper.h"
#include "support/screen_test.h"

namespace tarvel::claims {
namespace {

using testing::ElementsAre;

// nn and nndop differ on purpose, so a text or row that takes the wrong one shows. The service has
// blanks round it, which a registered writ must lose.
const Values claimValues{{ysk::nn, 7},
                         {ysk::nndop, 12},
                         {ysk::istez, "ООО «Заря»"},
                         {ysk::otvet, "АО «Лен»"},
                         {ysk::ressum, Money::fromRoubles(1500)},
                         {ysk::ssp, " ОСП № 2 "},
                         {ysk::region, "Тверская обл."},
                         {ysk::ndel, "А66-100/2025"}};

/// Each enforcement row of claim 7, as writ number and row number.
std::vector<std::pair<QString, int>> writsOf(const Store& db)
{
    std::vector<std::pair<QString, int>> writs;
    // Ordered by the number within the claim, so the result can be compared as a list.
    for (const Row& row : db.rows(rowsWith(yskispol::nn, 7).orderedBy(yskispol::nn1)))
        writs.emplace_back(row[yskispol::nomlist], row[yskispol::nn1]);
    return writs;
}

using EnforcementRules = WorkstationTest;

TEST_F(EnforcementRules, AWritIsRegisteredOnceAndOnlyWhenItHasANumber)
{
    const RowId claim = db.insert(ysk::table, claimValues);
    // The same writ under claim 8 neither stops claim 7 from registering it nor takes a number
    // from it: claim 7 still starts at 1.
    db.insert(yskispol::table, {{yskispol::nn, 8}, {yskispol::nomlist, "ФС 001"}}); // another claim's
    // The steps build on one another, and each lists all rows expected so far. A blank writ adds
    // none, blanks round a known writ are ignored, but case counts: "фс 002" becomes a third row
    // beside "ФС 002". Going back to "ФС 001" finds it although it is not the latest.
    const struct {
        QString writ;
        std::vector<std::pair<QString, int>> rows;
    } steps[] = {
        {"", {}},
        {"  ", {}},
        {"ФС 001", {{"ФС 001", 1}}},
        {" ФС 001 ", {{"ФС 001", 1}}},
        {"ФС 002", {{"ФС 001", 1}, {"ФС 002", 2}}},
        {"фс 002", {{"ФС 001", 1}, {"ФС 002", 2}, {"фс 002", 3}}},
        {"ФС 001", {{"ФС 001", 1}, {"ФС 002", 2}, {"фс 002", 3}}},
    };
    for (const auto& [writ, rows] : steps) {
        SCOPED_TRACE(writ.toStdString());
        db.update(claim, {{ysk::nomlist, writ}});
        // The claim is read again after the update, since registerWrit works from the row it is
        // handed.
        registerWrit(ws, db.row(ysk::table, claim));
        EXPECT_EQ(writsOf(db), rows);
    }
}

TEST_F(EnforcementRules, ARegisteredWritCarriesThePartiesTheAwardAndItsCreator)
{
    // A second workstation on the same store, differing from the fixture's in its release.
    Workstation release28{db, Release::V28, clock, launcher};
    for (Workstation* station : {&ws, &release28}) {
        station->user.ispp7 = "Орлова";
        station->user.nompopolz = "4";
    }
    for (Workstation* station : {&ws, &release28}) {
        // Hides the fixture's ws, so everything below uses the station of this pass.
        Workstation& ws = *station;
        // Clears the row of the previous pass, which the first() below would otherwise return.
        db.removeAll(from(yskispol::table));
        const RowId claim = db.insert(ysk::table, claimValues + Values{{ysk::nomlist, "ФС 9"}});
        registerWrit(ws, db.row(ysk::table, claim));
        const Row row = db.first(yskispol::table);
        EXPECT_EQ(row[yskispol::namvsis], "ООО «Заря»");
        EXPECT_EQ(row[yskispol::namdol], "АО «Лен»");
        EXPECT_EQ(row[yskispol::sumdol], Money::fromRoubles(1500));
        // Release 28 leaves the registration number, the service and the creator out of the row,
        // and its log names the claim by 7 where the later release uses 12.
        const bool all = !ws.isRelease28();
        EXPECT_EQ(row[yskispol::nndop], all ? 12 : 0);
        EXPECT_EQ(row[yskispol::namsp], all ? "ОСП № 2" : "");
        EXPECT_EQ(row[yskispol::visibility.pop1], all ? "Орлова" : "");
        EXPECT_EQ(statusLogText(ws, db.row(ysk::table, claim)),
                  all ? "состояние дела иска рег. №12" : "состояние дела иска рег. №7");
        db.remove(ysk::table, claim);
    }
}

class CaseStatus : public ScreenTest {
protected:
    CaseStatus()
    {
        claims.setParent(window.get());
        desk.settings.podrosos = true;
    }

    void open(bool readOnly = false)
    {
        user.run([this, readOnly] { ysk1(desk, claims, readOnly); });
    }
    Row claim() const { return db.row(ysk::table, id); }

    // Inserted before the claim under test, which therefore stands at position 1; hence moveTo(1)
    // in the tests. A form that took the first row would show this one.
    const RowId other = db.insert(ysk::table, {{ysk::nn, 3}, {ysk::nndop, 2}});
    const RowId id = db.insert(ysk::table, claimValues);
    Selection& claims = *new Selection(db, ysk::table);
};

TEST_F(CaseStatus, LeavingAnyWritBoxRegistersTheWritAndTheButtonCountsIt)
{
    desk.settings.loklok = true;
    db.insert(ysk1::table, {{ysk1::nnnn, 3}, {ysk1::reszased, "чужое"}});
    claims.moveTo(1);
    open();
    EXPECT_EQ(user.text("Регион"), "Тверская обл.");
    EXPECT_EQ(user.column("Результат заседания"), QStringList()) << "another claim's";
    EXPECT_FALSE(user.canUse("№ исполнит. листа"));
    EXPECT_FALSE(user.canUse("Исполнительное производство"));

    // Ticking this box is what makes the writ boxes and the proceedings button usable.
    user.click("Начато исполнительное производство");
    // Leaving the box empty must not register a blank writ.
    user.fill("№ исполнит. листа", "");
    EXPECT_TRUE(writsOf(db).empty());
    user.fill("№ исполнит. листа", "ФС 1");
    // Filling a second box while the writ is still "ФС 1" must not register it twice; only the
    // change to "ФС 2" adds a row.
    user.fill("Кому передан", "Сомова");
    user.fill("№ исполнит. листа", "ФС 2");
    user.fill("Тел.судебн.пристава", "22-10-15");
    EXPECT_EQ(writsOf(db), (std::vector<std::pair<QString, int>>{{"ФС 1", 1}, {"ФС 2", 2}}));
    EXPECT_TRUE(user.sees("Исполнительное производство (2)"));

    // The second click unticks the box again.
    user.click("Начато исполнительное производство");
    EXPECT_FALSE(user.canUse("Кому передан"));
    EXPECT_EQ(user.text("Кому передан"), "Сомова") << "kept while disabled";
    EXPECT_THAT(eventLog(), ElementsAre("состояние дела иска рег. №12"));
}

TEST_F(CaseStatus, StatusRowsBelongToTheClaimAndPrintWithIt)
{
    claims.moveTo(1);
    open();
    user.click("Добавить пункт");
    user.typeCell(0, "Дата назначения дела", "10.04.2025");
    user.typeCell(0, "Результат заседания", "Отложено");
    // The row typed in carries the claim's 7 without the user entering it.
    EXPECT_EQ(db.first(rowsWith(ysk1::nnnn, 7))[ysk1::reszased], "Отложено");
    user.click("Печать");
    const QString printed = previewedText(user);
    EXPECT_THAT(printed, Mentions("Состояние дела иска рег. № 12"));
    EXPECT_THAT(printed, Mentions("10.04.2025 Отложено"));
    EXPECT_THAT(printed, Mentions("№ дела А66-100/2025"));
    // The preview has to be closed before the form below it can be used again.
    user.closeWindow();
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(db.count(rowsWith(ysk1::nnnn, 7)), 0);
}

TEST_F(CaseStatus, TheReadOnlyFormChangesNothing)
{
    db.insert(ysk1::table, {{ysk1::nnnn, 7}, {ysk1::reszased, "Отложено"}});
    claims.moveTo(1);
    open(true);
    EXPECT_EQ(user.screenName(), "ysk1p");
    EXPECT_FALSE(user.sees("Добавить пункт"));
    // typeCell reports false when the cell takes no text.
    EXPECT_FALSE(user.typeCell(0, "Результат заседания", "Иначе"));
    EXPECT_FALSE(user.canUse("Производство по делу завершено"));
    EXPECT_EQ(claims.current().id(), id);
}

TEST_F(CaseStatus, ProceedingsAreAddedWithTheClaimsPartiesAndTheirServiceIsPicked)
{
    db.insert(pristav::table, {{pristav::fio, "Сомова Е. П."}, {pristav::tel, "22-10-15"}, {pristav::ssp, "ОСП № 5"}});
    // The button used below works only once proceedings have begun, so the flag is set in the row
    // beforehand.
    db.update(id, {{ysk::isppr, true}, {ysk::koper, "Гусев"}, {ysk::tekoper, "1-22"}});
    claims.moveTo(1);
    open();
    user.click("Исполнительное производство");
    EXPECT_EQ(user.screenName(), "ysk3");
    EXPECT_EQ(user.text("Кому передан исполнительный лист"), "Гусев, 1-22");
    // Opens the bailiff directory. Its single row replaces the service, the name and the telephone
    // together, so the line above changes from "Гусев, 1-22" to the new pair.
    user.doubleClick("Служба судебных приставов");
    user.click("Ввод");
    EXPECT_EQ(claim()[ysk::ssp], "ОСП № 5");
    EXPECT_EQ(user.text("Кому передан исполнительный лист"), "Сомова Е. П., 22-10-15");
    user.click("Добавить пункт");
    user.typeCell(0, "№ исполнит. листа", "ФС 7");
    EXPECT_EQ(user.column("Взыскатель"), QStringList{"ООО «Заря»"});
    // The new row takes the service just picked, not the one the claim had when the form was
    // opened.
    EXPECT_EQ(user.column("Служба судебных приставов"), QStringList{"ОСП № 5"});
    const Row row = db.first(yskispol::table);
    EXPECT_EQ(row[yskispol::nn], 7);
    EXPECT_EQ(row[yskispol::nn1], 1);
    EXPECT_EQ(row[yskispol::nndop], 12);
}

} // namespace
} // namespace tarvel::claims

namespace tarvel::claims {
namespace {

using Release28Proceedings = Release28ScreenTest;

TEST_F(Release28Proceedings, ARestrictedUserSeesTheRowsHeAddsButNotAnotherUsers)
{
    desk.user.svrsv = true;
    desk.user.ispp7 = "Орлова";
    db.insert(ysk::table, claimValues);
    // This row has no creator's name, so the restricted user must not see it although it belongs
    // to the same claim.
    db.insert(yskispol::table, {{yskispol::nn, 7}, {yskispol::nomlist, "чужой"}});
    auto& claims = *new Selection(db, ysk::table);
    claims.setParent(window.get());
    user.run([&] { ysk3(desk, claims, false); });
    user.click("Добавить пункт");
    user.typeCell(0, "№ исполнит. листа", "ФС 7");
    EXPECT_EQ(user.column("№ исполнит. листа"), QStringList{"ФС 7"});
    // The form writes the creator in release 28 too, where registerWrit does not. Without the
    // name, the row would vanish from the view of the user who added it.
    EXPECT_EQ(db.last(yskispol::table)[yskispol::visibility.pop1], "Орлова");
}

} // namespace
} // namespace tarvel::claims
