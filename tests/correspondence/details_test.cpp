/*
 * Plants documents and their detail rows in the test database, opens a journal page over them and
 * works the detail buttons as a user would. What comes of it is read back from the captions, the
 * screen names, the database rows, the stored files and the event log. The fixture supplies the
 * shared steps, and their order matters: rows go in first, the page is opened over them, and then
 * a button is clicked. Tests that cover several kinds of document loop over them and take the
 * table, the key and the number field from a KindOf.
 */
#include "correspondence/details.h"

#include "correspondence/kinds.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/hr.h"
#include "platform/file_store.h"
#include "screens/journal.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/printing.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

// The desk, the database, the user and the folder are inherited from ScreenTest. GoogleTest builds
// a new fixture object for every test, but the cases of a loop inside one test share it, so rows
// planted by one case are still there for the next.
struct Details : ScreenTest {
    using ScreenTest::ScreenTest;

    // The extra values are joined to the key and the number, so a caller names just the further
    // columns its test reads back.
    void document(const KindOf& of, int key, const QString& number, const Values& more = {})
    {
        db.insert(of.table, Values{{of.key, key}, {of.number, number}} + more);
    }

    /// A page of the documents of that kind, in the order of their keys, with its detail buttons.
    RecordList& open(const KindOf& of, bool isReadOnly = false)
    {
        RecordList& list = recordList(desk, from(of.table).orderedBy(Order(of.key)), {}, {Column{of.number, "№"}});
        user.run([&] {
            // Some tests open several pages in turn. An earlier page left open would carry buttons
            // with the same captions as the new one, and a check or a click could land on it.
            desk.workspace.closeAll();
            openJournal(list, {.name = "page" + of.table.name(),
                               .commands = {{"Документ", detailButtons(list, of.kind, isReadOnly)}}});
        });
        return list;
    }

    // A missing caption is reported by its text and the loop goes on, since EXPECT_TRUE does not
    // end the test. Presence alone is checked, so a button that must be absent needs its own
    // EXPECT_FALSE.
    void expectCaptions(const QStringList& captions) const
    {
        for (const QString& caption : captions)
            EXPECT_TRUE(user.sees(caption)) << caption.toStdString();
    }

    // Fits incoming and internal documents. Any other kind would get the internal caption "Фото
    // документа", so the callers deal with Outgoing, which has the single button "Фото
    // исходящего", before they call this.
    static QStringList fourCaptions(Kind kind)
    {
        return {"Приложения", kind == Kind::Incoming ? "Фото входящего" : "Фото документа", "Ответственные 1-го уровня",
                "Ответственные 2-го уровня"};
    }

    // The number is what a pick later stores as the person's code, and family and name together
    // make the stored text: employee 15 comes back as "Орлова Анна" with 15 in notv.
    void employee(int number, const QString& family, const QString& name, const QString& department = {})
    {
        db.insert(sotr::table,
                  {{sotr::nfam, number}, {sotr::family, family}, {sotr::name, name}, {sotr::spod, department}});
    }
};

TEST_F(Details, CaptionsCountTheCurrentDocumentsRowsOnlyWhereTheSettingsAskForIt)
{
    // Tables and fields are held by pointer because outgoing documents have pages but neither
    // enclosures nor responsible persons here; their entries are null and the loop tests for that
    // before it inserts. The counted captions follow from the rows the loop plants: three pages,
    // one enclosure, two first-level persons. Nobody is planted at the second level, and its
    // caption then carries no number at all, not "(0)".
    const struct {
        KindOf of;
        const Table* pages;
        const Table* enclosures;
        const Table* firstLevel;
        const Field<int>* pageKey;
        const Field<int>* enclosureKey;
        const Field<int>* firstLevelKey;
        QStringList counted;
    } cases[] = {
        {incoming,
         &fotvx.table,
         &vxpril.table,
         &vxot1.table,
         &fotvx.nnreg,
         &vxpril.nomm,
         &vxot1.nomm,
         {"Приложения (1)", "Фото входящего (3)", "Ответственные 1-го уровня (2)", "Ответственные 2-го уровня"}},
        {internal,
         &fotvnu.table,
         &vnpril.table,
         &vnot1.table,
         &fotvnu.nnreg,
         &vnpril.nomm,
         &vnot1.nomm,
         {"Приложения (1)", "Фото документа (3)", "Ответственные 1-го уровня (2)", "Ответственные 2-го уровня"}},
        {outgoing, &fotis.table, nullptr, nullptr, &fotis.nnreg, nullptr, nullptr, {"Фото исходящего (3)"}},
    };
    for (const auto& each : cases) {
        // Document 7 gets the rows and 8 gets none. The page is ordered by key, so it opens on 7
        // and one step leads to 8.
        document(each.of, 7, "Д-7");
        document(each.of, 8, "Д-8");
        for (int page = 0; page < 3; ++page)
            db.insert(*each.pages, {{*each.pageKey, 7}});
        // A count over the whole table would give 4 and not the expected 3.
        db.insert(*each.pages, {{*each.pageKey, 9}}); // another document's
        if (each.enclosures) {
            db.insert(*each.enclosures, {{*each.enclosureKey, 7}});
            db.insert(*each.firstLevel, {{*each.firstLevelKey, 7}});
            db.insert(*each.firstLevel, {{*each.firstLevelKey, 7}});
        }
        const QStringList bare =
            each.of.kind == Kind::Outgoing ? QStringList{"Фото исходящего"} : fourCaptions(each.of.kind);
        // Set before the page is opened, so that the captions are counted from the start.
        desk.settings.loklok = true;
        RecordList& list = open(each.of);
        expectCaptions(each.counted);
        // The page is not reopened: the captions have to follow the current row by themselves,
        // from "(3)" back to no number.
        list.rows().step(1);
        expectCaptions(bare); // a document without rows

        // The reopened page stands on document 7 again, which does have rows, so bare captions
        // here come from the setting and not from an empty count.
        desk.settings.loklok = false;
        open(each.of);
        expectCaptions(bare);
    }
}

TEST_F(Details, WithoutADocumentEveryButtonSaysToChooseOne)
{
    for (const KindOf& of : {incoming, outgoing, internal}) {
        const QStringList buttons = of.kind == Kind::Outgoing ? QStringList{"Фото исходящего"} : fourCaptions(of.kind);
        // The table is still empty, so the page has no current row, yet its buttons are there and
        // answer with the notice.
        open(of);
        for (const QString& caption : buttons) {
            user.click(caption);
            user.expectNotice("Выберите запись!");
        }
        // Now a row is current but its key is 0. That counts as no document, since detail rows are
        // tied to their document by this key.
        document(of, 0, "без ключа");
        open(of);
        for (const QString& caption : buttons) {
            user.click(caption);
            user.expectNotice("Выберите запись!");
            // The page's own name is still in front, which shows that the notice came instead of a
            // detail screen.
            EXPECT_EQ(user.screenName(), "page" + of.table.name());
        }
    }
}

TEST_F(Details, ResponsiblePersonsAreNumberedPickedFromTheStaffAndPrinted)
{
    desk.settings.loklok = true;
    // The sender is planted with leading blanks and expected without them in the heading of the
    // list.
    document(incoming, 7, "ВХ-7", {{vx::datt, Date(2025, 3, 4)}, {vx::otpr, "  ООО Ромашка"}, {vx::ktr, true}});
    employee(15, "Орлова", "Анна", "Канцелярия");
    // Uses up number 1 of the sequence, so the two entries added below must get 2 and 3. Numbering
    // by counting this document's rows would give 1 and 2.
    db.numbers().next(lnvxot1); // entries of other documents took the first number
    open(incoming);
    user.click("Ответственные 1-го уровня");
    EXPECT_EQ(user.screenName(), "vxot10");
    EXPECT_EQ(user.title(), "Список ответственных 1-го уровня");
    EXPECT_EQ(user.text("Дата Входящего"), "04.03.2025");
    EXPECT_EQ(user.text("Отправитель"), "ООО Ромашка");
    user.click("Добавить пункт");
    // A double click opens the staff over the list; "Ввод" there writes both the name and the
    // employee's number into the entry.
    user.doubleClickCell(0, "Ответственный");
    user.clickCell(0, "ФИО");
    user.click("Ввод");
    user.typeCell(0, "Резолюция", "Подготовить ответ");
    user.typeCell(0, "Срок исполнения", "10.03.2025");
    user.click("Добавить пункт");
    user.doubleClickCell(1, "Ответственный");
    user.closeWindow(); // the staff closed without a choice
    // The name is typed by hand and the staff are then opened and closed once more, so there is a
    // text that a cancelled pick could wrongly clear.
    user.typeCell(1, "Ответственный", "Петров");
    user.doubleClickCell(1, "Ответственный");
    user.closeWindow();
    user.click("Печать");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Список ответственных 1-го уровня по входящему документу № ВХ-7"),
                                           Mentions("Орлова Анна"), Mentions("Подготовить ответ")));
    // Closes the preview, after which "Выход" belongs to the list again.
    user.closeWindow();
    user.click("Выход");

    const std::vector<Row> entries = db.rows(rowsWith(vxot1.nomm, 7).orderedBy(Order(vxot1.nn)));
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0][vxot1.nn], 2);
    EXPECT_EQ(entries[1][vxot1.nn], 3);
    EXPECT_EQ(entries[0].text(vxot1.otv), "Орлова Анна");
    EXPECT_EQ(entries[0][vxot1.notv], 15);
    EXPECT_EQ(entries[0][vxot1.srok], Date(2025, 3, 10));
    EXPECT_EQ(entries[1].text(vxot1.otv), "Петров") << "a cancelled pick leaves the entry as it was";
    // The page was not reopened after the list closed, so the count of 2 shows that its captions
    // are refreshed on return.
    expectCaptions({"Ответственные 1-го уровня (2)", "Ответственные 2-го уровня"});
    EXPECT_TRUE(db.first(rowsWith(vx::nom, 7))[vx::ktr]) << "the document itself stays as it was";
    EXPECT_THAT(eventLog(), Contains("ответственные 1 уровня для входящего документа ВХ-7"));

    user.click("Ответственные 2-го уровня");
    EXPECT_EQ(user.screenName(), "vxot20");
    // The second level has a table of its own: the two first-level entries do not appear in it.
    EXPECT_EQ(user.column("Ответственный"), QStringList());
    user.click("Добавить пункт");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    user.click("Выход");
    EXPECT_EQ(db.count(rowsWith(vxot2.nomm, 7)), 0);
    // The deleted entry had taken number 1, and the sequence keeps it: a number is not given back.
    // The second level also counts apart from the first, which has already reached 3.
    EXPECT_EQ(db.first(from(lnvxot2.table))[lnvxot2.pn], 1);
}

TEST_F(Details, AReadOnlyPageOpensTheReadOnlyFormsOfEveryList)
{
    document(internal, 3, "ВН-3", {{vnu::nosit, "Приказ"}});
    // Each list needs a row, or the attempts to type into row 0 would fail for lack of a cell and
    // not because the form is read-only.
    db.insert(vnot2.table, {{vnot2.nomm, 3}, {vnot2.otv, "Орлова"}});
    db.insert(vnpril.table, {{vnpril.nomm, 3}, {vnpril.nnam, "1"}, {vnpril.namepril, "Опись"}});
    open(internal, true);
    user.click("Ответственные 2-го уровня");
    // The read-only forms are told apart by a "p" at the end of the screen name.
    EXPECT_EQ(user.screenName(), "vnot20p");
    EXPECT_EQ(user.text("Наименование"), "Приказ");
    for (const char* caption : {"Добавить пункт", "Удалить пункт"})
        EXPECT_FALSE(user.sees(caption)) << caption;
    // typeCell gives false when the cell does not take the text.
    EXPECT_FALSE(user.typeCell(0, "Резолюция", "Исполнить"));
    EXPECT_TRUE(user.sees("Печать"));
    user.click("Выход");
    EXPECT_THAT(eventLog(), Contains("просмотр ответственных 2 уровня для внутреннего документа ВН-3"));

    user.click("Приложения");
    EXPECT_EQ(user.screenName(), "vnprl1p");
    for (const char* caption : {"Добавить пункт", "Удалить пункт", "Вставить файл", "Сканер"})
        EXPECT_FALSE(user.sees(caption)) << caption;
    EXPECT_FALSE(user.typeCell(0, "Наименование приложения", "Акт"));
    user.click("Выход");

    user.click("Фото документа");
    EXPECT_EQ(user.screenName(), "preddivp");
    EXPECT_FALSE(user.sees("Добавить фото"));
    user.click("Выход");
}

TEST_F(Details, EnclosuresKeepToTheirDocumentAndNameTheirFilesBySequence)
{
    document(incoming, 57, "ВХ-57", {{vx::otpr, "ООО Ромашка"}});
    document(incoming, 58, "ВХ-58");
    RecordList& page = open(incoming);
    user.click("Приложения");
    EXPECT_EQ(user.screenName(), "vxprl1");
    user.click("Добавить пункт");
    user.click("Добавить пункт");
    user.typeCell(1, "№", "5а");
    user.click("Добавить пункт");
    // The next number is one above the leading digits of the last: after "5а" comes "6", although
    // it is the third row.
    EXPECT_EQ(user.column("№"), (QStringList{"1", "5а", "6"}));

    // A double click on a name picks it among the enclosures' names.
    db.insert(spopisp.table, {{spopisp.nam, "Акт сверки"}});
    user.doubleClickCell(2, "Наименование приложения");
    EXPECT_EQ(user.screenName(), "spopisp");
    user.click("Ввод");
    EXPECT_EQ(user.column("Наименование приложения").back(), "Акт сверки");

    // The list is modeless: the page moves on beneath it, and the list stays with its document.
    page.rows().step(1);
    // Makes the first enclosure current, so the file goes to it and takes its name from key 57 and
    // sequence 1: "file57u1.pdf".
    user.clickCell(0, "№");
    user.click("Вставить файл");
    user.chooseFile(outsideFile("report.pdf"));
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("№"), "5а") << "Нет moves on as well";
    // The refusal has moved the list from the first row to "5а", so this question concerns the
    // second enclosure and the first keeps its file.
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    user.click("Добавить пункт");
    user.click("Выход");

    const FileStore store(folder.path(), Folder::prilvx);
    // The sequence numbers left are 1, 3 and 4. The gap at 2 is not filled, so a new enclosure
    // cannot get the file name of the deleted one.
    const std::vector<Row> enclosures = db.rows(rowsWith(vxpril.nomm, 57).orderedBy(Order(vxpril.dopn)));
    ASSERT_EQ(enclosures.size(), 3U);
    EXPECT_EQ(enclosures[0].text(vxpril.pdf), "file57u1.pdf");
    EXPECT_TRUE(store.has("file57u1.pdf"));
    EXPECT_EQ(enclosures[1][vxpril.dopn], 3);
    EXPECT_EQ(enclosures[2][vxpril.dopn], 4) << "after the second was deleted";
    EXPECT_EQ(enclosures[2].text(vxpril.nnam), "7");
    // The page stood on document 58 while the list was being edited, and still nothing was written
    // there.
    EXPECT_EQ(db.count(rowsWith(vxpril.nomm, 58)), 0);
    EXPECT_THAT(eventLog(), Contains("приложения для входящего документа ВХ-57"));
}

TEST_F(Details, ScannedPagesOfEachKindGoIntoItsOwnFolder)
{
    const struct {
        KindOf of;
        QString caption;
        QString screen;
        const PageTable& pages;
        Folder folder;
    } cases[] = {
        {incoming, "Фото входящего", "preddf9", fotvx, Folder::phvx},
        {outgoing, "Фото исходящего", "preddi", fotis, Folder::phis},
        {internal, "Фото документа", "preddiv", fotvnu, Folder::phvn},
    };
    for (const auto& each : cases) {
        document(each.of, 4, "Д-4");
        open(each.of);
        user.click(each.caption);
        EXPECT_EQ(user.screenName(), each.screen);
        user.click("Добавить фото");
        user.chooseFile(outsideFile("скан.jpg"));
        user.typeCell(0, "Описание изображения", "Первый лист");
        user.click("Выход");
        const Row page = db.first(rowsWith(each.pages.nnreg, 4));
        EXPECT_EQ(page.text(each.pages.nam), "Первый лист");
        // The chosen file's own name is dropped: the stored one starts with the table name, the
        // document key and "n", as in "vx4n".
        EXPECT_TRUE(page.text(each.pages.put).startsWith(each.of.table.name() + "4n"))
            << page.text(each.pages.put).toStdString();
        EXPECT_TRUE(FileStore(folder.path(), each.folder).has(page.text(each.pages.put))) << each.screen.toStdString();

        // Opened again read-only, the same page must show the description just typed, but offer no
        // way to add another.
        open(each.of, true);
        user.click(each.caption);
        EXPECT_EQ(user.screenName(), each.screen + "p");
        EXPECT_FALSE(user.sees("Добавить фото"));
        EXPECT_EQ(user.column("Описание изображения"), QStringList{"Первый лист"});
        user.click("Выход");
    }
}

// A page named by its row's id, or an enclosure's file, is another document's once its row names it.
TEST_F(Details, APageOrEnclosureNeitherTakesNorRemovesAFileThatAnotherDocumentsRowNames)
{
    document(incoming, 4, "ВХ-4");
    document(incoming, 5, "ВХ-5");
    const RowId other = db.insert(fotvx.table, {{fotvx.nnreg, 5}});
    // The name that the next page of document 4 would get from its row id. If the planted row has
    // id 1, the new row gets 2 and would be "vx4n2.jpg"; as that name is now taken by document 5,
    // "vx4n3.jpg" is expected.
    const QString nextIdsName = "vx4n" + QString::number(other + 1) + ".jpg";
    db.update(other, {{fotvx.put, nextIdsName}});
    open(incoming);
    user.click("Фото входящего");
    user.click("Добавить фото");
    user.chooseFile(outsideFile("скан.jpg"));
    EXPECT_EQ(user.current("Файл"), "vx4n" + QString::number(other + 2) + ".jpg");
    user.click("Выход");

    const FileStore enclosures(folder.path(), Folder::prilvx);
    db.insert(vxpril.table, {{vxpril.nomm, 5}, {vxpril.dopn, 1}, {vxpril.nnam, "1"}, {vxpril.pdf, "file5u1.pdf"}});
    // Both documents' rows name the same file. Removing the image from document 4 must clear its
    // own field and leave the file, because the row of document 5 still refers to it.
    db.insert(vxpril.table, {{vxpril.nomm, 4}, {vxpril.dopn, 1}, {vxpril.nnam, "1"}, {vxpril.pdf, "file5u1.pdf"}});
    plant(enclosures, "file5u1.pdf", "the other document's");
    user.click("Приложения");
    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(db.first(rowsWith(vxpril.nomm, 4)).text(vxpril.pdf), "");
    EXPECT_TRUE(enclosures.has("file5u1.pdf"));
}

} // namespace
} // namespace tarvel::correspondence
