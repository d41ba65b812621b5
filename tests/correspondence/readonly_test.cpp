// The journal of those who only read: the same pages, with nothing that changes a document.

#include "correspondence/correspondence.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/users.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

// Each of the three document tables gets keys 1 to 3 under organisation 1, the same number as
// desk.settings.basaooo, so each page has three rows to show, sort and click.
class ReadOnlyJournal : public ScreenTest {
protected:
    ReadOnlyJournal()
    {
        desk.settings.basaooo = 1;
        // The window title is expected to end with exactly this text.
        desk.settings.basaooo1 = "ООО Ромашка";
        desk.settings.loklok = true;
        for (int key = 1; key <= 3; ++key) {
            db.insert(vx::table, {{vx::nom, key}, {vx::nmestonah, "ВХ-" + QString::number(key)}, {vx::org, 1}});
            db.insert(is::table, {{is::nomis, key}, {is::nmestonah, "ИС-" + QString::number(key)}, {is::org, 1}});
            db.insert(vnu::table, {{vnu::nomis, key}, {vnu::nmestonah, "ВН-" + QString::number(key)}, {vnu::org, 1}});
        }
    }
    // Returns the text of the logged events without any filter, so entries left by preparation or
    // earlier steps are included. Callers should look for one entry in it rather than compare the
    // whole list.
    QStringList eventLog() const
    {
        QStringList events;
        for (const Row& row : db.rows(from(syslog::table)))
            events += row.text(syslog::inout);
        return events;
    }
};

TEST_F(ReadOnlyJournal, OffersNothingThatChangesADocumentNorTheCalendarAndTheDirectoriesLegend)
{
    user.run([&] { vp(desk); });
    EXPECT_EQ(user.screenName(), "vxisp");
    EXPECT_EQ(user.title(), "Документы организации ООО Ромашка");
    for (const char* caption :
         {"Отчеты", "Организация", "Выход", " - Документы на контроле с просроченной датой контроля", "Карточка",
          "Печать", "ПОИСК", "Все записи"})
        EXPECT_TRUE(user.sees(caption)) << caption;
    for (const char* caption : {"Календарь", " - Поля с заполнением из справочников (DblClk)"})
        EXPECT_FALSE(user.sees(caption)) << caption;

    // The kind is spliced into the tooltips looked for below: "внутренний" gives "Создать новый
    // внутренний документ". The typed column is the one that is tried both for typing and for
    // opening a directory.
    const struct {
        QString page;
        QString number;
        QString typed;
        QString kind;
    } pages[] = {{"Входящие", "№ Входящего", "Отправитель", "входящий"},
                 {"Исходящие", "№ Исходящего", "Получатель", "исходящий"},
                 {"Внутренние", "№ документа", "Инициатор", "внутренний"}};
    for (const auto& [page, number, typed, kind] : pages) {
        user.click(page);
        for (const QString& tip :
             {"Создать новый " + kind + " документ", "Скопировать выделенный " + kind + " документ",
              "Удалить выделенный " + kind + " документ"})
            EXPECT_FALSE(user.sees(tip)) << tip.toStdString();
        // typeCell reports whether the cell took the text, so false is the wanted result here. The
        // count at the end of the test confirms it for the incoming table.
        EXPECT_FALSE(user.typeCell(0, typed, "Лютик")) << page.toStdString();
        // A right click on a cell does nothing, not even move the cursor; a double click opens neither a card
        // nor a directory.
        const QString first = user.current(number);
        // The click goes to row 1 while the typing was tried on row 0, so a cursor that followed
        // it would show a different number.
        user.rightClickCell(1, typed);
        EXPECT_EQ(user.current(number), first) << page.toStdString();
        // The number cell would lead to a card and the typed one to a directory, hence the two
        // double clicks before the screen name is checked once.
        user.doubleClickCell(0, number);
        user.doubleClickCell(0, typed);
        EXPECT_EQ(user.screenName(), "vxisp") << page.toStdString();
    }
    user.click("Выход");
    // Counted after the journal has closed, so a value written as late as on leaving would be
    // caught as well.
    EXPECT_EQ(db.count(from(vx::table).where(vx::otpr == "Лютик")), 0);
}

// The first run leaves a sort on two pages and a chosen row on one; the second run, on the same
// desk and database, shows which of these survive.
TEST_F(ReadOnlyJournal, SharesTheStateOfTheEditableJournalAndStartsTheIncomingPageAfreshFromTheMenu)
{
    user.run([&] { v(desk); });
    user.click("Входящие");
    user.rightClickHeader("Дата");
    user.click("Исходящие");
    // Two right clicks bring the column to descending order, the state that the last expectation
    // finds again.
    user.rightClickHeader("№ Исходящего");
    user.rightClickHeader("№ Исходящего");
    // Row 1 of ИС-3, ИС-2, ИС-1 is ИС-2. It differs from the first row, so finding it current
    // later proves that the choice was remembered.
    user.clickCell(1, "№ Исходящего");
    user.click("Выход");

    user.run([&] { vp(desk); });
    EXPECT_EQ(user.sortMark("Дата"), "") << "entered from the menu, the incoming page starts again";
    user.click("Исходящие");
    EXPECT_EQ(user.column("№ Исходящего"), (QStringList{"ИС-3", "ИС-2", "ИС-1"}));
    EXPECT_EQ(user.current("№ Исходящего"), "ИС-2");
    EXPECT_EQ(user.sortMark("№ Исходящего"), "descending");
}

TEST_F(ReadOnlyJournal, AColumnMovedHereStandsThereForEveryone)
{
    user.run([&] { vp(desk); });
    user.click("Внутренние");
    user.dragColumn("Содержание", 0);
    // The drag target counts from 0 and the stored place from 1, so a column dragged to 0 is
    // stored as 1.
    EXPECT_EQ(db.first(orvn.table)[orvn.columns[8]], 1);
    user.click("Выход");
    // The editable journal is opened after the read-only one has closed, so it has to take the new
    // order from what was kept.
    user.run([&] { v(desk); });
    user.click("Внутренние");
    EXPECT_EQ(user.headers().first(), "Содержание");
}

TEST_F(ReadOnlyJournal, WithoutACurrentDocumentNoCardNorListOpensEvenAfterASort)
{
    user.run([&] { vp(desk); });
    user.click("Внутренние");
    user.click("ПОИСК");
    user.choose("Поиск по", "Номер");
    user.fill("Текст поиска", "нет такого");
    user.click("Поиск");
    // An assertion rather than an expectation, because the clicks below mean nothing unless the
    // list is really empty.
    ASSERT_EQ(user.column("№ документа"), QStringList());
    // Sorting an empty list must not produce a current document, so the sort comes before the
    // buttons are tried.
    user.rightClickHeader("Дата");
    for (const char* caption : {"Карточка", "Приложения", "Фото документа", "Ответственные 1-го уровня"}) {
        user.click(caption);
        user.expectNotice("Выберите запись!");
        EXPECT_EQ(user.screenName(), "vxisp") << caption;
    }
}

TEST_F(ReadOnlyJournal, TheDetailButtonsCountAndOpenTheReadOnlyLists)
{
    // Both rows belong to document 3. No row is clicked after the page opens, so the "(2)" on the
    // button also shows that ВН-3 is current from the start.
    db.insert(vnpril.table, {{vnpril.nomm, 3}, {vnpril.nnam, "1"}, {vnpril.namepril, "Опись"}});
    db.insert(vnpril.table, {{vnpril.nomm, 3}, {vnpril.nnam, "2"}, {vnpril.namepril, "Акт"}});
    user.run([&] { vp(desk); });
    user.click("Внутренние");
    EXPECT_TRUE(user.sees("Приложения (2)"));
    user.click("Приложения (2)");
    EXPECT_EQ(user.screenName(), "vnprl1p");
    EXPECT_FALSE(user.sees("Добавить пункт"));
    user.click("Выход");
    user.click("Ответственные 1-го уровня");
    EXPECT_EQ(user.screenName(), "vnot10p");
    user.click("Выход");
    // The entry names the document by its number, not its key, and is looked for among other
    // events because opening the journal may log some too.
    EXPECT_THAT(eventLog(), testing::Contains("просмотр ответственных 1 уровня для внутреннего документа ВН-3"));
}

} // namespace
} // namespace tarvel::correspondence
