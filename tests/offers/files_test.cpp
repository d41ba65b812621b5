/*
 * Opens the screens that belong to an offer, namely the approval sheet, the photos, the Office
 * files and the viewer, and checks their rows, captions and stored file names. A test inserts
 * offers by number, lets journalAt() build a selection standing on one of them and passes it to
 * the screen. Rows of a second offer are planted in several tests to show that a screen keeps to
 * its own. Rights and settings are set before the selection is built or the screen opened, as both
 * read them at that point.
 */
#include "data/oferta.h"
#include "offers/files.h"
#include "offers/rules/register.h"
#include "offers/rules/viewer.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/screen_test.h"

namespace tarvel::offers {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Inherits the constructors of ScreenTest, which lets a derived fixture choose the release.
struct OfferFiles : ScreenTest {
    using ScreenTest::ScreenTest;

    RowId offer(int number, const Values& more = {})
    {
        // The defaults stand first, so a test that passes its own `nfil` in `more` replaces the
        // "1" given here.
        return db.insert(kpvx::table, Values{{kpvx::nom, number}, {kpvx::nfil, "1"}} + more);
    }

    /// The journal's rows, standing on the offer of that number.
    Selection& journalAt(int number)
    {
        // The previous selection is destroyed by this assignment, so a screen still showing it
        // must be closed before the next call.
        journal = std::make_unique<Selection>(db, visibleOffers(desk), desk.access(desk.rights.offers));
        journal->moveToRow(db.first(rowsWith(kpvx::nom, number)).id());
        return *journal;
    }

    Row offerRow(int number) const { return db.first(rowsWith(kpvx::nom, number)); }

    std::unique_ptr<Selection> journal;
    const FileStore photos{folder.path(), Folder::photos};
};

TEST_F(OfferFiles, TheApprovalSheetKeepsToItsOfferWhileTheJournalMovesOn)
{
    offer(12, {{kpvx::tema, "Поставка щебня"}, {kpvx::ispls, "  Сидоров И.И."}});
    offer(13);
    // A line of offer 13, which must appear neither in the open sheet nor in its print.
    db.insert(kpls::table, {{kpls::nnn, 13}, {kpls::dol, "Чужая строка"}});
    const Row official = db.row(
        prdspol::table, db.insert(prdspol::table, {{prdspol::doll, "Главный инженер"}, {prdspol::famm, "Орлов П.А."}}));
    QStringList pickers;
    // Answers for the directory of officials without a screen, and records the name it was asked
    // for by.
    desk.links.officialPicker = [&](const QString& name) {
        pickers << name;
        return std::optional(official);
    };
    Selection& offers = journalAt(12);
    user.run([&] { ofls(desk, offers, From::Journal); });
    EXPECT_EQ(user.screenName(), "ofls");
    EXPECT_EQ(user.text("Краткое описание оферты"), "Поставка щебня");
    EXPECT_EQ(user.column("Должность"), QStringList());

    // The journal now stands on offer 13 while the sheet of 12 stays open. Everything entered from
    // here on must still be stored under 12.
    offers.step(1);
    user.click("Добавить пункт");
    user.doubleClickCell(0, "ФИО");
    // One pick fills two fields of the line, the position and the name, as the stored row shows
    // below.
    EXPECT_EQ(pickers, QStringList{"predspolk"});
    user.clickCell(0, "Замечания");
    EXPECT_EQ(user.screenName(), "zshab90");
    user.type("Замечания", "Уточнить сроки");
    user.click("Выход");
    user.click("Вставить фото");
    user.chooseFile(outsideFile("лист.PDF"));

    const Row line = db.first(rowsWith(kpls::nnn, 12));
    EXPECT_EQ(line.text(kpls::dol), "Главный инженер");
    EXPECT_EQ(line.text(kpls::fam), "Орлов П.А.");
    EXPECT_EQ(line.text(kpls::zamech), "Уточнить сроки");
    // The sheet's image is named «filekl», the offer's number and the extension with its letters
    // kept, so лист.PDF is stored as filekl12.PDF.
    EXPECT_EQ(offerRow(12).text(kpvx::pdf1), "filekl12.PDF");
    EXPECT_EQ(offerRow(13).text(kpvx::pdf1), "");
    EXPECT_TRUE(photos.has("filekl12.PDF"));

    user.click("Печать");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Лист согласования коммерческого предложения"), Mentions("№ 12"),
                                           Mentions("Сидоров И.И."), Mentions("Главный инженер Орлов П.А. Нет"),
                                           Mentions("Уточнить сроки"), Not(Mentions("Чужая строка"))));
    EXPECT_THAT(eventLog(), testing::Contains("лист согласования коммерческого предложения № 12"));
}

TEST_F(OfferFiles, ASheetThatTheUserMayNotEditOnlyShowsAndPrints)
{
    offer(12, {{kpvx::pdf1, "filekl12.JPG"}});
    db.insert(kpls::table, {{kpls::nnn, 12}, {kpls::dol, "Юрист"}});
    desk.rights.offers.noEditing = true;
    // The ending of the screen's name depends on where the sheet was opened from, but the missing
    // commands are the same either way.
    for (const From from : {From::Journal, From::Card}) {
        user.run([&] { ofls(desk, journalAt(12), from); });
        EXPECT_EQ(user.screenName(), from == From::Card ? "oflsq" : "oflsp");
        for (const char* caption : {"Добавить пункт", "Удалить пункт", "Вставить фото", "Удалить изображение"})
            EXPECT_FALSE(user.sees(caption)) << caption;
        // typeCell reports whether the cell took the text, so false is the expected answer here.
        EXPECT_FALSE(user.typeCell(0, "Должность", "Директор"));
        EXPECT_TRUE(user.sees("Печать"));
        user.click("Выход");
    }
}

TEST_F(OfferFiles, TheSheetIsScannedAsOnePicture)
{
    offer(12);
    user.run([&] { ofls(desk, journalAt(12), From::Journal); });
    user.click("Сканер");
    // The two scans differ in extension and therefore in file name. The second one takes over the
    // stored name, while the JPG of the first stays on disk.
    for (const auto* output : {"Одна страница в файл JPG", "Одна страница в файл TIFF"}) {
        user.click("Вставить фото");
        EXPECT_FALSE(user.sees("Все страницы в один файл PDF"));
        user.click(output);
        user.click("Сканировать");
    }
    EXPECT_EQ(offerRow(12).text(kpvx::pdf1), "filekl12.TIFF");
    EXPECT_TRUE(photos.has("filekl12.JPG"));
}

TEST_F(OfferFiles, ANewSheetImageReplacesOnlyTheFileOfItsOwnName)
{
    offer(12);
    db.insert(kpls::table, {{kpls::nnn, 12}, {kpls::dol, "Юрист"}});
    const auto contentOf = [this](const QString& name) {
        QFile file(photos.pathOf(name));
        // A file that cannot be opened reads as empty, so a missing one fails the comparison and
        // does not stop the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    user.run([&] { ofls(desk, journalAt(12), From::Journal); });
    // The second picture has the extension of the first and overwrites filekl12.jpg, so its
    // content becomes "2". The third has another extension, gets a file of its own and leaves that
    // "2" in place.
    const struct {
        QString chosen;
        QByteArray content;
        QString stored;
    } cases[] = {{"первый.jpg", "1", "filekl12.jpg"},
                 {"второй.jpg", "2", "filekl12.jpg"},
                 {"третий.tiff", "3", "filekl12.tiff"}};
    for (const auto& [chosen, content, stored] : cases) {
        user.click("Вставить фото");
        user.chooseFile(outsideFile(chosen, content));
        EXPECT_EQ(offerRow(12).text(kpvx::pdf1), stored);
        EXPECT_EQ(contentOf(stored), content) << chosen.toStdString();
    }
    EXPECT_EQ(contentOf("filekl12.jpg"), "2");

    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Нет");
    EXPECT_EQ(offerRow(12).text(kpvx::pdf1), "filekl12.tiff");
    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(offerRow(12).text(kpvx::pdf1), "");
    // Deleting removes the file named in the row, filekl12.tiff; the earlier jpg is no longer
    // named there and stays.
    EXPECT_FALSE(photos.has("filekl12.tiff"));
    EXPECT_TRUE(photos.has("filekl12.jpg"));
    EXPECT_EQ(user.column("Должность"), QStringList{"Юрист"});

    // With no image stored, deleting asks and removes nothing; viewing opens the folder without a file.
    user.click("Удалить изображение");
    user.answer("Удалить изображение?", "Да");
    EXPECT_TRUE(photos.has("filekl12.jpg"));
    user.click("Просмотр");
    EXPECT_EQ(launcher.opened.size(), 1);
}

TEST_F(OfferFiles, PhotosAreNumberedWithinTheOfferAndNamedByASharedFileNumber)
{
    offer(12);
    offer(13);
    user.run([&] { offoto(desk, journalAt(12), From::Journal); });
    EXPECT_EQ(user.screenName(), "offoto");
    EXPECT_TRUE(user.sees(" -  заполнение из справочника"));
    // The extensions vary in length and case to show that they are carried over unchanged.
    for (const char* name : {"скан.jpeg", "план.tif", "акт.TIFF"}) {
        user.click("Добавить пункт");
        user.chooseFile(outsideFile(name));
    }
    EXPECT_EQ(user.column("Файл фото"), (QStringList{"photok12a1.jpeg", "photok12a2.tif", "photok12a3.TIFF"}));
    EXPECT_EQ(user.column("№ пп"), (QStringList{"1", "2", "3"}));
    // One below zero would number the next photo so too.
    ASSERT_TRUE(user.typeCell(2, "№ пп", "-3"));
    // The refusal leaves the cell open, so 4 is typed straight into it and taken with Return.
    user.answer("«№ пп» -3 меньше нуля.");
    user.type("№ пп", "4");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.column("№ пп"), (QStringList{"1", "2", "4"}));

    user.click("Просмотр изображения");
    // The third photo, a TIFF, goes to the launcher, whereas the second, a .tif, opens in the
    // program's own viewer screen below.
    EXPECT_EQ(launcher.opened, QStringList{photos.pathOf("photok12a3.TIFF")});
    user.clickCell(1, "№ пп");
    user.click("Просмотр изображения");
    EXPECT_EQ(user.screenName(), "vviewdfk");
    user.click("Выход");
    user.click("Выход");

    user.run([&] { offoto(desk, journalAt(13), From::Card); });
    EXPECT_EQ(user.screenName(), "offotoq");
    user.click("Добавить пункт");
    user.chooseFile(outsideFile("лист.jpg"));
    // Two numbers run apart here. The file number is shared between offers and goes on from 3 to
    // 4, while the position within the offer starts again at 1.
    EXPECT_EQ(user.column("Файл фото"), QStringList{"photok13a4.jpg"});
    EXPECT_EQ(user.column("№ пп"), QStringList{"1"});
}

TEST_F(OfferFiles, APageIsDescribedFromTheListOfDescriptions)
{
    offer(12);
    for (const char* description : {"Первая страница", "Прайс-лист"})
        db.insert(spopiskom.table, {{spopiskom.nam, description}});
    user.run([&] { offoto(desk, journalAt(12), From::Journal); });
    // The offer has no photo yet, so there is no record to view and a notice is shown instead.
    user.click("Просмотр изображения");
    user.expectNotice("Выберите запись!");

    user.click("Добавить пункт");
    user.chooseFile(outsideFile("скан.jpg"));
    user.doubleClickCell(0, "Описание изображения");
    EXPECT_EQ(user.screenName(), "spopiskom");
    // Row 1 is the second description, «Прайс-лист»; choosing it closes the list and writes the
    // text into the photo's row.
    user.doubleClickCell(1, "Описание");
    EXPECT_EQ(user.column("Описание изображения"), QStringList{"Прайс-лист"});
    EXPECT_EQ(db.first(rowsWith(kpfot::nnn, 12)).text(kpfot::opfoto), "Прайс-лист");
    EXPECT_THAT(eventLog(), testing::Contains("фото коммерческого предложения № 12"));
}

TEST_F(OfferFiles, ThePagesDocumentIsKeptUnderTheOffersNameInTheOpenSuite)
{
    offer(12);
    desk.settings.oof = true;
    user.run([&] { offoto(desk, journalAt(12), From::Journal); });
    user.click("Добавить пункт");
    // A real picture of 40 by 60 pixels is painted over the file, because here the page itself
    // goes into a document and arbitrary content would not do.
    QImage page(40, 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QString path = outsideFile("лист.jpg");
    page.save(path);
    user.chooseFile(path);
    user.click("В OpenOffice Writer");
    user.takeNotices();
    // The end of the path is compared, since the folder before it belongs to the test run. The
    // number 12 in the name is the offer's.
    EXPECT_TRUE(launcher.opened.last().endsWith("shabl/dokof12.doc")) << launcher.opened.last().toStdString();
}

struct OfferFilesOfRelease28 : OfferFiles {
    // Uses the constructor that OfferFiles inherits, so the tests below run with the screens of
    // release V28.
    OfferFilesOfRelease28() : OfferFiles(Release::V28) {}
};

TEST_F(OfferFilesOfRelease28, TheSheetShowsItsTextWhereDocumentsAreGeneratedAndPhotosHaveNoCopies)
{
    offer(12, {{kpvx::fotls, "Согласовано с замечаниями"}});
    // The text is stored in both rounds; the setting alone decides whether the sheet shows it.
    for (const bool generated : {false, true}) {
        desk.settings.pogena = generated;
        user.run([&] { ofls(desk, journalAt(12), From::Journal); });
        EXPECT_EQ(user.sees("Текст к листу согласования"), generated);
        if (generated) {
            EXPECT_EQ(user.text("Текст к листу согласования"), "Согласовано с замечаниями");
        }
        user.click("Выход");
    }
    user.run([&] { offoto(desk, journalAt(12), From::Journal); });
    EXPECT_TRUE(user.sees(" -  Поля с заполнением\nиз справочников"));
    EXPECT_FALSE(user.sees("Сохранить файлы"));
}

TEST_F(OfferFiles, OfficeFilesAreTheOffersOwn)
{
    offer(12);
    offer(13);
    db.insert(prdofiso::table, {{prdofiso::nnreg, 12}, {prdofiso::foto1, "DOK12a1.docx"}, {prdofiso::nam, "Смета"}});
    db.insert(prdofiso::table, {{prdofiso::nnreg, 13}, {prdofiso::foto1, "DOK13a2.docx"}, {prdofiso::nam, "Чужая"}});
    // `chear` changes the name of the screen but not its rows, so offer 13's file must stay out in
    // both rounds.
    for (const bool chear : {false, true}) {
        desk.settings.chear = chear;
        user.run([&] { showOfficeFiles(desk, journalAt(12)); });
        EXPECT_EQ(user.screenName(), chear ? "ao1ifa" : "ao1");
        EXPECT_EQ(user.title(), "Файлы Office оферты № 12");
        EXPECT_EQ(user.column("Описание"), QStringList{"Смета"});
        user.click("Выход");
    }
}

TEST_F(OfferFiles, NoScreenOpensWithoutAnOffer)
{
    // No offer has been inserted, so this selection has no current row for the screens to work on.
    Selection none(db, visibleOffers(desk));
    const std::vector<std::function<void()>> screens{[&] { ofls(desk, none, From::Journal); },
                                                     [&] { offoto(desk, none, From::Journal); },
                                                     [&] { showOfficeFiles(desk, none); }};
    for (const auto& screen : screens) {
        user.run(screen);
        user.expectNotice("Выберите Оферту!");
    }
}

TEST_F(OfferFiles, TheViewerFindsAnOfferByNumberAndTheStartOfItsOrganisation)
{
    // Visibility is limited to rows that carry the user's mark, which `mine` puts on the first
    // four offers.
    desk.user = {.ispp7 = "Я", .svrsv = true};
    const Values mine{{kpvx::visibility.pop1, "Я"}};
    offer(12, mine + Values{{kpvx::nfil, "1"}});
    offer(12, mine + Values{{kpvx::nfil, "12 "}});
    offer(12, mine + Values{{kpvx::nfil, "2"}});
    offer(13, mine + Values{{kpvx::nfil, "1"}});
    offer(12, {{kpvx::nfil, "3"}, {kpvx::visibility.pop1, "Другой"}});
    // "1" finds "1" and "12" because the start of the organisation is matched, and " 2 " is
    // trimmed before the search. "3" exists but belongs to another user, "4" does not exist, and
    // an empty text leaves just the number to match. Offer 13 has organisation "1" too and must
    // never turn up.
    const struct {
        QString organisation;
        QStringList found;
    } cases[] = {{"", {"1", "12", "2"}}, {"1", {"1", "12"}}, {"12", {"12"}}, {" 2 ", {"2"}}, {"3", {}}, {"4", {}}};
    for (const auto& [organisation, found] : cases) {
        QStringList organisations;
        for (const Row& row : db.rows(offersNumbered(desk, 12, organisation)))
            organisations << row.text(kpvx::nfil).trimmed();
        EXPECT_EQ(organisations, found) << organisation.toStdString();
    }
}

TEST_F(OfferFiles, TheViewerEditsOnlyWhereTheUserMayEditOffers)
{
    offer(12, {{kpvx::nosit, "Почта"}});
    // Editing needs both the desk's right and the access passed in: the second case lacks the
    // former, the third the latter.
    const struct {
        bool noEditing;
        Access within;
        bool edits;
    } cases[] = {{false, {}, true}, {true, {}, false}, {false, Access::readOnly(), false}};
    for (const auto& [noEditing, within, edits] : cases) {
        desk.rights.offers.noEditing = noEditing;
        user.run([&] { vibof(desk, 12, "1", within); });
        EXPECT_EQ(user.column("№ Оферты"), QStringList{"12"});
        // The number stays locked even where the other cells may be edited.
        EXPECT_FALSE(user.typeCell(0, "№ Оферты", "99"));
        EXPECT_EQ(user.typeCell(0, "Носитель", "Факс"), edits);
        user.click("Выход");
        EXPECT_EQ(offerRow(12).text(kpvx::nosit), edits ? "Факс" : "Почта");
        // Puts the value back, because the next case expects to find «Почта» untouched.
        db.update(offerRow(12).id(), {{kpvx::nosit, "Почта"}});
    }
}

} // namespace
} // namespace tarvel::offers
