/*
 * Drives the cards of incoming, outgoing and internal documents as a user does, and then looks at
 * the screen and at the stored rows. A test stores its documents, sets rights and settings on
 * desk, opens a journal and goes from there to a card. The name of the card's screen tells its
 * form: plain when editable, with "wp" when the section forbids editing, and with "p" when the
 * journal itself is read-only. Rights and settings are also changed between openings, or under an
 * open card, to show when they take effect.
 */
#include "core/text.h"
#include "correspondence/correspondence.h"
#include "correspondence/incoming.h"
#include "correspondence/internal.h"
#include "correspondence/journal.h"
#include "correspondence/outgoing.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "support/screen_test.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace tarvel::correspondence {
namespace {

// The helpers store a document with the least that a journal needs, a key, a number and an
// organisation, plus a date for the two kinds that are dated here. A test adds the columns it is
// about.
class DocumentCard : public ScreenTest {
protected:
    DocumentCard()
    {
        // The same organisation that the helpers store in their rows.
        desk.settings.basaooo = 1;
        // Opens the three sections with no restriction; a test that needs one assigns the whole
        // structure again, which also resets the other flags.
        for (SectionRights* rights : {&desk.rights.incoming, &desk.rights.outgoing, &desk.rights.internal})
            *rights = {.open = true};
    }

    // Columns given in more win over the defaults, as when a test passes another vx::org.
    RowId incoming(int key, const QString& number, Date date, const Values& more = {})
    {
        return db.insert(vx::table,
                         Values{{vx::nom, key}, {vx::nmestonah, number}, {vx::org, 1}, {vx::datt, date}} + more);
    }
    RowId outgoing(int key, const QString& number, Date date, const Values& more = {})
    {
        return db.insert(is::table,
                         Values{{is::nomis, key}, {is::nmestonah, number}, {is::org, 1}, {is::datt, date}} + more);
    }
    RowId internal(int key, const QString& number, const Values& more = {})
    {
        return db.insert(vnu::table, Values{{vnu::nomis, key}, {vnu::nmestonah, number}, {vnu::org, 1}} + more);
    }

    /// The journal, on the page of that tab, with the card of its first row.
    void openCard(const QString& page, const QString& numberHeader)
    {
        user.run([&] { v(desk); });
        user.click(page);
        user.doubleClickCell(0, numberHeader);
    }
    void openReadOnlyCard(const QString& page, const QString& numberHeader)
    {
        // The last argument makes the journal read-only whatever the rights say. The card comes
        // from the button for the current row, so no column has to be named.
        user.run([&] { vxis(desk, {incomingPage(), outgoingPage(), internalPage()}, true); });
        user.click(page);
        user.click("Карточка");
        (void)numberHeader;
    }
};

TEST_F(DocumentCard, EachKindShowsItsFieldsEditableOrReadOnlyAsThePageAllowsAndTheJournalIs)
{
    incoming(1, "ВХ-1", Date(2025, 3, 1), {{vx::otpr, "ООО Лютик"}, {vx::dop4, "В работу"}, {vx::period, 2}});
    outgoing(1, "ИС-1", Date(2025, 3, 2), {{is::pol, "ООО Ромашка"}, {is::nvxpol, "77"}});
    internal(1, "ВН-1", {{vnu::pol, "Всем отделам"}, {vnu::dop1, "3"}});
    const struct {
        QString page, header, card, field, value;
        // A pointer to a member lets one loop change the rights of whichever section the page
        // belongs to.
        SectionRights Rights::* section;
    } kinds[] = {{"Входящие", "№ Входящего", "vvodvx", "Резолюция", "В работу", &Rights::incoming},
                 {"Исходящие", "№ Исходящего", "vvodis", "№ входящего получателя", "77", &Rights::outgoing},
                 {"Внутренние", "№ документа", "vvodvn", "Кол-во экземпляров", "3", &Rights::internal}};
    for (const auto& [page, header, card, field, value, section] : kinds) {
        SCOPED_TRACE(card.toStdString());
        desk.rights.*section = {.open = true};
        openCard(page, header);
        EXPECT_EQ(user.screenName(), card);
        EXPECT_EQ(user.text(field), value);
        EXPECT_TRUE(user.canUse(field));
        user.click("Перейти в Журнал");

        // The section may be viewed but not edited: the value is still shown, its field is locked
        // and "Показать" is gone.
        desk.rights.*section = {.open = true, .noEditing = true};
        openCard(page, header);
        EXPECT_EQ(user.screenName(), card + "wp");
        EXPECT_EQ(user.text(field), value);
        EXPECT_FALSE(user.canUse(field));
        EXPECT_FALSE(user.sees("Показать"));
        user.click("Перейти в Журнал");

        // Full rights are restored first, so that the locked field below can only come from the
        // read-only journal.
        desk.rights.*section = {.open = true};
        openReadOnlyCard(page, header);
        EXPECT_EQ(user.screenName(), card + "p");
        EXPECT_FALSE(user.canUse(field));
        user.click("Перейти в Журнал");
    }
}

TEST_F(DocumentCard, ARepeatedNumberOfTheOrganisationIsWarnedOfAndStays)
{
    const RowId document = incoming(1, "ВХ-1", Date(2025, 3, 1));
    incoming(2, " ВХ-7 ", Date(2025, 3, 2)); // hidden by no filter of the page, and trimmed
    incoming(3, "ВХ-8", Date(2025, 3, 3), {{vx::org, 2}});
    // A removed document no longer holds its number, so "ВХ-9" may be used again.
    db.remove(vx::table, incoming(4, "ВХ-9", Date(2025, 3, 4)));
    // Another document with a blank number, so that the blank typed below has a match and still
    // must not warn.
    incoming(5, "", Date(2025, 3, 5));
    const struct {
        QString typed;
        // Only the first number warns. The comparison minds the case of letters, ignores other
        // organisations and does not count the card's own document.
        bool warned;
    } cases[] = {{"ВХ-7", true}, {"вх-7", false}, {"ВХ-8", false}, {"ВХ-9", false}, {"", false}, {"ВХ-1", false}};
    user.run([&] { v(desk); });
    // Row 2 is ВХ-1, below the documents of 5 and 2 March; the one of the other organisation and
    // the removed one are not listed.
    user.clickCell(2, "№ Входящего"); // newest first
    ASSERT_EQ(user.current("№ Входящего"), "ВХ-1");
    user.click("Карточка");
    for (const auto& [typed, warned] : cases) {
        SCOPED_TRACE(typed.toStdString());
        user.fill("Номер Входящего", typed);
        EXPECT_EQ(user.screenName(), warned ? "vopr00" : "vvodvx");
        if (warned) {
            user.click("OK");
            // The warning does not hold the number back: it is already stored as typed.
            EXPECT_EQ(db.first(from(vx::table).withId(document)).text(vx::nmestonah), typed);
        }
    }
    // Leaving the number unchanged warns again; with the check switched off nothing is said.
    user.fill("Номер Входящего", "ВХ-7");
    user.click("OK");
    user.click("Номер Входящего");
    // Leaving the field runs the check, even with nothing typed.
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.screenName(), "vopr00");
    user.click("OK");
    // Switched while the card is open, so the check reads the setting each time.
    desk.settings.uniknommy = true;
    user.click("Номер Входящего");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.screenName(), "vvodvx");
}

TEST_F(DocumentCard, AnExecutionDateTakesTheDocumentOffControlButNotBackOn)
{
    // The period of 7 is shown as "Разово", and merely opening the card must not rewrite it; only
    // the click on "Ежеквартально" stores another value, 2.
    const RowId document =
        outgoing(1, "ИС-1", Date(2025, 3, 1), {{is::kon, true}, {is::dsk, Date(2025, 4, 1)}, {is::period, 7}});
    openCard("Исходящие", "№ Исходящего");
    EXPECT_TRUE(user.isChecked("Разово"));
    EXPECT_EQ(db.first(from(is::table).withId(document))[is::period], 7);
    user.click("Ежеквартально");
    EXPECT_EQ(db.first(from(is::table).withId(document))[is::period], 2);
    user.fill("Дата исполнения", "20.03.2025");
    EXPECT_FALSE(user.isChecked("На контроль"));
    // Clearing the date does not undo its effect: the document stays off control until the user
    // puts it back.
    user.fill("Дата исполнения", "");
    EXPECT_FALSE(user.isChecked("На контроль"));
    // Read after the last step, so it shows what remains in the database and not only on the
    // screen.
    const Row stored = db.first(from(is::table).withId(document));
    EXPECT_FALSE(stored[is::kon]);
    EXPECT_EQ(stored[is::dsk], Date(2025, 4, 1)); // the periodicity moves no date
}

TEST_F(DocumentCard, ShowStepsToTheNamedDocumentOfTheOtherPageAndBack)
{
    incoming(1, "ВХ-1", Date(2025, 3, 1), {{vx::nashin, " ИС-5 "}, {vx::nashdat, Date(2025, 3, 9)}});
    outgoing(4, "ИС-5", Date(2025, 3, 8)); // another date
    // Two outgoing documents share the number, and only the date tells them apart. The recipient
    // shows below which one was opened.
    outgoing(5, "ИС-5", Date(2025, 3, 9), {{is::vxnom, "ВХ-1"}, {is::dvxo, Date(2025, 3, 1)}, {is::pol, "Банк"}});
    openCard("Входящие", "№ Входящего");
    user.click("Показать");
    EXPECT_EQ(user.screenName(), "vvodis");
    EXPECT_EQ(user.text("Получатель"), "Банк");
    user.click("Показать"); // leaving the number, which the other outgoing document has too
    EXPECT_EQ(user.screenName(), "vopr00");
    user.click("OK");
    // The warning only interrupts the step: after OK the incoming card opens without a second
    // click.
    EXPECT_EQ(user.screenName(), "vvodvx");
    EXPECT_EQ(user.text("Номер Входящего"), "ВХ-1");

    // No outgoing document has this date, so the right number alone is not enough; the notice
    // leaves the user on the same card.
    user.fill("Дата нашего Исходящего", "10.03.2025");
    user.click("Показать");
    user.expectNotice("Документ не найден!");
    EXPECT_EQ(user.screenName(), "vvodvx");
}

TEST_F(DocumentCard, ShowOpensTheOtherKindAsItsSectionAllowsOrFindsNothingThere)
{
    incoming(1, "ВХ-1", Date(2025, 3, 1), {{vx::nashin, "ИС-5"}, {vx::nashdat, Date(2025, 3, 9)}});
    outgoing(5, "ИС-5", Date(2025, 3, 9));
    // The card that is stepped to follows the rights of its own section, not those of the card it
    // was opened from.
    desk.rights.outgoing = {.open = true, .noEditing = true};
    openCard("Входящие", "№ Входящего");
    user.click("Показать");
    EXPECT_EQ(user.screenName(), "vvodiswp");
    user.click("Перейти в Журнал");

    // With the section closed the document still exists, but the user gets the same notice as for
    // one that does not.
    desk.rights.outgoing = {};
    openCard("Входящие", "№ Входящего");
    user.click("Показать");
    user.expectNotice("Документ не найден!");
}

TEST_F(DocumentCard, TheOtherKindsDocumentIsPickedSoThatShowFindsIt)
{
    const RowId document = incoming(1, "ВХ-1", Date(2025, 3, 1));
    outgoing(5, " ИС-5 ", Date(2025, 3, 9), {{is::pol, "Банк"}});
    openCard("Входящие", "№ Входящего");
    user.doubleClick("Наш Исх.№");
    EXPECT_EQ(user.screenName(), "sp001");
    user.click("Ввод");
    const Row picked = db.first(from(vx::table).withId(document));
    // Picking stores the number trimmed together with the date, the two values by which "Показать"
    // then finds the document.
    EXPECT_EQ(picked.text(vx::nashin), "ИС-5");
    EXPECT_EQ(picked[vx::nashdat], Date(2025, 3, 9));
    user.click("Показать");
    EXPECT_EQ(user.screenName(), "vvodis");
}

TEST_F(DocumentCard, ATermInDaysSetsTheControlDateFromTheRegistrationDate)
{
    const RowId document = incoming(1, "ВХ-1", Date(2025, 3, 1));
    openCard("Входящие", "№ Входящего");
    user.doubleClick("Дата контроля");
    EXPECT_EQ(user.screenName(), "sroki");
    user.type("Срок, дней", "30");
    user.click("Ввод");
    // Thirty days from 1 March give 31 March. The count starts at the document's registration date
    // and not at today's.
    EXPECT_EQ(db.first(from(vx::table).withId(document))[vx::dkk], Date(2025, 3, 31));
}

TEST_F(DocumentCard, TheDetailButtonsCountTheCardsDocumentAndOpenItsListsInTheCardsForm)
{
    // Puts the number of entries on the detail buttons.
    desk.settings.loklok = true;
    incoming(7, "ВХ-7", Date(2025, 3, 1));
    incoming(8, "ВХ-8", Date(2025, 3, 2));
    for (int sequence = 1; sequence <= 2; ++sequence)
        db.insert(vxpril.table, {{vxpril.nomm, 7}, {vxpril.dopn, sequence}, {vxpril.nnam, digits(sequence)}});
    // Belongs to the other document, so the card of ВХ-7 must show this button without a number.
    db.insert(vxot1.table, {{vxot1.nomm, 8}, {vxot1.otv, "Орлова"}});
    desk.rights.incoming = {.open = true, .noEditing = true};
    user.run([&] { v(desk); });
    user.clickCell(1, "№ Входящего"); // ВХ-7, below the newer one
    user.click("Карточка");
    EXPECT_TRUE(user.sees("Приложения (2)"));
    EXPECT_TRUE(user.sees("Ответственные 1-го уровня"));
    user.click("Приложения (2)");
    // The list opens in its read-only form, as the section forbids editing.
    EXPECT_EQ(user.screenName(), "vxprl1p");
}

TEST_F(DocumentCard, AUserWithoutMailOrAccessListsSeesTheRestOfEachCard)
{
    incoming(1, "ВХ-1", Date(2025, 3, 1));
    outgoing(1, "ИС-1", Date(2025, 3, 2));
    internal(1, "ВН-1");
    const struct {
        QString page, header;
        bool mails;
    } kinds[] = {
        {"Входящие", "№ Входящего", true}, {"Исходящие", "№ Исходящего", true}, {"Внутренние", "№ документа", false}};
    for (const auto& [page, header, mails] : kinds) {
        SCOPED_TRACE(page.toStdString());
        // The buttons for mail and for the access list are hidden by the user's flags, while
        // printing and the fields stay usable. The internal card has no mail buttons in either
        // case.
        for (const bool withheld : {false, true}) {
            desk.user.neppa = withheld;
            desk.user.vizapred = withheld;
            openCard(page, header);
            EXPECT_EQ(user.sees("Отправить E-mail"), mails && !withheld);
            EXPECT_EQ(user.sees("Просмотреть сообщения"), mails && !withheld);
            EXPECT_EQ(user.sees("Пользователи"), !withheld);
            EXPECT_TRUE(user.sees("Печать карточки"));
            EXPECT_TRUE(user.canUse("Исполнитель"));
            user.click("Перейти в Журнал");
        }
    }
}

TEST_F(DocumentCard, TheReadOnlyOutgoingCardCountsFurtherRecipientsWhateverTheSettingsSay)
{
    // The first and third further recipients are filled and the second is not, so the count of 2
    // is of filled fields and not of the last one in use.
    outgoing(5, "ИС-5", Date(2025, 3, 9),
             {{is::vxnom, "ВХ-1"}, {is::dvxo, Date(2025, 3, 1)}, {is::doppol1, "Банк"}, {is::doppol3, "Фонд"}});
    // The incoming document that the card names does exist, so "Показать" is absent because of the
    // card's form and not for want of a target.
    incoming(1, "ВХ-1", Date(2025, 3, 1));
    db.insert(fotis.table, {{fotis.nnreg, 5}, {fotis.put, "is5.jpg"}});
    for (const bool counted : {false, true}) {
        SCOPED_TRACE(counted);
        desk.settings.loklok = counted;
        openReadOnlyCard("Исходящие", "№ Исходящего");
        ASSERT_EQ(user.screenName(), "vvodisp");
        EXPECT_TRUE(user.sees("+ Получатели (2)"));
        // The setting governs this count, while the one of recipients above is shown either way.
        EXPECT_TRUE(user.sees(counted ? "Фото исходящего (1)" : "Фото исходящего"));
        for (const char* absent : {"Показать", "Файлы", "Отправить E-mail", "Просмотреть сообщения"})
            EXPECT_FALSE(user.sees(absent)) << absent;
        EXPECT_TRUE(user.sees("Печать шаблона"));
        user.click("Перейти в Журнал");
    }
}

/// The actions of the shortcut menu that a right click on the box opens; none when no menu opens.
QStringList shortcutMenuOf(Driver& user, const QString& caption)
{
    QWidget* box = &user.widget(caption);
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(box))
        box = scrolled->viewport(); // where a mouse's right click arrives
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5}, box->mapToGlobal(QPoint(5, 5)));
    // sendEvent returns only after the box has handled the click, so the menu can be looked up
    // straight away by its object name.
    QApplication::sendEvent(box, &rightClick);
    auto* menu = user.screen().findChild<QMenu*>("vspl");
    QStringList actions;
    if (menu) {
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                actions += action->text();
        // Without this the next call could find the old menu and report its actions for another
        // box.
        delete menu;
    }
    return actions;
}

TEST_F(DocumentCard, OnlyTheContentOfTheReadOnlyOutgoingCardOffersCopying)
{
    outgoing(5, "ИС-5", Date(2025, 3, 9), {{is::tema, "О поставке"}});
    openReadOnlyCard("Исходящие", "№ Исходящего");
    ASSERT_EQ(user.screenName(), "vvodisp");
    // The whole list is compared, so an action that changes the text, such as pasting, would fail
    // the test.
    EXPECT_EQ(shortcutMenuOf(user, "Содержание"), QStringList({"Копировать", "Выделить всё"}));
    EXPECT_EQ(shortcutMenuOf(user, "Номер Исходящего"), QStringList());
    user.click("Перейти в Журнал");

    openCard("Исходящие", "№ Исходящего");
    EXPECT_TRUE(shortcutMenuOf(user, "Содержание").contains("Вставить"));
}

TEST_F(DocumentCard, TheAccessListOfAReadOnlyCardCannotBeChanged)
{
    internal(1, "ВН-1", {{vnu::visibility.pop1, "Петров"}});
    desk.rights.internal = {.open = true, .noEditing = true};
    openCard("Внутренние", "№ документа");
    user.click("Пользователи");
    EXPECT_EQ(user.screenName(), "popolz2z");
    // The names can still be seen, but the box that holds them is locked.
    EXPECT_FALSE(user.canUse("Доступ 1"));
}

} // namespace
} // namespace tarvel::correspondence
