/*
 * Drives the incoming journal through its screen and compares the numbers shown, or the stored
 * row, with what is expected. The first fixture covers filters, searches and sorting: a test adds
 * rows, opens the journal, operates the boxes and reads the number column. The second covers what
 * a double click on a cell does and how an employee's name is put together. Database and desk are
 * prepared before the journal opens, and the period and type chosen on one page carry over to its
 * neighbours.
 */
#include "core/text.h"
#include "correspondence/correspondence.h"
#include "correspondence/incoming.h"
#include "correspondence/pickers.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/settings.h"
#include "support/screen_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

#include <QAbstractButton>

namespace tarvel::correspondence {
namespace {

using namespace vx;

// Rows added here belong to organisation 1, the one set in the desk's settings, and the incoming
// numbering is "A-" before and "/B" after the counter, so "A-42/B" reads as 42.
class IncomingFilters : public ScreenTest {
protected:
    IncomingFilters()
    {
        desk.settings.basaooo = 1;
        db.updateFirst({{rekv::nn, 1}, {rekv::pre1, "A-"}, {rekv::pos1, "/B"}});
    }

    void add(const QString& number, Date date, const Values& more = {})
    {
        // The growing key keeps rows distinct and gives their order of entry. The journal shows
        // the newest first, so the row added last heads the list that shown() returns.
        db.insert(table, Values{{nom, ++m_key}, {nmestonah, number}, {org, 1}, {datt, date}} + more);
    }
    void open()
    {
        user.run([&] { v(desk); });
    }
    /// The numbers shown, in the journal's order, newest first.
    QString shown() const { return user.column("№ Входящего").join(" "); }
    // Without a text the text box is left as the dialog opens it. That suits a criterion that
    // needs none, such as "На контроле", and also tests an empty text for one that does.
    void search(const QString& field, const QString& text = {})
    {
        user.click("ПОИСК");
        user.choose("Поиск по", field);
        if (!text.isEmpty())
            user.type("Текст поиска", text);
        user.click("Поиск");
    }

private:
    int m_key = 0;
};

TEST_F(IncomingFilters, TheMonthStaysWhenTheYearChanges)
{
    add("A-1/B", Date(2023, 7, 5));
    add("A-2/B", Date(2024, 7, 5));
    add("A-3/B", Date(2024, 10, 5));
    add("A-4/B", Date(2024, 1, 5));
    // A row without a date matches no year or month; it comes back only with "Все записи".
    add("A-5/B", {});
    open();
    user.fill("Год", "2024");
    user.choose("Месяц", "январь");
    EXPECT_EQ(shown(), "A-4/B"); // not October to December
    user.choose("Месяц", "июль");
    EXPECT_EQ(shown(), "A-2/B");
    // Only the year is touched: July stays chosen, and 5 July 2023 fits both.
    user.fill("Год", "2023");
    EXPECT_EQ(shown(), "A-1/B");
    user.click("Все записи");
    EXPECT_EQ(shown(), "A-5/B A-4/B A-3/B A-2/B A-1/B");
}

/// A year is chosen once it is typed whole, as Enter or leaving the box ends the typing, never figure by figure; a text
/// that is no year within the box's range is refused with words and chooses nothing. A step with the arrows chooses at
/// once. Enter and a step hand the keyboard to the grid, as a month does; Tab takes it where it goes.
TEST_F(IncomingFilters, AYearIsChosenOnlyOnceTypedWholeAndReadable)
{
    add("A-1/B", Date(2024, 7, 5));
    add("A-2/B", Date(2025, 7, 5));
    // Typing 2024 begins with the figure 2. If the first figure already chose a year, this row of
    // July of the year 2 would appear in the list.
    add("A-3/B", Date(2, 7, 5));
    user.run([&] { vp(desk); });
    user.choose("Месяц", "июль");
    // With no focus widget the cast yields null as well, so the answer is then false.
    const auto inGrid = [] { return qobject_cast<QTableView*>(QApplication::focusWidget()) != nullptr; };
    const struct {
        QString typed;
        Qt::Key end;
        QString shown; // empty where the list stays as it was
        QString refusal;
    } cases[] = {
        {"2024", Qt::Key_Return, "A-1/B", {}},
        {"2024", Qt::Key_Tab, "A-1/B", {}},
        {"1о25", Qt::Key_Return, {}, "Введите целое число"},
        {"1о25", Qt::Key_Tab, {}, "Введите целое число"},
        {"99999", Qt::Key_Return, {}, "Введите число от 0 до 2901"},
    };
    for (const auto& [typed, end, expected, refusal] : cases) {
        const std::string name = (typed + (end == Qt::Key_Return ? " Enter" : " Tab")).toStdString();
        // Every case starts from 2025, where the list holds A-2/B alone. A year taken too early,
        // or a refused one taken after all, would therefore change the list.
        user.fill("Год", "2025");
        const QString before = shown();
        user.type("Год", "");
        for (const QChar figure : typed) {
            // The figures go one at a time to the focused widget, so the list can be read after
            // each. The event carries its character as text with key code 0, which serves letters
            // and digits alike. sendEvent() delivers at once and does not take ownership, so the
            // event may live on the stack.
            user.run([figure] {
                QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(figure));
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            });
            EXPECT_EQ(shown(), before) << name << ": chosen at «" << QString(figure).toStdString() << "»";
        }
        user.press(end);
        if (refusal.isEmpty()) {
            EXPECT_EQ(shown(), expected) << name;
            EXPECT_EQ(inGrid(), end == Qt::Key_Return) << name;
        } else {
            // A refusal leaves both sides alone: the list keeps the year 2025, and the box keeps
            // the text as typed so that it can be corrected.
            user.expectNotice(refusal);
            EXPECT_EQ(shown(), before) << name;
            EXPECT_EQ(user.text("Год"), typed) << name;
        }
    }
    // The year in force is still 2025, as the last case was refused. A step from it would give
    // 2026, so the result 2025 shows that the unfinished 2024 is read first and then raised by
    // one.
    user.type("Год", "2024");
    user.press(Qt::Key_Up); // from the year typed
    EXPECT_EQ(shown(), "A-2/B");
    EXPECT_EQ(user.text("Год"), "2025");
    EXPECT_TRUE(inGrid());
}

TEST_F(IncomingFilters, TheTypeIsMatchedWholeWithItsLetterCase)
{
    db.insert(tipdoc::table, {{tipdoc::ntip1, "1"}, {tipdoc::tipdoc1, "Письмо"}});
    db.insert(tipdoc::table, {{tipdoc::ntip1, "2"}, {tipdoc::tipdoc1, "Акт"}});
    // Blanks around the stored type are ignored, so this row matches "Письмо". The next one
    // differs in its first letter's case and the third goes on after the word, so neither does.
    add("A-1/B", Date(2024, 1, 1), {{tip, " Письмо "}});
    add("A-2/B", Date(2024, 1, 2), {{tip, "письмо"}});
    add("A-3/B", Date(2024, 1, 3), {{tip, "Письмо заказное"}});
    open();
    user.choose("Тип Док.", "Письмо");
    EXPECT_EQ(shown(), "A-1/B");
    user.choose("Тип Док.", "Акт");
    EXPECT_EQ(shown(), "");
}

// The three pages share one period and one type: what another page chose is this page's filter when it is back.
TEST_F(IncomingFilters, APeriodOrATypeChosenOnAnotherPageHoldsHereOnReturn)
{
    db.insert(tipdoc::table, {{tipdoc::ntip1, "1"}, {tipdoc::tipdoc1, "Письмо"}});
    db.insert(tipdoc::table, {{tipdoc::ntip1, "2"}, {tipdoc::tipdoc1, "Акт"}});
    add("A-1/B", Date(2023, 1, 5), {{tip, "Акт"}});
    add("A-2/B", Date(2024, 1, 5), {{tip, "Письмо"}});
    add("A-3/B", Date(2024, 2, 5), {{tip, "Акт"}});
    user.run([&] { vp(desk); });
    user.fill("Год", "2024");
    user.choose("Месяц", "январь");
    ASSERT_EQ(shown(), "A-2/B");
    user.click("Исходящие");
    // Only the year changes on the outgoing page. January, chosen on the incoming one, still
    // holds, so the return shows January 2023, which is A-1/B.
    user.fill("Год", "2023");
    user.click("Входящие");
    EXPECT_EQ(shown(), "A-1/B");
    EXPECT_EQ(user.text("Год"), "2023");

    // Choosing a type replaces the period instead of narrowing it: A-2/B is of 2024 although the
    // year stood at 2023, and the two "Акт" rows found below are of different years.
    user.choose("Тип Док.", "Письмо");
    ASSERT_EQ(shown(), "A-2/B");
    user.click("Внутренние");
    user.choose("Тип Док.", "Акт");
    user.click("Входящие");
    EXPECT_EQ(shown(), "A-3/B A-1/B");
    EXPECT_TRUE(user.text("Тип Док.").startsWith("Акт")) << user.text("Тип Док.").toStdString();

    // A page under another filter keeps it.
    user.click("Все записи");
    // "Все записи" counts as a filter of its own. Neither the type nor the year chosen next door
    // narrows the incoming list on return.
    user.click("Исходящие");
    user.choose("Тип Док.", "Письмо");
    user.fill("Год", "2024");
    user.click("Входящие");
    EXPECT_EQ(shown(), "A-3/B A-2/B A-1/B");
}

TEST_F(IncomingFilters, APageReopenedUnderThePeriodFollowsAPeriodChosenMeanwhile)
{
    db.insert(is::table, {{is::nomis, 1}, {is::nmestonah, "И-1"}, {is::org, 1}, {is::datt, Date(2023, 1, 5)}});
    db.insert(is::table, {{is::nomis, 2}, {is::nmestonah, "И-2"}, {is::org, 1}, {is::datt, Date(2024, 1, 5)}});
    open();
    user.click("Исходящие");
    user.fill("Год", "2024");
    user.choose("Месяц", "январь");
    // The outgoing page is closed while filtered by January 2024. It reopens under that period, so
    // the first check finds И-2.
    user.click("Выход");
    user.run([&] { vp(desk); });
    user.click("Исходящие");
    ASSERT_EQ(user.column("№ Исходящего"), QStringList{"И-2"});
    user.click("Внутренние");
    // The year chosen on the internal page reaches the reopened outgoing page when that comes to
    // the front again, and January is kept: И-1 is of January 2023.
    user.fill("Год", "2023");
    user.click("Исходящие");
    EXPECT_EQ(user.column("№ Исходящего"), QStringList{"И-1"});
}

TEST_F(IncomingFilters, SearchesFindByTheirFieldsAndAnEscapedOneChangesNothing)
{
    add("A-1/B", Date(2024, 3, 1), {{otpr, "ООО Ромашка"}, {datish, Date(2024, 2, 20)}});
    add("A-2/B", Date(2024, 3, 2), {{otpr, "АО Лютик"}, {datish, Date(2024, 1, 10)}, {ktr, true}});
    add("A-3/B", Date(2024, 3, 3), {{pol, "Ромашкин"}});
    open();
    // Letter case does not matter here, and only the sender is looked at: A-3/B has a similar name
    // as its recipient and stays out.
    search("Отправитель", "ромаш");
    EXPECT_EQ(shown(), "A-1/B");
    // A new search starts from the whole journal. Within the previous result, A-1/B alone, nothing
    // is on control and the list would be empty.
    search("На контроле");
    EXPECT_EQ(shown(), "A-2/B");
    user.click("Все записи");
    EXPECT_EQ(shown(), "A-3/B A-2/B A-1/B");
    EXPECT_EQ(user.current("№ Входящего"), "A-2/B") << "the document found stays current among all";
    search("Отправитель");
    EXPECT_EQ(shown(), ""); // an empty text is contained in nothing

    user.click("Все записи");
    user.click("ПОИСК");
    user.choose("Поиск по", "Получатель");
    user.type("Текст поиска", "ромаш");
    // Had the search run, it would have left A-3/B alone, the one row with such a recipient. Three
    // rows show that Escape dropped it.
    user.press(Qt::Key_Escape);
    EXPECT_EQ(shown(), "A-3/B A-2/B A-1/B");
}

TEST_F(IncomingFilters, ADateSearchTakesItsOwnFieldBetweenBothBounds)
{
    // The dates are crossed on purpose: 20.02.2024 is the outgoing date of A-1/B but the
    // registration date of A-2/B. A search in the wrong field would return the other row.
    add("A-1/B", Date(2024, 3, 1), {{datish, Date(2024, 2, 20)}});
    add("A-2/B", Date(2024, 2, 20), {{datish, Date(2024, 1, 10)}});
    open();
    user.click("ПОИСК");
    user.choose("Поиск по", "Дата исходящего");
    // The dialog grows to the boxes that the choice shows, its picker buttons too.
    const QWidget& dialog = user.screen();
    // findChildren() also returns buttons of boxes that the present choice hides; isVisibleTo()
    // passes over those.
    for (const QWidget* shown : dialog.findChildren<QAbstractButton*>())
        if (shown->isVisibleTo(&dialog)) {
            // A button may sit inside a nested widget, so its corner is first translated into the
            // dialog's coordinates; its own geometry is relative to its direct parent.
            EXPECT_TRUE(dialog.rect().contains(QRect(shown->mapTo(&dialog, QPoint()), shown->size())))
                << shown->toolTip().toStdString();
        }
    // The same day in both boxes still finds A-1/B, so both bounds are inclusive.
    user.type("с даты", "20.02.2024");
    user.type("по дату", "20.02.2024");
    user.click("Поиск");
    EXPECT_EQ(shown(), "A-1/B");
}

TEST_F(IncomingFilters, TheNumberIntervalReadsTheCounterBetweenPrefixAndSuffix)
{
    add("A-41/B", Date(2024, 3, 1));
    add("A-42/B", Date(2024, 3, 2));
    add("A-43/B", Date(2023, 3, 3)); // another year
    add("XYZ-42/B", Date(2024, 3, 4)); // another prefix: read wrongly
    // With two characters cut at each end nothing is left of "A-7", which reads as 0. "XYZ-42/B"
    // leaves "Z-42", also 0, so both miss the interval from 42 to 50.
    add("A-7", Date(2024, 3, 5));
    open();
    user.click("ПОИСК");
    user.choose("Поиск по", "Интервал номеров");
    user.type("с номера", "42");
    user.type("по номер", "50");
    user.type("за год", "2024");
    user.click("Поиск");
    EXPECT_EQ(shown(), "A-42/B");
}

TEST_F(IncomingFilters, ANumberWithoutPrefixOrSuffixSortsByItsValue)
{
    const struct {
        Numbering numbering;
        // Without prefix and suffix the counter decides: x is 0, then 2, then 10 twice, where the
        // text puts "10" before "10а" although "10а" was entered first. With a prefix the column
        // sorts as plain text, so "10" comes before "2".
        QStringList sorted;
    } cases[] = {{{}, {"x", "2", "10", "10а"}}, {{.prefix = "A-"}, {"10", "10а", "2", "x"}}};
    for (const char* number : {"10а", "x", "10", "2"})
        add(number, Date(2024, 1, 1)); // a number without a counter is read as 0
    for (const auto& [numbering, sorted] : cases) {
        const Column number = incomingColumns(nullptr, numbering).front();
        // The order is optional; the test must stop here if it is absent, because the loop below
        // dereferences it.
        ASSERT_TRUE(number.order);
        QStringList found;
        for (const Row& row : db.rows(from(table).orderedBy(*number.order)))
            found += row.text(nmestonah);
        EXPECT_EQ(found, sorted);
    }
}

} // namespace
} // namespace tarvel::correspondence

namespace tarvel::correspondence {
namespace {

using namespace vx;

// Offers one document whose medium is "Факс" and a directory with a single other medium, code 7,
// so a pick has one possible outcome and differs from what was stored.
class IncomingCells : public ScreenTest {
protected:
    IncomingCells()
    {
        desk.settings.basaooo = 1;
        db.insert(sptnos::table, {{sptnos::nn, 7}, {sptnos::namm, "Электронная почта"}});
        document = db.insert(table, {{nom, 1}, {nmestonah, "1"}, {org, 1}, {nosit, "Факс"}});
    }
    // Kept so that a test can read the row again from the database after the screen has written to
    // it.
    RowId document = 0;
};

TEST_F(IncomingCells, APickedMediumWritesItsCodeAsText)
{
    user.run([&] { v(desk); });
    user.doubleClickCell(0, "Носитель");
    EXPECT_EQ(user.screenName(), "sptnos");
    // Takes the directory's current row. Its number 7 is stored in the document as the text "7",
    // and the name replaces "Факс".
    user.click("Ввод");
    const Row picked = db.first(from(table).withId(document));
    EXPECT_EQ(picked.text(nnosit), "7");
    EXPECT_EQ(picked.text(nosit), "Электронная почта");
}

TEST_F(IncomingCells, WithoutTheRightToEditNoDirectoryOpensAndTheCardOnlyShows)
{
    // The right is set before the journal opens. The journal itself remains open to the user; only
    // changes are barred.
    desk.rights.incoming = {.open = true, .noEditing = true};
    user.run([&] { v(desk); });
    user.doubleClickCell(0, "Носитель");
    EXPECT_EQ(user.screenName(), "vxis");
    EXPECT_EQ(db.first(from(table).withId(document)).text(nosit), "Факс");
    // The number cell still leads to the card without the right to edit, whereas the medium cell
    // above left the user in the journal.
    user.doubleClickCell(0, "№ Входящего");
    EXPECT_EQ(user.screenName(), "vvodvxwp");
}

TEST_F(IncomingCells, AnEmployeeIsWrittenWithTheDepartmentInParenthesesOrItAlone)
{
    const struct {
        // Each part is trimmed, then joined with single blanks. In "Иванов Иван  (Канцелярия)" one
        // blank stands before the missing patronymic and one before the parenthesis. A department
        // of blanks counts as none, and without any name the department stands without
        // parentheses.
        QString family, name, patronymic, department, written;
    } cases[] = {{"Иванов", "Иван", "Петрович", "Юридический отдел", "Иванов Иван Петрович (Юридический отдел)"},
                 // The blanks between the parts stand where one is missing, and none at the ends.
                 {"Иванов", "Иван", "", "", "Иванов Иван"},
                 {" Иванов ", "Иван", "", "Канцелярия", "Иванов Иван  (Канцелярия)"},
                 {"", "Иван", "", "", "Иван"},
                 {"", "Иван", "", "Канцелярия", "Иван  (Канцелярия)"},
                 {"Иванов", "Иван", "Петрович", " ", "Иванов Иван Петрович"},
                 {"", "", "", " Канцелярия ", "Канцелярия"}};
    for (const auto& [family, name, patronymic, department, written] : cases) {
        const RowId employee = db.insert(
            sotr::table,
            {{sotr::family, family}, {sotr::name, name}, {sotr::name1, patronymic}, {sotr::spod, department}});
        EXPECT_EQ(employeeWithDepartment(db.first(from(sotr::table).withId(employee))), written);
    }
}

} // namespace
} // namespace tarvel::correspondence
