/*
 * Opens the directory screens over a planted document and checks what a choice writes into that
 * document's fields. Each picker takes the desk, and often the target fields, and returns a Pick;
 * calling that Pick with a Selection opens the screen for the Selection's current row. The tests
 * therefore plant the directory and the document first, show the Selection, run the Pick through
 * the simulated user, and read the document back by its row id. Cases in a loop share one
 * database, so the expected counts and rows depend on what earlier cases left behind.
 */
#include "correspondence/directories.h"

#include "correspondence/pickers.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/hr.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using Directories = ScreenTest;

TEST_F(Directories, EachCopiesItsTextIntoItsFieldOfTheCurrentDocument)
{
    // No two cases share a directory table or a target field, which is what lets the loop expect
    // exact counts although the rows of earlier cases stay in the database.
    const struct {
        std::function<Pick(Desk&)> pick;
        QString screen;
        const TextList& texts;
        const Field<QString>& target;
        const Field<QString>& other; // a field of the same document that stays as it was
    } cases[] = {
        {[](Desk& desk) { return documentNames(desk, Kind::Incoming); }, "ndvx", ndvx, vx::dop5, vx::tema},
        {[](Desk& desk) { return documentNames(desk, Kind::Outgoing); }, "ndis", ndis, is::namdok, is::tema},
        {[](Desk& desk) { return summaries(desk, Kind::Incoming); }, "spsodvx", spsodvx, vx::tema, vx::dop5},
        {[](Desk& desk) { return summaries(desk, Kind::Outgoing); }, "spsodis", spsodis, is::tema, is::namdok},
        {[](Desk& desk) { return summaries(desk, Kind::Internal); }, "spsodvnu", spsodvnu, vnu::tema, vnu::nosit},
        {[](Desk& desk) { return resolutions(desk); }, "spresol", spresol, vx::dop4, vx::tema},
    };
    for (const auto& each : cases) {
        const Table& documents = each.target.table();
        // A second document in the same table. A pick that wrote to the wrong row, or to all of
        // them, would change the count of "чужой" checked at the end.
        db.insert(documents, {{each.target, "чужой"}});
        const RowId id = db.insert(documents, {{each.target, "было"}, {each.other, "как было"}});
        db.insert(each.texts.table, {{each.texts.nam, "Письмо о поставке"}});
        Selection rows(db, from(documents));
        rows.showAll();
        // The Selection covers the whole table, the other document included, so the current row
        // has to be set explicitly.
        rows.moveToRow(id);
        const Pick pick = each.pick(desk);
        user.run([&] { pick(rows); });
        EXPECT_EQ(user.screenName(), each.screen);
        user.click("Добавить пункт");
        user.typeCell(0, user.headers().front(), "Акт сверки");
        // Typed in lower case, it finds "Акт сверки" and hides the planted "Письмо о поставке", so
        // "Ввод" can take nothing but the row just added.
        user.type("Поиск", "акт");
        EXPECT_EQ(user.column(user.headers().front()), QStringList{"Акт сверки"});
        user.click("Ввод");

        EXPECT_EQ(db.row(documents, id).text(each.target), "Акт сверки") << each.screen.toStdString();
        EXPECT_EQ(db.row(documents, id).text(each.other), "как было");
        EXPECT_EQ(db.count(rowsWith(each.target, "чужой")), 1);
        // The planted text and the added one: an entry made while picking stays in the directory.
        EXPECT_EQ(db.count(from(each.texts.table)), 2);
    }
    // An empty Pick tests as false, so a caller can tell that there is no such directory before it
    // tries to open one.
    EXPECT_FALSE(documentNames(desk, Kind::Internal)) << "the internal page picks its names among the media";
}

/// Each side of the journal has its own screen of each directory. "Ввод" while the search shows nothing writes blanks:
/// the name goes, an employee's or a correspondent's code becomes "0", a medium's or a type's the empty code.
TEST_F(Directories, EachSideHasItsOwnScreenAndAnEmptyListWritesBlanks)
{
    // One row in each directory, so that "Ввод" on a freshly opened screen can pick just that one
    // without a click.
    db.insert(sptnos::table, {{sptnos::nn, 7}, {sptnos::namm, "Почта"}});
    db.insert(spmest::table, {{spmest::nn, 2}, {spmest::mamm, "Архив"}});
    db.insert(tipdoc::table, {{tipdoc::ntip1, "4"}, {tipdoc::tipdoc1, "Письмо"}});
    db.insert(sotr::table, {{sotr::nfam, 15}, {sotr::family, "Орлова"}, {sotr::name, "Анна"}, {sotr::nfil, "1"}});
    // The code field is null for the places of the originals, where the name alone is written. The
    // two code columns hold what is expected after a real pick and after a blank one: for an
    // employee "15" and "0", for a medium "7" and the empty text.
    const struct {
        std::function<Pick(Desk&)> pick;
        QString screen;
        const Field<QString>& name;
        const Field<QString>* code;
        QString written;
        QString writtenCode;
        QString blankCode;
    } cases[] = {
        {[](Desk& d) { return sptnos(d, vx::nnosit, vx::nosit); }, "sptnos", vx::nosit, &vx::nnosit, "Почта", "7", ""},
        {[](Desk& d) { return sptnos(d, is::nnosit, is::nosit); }, "sptnos1", is::nosit, &is::nnosit, "Почта", "7", ""},
        {[](Desk& d) { return spmesto(d, vx::mestonah); }, "spmesto", vx::mestonah, nullptr, "Архив", {}, {}},
        {[](Desk& d) { return spmesto(d, is::mestonah); }, "spmesto1", is::mestonah, nullptr, "Архив", {}, {}},
        {[](Desk& d) { return documentTypes(d, is::ntip, is::tip); }, "tipdoc1", is::tip, &is::ntip, "Письмо", "4", ""},
        {[](Desk& d) { return spsotr(d, vx::npol, vx::pol); }, "spsotr", vx::pol, &vx::npol, "Орлова Анна", "15", "0"},
        {[](Desk& d) { return spsotr(d, is::notprav, is::otprav); }, "spsotr1", is::otprav, &is::notprav, "Орлова Анна",
         "15", "0"},
    };
    for (const auto& each : cases) {
        const Table& documents = each.name.table();
        // Both fields start with a value, because blanks written over empty fields could not be
        // told from nothing written.
        Values before{{each.name, "было"}};
        if (each.code)
            before.push_back({*each.code, "9"});
        const RowId id = db.insert(documents, before);
        // Narrowed to the one document, so it is the current row without a move.
        Selection rows(db, from(documents).withId(id));
        rows.showAll();
        const Pick pick = each.pick(desk);
        user.run([&] { pick(rows); });
        EXPECT_EQ(user.screenName(), each.screen);
        user.type("Поиск", "Щщщ");
        EXPECT_EQ(user.column(user.headers().front()), QStringList()) << each.screen.toStdString();
        user.click("Ввод");
        const Row blank = db.row(documents, id);
        EXPECT_EQ(blank.text(each.name), "") << each.screen.toStdString();
        if (each.code) {
            EXPECT_EQ(blank.text(*each.code), each.blankCode) << each.screen.toStdString();
        }

        // The same Pick is run a second time. The search that matched nothing must not survive
        // from the first opening, or "Ввод" would write blanks again.
        user.run([&] { pick(rows); });
        user.click("Ввод");
        const Row written = db.row(documents, id);
        EXPECT_EQ(written.text(each.name), each.written) << each.screen.toStdString();
        if (each.code) {
            EXPECT_EQ(written.text(*each.code), each.writtenCode) << each.screen.toStdString();
        }
    }

    // The recipients' screen is the correspondents' directory of the other register, which gives a blank row too;
    // the incoming side's senders are picked there as well, and a blank one writes nothing.
    desk.links.sppost1 = [] { return std::optional(Row()); };
    // Both links stand in for the correspondents' screen and answer at once. They return a Row
    // without values inside the optional, which means that a choice was made and it was blank; an
    // empty optional would be a different answer.
    desk.links.sppost = [] { return std::optional(Row()); };
    const RowId letter = db.insert(is::table, {{is::pol, "ООО Альфа"}, {is::npol, "9"}});
    const RowId received = db.insert(vx::table, {{vx::otpr, "ООО Бета"}, {vx::notpr, "8"}});
    // The same picker and the same blank answer serve both documents, and the target fields decide
    // the outcome: the letter's "9" and "ООО Альфа" become "0" and the empty text, while the
    // received document keeps "ООО Бета".
    for (const auto& [id, code, name] :
         {std::tuple{letter, &is::npol, &is::pol}, std::tuple{received, &vx::notpr, &vx::otpr}}) {
        Selection rows(db, from(code->table()).withId(id));
        rows.showAll();
        const Pick pick = senders(desk, *code, *name);
        user.run([&] { pick(rows); });
    }
    EXPECT_THAT((std::array{db.row(is::table, letter).text(is::npol), db.row(is::table, letter).text(is::pol)}),
                testing::ElementsAre("0", ""));
    EXPECT_EQ(db.row(vx::table, received).text(vx::otpr), "ООО Бета");
}

/// The directories that the user keeps as well as picks from: each logs its opening, goes on to the next row
/// whatever the answer to its delete question, and closes on Escape without writing.
TEST_F(Directories, KeptDirectoriesLogTheirOpeningAndMoveOnAfterTheDeleteQuestion)
{
    // Two rows per directory, planted in alphabetical order, so that there is a next row to move
    // to; the second of each pair is the one expected to be current after the question.
    for (const char* medium : {"Курьер", "Почта"})
        db.insert(sptnos::table, {{sptnos::namm, medium}});
    for (const char* place : {"Архив", "Канцелярия"})
        db.insert(spmest::table, {{spmest::mamm, place}});
    for (const char* type : {"Акт", "Письмо"})
        db.insert(tipdoc::table, {{tipdoc::tipdoc1, type}});
    const struct {
        std::function<Pick(Desk&)> pick;
        QString screen;
        QString logText;
        const Field<QString>& name;
        QString second;
    } cases[] = {
        {[](Desk& d) { return sptnos(d, vx::nnosit, vx::nosit); }, "sptnos", "справочник типов носителей", vx::nosit,
         "Почта"},
        {[](Desk& d) { return sptnos(d, is::nnosit, is::nosit); }, "sptnos1", "справочник типов носителей", is::nosit,
         "Почта"},
        {[](Desk& d) { return spmesto(d, vx::mestonah); }, "spmesto", "справочник местонахождений оригинала",
         vx::mestonah, "Канцелярия"},
        {[](Desk& d) { return spmesto(d, is::mestonah); }, "spmesto1", "справочник местонахождений оригинала",
         is::mestonah, "Канцелярия"},
        {[](Desk& d) { return documentTypes(d, is::ntip, is::tip); }, "tipdoc1", "справочник типов документов", is::tip,
         "Письмо"},
    };
    for (const auto& each : cases) {
        const Table& documents = each.name.table();
        const RowId id = db.insert(documents, {{each.name, "было"}});
        Selection rows(db, from(documents).withId(id));
        rows.showAll();
        const Pick pick = each.pick(desk);
        user.run([&] { pick(rows); });
        EXPECT_EQ(user.screenName(), each.screen);
        // The newest entry is compared, not any entry, because both sides of a directory log the
        // same text and the earlier case has already left it there. With an empty log, value()
        // yields an empty string and the check fails without reading out of range.
        EXPECT_EQ(eventLog().value(eventLog().size() - 1), each.logText) << each.screen.toStdString();
        user.click("Удалить пункт");
        // "Нет" also keeps both rows for the next case, which opens the same directory from the
        // other side.
        user.answer("Удалить эту запись?", "Нет");
        EXPECT_EQ(user.current(user.headers().front()), each.second) << each.screen.toStdString();
        user.press(Qt::Key_Escape);
        // The button is gone, so the screen has closed; the next line then shows that closing
        // wrote nothing.
        EXPECT_FALSE(user.sees("Ввод")) << each.screen.toStdString();
        EXPECT_EQ(db.row(documents, id).text(each.name), "было") << each.screen.toStdString();
    }
}

TEST_F(Directories, AContainsSearchEmptiedAgainShowsNoRowUntilAllRecords)
{
    for (const char* medium : {"Почта", "Курьер", "Факс"})
        db.insert(sptnos::table, {{sptnos::namm, medium}});
    const RowId id = db.insert(vx::table, {{vx::nom, 1}});
    Selection rows(db, from(vx::table).withId(id));
    rows.showAll();
    const Pick pick = sptnos(desk, vx::nnosit, vx::nosit);
    user.run([&] { pick(rows); });
    EXPECT_EQ(user.column("Наименование").size(), 3);
    // The blanks around the text and its case do not count: " ПОЧ " finds "Почта".
    user.type("Поиск", " ПОЧ ");
    EXPECT_EQ(user.column("Наименование"), QStringList{"Почта"});
    // An emptied box does not bring the list back. It shows no row, unlike the staff search in the
    // next test, where an empty text shows everyone.
    user.type("Поиск", "");
    EXPECT_EQ(user.column("Наименование"), QStringList());
    user.click("Все записи");
    EXPECT_EQ(user.column("Наименование").size(), 3);
    user.press(Qt::Key_Escape);
    EXPECT_EQ(db.row(vx::table, id).text(vx::nosit), "");
}

/// The staff open on the branch's working employees; a search looks through every row of the table, and "Все записи"
/// lists the branch's dismissed employees. "Ввод" picks the first row shown.
TEST_F(Directories, TheStaffOpenOnTheBranchsWorkingEmployeesAndASearchLooksThroughThemAll)
{
    // A field given in the extra values stands twice in the joined list, and the later value has
    // to win. Employee 6 relies on this: with the default branch "1" she would appear in the
    // opening list.
    const auto employee = [this](int number, const QString& family, const Values& more = {}) {
        db.insert(sotr::table,
                  Values{{sotr::nfam, number}, {sotr::family, family}, {sotr::name, "Анна"}, {sotr::nfil, "1"}} + more);
    };
    employee(1, "Орлова");
    // A branch code padded with blanks still counts as branch 1, so this employee is expected in
    // the opening list.
    employee(2, "Орлов", {{sotr::nfil, " 1 "}});
    // No surname and no name, just a department; this is the row that every surname search lets
    // through.
    employee(3, "", {{sotr::name, ""}, {sotr::spod, "Канцелярия"}});
    employee(4, "Орловская", {{sotr::duvol, Date(2024, 5, 1)}});
    // Working by the dismissal date, which is not set, but marked in his: this row is in neither
    // the opening list nor the list of the dismissed, and only a search brings it up.
    employee(5, "Орловец", {{sotr::his, true}});
    employee(6, "Орлянская", {{sotr::nfil, "12"}});
    employee(7, "Орловых", {{sotr::nfil, "12"}, {sotr::duvol, Date(2024, 6, 1)}});
    const RowId id = db.insert(is::table, {{is::nomis, 1}});
    Selection rows(db, from(is::table).withId(id));
    rows.showAll();
    const Pick pick = spsotr(desk, is::notprav, is::otprav);
    user.run([&] { pick(rows); });
    // Sorted by surname and not by number: employee 2 comes before employee 1, and the empty
    // surname comes first.
    EXPECT_EQ(user.column("Фамилия"), (QStringList{"", "Орлов", "Орлова"}));
    EXPECT_FALSE(user.sees("Добавить пункт") || user.sees("Удалить пункт"));

    // The surname and the text agree over the shorter of the two, in any case, whatever the branch or the kind of row.
    user.type("Поиск", "орлов");
    EXPECT_EQ(user.column("Фамилия"), (QStringList{"", "Орлов", "Орлова", "Орловец", "Орловская", "Орловых"}));
    // "Орлов" is compared over its five letters and agrees; "Орлова" is compared over six, where
    // "а" meets "у", and drops out. The empty surname is compared over no letters and so agrees
    // with any text.
    user.type("Поиск", "ОРЛОВУ");
    EXPECT_EQ(user.column("Фамилия"), (QStringList{"", "Орлов"}));
    user.type("Поиск", "");
    // By the same rule an empty text agrees with all seven rows.
    EXPECT_EQ(user.column("Фамилия").size(), 7);
    user.type("Поиск", "Орл");
    user.click("Все записи");
    // Employee 7 is dismissed as well but belongs to branch 12, so the search text left in the box
    // plays no part and the branch does.
    EXPECT_EQ(user.column("Фамилия"), QStringList{"Орловская"});
    EXPECT_EQ(user.text("Поиск"), "Орл") << "the box keeps what it shows";

    user.doubleClickCell(0, "Фамилия");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.screenName(), "spsotr1") << "neither a double click nor Escape leaves it";
    EXPECT_EQ(db.row(is::table, id).text(is::otprav), "");
    // Takes the first row shown, which is now the dismissed employee 4.
    user.click("Ввод");
    EXPECT_EQ(db.row(is::table, id).text(is::otprav), "Орловская Анна");
    EXPECT_EQ(db.row(is::table, id).text(is::notprav), "4");
    EXPECT_THAT(eventLog(), testing::Contains("выбор сотрудника"));

    user.run([&] { pick(rows); });
    EXPECT_EQ(user.column("Фамилия"), (QStringList{"", "Орлов", "Орлова"})) << "every opening starts afresh";
    // Two rows are left, and the one without a surname stands above the one searched for. "Ввод"
    // therefore writes employee 3, and as that row has no name to give, its department goes into
    // the name field.
    user.type("Поиск", "Орлян");
    EXPECT_EQ(user.column("Фамилия"), (QStringList{"", "Орлянская"}));
    user.click("Ввод");
    EXPECT_EQ(db.row(is::table, id).text(is::otprav), "Канцелярия") << "a row without a surname always stands first";
    EXPECT_EQ(db.row(is::table, id).text(is::notprav), "3");
}

} // namespace
} // namespace tarvel::correspondence
