/*
 * Exercises the internal documents page: creating and copying documents, the type filter, rights,
 * the type directory and the extended search. The fixture prepares counters, types and rights; a
 * test adds documents, opens the journal and switches to the page. Results are read from the
 * number column, from the stored rows and from the event log. The counters live in the database
 * and move with every document made, so the expected numbers depend on the order of the steps.
 */
#include "core/text.h"
#include "correspondence/correspondence.h"
#include "data/correspondence.h"
#include "data/settings.h"
#include "data/users.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using namespace vnu;

// Its open() goes through the incoming page, where the journal starts, so "Внутренние" must be
// clicked before numbers() can find its column.
class InternalPage : public ScreenTest {
protected:
    InternalPage()
    {
        desk.settings.basaooo = 1;
        desk.settings.basaooo1 = "ООО Ромашка";
        desk.rights.internal = {.open = true};
        // The counter holds the last number given out: from 11 the next document becomes ВН-12.
        // The row key has a counter of its own, set to 50 below, so that document gets the key 51.
        db.updateFirst({{rekv::nn, 1}, {rekv::vkl, true}, {rekv::pre3, "ВН-"}, {rekv::pn3, 11}});
        db.updateFirst({{lastn19.pn, 50}});
        for (const char* type : {"Письмо", "Приказ"})
            db.insert(tipdoc::table, {{tipdoc::tipdoc1, type}});
    }

    RowId add(int key, const QString& number, const Values& more = {})
    {
        // The key doubles as the day in March 2025, so it must lie between 1 and 31. A higher key
        // thus also means a later date.
        return db.insert(table, Values{{nomis, key}, {nmestonah, number}, {org, 1}, {datt, Date(2025, 3, key)}} + more);
    }
    void open()
    {
        user.run([&] { v(desk); });
        user.click("Внутренние");
    }
    QString numbers() const { return user.column("№ документа").join(" "); }
};

TEST_F(InternalPage, NewAndCopyShowAllDocumentsAgainAndACopyKeepsItsDate)
{
    add(1, "ВН-1", {{tip, "Приказ"}, {pol, " Отдел кадров "}, {dapo, Date(2025, 3, 2)}, {kon, true}});
    add(2, "ВН-2", {{tip, "Письмо"}});
    open();
    EXPECT_TRUE(eventLog().contains("журнал внутренних документов организации ООО Ромашка"));
    user.choose("Тип Док.", "Приказ");
    ASSERT_EQ(numbers(), "ВН-1");

    // Pressed while only "Приказ" is shown. The new document has no such type, so the filter has
    // to go for it to be seen in the list.
    user.click("Создать новый внутренний документ");
    user.click("Перейти в Журнал");
    EXPECT_EQ(numbers(), "ВН-12 ВН-2 ВН-1"); // the type filter is gone
    const Row made = db.last(from(table));
    EXPECT_EQ(made[nomis], 51);
    EXPECT_EQ(made[datt], clock.today());

    user.choose("Тип Док.", "Приказ");
    user.click("Скопировать выделенный внутренний документ");
    user.click("Перейти в Журнал");
    EXPECT_EQ(numbers(), "ВН-13 ВН-12 ВН-2 ВН-1");
    // The copy takes the original's date, 1 March 2025, where a new document takes today's. The
    // blanks around "Отдел кадров" are trimmed on the way.
    const Row copy = db.last(from(table));
    EXPECT_EQ(copy.text(nmestonah), "ВН-13");
    EXPECT_EQ(copy[datt], Date(2025, 3, 1));
    EXPECT_EQ(copy.text(pol), "Отдел кадров");
    EXPECT_EQ(copy[dapo], Date(2025, 3, 2));
    EXPECT_TRUE(copy[kon]);
    // Two documents were made, so the counter went from 11 to 13.
    EXPECT_EQ(db.first(rowsWith(rekv::nn, 1))[rekv::pn3], 13);
    EXPECT_TRUE(eventLog().contains("добавление внутреннего документа ВН-12"));
    EXPECT_TRUE(eventLog().contains("копирование внутреннего ВН-1, новый номер ВН-13"));
}

TEST_F(InternalPage, TheContentAndTheControlDateOfferNoShortcutMenu)
{
    add(1, "ВН-1");
    open();
    EXPECT_EQ(user.headersWithCellMenu(0),
              QStringList({"№ документа", "Дата", "Доп. номер", "Наименование", "Тип документа", "Распространяется на",
                           "Инициатор", "Исполнитель", "Местонахождение"}));
}

TEST_F(InternalPage, TheTypeFilterTakesTheTypesThatBeginWithTheChosenOne)
{
    // Blanks around the stored type do not hinder the match, and a longer type passes if it begins
    // with the chosen one. On the incoming page the same choice demands the whole type.
    add(1, "ВН-1", {{tip, " Приказ "}});
    add(2, "ВН-2", {{tip, "Приказ по личному составу"}});
    add(3, "ВН-3", {{tip, "Распоряжение"}});
    open();
    user.choose("Тип Док.", "Приказ");
    EXPECT_EQ(numbers(), "ВН-2 ВН-1");
}

TEST_F(InternalPage, DeletingOrEditingForbiddenHidesDelete)
{
    add(1, "ВН-1");
    const struct {
        SectionRights rights;
        bool deletes;
        // Barring edits bars deletion too, even where noDeleting is not set; creating stays on
        // offer in all three cases.
        bool edits;
    } cases[] = {{{.open = true}, true, true},
                 {{.open = true, .noDeleting = true}, false, true},
                 {{.open = true, .noEditing = true}, false, false}};
    for (const auto& [rights, deletes, edits] : cases) {
        // Rights are replaced while the journal is closed, and the loop ends with "Выход" so that
        // the next case opens it under its own rights.
        desk.rights.internal = rights;
        open();
        EXPECT_EQ(user.sees("Удалить выделенный внутренний документ"), deletes);
        EXPECT_TRUE(user.sees("Создать новый внутренний документ"));
        EXPECT_EQ(user.typeCell(0, "Доп. номер", "7"), edits);
        user.click("Выход");
    }
}

TEST_F(InternalPage, TheTypeDirectoryWritesTheNameAlone)
{
    add(1, "ВН-1");
    open();
    user.doubleClickCell(0, "Тип документа");
    ASSERT_EQ(user.screenName(), "tipdoc9");
    // Cell rows count from 0, so this is the second type, "Приказ". The document receives that
    // name without a code beside it.
    user.clickCell(1, "Тип Документа");
    user.click("Ввод");
    EXPECT_EQ(db.first(from(table)).text(tip), "Приказ");
}

TEST_F(InternalPage, TheExtendedSearchSkipsWhatIsLeftBlankAndOffersItsCriteriaAgain)
{
    add(1, "ВН-1", {{dsk, Date(2025, 3, 10)}, {otprav, "Иванов"}});
    add(2, "ВН-2", {{otprav, "Иванова"}});
    add(3, "ВН-3", {{dsk, Date(2025, 5, 10)}, {otprav, "Петров"}});
    open();
    const auto search = [&](const QString& caption, const QString& text) {
        user.click("ПОИСК");
        user.click("Расширенный поиск");
        // The dialog comes up with the criteria of the last search. Without clearing them, a new
        // search would be narrowed by the old ones as well.
        user.click("Очистить");
        if (!caption.isEmpty())
            user.fill(caption, text);
        user.click("Найти");
        return numbers();
    };
    EXPECT_EQ(search({}, {}), "ВН-3 ВН-2 ВН-1");
    // A part of the name is enough and letter case is ignored, so "иванов" finds "Иванова" too.
    EXPECT_EQ(search("Инициатор", "иванов"), "ВН-2 ВН-1");
    user.click("ПОИСК");
    user.click("Расширенный поиск");
    EXPECT_EQ(user.text("Инициатор"), "иванов"); // the last search's criteria, for the run
    user.click("Отмена");
    EXPECT_EQ(user.screenName(), "poiskn"); // a cancelled extended search goes back to the search dialog
    user.click("Отмена");
    // Leaving both dialogs by "Отмена" keeps the result of the last search in the list.
    EXPECT_EQ(numbers(), "ВН-2 ВН-1");
    EXPECT_EQ(search("Дата контроля с", "01.04.2025"), "ВН-3"); // an empty date is before every date
    // ВН-2 has no control date and counts as earlier than any, so an upper bound lets it in while
    // the lower bound above keeps it out.
    EXPECT_EQ(search("Дата контроля по", "01.04.2025"), "ВН-2 ВН-1");
}

} // namespace
} // namespace tarvel::correspondence
