/*
 * Drives the offers journal through its screen as a user would: opens it, clicks, types and then
 * reads the numbers shown, the event log, the stored rows and the files launched. Rows are planted
 * before the journal opens, and settings, rights and pickers are set on the desk that the journal
 * receives. Several tests open the journal again after changing a setting or a right. Searches and
 * the current row carry over from one step to the next within an opening, so the order of the
 * clicks in a test matters.
 */
#include "core/text.h"
#include "data/attorney.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "data/oferta.h"
#include "data/settings.h"
#include "offers/journal.h"
#include "offers/offers.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"

namespace tarvel::offers {
namespace {

using namespace kpvx;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class OffersJournal : public ScreenTest {
protected:
    RowId add(int number, const Values& more = {})
    {
        return db.insert(table, Values{{nom, number}, {nvxish, incoming}, {vxish, "входящее"}} + more);
    }

    void open()
    {
        user.run([&] { of(desk); });
    }
    void openReadOnly()
    {
        // The read-only journal has its own entry point, apart from the rights in the desk.
        user.run([&] { ofp(desk); });
    }

    // Read from the screen rather than the database, so it reflects the search in force and the
    // current sort order.
    QString shown() const { return user.column("№").join(" "); }

    /// Where the journal opens an offer's card, which is closed at once.
    void cardOpens()
    {
        // The prefix is enough because the card's screen name may have an ending.
        EXPECT_THAT(user.screenName().toStdString(), testing::StartsWith("vvodof"));
        user.closeWindow();
    }
};

TEST_F(OffersJournal, NewAndCopyAreNumberedAndLoggedAndTheSearchComesBackAfterTheCard)
{
    add(1, {{dat, Date(2024, 5, 1)}, {otprav, "ООО Ромашка"}, {vid, "Строительство"}, {nvid, "3"}});
    // add() writes the row without touching the stored last number, so it is set by hand; the copy
    // then becomes 2 and the new offer 3.
    db.updateFirst({{lastn9.pn, 1}});
    open();
    user.fill("Год", "2024");
    EXPECT_EQ(shown(), "1");
    user.click("Скопировать выделенное коммерческое предложение");
    cardOpens();
    EXPECT_EQ(shown(), "1"); // the copy is dated today
    EXPECT_TRUE(user.widget("Год").property("inForce").toBool());
    EXPECT_EQ(db.last(from(table)).text(otprav), "ООО Ромашка");
    user.click("Создать новое коммерческое предложение");
    cardOpens();
    EXPECT_EQ(shown(), "1");
    user.click("Все записи");
    EXPECT_EQ(shown(), "1 2 3");
    EXPECT_TRUE(user.sees("3 оферты"));
    // The whole log is compared, so an extra entry fails the test as surely as a missing one.
    EXPECT_THAT(eventLog(),
                ElementsAre("Коммерческие предложения", "журнал коммерческих предложений",
                            "создание коммерческого предложения №2 (скопировано коммерческое предложение №1)",
                            "создание коммерческого предложения № 3"));

    // Rows count from 0, so this selects offer 2, not offer 1.
    user.clickCell(1, "№");
    user.click("Удалить выделенное коммерческое предложение");
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("№"), "3"); // the answer Нет moves on as well
    // Falls on offer 3, because the refused deletion moved the selection; the log entry below
    // confirms which one went.
    user.click("Удалить выделенное коммерческое предложение");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(shown(), "1 2");
    EXPECT_EQ(eventLog().last(), "удаление коммерческого предложения № 3");
    user.click("Создать новое коммерческое предложение");
    cardOpens();
    // The number of the deleted offer 3 is not given out again.
    EXPECT_EQ(db.last(from(table))[nom], 4);
}

/// The card's print on paper narrows the rows that its arrows walk; the journal shows its own again after the card.
TEST_F(OffersJournal, ThePeriodIsInForceAgainOnceTheCardThatPrintedIsClosed)
{
    add(1, {{dat, Date(2025, 1, 5)}});
    add(2, {{dat, Date(2025, 2, 5)}});
    add(3, {{dat, Date(2024, 1, 5)}});
    open();
    user.choose("Мес", "январь");
    user.fill("Год", "2024");
    user.fill("Год", "2025");
    // The year alone is in force here, since February's offer 2 is shown although the month box
    // still says January.
    EXPECT_EQ(shown(), "1 2");
    user.click("Карточка Оферты");
    // Printing narrows the card's rows to the month and year in the boxes, January 2025, which
    // leaves offer 1 alone. The next-record arrow therefore stays on 1, where the journal's own
    // rows would have led to 2.
    user.click("Печать карточки");
    user.closeWindow();
    user.click("Следующая запись");
    EXPECT_EQ(user.text("Регистрационный номер"), "1") << "the only offer of January 2025";
    user.click("Выход");
    EXPECT_EQ(shown(), "1 2");
    EXPECT_TRUE(user.widget("Год").property("inForce").toBool());
}

TEST_F(OffersJournal, ACopyInAnEmptyJournalIsAnIncomingOfferOfToday)
{
    open();
    user.click("Скопировать выделенное коммерческое предложение");
    cardOpens();
    const Row copy = db.last(from(table));
    EXPECT_EQ(copy[nvxish], incoming);
    EXPECT_EQ(copy[dat], desk.today());
    // With no offer selected, the log names number 0 as the source of the copy.
    EXPECT_EQ(eventLog().last(), "создание коммерческого предложения №1 (скопировано коммерческое предложение №0)");
}

TEST_F(OffersJournal, RightsHideWhatTheUserMayNotDo)
{
    add(1);
    // A ban on editing also takes away deletion and the draft contract, while adding and the views
    // of the card, approval sheet and photos remain.
    const struct {
        bool noAdding, noDeleting, noEditing;
        std::vector<QString> hidden, shown;
    } cases[] = {
        {true,
         false,
         false,
         {"Создать новое коммерческое предложение", "Скопировать выделенное коммерческое предложение"},
         {"Удалить выделенное коммерческое предложение", "Редактировать", "ПроектДоговора"}},
        {false, true, false, {"Удалить выделенное коммерческое предложение"}, {"Редактировать", "ПроектДоговора"}},
        {false,
         false,
         true,
         {"Удалить выделенное коммерческое предложение", "Редактировать", "ПроектДоговора"},
         {"Создать новое коммерческое предложение", "Карточка Оферты", "Лист Согласования", "Фото Оферты"}},
    };
    // Inside the loop, shown names the captions of the case and hides the fixture's shown().
    for (const auto& [noAdding, noDeleting, noEditing, hidden, shown] : cases) {
        desk.rights.offers = {.open = true, .noAdding = noAdding, .noDeleting = noDeleting, .noEditing = noEditing};
        open();
        for (const QString& caption : hidden)
            EXPECT_FALSE(user.sees(caption)) << caption.toStdString();
        for (const QString& caption : shown)
            EXPECT_TRUE(user.sees(caption)) << caption.toStdString();
        // Cells accept typing after editing is switched on, so the button is pressed first
        // wherever the rights leave it visible.
        if (!noEditing)
            user.click("Редактировать");
        EXPECT_EQ(user.typeCell(0, "Носитель", "Почта"), !noEditing);
    }
    user.click("Файлы Office");
    user.expectNotice("Доступ к разделу запрещен!");

    // The last case's rights still stand and they allow adding, so the absence of the button for a
    // new offer comes from the read-only journal itself.
    openReadOnly();
    EXPECT_FALSE(user.sees("Создать новое коммерческое предложение") || user.sees("Редактировать"));
    user.click("Файлы Office");
    user.expectNotice("Доступ к разделу запрещен!");
}

TEST_F(OffersJournal, TheDetailButtonsCountTheOffersRowsWhereTheSettingsAskForIt)
{
    add(1);
    add(2);
    for (int row = 0; row < 3; ++row)
        db.insert(kpls::table, {{kpls::nnn, 2}, {kpls::fam, "Согласующий " + digits(row)}});
    // A removed row must not be counted: offer 2 has to show 3, not 4.
    db.remove(kpls::table, db.insert(kpls::table, {{kpls::nnn, 2}}));
    for (int row = 0; row < 2; ++row)
        db.insert(prdofiso::table, {{prdofiso::nnreg, 2}, {prdofiso::foto1, "DOK2a" + digits(row) + ".txt"}});
    db.insert(kpfot::table, {{kpfot::nnn, 1}, {kpfot::dop1, "photok1a1.jpg"}});

    open();
    EXPECT_TRUE(user.sees("Лист Согласования") && user.sees("Фото Оферты") && user.sees("Файлы Office"));
    // With the setting on, the captions differ in case as well as in the count, and a count of
    // zero is left out. Offer 1 is current on opening and has a photo but no approval rows or
    // files.
    desk.settings.loklok = true;
    open();
    EXPECT_TRUE(user.sees("Лист согласования") && user.sees("Фото оферты (1)") && user.sees("Файлы Office"));
    user.clickCell(1, "№");
    EXPECT_TRUE(user.sees("Лист согласования (3)") && user.sees("Фото оферты") && user.sees("Файлы Office (2)"));
    EXPECT_TRUE(user.sees("2 оферты"));
}

TEST_F(OffersJournal, ThePeriodAndTheSearchesReplaceOneAnother)
{
    desk.user = {.ispp7 = "Я", .svrsv = true};
    const Values mine{{visibility.pop1, "Я"}};
    db.insert(spruf::table, {{spruf::nnn, 4}, {spruf::naim, "Филиал Север"}});
    db.insert(viddof::table, {{viddof::nnn, "1"}, {viddof::namm, "Строительство"}});
    db.insert(sotr::table, {{sotr::nfam, 5}, {sotr::family, "Орлова"}, {sotr::nfil, desk.settings.upravl}});
    add(1, mine + Values{{dat, Date(2025, 1, 5)}, {fi, "ФИЛИАЛ СЕВЕР"}, {nvid, "12"}, {notprav, 7}, {text, "Бетон"}});
    add(2, mine
               + Values{{dat, Date(2025, 10, 5)},
                        {fi, "Филиал Северный"},
                        {nvid, "2"},
                        {notprav, 5},
                        {text, "бетон и щебень"}});
    add(3,
        mine + Values{{dat, Date(2024, 1, 5)}, {nvxish, outgoing}, {vxish, "исходящее"}, {notprav, 5}, {npoluch, 7}});
    add(4, {{dat, Date(2025, 1, 5)}, {fi, "Филиал Север"}}); // another's
    // The branch picker is closed without a choice the first time and returns the planted branch
    // from then on.
    int branchesShown = 0;
    desk.links.branchPicker = [&](const QString& name) {
        EXPECT_EQ(name, "spruffo1");
        return ++branchesShown == 1 ? std::nullopt : std::optional(db.first(from(spruf::table)));
    };
    std::optional<Row> counterparty;
    // Captured by reference, so filling counterparty later in the test changes what the same
    // picker returns.
    desk.links.predspk1 = [&] { return counterparty; };

    open();
    user.choose("Мес", "январь");
    // The month goes together with the year in its box, so offer 3, from January 2024, stays out.
    // Both choices are also stored for later, as the lastdat9 checks show.
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(db.first(lastdat9::table).text(lastdat9::dogmes), "январь");
    user.fill("Год", "2024");
    EXPECT_EQ(shown(), "3");
    EXPECT_EQ(db.first(lastdat9::table)[lastdat9::doggod], 2024);

    user.click("Филиал");
    EXPECT_EQ(shown(), "3"); // closed without a choice
    user.click("Филиал");
    // Offer 1 is dated 2025, so the branch search has replaced the year 2024 instead of adding to
    // it. Offer 2 has a longer branch name and offer 4 belongs to somebody else.
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(user.text("Филиал"), "Филиал Север");
    user.choose("Вид Деят-ти", "1");
    EXPECT_EQ(shown(), "1");
    user.choose("Вход./Исх.", "Исходящие");
    EXPECT_EQ(shown(), "3");
    user.click("Карточка Оферты");
    cardOpens();
    EXPECT_EQ(eventLog().last(), "редактирование коммерческого предложения № 3");
    EXPECT_EQ(user.text("Вход./Исх."), "Исходящие"); // as the user left it
    EXPECT_EQ(shown(), "3");

    // An outgoing offer's recipient is a counterparty; a picker closed without a choice changes nothing.
    user.click("Получатель");
    EXPECT_EQ(shown(), "3");
    EXPECT_EQ(user.text("Получатель"), "0");
    // Its sender is an employee, whose picker closes only with a pick.
    user.click("Отправитель");
    EXPECT_EQ(user.screenName(), "predsso2");
    user.doubleClickCell(0, "Фамилия");
    EXPECT_EQ(user.text("Отправитель"), "5");
    // Offer 2 has sender 5 as well but is incoming, where that number means a counterparty; the
    // direction keeps the two apart.
    EXPECT_EQ(shown(), "3");
    counterparty = Row(db.row(prdspka::table, db.insert(prdspka::table, {{prdspka::nn, 7}, {prdspka::npor, 7}})));
    // Changing the direction changes whom the sender button looks up: the same button now asks for
    // a counterparty and finds offer 1 by number 7.
    user.choose("Вход./Исх.", "Входящие");
    user.click("Отправитель");
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(user.text("Отправитель"), "7");

    user.type("Содержание", "БЕТОН");
    EXPECT_EQ(shown(), "1 2");
    user.type("Содержание", "");
    // Clearing the content box searches for empty content, which matches nothing; it does not
    // bring all the rows back.
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(user.sees("0 оферт"));
    user.click("Все записи");
    EXPECT_EQ(shown(), "1 2 3");
    EXPECT_EQ(user.text("Филиал"), "Филиал Север"); // the boxes keep what they showed
}

TEST_F(OffersJournal, TheExtendedSearchKeepsTheSearchInForceUntilItIsConfirmed)
{
    add(1, {{dat, Date(2025, 2, 1)}, {otvet2, "Петров"}, {kontr, true}});
    add(2, {{dat, Date(2025, 3, 1)}, {otvet1, "Иванов"}, {nvxish, outgoing}, {vxish, "исходящее"}});
    add(5, {{otvet1, "Петрова"}});
    open();
    user.choose("Вход./Исх.", "Исходящие");
    EXPECT_EQ(shown(), "2");
    user.click("Расширенный поиск");
    user.fill("Исполнитель", "петров");
    user.click("Отмена");
    // Cancelling leaves the outgoing search in force, although a criterion had been typed.
    EXPECT_EQ(shown(), "2");

    user.click("Расширенный поиск");
    user.fill("Исполнитель", "петров");
    user.click("Найти");
    // Both offers are incoming, so the confirmed search has replaced the panel's one. Offer 5
    // matches because the text is sought as a part of the name.
    EXPECT_EQ(shown(), "1 5");
    user.click("Расширенный поиск");
    user.fill("Регистрационный № с", "2");
    user.click("Найти");
    // Offer 2 has no Петров, so the criterion of the previous search is not carried into the next
    // one.
    EXPECT_EQ(shown(), "2 5");
    user.click("Расширенный поиск");
    user.fill("Дата оферты с", "01.02.2025");
    user.click("На контроле");
    user.click("Найти");
    EXPECT_EQ(shown(), "1");
    user.click("Расширенный поиск");
    user.click("Исходящие");
    user.click("Найти");
    EXPECT_EQ(shown(), "2");
}

TEST_F(OffersJournal, HeadersSortDueRowsAreColouredAndMovedColumnsStayForEverybody)
{
    desk.settings.kondog = 5;
    // With 5 lead days, a control date 4 days ahead less the lead is yesterday, hence due; 5 days
    // ahead gives today, which is not yet due. Offer 3 has its date but no control mark.
    add(1, {{dat, Date(2025, 3, 1)}, {kontr, true}, {dkontr, desk.today() + 4}});
    add(2, {{dat, Date(2024, 3, 1)}, {kontr, true}, {dkontr, desk.today() + 5}});
    add(3, {{dat, Date(2025, 1, 1)}, {dkontr, desk.today()}});
    open();
    EXPECT_EQ(user.title(),
              "Журнал коммерческих предложений - нажатие на шапку столбца таблицы упорядочивает записи по "
              "соответствующему полю");
    user.clickHeader("Дата");
    EXPECT_EQ(shown(), "2 3 1");
    user.clickHeader("Контроль"); // no order
    EXPECT_EQ(shown(), "2 3 1");
    user.clickCell(0, "№");
    // The rows now run 2, 3, 1: the current one, one without the mark, and the due one.
    EXPECT_EQ(user.rowColour(0), desk.marks().currentRow);
    EXPECT_EQ(user.rowColour(1), QColor(Qt::white));
    EXPECT_EQ(user.rowColour(2), desk.reminderColour());

    user.dragColumn("Носитель", 0);
    // Positions are stored counting from 1. The dragged column takes 1, the number column moves on
    // to 2, and the last one checked keeps its 25.
    const Row positions = db.first(orkom.table);
    EXPECT_EQ(positions[orkom.columns[2]], 1);
    EXPECT_EQ(positions[orkom.columns[0]], 2);
    EXPECT_EQ(positions[orkom.columns[24]], 25);
    open();
    EXPECT_EQ(user.headers().first(), "Носитель");
    EXPECT_EQ(shown(), "1 2 3"); // a new opening is in number order
}

TEST_F(OffersJournal, TheDraftContractOpensOnlyAsAFileInPhotos)
{
    const FileStore photos(folder.path(), Folder::photos);
    plant(photos, "filek1.pdf", "%PDF");
    // The outer spaces are dropped before the file is looked up, so this still opens filek1.pdf.
    add(1, {{pdf, " filek1.pdf "}});
    // A name that leads out of the photos folder is refused with a notice and nothing is launched.
    add(2, {{pdf, "../lusam.dbc"}});
    add(3);
    add(4, {{pdf, "filek4.pdf"}});
    open();
    user.click("ПроектДоговора");
    EXPECT_THAT(launcher.opened, ElementsAre(photos.pathOf("filek1.pdf")));
    EXPECT_THAT(launcher.programs, ElementsAre(""));
    const struct {
        int row;
        QString notice;
    } refused[] = {{1, "Открыть можно только проект договора"}, {2, "Проект договора не вставлен"}, {3, "filek4.pdf"}};
    for (const auto& [row, notice] : refused) {
        user.clickCell(row, "№");
        user.click("ПроектДоговора");
        // The file that is not in the folder brings up a message to be answered; the other two
        // refusals are plain notices.
        if (row == 3)
            user.answer(notice);
        else
            user.expectNotice(notice);
    }
    desk.settings.ieprog = true;
    db.updateFirst({{videos::n1, "/usr/bin/viewer"}});
    user.clickCell(0, "№");
    user.click("ПроектДоговора");
    EXPECT_EQ(launcher.programs.last(), "/usr/bin/viewer");
    // One launch from the start and one with the chosen viewer: the three refusals between them
    // opened nothing.
    EXPECT_EQ(launcher.opened.size(), 2);
}

TEST_F(OffersJournal, ADoubleClickOpensTheCardInPlaceOfTheJournalOnlyWhileItIsOpenToEditing)
{
    add(1, {{nosit, "Почта"}});
    open();
    user.doubleClickCell(0, "Носитель");
    EXPECT_EQ(user.screenName(), "ofvx");
    user.click("Редактировать");
    // These columns do not open the card even while editing is on.
    for (const QString header : {"№", "Дата исп.2", "Контроль"}) {
        user.doubleClickCell(0, header);
        EXPECT_EQ(user.screenName(), "ofvx") << header.toStdString();
    }
    user.doubleClickCell(0, "Носитель");
    cardOpens();
    // The card took the journal's place, so closing it does not bring the journal back.
    EXPECT_FALSE(user.sees("Журнал коммерческих предложений"));
}

TEST_F(OffersJournal, PrintsTheListOrTheMonthsOffersWhateverTheSearch)
{
    add(1, {{dat, Date(2025, 3, 3)}, {otprav, "ООО Ромашка"}});
    add(2, {{dat, Date(2025, 3, 4)}, {otprav, "АО Заря"}});
    add(3, {{dat, Date(2025, 4, 4)}, {otprav, "ИП Лето"}});
    const FileStore shabl{folder.path(), Folder::shabl};
    for (const bool oof : {false, true}) {
        desk.settings.oof = oof;
        open();
        user.choose("Мес", "март");
        // Leaves the table empty, so whatever is printed below comes from the month and not from
        // the rows shown.
        user.type("Содержание", "нет такого");
        user.click(oof ? "В Writer за месяц" : "В Word за месяц");
        EXPECT_FALSE(user.canUse("Просмотр"));
        user.click("Печать журнала");
        user.takeNotices();
        // The journal is saved as jkom.doc in the shabl folder when oof is set; otherwise the
        // opened document lies elsewhere.
        EXPECT_EQ(launcher.opened.last().endsWith("shabl/jkom.doc"), oof);
        EXPECT_THAT(documentText(launcher.opened.last()),
                    AllOf(Mentions("Журнал коммерческих предложений за март 2025 года"),
                          Mentions("1. Регистрационный №:  1"), Mentions("2. Регистрационный №:  2"),
                          Mentions("Отправитель: АО Заря"), Not(Mentions("ИП Лето"))));
    }
    // The setting oof is still on from the last pass, so a damaged shvx0.dot makes that way of
    // printing fail with a message.
    plant(shabl, "shvx0.dot", "damaged");
    user.click("Печать журнала");
    user.answer("Документ не сформирован");

    // A second click switches the month's print off, which makes the preview available again.
    user.click("В Writer за месяц");
    EXPECT_TRUE(user.canUse("Просмотр"));
    // The search for missing text is still in force and the list prints the rows shown, so it has
    // to be lifted first.
    user.click("Все записи");
    user.click("Печать журнала");
    EXPECT_THAT(previewedText(user),
                AllOf(Mentions("Журнал коммерческих предложений"), Mentions("ООО Ромашка"), Mentions("ИП Лето")));

    user.closeWindow();
    // With this setting the same button leads to another screen instead of the preview.
    desk.settings.logus7 = true;
    user.click("Печать журнала");
    EXPECT_EQ(user.screenName(), "uotkom");
}

using OlderOffersJournal = Release28ScreenTest;

TEST_F(OlderOffersJournal, HasNoCount)
{
    // The fixture is not derived from OffersJournal, so the row is planted and the journal opened
    // without its helpers.
    db.insert(table, {{nom, 1}});
    user.run([&] { of(desk); });
    EXPECT_EQ(user.column("№"), QStringList{"1"});
    EXPECT_FALSE(user.sees("1 оферта"));
}

} // namespace
} // namespace tarvel::offers
