/*
 * Drives the lists that open from a document's card: its files, its further recipients and its
 * enclosures. A test inserts document rows, lets the fixture open one page of that kind with the
 * card's buttons on it, clicks as a user would, and then compares the screen, the database rows
 * and the file folders. What differs between the kinds comes in through KindOf, so one fixture
 * serves incoming, outgoing and internal documents. Captions and lists follow the page's current
 * row, so a test must stand on the right document before it clicks.
 */
#include "correspondence/card_lists.h"

#include "correspondence/details.h"
#include "correspondence/kinds.h"
#include "data/attorney.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "platform/file_store.h"
#include "screens/journal.h"
#include "support/screen_test.h"
#include "support/test_scanner.h"

#include <QDir>

namespace tarvel::correspondence {
namespace {

using testing::ElementsAre;

/// A page of documents of one kind, in the order of their keys, with the buttons that a card has.
struct CardLists : ScreenTest {
    using ScreenTest::ScreenTest;
    // Puts the working scanner back, because the enclosure test ends with a jammed one plugged in.
    ~CardLists() override { plugIn(TestScanner::Working); }

    void document(const KindOf& of, int key, const QString& number, const Values& more = {})
    {
        db.insert(of.table, Values{{of.key, key}, {of.number, number}} + more);
    }

    // Can be called again within a test, for instance after a change of settings. Rows come in key
    // order, so the lowest key is the current row at first; the returned list lets a test step to
    // another.
    RecordList& open(const KindOf& of, bool isReadOnly = false)
    {
        RecordList& list = recordList(desk, from(of.table).orderedBy(Order(of.key)), {}, {Column{of.number, "№"}});
        Items buttons{documentFilesButton(desk, of.kind, list.rows(), isReadOnly)};
        // Outgoing cards get the recipients button where the other kinds get their detail buttons.
        if (of.kind == Kind::Outgoing)
            buttons.push_back(recipientsButton(desk, list.rows(), isReadOnly));
        else
            for (const Item& detail : detailButtons(list, of.kind, isReadOnly))
                buttons.push_back(detail);
        user.run([&] {
            // Earlier pages go first, so that a caption looked up in a loop over cases is not
            // found on the page of the case before.
            desk.workspace.closeAll();
            openJournal(list, {.name = "card" + of.table.name(), .commands = {{"Документ", buttons}}});
        });
        return list;
    }

    FileStore store(Folder which) const { return {folder.path(), which}; }
};

TEST_F(CardLists, FilesOfADocumentAreItsOfficeFilesAndItsOwnFileCountedTogether)
{
    // With this on, the caption of the files button carries a count; the recipients' count does
    // not depend on it.
    desk.settings.loklok = true;
    document(incoming, 7, "ВХ-7");
    document(incoming, 8, "ВХ-8", {{vx::foto2, "vx8.jpg"}});
    // Document 8 now has one office file and one file of its own, which makes the 2 expected
    // below; document 7 has neither and shows no number.
    db.insert(avxof.table, {{avxof.nnreg, 8}, {avxof.foto1, "C:/Документы/ответ.doc"}, {avxof.nam, "Ответ"}});
    RecordList& page = open(incoming);
    EXPECT_TRUE(user.sees("Файлы"));
    page.rows().step(1);
    EXPECT_TRUE(user.sees("Файлы (2)")) << "the own file counts as one more";
    // Back to document 7, since the files added next belong to the current row.
    page.rows().step(-1);

    user.click("Файлы");
    EXPECT_EQ(user.screenName(), "aaa1");
    EXPECT_EQ(user.title(), "Файлы входящего документа № ВХ-7");
    user.click("Добавить файл");
    user.chooseFile(outsideFile("Проект ответа.docx"));
    user.click("Вставить файл");
    user.chooseFile(outsideFile("скан.pdf", "scan"));
    // The file is renamed on its way in: table name, key and the chosen file's extension, so
    // "скан.pdf" becomes "vx7.pdf".
    EXPECT_EQ(user.text("Файл документа"), "vx7.pdf");
    user.click("Выход");

    // The two files part ways here: the office file gets a row of its own, titled by the file name
    // without its extension, while the document's own file is named in the document's row.
    const Row office = db.first(rowsWith(avxof.nnreg, 7));
    EXPECT_TRUE(isStoredOfficeFile(office.text(avxof.foto1)));
    EXPECT_TRUE(store(Folder::doks).has(office.text(avxof.foto1)));
    EXPECT_EQ(office.text(avxof.nam), "Проект ответа");
    EXPECT_TRUE(store(Folder::prfile).has("vx7.pdf"));
    EXPECT_EQ(db.first(rowsWith(vx::nom, 7)).text(vx::foto2), "vx7.pdf");
    EXPECT_TRUE(user.sees("Файлы (2)"));
}

TEST_F(CardLists, FilesListsAreNamedByTheSettingsAndOnlyIncomingAndOutgoingHaveAFileOfTheirOwn)
{
    // The two outgoing cases differ in pogena alone, which turns "ai1ifa" into "ai1ifagen".
    const struct {
        KindOf of;
        bool chear;
        bool pogena;
        QString screen;
        Folder ownFolder;
    } cases[] = {
        {incoming, false, true, "aaa1gen", Folder::prfile},
        {outgoing, true, false, "ai1ifa", Folder::prfile1},
        {outgoing, true, true, "ai1ifagen", Folder::prfile1},
        {internal, false, false, "avn1", Folder::prfile2},
    };
    for (const auto& each : cases) {
        desk.settings.chear = each.chear;
        desk.settings.pogena = each.pogena;
        // Outgoing comes up twice, and a second insert would give two documents with the key 3.
        if (!db.exists(rowsWith(each.of.key, 3)))
            document(each.of, 3, "Д-3");
        open(each.of);
        user.click("Файлы");
        EXPECT_EQ(user.screenName(), each.screen);
        const bool ownFile = each.of.kind != Kind::Internal;
        EXPECT_EQ(user.sees("Файл документа"), ownFile) << each.screen.toStdString();
        if (ownFile) {
            user.click("Вставить файл");
            user.chooseFile(outsideFile("лист.jpg"));
            EXPECT_TRUE(store(each.ownFolder).has(each.of.table.name() + "3.jpg")) << each.screen.toStdString();
        }
        user.click("Выход");
    }
}

TEST_F(CardLists, ReadOnlyCardsHaveNoFilesAndShowTheFurtherRecipientsLocked)
{
    // The first recipient stands in pol, so the captions run one ahead of the columns: doppol2 is
    // shown as "Получатель 3". One filled column gives the count of 1.
    document(outgoing, 4, "ИСХ-4", {{is::pol, "ООО Альфа"}, {is::doppol2, "ООО Бета"}});
    open(outgoing, true);
    EXPECT_FALSE(user.sees("Файлы"));
    user.click("+ Получатели (1)");
    EXPECT_EQ(user.screenName(), "doppolp");
    EXPECT_EQ(user.text("Получатель 3"), "ООО Бета");
    for (const char* caption : {"Получатель 2", "Получатель 3"})
        EXPECT_FALSE(user.canUse(caption)) << caption;
    user.click("Выход");
}

TEST_F(CardLists, FurtherRecipientsAreTypedOrTakenFromTheRecipientsAndAlwaysCounted)
{
    desk.settings.loklok = false; // the count shows anyway
    // The blanks in doppol3 do not count as a recipient, so the caption says 1, not 2.
    document(outgoing, 4, "ИСХ-4", {{is::pol, "ООО Альфа"}, {is::doppol1, "ООО Бета"}, {is::doppol3, "  "}});
    std::vector<Row> answers{Row(),
                             db.row(post::table, db.insert(post::table, {{post::nfam, 9}, {post::post, "АО Гамма"}}))};
    // Takes the place of the recipients' picker. Answers are taken from the back: the first double
    // click gets "АО Гамма", the second an empty row, as if nothing could be chosen.
    desk.links.sppost1 = [&] {
        Row answer = answers.back();
        answers.pop_back();
        return std::optional(answer);
    };
    open(outgoing);
    user.click("+ Получатели (1)");
    EXPECT_EQ(user.screenName(), "doppol");
    EXPECT_EQ(user.title(), "Дополнительные получатели исходящего № ИСХ-4");
    EXPECT_EQ(user.text("Получатель"), "ООО Альфа");
    EXPECT_FALSE(user.canUse("Получатель"));
    user.doubleClick("Получатель 5");
    user.fill("Получатель 3", "Завод «Прогресс»");
    user.doubleClick("Получатель 2"); // "Ввод" on an empty list
    user.click("Выход");

    // The empty answer left "Получатель 2" as it was. With doppol1, doppol2 and doppol4 filled and
    // doppol3 blank, the button ends at 3.
    const Row letter = db.first(rowsWith(is::nomis, 4));
    EXPECT_EQ(letter.text(is::doppol1), "ООО Бета");
    EXPECT_EQ(letter.text(is::doppol2), "Завод «Прогресс»");
    EXPECT_EQ(letter.text(is::doppol4), "АО Гамма");
    EXPECT_EQ(letter.text(is::npol), "") << "a further recipient's code is kept nowhere";
    EXPECT_TRUE(user.sees("+ Получатели (3)"));
}

TEST_F(CardLists, AnEnclosuresFileIsStoredWholeBeforeItsRowNamesIt)
{
    document(incoming, 57, "ВХ-57");
    const FileStore enclosures = store(Folder::prilvx);
    QDir(enclosures.path()).removeRecursively(); // the folder is made when the first file comes
    open(incoming);
    user.click("Приложения");
    user.click("Добавить пункт");
    user.click("Вставить файл");
    user.chooseFile(outsideFile("опись.pdf", "first"));
    EXPECT_EQ(db.first(rowsWith(vxpril.nomm, 57)).text(vxpril.pdf), "file57u1.pdf");
    EXPECT_TRUE(enclosures.has("file57u1.pdf"));

    // A directory under the very name that the copy needs makes the copy fail. The row must then
    // go on naming the old file, and the old file must still be there.
    QDir().mkpath(enclosures.pathOf("file57u2.docx")); // in the way of the copy: the first number is the .pdf's
    user.click("Вставить файл");
    user.chooseFile(outsideFile("опись.docx"));
    user.answer("новый файл не записан");
    EXPECT_EQ(db.first(rowsWith(vxpril.nomm, 57)).text(vxpril.pdf), "file57u1.pdf");
    EXPECT_TRUE(enclosures.has("file57u1.pdf"));

    // Switches "Вставить файл" from choosing a file to scanning; the choice still holds for the
    // jammed scan further down.
    user.click("Сканер");
    user.click("Вставить файл");
    user.click("Все страницы в один файл PDF");
    user.click("Сканировать");
    // Saved once, as soon as the scan has ended, over the file of the same name.
    EXPECT_EQ(db.first(rowsWith(vxpril.nomm, 57)).text(vxpril.pdf), "file57u1.pdf");
    // The name is the same as before the scan, so only the content can show that the file was
    // replaced: it began as the text "first".
    QFile scanned(enclosures.pathOf("file57u1.pdf"));
    ASSERT_TRUE(scanned.open(QIODevice::ReadOnly));
    EXPECT_TRUE(scanned.readAll().startsWith("%PDF"));
    // Closed before the steps that remove the file, because some systems refuse to delete an open
    // one.
    scanned.close();

    // A scan that fails must leave the row and the file of the last good one alone, which the
    // viewer then still opens.
    plugIn(TestScanner::Jammed);
    user.click("Вставить файл");
    user.click("Сканировать");
    user.answer("замялась бумага");
    EXPECT_EQ(db.first(rowsWith(vxpril.nomm, 57)).text(vxpril.pdf), "file57u1.pdf");

    user.click("Просмотр");
    EXPECT_THAT(launcher.opened, ElementsAre(enclosures.pathOf("file57u1.pdf")));
    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Да");
    // Removing the picture clears the name in the row and deletes the file, so neither is left
    // without the other.
    EXPECT_EQ(db.first(rowsWith(vxpril.nomm, 57)).text(vxpril.pdf), "");
    EXPECT_FALSE(enclosures.has("file57u1.pdf"));
    user.click("Выход");
}

} // namespace
} // namespace tarvel::correspondence
