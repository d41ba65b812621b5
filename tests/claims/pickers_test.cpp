/*
 * Opens the claim pickers through a simulated user and checks what they write into the claim's
 * row. The fixture stores one claim and a selection over its table; open() runs a picker on that
 * selection, the test clicks through the screen, and the row is then read back from the store.
 * Pickers that take their row from a screen elsewhere in the program are fed by functions put into
 * desk.links, which have to be set before the picker is opened. Pickers that behave alike share
 * one test driven by a table, and its cases work on the same claim one after another.
 */
#include "claims/pickers.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_directories.h"
#include "data/claims.h"
#include "data/counterparties.h"
#include "data/hearings.h"
#include "data/pretrial_claims.h"
#include "support/screen_test.h"

namespace tarvel::claims {
namespace {

using testing::ElementsAre;

class ClaimPickers : public ScreenTest {
protected:
    ClaimPickers()
    {
        // The selection is made with a bare new below, so the window is made its parent and
        // deletes it.
        claims.setParent(window.get());
        // The member is read when the link is called, not here, so a test can fill counterparty
        // later; until then the link returns an empty optional.
        desk.links.predspk7 = [this] { return counterparty; };
    }

    // A picker is a function that makes a Pick for the desk, and the Pick is then called with the
    // selection to write to. The selection is captured by reference and has to outlive the run.
    void open(Pick (*picker)(Desk&), Selection& target)
    {
        user.run([this, picker, &target] { picker(desk)(target); });
    }
    void open(Pick (*picker)(Desk&)) { open(picker, claims); }
    // Reads the row afresh on each call, so a check after a click sees what was stored.
    Row claim() const { return db.row(ysk::table, id); }

    // "было" marks the old value, so a picker that wrote nothing can be told from one that did.
    // The row is declared before the selection because members are initialised in that order, and
    // the selection must find the claim there.
    const RowId id = db.insert(
        ysk::table,
        {{ysk::nn, 7}, {ysk::istez, "было"}, {ysk::nistez, "5"}, {ysk::status, "было"}, {ysk::ispoln, "было"}});
    Selection& claims = *new Selection(db, ysk::table);
    std::optional<Row> counterparty;
};

// What differs between the two party pickers: the directory's own fields, the column header on its
// screen, and the pair of claim fields that the pick has to fill.
struct PartyDirectory {
    Pick (*picker)(Desk&);
    const Field<QString>& name;
    const Field<QString>& email;
    const Field<QString>& nnn;
    QString header;
    const Field<QString>& claimName;
    const Field<QString>& claimNumber;
};

const PartyDirectory partyDirectories[] = {
    {spistez, spistez::istez, spistez::email, spistez::nnn, "Истец", ysk::istez, ysk::nistez},
    {spotvet, spotvet::otvet, spotvet::email, spotvet::nnn, "Ответчик", ysk::otvet, ysk::notvet},
};

TEST_F(ClaimPickers, APartyTakenFromTheCounterpartiesCarriesItsNumberAndAddress)
{
    for (const PartyDirectory& parties : partyDirectories) {
        SCOPED_TRACE(parties.header.toStdString());
        counterparty = db.row(prdspka::table, db.insert(prdspka::table, {{prdspka::nn, 31},
                                                                         {prdspka::namek, "ООО «Заря»"},
                                                                         {prdspka::email, "zarya@example.ru"}}));
        // This row is put straight into the directory without a number, unlike the counterparty
        // above, whose 31 has to arrive in the claim as the text "31".
        db.insert(parties.name.table(), {{parties.name, "ИП Белов"}});
        open(parties.picker);
        user.click("Из справочника");
        EXPECT_EQ(user.current(parties.header), "ООО «Заря»");
        EXPECT_EQ(user.current("E-mail"), "zarya@example.ru");
        user.click("Ввод");
        EXPECT_EQ(claim()[parties.claimName], "ООО «Заря»");
        EXPECT_EQ(claim()[parties.claimNumber], "31");

        // A row typed in has no number, and the claim's old one goes with the pick.
        open(parties.picker);
        // The search ignores the blanks round the text and the case of its letters: "  белов "
        // leaves "ИП Белов" and hides "ООО «Заря»", which the first pick added.
        user.type("Поиск", "  белов ");
        EXPECT_THAT(user.column(parties.header), ElementsAre("ИП Белов"));
        user.click("Ввод");
        EXPECT_EQ(claim()[parties.claimName], "ИП Белов");
        EXPECT_EQ(claim()[parties.claimNumber], "");

        // "Ввод" on a search that finds nothing empties the claim's party.
        open(parties.picker);
        user.type("Поиск", "нет такого");
        user.click("Ввод");
        EXPECT_EQ(claim()[parties.claimName], "");
    }
}

struct NamesPicker {
    Pick (*picker)(Desk&);
    const Field<QString>& names;
    QString header;
    const Field<QString>& target;
};

const NamesPicker namesPickers[] = {
    {spyskstat, yskstat::nam, "Статус дела", ysk::status},
    {spisk4, spisk4::vid, "Вид искового заявления", ysk::vid},
    {spval4, val::naim, "Валюта", ysk::val},
};

TEST_F(ClaimPickers, ANameListIsKeptWherePickedAndAnEmptyPickLeavesTheClaim)
{
    for (const NamesPicker& names : namesPickers) {
        SCOPED_TRACE(names.header.toStdString());
        // The fixture fills only one of the three target fields, so each is given an old value
        // here before its picker runs.
        db.update(id, {{names.target, "было"}});
        open(names.picker);
        user.click("Добавить пункт");
        user.typeCell(0, names.header, "Первое");
        user.click("Добавить пункт");
        user.typeCell(1, names.header, "Второе");
        // The row added last is the current one, so "Ввод" takes "Второе" and not "Первое".
        user.click("Ввод");
        EXPECT_EQ(claim()[names.target], "Второе");

        open(names.picker);
        // Unlike the party pickers, these leave the claim's value alone when nothing is found. The
        // count of 2 shows that the search only hid the rows added above.
        user.type("Поиск", "нет такого");
        user.click("Ввод");
        EXPECT_EQ(claim()[names.target], "Второе");
        EXPECT_EQ(db.count(from(names.names.table())), 2);
    }
}

TEST_F(ClaimPickers, TheBailiffBringsPhoneAndService)
{
    // The directory's single row is current as soon as the picker opens, so "Ввод" needs no choice
    // before it.
    db.insert(pristav::table, {{pristav::fio, "Сомова Е. П."}, {pristav::tel, "22-10-15"}, {pristav::ssp, "ОСП № 2"}});
    open(sppristav);
    user.click("Ввод");
    EXPECT_EQ(claim()[ysk::koper], "Сомова Е. П.");
    EXPECT_EQ(claim()[ysk::tekoper], "22-10-15");
    EXPECT_EQ(claim()[ysk::ssp], "ОСП № 2");
}

TEST_F(ClaimPickers, AnExecutorIsWrittenAsTheExecutorMailFindsHim)
{
    db.insert(yskras::table, {{yskras::ispol, "было"}});
    auto& hearings = *new Selection(db, yskras::table);
    hearings.setParent(window.get());
    // The department follows the name in brackets; when it is empty the brackets go too.
    const struct {
        QString department;
        QString text;
    } cases[] = {{"Юридический отдел", "Орлова А. В. (Юридический отдел)"}, {"", "Орлова А. В."}};
    for (const auto& [department, text] : cases) {
        const Row executor =
            db.row(ispolpor::table,
                   db.insert(ispolpor::table, {{ispolpor::ispol, "Орлова А. В."}, {ispolpor::otdel, department}}));
        QStringList names;
        // The function refers to names and executor, which live for one pass only. It is replaced
        // in the next pass, and once more after the loop, before a picker can call it again.
        desk.links.executorPicker = [&](const QString& name) {
            names << name;
            return std::optional(executor);
        };
        open(ispoln99);
        open(ispoln99slu, hearings);
        EXPECT_EQ(claim()[ysk::ispoln], text);
        EXPECT_EQ(db.first(yskras::table)[yskras::ispol], text);
        EXPECT_THAT(names, ElementsAre("ispoln99", "ispoln99slu"));
    }
    // A blank row is returned here, not an empty optional. The claim keeps the text of the last
    // pass, the one without a department.
    desk.links.executorPicker = [](const QString&) { return std::optional(Row()); };
    open(ispoln99);
    EXPECT_EQ(claim()[ysk::ispoln], "Орлова А. В.") << "a blank pick";
}

TEST_F(ClaimPickers, TheBranchBringsItsCode)
{
    const Row branch = db.row(spruf::table, db.insert(spruf::table, {{spruf::nnn, 12}, {spruf::naim, "Северный"}}));
    desk.links.branchPicker = [&](const QString& name) {
        // The branch picker is handed the name of the picker that asked for it.
        EXPECT_EQ(name, "spruffy");
        return std::optional(branch);
    };
    open(spruffy);
    EXPECT_EQ(claim()[ysk::fil], "Северный");
    EXPECT_EQ(claim()[ysk::nfil], 12);
}

TEST_F(ClaimPickers, APreTrialClaimIsNamedOnlyForThoseWhoMayOpenThem)
{
    const Row pretrial =
        db.row(preten::table, db.insert(preten::table, {{preten::npret, 44}, {preten::datpr, Date(2025, 3, 4)}}));
    // The link would return a row in both halves of the test, so the empty field in the first half
    // is due to the missing right alone.
    desk.links.pretrialClaimPicker = [&](const QString&) { return std::optional(pretrial); };
    desk.rights.preTrialClaims.open = false;
    open(spprett);
    user.expectNotice("У Вас нет прав для доступа к журналу претензий.");
    EXPECT_EQ(claim()[ysk::otsut], "");

    desk.rights.preTrialClaims.open = true;
    open(spprett);
    EXPECT_EQ(claim()[ysk::otsut], "Претензия № 44 от 04.03.2025");
}

} // namespace
} // namespace tarvel::claims
