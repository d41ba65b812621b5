/*
 * Makes documents, workbooks and pages and checks which file is handed to the office program and
 * what the user is told when that fails. A call runs inside user.run, `shown` keeps its result,
 * `launcher` records the files opened, and the tests read those files back for their text or
 * cells. The setting `oof` picks the path: with it on, a listing is stored in the `shabl` folder
 * and opened there; with it off, a fresh file is made outside the data folder. Failures are
 * brought about by real obstacles: a damaged template, a folder in a file's place, lost
 * permissions or an empty search path.
 */
#include "screens/office_output.h"

#include "data/card_templates.h"
#include "data/contracts.h"
#include "office/markup.h"
#include "platform/office_programs.h"
#include "screens/listing_sheet.h"
#include "support/documents.h"
#include "support/planted.h"
#include "support/screen_test.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Holds for root too, who gives up the power to override permissions in this thread and those that it starts.
class ReadOnlyFolder {
public:
    // Reading and entering stay allowed, so files there can still be found and opened; what fails
    // is adding, replacing or removing an entry. The old permissions are saved before they are
    // changed.
    explicit ReadOnlyFolder(const QString& path) : m_path(path), m_before(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        letOverride(false);
    }
    // Undoes the constructor's steps in reverse order, so the folder can be written to again once
    // the object goes out of scope.
    ~ReadOnlyFolder()
    {
        letOverride(true);
        QFile::setPermissions(m_path, m_before);
    }

private:
    // A function of its own returning void, because the fatal assertions return from where they
    // stand and cannot be used in a constructor.
    static void letOverride(bool let)
    {
        // Process number 0 means the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3];
        ASSERT_EQ(syscall(SYS_capget, &header, sets), 0);
        // Changes the effective set and leaves the permitted one, without which the power could
        // not be taken back later. With `let` true the mask is ~0, so whatever is permitted
        // becomes effective; for a user who has no such power nothing is gained or lost.
        sets[0].effective = sets[0].permitted & ~(let ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        ASSERT_EQ(syscall(SYS_capset, &header, sets), 0);
    }

    QString m_path;
    QFile::Permissions m_before;
};

class OfficeOutput : public ScreenTest {
protected:
    OfficeOutput() { desk.settings.oof = true; }
    // The search path belongs to the whole process, so a test that changed it would otherwise
    // leave the following ones without programs.
    ~OfficeOutput() override { qputenv("PATH", m_programs); }

    void showList()
    {
        user.run([this] { shown = showLines(desk, list); });
    }

    // Needs a test that has opened nothing so far, since `launcher.opened` gathers the files of
    // the whole test.
    void expectNotMade(const QString& reason)
    {
        user.answer(reason);
        EXPECT_FALSE(shown);
        EXPECT_THAT(launcher.opened, IsEmpty());
    }

    const FileStore shabl{folder.path(), Folder::shabl};
    // The slash in the heading is there on purpose: it cannot stand in a file name.
    office::LabelledLines list{.heading = "Журнал за 03/2025", .blocks = {{"Номер: 1"}}, .storedAs = "jdov.doc"};
    bool shown = false;

private:
    // Read as the fixture is built, before the test's body can change it.
    QByteArray m_programs = qgetenv("PATH");
};

TEST_F(OfficeOutput, TheOpenSuiteIsGivenTheStoredFile)
{
    // An older document under the same name, which must be replaced and not opened as it was.
    plant(shabl, "jdov.doc", "the run before");
    showList();

    EXPECT_TRUE(shown);
    ASSERT_THAT(launcher.opened, ElementsAre(shabl.pathOf("jdov.doc")));
    EXPECT_TRUE(launcher.programs[0].endsWith("office"));
    EXPECT_EQ(documentText(launcher.opened[0]), "Журнал за 03/2025\n\nНомер: 1");
}

// A user's template that a row names under the document's fixed name keeps its file, whether the user is handed the
// stored document or a copy of his own; the document is stored and opened beside it.
TEST_F(OfficeOutput, AStoredDocumentGoesRoundAUsersTemplateOfItsName)
{
    // The row spells the name in capitals while the document is stored as "jdov.doc": the two
    // count as one name, so the document becomes "jdov_1.doc".
    desk.db.insert(ashabvx::table, {{ashabvx::nam, QString("Свой ответ")}, {ashabvx::shab, QString("JDOV.doc")}});
    plant(shabl, "JDOV.doc", "the user's template");
    const auto make = [this](const office::TemplateFolder& templates) {
        return compose(list, office::Suite::Open, templates);
    };
    showList();
    ASSERT_THAT(launcher.opened, ElementsAre(shabl.pathOf("jdov_1.doc")));
    user.run([&] { shown = showOwnDocument(desk, list.heading, make, "jdov.doc"); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(documentText(shabl.pathOf("jdov_1.doc")), "Журнал за 03/2025\n\nНомер: 1");
    QFile kept(shabl.pathOf("JDOV.doc"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's template");
}

TEST(OpeningInTheSuite, AFileThatIsStillOpenThereComesUpAsANewDocument)
{
    // Records, in place of starting a program, whether "-n" was passed, the office suite's option
    // for opening a file as a new document.
    struct : Launcher {
        void start(const QString&, const QStringList& arguments) override { asNew.push_back(arguments.contains("-n")); }
        std::vector<bool> asNew;
    } launcher;
    const QTemporaryDir folder;

    openInSuite(launcher, folder.filePath("jdov.doc"));
    // This is the name the suite gives its lock file beside an open document: ".~lock.", the
    // file's name and "#".
    writeWhole(folder.filePath(".~lock.jdov.doc#"), "held");
    openInSuite(launcher, folder.filePath("jdov.doc"));

    EXPECT_THAT(launcher.asNew, ElementsAre(false, true));
}

TEST_F(OfficeOutput, TheWordProcessorGetsAFreshFileOutsideTheDataFolder)
{
    desk.settings.oof = false;
    for (int press = 0; press < 2; ++press) {
        showList();
        user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    }

    ASSERT_EQ(launcher.opened.size(), 2);
    // A second press must not write over the first file, which the word processor may still have
    // open.
    EXPECT_NE(launcher.opened[0], launcher.opened[1]);
    EXPECT_EQ(QFileInfo(launcher.opened[0]).fileName(), "Журнал за 03 2025.docx");
    EXPECT_EQ(documentText(launcher.opened[0]), "Журнал за 03/2025\n\nНомер: 1");
    EXPECT_FALSE(launcher.opened[0].startsWith(folder.path()));
    // Not even the templates are put into the data folder on this path.
    EXPECT_TRUE(QDir(shabl.path()).isEmpty());
}

TEST_F(OfficeOutput, WithoutAnOfficeProgramNothingIsWritten)
{
    // The data folder has no programs, so the search for an office finds nothing.
    qputenv("PATH", folder.path().toUtf8());
    showList();
    EXPECT_EQ(user.title(), "Измените настройки программы");
    expectNotMade("Пакет OpenOffice.org не установлен на данном компьютере!");

    desk.settings.oof = false;
    showList();
    // This path puts up its notice about waiting, which has to be taken before the message is
    // answered.
    user.takeNotices();
    expectNotMade("Документ не сформирован");
    EXPECT_TRUE(QDir(shabl.path()).isEmpty());
}

TEST_F(OfficeOutput, AFailureIsToldAndTheOlderFileStaysClosed)
{
    plant(shabl, "jdov.doc", "the run before");
    // The document is built on this template, so the message must name it, and the sound older
    // document must not be opened in its stead.
    plant(shabl, "shvx0.dot", "damaged");
    showList();
    expectNotMade("shvx0.dot");

    // The damaged template goes so that the next failure is that of the writing, and the document
    // goes to free its name for a folder.
    unplant(shabl, "shvx0.dot");
    unplant(shabl, "jdov.doc");
    // A folder with something in it cannot be replaced by a file, so storing the document fails,
    // for root as well.
    QDir().mkpath(shabl.pathOf("jdov.doc") + "/in the way");
    showList();
    expectNotMade("Документ не сформирован");

    user.run([this] { shown = showFilledTemplate(desk, "Акт", "absent.dot", {}); });
    expectNotMade("нет шаблона «absent.dot»");
}

TEST_F(OfficeOutput, TheUsersOwnCopyComesFirstAndAStoredOneThatFailsIsToldAfter)
{
    const auto make = [this](const office::TemplateFolder& templates) {
        return compose(list, office::Suite::Open, templates);
    };
    user.run([&] { shown = showOwnDocument(desk, list.heading, make, "jdov.doc"); });
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_FALSE(launcher.opened[0].startsWith(folder.path())) << "the user's own copy";
    EXPECT_EQ(documentText(launcher.opened[0]), "Журнал за 03/2025\n\nНомер: 1");
    EXPECT_EQ(documentText(shabl.pathOf("jdov.doc")), "Журнал за 03/2025\n\nНомер: 1");

    unplant(shabl, "jdov.doc");
    QDir().mkpath(shabl.pathOf("jdov.doc") + "/in the way");
    user.run([&] { shown = showOwnDocument(desk, list.heading, make, "jdov.doc"); });
    // The user's own copy was opened all the same, so the result stays true and the count rises to
    // two, although storing failed.
    user.answer("Не удалось записать файл «" + shabl.pathOf("jdov.doc"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(launcher.opened.size(), 2);
}

TEST_F(OfficeOutput, AnUnwritableFolderGivesAMessageAndNeverTheOlderFile)
{
    plant(shabl, "jdov.doc", "the run before");
    {
        // The folder holds no templates yet, so the work stops at restoring one. The inner block
        // ends the lock before the templates are installed.
        const ReadOnlyFolder locked(shabl.path());
        showList();
        expectNotMade("Шаблона «shvx0» нет, и восстановить его не удалось");
    }

    // With the templates in place before the folder is locked, the work gets as far as writing the
    // document, and the message changes accordingly.
    office::TemplateFolder(desk.pth).install();
    const ReadOnlyFolder locked(shabl.path());
    showList();
    expectNotMade("Не удалось записать файл «" + shabl.pathOf("jdov.doc"));
    // The older file still has its 14 bytes: it was neither cut short nor partly written over.
    EXPECT_EQ(QFileInfo(shabl.pathOf("jdov.doc")).size(), qsizetype(strlen("the run before")));
}

TEST_F(OfficeOutput, TemplatesAndTemplateTextsAreFilled)
{
    // Nothing has been stored yet, so the folder has to be made before the template is saved into
    // it.
    QDir().mkpath(shabl.path());
    office::fromMarkup("Акт № {Номер}").save(shabl.pathOf("akt.docx"));

    // The template is asked for without its extension and found as "akt.docx".
    user.run([this] { showFilledTemplate(desk, "Акт", "akt", {{"Номер", "5"}}); });
    user.run([this] { showFilledText(desk, "Договор", "# Договор № {Номер}", {{"Номер", "6"}}); });

    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(documentText(launcher.opened[0]), "Акт № 5");
    EXPECT_EQ(documentText(launcher.opened[1]), "Договор № 6");
}

TEST_F(OfficeOutput, PagesThatWereLeftOutAreNamedInOneMessage)
{
    // One file is there but is left out, the other does not exist; both are listed by bare name,
    // and the call still counts as shown.
    user.run([this] { shown = showPages(desk, "Фото", {outsideFile("text.jpg"), folder.filePath("gone.pdf")}); });

    user.answer("text.jpg\ngone.pdf");
    EXPECT_TRUE(shown);
}

TEST_F(OfficeOutput, AListingIsExportedInTheOrderOfEntry)
{
    using namespace preddog;
    // The spaces are trimmed and "=2" must arrive as text, not as a formula; 150'050 kopecks
    // become 1500.5.
    db.insert(table, {{fullnom, " =2 "}, {summa, Money::fromKopecks(150'050)}, {datzak, Date(2025, 3, 4)}});
    // Neither the deleted row nor the next one, which the condition on `kll` shuts out, may reach
    // the sheet.
    db.remove(table, db.insert(table, {{fullnom, "deleted"}}));
    db.insert(table, {{fullnom, "unseen"}, {kll, true}});
    db.insert(table, {{fullnom, "1"}, {zakr, true}});
    const Listing listing{
        .title = "Договоры",
        .rows = rowsWith(kll, false).orderedBy(summa),
        .columns =
            {{fullnom, "№"}, Column{krop, "Скрыто"}.hidden(), {datzak, "Дата"}, {summa, "Сумма"}, {zakr, "Закрыт"}},
    };

    user.run([&] { showWorkbook(desk, sheetOf(db, listing)); });

    ASSERT_EQ(launcher.opened.size(), 1);
    // The cells read down the columns: a heading, then the two rows. The row without a date gives
    // the blank date pattern, and the hidden column is absent.
    EXPECT_EQ(cellsOf(launcher.opened[0]).values().join('|'),
              "Договоры|№|=2|1|Дата|04.03.2025|  .  .    |Сумма|1500.5|0|Закрыт|Нет|Да");
}

TEST_F(OfficeOutput, AJournalStreamedInBlocksHasTheCellsOfOneBuiltInMemory)
{
    using namespace preddog;
    constexpr int contracts = 20'000;
    // One transaction spares a commit for each of the 20,000 rows.
    db.transaction([this] {
        for (int number = 1; number <= contracts; ++number) {
            // Numbers ending in 999 are shut out by `kll` and those ending in 000 are deleted, so
            // gaps fall where one thousand passes into the next.
            const RowId id = db.insert(table, {{fullnom, QString::number(number)},
                                               {summa, Money::fromKopecks(number * 7)},
                                               {datzak, Date(2025, 1, 1) + number % 365},
                                               {zakr, number % 3 == 0},
                                               {kll, number % 1000 == 999}});
            if (number % 1000 == 0)
                db.remove(table, id); // the last row of a block
        }
    });
    const Listing listing{
        .title = "Договоры",
        .rows = rowsWith(kll, false).orderedBy(Order(summa).reversed()),
        .columns = {{fullnom, "№"}, {datzak, "Дата"}, {summa, "Сумма"}, {zakr, "Закрыт"}},
    };
    office::Sheet inMemory = sheetHeadOf(listing);
    for (const Row& row : db.rows(rowsWith(kll, false)))
        inMemory.rows.push_back({row.text(fullnom), row[datzak].printed(), row[summa], row.text(zakr)});
    // Twenty rows were deleted and twenty shut out, which leaves 19,960.
    ASSERT_EQ(inMemory.rows.size(), contracts - 20 - 20);

    user.run([&] { showWorkbook(desk, sheetHeadOf(listing), sheetRowsOf(db, listing)); });
    ASSERT_EQ(launcher.opened.size(), 1);
    const QString expected = folder.filePath("expected.xlsx");
    office::writeWorkbook(inMemory, office::Suite::Open, expected);
    EXPECT_EQ(cellsOf(launcher.opened[0]), cellsOf(expected));

    const QString streamed = folder.filePath("streamed.xlsx");
    // The same comparison for the other suite, written directly to files; "expected.xlsx" is
    // written anew for it.
    office::writeWorkbook(sheetHeadOf(listing), sheetRowsOf(db, listing), office::Suite::Microsoft, streamed);
    office::writeWorkbook(inMemory, office::Suite::Microsoft, expected);
    EXPECT_EQ(cellsOf(streamed), cellsOf(expected));
}

} // namespace
} // namespace tarvel
