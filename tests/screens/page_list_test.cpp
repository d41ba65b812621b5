/*
 * Plays a user who adds, previews, saves, prints and deletes the scanned pages of one contract,
 * then checks the table, the stored files and what was opened. The fixture declares a bare child
 * list, and each test wraps it in withPages, withFileSlot or withRowFiles before showing it. Rows
 * with odd or absent files are planted straight into the database, which has to happen before the
 * list is opened. Pictures are told apart by their width, the one property the preview checks
 * compare.
 */
#include "screens/page_list.h"

#include "data/contract_children.h"
#include "screens/file_preview.h"
#include "screens/stored_file.h"
#include "support/planted.h"
#include "support/screen_test.h"

namespace tarvel {
namespace {

// Rows planted by the fixture and rows added through the list both carry this number, hence the
// photo125a… names expected below.
constexpr int contract = 125;

struct PageLists : ScreenTest {
    using ScreenTest::ScreenTest;

    // Declares the list without any handling of files. The newRow function keeps a pointer to the
    // fixture and draws dopn from the counter lnn2, which later becomes the last part of a file's
    // name.
    ChildList list(Access access = {})
    {
        return {
            .name = "pages",
            .title = "Фото договора",
            .rows = rowsWith(prddopf::nnreg, contract).orderedBy(prddopf::nfoto),
            .columns = {Column{prddopf::nfoto, "№пп"}, Column{prddopf::opfoto, "Описание"},
                        fileColumn(prddopf::dop1, "Файл")},
            .access = access,
            .newRow = [this] { return Values{{prddopf::nnreg, contract}, {prddopf::dopn, db.numbers().next(lnn2)}}; },
            .number = &prddopf::nfoto,
            .addCaption = "Добавить",
            .deleteCaption = "Удалить",
        };
    }

    void open(const ChildList& declared)
    {
        // The declaration is captured by value, so the step has its own copy even when the caller
        // passed a temporary, as openPages does.
        user.run([this, declared] { showChildList(desk, declared); });
    }
    void openPages(Access access = {}) { open(withPages(list(access), {file, prddopf::opfoto})); }

    // Saves a one-colour picture outside the data folder, ready to be chosen by the user. QImage
    // takes the format from the extension, so the name needs one that Qt can write.
    QString picture(const QString& name, int width)
    {
        QImage image(width, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = outsideFile(name);
        image.save(path);
        return path;
    }

    // Bypasses the list, so a row can hold a name the list would refuse. With the default width of
    // 0 no file is planted, and the row names a file that does not exist.
    void addPage(int number, const QString& name, const QString& description = {}, int width = 0)
    {
        db.insert(prddopf::table, {{prddopf::nnreg, contract},
                                   {prddopf::nfoto, number},
                                   {prddopf::dop1, name},
                                   {prddopf::opfoto, description}});
        if (width)
            plantCopy(store, picture(name, width), name);
    }

    QImage previewed() const { return user.screen().findChild<FilePreview*>()->page(); }

    const FileStore store{folder.path(), Folder::photos};
    // The name is built from the row's own values: nnreg 125 with dopn 3 gives photo125a3, and the
    // extension is added elsewhere.
    const FileField file{prddopf::dop1, prddopf::nnreg, Folder::photos, [](const Row& row) {
                             return "photo" + row.text(prddopf::nnreg) + "a" + row.text(prddopf::dopn);
                         }};
};

TEST_F(PageLists, AddPreviewViewAndDeletePages)
{
    openPages();
    user.click("Просмотр изображения");
    user.expectNotice("Выберите запись!");

    user.click("Добавить");
    user.chooseFile(picture("лист.jpg", 50));
    user.click("Добавить");
    // Escape gives up the choice of a file but not the row, which stays with an empty name and so
    // has nothing to preview.
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(previewed().isNull());
    user.click("Сканер");
    user.click("Добавить");
    user.click("Брать листы из автоподатчика");
    user.click("Сканировать");
    // The row without a file used up number 2 all the same, so the scanned document is a3.
    EXPECT_EQ(user.column("Файл"), (QStringList{"photo125a1.jpg", "", "photo125a3.pdf"}));

    user.click("Следующая страница");
    EXPECT_TRUE(user.sees("Страница 2 из 10"));
    EXPECT_FALSE(previewed().allGray());
    user.click("Просмотр изображения");
    // A PDF is handed to the launcher, while the picture opened next is shown in the program's own
    // viewer.
    EXPECT_EQ(launcher.opened, QStringList{store.pathOf("photo125a3.pdf")});

    user.clickCell(0, "№пп");
    user.click("Просмотр изображения");
    EXPECT_EQ(user.screenName(), "viewdf");
    EXPECT_EQ(previewed().width(), 50);
    user.click("Выход");

    user.click("Удалить");
    user.answer("Удалить эту запись?", "Да");
    // The pages that remain keep their numbers and are not counted anew from 1.
    EXPECT_EQ(user.column("№пп"), (QStringList{"2", "3"}));
    // Deleting a row of this kind of list leaves its file in the store, unlike the list made by
    // withRowFiles.
    EXPECT_TRUE(store.has("photo125a1.jpg"));
}

TEST_F(PageLists, TakeAndUseBareNamesOnly)
{
    // The picture really lies where ../secret.png leads from the photos folder, so an empty
    // preview shows that the name was turned down, not that the file was missing.
    copyWhole(picture("secret.png", 50), folder.filePath("secret.png"));
    addPage(1, "../secret.png");
    addPage(2, "own.png", {}, 60);
    openPages();
    EXPECT_TRUE(previewed().isNull());

    user.typeCell(1, "Файл", "/etc/passwd");
    user.answer("Недопустимое имя файла");
    // The refused path is gone from the cell, and the former name is back.
    EXPECT_EQ(user.current("Файл"), "own.png");
    user.type("Файл", "own.png");
    user.press(Qt::Key_Return);
    user.typeCell(0, "Файл", "own.png");
    user.clickCell(0, "№пп");
    EXPECT_EQ(previewed().width(), 60);
}

TEST_F(PageLists, SaveTheMarkedFilesAndNameThoseLeftOut)
{
    // The description becomes part of the saved name: outer spaces go, the colon and the slash
    // turn into underscores, and _a.jpg follows. A page with no description, such as b.jpg, keeps
    // its stored name.
    addPage(1, "a.jpg", " Договор: лист 1/2 ", 50);
    addPage(2, "gone.jpg");
    addPage(3, "");
    addPage(4, "b.jpg", {}, 50);
    addPage(5, "unwanted.jpg", {}, 50);
    const QTemporaryDir destination;

    openPages(Access::readOnly());
    for (const char* caption : {"Добавить", "Удалить", "Сканер"})
        EXPECT_FALSE(user.sees(caption)) << caption;
    user.click("Сохранить файлы");
    // The files start out marked, so this click takes the mark off and the file is not saved.
    user.click("unwanted.jpg");
    user.click("Сохранить в папку…");
    user.chooseFile(destination.path());
    user.answer("файлы:\ngone.jpg");
    EXPECT_EQ(QDir(destination.path()).entryList(QDir::Files), (QStringList{"b.jpg", "Договор_ лист 1_2_a.jpg"}));
}

TEST_F(PageLists, ALongDescriptionKeepsTheSavingWithinTheScreen)
{
    addPage(1, "a.jpg", QString(1000, u'ж'), 50); // as another program may store it
    openPages();
    user.click("Сохранить файлы");
    EXPECT_LE(user.screen().sizeHint().width(), 784); // the smallest display that the program fits
    EXPECT_TRUE(user.sees(QString(40, u'ж') + "… (a.jpg)"));
    user.click("Отмена");
}

TEST_F(PageLists, SaveNoCopyIntoTheDataFolderNorAFolderHoldingIt)
{
    addPage(1, "photo125a900.jpg", "Лист", 50);
    // This is the name the saving would give the copy. Planting another contract's file under it
    // means that a copy let into the store would overwrite that file.
    const QString copy = "Лист_photo125a900.jpg";
    plant(store, copy, "another contract's page"); // and its row
    db.insert(prddopf::table, {{prddopf::nnreg, 37}, {prddopf::dop1, copy}});
    const QTemporaryDir outside;
    const std::pair<QString, bool> destinations[] = {
        {folder.path(), false},
        {store.path(), false},
        {QFileInfo(folder.path()).absolutePath(), false},
        {outside.path(), true},
    };
    openPages();
    for (const auto& [destination, accepted] : destinations) {
        SCOPED_TRACE(destination.toStdString());
        // True for the photos folder alone, where the planted file already has this name. Without
        // it the final check would fail there although nothing was copied.
        const bool copyWasThere = QFileInfo::exists(destination + '/' + copy);
        user.click("Сохранить файлы");
        user.click("Отметить все");
        user.click("Сохранить в папку…");
        user.chooseFile(destination);
        if (!accepted) {
            user.answer("совпадает с папкой данных, содержит её или лежит в ней.\n\nВыберите другую папку.");
            EXPECT_EQ(user.screenName(), "vibfiledog");
            user.click("Отмена");
            // The copying itself refuses, whoever asks for it.
            EXPECT_THROW(saveCopies(store, {{"photo125a900.jpg", "Лист"}}, destination), Error);
        }
        EXPECT_EQ(QFileInfo::exists(destination + '/' + copy), accepted || copyWasThere);
    }
    QFile other(store.pathOf(copy));
    EXPECT_TRUE(other.open(QIODevice::ReadOnly) && other.readAll() == "another contract's page");
}

TEST_F(PageLists, OutputPagesInTheOrderOfEntry)
{
    addPage(2, "second.jpg");
    addPage(1, "first.jpg");
    addPage(3, "present.jpg", {}, 50);
    // The setting must be in place before the list is opened and the output is started.
    desk.settings.oof = false;
    openPages();
    user.click("В Microsoft Word");
    user.takeNotices();
    // The missing files are named in the order of entry, second.jpg first, although the list on
    // screen is ordered by nfoto. One document still opens, with the page that is present.
    user.answer("second.jpg\nfirst.jpg");
    EXPECT_EQ(launcher.opened.size(), 1);
}

TEST_F(PageLists, WithASlotServeTheCurrentRow)
{
    open(withFileSlot(list(), file));
    user.click("Вставить фото");
    user.expectNotice("Выберите запись!");

    user.click("Добавить");
    user.click("Добавить");
    user.click("Вставить фото");
    user.chooseFile(outsideFile("устав.pdf"));
    // The file went to the second row, which became current when it was added.
    EXPECT_EQ(user.column("Файл"), (QStringList{"", "photo125a2.pdf"}));
    EXPECT_EQ(user.text("Имя файла"), "photo125a2.pdf");
    user.clickCell(0, "№пп");
    EXPECT_EQ(user.text("Имя файла"), "");
}

TEST_F(PageLists, OfRowFilesAddAndDeleteRowAndFileTogether)
{
    open(withRowFiles(list(), file));
    user.click("Добавить");
    user.press(Qt::Key_Escape);
    // Here a cancelled choice leaves no row behind, whereas the list made by withPages keeps an
    // empty one.
    EXPECT_EQ(user.column("Файл"), QStringList());

    for (const char* name : {"a.jpg", "b.jpeg"}) {
        user.click("Добавить");
        user.chooseFile(outsideFile(name));
    }
    user.clickCell(0, "№пп");
    user.click("Удалить");
    user.answer("Удалить изображение?", "Нет");
    user.click("Удалить");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(user.column("Файл"), QStringList{"photo125a1.jpg"});
    // The folder is compared with the column, so a file left without its row, or a row without its
    // file, would fail here.
    EXPECT_EQ(QDir(store.path()).entryList(QDir::Files), QStringList{"photo125a1.jpg"});
}

struct PageListsOfRelease28 : PageLists {
    // The same fixture and helpers run again with the program set to another release.
    PageListsOfRelease28() : PageLists(Release::V28) {}
};

TEST_F(PageListsOfRelease28, HaveNoExportAndScanOneSide)
{
    openPages();
    EXPECT_FALSE(user.sees("Сохранить файлы"));
    user.click("Сканер");
    user.click("Добавить");
    EXPECT_FALSE(user.isChecked("Сканировать обе стороны листа"));
}

} // namespace
} // namespace tarvel
