/*
 * Drives the court directory through its su entry point the way a user would, then checks what the
 * screens show, what reached the tables and what went into the event log. A test seeds courts,
 * sets rights and settings on desk and then enters. From the list, control passes to the court's
 * card and to its staff, jurisdiction and judge screens, and comes back when those are closed.
 * Judges belong to a court through the key in nono, which is kept apart from the court number in
 * nsud. The last fixture runs the same entry point for release 28, which has fewer features.
 */
#include "claims/claims.h"
#include "claims/courts.h"
#include "data/courts.h"
#include "data/mail.h"
#include "data/settings.h"
#include "support/paper.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"

namespace tarvel::claims {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class CourtDirectory : public ScreenTest {
protected:
    // Gives the court the same value as number and judge key, so a judge row whose nn is 2 belongs
    // to court(2, ...). Anything in more is added to these three values.
    RowId court(int number, const QString& name, const Values& more = {})
    {
        return db.insert(dlspsud::table,
                         Values{{dlspsud::nsud, number}, {dlspsud::nono, number}, {dlspsud::namsud, name}} + more);
    }
    Row stored(RowId id) const { return db.row(dlspsud::table, id); }
    // Can be called again within a test, for example after the rights on desk have changed.
    void enter()
    {
        user.run([this] { su(desk); });
    }
};

TEST_F(CourtDirectory, AnEmptyDirectoryAddsItsFirstCourtAndOpensItsCard)
{
    // Turned off before entering, yet the log entry checked at the end is still expected.
    desk.settings.podrosos = false;
    enter();
    EXPECT_EQ(user.screenName(), "dlsud");
    EXPECT_EQ(user.title(), "Справочник судов");
    EXPECT_TRUE(user.sees("\"Двойной щелчок\" на запись вызывает карточку"));
    EXPECT_TRUE(user.sees("0 судов"));
    // With no current court each of the four buttons answers with a notice instead of opening its
    // screen.
    user.click("Карточка суда");
    user.expectNotice("Выберите Суд!");
    for (const char* button : {"Аппарат", "Подведомственность", "Судьи"}) {
        user.click(button);
        user.expectNotice("Выберите Дело!");
    }
    user.click("Новая запись");
    EXPECT_EQ(user.screenName(), "vvsud");
    user.type("Наименование суда", "Арбитражный суд");
    // The judge is added while the card of the new court is still open, so the court must have its
    // key by then. A key given later would leave the judge row pointing at no court.
    user.click("Судьи");
    user.click("Добавить пункт");
    user.typeCell(0, "ФИО судьи", "Иванов И.И.");
    user.closeWindow();
    user.click("В Журнал");
    EXPECT_TRUE(user.sees("1 суд"));

    const Row added = db.first(dlspsud::table);
    EXPECT_EQ(added[dlspsud::nsud], 1);
    EXPECT_GT(added[dlspsud::nono], 0) << "a judge key from the start";
    EXPECT_EQ(db.first(sudyi.table)[sudyi.nn], added[dlspsud::nono]);
    EXPECT_THAT(eventLog(), ElementsAre("Суды")) << "logged whatever the setting";
}

TEST_F(CourtDirectory, SearchesTheFieldChosenAndThePhonesAsOneText)
{
    // The blanks around the first phone matter. Trimmed and joined by one blank, the two phones
    // read "11-22 33-44", which contains "22 33"; with its own blanks kept there would be two in
    // the middle and no match.
    court(1, "Арбитражный суд", {{dlspsud::tzkug, " 11-22 "}, {dlspsud::fzkug, "33-44"}, {dlspsud::gorod, "Тверь"}});
    court(2, "Районный суд", {{dlspsud::tzkgd, "11-22"}, {dlspsud::www, "rayon.example"}});
    court(3, "Мировой участок", {{dlspsud::gorod, "Тверь"}, {dlspsud::email, "mir@example.org"}});
    enter();
    const struct {
        QString field;
        QString text;
        QStringList found;
    } cases[] = {
        {"Наименованию", "СУД", {"Арбитражный суд", "Районный суд"}},
        {"Телефону", "22 33", {"Арбитражный суд"}}, // the end of one phone and the start of the next
        {"Телефону", "11-22", {"Арбитражный суд", "Районный суд"}},
        {"Городу", "твер", {"Арбитражный суд", "Мировой участок"}},
        {"Улице", "", {}},
        {"E-mail", "MIR@", {"Мировой участок"}},
        {"WWW", "rayon", {"Районный суд"}},
    };
    // Matching ignores case, as "СУД" and "MIR@" show. An empty text does not bring back the whole
    // list: no court here has a street, and that search lists none.
    for (const auto& [field, text, found] : cases) {
        user.choose("Поиск по", field);
        user.type("Поиск", text);
        EXPECT_EQ(user.column("Наименование суда"), found) << field.toStdString() << " " << text.toStdString();
    }
    user.click("Все записи");
    EXPECT_EQ(user.column("Наименование суда").size(), 3);
    // The noun follows the number: 0 судов, 1 суд, 3 суда.
    EXPECT_TRUE(user.sees("3 суда"));
}

TEST_F(CourtDirectory, ReadOnlyCourtsShowEverythingAndChangeOnlyTheCourtJustAdded)
{
    const RowId first = court(1, "Арбитражный суд");
    db.insert(dlsuds::table, {{dlsuds::nnsud, 1}, {dlsuds::sud, "Котов"}});
    // noEditing alone also takes away the delete button, while adding a court stays possible.
    desk.rights.courts = {.open = true, .noEditing = true};
    enter();
    EXPECT_FALSE(user.sees("Удалить запись"));
    EXPECT_FALSE(user.typeCell(0, "Наименование суда", "другое"));
    user.doubleClickCell(0, "Наименование суда");
    EXPECT_EQ(user.screenName(), "dlsud") << "no card by double click";
    // Under noEditing the buttons lead to screens without an add button: the card is vvsudp
    // instead of vvsud, the staff list dlssudp instead of dlssud.
    for (const auto& [button, screen] : {std::pair{"Карточка суда", "vvsudp"},
                                         {"Аппарат", "dlssudp"},
                                         {"Подведомственность", "dlspodp"},
                                         {"Судьи", "dlssudyi"}}) {
        user.click(button);
        EXPECT_EQ(user.screenName(), screen);
        EXPECT_FALSE(user.sees("Добавить пункт")) << screen;
        user.closeWindow();
    }

    // The court just added is the exception to noEditing: its card and its staff list open in
    // their editable forms.
    user.click("Новая запись");
    EXPECT_EQ(user.screenName(), "vvsud");
    user.type("Наименование суда", "Новый суд");
    user.click("Аппарат");
    EXPECT_EQ(user.screenName(), "dlssud");
    user.closeWindow();
    // There are two courts, so one step leaves the new one and reaches the seeded one, where the
    // restriction applies again.
    user.click("Следующая запись");
    EXPECT_FALSE(user.canUse("Наименование суда")) << "another court stays as it was";
    user.click("Аппарат");
    EXPECT_EQ(user.screenName(), "dlssudp");
    user.closeWindow();
    user.click("В Журнал");
    EXPECT_EQ(stored(first)[dlspsud::namsud], "Арбитражный суд");
    EXPECT_EQ(db.last(dlspsud::table)[dlspsud::namsud], "Новый суд");
}

TEST_F(CourtDirectory, RefusesAUserWithoutTheSectionAndHidesWhatTheRightsForbid)
{
    desk.rights.courts.open = false;
    enter();
    user.expectNotice("Суды");
    EXPECT_NE(user.screenName(), "dlsud");

    court(1, "Арбитражный суд");
    // noAdding covers courts but not their staff, so a staff row can still be added below.
    // noDeleting covers both, and editing a name stays allowed.
    desk.rights.courts = {.open = true, .noAdding = true, .noDeleting = true};
    enter();
    EXPECT_FALSE(user.sees("Новая запись"));
    EXPECT_FALSE(user.sees("Удалить запись"));
    EXPECT_TRUE(user.typeCell(0, "Наименование суда", "Арбитражный суд области"));
    user.click("Аппарат");
    user.click("Добавить пункт");
    EXPECT_FALSE(user.sees("Удалить пункт"));
    user.closeWindow();
    EXPECT_EQ(db.count(rowsWith(dlsuds::nnsud, 1)), 1);
}

TEST_F(CourtDirectory, DeletingACourtAsksAndKeepsItsDetails)
{
    court(1, "Арбитражный суд");
    court(2, "Районный суд");
    db.insert(dlpodved::table, {{dlpodved::nnsud, 1}, {dlpodved::ul, "Ленина"}});
    enter();
    user.click("Удалить запись");
    // Нет deletes nothing, but the current row still moves from the first court to the second. The
    // first row therefore has to be clicked again before the real deletion, or the wrong court
    // would go.
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("Наименование суда"), "Районный суд") << "the answer Нет moves on too";
    user.clickCell(0, "Наименование суда");
    user.click("Удалить запись");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(user.column("Наименование суда"), QStringList{"Районный суд"});
    // The jurisdiction row of court 1 outlives its court. If number 1 were given again, the new
    // court would inherit that row.
    EXPECT_EQ(db.count(dlpodved::table), 1);
    EXPECT_EQ(eventLog().last(), "удаление суда Арбитражный суд");
    user.click("Новая запись");
    user.click("В Журнал");
    // One court is left, number 2. Counting rows would give 2 and filling the gap would give 1;
    // the expected number is 3.
    EXPECT_EQ(db.last(dlspsud::table)[dlspsud::nsud], 3) << "the deleted court's number is not given again";
}

TEST_F(CourtDirectory, TheCardCountsStepsRoundAndPrintsOneCourtsStaff)
{
    // With loklok on, the buttons carry the number of rows the current court has: two staff rows
    // for court 2, one for court 1.
    desk.settings.loklok = true;
    court(1, "Арбитражный суд");
    court(2, "Районный суд");
    for (const char* name : {"Котов", "Сомова"})
        db.insert(dlsuds::table, {{dlsuds::nnsud, 2}, {dlsuds::sud, name}});
    db.insert(dlsuds::table, {{dlsuds::nnsud, 1}, {dlsuds::sud, "Чужой"}});
    db.insert(sudyi.table, {{sudyi.nn, 2}, {sudyi.nam, "Иванов"}});
    enter();
    user.clickCell(1, "Наименование суда");
    EXPECT_TRUE(user.sees("Аппарат (2)"));
    user.click("Карточка суда");
    EXPECT_TRUE(user.sees("Судьи (1)"));
    EXPECT_TRUE(user.sees("Подведомственность"));
    // Court 2 is the last, so the step forward wraps to court 1, and the step back from there
    // wraps to court 2 again.
    user.click("Следующая запись");
    EXPECT_EQ(user.text("Наименование суда"), "Арбитражный суд") << "past the last, the first";
    EXPECT_TRUE(user.sees("Аппарат (1)"));
    user.click("Предыдущая запись");
    EXPECT_EQ(user.text("Наименование суда"), "Районный суд");
    user.click("Аппарат (2)");
    user.click("Печать");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Районный суд"), Mentions("Сомова"), Not(Mentions("Чужой"))));
    user.closeWindow();
    user.closeWindow();
    // The card was opened on Районный суд and reached Арбитражный суд by stepping, so the first
    // entry shows that a step is logged too. Other entries and their order do not matter here.
    EXPECT_THAT(eventLog(), IsSupersetOf({"переход в карточку суда Арбитражный суд", "аппарат суда Районный суд"}));
}

TEST_F(CourtDirectory, TheCardOpensOnlyAWebAddressAndMailsTheCourtUnderItsNumber)
{
    const SmtpServer smtp;
    // Mail goes to the test's own server. Its host is read from the settings row in the database
    // and its port from desk, so both must be set before sending.
    db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
    desk.settings.smtpss = smtp.port();
    court(4, "Арбитражный суд", {{dlspsud::email, " court@example.org "}});
    enter();
    user.click("Карточка суда");
    const struct {
        QString typed;
        QString opened; // empty: refused
    } sites[] = {{"arbitr.example/cases", "http://arbitr.example/cases"},
                 {"https://arbitr.example", "https://arbitr.example"},
                 {"", ""},
                 {"arbitr.example --new-window file:///etc", ""}};
    for (const auto& [typed, opened] : sites) {
        // Cleared on each pass, since an address left from the pass before would hide that a
        // refused one opened nothing.
        launcher.opened.clear();
        user.type("WWW", typed);
        user.click("Открыть сайт суда");
        if (opened.isEmpty())
            user.answer("сайта");
        EXPECT_EQ(launcher.opened, opened.isEmpty() ? QStringList() : QStringList{opened}) << typed.toStdString();
    }

    user.click("Отправить E-mail");
    // The stored address has blanks at both ends; the recipient field shows it trimmed.
    EXPECT_EQ(user.text("Кому"), "court@example.org");
    user.type("Текст сообщения", "Прошу выдать копию решения");
    user.click("Отправить");
    user.answer("отправлено успешно");
    EXPECT_THAT(smtp.only().recipients, ElementsAre("court@example.org"));
    const Row message = db.first(soob::table);
    // dopnom holds 4, the number of the court the message was sent from.
    EXPECT_THAT((std::array{message[soob::adresat], message[soob::dopnom]}), ElementsAre(180, 4));
    user.click("Просмотреть сообщения");
    EXPECT_EQ(user.screenName(), "meot1suds");
    user.closeWindow();
    user.click("В Журнал");

    // Set while the directory is open; it takes effect when the card is opened next, without
    // entering the directory again.
    desk.user.neppa = true;
    user.click("Карточка суда");
    EXPECT_FALSE(user.sees("Отправить E-mail"));
    EXPECT_TRUE(user.sees("Открыть сайт суда"));
}

} // namespace
} // namespace tarvel::claims

namespace tarvel::claims {
namespace {

class OlderCourtDirectory : public Release28ScreenTest {};

TEST_F(OlderCourtDirectory, HasNoJudgesNorCountAndGivesNoKeysAtOpening)
{
    // nono is left out, and it must still read as 0 after the directory has been opened: for this
    // release, entering writes no judge keys.
    const RowId keyless = db.insert(dlspsud::table, {{dlspsud::nsud, 1}, {dlspsud::namsud, "Арбитражный суд"}});
    user.run([this] { su(desk); });
    EXPECT_FALSE(user.sees("Судьи"));
    EXPECT_FALSE(user.sees("1 суд"));
    EXPECT_EQ(db.row(dlspsud::table, keyless)[dlspsud::nono], 0);
    user.click("Карточка суда");
    EXPECT_FALSE(user.sees("Судьи"));
    EXPECT_FALSE(user.sees("Следующая запись"));
    EXPECT_TRUE(user.sees("Аппарат"));
}

} // namespace
} // namespace tarvel::claims
