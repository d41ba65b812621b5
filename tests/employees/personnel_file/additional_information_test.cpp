/*
 * Tests the list of further items kept for an employee and the files those items name: first the
 * functions that judge a file text, then the screen itself. The fixture stores employee 57 and
 * sets the counter of file numbers, and the tests then work the screen as a user would, by clicks,
 * keys and chosen files. Results are read back from the database rows, the stores in the data
 * folder and the launcher's list of opened files. The settings on the desk are shared with the
 * open screen, and one test switches the link mode while the list is showing.
 */
#include "employees/personnel_file/additional_information.h"

#include "data/hr_personal.h"
#include "employees/personnel_file/rules/additional_files.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/planted.h"
#include "support/screen_test.h"

#include <QDir>

namespace tarvel::employees {
namespace {

using namespace further;
using testing::ElementsAre;
using testing::SizeIs;

TEST(ItemFiles, AreOpenedByWhatTheTextSaysWhateverTheLinkModeIsNow)
{
    const QString data = QDir::cleanPath("/data");
    // Stored is a bare name looked up in dopsved, Linked a full path used as it stands, and None a
    // text that leads to no path. Beginning with "file" is not enough for Stored: the name with a
    // colon and the one that climbs with ".." are both None. A ".." also rules out a full path,
    // drive letter or not.
    const struct {
        const char* text;
        ItemFile kind;
        QString path;
    } cases[] = {
        {"file57a312.jpeg", ItemFile::Stored, data + "/dopsved/file57a312.jpeg"},
        {" file57a312.pdf ", ItemFile::Stored, data + "/dopsved/file57a312.pdf"},
        {"File57a312.jpeg", ItemFile::None, ""}, // a stored name begins with "file" exactly
        {"скан.jpg", ItemFile::None, ""},
        {R"(C:\Документы\приказ.pdf)", ItemFile::Linked, R"(C:\Документы\приказ.pdf)"},
        {R"(\\server\share\a.doc)", ItemFile::Linked, R"(\\server\share\a.doc)"},
        {"/home/hr/a.xlsx", ItemFile::Linked, "/home/hr/a.xlsx"},
        {R"(file\..\..\lusam.dbc)", ItemFile::None, ""},
        {R"(C:\scans\..\..\lusam.dbc)", ItemFile::None, ""},
        {"file57:a.jpg", ItemFile::None, ""},
        {"", ItemFile::None, ""},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text);
        EXPECT_EQ(itemFile(item.text), item.kind);
        // Both sides are cleaned, so a difference in separators alone cannot fail a case; for None
        // both stay empty.
        EXPECT_EQ(QDir::cleanPath(itemFilePath(item.text, data)), QDir::cleanPath(item.path));
    }
}

// Screen fixture around one employee. The stores take their path from the base class's folder,
// which exists before these members are built.
class FurtherInformation : public ScreenTest {
protected:
    FurtherInformation()
    {
        desk.settings.oof = true;
        db.insert(sotr::table, {{sotr::nfam, 57},
                                {sotr::nfil, "1"},
                                {sotr::family, "Белова"},
                                {sotr::name, "Анна"},
                                {sotr::name1, "Ильинична"}});
        belova = db.first(rowsWith(sotr::nfam, 57));
        // The counter holds the last number given, so the first item added in a test gets 312 and
        // the second 313. The stored names expected below follow from it: employee 57 and number
        // 312 make file57a312.
        db.updateFirst({{lnn134.pn, 311}});
    }

    void open(bool editable = true)
    {
        // The flag is captured by value, so the closure does not depend on this call's frame; the
        // desk and the row are reached through the fixture.
        user.run([this, editable] { spdopsv(desk, belova, editable); });
    }

    // Works on the current row, so a test with several items must click the right one first. The
    // source is picked before the file is asked for.
    void attach(const QString& source, const QString& path)
    {
        user.click(source);
        user.click("Добавить файл");
        user.chooseFile(path);
    }

    // Reads the database anew at each call, so it shows what the screen has saved and not merely
    // what the grid displays.
    Row item(int index) const { return db.rows(rowsWith(detail.nn, 57)).at(index); }

    Row belova;
    const FileStore dopsved{folder.path(), Folder::dopsved};
    const FileStore shabl{folder.path(), Folder::shabl};
};

TEST_F(FurtherInformation, EachItemTakesAFileNumberAndItsFileReplacesTheOldOneWhole)
{
    open();
    // The list is still empty here, so there is no item to give a file to and the screen must say
    // so before it asks for one.
    user.click("Добавить файл");
    user.expectNotice("Выберите запись!");
    user.click("Добавить пункт");
    user.click("Добавить пункт");
    EXPECT_EQ(item(0)[dopn], 312);
    EXPECT_EQ(item(1)[dopn], 313);
    EXPECT_EQ(user.column("№пп"), QStringList({"1", "2"}));
    user.clickCell(1, "Дополнительные сведения о сотруднике");
    // Single keys are sent, without the typing helper, because the way into and out of the edit is
    // itself under test.
    user.press(Qt::Key_F2);
    user.press(Qt::Key_A);
    user.press(Qt::Key_Return);
    EXPECT_EQ(item(1).text(sved), "a") << "Enter ends the edit, as in the other grids";

    // The edit left the second item current; without this click the picture would go to
    // file57a313.
    user.clickCell(0, "№пп");
    attach("Файл Фото", outsideFile("Скан.jpeg", "first"));
    EXPECT_EQ(item(0).text(file), "file57a312.jpeg");
    // The same item and the same ending give the same name, so the second picture must take the
    // first one's place. Comparing the whole content catches both an old file left alone and new
    // bytes added to old ones.
    attach("Файл Фото", outsideFile("Другой.jpeg", "second"));
    QFile stored(dopsved.pathOf("file57a312.jpeg"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "second");

    // The ending is part of the name: the row now points to the .pdf, and the .jpeg is no longer
    // named by it but remains on disk.
    attach("Файл PDF", outsideFile("Приказ.pdf"));
    EXPECT_EQ(item(0).text(file), "file57a312.pdf");
    EXPECT_TRUE(dopsved.has("file57a312.jpeg")) << "a file of another ending stays beside it";

    user.click("Удалить");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_TRUE(dopsved.has("file57a312.pdf")) << "deleting an item keeps its file";
}

TEST_F(FurtherInformation, InLinkModeAFileStaysWhereItLiesAndOpensFromThere)
{
    desk.settings.chear = true;
    open();
    user.click("Добавить пункт");
    const QString picture = outsideFile("на месте.pdf");
    attach("Файл PDF", picture);
    // The row may hold native separators while the helper's path is compared with forward slashes,
    // hence the conversion.
    EXPECT_EQ(QDir::fromNativeSeparators(item(0).text(file)), picture);
    EXPECT_TRUE(QDir(folder.filePath("dopsved")).isEmpty());
    user.click("Просмотр файла");
    // A PDF is handed to the launcher, unlike the stored .jpg further down, which opens in a
    // screen of the program.
    ASSERT_THAT(launcher.opened, SizeIs(1));
    EXPECT_TRUE(launcher.opened[0].endsWith("на месте.pdf"));

    desk.settings.chear = false; // the text decides, not the mode now
    user.click("Просмотр файла");
    EXPECT_THAT(launcher.opened, SizeIs(2));
}

// Typed, as chosen: a file of the data folder is never linked by its full path, and nothing is stored that names no
// file safely.
TEST_F(FurtherInformation, ATypedFileNamesNoFileOfTheDataFolderByItsPath)
{
    open();
    user.click("Добавить пункт");
    const QDir data(folder.path());
    // The refused text stays in the open cell, where the next is typed over it.
    const auto retype = [this](const QString& text) {
        user.type("Файл", text);
        user.press(Qt::Key_Return);
    };
    // Opens the cell for editing. The refusal leaves it open, which is why the following texts go
    // through `retype` and not through another `typeCell`.
    ASSERT_TRUE(user.typeCell(0, "Файл", ".."));
    user.answer("Недопустимое имя файла: «..»");
    // Two full paths inside the data folder, one relative path that climbs out, and one into
    // dopsved. The last shows that even the name this item's own .jpg would have is refused once a
    // folder stands before it.
    for (const QString& typed : {data.filePath("fotdok/file57p1.jpg"), data.filePath(containerName),
                                 QString("../lusam.dbc"), QString("dopsved/file57a312.jpg")}) {
        SCOPED_TRACE(typed.toStdString());
        retype(typed);
        user.answer("Недопустимое имя файла: «" + typed + "»");
        // Checked after each refusal, so that no refused text reaches the database even for a
        // moment between two attempts.
        EXPECT_EQ(item(0).text(file), "");
    }
    const QString outside = outsideFile("приказ.pdf");
    retype(outside);
    EXPECT_EQ(item(0).text(file), outside);
    // The accepted path has closed the cell, so it is opened again here. The test creates no file
    // at this path: the form of the text is enough for it to be taken.
    ASSERT_TRUE(user.typeCell(0, "Файл", R"(C:\Документы\приказ.pdf)"));
    EXPECT_EQ(item(0).text(file), R"(C:\Документы\приказ.pdf)");
}

// A link into the data folder would lose its file with the row that names it there, such as the passport's page.
TEST_F(FurtherInformation, InLinkModeAFileOfTheDataFolderBecomesTheItemsOwnCopy)
{
    desk.settings.chear = true;
    const FileStore fotdok{folder.path(), Folder::fotdok};
    plant(fotdok, "file57p1.jpg", "passport");
    plant(dopsved, "file57a1.jpg", "other item's");
    // A file that cannot be opened gives empty content, so a missing copy fails the comparison
    // with its text.
    const auto contentOf = [](const FileStore& store, const QString& name) {
        QFile stored(store.pathOf(name));
        return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    };
    open();
    user.click("Добавить пункт");
    // The copy gets the item's own number and keeps the ending: file57p1.jpg of fotdok becomes
    // file57a312.jpg in dopsved, although link mode is on.
    attach("Файл Фото", fotdok.pathOf("file57p1.jpg"));
    EXPECT_EQ(item(0).text(file), "file57a312.jpg");
    EXPECT_EQ(contentOf(dopsved, "file57a312.jpg"), "passport");

    user.click("Добавить пункт");
    // The source already lies in dopsved under a valid stored name, yet the new item still gets a
    // copy under its own number and does not share the other's file.
    attach("Файл Фото", dopsved.pathOf("file57a1.jpg"));
    EXPECT_EQ(item(1).text(file), "file57a313.jpg");
    EXPECT_EQ(contentOf(dopsved, "file57a313.jpg"), "other item's");
}

TEST_F(FurtherInformation, OpenNothingThatTheTextDoesNotNameSafely)
{
    plant(dopsved, "file57a1.jpg", "picture");
    // The rows are written straight to the database, past the checks on typing, so the viewer
    // meets texts that the grid would have refused.
    db.insert(table, {{detail.nn, 57}, {detail.nn1, 1}, {sved, "Фото"}, {file, "file57a1.jpg"}});
    db.insert(table, {{detail.nn, 57}, {detail.nn1, 2}, {sved, "Чужое"}, {file, R"(..\lusam.dbc)"}});
    db.insert(table, {{detail.nn, 57}, {detail.nn1, 3}, {sved, "Пусто"}});
    open();
    user.clickCell(0, "№пп");
    user.click("Просмотр файла");
    // A stored picture is shown inside the program under the item's text as title, so the launcher
    // stays empty to the end of the viewing part.
    EXPECT_EQ(user.screenName(), "viewsf");
    EXPECT_EQ(user.title(), "Фото");
    user.click("Выход");
    user.clickCell(1, "№пп");
    user.click("Просмотр файла");
    user.answer("Недопустимое имя файла");
    user.clickCell(2, "№пп");
    user.click("Просмотр файла");
    user.expectNotice("У записи нет файла");
    EXPECT_TRUE(launcher.opened.isEmpty());
    // Nor is such a text taken as it is typed; a stored name or a full path is.
    const QString outside = outsideFile("Справка.pdf");
    // The refused texts come first, while the third item has no file, so the empty text expected
    // after each is also what the row held before. Of the names without a folder, фото.jpg is
    // refused and file57a1.jpg taken, since it has the form of a stored name.
    const struct {
        QString typed;
        bool taken;
    } cases[] = {{"..", false},       {"dopsved/file57a1.jpg", false}, {R"(..\lusam.dbc)", false},
                 {"фото.jpg", false}, {"file57a1.jpg", true},          {outside, true}};
    for (const auto& [typed, taken] : cases) {
        user.typeCell(2, "Файл", typed);
        if (!taken) {
            user.answer("Недопустимое имя файла: «" + typed + "»");
            // A refusal keeps the cell open; Escape and the answer to the question that follows
            // close it, so that the next case can start from the grid.
            user.press(Qt::Key_Escape);
            user.answer("Продолжить без него?", "Да");
        }
        EXPECT_EQ(item(2).text(file), taken ? typed : "") << typed.toStdString();
    }
}

TEST_F(FurtherInformation, PrintTheItemsAndGatherTheirPictures)
{
    // The content is deliberately no image, so that the gathering of pictures has a file to leave
    // out.
    plant(dopsved, "file57a1.jpg", "not a picture");
    db.insert(table,
              {{detail.nn, 57}, {detail.nn1, 1}, {sved, " Водительское удостоверение "}, {file, "file57a1.jpg"}});
    open();
    user.click("Печать в OO Writer");
    ASSERT_THAT(launcher.opened, SizeIs(1));
    EXPECT_TRUE(shabl.has("dopsv.doc"));
    const ShownBody body = tablesInSuite(launcher.opened[0]);
    ASSERT_THAT(body.tables, SizeIs(2));
    EXPECT_EQ(body.tables[0].rows.at(1).at(0).text, "Дополнительные сведения о сотруднике: Белова Анна Ильинична");
    EXPECT_EQ(textsOf(body.tables[1].rows.at(0)), QStringList({"№пп", "Дополнительные сведения о сотруднике"}));
    // The blanks around the stored text are gone in the printed row.
    EXPECT_EQ(textsOf(body.tables[1].rows.at(1)), QStringList({"1", "Водительское удостоверение"}));
    // The width is taken as a share of both columns, which makes the check independent of the
    // unit: the number column has to fill about 5 to 7 percent.
    EXPECT_NEAR(body.tables[1].widths.at(0) / (body.tables[1].widths.at(0) + body.tables[1].widths.at(1)), 0.06, 0.01);

    user.click("Фото в OO Writer");
    // The screen names the unusable file, and the document, numbered after employee 57, is written
    // all the same.
    user.answer("file57a1.jpg"); // named as left out
    EXPECT_TRUE(shabl.has("dokst57.doc"));
}

TEST_F(FurtherInformation, TheReadOnlyFormViewsAndPrintsOnly)
{
    // Inserted beforehand because the read-only form offers no way to add an item.
    db.insert(table, {{detail.nn, 57}, {detail.nn1, 1}, {sved, "Текст"}});
    open(false);
    EXPECT_EQ(user.screenName(), "spdopsvp");
    for (const char* change : {"Добавить пункт", "Удалить", "Добавить файл", "Сканер"})
        EXPECT_FALSE(user.sees(change)) << change;
    EXPECT_FALSE(user.typeCell(0, "Дополнительные сведения о сотруднике", "другой"));
    EXPECT_TRUE(user.sees("Просмотр файла"));
    EXPECT_TRUE(user.sees("Печать в OO Writer"));
}

} // namespace
} // namespace tarvel::employees
