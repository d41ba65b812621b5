/*
 * Drives the offer card through a simulated user and checks what reaches the store, the photos
 * folder, the event log, the launcher and the print preview. The fixture inserts offers 41 to 43,
 * a test adjusts settings, rights or rows, and select() then builds the selection that vvodof
 * shows. That order matters, because the selection takes the user's rights at the moment it is
 * built. Several tests also write to the store while a card is open, to see what the card leaves
 * alone. A second fixture repeats the setup under release V28.
 */
#include "data/oferta.h"
#include "data/settings.h"
#include "offers/card.h"
#include "offers/offers.h"
#include "offers/rules/card_print.h"
#include "offers/rules/register.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"

#include <QLineEdit>

namespace tarvel::offers {
namespace {

using namespace kpvx;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// Three offers, and their card over a selection like the journal's.
class OfferCard : public ScreenTest {
protected:
    // The release is a parameter so that a derived fixture can have the same three offers under
    // another one.
    explicit OfferCard(Release release = Release::V29) : ScreenTest(release)
    {
        first = add(41, incoming, {{dat, Date(2025, 3, 5)}, {otprav, "ООО Альфа"}, {notprav, 7}});
        second = add(42, outgoing, {{dat, Date(2025, 3, 6)}});
        third = add(43, incoming, {{dat, Date(2025, 3, 7)}});
        // Sets the counter to the highest number in use, so that numbering goes on after the
        // offers inserted here by hand.
        db.updateFirst({{lastn9.pn, 43}});
    }

    RowId add(int number, int way, const Values& more = {})
    {
        // The caller's values come last, after the number and the direction.
        return db.insert(table, Values{{nom, number}} + direction(way) + more);
    }
    // Each call destroys the selection built before it, so a reference returned earlier is dead
    // and no open card may still show it. The rights are read here, so a test has to set them
    // first.
    Selection& select() { return offers.emplace(db, visibleOffers(desk), desk.access(desk.rights.offers)); }
    void openCard(Selection& rows, CardKind kind = CardKind::Existing)
    {
        // `rows` goes by reference because the card moves the caller's own selection, and tests
        // look at its position afterwards.
        user.run([this, &rows, kind] { vvodof(desk, rows, kind); });
    }
    void openCard() { openCard(select()); }
    /// A blank offer, as the journal's new-offer command leaves it.
    void openNewCard()
    {
        Selection& rows = select();
        // The offer must exist and be current before the card opens, as vvodof shows the
        // selection's current row.
        addOffer(desk, rows);
        openCard(rows, CardKind::New);
    }
    Row offer(RowId id) const { return db.row(table, id); }
    // Takes the highest number for the latest offer, which holds while new numbers follow those of
    // the fixture.
    Row newest() const { return db.first(from(table).orderedBy(Order(nom).reversed())); }

    /// The card must go before the selection that it shows.
    void TearDown() override
    {
        // Closes nested dialogs one by one; the limit of five keeps a dialog that will not close
        // from hanging the run.
        for (int windows = 0; windows < 5 && user.screen().inherits("QDialog"); ++windows)
            user.closeWindow();
    }

    RowId first = 0;
    RowId second = 0;
    RowId third = 0;
    // Empty until select() is called, since the rights it is built from are set in the test body.
    std::optional<Selection> offers;
    const FileStore photos{folder.path(), Folder::photos};
};

TEST_F(OfferCard, ANewOfferIsIncomingFromTheStartAndTurningItDropsThePartiesKeys)
{
    openNewCard();
    ASSERT_EQ(user.screenName(), "vvodof");
    EXPECT_EQ(newest()[nvxish], incoming) << "written before the user touches anything";
    EXPECT_EQ(newest().text(vxish), "входящее");
    EXPECT_FALSE(user.sees("Следующая запись"));

    user.fill("Краткое описание оферты", "Поставка кабеля");
    EXPECT_EQ(newest()[tema], "Поставка кабеля");
    // Gives the offer both parties' keys directly in the store, so that the zeros expected below
    // can come from nothing but the change of direction.
    db.update(newest().id(), {{notprav, 7}, {otprav, "ООО Альфа"}, {npoluch, 12}, {poluch, "Иванов Иван"}});
    user.click("Исходящая оферта");
    EXPECT_THAT((std::array{newest()[nvxish], newest()[notprav], newest()[npoluch]}), ElementsAre(outgoing, 0, 0));
    EXPECT_EQ(newest().text(vxish), "исходящее");
    EXPECT_EQ(newest().text(otprav), "ООО Альфа") << "the names stay as they were typed";

    // A new key is planted because the first click has already cleared the old one; a second
    // clearing would show as 0 instead of 5.
    db.update(newest().id(), {{notprav, 5}});
    user.click("Исходящая оферта");
    EXPECT_EQ(newest()[notprav], 5) << "choosing the direction that it has already is no change";
    user.click("Выход");
    EXPECT_EQ(newest()[nvxish], outgoing);
    EXPECT_EQ(newest().text(vxish), "исходящее");
}

TEST_F(OfferCard, AnExistingOfferShowsItsDirectionAndStepsRoundTheOffersWritingNothingOnExit)
{
    desk.settings.podrosos = true;
    db.update(second, {{vxish, "исходящее"}});
    openCard();
    ASSERT_EQ(user.screenName(), "vvodof1");
    EXPECT_EQ(user.text("Направление"), "входящее");
    EXPECT_FALSE(user.canUse("Направление"));
    EXPECT_FALSE(user.sees("Исходящая оферта"));

    QStringList shown;
    // The arrows go round: from 41, the lowest number, the previous offer is 43, and the next one
    // after 43 is 41 again.
    for (const char* move : {"Предыдущая запись", "Следующая запись", "Следующая запись"}) {
        user.click(move);
        shown << user.text("Регистрационный номер") + ' ' + user.text("Направление");
    }
    EXPECT_THAT(shown, ElementsAre("43 входящее", "41 входящее", "42 исходящее"));
    EXPECT_THAT(eventLog(), Contains("переход в коммерческое предложение рег. № 43"));
    // The last step left the card on offer 42, so the text must land in `second` and not in the
    // offer the card was opened on.
    user.fill("№ Исходящего", "15/03");
    EXPECT_EQ(offer(second)[nomish], "15/03");
    // A wording that the card would not produce itself: were the direction rewritten on exit,
    // «исходящее» would replace it.
    db.update(second, {{vxish, "исх."}});
    user.click("Выход");
    EXPECT_EQ(offer(second).text(vxish), "исх.") << "nothing is written on the way out";
    EXPECT_EQ(offers->currentId(), second) << "the journal stands on the offer shown last";
}

TEST_F(OfferCard, EveryTermAndTheControlDateBeforeTheOffersDateIsRefusedAndTheOffersOwnDayTaken)
{
    openCard();
    const RowId shown = offers->currentId();
    const Date offered = offer(shown)[dat];
    // The first pair spells out its type because the braced pairs after it cannot have theirs
    // deduced.
    for (const auto& [caption, field] : {std::pair<const char*, const Field<Date>*>{"Срок исполнения 1", &datot1},
                                         {"Срок исполнения 2", &datot2},
                                         {"Дата контроля", &dkontr}}) {
        SCOPED_TRACE(caption);
        // For the offer of 5 March 2025 this types 4 March, which is refused with both dates
        // named; 5 March itself, typed below, is accepted.
        user.fill(caption, (offered - 1).printed());
        user.answer(u'«' + QString(caption) + "» " + (offered - 1).printed() + " раньше, чем «Дата предложения» "
                    + offered.printed() + ".");
        EXPECT_EQ(offer(shown)[*field], Date()) << "nothing stored";
        user.fill(caption, offered.printed());
        EXPECT_EQ(offer(shown)[*field], offered);
    }
}

TEST_F(OfferCard, OpenedFromAnotherRegisterStepsOnlyThroughTheOffersTheUserMaySeeAndReadsOnly)
{
    // With `svrsv` set the user sees the offers that carry her value in a visibility field. Offers
    // 41 and 43 get it, 42 does not.
    desk.user.svrsv = true;
    desk.user.ispp7 = "Орлова";
    for (const RowId shown : {first, third})
        db.update(shown, {{visibility.pop2, "Орлова"}});
    desk.rights.offers.noEditing = true;
    user.run([this] { showOffer(desk, third); });
    ASSERT_EQ(user.screenName(), "vvodof1wp");
    EXPECT_FALSE(user.canUse("Краткое описание оферты"));
    EXPECT_FALSE(user.sees("Вставить"));
    user.click("Следующая запись");
    EXPECT_EQ(user.text("Регистрационный номер"), "41") << "offer 42 is not the user's";
    user.click("Выход");

    // Asking for an offer outside the user's rows throws instead of showing a neighbouring one.
    EXPECT_THROW(showOffer(desk, second), Error);
}

TEST_F(OfferCard, AReadOnlyUserChangesOnlyTheOfferJustCopied)
{
    desk.rights.offers.noEditing = true;
    Selection& rows = select();
    ASSERT_TRUE(rows.moveToRow(first));
    addOffer(desk, rows, rows.current());
    openCard(rows);
    // The plain name, without the «wp» of the read-only card, shows that the fresh copy is open
    // for editing despite the user's rights. One step on, the same card locks its fields for offer
    // 41.
    ASSERT_EQ(user.screenName(), "vvodof1");
    user.fill("Краткое описание оферты", "копия");
    EXPECT_EQ(newest()[tema], "копия");
    user.click("Следующая запись");
    EXPECT_EQ(user.text("Регистрационный номер"), "41");
    EXPECT_FALSE(user.canUse("Краткое описание оферты"));
}

TEST_F(OfferCard, KeepsItsOwnDraftContractAndTouchesNoOtherFile)
{
    openCard();
    user.click("Вставить");
    user.chooseFile(outsideFile("Offer.DOCX", "first"));
    // The stored name is «filek», the offer's number and the chosen file's extension, so
    // Offer.DOCX becomes filek41.DOCX.
    EXPECT_EQ(offer(first)[pdf], "filek41.DOCX") << "the extension keeps its letters";
    user.click("Вставить");
    user.chooseFile(outsideFile("a.doc", "second"));
    EXPECT_EQ(offer(first)[pdf], "filek41.doc");
    EXPECT_TRUE(photos.has("filek41.DOCX")) << "a file of another extension stays";

    // A directory occupying the target name makes the copy fail, whatever system the test runs on.
    QDir().mkpath(photos.pathOf("filek41.pdf")); // in the way of the copy
    user.click("Вставить");
    user.chooseFile(outsideFile("b.pdf"));
    user.answer("новый файл не записан");
    EXPECT_EQ(offer(first)[pdf], "filek41.doc") << "a failed copy leaves the name";

    user.click("Открыть");
    EXPECT_THAT(launcher.opened, ElementsAre(photos.pathOf("filek41.doc")));
    user.click("Удалить проект договора");
    user.answer("Удалить изображение?", "Нет");
    EXPECT_TRUE(photos.has("filek41.doc"));
    user.click("Удалить проект договора");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(offer(first)[pdf], "");
    EXPECT_FALSE(photos.has("filek41.doc"));

    // A name typed in the journal's grid may be another record's file, or no bare name at all.
    plant(photos, "photok41a1.jpg", "page");
    // The name is changed in the store while the card is open, and the steps away and back make
    // the card take it up. The file does not have the offer's own filek41 name, so deleting clears
    // the field and leaves the file on disk.
    db.update(first, {{pdf, "photok41a1.jpg"}});
    user.click("Следующая запись");
    user.click("Предыдущая запись");
    user.click("Удалить проект договора");
    user.answer("Удалить изображение?", "Да");
    EXPECT_EQ(offer(first)[pdf], "");
    EXPECT_TRUE(photos.has("photok41a1.jpg"));
    db.update(first, {{pdf, "../lusam.dbc"}});
    user.click("Следующая запись");
    user.click("Предыдущая запись");
    user.click("Открыть");
    user.answer("lusam.dbc");
    // The one document opened is still filek41.doc from above: a name that leads out of the folder
    // ends in a notice and opens nothing.
    EXPECT_EQ(launcher.opened.size(), 1);
}

TEST_F(OfferCard, CountsTheOffersListsOnlyWhereTheSettingsAskForIt)
{
    for (int line = 0; line < 3; ++line)
        db.insert(kpls::table, {{kpls::nnn, 41}, {kpls::fam, "Согласующий"}});
    // A line of another offer, which would turn the expected (3) into (4) if the count were not
    // kept to offer 41.
    db.insert(kpls::table, {{kpls::nnn, 42}});
    db.insert(kpfot::table, {{kpfot::nnn, 41}});
    // The row is removed as soon as it is inserted, so no Office file counts and the caption
    // carries no number even with counting on.
    db.remove(prdofiso::table, db.insert(prdofiso::table, {{prdofiso::nnreg, 41}}));
    const struct {
        bool loklok;
        QStringList captions;
    } cases[] = {{true, {"Лист согласования (3)", "Фото оферты (1)", "Файлы Office"}},
                 {false, {"Лист Согл-ния", "Фото Оферты", "Файлы Office"}}};
    for (const auto& [loklok, captions] : cases) {
        desk.settings.loklok = loklok;
        openCard();
        for (const QString& caption : captions)
            EXPECT_TRUE(user.sees(caption)) << caption.toStdString();
        user.click("Выход");
    }
}

TEST_F(OfferCard, PrintsTheOneOfferItShowsOnPaperAndInTheWordProcessor)
{
    desk.settings.oof = false;
    db.update(second, {{otprav, "Петров Петр Петрович"}, {text, "Предлагаем кабель"}});
    openCard();
    user.click("Следующая запись");
    user.click("Печать карточки");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Карточка коммерческого предложения"),
                                           Mentions("Отправитель Петров Петр Петрович"), Not(Mentions("ООО Альфа"))));
    user.closeWindow();

    user.click("В Word");
    // Preview belongs to printing on paper, so it is unavailable while the word processor is
    // chosen and comes back when the same button is clicked again below.
    EXPECT_FALSE(user.canUse("Просмотр"));
    user.click("Печать карточки");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    // Offer 42 has no execution date, and an empty date prints as its dots with blanks between
    // them. The spaces are part of the expected text.
    EXPECT_THAT(
        paragraphsOf(launcher.opened.last()),
        IsSupersetOf({"Карточка коммерческого предложения", "Регистрационный номер:  42",
                      "Входящее/Исходящее:  исходящее", "Содержание коммерческого предложения: Предлагаем кабель",
                      "Дата исполнения 1:   .  .    "}));
    user.click("В Word");
    EXPECT_TRUE(user.canUse("Просмотр"));
}

/// After a print on paper the arrows walk the offers dated in the journal's period, whatever the journal's filter; the
/// offer printed, outside it, stays shown until they leave it. The journal gets its own rows back when the card closes.
TEST_F(OfferCard, AfterAPrintOnPaperTheArrowsWalkTheOffersOfTheJournalsPeriod)
{
    desk.settings.oof = false;
    // The period is March 2025. Offers 41 and 43 fall into it, while 42 is moved to April below
    // and 44 is dated March of the year before.
    db.updateFirst({{lastdat9::doggod, 2025}, {lastdat9::dogmes, "март"}});
    db.update(second, {{dat, Date(2025, 4, 6)}});
    const RowId fourth = add(44, outgoing, {{dat, Date(2024, 3, 8)}});
    Selection& rows = select();
    // The journal hides offer 43, leaving 41, 42 and 44. This makes its rows differ from those of
    // the period in both directions.
    rows.show(!hasId(table, third));
    const auto walk = [this](int steps) {
        QStringList shown;
        for (int step = 0; step < steps; ++step) {
            user.click("Следующая запись");
            shown << user.text("Регистрационный номер");
        }
        return shown;
    };
    openCard(rows);
    user.click("В Word");
    user.click("Печать карточки");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    user.click("В Word");
    EXPECT_THAT(walk(3), ElementsAre("42", "44", "41")) << "a document leaves the arrows as they were";

    // Steps to offer 42, which lies outside the period, so the print has to leave a row on screen
    // that the arrows will not come back to.
    user.click("Следующая запись");
    user.click("Печать карточки");
    EXPECT_THAT(previewedText(user), Mentions("Регистрационный номер 42"));
    user.closeWindow();
    EXPECT_EQ(user.text("Регистрационный номер"), "42");
    // From 42 the walk enters the period at 43 and then alternates between its two offers: 43, 41,
    // 43.
    EXPECT_THAT(walk(3), ElementsAre("43", "41", "43")) << "in place of the journal's filter; not another year's";
    user.click("Выход");
    // Offers 41, 42 and 44 again, as before the print.
    EXPECT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows.moveToRow(third)) << "the journal's own filter is back";
    EXPECT_TRUE(rows.moveToRow(fourth));
}

TEST_F(OfferCard, TheDraftContractsCaptionStandsWhereverItsTextIsShown)
{
    const auto typedDraftShown = [this] {
        const QList<QLineEdit*> boxes = user.screen().findChildren<QLineEdit*>();
        // findChildren also returns hidden boxes, so visibility is checked apart; the accessible
        // name tells the text box from the caption of the same wording.
        return std::ranges::any_of(
            boxes, [](const QLineEdit* box) { return box->isVisible() && box->accessibleName() == "Проект договора"; });
    };
    for (const bool pogena : {false, true}) {
        desk.settings.pogena = pogena;
        openCard();
        EXPECT_TRUE(user.sees("Проект договора")) << "the caption";
        EXPECT_EQ(typedDraftShown(), pogena);
        EXPECT_TRUE(user.sees("Файл проекта договора"));
        if (pogena) {
            user.fill("Проект договора", "Договор поставки");
            EXPECT_EQ(offer(first)[project], "Договор поставки");
        }
        user.click("Выход");
    }
}

class OfferCard28 : public OfferCard {
protected:
    // The base default is V29, so the older release has to be named.
    OfferCard28() : OfferCard(Release::V28) {}
};

TEST_F(OfferCard28, EditsOnlyTheOfferItWasOpenedOn)
{
    openCard();
    EXPECT_FALSE(user.sees("Следующая запись"));
    EXPECT_FALSE(user.sees("Предыдущая запись"));
}

} // namespace
} // namespace tarvel::offers
