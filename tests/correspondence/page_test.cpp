/*
 * Drives the incoming documents journal through a simulated user and checks the screen, the stored
 * rows and the log. The fixture seeds organisation 1 with its numbering row and key counter. Tests
 * then add documents, open the journal and click through it, reading results back from the grid or
 * straight from the database. Between them they cover listing, numbering, copying, deletion,
 * rights, mistyped dates and row colours.
 */
#include "core/text.h"
#include "correspondence/correspondence.h"
#include "correspondence/incoming.h"
#include "correspondence/journal.h"
#include "correspondence/outgoing.h"
#include "correspondence/rules/numbering.h"
#include "data/correspondence.h"
#include "data/settings.h"
#include "data/users.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using namespace vx;

class IncomingPage : public ScreenTest {
protected:
    IncomingPage()
    {
        desk.settings.basaooo = 1;
        // The name ends in a space that must not reach the journal's title.
        desk.settings.basaooo1 = "ООО Ромашка ";
        // Both counters hold the last value given: pn1 at 41 makes the next number ВХ-42, and
        // lastn15.pn at 100 makes the next key 101.
        db.updateFirst({{rekv::nn, 1}, {rekv::vkl, true}, {rekv::pre1, "ВХ-"}, {rekv::pn1, 41}});
        db.updateFirst({{lastn15.pn, 100}});
    }

    // The key doubles as the day of March 2025, so it must stay within 1 to 31, and a higher key
    // means a newer document. Values in more win over the defaults, as when org 2 replaces org 1.
    RowId add(int key, const QString& number, const Values& more = {})
    {
        return db.insert(table, Values{{nom, key}, {nmestonah, number}, {org, 1}, {datt, Date(2025, 3, key)}} + more);
    }
    void open()
    {
        user.run([&] { v(desk); });
    }
    // Gives one string per log row, so contains() on the result compares whole messages, not parts
    // of them.
    QStringList logged() const
    {
        QStringList texts;
        for (const Row& row : db.rows(from(syslog::table)))
            texts += row.text(syslog::inout);
        return texts;
    }
    // Joins the column in display order, so a single comparison checks both which rows show and
    // how they are sorted.
    QString numbers() const { return user.column("№ Входящего").join(" "); }
};

TEST_F(IncomingPage, ShowsTheOrganisationsDocumentsNewestFirst)
{
    add(1, "ВХ-1");
    add(2, "ВХ-2");
    // Belongs to organisation 2, so it must stay out of the list although it is the newest.
    add(3, "ВХ-3", {{org, 2}});
    open();
    EXPECT_EQ(user.title(), "Документы организации ООО Ромашка");
    EXPECT_EQ(numbers(), "ВХ-2 ВХ-1");
    EXPECT_TRUE(logged().contains("журнал входящих документов организации ООО Ромашка"));
}

TEST_F(IncomingPage, NewAndCopyTakeTheNextNumberAndKeyAndOpenTheCard)
{
    // Carries both fields that a copy takes over (sender, control flag and control date) and
    // fields that it must drop (ntip, period). The spaces round the sender are gone when the
    // copy's text is read.
    add(1, "ВХ-1", {{otpr, " ООО Лютик "}, {ktr, true}, {dkk, Date(2025, 4, 1)}, {ntip, "3"}, {period, 2}});
    open();
    user.click("Создать новый входящий документ");
    EXPECT_EQ(user.screenName(), "vvodvx");
    user.click("Перейти в Журнал");
    const Row made = db.last(from(table));
    EXPECT_EQ(made.text(nmestonah), "ВХ-42");
    EXPECT_EQ(made[nom], 101);
    EXPECT_EQ(made[datt], clock.today());
    EXPECT_EQ(made[org], 1);

    user.clickCell(1, "№ Входящего"); // the first document, below the new one
    user.click("Скопировать выделенный входящий документ");
    user.click("Перейти в Журнал");
    const Row copy = db.last(from(table));
    EXPECT_EQ(copy.text(nmestonah), "ВХ-43");
    EXPECT_EQ(copy[nom], 102);
    EXPECT_EQ(copy.text(otpr), "ООО Лютик");
    EXPECT_TRUE(copy[ktr]);
    EXPECT_EQ(copy[dkk], Date(2025, 4, 1));
    EXPECT_EQ(copy.text(ntip), ""); // codes and the periodicity stay behind
    EXPECT_EQ(copy[period], 0);
    EXPECT_EQ(copy[datt], clock.today());
    // Two documents were made, so the stored counter went from 41 through 42 to 43.
    EXPECT_EQ(db.first(rowsWith(rekv::nn, 1))[rekv::pn1], 43);
    EXPECT_TRUE(logged().contains("добавление входящего ВХ-42"));
    EXPECT_TRUE(logged().contains("копирование входящего ВХ-1, новый номер ВХ-43"));
    // The two new documents share today's date, and of these the one made later stands first.
    EXPECT_EQ(numbers(), "ВХ-43 ВХ-42 ВХ-1");
}

// Prefix and suffix are fixed when the journal opens, while the counter is read afresh for each
// new document. A counter set back must not repeat a number: after ВХ/101-к, resetting pn1 to 100
// still yields 102.
TEST_F(IncomingPage, AnOpenJournalKeepsTheNumberingItOpenedWithAndNeverGivesANumberTwice)
{
    db.updateFirst({{rekv::pre1, "ВХ/"}, {rekv::pos1, "-к"}, {rekv::pn1, 100}});
    open();
    const auto added = [&] {
        user.click("Создать новый входящий документ");
        user.click("Перейти в Журнал");
        return db.last(from(table)).text(nmestonah);
    };
    EXPECT_EQ(added(), "ВХ/101-к");
    db.updateFirst({{rekv::pre1, "NEW-"}, {rekv::pn1, 100}}); // as the numbering settings write them
    EXPECT_EQ(added(), "ВХ/102-к") << "the prefix read when the journal opened";
    Store elsewhere(db.path(), wholeSchema()); // another workstation, whose journal opens now
    elsewhere.updateFirst({{rekv::pn1, 100}});
    // 101 may be given here although ВХ/101-к exists, because the prefix NEW- makes it a different
    // number.
    EXPECT_EQ(takeNumber(elsewhere, 1, Kind::Incoming, numberingOf(elsewhere, 1, Kind::Incoming)), "NEW-101-к");
    elsewhere.updateFirst({{rekv::pn1, 0}});
    EXPECT_EQ(added(), "ВХ/103-к") << "set back, past the highest held";
    elsewhere.updateFirst({{rekv::pn1, 100}});
    EXPECT_EQ(added(), "ВХ/104-к");
    EXPECT_EQ(numbers(), "ВХ/104-к ВХ/103-к ВХ/102-к ВХ/101-к");
    user.click("Выход");
    open();
    EXPECT_EQ(added(), "NEW-105-к"); // opened again: the new prefix, past what the counter gave
}

// The key counter works independently of the numbering switch: the key still goes from 100 to 101
// while the number stays empty, and the log message then ends without one.
TEST_F(IncomingPage, WithNumberingOffTheNumberIsLeftEmptyAndTheKeysStillRun)
{
    db.updateFirst({{rekv::vkl, false}});
    open();
    user.click("Создать новый входящий документ");
    user.click("Перейти в Журнал");
    EXPECT_EQ(db.last(from(table)).text(nmestonah), "");
    EXPECT_EQ(db.last(from(table))[nom], 101);
    EXPECT_TRUE(logged().contains("добавление входящего"));
    EXPECT_EQ(db.first(rowsWith(rekv::nn, 1))[rekv::ppn1], 1);
}

TEST_F(IncomingPage, DeleteAsksAndMovesOnWhateverTheAnswer)
{
    for (int key = 1; key <= 3; ++key)
        add(key, "ВХ-" + digits(key));
    open();
    // The journal opens on ВХ-3. Answering "Нет" deletes nothing but still steps down to ВХ-2,
    // which is the row that the next click deletes.
    user.click("Удалить выделенный входящий документ");
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("№ Входящего"), "ВХ-2");
    user.click("Удалить выделенный входящий документ");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(numbers(), "ВХ-3 ВХ-1");
    EXPECT_EQ(user.current("№ Входящего"), "ВХ-1");
    EXPECT_TRUE(logged().contains("удаление входящего ВХ-2"));
    user.click("Удалить выделенный входящий документ");
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("№ Входящего"), "ВХ-1"); // the last row stays current
    user.click("Удалить выделенный входящий документ");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(user.current("№ Входящего"), "ВХ-3"); // the row before the deleted last one
}

TEST_F(IncomingPage, RightsHideTheButtonsThatTheyForbid)
{
    add(1, "ВХ-1");
    // Forbidding additions hides both the new and the copy button, forbidding deletion hides just
    // the delete button, and forbidding editing hides none of the three.
    const struct {
        SectionRights rights;
        bool adds;
        bool deletes;
    } cases[] = {{{.open = true}, true, true},
                 {{.open = true, .noAdding = true}, false, true},
                 {{.open = true, .noDeleting = true}, true, false},
                 {{.open = true, .noEditing = true}, true, false}};
    for (const auto& [rights, adds, deletes] : cases) {
        desk.rights.incoming = rights;
        open();
        EXPECT_EQ(user.sees("Создать новый входящий документ"), adds);
        EXPECT_EQ(user.sees("Скопировать выделенный входящий документ"), adds);
        EXPECT_EQ(user.sees("Удалить выделенный входящий документ"), deletes);
        // The journal is closed so that the next round builds it under that round's rights.
        user.click("Выход");
    }
}

TEST_F(IncomingPage, AClosedPageShowsNoRowsAndTheJournalOpensOnTheFirstOpenOne)
{
    add(1, "ВХ-1");
    // Both pages read the same table and differ in caption and in the right they obey, so one
    // stored document shows whether a page loads rows: none on the closed page, one on the open
    // page.
    PageDescription other = incomingPage();
    other.texts.caption = "Другие";
    other.rights = &Rights::outgoing;
    desk.rights.incoming = {.open = false};
    desk.rights.outgoing = {.open = true};
    PagedJournal* journal = nullptr;
    user.run([&] { journal = &vxis(desk, {incomingPage(), other}); });
    EXPECT_EQ(journal->currentPage(), 1);
    EXPECT_EQ(journal->list(0).rows().size(), 0);
    EXPECT_EQ(journal->list(1).rows().size(), 1);
}

// The date of a letter mistyped in the grid holds nobody: each way out of the cell offers to give it up.
TEST_F(IncomingPage, AnyWayOutOfACellWithAMistypedDateAsksAndLeavesTheDocumentAsItWas)
{
    add(1, "ВХ-1", {{datish, Date(2025, 2, 27)}});
    add(2, "ВХ-2", {{datish, Date(2025, 2, 28)}});
    desk.rights.incoming = {.open = true};
    desk.rights.outgoing = {.open = true};
    // Captured by reference in the table below, because the journal is created anew in each round,
    // after the lambdas are made.
    PagedJournal* journal = nullptr;
    // Each way out has an action that leaves the cell, a check of where the user lands after
    // agreeing, and the question asked. Leaving the journal overrides the default question.
    const struct {
        const char* way;
        std::function<void(Driver&)> leave;
        std::function<void(Driver&)> wentOn;
        QString question = "Продолжить без него?";
    } ways[] = {
        {"Esc", [](Driver& user) { user.press(Qt::Key_Escape); },
         [](Driver& user) { EXPECT_EQ(user.current("Дата Исх."), "28.02.2025"); }},
        {"a click on another row", [](Driver& user) { user.clickCell(1, "Тип"); },
         [](Driver& user) { EXPECT_EQ(user.current("№ Входящего"), "ВХ-1"); }},
        {"the card's button", [](Driver& user) { user.click("Карточка"); },
         [](Driver& user) {
             EXPECT_EQ(user.text("Дата Исходящего"), "28.02.2025");
             user.click("Перейти в Журнал");
         }},
        {"a header that sorts", [](Driver& user) { user.rightClickHeader("Дата Исх."); },
         [](Driver& user) { EXPECT_EQ(user.column("№ Входящего"), QStringList({"ВХ-1", "ВХ-2"})); }},
        {"another page's tab", [](Driver& user) { user.click("Исходящие"); },
         [&journal](Driver&) { EXPECT_EQ(journal->currentPage(), 1); }},
        {"leaving the journal", [](Driver& user) { user.click("Выход"); },
         [](Driver& user) { EXPECT_FALSE(user.sees("Карточка")); }, "Закрыть окно без него?"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        user.run([&] {
            // The previous round may have ended on another page, in another sort order or with the
            // journal closed, so each round rebuilds it.
            desk.workspace.closeAll();
            startAfresh(desk, {incomingPage(), outgoingPage()});
            journal = &vxis(desk, {incomingPage(), outgoingPage()});
            journal->list(0).rows().moveTo(0); // a fresh start keeps the row that the last one left
        });
        ASSERT_EQ(user.current("№ Входящего"), "ВХ-2");
        // Day 32 and month 13 make no date, so the notice comes up and the text stays in the cell.
        user.typeCell(0, "Дата Исх.", "32132024");
        user.expectNotice("Неверная дата");
        way.leave(user);
        // Refusing must undo nothing and move nothing: the page, the typed text and the current
        // row are all as before.
        user.answer(way.question, "Нет");
        EXPECT_EQ(journal->currentPage(), 0);
        EXPECT_EQ(user.text("Дата Исх."), "32132024");
        EXPECT_EQ(user.current("№ Входящего"), "ВХ-2");
        // The same way out is tried again, since the refusal left the cell still holding the
        // mistyped text.
        way.leave(user);
        user.answer(way.question, "Да");
        way.wentOn(user);
        // The typed text is dropped rather than saved, so the date from the setup survives.
        EXPECT_EQ(db.first(rowsWith(nmestonah, "ВХ-2"))[datish], Date(2025, 2, 28));
    }
}

// A document is overdue when it is on control and its control date is today, earlier or absent.
// Rows run newest first: row 2 (ВХ-3, no date) and row 4 (ВХ-1, due today) take the colour, while
// row 1 (ВХ-4, off control) and row 3 (ВХ-2, due tomorrow) do not.
TEST_F(IncomingPage, OverdueDocumentsOnControlTakeTheReminderColour)
{
    const Date today = clock.today();
    add(1, "ВХ-1", {{ktr, true}, {dkk, today}});
    add(2, "ВХ-2", {{ktr, true}, {dkk, today + 1}});
    add(3, "ВХ-3", {{ktr, true}});
    add(4, "ВХ-4", {{ktr, false}, {dkk, today - 3}});
    add(5, "ВХ-5");
    open();
    ASSERT_EQ(numbers(), "ВХ-5 ВХ-4 ВХ-3 ВХ-2 ВХ-1");
    const QColor reminder = desk.reminderColour();
    // The first row is current, and coloured as such.
    EXPECT_NE(user.rowColour(1), reminder);
    EXPECT_EQ(user.rowColour(2), reminder);
    EXPECT_NE(user.rowColour(3), reminder);
    EXPECT_EQ(user.rowColour(4), reminder);
}

} // namespace
} // namespace tarvel::correspondence
