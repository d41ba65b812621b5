/*
 * Works the page of outgoing documents as a user does: creating and copying, the type filter, the
 * searches, the rights and the reminder colours. The fixture prepares organisation 1 with its
 * numbering and the right to open the page; a test adds rows, opens the page and mostly compares
 * the column of numbers, which runs from the highest key down. Unqualified names such as nomis,
 * tip and pol are columns of the outgoing table, brought in by the using directive.
 */
#include "core/text.h"
#include "correspondence/correspondence.h"
#include "data/correspondence.h"
#include "data/settings.h"
#include "data/users.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using namespace is;

class OutgoingPage : public ScreenTest {
protected:
    // The next number will be И-42 and the next key 101. The incoming counter at 7 is there to
    // show that outgoing documents leave it alone.
    OutgoingPage()
    {
        desk.settings.basaooo = 1;
        desk.settings.basaooo1 = "ООО Ромашка";
        desk.rights.outgoing = {.open = true};
        db.updateFirst({{rekv::nn, 1}, {rekv::vkl, true}, {rekv::pre2, "И-"}, {rekv::pn2, 41}, {rekv::pn1, 7}});
        db.updateFirst({{lastn16.pn, 100}});
        for (const char* type : {"Письмо", "Письмо-ответ"})
            db.insert(tipdoc::table, {{tipdoc::tipdoc1, type}});
    }

    // The key doubles as the day in March 2025, so it must lie between 1 and 31. A date given in
    // `more` takes the place of this one.
    RowId add(int key, const QString& number, const Values& more = {})
    {
        return db.insert(table, Values{{nomis, key}, {nmestonah, number}, {org, 1}, {datt, Date(2025, 3, key)}} + more);
    }
    void open()
    {
        user.run([&] { v(desk); });
        user.click("Исходящие");
    }
    // Keeps the order on the screen, so a comparison checks the sorting too; an empty page gives
    // an empty text.
    QString numbers() const { return user.column("№ Исходящего").join(" "); }
    /// Searches by an entry of "ПОИСК ПО ИСХОДЯЩИМ" that takes a text.
    QString found(const QString& entry, const QString& text)
    {
        user.click("ПОИСК");
        // The entry comes before the text because the dialog shows the boxes of the chosen entry
        // alone.
        user.choose("Поиск по", entry);
        user.type("Текст поиска", text);
        user.click("Поиск");
        return numbers();
    }
};

TEST_F(OutgoingPage, NewAndCopyTakeOutgoingNumbersAndACopyKeepsItsDateAndTheFilter)
{
    add(1, "И-1",
        {{tip, "Письмо"},
         {pol, "АО Лютик"},
         {doppol2, "ИП Васильков"},
         {npol, "5"},
         {vxnom, "12"},
         {nvxpol, "77"},
         {dpol, Date(2025, 3, 4)},
         {kon, true},
         {dsk, Date(2025, 4, 1)},
         {period, 2}});
    add(2, "И-2", {{tip, "Письмо-ответ"}});
    open();
    EXPECT_TRUE(eventLog().contains("журнал исходящих документов организации ООО Ромашка"));
    // Leaves И-1 as the single row, so it is the one that the copy below is made from, even after
    // И-42 has been created out of sight.
    user.choose("Тип Док.", "Письмо");
    ASSERT_EQ(numbers(), "И-1");

    user.click("Создать новый исходящий документ");
    user.click("Перейти в Журнал");
    const Row made = db.last(from(table));
    EXPECT_EQ(made.text(nmestonah), "И-42");
    EXPECT_EQ(made[nomis], 101);
    EXPECT_EQ(made[datt], clock.today());
    EXPECT_EQ(numbers(), "И-1"); // the type filter stays, and the new document has no type

    user.click("Скопировать выделенный исходящий документ");
    user.click("Перейти в Журнал");
    // The copy has its source's type and so passes the filter that hides И-42.
    EXPECT_EQ(numbers(), "И-43 И-1");
    user.click("Все записи");
    // Sorted by key, not by date: the copy is dated 1 March, yet stands above И-42, which carries
    // today's date.
    EXPECT_EQ(numbers(), "И-43 И-42 И-2 И-1");
    const Row copy = db.last(from(table));
    EXPECT_EQ(copy.text(nmestonah), "И-43");
    EXPECT_EQ(copy[nomis], 102);
    EXPECT_EQ(copy[datt], Date(2025, 3, 1)); // the source's date, not today's
    EXPECT_EQ(copy.text(pol), "АО Лютик");
    EXPECT_EQ(copy.text(vxnom), "12");
    EXPECT_EQ(copy.text(nvxpol), "77");
    EXPECT_EQ(copy[dpol], Date(2025, 3, 4));
    EXPECT_EQ(copy[dsk], Date(2025, 4, 1));
    EXPECT_TRUE(copy[kon]);
    EXPECT_EQ(copy.text(doppol2), ""); // neither further recipients, codes nor the periodicity
    EXPECT_EQ(copy.text(npol), "");
    EXPECT_EQ(copy[period], 0);

    const Row requisites = db.first(rowsWith(rekv::nn, 1));
    // Two documents were made, so the number counter went from 41 to 43 and the key counter from
    // 100 to 102.
    EXPECT_EQ(requisites[rekv::pn2], 43);
    EXPECT_EQ(requisites[rekv::pn1], 7); // the other kinds' counters stay
    EXPECT_EQ(db.first(from(lastn16.table))[lastn16.pn], 102);
    EXPECT_TRUE(eventLog().contains("добавление исходящего И-42"));
    EXPECT_TRUE(eventLog().contains("копирование исходящего И-1, новый номер И-43"));
}

TEST_F(OutgoingPage, TheContentAndTheDatesAndNumbersOfTheRecipientOfferNoShortcutMenu)
{
    add(1, "И-1");
    open();
    // The grid has further columns, among them "Дата получения" and "№ вход. получателя", which
    // the rights test types into; they are missing here because they have no menu.
    EXPECT_EQ(user.headersWithCellMenu(0),
              QStringList({"№ Исходящего", "Дата", "№ Вход.", "Наименование документа", "Тип", "Получатель",
                           "Отправитель", "Исполнитель", "Местонахождение оригинала"}));
}

TEST_F(OutgoingPage, TheTypeFilterWantsTheWholeType)
{
    // Blanks around the stored type are ignored, but a longer type and a different case are not
    // accepted.
    add(1, "И-1", {{tip, " Письмо "}});
    add(2, "И-2", {{tip, "Письмо-ответ"}});
    add(3, "И-3", {{tip, "письмо"}});
    open();
    user.choose("Тип Док.", "Письмо");
    EXPECT_EQ(numbers(), "И-1");
    user.click("Все записи");
    EXPECT_EQ(numbers(), "И-3 И-2 И-1");
}

TEST_F(OutgoingPage, SearchesFindFurtherRecipientsAndCountersWithinAYear)
{
    // The suffix has a digit of its own, so the search by interval must read 7 from "ИС-7/2", not
    // 72 or 2.
    db.updateFirst({{rekv::pre2, "ИС-"}, {rekv::pos2, "/2"}});
    const Date today = clock.today();
    add(1, "ИС-7/2", {{datt, today}, {doppol3, "ООО Ромашка"}});
    add(2, "ИС-12/2", {{datt, today}, {pol, "ромашка и партнёры"}});
    add(3, "ИС-8/2", {{datt, Date(today.year() - 1, 6, 1)}, {pol, "АО Лютик"}, {kon, true}});
    open();
    // One hit comes from a further recipient, the other from the main one in lower case: the text
    // may stand anywhere and in any case.
    EXPECT_EQ(found("Получатель", "Ромашк"), "ИС-12/2 ИС-7/2");
    // A blank text finds nothing, rather than everything.
    EXPECT_EQ(found("Получатель", "  "), "");
    user.click("Все записи");

    user.click("ПОИСК");
    user.choose("Поиск по", "Интервал номеров");
    user.fill("с номера", "5");
    user.fill("по номер", "10");
    user.click("Поиск");
    // Within 5 to 10, number 12 falls out by its counter and number 8 by its year.
    EXPECT_EQ(numbers(), "ИС-7/2"); // last year's ИС-8/2 is not of this year

    user.click("ПОИСК");
    user.choose("Поиск по", "На контроле");
    user.click("Поиск");
    // ИС-8/2 was not in the result before, so a new search starts from all documents and does not
    // narrow the last one.
    EXPECT_EQ(numbers(), "ИС-8/2");
}

TEST_F(OutgoingPage, TheSearchDialogOpensOnTheRecipientAndShowsOnlyTheBoxesOfTheChosenEntry)
{
    open();
    user.click("ПОИСК");
    EXPECT_EQ(user.text("Поиск по"), "Получатель");
    EXPECT_TRUE(user.sees("Текст поиска"));
    EXPECT_FALSE(user.sees("с даты"));
    user.choose("Поиск по", "Дата контроля");
    EXPECT_FALSE(user.sees("Текст поиска"));
    EXPECT_FALSE(user.sees("с номера"));
    // The period starts at 1 January of the current year, and the interval of numbers likewise
    // offers the current year.
    EXPECT_EQ(user.text("с даты"), QString("01.01.%1").arg(clock.today().year()));
    user.choose("Поиск по", "Интервал номеров");
    EXPECT_FALSE(user.sees("с даты"));
    EXPECT_EQ(user.text("за год"), QString::number(clock.today().year()));
    user.click("Отмена");
}

TEST_F(OutgoingPage, EditingForbiddenHidesDeleteAndLocksTheGridButLeavesNewAndCopy)
{
    add(1, "И-1");
    // The last case is the uneven one: forbidding editing takes deleting away as well, but
    // creating and copying stay.
    const struct {
        SectionRights rights;
        bool adds;
        bool deletes;
        bool edits;
    } cases[] = {{{.open = true}, true, true, true},
                 {{.open = true, .noAdding = true}, false, true, true},
                 {{.open = true, .noDeleting = true}, true, false, true},
                 {{.open = true, .noEditing = true}, true, false, false}};
    for (const auto& [rights, adds, deletes, edits] : cases) {
        // Set before the page opens, and the page is left at the end of each round, so the next
        // one is built with the new rights.
        desk.rights.outgoing = rights;
        open();
        EXPECT_EQ(user.sees("Создать новый исходящий документ"), adds);
        EXPECT_EQ(user.sees("Скопировать выделенный исходящий документ"), adds);
        EXPECT_EQ(user.sees("Удалить выделенный исходящий документ"), deletes);
        // typeCell tells whether the cell took the text, so a locked grid answers false.
        EXPECT_EQ(user.typeCell(0, "Дата получения", "01.03.2025"), edits);
        EXPECT_EQ(user.typeCell(0, "№ вход. получателя", "5"), edits);
        user.click("Выход");
    }
}

TEST_F(OutgoingPage, DocumentsOnControlTurnTheReminderColourOnceTheirDateHasCome)
{
    const Date today = clock.today();
    // Due today already counts as due. И-3 is on control without a date and is coloured too, while
    // И-4 is past its date but not on control and stays plain.
    add(1, "И-1", {{kon, true}, {dsk, today}});
    add(2, "И-2", {{kon, true}, {dsk, today + 1}});
    add(3, "И-3", {{kon, true}});
    add(4, "И-4", {{dsk, today - 3}});
    add(5, "И-5");
    open();
    ASSERT_EQ(numbers(), "И-5 И-4 И-3 И-2 И-1");
    const QColor reminder = desk.reminderColour();
    // Rows count from 0 at the highest key: row 1 is И-4, row 2 is И-3, row 3 is И-2 and row 4 is
    // И-1.
    EXPECT_NE(user.rowColour(1), reminder);
    EXPECT_EQ(user.rowColour(2), reminder);
    EXPECT_NE(user.rowColour(3), reminder);
    EXPECT_EQ(user.rowColour(4), reminder);
}

} // namespace
} // namespace tarvel::correspondence
