/*
 * Checks the directories that serve the attorney cards: holders, branches, senders and recipients.
 * The holder tests open the picker from a card, leave it in different ways and compare the
 * grammatical cases copied to the record or stored with the holder. The others open a directory by
 * its own entry function and look at numbering, search, printing, rights and the event log.
 */
#include "attorney/fixture.h"
#include "data/counterparties.h"
#include "support/paper.h"

#include <QLabel>

namespace tarvel::attorney {
namespace {

using testing::AllOf;
using testing::Not;

using AttorneyDirectories = AttorneyScreens;

/// A label on the screen, as opposed to a name that only screen readers tell.
bool showsLabel(const Driver& user, const QString& text)
{
    // findChildren goes through all levels and returns hidden labels too, hence the visibility
    // check below.
    const QList<QLabel*> labels = user.screen().findChildren<QLabel*>();
    return std::ranges::any_of(labels,
                               [&](const QLabel* label) { return label->isVisible() && label->text() == text; });
}

// Cases that are already filled stay, blank ones take the nominative: rodfam keeps «Кима», while
// datfam and krafamdat become «Ким». The position works the same way, with datdol kept and roddol
// filled from «Юрист».
TEST_F(AttorneyDirectories, AHoldersBlankCasesTakeTheNominative)
{
    db.insert(spfldov::table, {{spfldov::dol, "Юрист"}, {spfldov::datdol, "Юристу"}, {spfldov::rodfam, "Кима"}});
    add();
    openCard();
    user.doubleClick("На кого выдана доверенность");
    EXPECT_FALSE(showsLabel(user, "Поиск")) << "the holders' search box has no caption";
    user.typeCell(0, "ФИО получателя", "Ким");
    // Moving to another cell finishes the entry of the name before the double click picks the
    // holder.
    user.clickCell(0, "Должность получателя");
    user.doubleClickCell(0, "Кем выдан");

    const Row record = stored(1);
    EXPECT_EQ((QStringList{record[dover::fam], record[dover::rodfam], record[dover::datfam], record[dover::krafamdat],
                           record[dover::roddol], record[dover::datdol]}),
              (QStringList{"Ким", "Кима", "Ким", "Ким", "Юрист", "Юристу"}));
}

TEST_F(AttorneyDirectories, AHoldersPositionCasesAreFilledWhenThePickerIsLeftStraightAfterTyping)
{
    const RowId holder = db.insert(spfldov::table, {{spfldov::faml, "Ким"}});
    add();
    openCard();
    for (const bool picks : {true, false}) {
        // The second round has to start from blank cells again, or the values left by the first
        // would satisfy the check.
        db.update(holder, {{spfldov::dol, ""}, {spfldov::roddol, ""}, {spfldov::datdol, ""}});
        user.doubleClick("На кого выдана доверенность");
        user.clickCell(0, "Должность получателя");
        // F2 opens the cell for editing, and nothing moves off it after typing, so both ways of
        // leaving have to store the pending text and fill the cases themselves.
        user.press(Qt::Key_F2);
        user.type("Должность получателя", "Юрист");
        picks ? user.click("Ввод") : user.closeWindow();

        // Inside the loop this row hides the fixture's method of the same name; the call after the
        // loop is the method again.
        const Row stored = db.row(spfldov::table, holder);
        EXPECT_EQ((QStringList{stored[spfldov::dol], stored[spfldov::roddol], stored[spfldov::datdol]}),
                  (QStringList{"Юрист", "Юрист", "Юрист"}))
            << (picks ? "Ввод" : "the close box");
    }
    EXPECT_EQ(stored(1)[dover::roddol], "Юрист");
}

// Nothing is typed here: the holder has a position without cases, and merely picking from that
// cell must still hand over all three forms.
TEST_F(AttorneyDirectories, APickStraightFromThePositionCellCarriesThePositionsCases)
{
    db.insert(spfldov::table, {{spfldov::faml, "Ким"}, {spfldov::dol, "Юрист"}});
    add();
    openCard();
    user.doubleClick("На кого выдана доверенность");
    user.clickCell(0, "Должность получателя");
    user.click("Ввод");

    const Row record = stored(1);
    EXPECT_EQ((QStringList{record[dover::dol], record[dover::roddol], record[dover::datdol]}),
              (QStringList{"Юрист", "Юрист", "Юрист"}));
}

TEST_F(AttorneyDirectories, ANewBranchGetsAnUnusedCodeWhateverIsSearched)
{
    // Code 8 is used and removed again, and the highest one left is the fixture's 7. The expected
    // 9 shows that a deleted code is not given out twice.
    db.remove(spruf::table, db.insert(spruf::table, {{spruf::nnn, 8}}));
    db.insert(spruf::table, {{spruf::nnn, 2}, {spruf::naim, "Юг"}});
    open(fll);
    EXPECT_FALSE(showsLabel(user, "Поиск")) << "nor has the branches'";
    // The search leaves only «Юг» with code 2 in view, yet the new code has to take account of the
    // branches that are filtered out.
    user.type("Поиск", "юг");
    user.click("Добавить пункт");
    EXPECT_EQ(user.text("Код"), "9");
    user.fill("Наименование", "Юго-Запад");
    user.click("Выход");
    user.click("Карточка");
    user.click("Выход");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(eventLog(), (QStringList{"Филиалы", "справочник филиалов", "редактирование карточки филиала Юго-Запад",
                                       "удаление филиала Юго-Запад"}));
}

// The branch directory is ruled by rights.branches: without adding and editing the card still
// opens, but its fields cannot be used.
TEST_F(AttorneyDirectories, BranchesFollowTheirOwnRights)
{
    desk.rights.branches = {.open = true, .noAdding = true, .noEditing = true};
    open(fll);
    EXPECT_FALSE(user.sees("Ввод") || user.sees("Добавить пункт") || user.sees("Удалить пункт"));
    user.click("Карточка");
    EXPECT_FALSE(user.canUse("Наименование"));
}

TEST_F(AttorneyDirectories, SendersAreNumberedAndPrintedAsSearched)
{
    const Values known{
        {prdspka::nn, 40}, {prdspka::nsdel, prdspka::company}, {prdspka::namek, "АО «Лен»"}, {prdspka::ua, "Тверь"}};
    // The hook takes the place of the outside directory and returns a freshly inserted row, as if
    // the user had picked it there.
    desk.links.predspk7 = [&] { return db.row(prdspka::table, db.insert(prdspka::table, known)); };
    std::optional<Row> chosen;
    user.run([&] { chosen = sppost(desk); });
    user.click("Из справочника");
    user.click("Добавить пункт");
    // The added item gets 41, one after the picked row's 40, and npost holds it right-aligned in
    // ten characters.
    EXPECT_EQ(db.last(post::table)[post::npost], "        41");

    EXPECT_TRUE(showsLabel(user, "Поиск"));
    // The search ignores case, so «лен» finds «АО «Лен»», and the print follows it by leaving out
    // «ООО «Нить»». The found row has nfam 2, because the fixture's own organisation took 1.
    user.type("Поиск", "лен");
    user.click("Печать");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("АО «Лен» Тверь"), Not(Mentions("Нить"))));
    user.closeWindow();
    user.click("Ввод");
    EXPECT_EQ(chosen.value()[post::nfam], 2);
}

// Both directories work on the post table, so a row inserted there can be picked as a recipient.
// What differs is the screen name, the title, the heading of the print and the log entry.
TEST_F(AttorneyDirectories, TheRecipientsAreTheSendersUnderAnotherName)
{
    db.insert(post::table, {{post::nfam, 3}, {post::post, "ЗАО Уникум"}, {post::email, "unikum@example.ru"}});
    std::optional<Row> chosen;
    user.run([&] { chosen = sppost1(desk); });
    EXPECT_EQ(user.screenName(), "sppost1");
    EXPECT_EQ(user.title(), "Справочник Получателей");
    user.click("Печать");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Справочник получателей"), Mentions("ЗАО Уникум")));
    user.closeWindow();
    user.type("Поиск", "уникум");
    user.click("Ввод");
    EXPECT_EQ(chosen.value()[post::nfam], 3);
    EXPECT_EQ(eventLog(), QStringList{"справочник организаций - получателей"});
}

} // namespace
} // namespace tarvel::attorney
