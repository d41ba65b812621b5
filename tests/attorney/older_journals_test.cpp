/*
 * Drives the two older journals, dover1 and dover2, as a user would and checks what reaches the
 * database, the previews and the opened files. Records added up front are later looked up by
 * number with stored(), the first being 1. Steps within a test build on one another, so moving a
 * click changes what the later checks see.
 */
#include "attorney/fixture.h"
#include "data/settings.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/paper.h"

namespace tarvel::attorney {
namespace {

using namespace dover;
using testing::AllOf;

using OlderJournals = AttorneyScreens;

TEST_F(OlderJournals, FindLegalOnesButPrintTheWholeMonth)
{
    db.insert(prdspup::table, {{prdspup::up, "Север"}});
    add({{fam, "Орлова"}, {fil, "СЕВЕР"}});
    addAccounting({{fam, "Орлов"}, {fil, "Северный"}});
    // January holds this record alone, so that month's list numbers it 1 while its document keeps
    // №3. Its last day, the day before today, is what the document prints as 13 March.
    add({{fam, "орлова"}, {datdov, Date(2025, 1, 9)}, {podat, clock.today() - 1}});
    open(dover1);
    EXPECT_EQ(user.rowColour(2), QColor(0, 255, 0));
    user.type("Текст для поиска", "Орл");
    user.click("Найти");
    EXPECT_EQ(shown(), "1");
    user.choose("Показать по филиалу", "Север");
    EXPECT_EQ(user.text("Количество"), "2");

    user.click("Печать журнала");
    EXPECT_THAT(previewedText(user), Mentions("2 бух"));
    user.closeWindow();
    EXPECT_EQ(shown(), "1");

    user.choose("Месяц", "январь");
    EXPECT_EQ(db.first(lastdat::table)[lastdat::urdovmes], "март") << "a month alone is not stored";
    user.click("в WORD");
    user.click("Печать журнала");
    user.takeNotices();
    user.click("Доверенность");
    user.takeNotices();
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_THAT(documentText(launcher.opened[0]), Mentions("         1. Доверенность №3      тип:юр;"));
    EXPECT_THAT(documentText(launcher.opened[1]), AllOf(Mentions("ДОВЕРЕННОСТЬ №3"), Mentions("до 13 марта 2025г.")));
}

TEST_F(OlderJournals, TheFirstEditsThreeColumnsAndTheSecondAllOfThem)
{
    add();
    open(dover1);
    EXPECT_TRUE(user.typeCell(0, "№ бланка", "12"));
    EXPECT_FALSE(user.typeCell(0, "Основание", "нет"));
    user.doubleClickCell(0, "Организация");
    user.click("ФотоПодпДов");
    user.chooseFile(outsideFile("снимок.JPG"));
    EXPECT_TRUE(FileStore(folder.path(), Folder::dover).has(stored(1)[foto2]));
    user.click("Выход");

    open(dover2);
    EXPECT_FALSE(user.typeCell(0, "№ бланка", "13"));
    user.click("Редактировать");
    // The row's number changes from 1 to 5 here, so the final check has to look it up as 5.
    user.typeCell(0, "№ дов.", "5");
    user.doubleClickCell(0, "Организация");
    user.click("Ввод");
    EXPECT_EQ(stored(5)[notkg] + stored(5)[otkg], "1ООО «Нить»");
}

TEST_F(OlderJournals, NewRowsTakeTheOrganisationJustSet)
{
    addAccounting();
    open(dover2);
    user.click("Организация");
    user.type("Наименование", "АО «Заря»");
    user.closeWindow(); // as "Установить" does
    // The source is an accounting row with number 1; its copy gets number 2 and becomes legal.
    user.click("Копировать строку");
    user.click("Ввод");
    EXPECT_EQ(user.current("№ дов.") + user.current("Юр/бух"), "2юр");

    user.click("Новый документ");
    // The screen's name vvoddov1 and the number 3 are joined, so that one comparison checks both.
    EXPECT_EQ(user.screenName() + user.text("№ Доверенности"), "vvoddov13");
    user.closeWindow();
    EXPECT_FALSE(user.sees("Новый документ"));
    EXPECT_EQ(stored(3)[dover::org], "АО «Заря»");
}

} // namespace
} // namespace tarvel::attorney
