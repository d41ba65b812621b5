/*
 * Checks what the correspondence journals put on paper: cell texts, column widths, exported
 * documents, printed reports and the control calendar. The first fixture feeds single rows to the
 * text and layout functions with no journal open. The second seeds documents of which some must be
 * filtered out, opens a journal page, presses its print controls and reads back the produced
 * files, previews and log. What is printed has to follow the page's own filter and order, so tests
 * open a page before printing from it.
 */
#include "correspondence/print.h"
#include "correspondence/rules/journal_documents.h"
#include "data/attorney.h"
#include "data/correspondence.h"
#include "platform/file_store.h"
#include "screens/journal.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

class JournalTexts : public WorkstationTest {
protected:
    // Stores the values and reads the row back before printing it, so fields left out arrive as
    // the database returns them.
    QStringList printed(Kind kind, const Table& table, const Values& values)
    {
        return printedRow(journalPrint(kind), db.row(table, db.insert(table, values)));
    }
};

TEST_F(JournalTexts, EachKindJoinsItsFieldsIntoItsColumns)
{
    using namespace vx;
    // A resolution without its date keeps a trailing space. The due column starts with the control
    // date, and when that is missing the blank date pattern holds its place before the other
    // parts.
    EXPECT_THAT(printed(Kind::Incoming, table,
                        {{nmestonah, " В-7 "},
                         {datt, Date(2025, 3, 1)},
                         {otpr, "Завод"},
                         {pol, "Иванов"},
                         {dop5, "Письмо"},
                         {tema, " о поставке "},
                         {dop4, "Исполнить"},
                         {dop6, "Петров"},
                         {dapo, Date(2025, 3, 2)},
                         {dsnk, Date(2025, 3, 5)},
                         {otmet, "сделано"},
                         {mestonah, "Дело 4"}}),
                ElementsAre("В-7", "01.03.2025", "Завод", "Иванов", "Письмо\nо поставке", "Исполнить ",
                            "Петров\n02.03.2025", "  .  .    , 05.03.2025, сделано", "Дело 4"));
    // The optional parts change sides here: the resolution gains ", " and its date, the type
    // stands without a line break because there is no subject, and a lone control date ends in a
    // space.
    EXPECT_THAT(printed(Kind::Incoming, table,
                        {{dop5, "Письмо"},
                         {dop4, "Исполнить"},
                         {dresol, Date(2025, 3, 1)},
                         {dop6, "Петров"},
                         {dkk, Date(2025, 3, 10)}}),
                ElementsAre("", "  .  .    ", "", "", "Письмо", "Исполнить, 01.03.2025", "Петров", "10.03.2025 ", ""));

    // Recipients are joined with ", " and trimmed, and the empty second extra recipient leaves no
    // gap between Банк and Суд.
    EXPECT_THAT(printed(Kind::Outgoing, is::table,
                        {{is::nosit, "Почта"},
                         {is::tip, "Ответ"},
                         {is::pol, "Завод"},
                         {is::doppol1, "Банк"},
                         {is::doppol3, " Суд "},
                         {is::tema, "О сроках"},
                         {is::dsk, Date(2025, 4, 1)},
                         {is::datisp, Date(2025, 3, 30)}}),
                ElementsAre("", "  .  .    ", "Почта\nОтвет", "Завод, Банк, Суд", "", "О сроках", "",
                            "01.04.2025\n30.03.2025"));
    // With no type, the carrier stands alone without a line break. The document name goes into the
    // subject column and keeps its three spaces and line break even when no subject follows.
    EXPECT_THAT(printed(Kind::Outgoing, is::table, {{is::namdok, "Письмо"}, {is::nosit, "Почта"}}),
                ElementsAre("", "  .  .    ", "Почта", "", "", "Письмо   \n", "", "  .  .    "));

    EXPECT_THAT(
        printed(Kind::Internal, vnu::table,
                {{vnu::tip, "Приказ"},
                 {vnu::nosit, "Об отпусках"},
                 {vnu::ispol, "Орлова"},
                 {vnu::dapo, Date(2025, 2, 3)},
                 {vnu::dsk, Date(2025, 2, 10)}}),
        ElementsAre("", "  .  .    ", "Приказ\nОб отпусках", "", "", "", "Орлова\n03.02.2025", "10.02.2025", ""));
    // Unlike the outgoing journal, the internal one keeps the line break between type and carrier
    // even when both are empty.
    EXPECT_THAT(printed(Kind::Internal, vnu::table, {{vnu::ispol, "Орлова"}}),
                ElementsAre("", "  .  .    ", "\n", "", "", "", "Орлова", "  .  .    ", ""));
}

TEST_F(JournalTexts, TheOpenSuitesShiftsCountTwiceAndTheWordProcessorsWidthsFitItsPage)
{
    // shifted is the index of the column that gains width in the open suite, and points is the
    // total width of the word processor's table.
    const struct {
        Kind kind;
        int shifted;
        double points;
    } cases[] = {{Kind::Incoming, 4, 480}, {Kind::Outgoing, 5, 480}, {Kind::Internal, 4, 490}};
    for (const auto& [kind, shifted, points] : cases) {
        const JournalPrint& print = journalPrint(kind);
        const office::TitledList suite = journalList(print, office::Suite::Open, " ООО «Север» ", {});
        const int count = int(print.columns.size());
        ASSERT_THAT(suite.columns, SizeIs(count));
        // Shares are parts of 10,000. The first column gives up 200 and the shifted one gains 200,
        // so the sum is unchanged. For the eight outgoing columns the even share is 1250, the
        // first gets 1050 and the shifted one 1450.
        EXPECT_NEAR(suite.columns[0].share, 10'000.0 / count - 200, 0.01);
        EXPECT_NEAR(suite.columns[shifted].share, 10'000.0 / count + 200, 0.01);
        EXPECT_NEAR(suite.columns[1].share, 10'000.0 / count, 0.01);
        // The organisation's name is trimmed, yet two spaces remain before it because the suite's
        // title itself ends in two. The Word title is built from its own text and adds an empty
        // second line.
        EXPECT_THAT(suite.title, ElementsAre(print.suiteTitle + "ООО «Север»\n"));
        EXPECT_TRUE(print.suiteTitle.endsWith("организации  "));
        EXPECT_FALSE(suite.cellLines);

        const office::TitledList word = journalList(print, office::Suite::Microsoft, "ООО «Север»", {});
        EXPECT_THAT(word.title, ElementsAre(print.wordTitle + "ООО «Север»", ""));
        double total = 0;
        for (const tabular::Column& column : word.columns)
            total += column.points;
        EXPECT_EQ(total, points);
        const office::PageSetup page = wordJournalPage();
        // Converts the printable width of a page 210 mm wide to points, at 72 points to 25.4 mm.
        // The widest table, 490 points, takes about 172.9 mm, which leaves some 37 mm for both
        // side margins together.
        EXPECT_GE((210 - page.left - page.right) * 72 / 25.4, points);
        // Here the cell lines are set, to their default value, whereas for the open suite they are
        // not set at all.
        EXPECT_EQ(word.cellLines, tabular::Lines{});
    }
}

// Seeds three documents that the incoming page must show, В-1 to В-3, and others that each fail
// one condition. Tests rely on this set for their row counts, so a new row here changes the
// expected figures.
class JournalPrints : public ScreenTest {
protected:
    JournalPrints()
    {
        desk.settings.basaooo = 1;
        // This name goes into the log messages, while the printed titles take the organisation's
        // name stored below.
        desk.settings.basaooo1 = " Филиал ";
        // With this flag set the user sees documents whose pop1 carries his name, so the one owned
        // by Орлова stays hidden.
        desk.user.svrsv = true;
        desk.user.ispp7 = "Котов";
        db.updateFirst({{orgas::org, " ООО «Север» "}});
        const auto add = [&](const QString& number, int day, int organisation, const QString& owner) {
            return db.insert(vx::table, {{vx::nmestonah, number},
                                         {vx::datt, Date(2025, 3, day)},
                                         {vx::org, organisation},
                                         {vx::tip, "Письмо"},
                                         {vx::visibility.pop1, owner}});
        };
        add("В-1", 1, 1, "Котов");
        add("В-2", 2, 1, "Котов");
        add("Чужой", 3, 1, "Орлова");
        add("Другой филиал", 4, 2, "Котов");
        // Removed straight after it is added, so a deleted document must not appear in print
        // either.
        db.remove(vx::table, add("Удалённый", 5, 1, "Котов"));
        add("В-3", 3, 1, "Котов");
        // Passes on owner and organisation but has neither the type "Письмо" nor a date, so the
        // page's type filter drops it.
        db.insert(vx::table, {{vx::nmestonah, "Телеграмма"}, {vx::org, 1}, {vx::visibility.pop1, "Котов"}});
    }

    /// The page's rows, newest first, of the type "Письмо", with the second current.
    void open(Kind kind = Kind::Incoming)
    {
        user.run([this, kind] {
            const Register& documents = registerOf(kind);
            RecordList& list = recordList(desk, documentsOf(desk, kind), desk.access(desk.rights.incoming),
                                          {Column{documents.number, "№"}});
            list.rows().setOrder(Order(documents.date).reversed());
            // The type field belongs to the incoming table, so the filter is set for that kind
            // alone.
            if (kind == Kind::Incoming)
                list.rows().show(vx::tip == "Письмо");
            list.rows().moveTo(1);
            // The kind's number is part of the name, so each kind opens a journal under a name of
            // its own.
            openJournal(list, {.name = "vxis" + QString::number(int(kind)),
                               .heading = "Журнал",
                               .buttons = {printControls(list, kind, {})}});
        });
    }

    /// The notices that it showed.
    QStringList exportTo(bool oof)
    {
        // The setting and the button pressed must agree on the target, so both come from the same
        // argument. Choosing an export also makes the preview unavailable, which is checked before
        // printing.
        desk.settings.oof = oof;
        user.click(oof ? "В OO Writer" : "В MS Word");
        EXPECT_FALSE(user.canUse("Просмотр"));
        user.click("Печать");
        return user.takeNotices();
    }

    // Includes the header row, so expected lists begin with the column's caption. A row without
    // cells would fail at at(0).
    static QStringList firstColumn(const ShownTable& table)
    {
        QStringList texts;
        for (const auto& row : table.rows)
            texts += row.at(0).text;
        return texts;
    }

    const FileStore shabl{folder.path(), Folder::shabl};
};

TEST_F(JournalPrints, TheExportHandsTheUserHisOwnDocumentOfThePagesRowsInItsOrder)
{
    open();
    exportTo(true);

    // The export goes through all the page's rows, yet the user's place in the journal must not
    // move.
    EXPECT_EQ(user.current("№"), "В-2") << "the current row stays";
    ASSERT_THAT(launcher.opened, SizeIs(1));
    const QString handed = launcher.opened.last();
    EXPECT_FALSE(handed.startsWith(folder.path())) << "another workstation's export cannot replace it";
    EXPECT_TRUE(QFile::exists(shabl.pathOf("vxj.doc")));
    // The document exists twice, as the user's own file outside the shared folder and as vxj.doc
    // inside it, and both must hold the same title table and list.
    for (const QString& path : {handed, shabl.pathOf("vxj.doc")}) {
        const ShownBody body = tablesInSuite(path);
        ASSERT_THAT(body.tables, SizeIs(2)) << path.toStdString();
        EXPECT_EQ(body.tables[0].rows.at(0).at(0).text,
                  "Журнал регистрации входящих документов организации  ООО «Север»\n");
        EXPECT_THAT(firstColumn(body.tables[1]), ElementsAre("№ вход.", "В-3", "В-2", "В-1"));
        EXPECT_EQ(body.tables[1].rows[0][2].text, "Отправи-\nтель");
    }

    desk.settings.oof = false;
    open();
    EXPECT_THAT(exportTo(false), Contains("Формирование журнала.... ждите"));
    const ShownBody word = tablesInSuite(launcher.opened.last());
    ASSERT_THAT(word.tables, SizeIs(2));
    EXPECT_EQ(word.parts.first(), "paragraph");
    // The two title rows are the title and the empty line after it.
    EXPECT_THAT(word.tables[0].rows, SizeIs(2));
    EXPECT_EQ(word.tables[0].rows[0][0].text, "Журнал регистрации входящих документов организации ООО «Север»");
    EXPECT_EQ(word.tables[0].rows[0][0].type, "Times New Roman 12pt bold");
    EXPECT_THAT(firstColumn(word.tables[1]), ElementsAre("№ вход.", "В-3", "В-2", "В-1"));
    EXPECT_EQ(word.tables[1].rows[1][1].type, "Times New Roman 8pt");
    EXPECT_EQ(word.tables[1].rows[0][5].text, "Резолюция, дата резолюции");
    // The width of 90 points is compared in millimetres: 90 * 25.4 / 72 = 31.75.
    EXPECT_NEAR(word.tables[1].widths.at(4), 90 * 25.4 / 72, 0.2);
    EXPECT_THAT(eventLog(), ElementsAre("вывод журнала входящих документов организации Филиал в OpenOffice Writer",
                                        "вывод журнала входящих документов организации Филиал в MS Word"));
}

TEST_F(JournalPrints, AnEmptyPageExportsItsHeaderAndAFailureIsTold)
{
    // No outgoing documents are seeded, so the list consists of its header row over eight columns.
    open(Kind::Outgoing);
    exportTo(true);
    const ShownBody body = tablesInSuite(launcher.opened.last());
    ASSERT_THAT(body.tables, SizeIs(2));
    EXPECT_THAT(body.tables[1].rows, SizeIs(1));
    EXPECT_THAT(body.tables[1].widths, SizeIs(8));
    EXPECT_TRUE(QFile::exists(shabl.pathOf("isj.doc")));

    open(Kind::Internal);
    exportTo(true);
    const ShownBody internal = tablesInSuite(shabl.pathOf("vnj.doc"));
    ASSERT_THAT(internal.tables, SizeIs(2));
    EXPECT_EQ(internal.tables[0].rows.at(0).at(0).text,
              "Журнал регистрации внутренних документов организации  ООО «Север»\n");
    EXPECT_THAT(launcher.opened, SizeIs(2));

    // The internal page is still open with Writer chosen, so pressing print again repeats the
    // export, now with a damaged template. The failure must be told to the user and must hand over
    // nothing, hence the count stays at 2.
    plant(shabl, "shvx0.dot", "damaged");
    user.click("Печать");
    user.answer("Документ не сформирован");
    EXPECT_THAT(launcher.opened, SizeIs(2));
}

TEST_F(JournalPrints, TheReportIsTheLayoutThatTheSettingsChooseOfThePagesRows)
{
    // The lega setting switches the layout for incoming and internal documents, but outgoing ones
    // use is0 either way. logged tells whether that layout's printing writes a log entry.
    const struct {
        Kind kind;
        bool lega;
        QString layout;
        bool logged;
    } cases[] = {
        {Kind::Incoming, true, "vx", false}, {Kind::Incoming, false, "vx7", true},
        {Kind::Outgoing, true, "is0", true}, {Kind::Outgoing, false, "is0", true},
        {Kind::Internal, true, "vn0", true}, {Kind::Internal, false, "vn7", false},
    };
    // The fixture seeds incoming documents alone, so the other two kinds need a row each to print.
    db.insert(is::table, {{is::nmestonah, "И-1"}, {is::org, 1}, {is::visibility.pop1, "Котов"}});
    db.insert(vnu::table, {{vnu::nmestonah, "ВН-1"}, {vnu::org, 1}, {vnu::visibility.pop1, "Котов"}});
    for (const auto& [kind, lega, layout, logged] : cases) {
        desk.settings.lega = lega;
        // Counted before the page opens, so opening it must not write to the log either.
        const qsizetype events = eventLog().size();
        open(kind);
        user.click("Печать");
        EXPECT_EQ(user.screenName(), layout);
        const QString text = previewedText(user);
        if (kind == Kind::Incoming) {
            // The total of 3 proves that the report follows the page's filter: the other owner's
            // document and the telegram are neither listed nor counted.
            EXPECT_THAT(text, AllOf(Mentions("В-3"), Mentions("В-1"), Mentions("Всего записей: 3"),
                                    Not(Mentions("Чужой")), Not(Mentions("Телеграмма"))));
        }
        EXPECT_THAT(text, Mentions("документов организации ООО «Север»"));
        user.click("Закрыть");
        EXPECT_EQ(eventLog().size() - events, logged ? 1 : 0) << layout.toStdString();
    }

    // With this setting on, print leads first to a screen of options, a different one for each
    // kind.
    desk.settings.logus7 = true;
    for (const auto& [kind, options] :
         {std::pair{Kind::Incoming, "uotch"}, std::pair{Kind::Outgoing, "uotis"}, std::pair{Kind::Internal, "uotvn"}}) {
        open(kind);
        user.click("Печать");
        EXPECT_EQ(user.screenName(), options);
        user.closeWindow();
    }
}

TEST_F(JournalPrints, TheReportsCountAndListThePeriodsDocumentsOfTheOpenPages)
{
    db.insert(vx::table, {{vx::nmestonah, "В-4"},
                          {vx::datt, Date(2025, 3, 6)},
                          {vx::org, 1},
                          {vx::ktr, true},
                          {vx::dkk, Date(2025, 3, 14)},
                          {vx::visibility.pop1, "Котов"}});
    // Due one day after the period's end, 14.03.2025, so it counts as on control but not as
    // overdue. В-4, due on that very day, is already overdue.
    db.insert(vx::table, {{vx::nmestonah, "В-5"},
                          {vx::datt, Date(2025, 3, 7)},
                          {vx::org, 1},
                          {vx::ktr, true},
                          {vx::dkk, Date(2025, 3, 15)},
                          {vx::visibility.pop1, "Котов"}});
    // The journal colours it as overdue.
    db.insert(vx::table, {{vx::nmestonah, "Без даты контроля"},
                          {vx::datt, Date(2025, 3, 8)},
                          {vx::org, 1},
                          {vx::ktr, true},
                          {vx::visibility.pop1, "Котов"}});
    // A kind that the user may not open is not offered in the reports window.
    desk.rights.incoming.open = false;
    user.run([this] { otchetsi(desk); });
    EXPECT_EQ(user.screenName(), "otchetsi");
    EXPECT_FALSE(user.sees("Входящие"));
    user.closeWindow();

    desk.rights.incoming.open = true;
    user.run([this] { otchetsi(desk); });
    user.fill("с", "02.03.2025");
    user.click("Печать");
    // From 2 March on there are В-2, В-3, В-4, В-5 and the one without a control date, which makes
    // 5, as В-1 is a day too early. The last three are on control, and В-4 and the undated one are
    // overdue.
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Количество входящих документов с 02.03.2025 по 14.03.2025"),
                                           Mentions("Зарегистрировано 5"), Mentions("Из них на контроле 3"),
                                           Mentions("Из них с просроченной датой контроля 2")));
    user.click("Закрыть");
    user.fill("с", "");
    user.click("Печать");
    // An empty bound removes its part from the caption as well as from the condition.
    EXPECT_THAT(previewedText(user), Mentions("Количество входящих документов по 14.03.2025")) << "an open start";
    user.click("Закрыть");
    user.fill("с", "02.03.2025");
    user.fill("по", "");
    user.click("Печать");
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("Количество входящих документов с 02.03.2025"), Mentions("Зарегистрировано 5")))
        << "an open end";
    user.click("Закрыть");
    user.fill("по", "14.03.2025");
    // Lists the documents behind the overdue count of 2. В-5 is not due yet and В-2 is not on
    // control.
    user.click("Список документов с просроченной датой контроля");
    user.click("Печать");
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("В-4"), Mentions("Без даты контроля"), Not(Mentions("В-5")), Not(Mentions("В-2"))));
    user.click("Закрыть");

    desk.rights = {};
    // The old window is closed first, otherwise its name would still be on screen. With no rights
    // at all the reports window must not open.
    user.closeWindow();
    user.run([this] { otchetsi(desk); });
    EXPECT_NE(user.screenName(), "otchetsi");
}

TEST_F(JournalPrints, TheCalendarMarksTheControlDatesOfTheChosenPage)
{
    db.insert(vx::table, {{vx::nmestonah, "В-4"},
                          {vx::org, 1},
                          {vx::ktr, true},
                          {vx::dkk, Date(2025, 3, 20)},
                          {vx::visibility.pop1, "Котов"}});
    // Has the same control date but is not on control, so the calendar counts one document for the
    // day, not two.
    db.insert(vx::table,
              {{vx::nmestonah, "Снят"}, {vx::org, 1}, {vx::dkk, Date(2025, 3, 20)}, {vx::visibility.pop1, "Котов"}});
    // Two kinds stay open, so the user is first asked to choose between them.
    desk.rights.outgoing.open = false;
    user.run([this] { correspondenceCalendar(desk); });
    EXPECT_EQ(user.screenName(), "kalendarv");
    user.click("Открыть");
    EXPECT_EQ(user.screenName(), "kalendar");
    EXPECT_EQ(user.title(), "Календарь контроля: входящие документы");
    EXPECT_TRUE(user.sees("20.03.2025: 1 документ")) << "it opens on the next control date";
    EXPECT_THAT(user.column("Номер"), ElementsAre("В-4"));
    user.closeWindow();

    // With one kind left there is nothing to choose, and the calendar opens on it directly.
    desk.rights.incoming.open = false;
    user.run([this] { correspondenceCalendar(desk); });
    EXPECT_EQ(user.title(), "Календарь контроля: внутренние документы");
    user.closeWindow();
}

} // namespace
} // namespace tarvel::correspondence
