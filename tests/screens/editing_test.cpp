/*
 * Drives cards, journals, pickers and section entries through a simulated user, and compares what
 * the widgets show with what the table holds. Tests work through two stores on one database file:
 * db, which the screens use, and elsewhere, which plays another workstation. A test usually opens
 * a screen in user.run, types or clicks, answers the messages this raises, and reads the row back.
 * The order of these steps matters, because a write happens when an edit is ended and a refusal
 * has to be answered before the user can go on.
 */
#include "core/error.h"
#include "data/assignments.h"
#include "data/contracts.h"
#include "screens/card.h"
#include "screens/entry.h"
#include "screens/journal.h"
#include "screens/picker.h"
#include "store/connection.h"
#include "support/input.h"
#include "support/screen_test.h"
#include "ui/double_click_guard.h"

#include <QLineEdit>

#include <QAccessible>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

namespace tarvel {
namespace {

using namespace std::chrono_literals;

class Editing : public ScreenTest {
protected:
    // Member initializers have run by the time this body does, so rows already refers to a live
    // Selection that the window can take as its child.
    Editing() { rows.setParent(window.get()); }

    void openCard()
    {
        // The card is a local of this action and lasts as long as card.run() does. Callers find it
        // still open once user.run has come back, which is why rows must not be a local beside it.
        user.run([this] {
            Card card(desk, rows, "card", "Карточка");
            card.setContent(Form{{card.field(poruch::npor, "Номер").locked()},
                                 {card.field(poruch::sodpor, "Текст")},
                                 {card.field(poruch::dpor, "Дата")}},
                            {card.stepButtons(), card.exitButton()});
            card.run();
        });
    }
    // Closes what an earlier call left open, so a test may open grids one after another. The year
    // box starts at 2020, yet the fixture's row, which has no date, is listed all the same, so
    // tests can work on it as row 0 without touching the filter.
    RecordList& openGrid(const Columns& columns = {{poruch::sodpor, "Текст"}, {poruch::dpor, "Дата"}},
                         const LayoutMemory& memory = {})
    {
        RecordList& list = recordList(desk, poruch::table, {}, columns, memory);
        user.run([&] {
            desk.workspace.closeAll();
            openJournal(list, {.filters = {list.yearBox(poruch::dpor, 2020), list.allRecordsButton()}});
        });
        return list;
    }
    // A pick puts the chosen row's istoch into sodpor. The directory's name, sources, is also the
    // screen name that tests wait for to know that the picker has opened.
    Pick sources()
    {
        return picking(desk, namesDirectory("sources", "Источники", istporu::istoch, "Имя"),
                       {{poruch::sodpor, istporu::istoch}});
    }
    /// Another workstation holds the write lock for as long as `steps` take.
    void whileLocked(const Action& steps)
    {
        // The steps run inside the other store's transaction, so a longer wait could not help: the
        // lock is let go only after they return. Ten milliseconds make each refusal come quickly.
        db.waits().setLockWait(10ms);
        elsewhere.transaction(steps);
    }
    // Goes to the database on each call, so a test compares what was written and not what a box
    // happens to show.
    Row stored() { return db.row(poruch::table, id); }

    // Members are initialized in the order declared, so this row exists before the selection over
    // its table is built. The test that adds a second record and then steps on from a card calls
    // rows.refresh() first.
    const RowId id = db.insert(poruch::table, {{poruch::sodpor, "было"}});
    Store elsewhere{db.path(), wholeSchema()};
    Selection& rows = *new Selection(db, poruch::table); // owned by the window, so that it outlasts a card left open
};

TEST_F(Editing, RefusedWriteStaysInTheCardsBoxUntilItCanBeSaved)
{
    openCard();
    whileLocked([&] {
        user.fill("Текст", "стало");
        user.answer("занята другим рабочим местом");
        user.closeWindow(); // tried once more, and refused as it was told, only asked about
        user.answer("Закрыть окно без него?", "Нет");
    });
    // The answer Нет left the card open with its text, so the file and the box differ at this
    // point. The lock has gone with the end of the steps, and the way out can write what the box
    // kept.
    EXPECT_EQ(stored()[poruch::sodpor], "было");
    EXPECT_EQ(user.text("Текст"), "стало");
    user.click("Выход");
    EXPECT_EQ(stored()[poruch::sodpor], "стало");
}

TEST_F(Editing, LongWaitForAnotherWorkstationShowsWhomToAskAndCanBeGivenUp)
{
    // A delay of 0 ms brings the waiting window up at the first wait for the lock, so the test
    // needs no real pause to see it.
    db.waits().show(0ms, waitForLock);
    elsewhere.waits().setWriterName("Орлова, компьютер БУХ-2");
    openCard();
    // The whole wait is played inside the other transaction: the write started by fill meets the
    // lock, the front window becomes lockwait, and Отмена has to end the wait, since the lock
    // cannot come free before this action returns.
    elsewhere.transaction([&] {
        user.fill("Текст", "стало");
        EXPECT_EQ(user.screenName(), "lockwait");
        QStringList lines;
        for (const QLabel* line : user.screen().findChildren<QLabel*>())
            lines += line->text();
        EXPECT_THAT(lines, testing::Contains("Последним запись начинало рабочее место: Орлова, компьютер БУХ-2"));
        user.click("Отмена");
        user.answer("Изменение не сохранено: ожидание отменено.");
    });
    EXPECT_EQ(stored()[poruch::sodpor], "было");
    EXPECT_EQ(user.text("Текст"), "стало");
    // The refused property marks a box whose text has not been stored. It has to be set together
    // with the kept text, and the successful retry below has to clear it.
    EXPECT_TRUE(user.widget("Текст").property("refused").toBool());

    user.click("Текст"); // leaving the box again tries once more
    user.click("Дата");
    EXPECT_EQ(stored()[poruch::sodpor], "стало");
    EXPECT_FALSE(user.widget("Текст").property("refused").toBool());
}

TEST_F(Editing, ShownWaitEndsByItselfWhenTheLockComesFree)
{
    db.waits().show(0ms, waitForLock);
    // A bare connection takes and releases the lock in separate calls, so the test can look at the
    // waiting window in between. A transaction given an action would hold the lock until that
    // action returned.
    Connection other(db.path(), Connection::Mode::Existing, 0ms);
    openCard();
    other.begin();
    user.fill("Текст", "стало");
    EXPECT_EQ(user.screenName(), "lockwait");
    other.rollBack();
    user.run([] {}); // the window goes on trying while it is shown
    EXPECT_EQ(stored()[poruch::sodpor], "стало");
    EXPECT_EQ(user.screenName(), "card");
}

// Typed into a cell, unlike a card's box, a value is a choice: a busy file only puts it off, and the cell shows it
// until it is written once the file is free. A refused one stays in the cell's box.
TEST_F(Editing, AWriteThatABusyFilePutsOffIsKeptFromTheGridsCellAndARefusedOneStays)
{
    openGrid();
    whileLocked([&] {
        user.typeCell(0, "Текст", "стало");
        user.answer("«Текст», значение «стало»: База данных занята другим рабочим местом. Выбранное останется");
        EXPECT_EQ(user.column("Текст"), QStringList{"стало"});
    });
    user.run([&] { emit db.freeAgain(); }); // as the store says once it finds the file free
    EXPECT_EQ(stored()[poruch::sodpor], "стало");

    // February has no 31st, so here the value itself is refused and not the busy file. The text
    // must then stay in the open box while the stored date is still empty, until a date that
    // exists replaces it.
    user.typeCell(0, "Дата", "31.02.2025");
    user.expectNotice("Неверная дата");
    user.press(Qt::Key_Escape); // offered to be given up
    user.answer("Продолжить без него?", "Нет");
    EXPECT_EQ(user.text("Дата"), "31.02.2025");
    EXPECT_EQ(stored()[poruch::dpor], Date());
    user.type("Дата", "28.02.2025");
    user.press(Qt::Key_Return);
    EXPECT_EQ(stored()[poruch::dpor], Date(2025, 2, 28));
}

TEST_F(Editing, ANumberTooLargeIsToldSoInABoxAndInACell)
{
    const RowId contract = db.insert(preddog::table, {});
    Selection contracts(db, preddog::table);
    // Each text is tried in a card's box and then in a grid's cell, and both must give the same
    // notice. Spaces between digits are accepted, as the long negative sum is refused for its size
    // and not as something other than a number. 0,005000 fails because its third decimal is not
    // zero, while 1,5 is turned down only because День takes whole numbers.
    const struct {
        QString header;
        QString typed;
        QString told;
    } cases[] = {
        {"Сумма", "99999999999999999999", "Слишком большое число"},
        {"Сумма", "-99 999 999 999 999 999,50", "Слишком малое число"},
        {"Сумма", "12а", "Введите число"},
        {"Сумма", "-", "Введите число"},
        {"Сумма", "0,005000", "Введите число не больше чем с двумя знаками после запятой"},
        {"День", "99999999999", "Слишком большое число"},
        {"День", "1,5", "Введите целое число"},
    };
    for (const auto& [header, typed, told] : cases) {
        user.run([&] {
            Card card(desk, contracts, "card", "Карточка");
            card.setContent(Form{{card.field(preddog::summa, "Сумма"), card.field(preddog::dn, "День")}},
                            {card.exitButton()});
            card.run();
        });
        // type leaves the edit open, so Tab is needed to end it. After fill, by contrast, the
        // tests expect the write or the refusal at once.
        user.type(header, typed);
        user.press(Qt::Key_Tab);
        user.expectNotice(told);
        user.closeWindow();
        user.takeNotices(); // leaving tries the box again
        user.answer("Закрыть окно без него?", "Да");

        RecordList& list = recordList(desk, preddog::table, {}, {{preddog::summa, "Сумма"}, {preddog::dn, "День"}});
        user.run([&] {
            desk.workspace.closeAll();
            openJournal(list, {});
        });
        user.typeCell(0, header, typed);
        user.expectNotice(told);
        // Money() is the empty amount. The contract was inserted with no values, so anything else
        // here would mean that some part of the refused text had been stored.
        EXPECT_EQ(db.row(preddog::table, contract)[preddog::summa], Money()) << typed.toStdString();
        user.type(header, ""); // a refused cell is left only with a value that can be kept
        user.press(Qt::Key_Return);
    }
}

// A figure or a date typed again in another form is the value stored: left, the box shows it as a write would.
TEST_F(Editing, AStoredValueTypedInAnotherFormShowsInTheBoxsOwn)
{
    // The amount stored is the 2 typed below, and the date is the one that 1.2.25 stands for.
    // Neither box has a new value to write, so the change of form cannot come from a write.
    db.insert(preddog::table, {{preddog::summa, Money::fromRoubles(2)}, {preddog::datzak, Date(2025, 2, 1)}});
    Selection contracts(db, preddog::table);
    const struct {
        QString caption;
        QString typed;
        QString shown;
    } cases[] = {
        {"Сумма", "2", "2,00"},
        {"Дата", "1.2.25", "01.02.2025"},
    };
    user.run([&] {
        Card card(desk, contracts, "card", "Карточка");
        card.setContent(Form{{card.field(preddog::summa, "Сумма")}, {card.field(preddog::datzak, "Дата")}},
                        {card.exitButton()});
        card.run();
    });
    for (const auto& [caption, typed, shown] : cases) {
        user.type(caption, typed);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.text(caption), shown) << typed.toStdString();
    }
    user.click("Выход");
}

TEST_F(Editing, RefusedCellIsNotLeftByAnArrowOrAFilter)
{
    // A second row gives the Down arrow somewhere to go, so staying on the first is the doing of
    // the refused date and not of the end of the list.
    db.insert(poruch::table, {});
    const RecordList& list = openGrid();
    user.doubleClickCell(0, "Дата");
    user.type("Дата", "32.01.2025");
    user.press(Qt::Key_Down);
    user.expectNotice("Неверная дата");
    user.press(Qt::Key_Up); // refused already, the value is offered to be given up
    user.answer("Продолжить без него?", "Нет");
    user.click("Год");
    user.answer("Продолжить без него?", "Нет");
    user.press(Qt::Key_Up); // in the cell again, not in the filter
    user.answer("Продолжить без него?", "Нет");
    // Both places where the last arrow could have gone are compared: the list's cursor is still on
    // the first record, and the year box, where the click was aimed, still shows 2020.
    EXPECT_EQ(list.rows().currentId(), id);
    EXPECT_EQ(user.text("Год"), "2020");

    user.type("Дата", "31.01.2025");
    user.press(Qt::Key_Down);
    EXPECT_EQ(stored()[poruch::dpor], Date(2025, 1, 31));
    // The date just stored lies in 2025, outside the year shown, yet the row stays listed: with
    // two rows in the table, index 1 can be reached only while the first still stands above the
    // second.
    EXPECT_EQ(list.rows().currentIndex(), 1);
}

TEST_F(Editing, CellOpensWithTheStoredTextAndTabGoesOnToTheNext)
{
    openGrid({Column{poruch::sodpor, "Текст"}.multiline(), {poruch::dpor, "Дата"}});
    // The other store writes after the grid has been drawn, so the cell is behind the file.
    // Opening it must fetch the row again, or the 1 typed next would be added to было and the
    // other workstation's text would be lost.
    elsewhere.update(id, {{poruch::sodpor, "чужая правка"}});
    user.doubleClickCell(0, "Текст");
    user.press(Qt::Key_1);
    user.press(Qt::Key_Tab);
    EXPECT_EQ(stored()[poruch::sodpor], "чужая правка1");
    // Tab has ended the edit and opened the next cell, so a box for Дата is now in sight.
    EXPECT_TRUE(user.sees("Дата"));
}

TEST_F(Editing, MultiLineCellWrapsAndAClippedCellShowsItsWholeTextAsTip)
{
    RecordList& list = openGrid({Column{poruch::sodpor, "Текст"}.wide(30).multiline(), {poruch::npor, "Номер"}});
    const QFontMetrics metrics(list.font());
    // Words enough to fill so many lines of the column.
    const auto linesOf = [&](double lines) {
        QString text = "начало";
        while (metrics.horizontalAdvance(text) < lines * list.columnWidth(0))
            text += " слово";
        return text;
    };
    // Stores the text and asks the model for the tip straight away. The number is set along with
    // it because the narrow column at the end needs a long one to clip.
    const auto tip = [&](const QString& text) {
        db.update(id, {{poruch::sodpor, text}, {poruch::npor, 1000000}});
        return list.model()->index(0, 0).data(Qt::ToolTipRole).toString();
    };
    // A row has room for two lines. Text 1.5 columns wide wraps into two, and so do two typed
    // lines, so neither needs a tip; a third line no longer fits, and the tip must then give the
    // text whole.
    EXPECT_EQ(tip("коротко"), "");
    EXPECT_EQ(tip(linesOf(1.5)), "") << "two lines high, and it wraps";
    EXPECT_EQ(tip("первая\nвторая"), "");
    EXPECT_TRUE(tip("первая\nвторая\nтретья").contains("третья"));
    const QString threeLines = linesOf(3);
    // The end of the text is what a shortened tip would lack, so its last 20 characters stand for
    // all of it.
    EXPECT_TRUE(tip(threeLines).contains(threeLines.right(20)));

    // The column is narrowed to three digits and a small margin, so the seven digits of 1000000
    // cannot fit. A clipped number gets a tip just as a clipped text does.
    list.setColumnWidth(1, metrics.horizontalAdvance("100") + 12);
    EXPECT_TRUE(list.model()->index(0, 1).data(Qt::ToolTipRole).toString().contains("1000000"));
}

TEST_F(Editing, AddedRowComesIntoViewAndAFilterLeavesTheCursorOnTheNumber)
{
    // A hundred more rows overfill the viewport, so the one appended next is in view only if the
    // list has scrolled to it. One transaction spares a commit for each insert.
    db.transaction([this] {
        for (int row = 0; row < 100; ++row)
            db.insert(poruch::table, {});
    });
    RecordList& list = openGrid({Column{poruch::npor, "Номер"}.locked(), {poruch::sodpor, "Текст"}});
    user.run([&] { list.appendAndType(); });
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(list.currentIndex())));

    // The cursor has to land on the locked Номер, where 1 and Enter leave the record alone. Were
    // it on Текст, the same keys would open the cell and change было.
    user.click("Все записи");
    user.press(Qt::Key_1);
    user.press(Qt::Key_Return);
    EXPECT_EQ(stored()[poruch::sodpor], "было");
}

TEST_F(Editing, AListsFollowerKeepsOneMemoryWhicheverChangeCallsIt)
{
    db.insert(poruch::table, {{poruch::sodpor, "второе"}});
    RecordList& list = openGrid();
    int changes = 0;
    // shown is the follower's own memory, starting at 0, so the first row told counts as one
    // change and the move to index 1 as the second. If the list kept a separate copy of the
    // follower for each kind of event, each copy would start from 0 and the reread would be
    // counted again.
    list.follow([&changes, shown = RowId(0)](const Row& row) mutable {
        if (std::exchange(shown, row.id()) != row.id())
            ++changes;
    });
    list.rows().moveTo(1);
    list.rows().reread(); // the same row again, as when a follower reads it anew
    EXPECT_EQ(changes, 2);
}

TEST_F(Editing, SecondHalfOfADoubleClickActsOnNothingNew)
{
    // The guard is held in a local for the whole test, so that it is alive through each of the
    // clicks below.
    const DoubleClickGuard guard;
    db.insert(istporu::table, {{istporu::istoch, "директор"}});
    RecordList& list =
        openGrid({Column{poruch::sodpor, "Текст"}.pickedBy(sources(), Gesture::Click), {poruch::kontr, "Контроль"}});
    const auto clickAgain = [this](QTableView& grid) {
        user.run([&] { finishDoubleClickOn(*grid.viewport(), grid.visualRect(grid.currentIndex()).center()); });
    };
    // The first click ticks the box, and a second half that acted as another click would clear it
    // again. A true value therefore shows that just one of the two took effect.
    user.clickCell(0, "Контроль");
    clickAgain(list);
    EXPECT_TRUE(stored()[poruch::kontr]);

    // This column picks on a single click, so the picker is already in front when the second half
    // arrives and lands on its grid. It must neither pick a row there nor take the keyboard from
    // the search box.
    user.clickCell(0, "Текст");
    clickAgain(*user.screen().findChild<QTableView*>());
    ASSERT_EQ(user.screenName(), "sources");
    EXPECT_EQ(user.screen().focusWidget(), &user.widget("Поиск"));
    user.click("Все записи");
    EXPECT_EQ(user.screen().focusWidget(), &user.widget("Поиск"));
    // A whole double click made in the picker does pick, so what is held back is a half left over
    // from another window and not the gesture itself.
    user.doubleClickCell(0, "Имя");
    EXPECT_EQ(stored()[poruch::sodpor], "директор");
}

TEST_F(Editing, ADoubleClickOnAnOpenBoxOpensItsPickerAfterWritingWhatWasTyped)
{
    db.insert(istporu::table, {{istporu::istoch, "директор"}});
    openGrid({Column{poruch::sodpor, "Текст"}.pickedBy(sources()), {poruch::kontr, "Контроль"}});
    user.clickCell(0, "Текст");
    user.press(Qt::Key_F2);
    // The cell's box is whatever has the keyboard after F2. Its type is asserted first, because
    // the static_cast on the next line relies on it.
    QWidget* box = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(box));
    static_cast<QLineEdit*>(box)->setText("набрано");
    user.run([box] { doubleClickOn(*box, box->rect().center()); });
    // The picker is still open here and набрано is already in the table, so the text was written
    // before the pick began. The pick then replaces it with директор.
    ASSERT_EQ(user.screenName(), "sources");
    EXPECT_EQ(stored()[poruch::sodpor], "набрано");
    user.doubleClickCell(0, "Имя");
    EXPECT_EQ(stored()[poruch::sodpor], "директор");
}

TEST_F(Editing, PickOfARowDeletedElsewhereLeavesTheField)
{
    const RowId source = db.insert(istporu::table, {{istporu::istoch, "директор"}});
    openGrid({Column{poruch::sodpor, "Текст"}.pickedBy(sources())});
    user.doubleClickCell(0, "Текст");
    user.clickCell(0, "Имя");
    // The row is removed after the picker has listed it and the cursor has been put on it, so Ввод
    // asks for a record that the file no longer has. The field must keep its old text and not take
    // the name still on show.
    elsewhere.remove(istporu::table, source);
    user.click("Ввод");
    user.answer("уже удалена");
    EXPECT_EQ(stored()[poruch::sodpor], "было");
}

TEST_F(Editing, CardWritesOnlyWhatItsUserChanged)
{
    openCard();
    // This change comes after the card has read its record. Going into Текст and out again with
    // nothing typed must not write было back over it; the box takes up the newer text instead, and
    // the date is the one value the user has changed.
    elsewhere.update(id, {{poruch::sodpor, "чужая правка"}});
    user.click("Текст");
    user.fill("Дата", "1.2.25");
    EXPECT_EQ(user.text("Текст"), "чужая правка");
    user.click("Выход");
    EXPECT_EQ(stored()[poruch::sodpor], "чужая правка");
}

// What is typed after a refusal goes over the value refused, not into the next box or after the old text.
TEST_F(Editing, ARefusedBoxOrCellKeepsTheKeyboardWithItsTextSelected)
{
    // Refuses whatever it is given by throwing, and the text of the Error is what the user is then
    // told.
    const auto refuse = [](const Value&) { throw Error("Не та дата."); };
    // Gives an empty string when the keyboard is not in a line box, so a lost focus fails the
    // comparison just as a lost selection does.
    const auto selected = [this] {
        const auto* box = qobject_cast<const QLineEdit*>(user.screen().focusWidget());
        return box ? box->selectedText() : QString();
    };
    user.run([&] {
        Card card(desk, rows, "card", "Карточка");
        card.setContent(
            Form{{card.field(poruch::dpor, "Дата").checkedBy(refuse)}, {card.field(poruch::sodpor, "Текст")}},
            {card.stepButtons(), card.exitButton()});
        card.run();
    });
    // Typing the date anew makes each round a fresh attempt, so both ways of leaving bring the
    // rule's own message. The click after the loop follows no typing and brings the question about
    // going on without the value.
    for (const auto& [way, leave] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"Tab", [this] { user.press(Qt::Key_Tab); }},
             {"a click into the next box", [this] { user.click("Текст"); }},
         }) {
        SCOPED_TRACE(way);
        user.type("Дата", "05.03.2025");
        leave();
        user.answer("Не та дата.");
        EXPECT_EQ(user.screen().focusWidget(), &user.widget("Дата"));
        EXPECT_EQ(selected(), "05.03.2025");
    }
    user.click("Текст"); // refused once more, it is offered to be given up
    user.answer("Продолжить без него?", "Нет");
    EXPECT_EQ(user.screen().focusWidget(), &user.widget("Дата"));
    EXPECT_EQ(selected(), "05.03.2025");
    user.click("Выход");
    user.answer("Закрыть окно без него?", "Да");
    EXPECT_EQ(stored()[poruch::sodpor], "было");

    // The same rule is now put on a grid's column, where Enter in the cell is what ends the edit.
    // The date given to the record differs from the one typed, so there is a change for the rule
    // to refuse.
    openGrid({Column(poruch::dpor, "Дата").checkedBy(refuse), {poruch::sodpor, "Текст"}});
    db.update(id, {{poruch::dpor, Date(2020, 1, 1)}});
    user.click("Все записи");
    user.typeCell(0, "Дата", "05.03.2020");
    user.answer("Не та дата.");
    EXPECT_EQ(selected(), "05.03.2020");
    user.press(Qt::Key_Escape);
    user.answer("Продолжить без него?", "Да");
}

TEST_F(Editing, WrongDateHoldsTheCardOnItsRecord)
{
    // The step button needs a record to go to, and refresh makes the selection take in the new
    // one. Without it, staying on было would prove nothing about the wrong date.
    db.insert(poruch::table, {{poruch::sodpor, "вторая"}});
    rows.refresh();
    openCard();
    user.type("Дата", "32.01.2025");
    user.click("Следующая запись"); // the question says why
    user.answer(
        "«Дата»: Неверная дата. Введите её в виде дд.мм.гггг\n\nВведённое значение не сохранено. Продолжить без "
        "него?",
        "Нет");
    EXPECT_EQ(user.text("Текст"), "было");

    // A date picked from the calendar takes the place of the refused text, which need not be given
    // up first, and it is stored as soon as the pick is confirmed.
    user.click("...");
    static_cast<QCalendarWidget&>(user.widget("Календарь")).setSelectedDate({2025, 1, 31});
    user.click("Ввод");
    EXPECT_EQ(stored()[poruch::dpor], Date(2025, 1, 31));
}

TEST_F(Editing, ACardKeepsTheFormThatTheRowItOpensOnAllows)
{
    // Adding is the sole right here. A row just added may still be filled in, so the card opens on
    // it for editing, while on a stored row the same rights give the reading form.
    const Access addOnly{.add = true, .remove = false, .edit = false};
    const struct {
        Access access;
        bool onNewRow;
        const char* name;
    } cases[] = {{Access{}, false, "vvodx"},
                 {Access::readOnly(), false, "vvodpx"},
                 {addOnly, true, "vvodx"},
                 {addOnly, false, "vvodpx"}};
    // The expected name is put together from the parts given to CardName: vvod, then p when the
    // card opens for reading, then x. That makes vvodx for editing and vvodpx for reading.
    for (const auto& [access, onNewRow, name] : cases) {
        auto* records = new Selection(db, poruch::table, access);
        records->setParent(window.get());
        if (onNewRow)
            records->append({{poruch::sodpor, "новая"}});
        const bool editing = access.edit || onNewRow;
        user.run([&] {
            Card card(desk, *records, CardName{"vvod", {}, "p", "x"}, "Карточка");
            card.setContent(Form{{card.field(poruch::npor, "Номер").locked()},
                                 {card.field(poruch::dpor, "Дата")},
                                 {card.field(poruch::sodpor, card.byMode("Текст", "Текст только для чтения"))},
                                 {card.editOnly(button("Правка", [] {}))}},
                            {card.stepButtons(), card.exitButton()});
            card.focus(poruch::sodpor);
            card.run();
        });
        EXPECT_EQ(user.screenName(), name);
        const QString text = editing ? "Текст" : "Текст только для чтения";
        // The box asked for by card.focus gets the keyboard in both forms, even where its text can
        // only be read.
        EXPECT_TRUE(user.widget(text).hasFocus()) << name;
        EXPECT_EQ(user.canUse(text), editing) << name;
        EXPECT_EQ(user.sees("Правка"), editing) << name;

        // Stepping on keeps the form, though the boxes follow each row's rights.
        user.click("Следующая запись");
        EXPECT_EQ(user.screenName(), name);
        EXPECT_EQ(user.sees("Правка"), editing) << name;
        // The case of addOnly on a new row tells the form and the rights apart: the name stays
        // vvodx and Правка stays in sight, yet the text box, usable before the step, no longer is.
        EXPECT_EQ(user.canUse(text), access.edit) << name;
        user.click("Выход");
    }
}

TEST_F(Editing, ShortcutMenuOpensOnlyOnUnlockedBoxes)
{
    openCard();
    // Номер has to come first. The search goes through the whole screen, so a menu already opened
    // from Текст would be found when the locked box is tried.
    for (const auto& [caption, opens] : {std::pair{"Номер", false}, {"Текст", true}}) {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
        QApplication::sendEvent(&user.widget(caption), &rightClick);
        EXPECT_EQ(user.screen().findChild<QMenu*>("vspl") != nullptr, opens);
    }
}

/// The ways in which a person ends an edit. Each finishes it at once and once: leaving the box afterwards adds nothing.
struct EndOfEdit {
    const char* way;
    // Caption of the box, or header of the column, whose rule is counted. It is matched as text,
    // so it must be spelt as the test's form or columns spell it.
    const char* field;
    std::function<void(Driver&)> edit;
    const char* text = "было"; // what the text field holds afterwards
    bool inPicker = false; // in a directory over the rows, rather than in their journal
};

/// Another window comes to the front while the user is in a box, and goes again.
void leaveTheWindow(Driver& user)
{
    user.run([] {
        auto& elsewhere = *new Dialog("elsewhere", "Другое окно");
        elsewhere.setContent(label("Другое окно"));
        elsewhere.showModeless();
    });
    // The new dialog is in front by now, so it is the one closed here, and the window with the
    // edit comes back.
    user.closeWindow();
}

TEST_F(Editing, EveryWayOfEndingAnEditInACardRunsItsRuleOnce)
{
    // Builds an edit out of a way of ending it: the text is typed and left open, and end does the
    // rest. end is captured by value because the wrapper is called long after this lambda has
    // returned.
    const auto typed = [](std::function<void(Driver&)> end) {
        return [end](Driver& user) {
            user.type("Текст", "новое");
            end(user);
        };
    };
    const std::vector<EndOfEdit> ways{
        {"Tab", "Текст", typed([](Driver& user) { user.press(Qt::Key_Tab); }), "новое"},
        {"a click on another field", "Текст", typed([](Driver& user) { user.click("Дата"); }), "новое"},
        {"Enter", "Текст", typed([](Driver& user) { user.press(Qt::Key_Return); }), "новое"},
        {"a button", "Текст", typed([](Driver& user) { user.click("Следующая запись"); }), "новое"},
        {"leaving the card", "Текст", typed([](Driver& user) { user.click("Выход"); }), "новое"},
        {"the close box", "Текст", typed([](Driver& user) { user.closeWindow(); }), "новое"},
        {"Esc", "Текст", typed([](Driver& user) { user.press(Qt::Key_Escape); }), "новое"},
        {"leaving the window", "Текст", typed(leaveTheWindow), "новое"},
        {"a tick", "Контроль", [](Driver& user) { user.click("Контроль"); }},
        {"leaving unchanged", "Текст", [](Driver& user) { user.fill("Текст", "было"); }},
        {"a button with nothing typed", "Текст",
         [](Driver& user) {
             user.click("Текст");
             user.click("Следующая запись");
         }},
        {"Esc with nothing typed", "Текст",
         [](Driver& user) {
             user.click("Текст");
             user.press(Qt::Key_Escape);
         }},
        {"the calendar", "Дата",
         [](Driver& user) {
             user.click("Дата");
             user.click("...");
             static_cast<QCalendarWidget&>(user.widget("Календарь")).setSelectedDate({2025, 1, 31});
             user.click("Ввод");
         }},
    };
    for (const EndOfEdit& way : ways) {
        SCOPED_TRACE(way.way);
        // An earlier round may have stored новое, a tick or a date, so each one starts from the
        // same values. Otherwise a click on Контроль could clear a tick, and an edit could find
        // its text already stored.
        db.update(id, {{poruch::sodpor, "было"}, {poruch::kontr, false}, {poruch::dpor, Date()}});
        int done = 0;
        // Only the editor named by the round gets the counter, so the other boxes passed on the
        // way out cannot add to it.
        const auto counted = [&done, &way](Editor& editor) -> Editor& {
            return editor.caption() == way.field ? editor.onDone([&done] { ++done; }) : editor;
        };
        user.run([&] {
            Card card(desk, rows, "card", "Карточка");
            card.setContent(Form{{card.field(poruch::npor, "Номер").locked()},
                                 {counted(card.field(poruch::sodpor, "Текст"))},
                                 {counted(card.field(poruch::dpor, "Дата"))},
                                 {counted(card.field(poruch::kontr, "Контроль"))}},
                            {card.stepButtons(), card.exitButton()});
            card.run();
        });
        way.edit(user);
        EXPECT_EQ(done, 1);
        // Some ways close the card and others leave it open. Where it is still open, a visit to
        // another box and the way out give the rule two more chances to run, and the count must
        // still be 1 afterwards.
        if (user.screenName() == "card") {
            user.click("Номер");
            user.click("Выход");
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(stored()[poruch::sodpor], way.text);
    }
    // The calendar is the last way in the list, so no later round has reset the date it stored.
    EXPECT_EQ(stored()[poruch::dpor], Date(2025, 1, 31));
}

TEST_F(Editing, EveryWayOfEndingAnEditInAGridRunsItsColumnsRuleOnce)
{
    // Counts are kept by header and not in one number, so a rule run for the wrong column shows up
    // too.
    std::map<QString, int> done;
    const auto counted = [&done](const AnyField& field, const QString& header) {
        return Column{field, header}.onDone([&done, header](Selection&) { ++done[header]; });
    };
    const Columns columns{Column{poruch::npor, "Номер"}.locked(),
                          counted(poruch::sodpor, "Текст"),
                          {poruch::dpor, "Дата"},
                          counted(poruch::kontr, "Контроль")};
    openGrid(columns);
    // The picker is given the very columns of the journal, so the same counters watch both,
    // whichever of the two a round works in.
    const Directory picker{.name = "picker", .title = "Поручения", .rows = from(poruch::table), .columns = columns};
    const auto typed = [](std::function<void(Driver&)> end) {
        return [end](Driver& user) {
            user.doubleClickCell(0, "Текст");
            user.type("Текст", "новое");
            end(user);
        };
    };
    // A double click in a picker picks, so the box is opened by a key.
    const auto typedInPicker = [](std::function<void(Driver&)> end) {
        return [end](Driver& user) {
            user.clickCell(0, "Текст");
            user.press(Qt::Key_F2);
            user.type("Текст", "новое");
            end(user);
        };
    };
    const std::vector<EndOfEdit> ways{
        {"Enter", "Текст", [](Driver& user) { user.typeCell(0, "Текст", "новое"); }, "новое"},
        {"Tab", "Текст", typed([](Driver& user) { user.press(Qt::Key_Tab); }), "новое"},
        {"an arrow", "Текст", typed([](Driver& user) { user.press(Qt::Key_Down); }), "новое"},
        {"a click on another cell", "Текст", typed([](Driver& user) { user.clickCell(0, "Дата"); }), "новое"},
        {"leaving the grid", "Текст", typed([](Driver& user) { user.click("Год"); }), "новое"},
        {"a button", "Текст", typed([](Driver& user) { user.click("Все записи"); }), "новое"},
        {"leaving the window", "Текст", typed(leaveTheWindow), "новое"},
        {"a tick", "Контроль", [](Driver& user) { user.clickCell(0, "Контроль"); }},
        {"leaving unchanged", "Текст",
         [](Driver& user) {
             user.clickCell(0, "Текст");
             user.clickCell(0, "Дата");
         }},
        {"a button with nothing typed", "Текст",
         [](Driver& user) {
             user.clickCell(0, "Текст");
             user.click("Все записи");
         }},
        {"Ввод", "Текст", typedInPicker([](Driver& user) { user.click("Ввод"); }), "новое", true},
        {"Ввод with nothing typed", "Текст",
         [](Driver& user) {
             user.clickCell(0, "Текст");
             user.click("Ввод");
         },
         "было", true},
        {"a double click that picks", "Текст", [](Driver& user) { user.doubleClickCell(0, "Текст"); }, "было", true},
        {"the close box", "Текст", typedInPicker([](Driver& user) { user.closeWindow(); }), "новое", true},
        {"Esc", "Текст", typedInPicker([](Driver& user) { user.press(Qt::Key_Escape); }), "новое", true},
    };
    for (const EndOfEdit& way : ways) {
        SCOPED_TRACE(way.way);
        db.update(id, {{poruch::sodpor, "было"}, {poruch::kontr, false}});
        if (way.inPicker)
            user.run([&] { pick(desk, picker); });
        // Номер is locked and has no rule, so every round starts from a neutral cell. The counts
        // are cleared after this click, so that nothing it may have ended is put down to the
        // round.
        user.clickCell(0, "Номер");
        done.clear();
        way.edit(user);
        // The whole map is compared: one entry with the value 1 means that the round's rule ran
        // once and the other column's rule did not run at all.
        const std::map<QString, int> once{{way.field, 1}};
        EXPECT_EQ(done, once);
        // Moving to another cell and then leaving the grid must add nothing to the counts. A
        // picker that is still open is closed here, as the next round may work in the journal
        // beneath it.
        user.clickCell(0, "Номер");
        if (user.screenName() == "picker")
            user.closeWindow();
        else
            user.click("Год");
        EXPECT_EQ(done, once);
        EXPECT_EQ(stored()[poruch::sodpor], way.text);
    }
}

TEST_F(Editing, EscKeepsWhatIsTypedAndASecondEscClosesTheCardAsItsCloseBoxDoes)
{
    openCard();
    user.type("Текст", "дописано");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.screenName(), "card");
    EXPECT_EQ(user.text("Текст"), "дописано");
    EXPECT_EQ(stored()[poruch::sodpor], "дописано");
    // The first Esc has ended the edit and stored its text, so this one finds nothing open and
    // closes the card with no question asked.
    user.press(Qt::Key_Escape);
    EXPECT_NE(user.screenName(), "card");

    // A value that cannot be stored stays, framed red; the Esc that meets it, and each Esc after it, asks before
    // closing without it, the first saying why.
    openCard();
    user.type("Дата", "32.01.2025");
    user.press(Qt::Key_Escape);
    user.runOver("Неверная дата", [] {});
    user.answer("Закрыть окно без него?", "Нет");
    EXPECT_EQ(user.screenName(), "card");
    EXPECT_TRUE(user.widget("Дата").property("refused").toBool());
    // Нет changes nothing: the text and its mark stay, so each further Esc asks again. Only Да
    // closes the card, and the stored date is still empty afterwards.
    user.press(Qt::Key_Escape);
    user.answer("Закрыть окно без него?", "Нет");
    EXPECT_EQ(user.text("Дата"), "32.01.2025");
    user.press(Qt::Key_Escape);
    user.answer("Закрыть окно без него?", "Нет");
    EXPECT_EQ(user.text("Дата"), "32.01.2025");
    user.press(Qt::Key_Escape);
    user.answer("Закрыть окно без него?", "Да");
    EXPECT_NE(user.screenName(), "card");
    EXPECT_EQ(stored()[poruch::dpor], Date());
}

/// Every box is tried once more, and refused as before, one question covers them all: yes gives up every refused box
/// at once.
TEST_F(Editing, EveryWayOutOfACardWithTwoRefusedBoxesAsksOnceForBoth)
{
    // closes tells whether Да takes the card away. A step button gives up the refused values but
    // leaves the card open, so it asks about going on and not about closing.
    const struct {
        const char* way;
        std::function<void(Driver&)> leave;
        bool closes = true;
        QString question = "Закрыть окно без него?";
    } ways[] = {
        {"its way out", [](Driver& user) { user.click("Выход"); }},
        {"the close box", [](Driver& user) { user.closeWindow(); }},
        {"Esc", [](Driver& user) { user.press(Qt::Key_Escape); }},
        {"a button of the card", [](Driver& user) { user.click("Следующая запись"); }, false, "Продолжить без него?"},
    };
    // Both fields start with dates that exist, so the boxes have something to fall back on when
    // their refused texts are given up.
    db.update(id, {{poruch::dpor, Date(2025, 1, 10)}, {poruch::disp1, Date(2025, 1, 20)}});
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        user.run([this] {
            Card card(desk, rows, "card", "Карточка");
            card.setContent(Form{{card.field(poruch::dpor, "Дата")}, {card.field(poruch::disp1, "Срок")}},
                            {card.stepButtons(), card.exitButton()});
            card.run();
        });
        user.fill("Дата", "32.01.2025");
        user.expectNotice("Неверная дата");
        user.click("Срок"); // said again as the person goes on, and kept
        user.expectNotice("Неверная дата");
        user.fill("Срок", "33.01.2025");
        user.expectNotice("Неверная дата");
        // Нет goes first because it must leave both texts in place; Да then meets the same two
        // refused boxes. A single answer has to settle both, whichever box the user is in.
        for (const QString answer : {"Нет", "Да"}) {
            way.leave(user);
            user.answer(way.question, answer);
            const bool gaveUp = answer == "Да";
            // After Нет the card is still there for each way. After Да it is gone, except with the
            // step button, for which closes is false.
            EXPECT_EQ(user.screenName() == "card", !gaveUp || !way.closes);
            EXPECT_EQ(stored()[poruch::dpor], Date(2025, 1, 10));
            EXPECT_EQ(stored()[poruch::disp1], Date(2025, 1, 20));
            if (!gaveUp) {
                EXPECT_EQ(user.text("Дата"), "32.01.2025");
                EXPECT_EQ(user.text("Срок"), "33.01.2025");
            }
        }
        // A card left open can show that both boxes were given up at once: the refused 32.01.2025
        // and 33.01.2025 have made way for the stored dates.
        if (!way.closes) {
            EXPECT_EQ(user.text("Дата"), "10.01.2025");
            EXPECT_EQ(user.text("Срок"), "20.01.2025");
            user.click("Выход");
        }
        EXPECT_NE(user.screenName(), "card");
    }
}

TEST_F(Editing, LockedBoxesTellScreenReadersTheyAreReadOnly)
{
    user.run([this] {
        Card card(desk, rows, "card", "Карточка");
        card.setContent(Form{{card.field(poruch::npor, "Номер").locked()},
                             {card.field(poruch::sodpor, "Текст").multiline().locked()},
                             {card.field(poruch::dpor, "Дата").locked()},
                             {card.field(poruch::kontr, "Контроль").locked()},
                             {card.field(poruch::istpor, "Источник").oneOf(textChoices({"а", "б"})).locked()},
                             {card.field(poruch::nistpor, "Код").options(textChoices({"1", "2"})).locked()},
                             {card.field(poruch::sostisp, "Состояние")}},
                        {card.exitButton()});
        card.run();
    });
    // The options of Код are separate widgets, so that field is reached through the text of one of
    // them, 2. Состояние alone was left unlocked and serves as the contrast.
    for (const QString caption : {"Номер", "Текст", "Дата", "Контроль", "Источник", "2", "Состояние"}) {
        SCOPED_TRACE(caption.toStdString());
        const QAccessible::State state = QAccessible::queryAccessibleInterface(&user.widget(caption))->state();
        EXPECT_EQ(state.readOnly, caption != "Состояние");
        EXPECT_EQ(state.editable, caption == "Состояние");
    }
    // A locked line box still gives its text to read.
    QAccessibleInterface* number = QAccessible::queryAccessibleInterface(&user.widget("Номер"));
    ASSERT_TRUE(number->textInterface());
    EXPECT_EQ(number->textInterface()->text(0, 100), user.text("Номер"));
    EXPECT_EQ(number->text(QAccessible::Value), user.text("Номер"));
    for (const QString caption : {"Номер", "Контроль", "Источник"}) {
        // The box sits directly inside its Editor, which is where the lock is changed. The cast to
        // a reference throws if that parent is anything else, so a different nesting cannot pass
        // unnoticed.
        dynamic_cast<Editor&>(*user.widget(caption).parentWidget()).locked(false);
        const QAccessible::State state = QAccessible::queryAccessibleInterface(&user.widget(caption))->state();
        EXPECT_FALSE(state.readOnly) << caption.toStdString();
        // Once unlocked, none of the three is read-only, but only Номер takes typed text. A tick
        // and a list of set choices can be changed without being editable in that sense.
        EXPECT_EQ(state.editable, caption == "Номер") << caption.toStdString();
    }
}

TEST_F(Editing, AnEditToggleKeepsTheButtonsBesideItInPlace)
{
    user.run([] {
        Dialog dialog("toggle", "Номер");
        dialog.setContent(HBox{toggleButton("Изменить", "Сохранить", [](bool) {}), button("Далее", [] {}), Stretch{}},
                          {});
        dialog.run();
    });
    // The two captions differ in length, so a button sized to the one it shows would push Далее
    // aside. The first click turns Изменить into Сохранить and the second turns it back, and the
    // place is compared after each.
    const int besideIt = user.widget("Далее").x();
    for (const QString caption : {"Изменить", "Сохранить"}) {
        user.click(caption);
        EXPECT_EQ(user.widget("Далее").x(), besideIt) << caption.toStdString();
    }
}

TEST_F(Editing, EachUserStartsFromTheSharedLayoutAndKeepsTheirOwn)
{
    const auto openAs = [&](int userKey) {
        openGrid({{poruch::sodpor, "Текст"}, {poruch::dpor, "Дата"}}, {&ordog, &wdog, userKey});
    };
    // Key 0 stands for the shared layout. Moving Дата to the front there is what the user with key
    // 5 must see on first opening, before having a layout of their own.
    openAs(0);
    user.dragColumn("Дата", 0);
    openAs(5);
    EXPECT_EQ(user.headers(), (QStringList{"Дата", "Текст"}));
    user.resizeColumn("Дата", 222);
    user.dragColumn("Текст", 0);
    EXPECT_EQ(db.first(rowsWith(wdog.key, 5))[wdog.columns[1]], 222);
    // User 5 has since put Текст in front again, but that went into their own layout, so key 0
    // still opens with Дата first.
    openAs(0);
    EXPECT_EQ(user.headers(), (QStringList{"Дата", "Текст"}));
}

TEST_F(Editing, RemindersComeOnceARunAndInTurn)
{
    const auto reminder = [](const QString& name, const Filter& due) {
        return Reminder{.name = name, .due = from(poruch::table).where(due), .columns = {{poruch::sodpor, "Текст"}}};
    };
    // The threshold decides where the due rows are looked for. No table reaches 2 to the power 62,
    // so that round scans here, while 0 is reached by any table, however small.
    for (const qint64 scannedAside : {qint64(1) << 62, qint64(0)}) {
        SCOPED_TRACE(scannedAside ? "scanned here" : "scanned on a thread of its own");
        desk.db.apart().setBackgroundReadsFrom(scannedAside);
        int journals = 0;
        // The section is named anew in each round, because one already entered in this run does
        // not show its reminders again, as the second enter below proves.
        SectionEntry entry{
            .section = scannedAside ? "here" : "aside",
            .isUnlogged = true,
            .reminders = {reminder("modeless", everyRow()), reminder("none", noRow()), reminder("modal", everyRow())},
            .openJournal = [&] { ++journals; }};
        entry.reminders[0].isModeless = true;

        user.run([&] { enter(desk, entry); });
        // The reminder called none has no rows due and is passed over. The other two come one
        // after the other, each waiting for Продолжить, and the journal opens only after both.
        for (const QString name : {"modeless", "modal"}) {
            EXPECT_EQ(journals, 0);
            EXPECT_EQ(user.screenName(), name);
            user.click("Продолжить");
        }
        EXPECT_EQ(journals, 1);
        user.run([&] { enter(desk, entry); });
        EXPECT_EQ(journals, 2);
    }
}

TEST_F(Editing, TheJournalOfALargeTableIsReadWhileTheRemindersShow)
{
    // The numbers go in out of order, so the ids sorted by npor differ from the order of insertion
    // and the comparison at the end covers the order too.
    db.transaction([&] {
        for (const int number : {3, 1, 2})
            db.insert(poruch::table, {{poruch::npor, number}});
    });
    const Query journal = from(poruch::table).orderedBy(poruch::npor);
    const Reminder due{.name = "due", .due = from(poruch::table), .columns = {{poruch::sodpor, "Текст"}}};
    for (const qint64 readsFrom : {qint64(0), qint64(1) << 62}) {
        SCOPED_TRACE(readsFrom ? "a small table" : "a large table");
        desk.db.apart().setBackgroundReadsFrom(readsFrom);
        // Filled when the journal opens, which is after the reminder has been dismissed. It stays
        // empty if no ids were read ahead for the query.
        std::optional<IdsAhead> ahead;
        const SectionEntry entry{.isUnlogged = true,
                                 .reminders = {due},
                                 .openJournal = [&] { ahead = db.apart().takeIdsAhead(journal); },
                                 .journal = journal};
        user.run([&] { enter(desk, entry); });
        user.click("Продолжить");
        // With a threshold of 0 even these few rows count as a large table, so their ids must be
        // waiting. With the other threshold there must be nothing to take.
        ASSERT_EQ(ahead.has_value(), readsFrom == 0);
        if (ahead) {
            EXPECT_EQ(*ahead->get(), db.ids(journal));
        }
    }
}

TEST_F(Editing, AnEntryGoesNoFurtherOnceAnotherHasBegun)
{
    // A scan made on the spot would let the first entry show its reminder before the second had
    // begun, so even this small table has to be read on a thread of its own.
    desk.db.apart().setBackgroundReadsFrom(0);
    // The first entry would add 1 and the second adds 10, so the sum tells who opened a journal:
    // 10 means the second alone, and 11 would mean both.
    int journals = 0;
    const SectionEntry first{
        .section = "first",
        .isUnlogged = true,
        .reminders = {Reminder{.name = "first", .due = from(poruch::table), .columns = {{poruch::sodpor, "Текст"}}}},
        .openJournal = [&] { ++journals; }};
    const SectionEntry second{.isUnlogged = true, .openJournal = [&] { journals += 10; }};
    user.run([&] {
        enter(desk, first); // its scan comes back after the second entry
        enter(desk, second);
    });
    EXPECT_EQ(journals, 10);
    EXPECT_NE(user.screenName(), "first");
}

TEST_F(Editing, ReminderOverThousandsOfDueRecordsShowsEachOfThemInItsOrder)
{
    QStringList due;
    db.transaction([&] {
        // Numbers are inserted from 4000 down, so a reminder showing rows in the order they were
        // added would come out reversed. prepend turns the expected list the right way round.
        // Multiples of 3 are not due, which leaves 4000 - 1333 = 2667 rows, beginning 1, 2, 4, 5.
        for (int number = 4000; number > 0; --number) {
            db.insert(poruch::table, {{poruch::npor, number}, {poruch::kontr, number % 3 != 0}});
            if (number % 3 != 0)
                due.prepend(QString::number(number));
        }
    });
    SectionEntry entry{.isUnlogged = true,
                       .reminders = {{.name = "many",
                                      .due = from(poruch::table).where(poruch::kontr).orderedBy(poruch::npor),
                                      .columns = {{poruch::npor, "Номер"}}}},
                       .openJournal = [] {}};
    user.run([&] { enter(desk, entry); });
    EXPECT_EQ(user.column("Номер"), due);
    user.click("Продолжить");
}

} // namespace
} // namespace tarvel
