/*
 * Drives the photo lists of four personal documents through simulated user input, then checks the
 * window, the page rows and the stored files against each other. The fixture plants employees,
 * page rows and files in a test folder; a test then opens a list and clicks, types and answers as
 * a user would. Whatever a list should show has to be planted before it is opened. Most cases turn
 * on the one folder of files that the lists share: which name a new page gets, and when deleting a
 * page may remove its file.
 */
#include "employees/personnel_file/document_photos.h"

#include "data/hr_personal.h"
#include "platform/file_store.h"
#include "support/planted.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::ElementsAre;

class DocumentPhotos : public ScreenTest {
protected:
    DocumentPhotos() { desk.settings.basaooo1 = "Главный офис"; }

    // First name and patronymic are the same for everyone, so tests tell employees apart by number
    // and surname.
    Row employee(int number, const QString& surname)
    {
        const Values own{
            {sotr::nfam, number}, {sotr::family, surname}, {sotr::name, "Анна"}, {sotr::name1, "Ильинична"}};
        return db.first(from(sotr::table).withId(db.insert(sotr::table, own)));
    }

    // The row number goes to nn1 and the file number to dopn, so the two can differ. A row whose
    // name is not bare gets no file in the folder.
    void page(const PersonalPages& pages, int number, int row, int file, const QString& name)
    {
        db.insert(pages.table,
                  {{pages.detail.nn, number}, {pages.detail.nn1, row}, {pages.dopn, file}, {pages.pdf, name}});
        if (isBareName(name))
            plant(fotdok, name, "page");
    }

    // The name is confirmed before the file chooser opens, so this order is fixed. The ending of
    // `picked` carries over into the stored name: "скан.JPG" becomes "file12p4.JPG", capitals
    // included.
    void addPage(const QString& name, const QString& picked)
    {
        user.click("Добавить Фото");
        user.type("Наименование фото", name);
        user.click("Ввод");
        user.chooseFile(outsideFile(picked));
    }

    // Reads the database, not the window, and joins number, name and file with single spaces: "1
    // Первая file12p1.jpg".
    QStringList pagesOf(const PersonalPages& pages, int number) const
    {
        QStringList found;
        for (const Row& row : db.rows(rowsWith(pages.detail.nn, number)))
            found += row.text(pages.detail.nn1) + ' ' + row.text(pages.nam) + ' ' + row.text(pages.pdf);
        return found;
    }

    const FileStore fotdok{folder.path(), Folder::fotdok};
};

TEST_F(DocumentPhotos, NumberANewPageAfterTheHighestAndDeleteItsFileWithIt)
{
    const Row belova = employee(12, "Белова");
    // Page 3 goes in before page 1 so that the window has to sort. Employee 13's page 9 is bait:
    // numbering across employees would make the new page 10 instead of 4.
    page(fpas, 12, 3, 3, "file12p3.jpg");
    page(fpas, 12, 1, 1, "file12p1.jpg");
    page(fpas, 13, 9, 9, "file13p9.jpg"); // another employee's
    user.run([&] { spfpas(desk, belova, true); });
    EXPECT_EQ(user.title(), "Фото общегражданского паспорта");
    EXPECT_EQ(user.column("№пп"), QStringList({"1", "3"})) << "in page order";

    addPage("Прописка", "скан.JPG");
    EXPECT_EQ(user.column("№пп"), QStringList({"1", "3", "4"}));
    EXPECT_EQ(user.current("Фото"), "file12p4.JPG");
    EXPECT_TRUE(fotdok.has("file12p4.JPG"));

    // The name is left empty and the chooser is closed after the name was confirmed. A row written
    // before the file is picked would show up here.
    user.click("Добавить Фото");
    user.click("Ввод");
    user.closeWindow(); // the file chooser
    EXPECT_EQ(user.column("№пп"), QStringList({"1", "3", "4"})) << "giving up the file adds nothing";

    // The steps run on one window, so each `left` builds on the step before: "Нет" changes
    // nothing, then row 2 takes page 4 away and row 0 takes page 1, leaving page 3.
    const struct {
        int row;
        const char* answer;
        QStringList left;
        const char* file;
        bool kept;
    } deletions[] = {
        {1, "Нет", {"1", "3", "4"}, "file12p3.jpg", true},
        {2, "Да", {"1", "3"}, "file12p4.JPG", false},
        {0, "Да", {"3"}, "file12p1.jpg", false},
    };
    for (const auto& deletion : deletions) {
        user.clickCell(deletion.row, "№пп");
        user.click("Удалить Фото");
        user.answer("Удалить изображение?", deletion.answer);
        EXPECT_EQ(user.column("№пп"), deletion.left);
        EXPECT_EQ(fotdok.has(deletion.file), deletion.kept) << deletion.file;
    }
    // Page 3 is the highest one shown by now, yet the file number goes on to 5: 4 is not given out
    // again after its page was deleted.
    addPage("Разворот", "снова.jpeg");
    EXPECT_EQ(user.current("Фото"), "file12p5.jpeg") << "a deleted page still holds its name";
    addPage("", "без имени.jpg");
    EXPECT_EQ(user.column("Наименование фото"), QStringList({"", "Разворот", ""})) << "a page may go without a name";
    EXPECT_TRUE(fotdok.has("file13p9.jpg"));
    // One entry for the whole visit: the additions and deletions above add none.
    EXPECT_THAT(eventLog(), ElementsAre("фото паспорта сотрудника Белова Анна Ильинична в базе Главный офис"));
}

TEST_F(DocumentPhotos, EachDocumentHasItsOwnLetterAndEachWindowItsOwnEmployee)
{
    const Row belova = employee(12, "Белова");
    const Row orlova = employee(14, "Орлова");
    // A stored name joins the employee number, the document's letter and the file number: 12, "z"
    // and 1 give "file12z1.jpg". The headers differ in the capital of "Фото", which the comparison
    // respects.
    const struct {
        void (*list)(Desk&, const Row&, bool);
        const PersonalPages* pages;
        const char* screen;
        const char* header;
        const char* stored;
    } lists[] = {
        {spfpas, &fpas, "spfpas", "Наименование фото", "file12p1.jpg"},
        {spfzpas, &fzpas, "spfzpasq", "Наименование фото", "file12z1.jpg"},
        {spfvoen, &fvoen, "spfvoen", "Наименование Фото", "file12v1.jpg"},
        {spftru, &ftru, "spftru", "Наименование Фото", "file12t1.jpg"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.screen);
        user.run([&] { list.list(desk, belova, true); });
        // Two windows of one list are now open, so a screen that shared its employee between them
        // would add the page to number 14.
        user.run([&] { list.list(desk, orlova, true); });
        user.switchTo(list.screen); // Белова's, which stayed open beside Орлова's
        EXPECT_EQ(user.text("ФИО"), "Белова Анна Ильинична");
        EXPECT_EQ(user.headers().at(1), list.header);
        addPage("Первая", "a.jpg");
        EXPECT_THAT(pagesOf(*list.pages, 12), ElementsAre("1 Первая " + QString(list.stored)));
        EXPECT_TRUE(pagesOf(*list.pages, 14).isEmpty());
        user.click("Выход");
        user.click("Выход");
    }
}

TEST_F(DocumentPhotos, ATypedFileNameMustBeBareAndAFileThatAnotherRowNamesStays)
{
    const Row belova = employee(12, "Белова");
    page(ftru, 12, 1, 1, "file12t1.jpg");
    page(ftru, 12, 2, 2, "");
    user.run([&] { spftru(desk, belova, true); });
    const struct {
        const char* typed;
        bool taken;
    } names[] = {{R"(..\file12t1.jpg)", false},
                 {"C:file12t1.jpg", false},
                 {"scans/file12t1.jpg", false},
                 {"..", false},
                 {"file12t1.jpg", true}};
    // `refused` carries over from the previous name: after a refusal the editor is still open and
    // is typed over, while typeCell is for a cell not yet being edited.
    for (bool refused = false; const auto& name : names) {
        SCOPED_TRACE(name.typed);
        if (refused) { // the name refused stays in its box, to be typed over
            user.type("Фото", name.typed);
            user.press(Qt::Key_Return);
        } else {
            ASSERT_TRUE(user.typeCell(1, "Фото", name.typed));
        }
        refused = !name.taken;
        if (refused)
            user.answer("Недопустимое имя файла");
        EXPECT_EQ(db.rows(rowsWith(ftru.detail.nn, 12)).at(1).text(ftru.pdf), name.taken ? name.typed : "");
    }
    user.clickCell(1, "№пп");
    user.click("Удалить Фото");
    user.answer("Удалить изображение?", "Да");
    EXPECT_TRUE(fotdok.has("file12t1.jpg")) << "the first page still names it";
    user.click("Удалить Фото");
    user.answer("Удалить изображение?", "Да");
    EXPECT_TRUE(fotdok.has("file12t1.jpg")) << "the page deleted before still names it";

    page(fpas, 12, 1, 1, "file12p1.jpg");
    user.run([&] { spfpas(desk, belova, true); });
    EXPECT_FALSE(user.typeCell(0, "Фото", "file12p2.jpg")) << "only the work-record book's names are typed";
}

// The pages of every document and employee name files of one folder: none takes or deletes a file that another names.
TEST_F(DocumentPhotos, APageNeitherTakesNorDeletesAFileThatAnotherDocumentsPageNames)
{
    const Row belova = employee(12, "Белова");
    // "file12p1.jpg" is the name that Белова's first passport page would otherwise get, so the new
    // page has to move on to "file12p2.jpg".
    page(ftru, 1, 1, 1, "file12p1.jpg"); // typed into another employee's work-record book
    page(fpas, 1, 1, 1, "file1p1.jpg");
    page(ftru, 12, 1, 1, "");
    user.run([&] { spfpas(desk, belova, true); });
    addPage("Разворот", "скан.jpg");
    EXPECT_EQ(user.current("Фото"), "file12p2.jpg");
    user.click("Выход");

    user.run([&] { spftru(desk, belova, true); });
    ASSERT_TRUE(user.typeCell(0, "Фото", "file1p1.jpg"));
    user.click("Удалить Фото");
    user.answer("Удалить изображение?", "Да");
    EXPECT_TRUE(fotdok.has("file1p1.jpg")) << "the other employee's passport page names it";
}

TEST_F(DocumentPhotos, TheReadOnlyFormOnlyViews)
{
    const Row belova = employee(12, "Белова");
    page(fzpas, 12, 1, 1, "file12z1.jpg");
    user.run([&] { spfzpas(desk, belova, false); });
    EXPECT_EQ(user.screenName(), "spfzpasp");
    EXPECT_FALSE(user.sees("Добавить Фото"));
    EXPECT_FALSE(user.sees("Удалить Фото"));
    EXPECT_FALSE(user.typeCell(0, "Наименование фото", "другое"));
    user.click("Просмотр");
    EXPECT_THAT(launcher.opened, ElementsAre(fotdok.pathOf("file12z1.jpg")));
}

class DocumentPhotos28 : public Release28ScreenTest {};

TEST_F(DocumentPhotos28, ShowTheOlderColumnWhereTheSettingsAsk)
{
    const Row belova = db.first(from(sotr::table).withId(db.insert(sotr::table, {{sotr::nfam, 12}})));
    // The setting is put in place before each opening and the window is closed afterwards, so each
    // count belongs to a list built under its own setting: 3 columns, then 4.
    for (const bool shown : {false, true}) {
        desk.settings.pogena = shown;
        user.run([&] { spfvoen(desk, belova, true); });
        EXPECT_EQ(user.headers().size(), shown ? 4 : 3);
        user.click("Выход");
    }
}

} // namespace
} // namespace tarvel::employees
