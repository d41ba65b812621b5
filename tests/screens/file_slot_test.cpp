/*
 * Tests the card slots that hold a record's file: storing one from disk or scanner, viewing,
 * replacing and deleting it. The fixture adds a record numbered 57 and opens a card with two
 * slots, whose file names come from that number. The tests press buttons as a person would, then
 * check the name in the record and the files in the store's folder, since either could change
 * without the other. Later ones go past the card to the waiting window, the slot's own window and
 * the choice of viewing program. The scanner is shared between tests, so the fixture plugs a
 * working one back in.
 */
#include "screens/file_slot.h"

#include "data/attorney.h"
#include "data/settings.h"
#include "screens/card.h"
#include "screens/file_preview.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/test_scanner.h"

#include <QImageReader>

#include <future>

namespace tarvel {
namespace {

// Gives the name without an extension, which is taken from the chosen file with its case kept:
// prefix "file" and number 57 make file57.pdf of дов.pdf and file57.JPG of дов.JPG.
FileField copyIn(const FileName& name, const QString& prefix)
{
    return {name, dover::ndov, Folder::dover, [prefix](const Row& row) { return prefix + row.text(dover::ndov); }};
}

struct FileSlots : ScreenTest {
    ~FileSlots() override { plugIn(TestScanner::Working); }

    void openCard(Access access = {})
    {
        // The card is still open when this function returns, so that the test can press its
        // buttons; hence access is captured by value.
        user.run([this, access] {
            Selection rows(db, dover::table, access);
            rows.show(!dover::kl0);
            Card card(desk, rows, "card", "Доверенность");
            // One choice of source serves both slots, so picking the scanner applies to the
            // buttons of both.
            auto& source = sourceChoice(card.fields());
            card.setContent(Form{{fileSlot(desk, card.fields(), agreed, "Согласованная", source)},
                                 {fileSlot(desk, card.fields(), copyIn(dover::pdf1, "filep"), "Подписанная", source)},
                                 {source}},
                            {card.exitButton()});
            card.run();
        });
    }

    // Presses the button of the first slot, the one for dover::pdf; the second slot's is reached
    // with index 1.
    void insert(const QString& path)
    {
        user.click("Вставить фото");
        user.chooseFile(path);
    }

    Row record() const { return db.row(dover::table, id); }
    // Hidden files are listed too, so a leftover under a dotted name would show. Directories are
    // not.
    QStringList stored() const { return QDir(store.path()).entryList(QDir::Files | QDir::Hidden); }

    const RowId id = db.insert(dover::table, {{dover::ndov, 57}});
    const FileStore store{folder.path(), Folder::dover};
    const FileField agreed = copyIn(dover::pdf, "file");
};

// A file with another extension gets another name, so replacing file57.pdf by file57.JPG leaves
// the first on the disk. Deleting removes only the file that the record names, and only after
// «Да».
TEST_F(FileSlots, StoreViewReplaceAndDeleteAFile)
{
    openCard();
    insert(outsideFile("дов.pdf"));
    EXPECT_EQ(user.text("Согласованная"), "file57.pdf");
    user.click("Просмотр");
    EXPECT_EQ(launcher.opened, QStringList{store.pathOf("file57.pdf")});

    insert(outsideFile("дов.JPG"));
    EXPECT_EQ(record()[dover::pdf], "file57.JPG");

    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Нет");
    EXPECT_EQ(stored(), (QStringList{"file57.JPG", "file57.pdf"}));
    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(record()[dover::pdf], "");
    EXPECT_EQ(stored(), QStringList{"file57.pdf"});
}

TEST_F(FileSlots, KeepTheOldFileAndNameWhenACopyFails)
{
    openCard();
    insert(outsideFile("дов.pdf"));
    // A directory standing under the target's name makes the copy fail; stored() does not list it.
    QDir().mkpath(store.pathOf("file57.JPG"));
    insert(outsideFile("дов.JPG"));
    user.answer("новый файл не записан");
    EXPECT_EQ(record()[dover::pdf], "file57.pdf");
    EXPECT_EQ(stored(), QStringList{"file57.pdf"});
}

TEST_F(FileSlots, StoreNothingForARecordDeletedWhileTheChooserWasOpen)
{
    // Another record remains after the removal, so a file put under the wrong one would show up in
    // the folder.
    db.insert(dover::table, {{dover::ndov, 58}});
    openCard();
    user.click("Вставить фото");
    db.remove(dover::table, id);
    user.chooseFile(outsideFile("дов.pdf"));
    user.answer("Запись удалена");
    EXPECT_EQ(stored(), QStringList());
}

TEST_F(FileSlots, ServeARecordThatHasLeftTheFilterSinceItsCardOpened)
{
    openCard();
    db.update(id, {{dover::kl0, true}});
    insert(outsideFile("дов.pdf"));
    EXPECT_EQ(record()[dover::pdf], "file57.pdf");
}

TEST_F(FileSlots, NeverReachOutsideTheirFolder)
{
    plant(store, "other.pdf", "x");
    // The name leads out of the store's folder to its parent, where lusam.dbc lies. Viewing is
    // refused with a message; deleting asks as usual, and the file must still be there afterwards.
    db.update(id, {{dover::pdf, "../lusam.dbc"}});
    openCard();
    user.click("Просмотр");
    user.answer("Недопустимое имя файла");
    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(launcher.opened, QStringList());
    EXPECT_TRUE(QFile::exists(folder.filePath("lusam.dbc")));
}

TEST_F(FileSlots, NeedANumberedRecord)
{
    db.update(id, {{dover::ndov, 0}});
    openCard();
    for (const char* caption : {"Вставить фото", "Просмотр"}) {
        user.click(caption);
        user.expectNotice("Выберите запись!");
    }
}

TEST_F(FileSlots, OnlyViewOnAReadOnlyRecord)
{
    openCard(Access::readOnly());
    EXPECT_TRUE(user.canUse("Просмотр"));
    for (const char* caption : {"Вставить фото", "Удалить изображение", "Сканер"})
        EXPECT_FALSE(user.sees(caption)) << caption;
}

TEST_F(FileSlots, ScanIntoTheFieldWhoseButtonWasPressed)
{
    openCard();
    user.click("Сканер");
    // Index 1 is the second slot, so the scan must land in pdf1 as filep57.tif and leave pdf
    // empty. The options are cancelled once first, to show that opening them stores nothing.
    user.click("Вставить фото", 1);
    ASSERT_EQ(user.screenName(), "fidr");
    user.click("Отмена");
    EXPECT_EQ(stored(), QStringList());

    user.click("Вставить фото", 1);
    user.click("Все страницы в один файл TIFF");
    user.click("Брать листы из автоподатчика");
    user.click("Сканировать");
    EXPECT_EQ(record()[dover::pdf], "");
    EXPECT_EQ(user.text("Подписанная"), "filep57.tif");
    // Counting the images shows that the feeder's ten sheets went into the one file, not just the
    // first.
    EXPECT_EQ(QImageReader(store.pathOf("filep57.tif")).imageCount(), 10);

    user.click("Вставить фото");
    EXPECT_TRUE(user.isChecked("Все страницы в один файл TIFF")) << "the last options are offered again";
}

TEST_F(FileSlots, ChangeNothingWithoutAScannerOrAfterAJam)
{
    openCard();
    user.click("Сканер");
    // A missing scanner is reported as soon as the button is pressed; a jam shows only after the
    // options, once scanning starts.
    plugIn(TestScanner::Absent);
    user.click("Вставить фото");
    user.answer("Сканер не найден");

    plugIn(TestScanner::Jammed);
    user.click("Вставить фото");
    user.click("Сканировать");
    user.answer("замялась бумага");
    EXPECT_EQ(record()[dover::pdf], "");
    EXPECT_EQ(stored(), QStringList());
}

TEST_F(FileSlots, AScannerThatStopsAnsweringIsLeftAndTheNextOneWorks)
{
    openCard();
    user.click("Сканер");
    plugIn(TestScanner::Silent);
    user.click("Вставить фото");
    // Shortened so that the test need not wait out the usual patience, and reset before the
    // working scanner's turn, which would otherwise be held to 100 ms.
    clock.shortPatience = std::chrono::milliseconds(100);
    user.click("Сканировать");
    user.answer("Сканер не отвечает");
    EXPECT_EQ(stored(), QStringList());

    plugIn(TestScanner::Working);
    clock.shortPatience.reset();
    user.click("Вставить фото");
    user.click("Сканировать");
    EXPECT_EQ(user.text("Согласованная"), "file57.pdf");
}

TEST_F(FileSlots, AProgressWindowThatStaysUpEndsTheTestWithAMessage)
{
    // The threadsafe style runs the test anew in a child process, as a bare fork is hazardous once
    // there are several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto stuck = [this] {
        user.setProgressDeadline(std::chrono::milliseconds(100));
        // Nothing fulfils this promise, and the temporary lives until wait returns, so the work
        // has no end and only the deadline can stop it.
        user.run([] { waitFor("Идёт сканирование…", [] { std::promise<void>().get_future().wait(); }); });
    };
    EXPECT_EXIT(stuck(), testing::ExitedWithCode(1), "progress window \"Идёт сканирование…\" stayed up");
}

TEST_F(FileSlots, CancellingTheWaitStopsAScanWithoutAnError)
{
    bool finished = true;
    user.run([&] {
        finished = waitUnlessCancelled("Идёт сканирование…", [](std::stop_token stop) {
            const auto cancel = [] { QApplication::activeModalWidget()->findChild<QPushButton*>()->click(); };
            // The work runs off the application's thread, to which the widgets belong. The
            // blocking call returns only after the click is handled, so scan starts with the
            // cancelling done; it must then leave by an exception, or the failure below is
            // recorded.
            QMetaObject::invokeMethod(qApp, cancel, Qt::BlockingQueuedConnection);
            scan({"test:0"}, stop);
            ADD_FAILURE() << "the scan went on";
        });
    });
    EXPECT_FALSE(finished);
}

TEST_F(FileSlots, InTheirOwnWindowPreviewTheFileAsItIsReplaced)
{
    user.run([this] {
        Selection rows(db, dover::table);
        showFileSlot(desk, rows, agreed, "slot", "Документ");
    });
    // Both pictures come from page.png and are stored under one name, so a preview that went by
    // the name alone would still show the width 30 after the second.
    for (const int side : {30, 40}) {
        const QString picture = outsideFile("page.png");
        QImage page(side, side, QImage::Format_RGB32);
        page.fill(Qt::red);
        page.save(picture);
        insert(picture);
        EXPECT_EQ(user.screen().findChild<FilePreview*>()->page().width(), side);
    }
}

TEST_F(FileSlots, OpenInTheProgramThatTheViewerRuleNames)
{
    // The viewer is expected only where ieprog is on and the rule covers the file: FileType takes
    // a.pdf, Image takes a.jpeg but not a.pdf, and Explorer does not use it even for a.jpg.
    const struct {
        ViewerRule rule;
        bool ieprog;
        QString name;
        QString program;
    } cases[] = {
        {ViewerRule::Explorer, true, "a.jpg", ""},  {ViewerRule::FileType, true, "a.pdf", "viewer"},
        {ViewerRule::FileType, false, "a.pdf", ""}, {ViewerRule::Image, true, "a.jpeg", "viewer"},
        {ViewerRule::Image, true, "a.pdf", ""},
    };
    db.updateFirst({{videos::n1, "viewer"}});
    for (const auto& each : cases) {
        desk.settings.ieprog = each.ieprog;
        plant(store, each.name, "x");
        openStoredFile(desk, store, each.name, each.rule);
        EXPECT_EQ(launcher.programs.last(), each.program);
        EXPECT_EQ(launcher.opened.last(), store.pathOf(each.name));
    }
}

} // namespace
} // namespace tarvel
