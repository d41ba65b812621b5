/*
 * Tests three lists of an employee's details, for family, languages and professions, from typing
 * and directory pickers to printed documents. The fixture supplies employees, an `open` helper and
 * a summary of the profession rows. A picker opens as a screen of its own, takes a search text and
 * writes the entry found into the current row of the list. The profession list also marks a main
 * entry, which one test follows through adding, switching and deleting. The last two tests cover
 * the two print formats, whose headers and layout differ.
 */
#include "employees/personnel_file/personal_lists.h"

#include "data/hr_personal.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PersonalLists : public ScreenTest {
protected:
    PersonalLists()
    {
        desk.settings.basaooo1 = "Главный офис";
        // Off gives the "Печать в MS Word" button; the test of the other print turns it on before
        // opening its lists.
        desk.settings.oof = false;
    }

    // `more` is put after the fixed values so that it can replace one of them: {sotr::nfil, "12"}
    // has to win over the "1" given here.
    Row employee(int number, const QString& surname, Values more = {})
    {
        const Values own{{sotr::nfam, number},
                         {sotr::nfil, "1"},
                         {sotr::family, surname},
                         {sotr::name, "Анна"},
                         {sotr::name1, "Ильинична"}};
        return db.first(from(sotr::table).withId(db.insert(sotr::table, own + more)));
    }

    void open(void (*list)(Desk&, const Row&, bool), const Row& whose, bool editable = true)
    {
        user.run([this, list, whose, editable] { list(desk, whose, editable); });
    }

    // An empty profession still leaves its space, so a blank main row 1 reads "1  основная" with
    // two spaces, and a blank ordinary row 2 reads "2 ".
    QStringList professionsOf(int number) const
    {
        QStringList found;
        for (const Row& row : db.rows(rowsWith(profes::detail.nn, number)))
            found += row.text(profes::detail.nn1) + ' ' + row.text(profes::prof) + (row[profes::kl] ? " основная" : "");
        return found;
    }

    const FileStore shabl{folder.path(), Folder::shabl};
};

TEST_F(PersonalLists, FamilyMembersTakeTheirKinshipFromTheDirectoryByAClick)
{
    const Row belova = employee(7, "Белова");
    open(spsemja, belova);
    EXPECT_EQ(user.title(), "Состав семьи");
    EXPECT_EQ(user.headers(), QStringList({"№пп", "Степень родства", "Фамилия", "Имя", "Отчество", "Дата рождения",
                                           "Место рождения", "Место работы", "Должность"}));
    user.click("Добавить пункт");
    // One click on this column opens the directory, unlike the profession's name, which takes a
    // double click.
    user.clickCell(0, "Степень родства");
    EXPECT_EQ(user.screenName(), "sprodd");
    // Part of a word is enough for the search: "доч" finds "дочь". "Ввод" then takes the entry and
    // returns to the list.
    user.type("Поиск", "доч");
    user.click("Ввод");
    EXPECT_TRUE(user.typeCell(0, "Фамилия", "Белова"));
    EXPECT_EQ(user.column("Степень родства"), QStringList({"дочь"}));
    EXPECT_TRUE(user.typeCell(0, "Степень родства", "падчерица")) << "a degree can be typed too";
    EXPECT_EQ(db.first(rowsWith(semja::detail.nn, 7)).text(semja::who), "падчерица");
    EXPECT_THAT(eventLog(), ElementsAre("состав семьи сотрудника Белова Анна Ильинична в базе Главный офис"));
}

TEST_F(PersonalLists, ALanguageFillsItsCodeAndNameAndTheLevelItsOwnCell)
{
    const Row belova = employee(7, "Белова");
    // The row is planted without a language, so the values checked at the end can only have come
    // from the pickers.
    db.insert(jazik::table, {{jazik::detail.nn, 7}, {jazik::detail.nn1, 1}});
    open(spjazik, belova);
    EXPECT_EQ(user.headers(), QStringList({"", "№пп", "Код языка по ОКИН", "Язык", "Уровень владения"}));
    // This one choice fills both the code and the name. The level has a directory of its own, and
    // choosing from it must leave those two as they are.
    user.clickCell(0, "Язык");
    EXPECT_EQ(user.screenName(), "spja1");
    user.type("Поиск", "немец");
    user.click("Ввод");
    user.clickCell(0, "Уровень владения");
    EXPECT_EQ(user.screenName(), "spja2");
    user.type("Поиск", "свободно");
    user.click("Ввод");
    const Row row = db.first(rowsWith(jazik::detail.nn, 7));
    EXPECT_EQ(row.text(jazik::njaz) + ' ' + row.text(jazik::jazz) + ' ' + row.text(jazik::uroven),
              "481 Немецкий Владеет свободно");
}

TEST_F(PersonalLists, TheFirstProfessionIsTheMainOneUntilAnotherIsMadeSo)
{
    const Row belova = employee(7, "Белова");
    open(spprofes, belova);
    // Pressed while the list has no rows, this must have no effect: the first row added still
    // becomes the main one.
    user.click(">  Сделать основной");
    user.click("Добавить пункт");
    user.click("Добавить пункт");
    EXPECT_THAT(professionsOf(7), ElementsAre("1  основная", "2 "));

    user.clickCell(1, "Название профессии");
    EXPECT_EQ(user.screenName(), "spprofes") << "a single click opens no picker";
    user.doubleClickCell(1, "Название профессии");
    EXPECT_EQ(user.screenName(), "spprof");
    user.type("Поиск", "юрис");
    user.click("Ввод");
    EXPECT_EQ(user.current("Код проф. по ОКПДТР"), "26541");
    EXPECT_EQ(user.current("Классификация профессии (рабочие/служащие)"), "служащие");
    // Row 2 gains the mark and row 1 loses it, so there is one main profession at a time.
    user.click(">  Сделать основной");
    EXPECT_THAT(professionsOf(7), ElementsAre("1 ", "2 Юрисконсульт основная"));

    // With the main row deleted, 1 is the highest number and 2 is given out again. The new row
    // stays unmarked because the list is not empty, and row 1 is not promoted either.
    user.clickCell(1, "№пп");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    user.click("Добавить пункт");
    EXPECT_THAT(professionsOf(7), ElementsAre("1 ", "2 ")) << "no other row takes the main one's place";
    // The mark is moved by the button, not by typing into its column.
    EXPECT_FALSE(user.typeCell(0, "Основная", "1"));
}

TEST_F(PersonalLists, TheReadOnlyTwinsChangeNothing)
{
    const Row belova = employee(7, "Белова");
    // Each list needs a row, or there would be no cell to type into or double-click.
    db.insert(profes::table, {{profes::detail.nn, 7}, {profes::detail.nn1, 1}, {profes::prof, "Бухгалтер"}});
    db.insert(jazik::table, {{jazik::detail.nn, 7}, {jazik::detail.nn1, 1}, {jazik::jazz, "Английский"}});
    db.insert(semja::table, {{semja::detail.nn, 7}, {semja::detail.nn1, 1}, {semja::fam, "Белов"}});
    const struct {
        void (*list)(Desk&, const Row&, bool);
        const char* name;
        const char* cell;
    } twins[] = {
        {spsemja, "spsemjap", "Фамилия"}, {spjazik, "spjazikp", "Язык"}, {spprofes, "spprofesp", "Название профессии"}};
    for (const auto& twin : twins) {
        open(twin.list, belova, false);
        EXPECT_EQ(user.screenName(), twin.name);
        EXPECT_FALSE(user.sees("Добавить пункт"));
        EXPECT_FALSE(user.sees(">  Сделать основной"));
        EXPECT_FALSE(user.typeCell(0, twin.cell, "другое"));
        user.doubleClickCell(0, twin.cell);
        EXPECT_EQ(user.screenName(), twin.name) << "no picker opens";
        EXPECT_TRUE(user.sees("Печать в MS Word"));
        user.click("Выход");
    }
}

TEST_F(PersonalLists, PrintInTheStoredDocumentWithTheirOwnHeadingsAndWidths)
{
    desk.settings.oof = true;
    const Row belova = employee(7, "Белова");
    // The spaces around " г. Тула " are there to be trimmed: the printed cell is expected without
    // them.
    db.insert(semja::table, {{semja::detail.nn, 7},
                             {semja::detail.nn1, 1},
                             {semja::who, "дочь"},
                             {semja::drosh, Date(2010, 3, 5)},
                             {semja::grosh, " г. Тула "}});
    db.insert(jazik::table, {{jazik::detail.nn, 7}, {jazik::detail.nn1, 1}, {jazik::jazz, "Английский"}});
    db.insert(profes::table, {{profes::detail.nn, 7}, {profes::detail.nn1, 1}, {profes::prof, "Бухгалтер"}});
    const struct {
        void (*list)(Desk&, const Row&, bool);
        const char* stored;
        const char* heading;
        QStringList headers;
        QStringList firstRow;
        double firstShare; // of the width, the number column's
    } prints[] = {
        {spsemja,
         "semja.doc",
         "Состав семьи сотрудника: ",
         {"№пп", "Степень родства", "Фамилия", "Имя", "Отчество", "Дата рождения", "Место рождения", "Место работы",
          "Должность"},
         {"1", "дочь", "", "", "", "05.03.2010", "г. Тула", "", ""},
         0.051},
        {spjazik,
         "jazik.doc",
         "Сведения о владении языками сотрудника: ",
         {"№пп", "Код языка", "Язык", "Уровень владения"},
         {"1", "", "Английский", ""},
         0.11},
        {spprofes,
         "profes.doc",
         "Сведения о профессиях сотрудника: ",
         {"№пп", "Код профессии", "Название профессии", "Классификация профессии"},
         {"1", "", "Бухгалтер", ""},
         0.11},
    };
    for (const auto& print : prints) {
        SCOPED_TRACE(print.stored);
        // Emptied for each list, so that a single entry afterwards means one document from this
        // print.
        launcher.opened.clear();
        open(print.list, belova);
        user.click("Печать в OO Writer");
        ASSERT_THAT(launcher.opened, SizeIs(1));
        EXPECT_TRUE(shabl.has(print.stored));
        const ShownBody body = tablesInSuite(launcher.opened[0]);
        ASSERT_THAT(body.tables, SizeIs(2));
        // In this format the heading is in the second row of the first table; the Word print has
        // it in the first row.
        EXPECT_EQ(body.tables[0].rows.at(1).at(0).text, print.heading + QString("Белова Анна Ильинична"));
        const ShownTable& rows = body.tables[1];
        ASSERT_THAT(rows.rows, SizeIs(2));
        EXPECT_EQ(textsOf(rows.rows[0]), print.headers);
        EXPECT_EQ(textsOf(rows.rows[1]), print.firstRow);
        double whole = 0;
        for (const double width : rows.widths)
            whole += width;
        // The share of the whole is compared, not a width in units: 0.051 with a tolerance of 0.01
        // accepts about 4.1 % to 6.1 %.
        EXPECT_NEAR(rows.widths.at(0) / whole, print.firstShare, 0.01);
        user.click("Выход");
    }
}

TEST_F(PersonalLists, TheWordProcessorsProfessionsHaveTheirShorterCodeHeader)
{
    const Row belova = employee(7, "Белова");
    employee(9, "Орлова");
    // Branch "12" begins with Белова's "1", so a comparison by prefix would let this employee into
    // the print.
    employee(11, "Ветрова", {{sotr::nfil, "12"}});
    db.insert(profes::table, {{profes::detail.nn, 9}, {profes::detail.nn1, 1}, {profes::prof, "Бухгалтер"}});
    db.insert(profes::table, {{profes::detail.nn, 11}, {profes::detail.nn1, 1}, {profes::prof, "Кладовщик"}});
    open(spprofes, belova);
    user.click("Для всех сотрудников");
    user.click("Печать в MS Word");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    ASSERT_THAT(launcher.opened, SizeIs(1));
    const ShownBody body = tablesInSuite(launcher.opened[0]);
    ASSERT_THAT(body.tables, SizeIs(2)) << "only Орлова: Белова has no row and Ветрова works in branch 12";
    EXPECT_EQ(body.tables[0].rows.at(0).at(0).text, "Сведения о профессиях сотрудника: Орлова Анна Ильинична");
    EXPECT_EQ(textsOf(body.tables[1].rows.at(0)),
              QStringList({"№пп", "Код проф.", "Название профессии", "Классификация профессии"}));
    // 50 points turned into millimetres: 50 * 25.4 / 72 is about 17.64.
    EXPECT_NEAR(body.tables[1].widths.at(1), 50 * 25.4 / 72, 0.2);
    // The Word print leaves no stored document in shabl, unlike the Writer print.
    EXPECT_FALSE(shabl.has("profes.doc"));
}

} // namespace
} // namespace tarvel::employees
