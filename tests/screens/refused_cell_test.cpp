/*
 * Types values that a cell or box must refuse, then tries the ways a user could leave it. The
 * expected course is the same throughout: the refusal is told once, a question follows at the
 * attempt to leave, "Нет" keeps the typed text and the keyboard in place, and "Да" drops the text
 * and lets the action go on. Tables of refusals and of ways out are combined in loops, with a
 * trace naming the pair that failed. The stored record is compared as well, because a refused
 * value must not reach the database.
 */
#include "core/error.h"
#include "data/assignments.h"
#include "data/hr.h"
#include "screens/card.h"
#include "screens/child_list.h"
#include "screens/journal.h"
#include "screens/record_list.h"
#include "support/screen_test.h"
#include "ui/dialog.h"

#include <QTabWidget>

namespace tarvel {
namespace {

using namespace std::chrono_literals;

/// A value that a cell refuses, and how the user is told.
struct Refusal {
    // Names the case in the trace of a failed check.
    const char* kind;
    QString header;
    QString typed;
    // Expects the message and also puts it away, so the steps after it can go on.
    std::function<void(Driver&)> told;
    bool locksTheRow = false; // the row may no longer be changed once the box is open
};

/// A way out of a cell, and what shows that it went on once the value was given up.
struct WayOut {
    const char* way;
    std::function<void(Driver&)> leave;
    std::function<void(Driver&, const RecordList&)> wentOn;
    // Closing a window asks in other words, so those ways out replace this default.
    QString question = "Продолжить без него?";
    /// What the user does next where leaving took them, such as a box that the click went to.
    std::function<void(Driver&)> then = [](Driver&) {};
};

// The two records made by the fixture serve all rounds of a test, and openList starts each round
// with a freshly opened journal.
class RefusedCells : public ScreenTest {
protected:
    RecordList& openList()
    {
        // An earlier round may have left the rows locked, and then the cell could not be edited in
        // this one.
        m_rowsLocked = false;
        // The first column is computed and has no database column behind it, so a click there
        // leaves the edited cell without touching another stored value.
        Columns columns{Column{[](const Row&) { return QString("·"); }, "Метка"}, Column{poruch::npor, "Номер"},
                        Column{poruch::sodpor, "Текст"}.checkedBy([](const Value& value) {
                            if (fromValue<QString>(value) == "занято")
                                throw Error("Такое содержание уже есть");
                        }),
                        Column{poruch::dpor, "Дата"}.sortedBy(Order(poruch::dpor))};
        RecordList& list = recordList(desk, from(poruch::table).orderedBy(poruch::npor), {}, columns);
        // The flag is read each time the list asks, so a test can lock the rows after a cell has
        // been opened.
        list.rows().lockRows([this](const Row&) { return m_rowsLocked; });
        user.run([&] {
            // Removes the journal of the round before, so that captions and headers are looked up
            // in the new one.
            desk.workspace.closeAll();
            openJournal(list,
                        {.filters = {list.yearBox(poruch::dpor, 2025),
                                     list.searchBox("Поиск", prefixMatch(poruch::sodpor)), list.allRecordsButton()}});
        });
        return list;
    }

    /// Opens the first row's cell, types over it and presses Enter, which the cell refuses.
    void typeRefused(const Refusal& refusal, const RecordList& list)
    {
        user.clickCell(0, refusal.header);
        // Kept for the Tab case, which has to show that the current cell is no longer this one.
        m_refusedAt = {list.currentIndex().row(), list.currentIndex().column()};
        user.press(Qt::Key_F2);
        // Set after F2 has opened the box, so the refusal comes when the value is written and not
        // when editing starts.
        m_rowsLocked = refusal.locksTheRow;
        user.type(refusal.header, refusal.typed);
        user.press(Qt::Key_Return);
        refusal.told(user);
    }

    // Reads the record from the database and not from the list, so a value that merely shows on
    // screen is not mistaken for a stored one.
    QStringList stored()
    {
        const Row row = db.row(poruch::table, first);
        return {row.text(poruch::npor), row.text(poruch::sodpor), row.text(poruch::dpor)};
    }

    /// Every kind of refusal that a cell meets. A busy file is none: it only puts the value off, kept.
    static std::vector<Refusal> refusals()
    {
        // Both helpers return a function that keeps just the pointer to its text. That holds
        // because they are given string literals, which live as long as the program.
        const auto notice = [](const char* text) { return [text](Driver& user) { user.expectNotice(text); }; };
        const auto message = [](const char* text) { return [text](Driver& user) { user.answer(text); }; };
        return {
            {"a date that is no date", "Дата", "32132024", notice("Неверная дата")},
            {"a number too large", "Номер", "99999999999", notice("Слишком большое число")},
            {"a rule of the column", "Текст", "занято", message("Такое содержание уже есть")},
            {"a row no longer to be changed", "Текст", "стало", message("нет права на изменение этой записи"), true},
        };
    }

    // The dates run against the numbers: record 1 has 20 January and record 2 has 10 January.
    // Sorting by date therefore swaps the rows, and the case of the sorting header can see that it
    // happened.
    const RowId first =
        db.insert(poruch::table, {{poruch::npor, 1}, {poruch::sodpor, "было"}, {poruch::dpor, Date(2025, 1, 20)}});
    const RowId second =
        db.insert(poruch::table, {{poruch::npor, 2}, {poruch::sodpor, "второе"}, {poruch::dpor, Date(2025, 1, 10)}});
    bool m_rowsLocked = false;
    std::pair<int, int> m_refusedAt; // the row and column of the cell
};

QString openCellText(const RecordList& list)
{
    // The current index has a widget just while its box is open. An empty result means no box, or
    // a box with no text, and the text is read as a property so that the kind of box does not
    // matter.
    const QWidget* box = list.indexWidget(list.currentIndex());
    return box ? box->property("text").toString() : QString();
}

TEST_F(RefusedCells, EveryWayOutOfACellAsksWhetherToGiveUpARefusedValue)
{
    const auto stillOnFirstRow = [](Driver&, const RecordList& list) { EXPECT_EQ(list.rows().currentIndex(), 0); };
    // Compares the record's id, so the check does not depend on the row's position.
    const auto onSecondRow = [this](Driver&, const RecordList& list) { EXPECT_EQ(list.rows().currentId(), second); };
    // The two filter cases need a further step after the answer. Down moves the year box off 2025,
    // and since both records are dated 2025 the list becomes empty. Typing "в" in the search box
    // keeps "второе" and drops "было".
    const std::vector<WayOut> ways{
        {"Esc", [](Driver& user) { user.press(Qt::Key_Escape); }, stillOnFirstRow},
        {"a click on another row", [](Driver& user) { user.clickCell(1, "Метка"); }, onSecondRow},
        {"a click on another cell of the row", [](Driver& user) { user.clickCell(0, "Метка"); },
         [](Driver&, const RecordList& list) {
             EXPECT_EQ(list.rows().currentIndex(), 0);
             EXPECT_EQ(list.currentIndex().column(), 0);
         }},
        {"an arrow key", [](Driver& user) { user.press(Qt::Key_Down); }, onSecondRow},
        {"Tab", [](Driver& user) { user.press(Qt::Key_Tab); },
         [this](Driver&, const RecordList& list) {
             // Where Tab lands is left open; it must merely be a cell other than the refused one.
             EXPECT_NE(std::pair(list.currentIndex().row(), list.currentIndex().column()), m_refusedAt);
         }},
        {"a button of the journal", [](Driver& user) { user.click("Все записи"); }, stillOnFirstRow},
        {"a header that sorts", [](Driver& user) { user.clickHeader("Дата"); },
         [](Driver& user, const RecordList&) { EXPECT_EQ(user.column("Текст"), QStringList({"второе", "было"})); }},
        {"a click in a filter's box", [](Driver& user) { user.click("Год"); },
         [](Driver& user, const RecordList&) { EXPECT_EQ(user.column("Текст"), QStringList()); },
         "Продолжить без него?", [](Driver& user) { user.press(Qt::Key_Down); }},
        {"a click in the search box", [](Driver& user) { user.click("Поиск"); },
         [](Driver& user, const RecordList&) { EXPECT_EQ(user.column("Текст"), QStringList({"второе"})); },
         "Продолжить без него?", [](Driver& user) { user.type("Поиск", "в"); }},
        {"leaving the journal", [](Driver& user) { user.click("Выход"); },
         [](Driver& user, const RecordList&) { EXPECT_FALSE(user.sees("Все записи")); }, "Закрыть окно без него?"},
    };
    // Four refusals with ten ways out make 40 rounds, each with its own journal.
    for (const Refusal& refusal : refusals()) {
        for (const WayOut& way : ways) {
            SCOPED_TRACE(std::string(refusal.kind) + ", " + way.way);
            // Taken before the journal opens, to be compared once the value has been given up.
            const QStringList before = stored();
            RecordList& list = openList();
            const auto steps = [&] {
                // The message is put away inside this call. If it were shown a second time, the
                // answer to the question below would meet the wrong box.
                typeRefused(refusal, list);
                // Tried once more, and refused as before, only the question comes; the user keeps the value.
                way.leave(user);
                user.answer(way.question, "Нет");
                EXPECT_EQ(user.text(refusal.header), refusal.typed);
                // Keeping the value also means that the click or key did not move the list to
                // another record.
                EXPECT_EQ(list.rows().currentId(), first);
                EXPECT_EQ(list.window()->focusWidget(), list.indexWidget(list.currentIndex())) << "back in the cell";

                // The same way out is taken again, since the first attempt was called off by
                // "Нет".
                way.leave(user);
                user.answer(way.question, "Да");
                // Comes after "Да", because the control that was clicked gets its turn once the
                // cell has been left.
                way.then(user);
            };
            steps();
            EXPECT_EQ(stored(), before);
            way.wentOn(user, list);
            // The caption is gone once the journal has been closed, and the list must not be used
            // after that.
            if (user.sees("Все записи")) { // the cell shows the stored value again
                EXPECT_NE(openCellText(list), refusal.typed);
                EXPECT_FALSE(user.column(refusal.header).contains(refusal.typed));
            }
        }
    }
}

// Esc pressed at once, before the cell is left, tells the refusal and asks in one go, as a click elsewhere does.
TEST_F(RefusedCells, EscAtOnceTellsTheRefusalAndAsks)
{
    for (const Refusal& refusal : refusals()) {
        SCOPED_TRACE(refusal.kind);
        const QStringList before = stored();
        RecordList& list = openList();
        const auto steps = [&] {
            user.clickCell(0, refusal.header);
            user.press(Qt::Key_F2);
            m_rowsLocked = refusal.locksTheRow;
            user.type(refusal.header, refusal.typed);
            // No Enter came before, so Esc is the first thing to have the value checked. The
            // message and the question then follow each other without another key.
            user.press(Qt::Key_Escape);
            refusal.told(user);
            user.answer("Продолжить без него?", "Нет");
            EXPECT_EQ(user.text(refusal.header), refusal.typed);
            EXPECT_EQ(list.window()->focusWidget(), list.indexWidget(list.currentIndex())) << "back in the cell";
            user.press(Qt::Key_Escape); // told already, only asked
            user.answer("Продолжить без него?", "Да");
        };
        steps();
        EXPECT_EQ(stored(), before);
        // Giving the value up closes the box; going back to the old text inside an open box would
        // not be enough.
        EXPECT_EQ(openCellText(list), QString()) << "the cell is left";
        EXPECT_FALSE(user.column(refusal.header).contains(refusal.typed));
    }
}

// The card's arrows are buttons, so the same holds for a box of the card and for a cell of a list in it.
TEST_F(RefusedCells, ACardsArrowsAskForARefusedBoxOrCellAndStepOnOnlyIfItIsGivenUp)
{
    // The parent deletes the selection, so the plain new needs no delete. It outlives the cards,
    // which are made anew in each round.
    auto& records = *new Selection(db, poruch::table);
    records.setParent(window.get());
    // The two cases type into different controls but share the steps that follow; the caption
    // tells which text to read back.
    const struct {
        const char* place;
        std::function<void(Driver&)> typeRefused;
        QString caption;
    } places[] = {
        {"a box", [](Driver& user) { user.fill("Дата", "32.01.2025"); }, "Дата"},
        {"a cell", [](Driver& user) { user.typeCell(0, "Дата строки", "32132024"); }, "Дата строки"},
    };
    for (const auto& [place, typeRefused, caption] : places) {
        SCOPED_TRACE(place);
        // The round before ended on the second record, so the selection goes back to the first.
        records.moveTo(0);
        user.run([&] {
            // The card is local to this step and exists as long as its run call has not returned.
            Card card(desk, records, "card", "Карточка");
            RecordList& lines =
                recordList(desk, poruch::table, {}, {{poruch::sodpor, "Строка"}, {poruch::dpor, "Дата строки"}});
            card.setContent(VBox{Form{{card.field(poruch::npor, "Номер").locked()}, {card.field(poruch::dpor, "Дата")}},
                                 Item(lines)},
                            {card.stepButtons(), card.exitButton()});
            card.run();
        });
        typeRefused(user);
        user.expectNotice("Неверная дата");
        // Read from the control itself, since the table of cases does not hold the typed text on
        // its own.
        const QString refused = user.text(caption);
        user.click("Следующая запись");
        user.answer("Продолжить без него?", "Нет");
        // The box with the number shows which record the card is on: 1 while the value is kept, 2
        // after it is given up.
        EXPECT_EQ(user.text("Номер"), "1");
        EXPECT_EQ(user.text(caption), refused);
        user.click("Следующая запись");
        user.answer("Продолжить без него?", "Да");
        EXPECT_EQ(user.text("Номер"), "2");
        // Stepping on must not save the refused text on the way, so the first record still has its
        // own date.
        EXPECT_EQ(db.row(poruch::table, first)[poruch::dpor], Date(2025, 1, 20));
        user.click("Выход");
    }
}

// Where one list follows another's current row, a click on the other moves the rows under the open cell.
TEST_F(RefusedCells, AClickOnAnotherListOfTheWindowAsksToo)
{
    // The lists show the same table but are not tied to each other. That is why both dates are
    // still listed after the second row of the other list becomes current.
    RecordList& owners = recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}});
    RecordList& lines = recordList(desk, poruch::table, {}, {{poruch::dpor, "Дата строки"}});
    user.run([&] {
        auto& window = *new Dialog("two", "Два списка");
        window.setContent(HBox{Item(owners), Item(lines)});
        window.showModeless();
    });
    user.typeCell(0, "Дата строки", "32132024");
    user.expectNotice("Неверная дата");
    user.clickCell(1, "Текст");
    user.answer("Продолжить без него?", "Нет");
    // The click that raised the question has not taken effect yet, so the other list stays on its
    // first row.
    EXPECT_EQ(owners.rows().currentIndex(), 0);
    EXPECT_EQ(user.text("Дата строки"), "32132024");
    user.clickCell(1, "Текст");
    user.answer("Продолжить без него?", "Да");
    EXPECT_EQ(owners.rows().currentIndex(), 1);
    // Both stored dates show again, without the refused text.
    EXPECT_EQ(user.column("Дата строки"), QStringList({"20.01.2025", "10.01.2025"}));
    user.closeWindow();
}

// The picker replaces what is typed, so a gesture that opens it from a refused cell asks first, as a button does.
TEST_F(RefusedCells, APickersGestureOnARefusedCellAsksBeforeThePickerOpens)
{
    // The picker does nothing but count its calls, which shows whether it opened and how often.
    int picked = 0;
    RecordList& list =
        recordList(desk, poruch::table, {},
                   {{poruch::sodpor, "Текст"}, Column{poruch::dpor, "Дата"}.pickedBy([&](Selection&) { ++picked; })});
    user.run([&] { openJournal(list, {}); });
    const struct {
        const char* gesture;
        std::function<void(Driver&)> make;
    } gestures[] = {
        {"F4", [](Driver& user) { user.press(Qt::Key_F4); }},
        {"a double click in the box", [](Driver& user) { user.doubleClick("Дата"); }},
    };
    for (const auto& [gesture, make] : gestures) {
        SCOPED_TRACE(gesture);
        // The count starts again for each gesture, otherwise the second one would begin at 1.
        picked = 0;
        user.typeCell(0, "Дата", "32132024");
        user.expectNotice("Неверная дата");
        make(user);
        user.answer("Продолжить без него?", "Нет");
        // Still 0 after "Нет", so the question came before the picker and stopped it.
        EXPECT_EQ(picked, 0);
        EXPECT_EQ(user.text("Дата"), "32132024");
        make(user);
        user.answer("Продолжить без него?", "Да");
        EXPECT_EQ(picked, 1);
        // The picker in this test sets no value, so the stored date has to be unchanged.
        EXPECT_EQ(db.row(poruch::table, first)[poruch::dpor], Date(2025, 1, 20));
    }
}

// Nothing refused is left on a page out of sight: turned away from, a refused cell or box brings its page back to ask,
// the refusal told once; kept, the value has the keyboard on its page, and so after the window's way out.
TEST_F(RefusedCells, AnotherTabAsksForARefusedCellOrBoxOnThePageLeft)
{
    const auto notice = [](const char* text) { return [text](Driver& user) { user.expectNotice(text); }; };
    const auto message = [](const char* text) { return [text](Driver& user) { user.answer(text); }; };
    // Fits the typing into a cell of the first row to the shape shared with the box cases, so one
    // loop can run them all.
    const auto typeCell = [](Driver& user, const QString& header, const QString& text) {
        user.typeCell(0, header, text);
    };
    // Enter ends the typing, after which the keyboard is still in the box.
    const auto typeAndEnter = [](Driver& user, const QString& caption, const QString& text) {
        user.type(caption, text);
        user.press(Qt::Key_Return);
    };
    const auto fill = [](Driver& user, const QString& caption, const QString& text) { user.fill(caption, text); };
    // Unlike fill, this leaves the typing unfinished, so the value is first checked when the page
    // is turned.
    const auto type = [](Driver& user, const QString& caption, const QString& text) { user.type(caption, text); };
    // Each case says where the value is typed, how, and at which moment the refusal is expected.
    const struct {
        const char* place;
        QString caption;
        QString typed;
        /// Types the value and ends the typing, in a cell by Enter.
        std::function<void(Driver&, const QString&, const QString&)> type;
        std::function<void(Driver&)> told;
        bool toldAtTheTurn = false; // the typing is not ended before the page is turned
        bool keysTurn = true; // an open cell takes Ctrl+Tab for Tab, a way out of the cell of its own
    } places[] = {
        {"a cell", "Дата", "32132024", typeCell, notice("Неверная дата"), false, false},
        {"a box that keeps the keyboard", "Срок", "32.01.2025", typeAndEnter, notice("Неверная дата")},
        {"a box left for another", "Срок", "32.01.2025", fill, notice("Неверная дата")},
        {"a box whose write is refused", "Содержание", "занято", typeAndEnter, message("Такое содержание уже есть")},
        {"a box refused as the page turns", "Содержание", "занято", type, message("Такое содержание уже есть"), true},
        {"a date refused as the page turns", "Срок", "32.01.2025", type, notice("Неверная дата"), true},
    };
    const struct {
        const char* way;
        std::function<void(Driver&)> turn;
        // Tells which of the two nested tab widgets the action turns.
        bool outer;
    } turns[] = {
        {"a click on another page's tab", [](Driver& user) { user.click("Прочее"); }, true},
        {"Ctrl+Tab to the next page within the page",
         [](Driver& user) { user.press(Qt::Key_Tab, Qt::ControlModifier); }, false},
    };
    // Six places with two ways of turning, less the one pair that is skipped, give 11 rounds.
    for (const auto& place : places) {
        for (const auto& turn : turns) {
            // Ctrl+Tab in an open cell moves within the list and turns no page, so the checks
            // below would not apply.
            if (!place.keysTurn && !turn.outer)
                continue;
            SCOPED_TRACE(std::string(place.place) + ", " + turn.way);
            RecordList& lines =
                recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}, {poruch::dpor, "Дата"}});
            QTabWidget* outer = nullptr;
            QTabWidget* inner = nullptr;
            user.run([&] {
                auto& window = *new Dialog("pages", "Страницы");
                // The writer throws to act as a write that fails. The writer of the date box
                // accepts whatever reaches it, so a refusal there comes from the text being no
                // date.
                Editor& content = input("Содержание").writtenBy([](const Value& value) {
                    if (fromValue<QString>(value) == "занято")
                        throw Error("Такое содержание уже есть");
                });
                // The refused controls lie on the first inner page, and that lies on the first
                // outer page. Turning either widget therefore hides them.
                const Tabs within{
                    {{"Даты", VBox{Item(lines), Form{{input<Date>("Срок").writtenBy([](const Value&) {})}, {content}}}},
                     {"Ещё", Item(input("Другое"))}}};
                const Tabs pages{{{"Строки", within}, {"Прочее", Item(input("Примечание"))}}};
                // The widgets are kept so that their current page can be asked for once the window
                // is shown.
                outer = qobject_cast<QTabWidget*>(pages.widget());
                inner = qobject_cast<QTabWidget*>(within.widget());
                window.setContent(pages, {window.closeButton()});
                window.showModeless();
            });
            QTabWidget* turned = turn.outer ? outer : inner;
            // Run after each "Нет": the page with the value must be in front, its text untouched,
            // and the keyboard in a control marked as refused.
            const auto refusedHasTheKeyboard = [&] {
                EXPECT_EQ(turned->currentIndex(), 0);
                EXPECT_EQ(user.text(place.caption), place.typed) << "in sight";
                const QWidget* focus = outer->window()->focusWidget();
                EXPECT_TRUE(focus && focus->property("refused").toBool()) << "back in it";
            };
            place.type(user, place.caption, place.typed);
            // The message comes before the turn if the typing was already ended, and after it if
            // the turn ended the typing. Waiting at the wrong moment would find no message.
            if (!place.toldAtTheTurn)
                place.told(user);
            turn.turn(user);
            if (place.toldAtTheTurn)
                place.told(user);
            user.answer("Продолжить без него?", "Нет");
            refusedHasTheKeyboard();
            // The way out of the window asks its own question about the same value, and "Нет" has
            // to bring back the same state.
            user.click("Выход");
            user.answer("Закрыть окно без него?", "Нет");
            refusedHasTheKeyboard();
            // Third attempt to leave, and the message is not repeated; just the question appears.
            turn.turn(user);
            user.answer("Продолжить без него?", "Да");
            EXPECT_EQ(turned->currentIndex(), 1);
            EXPECT_EQ(db.row(poruch::table, first)[poruch::dpor], Date(2025, 1, 20));
            // Nothing refused is left, so the window closes without asking.
            user.click("Выход");
            EXPECT_NE(user.screenName(), "pages");
        }
    }
}

// Repeats the checks for a child list in a window of its own, with courses that belong to record
// 7.
class RefusedChildCells : public ScreenTest {
protected:
    // The number is also the day of the month, so course 1 starts on 01.03.2024 and course 2 on
    // 02.03.2024. It has to stay between 1 and 31.
    void addCourse(int number, const QString& course)
    {
        db.insert(povkv::table, {{povkv::detail.nn, 7},
                                 {povkv::detail.nn1, number},
                                 {povkv::svedpov, course},
                                 {povkv::sdat, Date(2024, 3, number)}});
    }
    // Reads the start dates from the database in the order of nn1, so a date written by mistake
    // shows up at the place of its course.
    QStringList starts() const
    {
        QStringList found;
        for (const Row& row : db.rows(rowsWith(povkv::detail.nn, 7).orderedBy(povkv::detail.nn1)))
            found += row.text(povkv::sdat);
        return found;
    }
    void openCourses()
    {
        // The link to the owner supplies the rows and the values of a new one; the caption,
        // columns and button are added here.
        ChildList list = ownedBy(povkv::detail, 7, {});
        list.name = "courses";
        list.title = "Повышение квалификации";
        list.columns = {Column{povkv::detail.nn1, "№"}, Column{povkv::svedpov, "Курс"}, Column{povkv::sdat, "Начало"}};
        list.addCaption = "Добавить";
        user.run([&] { openChildList(desk, list); });
    }
};

TEST_F(RefusedChildCells, EveryWayOutOfTheListsCellAsksWhetherToGiveUpARefusedValue)
{
    addCourse(1, "Охрана труда");
    addCourse(2, "Делопроизводство");
    const QStringList before = starts();
    const auto stillOpen = [](Driver& user) { EXPECT_EQ(user.screenName(), "courses"); };
    const auto closed = [](Driver& user) { EXPECT_NE(user.screenName(), "courses"); };
    const struct {
        const char* way;
        std::function<void(Driver&)> leave;
        std::function<void(Driver&)> wentOn;
        QString question = "Продолжить без него?";
    } ways[] = {
        {"Esc", [](Driver& user) { user.press(Qt::Key_Escape); }, stillOpen},
        {"a click on another row", [](Driver& user) { user.clickCell(1, "Курс"); },
         [](Driver& user) { EXPECT_EQ(user.current("Курс"), "Делопроизводство"); }},
        {"a button of the frame", [](Driver& user) { user.click("Добавить"); },
         [](Driver& user) { EXPECT_EQ(user.column("Курс").size(), 3); }},
        {"its way out", [](Driver& user) { user.click("Выход"); }, closed, "Закрыть окно без него?"},
        {"the close box", [](Driver& user) { user.closeWindow(); }, closed, "Закрыть окно без него?"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        openCourses();
        user.typeCell(0, "Начало", "32132024");
        user.expectNotice("Неверная дата");
        way.leave(user);
        // The first attempt is called off, which must leave both the window and the typed text as
        // they were.
        user.answer(way.question, "Нет");
        EXPECT_EQ(user.text("Начало"), "32132024");
        way.leave(user);
        user.answer(way.question, "Да");
        way.wentOn(user);
        // The frame's button adds a third row, and the database is shared by the rounds, so just
        // the first two dates are compared.
        EXPECT_EQ(starts().mid(0, 2), before);
        // Some ways close the list themselves. Where it is still open, it is closed here so that
        // the next round starts with a new one.
        if (user.screenName() == "courses") {
            EXPECT_FALSE(user.sees("Начало")); // no box is left open
            user.click("Выход");
        }
    }
}

TEST_F(RefusedChildCells, ANewRowWhoseFirstValueIsRefusedAndGivenUpLeavesNoRow)
{
    addCourse(1, "Охрана труда");
    // Counts in the database, where a row could remain even if the list no longer showed it.
    const auto rows = [this] { return db.count(rowsWith(povkv::detail.nn, 7)); };
    const struct {
        const char* way;
        std::function<void(Driver&)> leave;
        QString question;
        // One course is stored and the adding makes two. Giving up the new row's first value takes
        // it back to one, and the frame's button then adds another, which makes two.
        int rowsLeft; // the frame's button adds another as it goes on
    } ways[] = {
        {"Esc", [](Driver& user) { user.press(Qt::Key_Escape); }, "Продолжить без него?", 1},
        {"a click on another row", [](Driver& user) { user.clickCell(0, "Курс"); }, "Продолжить без него?", 1},
        {"a button of the frame", [](Driver& user) { user.click("Добавить"); }, "Продолжить без него?", 2},
        {"its way out", [](Driver& user) { user.click("Выход"); }, "Закрыть окно без него?", 1},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        openCourses();
        user.click("Добавить");
        user.typeCell(1, "Начало", "32132024");
        user.expectNotice("Неверная дата");
        way.leave(user);
        user.answer(way.question, "Да");
        EXPECT_EQ(rows(), way.rowsLeft);
        if (user.screenName() == "courses") {
            // The list on screen must agree with the count in the database.
            EXPECT_EQ(user.column("Курс").size(), way.rowsLeft);
            user.click("Выход");
        }
        // The button case leaves a second row. Without this, a later case would start with two
        // rows and its count would be wrong.
        db.removeAll(rowsWith(povkv::detail.nn1, 2));
    }

    // A new row that holds something typed stays, as one left without typing does.
    openCourses();
    user.click("Добавить");
    // This value is accepted, so the row is no longer empty when the date after it is refused.
    user.typeCell(1, "Курс", "Делопроизводство");
    user.typeCell(1, "Начало", "32132024");
    user.expectNotice("Неверная дата");
    user.press(Qt::Key_Escape);
    user.answer("Продолжить без него?", "Да");
    user.click("Добавить");
    user.click("Выход");
    // The first course, the row that kept its name, and the last row, added and left untouched,
    // make three.
    EXPECT_EQ(rows(), 3);
}

} // namespace
} // namespace tarvel
