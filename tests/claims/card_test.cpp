/*
 * Drives the claim card as a user would and checks the claim's row, the instance tables, the
 * attached files, the mail and the printed texts. The card runs over a Selection of claims, which
 * it steps through and leaves on the claim shown last. Opening it or stepping to a claim readies
 * that claim, giving it a row in each instance table with keys from a shared counter. Many tests
 * depend on that order: they open the card first and only then read or extend those rows. The last
 * tests call the printing and mail rules with no screen.
 */
#include "claims/card.h"
#include "claims/mail.h"
#include "claims/rules/card_print.h"
#include "claims/rules/instances.h"
#include "claims/rules/register.h"
#include "data/claim_directories.h"
#include "data/claim_files.h"
#include "data/claim_instances.h"
#include "data/claim_parties.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/courts.h"
#include "data/hearings.h"
#include "data/mail.h"
#include "data/settings.h"
#include "store/connection.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>

namespace tarvel::claims {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

/// Three claims, and their card over a selection like the journal's.
class ClaimCard : public ScreenTest {
protected:
    explicit ClaimCard(Release release = Release::V29) : ScreenTest(release)
    {
        // Only the appeal fields are filled, so that seeding can be seen to carry values for one
        // instance and to make empty rows for the rest. Key 101 and registration number 12 differ,
        // which shows which of the two a caption, file name or link uses.
        first = add(101, 12,
                    {{ysk::nomeru, "А-1"},
                     {ysk::apel, "на решение"},
                     {ysk::datapel, Date(2025, 2, 1)},
                     {ysk::msapel, "Девятый суд"},
                     {ysk::resapel, "оставлено"}});
        second = add(102, 13, {{ysk::nomeru, "А-2"}});
        third = add(103, 14, {{ysk::nomeru, "А-3"}});
        // The counter stands at the highest key in use, so the next key handed out is 104.
        db.updateFirst({{lastn5.pn, 103}});
    }

    RowId add(int key, int number, const Values& more = {})
    {
        return db.insert(ysk::table, Values{{ysk::nn, key}, {ysk::nndop, number}} + more);
    }
    // The rights are read as they stand at this call, so a test has to change them beforehand. A
    // second call replaces the selection, and a card still standing on the former one has to be
    // closed first.
    Selection& select() { return claims.emplace(db, visibleClaims(desk), desk.access(desk.rights.claims)); }
    // The card stays open after this returns, and it works on rows by reference, so the selection
    // has to outlive the window. A non-zero created names the one claim that may be edited
    // although the card is read-only.
    void openCard(Selection& rows, bool readOnly = false, RowId created = {})
    {
        user.run([this, &rows, readOnly, created] { yskkar(desk, rows, readOnly, created); });
    }
    void openCard() { openCard(select()); }
    // Reads the row afresh at each call, so it shows what the card has stored so far. An id of 0
    // stands for the first claim.
    Row claim(RowId id = 0) const { return db.row(ysk::table, id == 0 ? first : id); }
    int lastKey() const { return db.first(from(lastn5.table))[lastn5.pn]; }
    std::vector<Row> rowsOf(const Instance& instance, int key) const { return db.rows(instanceRows(instance, key)); }

    void TearDown() override
    {
        // Closes what a test left open before the fixture's members go, since the card refers to
        // the selection. The limit of five ends the loop if a window declines to close, as one
        // asking a question might.
        for (int windows = 0; windows < 5 && user.screen().inherits("QDialog"); ++windows)
            user.closeWindow();
    }

    RowId first = 0;
    RowId second = 0;
    RowId third = 0;
    // Empty until select() is called, because the selection depends on rights that a test may set
    // first.
    std::optional<Selection> claims;
    const FileStore photos{folder.path(), Folder::photos};
};

TEST_F(ClaimCard, SeedsEachInstanceOnceFromTheClaimsOwnFields)
{
    openCard();
    ASSERT_EQ(user.screenName(), "yskkar");
    const std::vector<Row> appeals = rowsOf(appeal(), 101);
    ASSERT_EQ(appeals.size(), 1);
    EXPECT_EQ(appeals[0][yskapel.nam], "на решение");
    EXPECT_EQ(appeals[0][yskapel.datt], Date(2025, 2, 1));
    EXPECT_EQ(appeals[0][yskapel.mesto], "Девятый суд");
    EXPECT_EQ(appeals[0][yskapel.result], "оставлено");
    EXPECT_EQ(rowsOf(cassation(), 101).size(), 1);
    // An instance the claim says nothing about gets its row too, with an empty name.
    EXPECT_EQ(rowsOf(supervision(), 101)[0][ysknadz.nam], "");
    EXPECT_EQ(lastKey(), 106) << "three keys from the claims' counter";
    // Gathering the keys in a set leaves open which instance takes which of the three.
    std::set<int> keys;
    for (const Instance* instance : instances())
        keys.insert(rowsOf(*instance, 101)[0][instance->rows.nn1]);
    EXPECT_EQ(keys, (std::set<int>{104, 105, 106}));
    user.click("Апелляционная жалоба");
    EXPECT_EQ(user.text("Апелляционная жалоба"), "на решение");
    EXPECT_TRUE(user.sees("+ всего"));
    user.click("Выход");

    // The same selection is opened again, so the claim is met with its rows already in place.
    openCard(*claims);
    EXPECT_EQ(lastKey(), 106) << "a claim that has its rows gets none";
    EXPECT_EQ(db.count(from(yskapel.table)), 1);
}

TEST_F(ClaimCard, StepsRoundTheJournalsRowsAndPreparesEachClaimItReaches)
{
    openCard();
    QStringList shown;
    // From А-1 the third step forward wraps round from the last row to the first, and the step
    // back wraps the other way.
    for (const char* move : {"Следующая запись", "Следующая запись", "Следующая запись", "Предыдущая запись"}) {
        user.click(move);
        shown << user.text("Номер иска");
    }
    EXPECT_THAT(shown, ElementsAre("А-2", "А-3", "А-1", "А-3"));
    EXPECT_THAT(eventLog(), IsSupersetOf({"переход в иск рег. № 13", "переход в иск рег. № 14"}));
    EXPECT_EQ(rowsOf(appeal(), 103).size(), 1);
    // Three claims with three instances each take nine keys. Coming back to А-1 and А-3 takes
    // none.
    EXPECT_EQ(lastKey(), 103 + 9);
    user.click("Выход");
    EXPECT_EQ(claims->currentId(), third) << "the journal stands on the claim shown last";
    claims->step(1); // and moves on without the card's captions
    EXPECT_EQ(claims->currentId(), first);
}

TEST_F(ClaimCard, KeepsItsRulesOfProcedureResultAndSums)
{
    // The code is stored together with the flag, to tell hiding it from clearing it.
    db.update(first, {{ysk::upro, true}, {ysk::uprokod, "У-7"}});
    openCard();
    EXPECT_TRUE(user.sees("Код"));
    EXPECT_FALSE(user.canUse("Дата и время слушания"));
    user.click("По упрощ. системе");
    EXPECT_FALSE(user.sees("Код"));
    EXPECT_TRUE(user.canUse("Дата и время слушания"));
    EXPECT_EQ(claim()[ysk::uprokod], "У-7") << "the code stays for when it is set again";

    // The claim's sum is the main debt plus the penalty. A sum of 5000 typed by hand survives the
    // postal costs, which are no part of it, and gives way when the penalty is left: 1000,50 + 10
    // = 1010,50.
    user.fill("Сумма основн. долга", "1000,50");
    EXPECT_EQ(claim()[ysk::summa], Money::fromKopecks(100050));
    user.fill("Сумма иска", "5000");
    user.fill("Почтовые расходы", "12");
    EXPECT_EQ(claim()[ysk::summa], Money::fromRoubles(5000)) << "typed over until a part is left again";
    user.fill("Сумма пени", "10");
    EXPECT_EQ(claim()[ysk::summa], Money::fromKopecks(101050));

    // The amount awarded can be entered only while the claim counts as satisfied. Switching to
    // "Отклонено" locks the box without touching the 700 entered before.
    EXPECT_FALSE(user.canUse("Сумма"));
    user.click("Удовлетворено");
    EXPECT_EQ(claim()[ysk::udot], "1");
    EXPECT_EQ(claim()[ysk::udot1], "Удовлетворено");
    EXPECT_TRUE(user.canUse("Сумма выплат по бухгалтерии"));
    user.fill("Сумма", "700");
    user.click("Отклонено");
    EXPECT_EQ(claim()[ysk::udot1], "Отклонено");
    EXPECT_FALSE(user.canUse("Сумма"));
    EXPECT_EQ(claim()[ysk::ressum], Money::fromRoubles(700)) << "disabled, but kept";
}

// The sum is worked out anew as a part is passed, but not from a part that another program stored as no figure: it
// would be worked out from the nothing read in its place.
TEST_F(ClaimCard, PassingAPartOfTheSumOverAPartThatCannotBeReadChangesNothing)
{
    // Each case is the text put into the UPDATE and the box passed over. The unreadable part is at
    // times the box itself and at times the other one, because either would spoil the sum.
    const std::pair<const char*, const char*> cases[] = {
        {"sumos = 'abc', sumpen = ''", "Сумма основн. долга"},
        {"sumos = 'abc', sumpen = 10000", "Сумма основн. долга"},
        {"sumos = 100000, sumpen = 'abc'", "Сумма основн. долга"},
        {"sumos = '12 345,67', sumpen = 0", "Сумма пени"},
        {"sumos = 100000, sumpen = 'abc'", "Сумма пени"},
    };
    for (const auto& [stored, box] : cases) {
        // Written in plain SQL because a Money value cannot hold such text. The stored sum matches
        // no total of the parts, so any recalculation would show. The connection is a temporary,
        // gone before the card opens.
        Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({QString("UPDATE ysk SET summa = 7770000, ") + stored + " WHERE _id = ?", {first}});
        // Read after the direct write and compared as a whole row, so a change to a part would be
        // noticed as well as one to the sum.
        const Row before = claim();
        openCard();
        user.click(box);
        user.press(Qt::Key_Tab);
        // The card has to be closed in each round, since openCard() then replaces the selection
        // under it.
        user.click("Выход");
        EXPECT_EQ(claim(), before) << stored << " passing " << box;
    }
    // The counterpart: with two readable parts, leaving the penalty untouched is enough to store
    // 1000 + 200 = 1200.
    db.update(first, {{ysk::sumos, Money::fromRoubles(1000)}, {ysk::sumpen, Money::fromRoubles(200)}});
    openCard();
    user.click("Сумма пени");
    user.press(Qt::Key_Tab);
    user.click("Выход");
    EXPECT_EQ(claim()[ysk::summa], Money::fromRoubles(1200)) << "parts that read are summed as either is left";
}

TEST_F(ClaimCard, GivesTheCourtsSideOfItsClaimPageTheWidthOfItsNames)
{
    db.update(first, {{ysk::naimsud, "Арбитражный суд города Москвы"}});
    openCard();
    QWidget& card = user.screen();
    // Positions are taken relative to the card, since the fields may lie in different containers
    // whose own x values cannot be compared.
    const auto left = [&card](const QWidget& widget) { return widget.mapTo(&card, QPoint()).x(); };
    for (const int width : {1320, 1366}) { // the card as it opens, and maximised
        card.resize(width, 700);
        // Lets the layout take up the new width before anything is measured.
        QApplication::processEvents();
        const QWidget& court = user.widget("Наименование суда");
        EXPECT_GT(left(court), left(user.widget("Сумма пени"))) << width << ": beside the sums";
        EXPECT_GE(court.width(), court.fontMetrics().horizontalAdvance("Арбитражный суд города Москвы") + 40) << width;
        EXPECT_GE(user.widget("ФИО, телефон судьи").width(),
                  court.fontMetrics().horizontalAdvance("Щербаков Д.Н., +7 900 555-47-87") + 20)
            << width;
    }
}

// Read-only, the card colours none of them: each looks as every other field that cannot be edited.
TEST_F(ClaimCard, ColoursTheFieldsFilledFromDirectoriesAndTheProceduresCodeWhereTheyCanBeEdited)
{
    // The box "Код" is shown only under the simplified procedure, and its colour is checked below.
    db.update(first, {{ysk::upro, true}});
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        openCard(select(), readOnly);
        const auto colourOf = [this](const QString& caption) {
            // Takes the colour from the drawn widget, eight pixels from its right edge at half
            // height, so it is what the user sees and not what a palette says.
            const QImage look = user.widget(caption).grab().toImage();
            return QColor(look.pixel(look.width() - 8, look.height() / 2)); // past any text of the empty box
        };
        const QColor plain = colourOf("Номер иска");
        // If the two colours were the same, the comparisons below would pass without proving
        // anything.
        EXPECT_NE(plain, desk.marks().directory);
        for (const char* caption :
             {"Статус дела", "Арбитраж/ Суд общей юрисдикции", "Регион", "Филиал", "Истец", "Ответчик",
              "Вид искового заявления", "Код", "Валюта", "Наименование суда", "ФИО, телефон судьи", "Исполнитель",
              "Место нахождения материала", "Дата решения/ определения"})
            EXPECT_EQ(colourOf(caption), readOnly ? plain : desk.marks().directory) << caption;
        user.closeWindow();
    }
}

TEST_F(ClaimCard, TakesTheHearingsDayAsTypedOrFromTheCalendarAndKeepsItsTime)
{
    openCard();
    const auto hearing = [this] { return claim()[ysk::datvslu]; };
    // An hour of 25 makes the whole entry invalid. The next one shows that short forms are taken:
    // 2.4.25 9:05 becomes 2 April 2025, 09:05.
    user.fill("Дата и время слушания", "2.4.25 25:00");
    user.expectNotice("Неверная дата");
    user.fill("Дата и время слушания", "2.4.25 9:05");
    EXPECT_EQ(hearing(), QDateTime(QDate(2025, 4, 2), QTime(9, 5)));

    // Several buttons bear the caption "...", so the one in the same container as the hearing's
    // field is looked for, and its index is used for the click.
    int calendar = 0;
    while (user.widget("...", calendar).parentWidget() != user.widget("Дата и время слушания").parentWidget())
        ++calendar;
    user.click("...", calendar);
    // The cast relies on the widget found under "Календарь" being a QCalendarWidget. The date is
    // set directly and then accepted with "Ввод".
    static_cast<QCalendarWidget&>(user.widget("Календарь")).setSelectedDate({2025, 6, 10});
    user.click("Ввод");
    EXPECT_EQ(hearing(), QDateTime(QDate(2025, 6, 10), QTime(9, 5))) << "the time stays";

    // Typing a day without a time resets the time to midnight, unlike choosing the day in the
    // calendar. An emptied field stores no date at all.
    user.fill("Дата и время слушания", "11.06.2025");
    EXPECT_EQ(hearing(), QDateTime(QDate(2025, 6, 11), QTime(0, 0)));
    user.fill("Дата и время слушания", "");
    EXPECT_EQ(hearing(), QDateTime());
}

TEST_F(ClaimCard, CarriesTheCaseNumberIntoTheClaimsOwnHearingsOnly)
{
    // A hearing is tied to its claim by the registration number, 12 or 13 here, and not by the
    // key. A number of 0 means that it is tied to none.
    const auto hearing = [this](int claimNumber) {
        return db.insert(yskras::table, {{yskras::nomisk, claimNumber}, {yskras::ndel, "старый"}});
    };
    const RowId own = hearing(12);
    const RowId other = hearing(13);
    const RowId unlinked = hearing(0);
    add(104, 0, {{ysk::nomeru, "без номера"}});
    Selection& rows = select();
    // The selection is put on the first claim, since the check needs registration number 12 and
    // the step back below has to start there.
    rows.moveToRow(first);
    openCard(rows);
    user.fill("№ дела", "  А40-1/2025 ");
    EXPECT_EQ(db.row(yskras::table, own)[yskras::ndel], "А40-1/2025");
    EXPECT_EQ(db.row(yskras::table, other)[yskras::ndel], "старый");

    // Stepping back from the first row wraps round to the claim just added, whose registration
    // number is 0. Were 0 treated as a number, emptying its case number would also empty that of
    // the unlinked hearing.
    user.click("Предыдущая запись");
    ASSERT_EQ(user.text("Номер иска"), "без номера");
    user.fill("№ дела", "");
    EXPECT_EQ(db.row(yskras::table, unlinked)[yskras::ndel], "старый") << "no registration number, no hearing";
}

TEST_F(ClaimCard, StepsThroughAnInstancesRowsAndPutsTheFirstIntoTheClaim)
{
    Selection& rows = select();
    openCard(rows);
    user.click("Апелляционная жалоба");
    user.doubleClick("№ дела");
    ASSERT_EQ(user.screenName(), "yskdopapel");
    // The new row gets the next key from the counter and comes before the seeded one, which makes
    // it the first row and so the one the claim takes its values from.
    user.click("Добавить");
    user.typeCell(0, "№ дела", "А40-2/2025");
    user.typeCell(0, "Апелляционная жалоба", "вторая");
    user.click("Выход");
    const std::vector<Row> appeals = rowsOf(appeal(), 101);
    ASSERT_EQ(appeals.size(), 2);
    EXPECT_EQ(appeals[0][yskapel.nn1], 107) << "after the three keys of the first showing";
    EXPECT_EQ(appeals[0][yskapel.nam], "вторая");
    EXPECT_EQ(appeals[1][yskapel.nam], "на решение");

    QStringList shown;
    // The caption is read before each click, so the first value is the row the card still showed
    // after coming back. With two rows the second click returns to it.
    for (int step = 0; step < 3; ++step) {
        shown << user.text("Апелляционная жалоба");
        user.click("Следующая жалоба");
    }
    EXPECT_THAT(shown, ElementsAre("на решение", "вторая", "на решение"))
        << "the row shown stays, and the latest comes first";
    user.click("Выход");
    // The seeded row's date and court are replaced by the new row's empty values, so the claim
    // does not end up with a mix of two appeals.
    EXPECT_EQ(claim()[ysk::apel], "вторая");
    EXPECT_EQ(claim()[ysk::datapel], Date()) << "all four fields come from that row";
    EXPECT_EQ(claim()[ysk::msapel], "");
}

TEST_F(ClaimCard, AttachesAFileToARowAndOpensOnlyWhatIsSafe)
{
    openCard();
    user.click("Кассационная жалоба");
    const int row = rowsOf(cassation(), 101)[0].id();
    user.click("вставить");
    user.chooseFile(outsideFile("scan.jpeg", "picture"));
    // The name is built from the claim's key, 101, and a running number, 1, while the extension
    // stays as the chosen file had it.
    EXPECT_EQ(db.row(yskkass.table, row)[yskkass.file], "photy101a1.jpeg");
    EXPECT_TRUE(photos.has("photy101a1.jpeg"));

    // A directory under the name that comes next makes the copy fail, although the count of files
    // still leads to that name.
    QDir().mkpath(photos.pathOf("photy101a2.PDF")); // no file, so the counter gives its number
    user.click("вставить");
    user.chooseFile(outsideFile("scan.PDF"));
    user.answer("уже есть");
    EXPECT_EQ(db.row(yskkass.table, row)[yskkass.file], "photy101a1.jpeg") << "a failed copy keeps the file named";

    user.click("открыть");
    EXPECT_EQ(user.screenName(), "vviewdfy3");
    user.closeWindow();
    // A name that leads out of the folder is refused as soon as it is entered. The paths in the
    // loop are accepted by the field and refused only on opening.
    user.fill("Файл", "../lusam.dbc");
    user.answer("Недопустимое имя файла: «../lusam.dbc»");
    for (const char* typed : {"C:\\Windows\\notepad.exe", "file:///etc/passwd"}) {
        user.fill("Файл", typed);
        user.click("открыть");
        user.expectNotice("Открыть можно только");
    }
    // Writing to the row directly passes by the check made on entry, so opening has to check the
    // name again.
    db.update(row, {{yskkass.file, "../lusam.dbc"}}); // as another program may store it
    user.click("открыть");
    user.expectNotice("Открыть можно только");
    EXPECT_TRUE(launcher.opened.isEmpty());
    plant(photos, "-x.pdf", "pdf");
    user.fill("Файл", "-x.pdf");
    user.click("открыть");
    EXPECT_THAT(launcher.opened, ElementsAre(photos.pathOf("-x.pdf"))) << "one argument, whatever it begins with";
    // A web address is handed over as it is, not looked for among the stored files.
    user.fill("Файл", "https://kad.example.org/card/1");
    user.click("открыть");
    EXPECT_EQ(launcher.opened.last(), "https://kad.example.org/card/1");

    // Only the name in the row is cleared, and only after "Да"; with "Нет" the row keeps it.
    user.click("Х");
    user.answer("удалить файл?", "Нет");
    EXPECT_NE(db.row(yskkass.table, row)[yskkass.file], "");
    user.click("Х");
    user.answer("удалить файл?", "Да");
    EXPECT_EQ(db.row(yskkass.table, row)[yskkass.file], "");
    EXPECT_TRUE(photos.has("photy101a1.jpeg")) << "the copy stays";
}

TEST_F(ClaimCard, AReadOnlyUserChangesOnlyTheClaimJustCreated)
{
    // Has to come before select(), which takes the rights into the selection.
    desk.rights.claims.noEditing = true;
    Selection& rows = select();
    const Row created = addClaim(desk, rows, Date(2025, 3, 14));
    // The card is opened as read-only, but with the new claim's id as the exception to that.
    openCard(rows, true, created.id());
    ASSERT_EQ(user.screenName(), "yskkar");
    user.fill("Номер иска", "новый");
    EXPECT_EQ(claim(created.id())[ysk::nomeru], "новый");
    // The exception holds for that one claim: after a step the same boxes are locked again, and so
    // are those of the instances.
    user.click("Следующая запись");
    EXPECT_NE(user.text("Номер иска"), "новый");
    EXPECT_FALSE(user.canUse("Номер иска"));
    user.click("Апелляционная жалоба");
    EXPECT_FALSE(user.canUse("Апелляционная жалоба"));
    EXPECT_FALSE(user.sees("вставить"));
    user.click("Выход");

    // Without an exception the read-only screen opens, under a name of its own.
    openCard(rows, true);
    EXPECT_EQ(user.screenName(), "yskkarwp");
    EXPECT_EQ(db.count(from(yskapel.table)), 1) << "only the claim that the user may change is readied";
}

TEST_F(ClaimCard, CountsItsFilesAndDocumentsWhenCountsAreOn)
{
    desk.settings.loklok = true;
    // Two pages for claim 101 and one Office file for 102, so each claim has one caption with a
    // count and one without. A count of zero is left out and not shown as (0).
    db.insert(yfot::table, {{yfot::nnn, 101}, {yfot::dop1, "a.jpg"}});
    db.insert(yfot::table, {{yfot::nnn, 101}, {yfot::dop1, "b.jpg"}});
    db.insert(prdofisy::table, {{prdofisy::nnreg, 102}});
    openCard();
    EXPECT_TRUE(user.sees("Фото иска (2)"));
    EXPECT_TRUE(user.sees("Файлы Office"));
    user.click("Следующая запись");
    EXPECT_TRUE(user.sees("Файлы Office (1)"));
    EXPECT_TRUE(user.sees("Фото иска"));
    user.click("Доп. документы");
    ASSERT_EQ(user.screenName(), "yskdop");
    user.click("Добавить документ");
    // The caption is counted again when the window above the card closes, without a step to
    // another claim.
    user.closeWindow();
    EXPECT_TRUE(user.sees("Доп. документы (1)"));
}

TEST_F(ClaimCard, KeepsItsPagesUnderNamesOfTheirOwnAndItsOfficeFilesAsTheSettingsSay)
{
    // With chear set, the Office files open in ay1ifa.
    desk.settings.chear = true;
    openCard();
    user.click("Изображения");
    ASSERT_EQ(user.screenName(), "yskfoto");
    user.click("Добавить фото");
    user.chooseFile(outsideFile("иск.jpg", "page"));
    const Row page = db.first(rowsWith(yfot::nnn, 101));
    EXPECT_EQ(page[yfot::dop1], "fotysk101a1.jpg") << "numbered as the instances' files are, apart by the name";
    EXPECT_TRUE(photos.has("fotysk101a1.jpg"));
    user.click("Выход");
    user.click("Файлы Office");
    EXPECT_EQ(user.screenName(), "ay1ifa");
}

TEST_F(ClaimCard, OpensItsDirectoriesCaseStatusAndMailFromTheFieldsOfTheirParty)
{
    desk.settings.loklok = true;
    // Linked by the claim's key and counted in the caption that is clicked further down.
    db.insert(ysk1::table, {{ysk1::nnnn, 101}, {ysk1::datdel, Date(2025, 3, 3)}});
    openCard();
    EXPECT_TRUE(user.sees("Состояние дела (1)"));
    user.click("Статус дела");
    EXPECT_EQ(user.screenName(), "spyskstat") << "a click opens it";
    user.closeWindow();
    user.click("Истец");
    EXPECT_EQ(user.screenName(), "yskkar") << "a double click is needed";
    user.doubleClick("Истец");
    EXPECT_EQ(user.screenName(), "spistez");
    user.closeWindow();
    user.click("Состояние дела (1)");
    EXPECT_EQ(user.screenName(), "ysk1");
    user.closeWindow();
    // The index starts at 0, so asking for 3 needs four such buttons on the card.
    EXPECT_NO_THROW(user.widget("Отправить E-mail", 3)) << "the branch, the two parties and the executor";
    user.click("Выход");

    // Set before the card opens again: with neppa the mail buttons are gone altogether.
    desk.user.neppa = true;
    openCard(*claims);
    EXPECT_FALSE(user.sees("Отправить E-mail"));
}

TEST_F(ClaimCard, CountsFurtherNamesOneWayOnComingBackAndAnotherAfterAStep)
{
    desk.settings.loklok = true;
    // Two further plaintiffs for the first claim and one third party for the second, so each step
    // changes which captions bear a count.
    db.insert(dopistez.table, {{dopistez.nn, 101}, {dopistez.nam, "ИП Котов"}});
    db.insert(dopistez.table, {{dopistez.nn, 101}, {dopistez.nam, "ООО Вега"}});
    db.insert(doptreti.table, {{doptreti.nn, 102}, {doptreti.nam, "АО Сигма"}});
    openCard();
    // On opening, the plaintiffs' button shows the count alone. After a step it shows the words
    // with the count, and coming back from a screen returns it to the short form.
    EXPECT_TRUE(user.sees("(2)"));
    EXPECT_TRUE(user.sees("+ третьи лица"));
    user.click("Следующая запись");
    EXPECT_TRUE(user.sees("+ истцы")) << "after a step, with no plaintiffs beyond the first";
    EXPECT_TRUE(user.sees("+ ответчики"));
    EXPECT_TRUE(user.sees("+ третьи лица (1)"));
    user.click("Предыдущая запись");
    EXPECT_TRUE(user.sees("+ истцы (2)"));
    user.click("+ истцы (2)");
    ASSERT_EQ(user.screenName(), "yskdoppist");
    user.closeWindow();
    EXPECT_TRUE(user.sees("(2)")) << "back from a screen, the count alone";
}

TEST_F(ClaimCard, CountsTheJudgesOfTheInstanceRowShownWhateverTheSettings)
{
    openCard();
    // Read after the card has opened, since opening makes the appeal's row and gives it its key.
    const int appealKey = rowsOf(appeal(), 101)[0][yskapel.nn1];
    // One table holds the judges of claims and of instance rows, told apart by the key in nn. Both
    // kinds of key come from the same counter, so 101 and the appeal's key cannot meet.
    db.insert(yskdopsudia.table, {{yskdopsudia.nn, appealKey}, {yskdopsudia.nam, "Орлов"}});
    db.insert(yskdopsudia.table, {{yskdopsudia.nn, 101}, {yskdopsudia.nam, "Петрова"}});
    user.click("Апелляционная жалоба");
    EXPECT_TRUE(user.sees("+ судьи (1)"));
    user.doubleClick("Место рассмотрения апелляционной жалобы");
    EXPECT_EQ(user.screenName(), "spisk32");
    user.closeWindow();
    user.click("Общие сведения");
    EXPECT_TRUE(user.sees("+ судьи")) << "the claim's own are counted only when counts are on";
    user.doubleClick("Наименование суда");
    EXPECT_EQ(user.screenName(), "spisk3");
}

TEST_F(ClaimCard, CountsTheHearingsOfItsNumberOrOfItsCaseNumber)
{
    desk.settings.loklok = true;
    db.update(first, {{ysk::ndel, "А40-1/2025"}});
    // The first claim has two: one by its number 12, and one by its case number despite the spaces
    // and the small letter. The unnumbered hearing with no case number belongs to neither claim,
    // and the one for 14 is another claim's.
    for (const auto& [number, caseNumber] :
         std::vector<std::pair<int, QString>>{{12, ""}, {0, " а40-1/2025 "}, {0, ""}, {13, ""}, {14, "А40-9"}})
        db.insert(yskras::table, {{yskras::nomisk, number}, {yskras::ndel, caseNumber}});
    openCard();
    EXPECT_TRUE(user.sees("Слушания (2)"));
    user.click("Следующая запись");
    EXPECT_TRUE(user.sees("Слушания по делу (1)")) << "a claim without a case number has no hearing without one";
}

TEST_F(ClaimCard, TakesTheStateDutyFromItsPayments)
{
    // The 900 stored beforehand shows that the total of the payments replaces the figure and is
    // not added to it: 300 + 200 = 500.
    db.update(first, {{ysk::gosp, Money::fromRoubles(900)}});
    db.insert(gospo::table, {{gospo::nn, 101}, {gospo::summ, Money::fromRoubles(300)}});
    db.insert(gospo::table, {{gospo::nn, 101}, {gospo::summ, Money::fromRoubles(200)}});
    openCard();
    user.click("Оплаты госпошлины");
    user.closeWindow();
    EXPECT_EQ(claim()[ysk::gosp], Money::fromRoubles(500));
    EXPECT_FALSE(user.canUse("Выплаты по бухгалтерии")) << "until the claim is satisfied";
}

TEST_F(ClaimCard, MailsTheClaimWithItsPagesAndOfficeFiles)
{
    // Has to live until the message is checked, since the card sends to its port and the message
    // is read back from it.
    const SmtpServer smtp;
    db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
    desk.settings.smtpss = smtp.port();
    // The address is not in the claim: it is found through the plaintiff's name, which therefore
    // has to be the same in both.
    db.insert(spistez::table, {{spistez::istez, "ООО Альфа"}, {spistez::email, "alfa@example.org"}});
    db.update(first, {{ysk::istez, "ООО Альфа"}});
    plant(photos, "fotysk101a1.jpg", "scan");
    db.insert(yfot::table, {{yfot::nnn, 101}, {yfot::nfoto, 1}, {yfot::dop1, "fotysk101a1.jpg"}});
    // A page row with no file. It does not raise the count in the mail window's caption, which
    // stays at 1.
    db.insert(yfot::table, {{yfot::nnn, 101}, {yfot::nfoto, 2}});
    plant(FileStore(folder.path(), Folder::doks), "DOK101a1.txt", "estimate");
    db.insert(prdofisy::table, {{prdofisy::nnreg, 101}, {prdofisy::foto1, "DOK101a1.txt"}, {prdofisy::nam, "Смета"}});
    // Belongs to claim 102, to show that files are gathered for the one claim being mailed.
    db.insert(prdofisy::table, {{prdofisy::nnreg, 102}, {prdofisy::foto1, "DOK102a2.txt"}});

    openCard();
    // Index 1 is the plaintiff's button, the one after the branch's.
    user.click("Отправить E-mail", 1);
    ASSERT_EQ(user.screenName(), "vvsoobysk");
    EXPECT_EQ(user.text("Кому"), "alfa@example.org");
    user.click("Фото иска (1)");
    user.click("Файлы Office (1)");
    user.click("Отправить");
    user.answer("отправлено успешно");

    EXPECT_THAT(smtp.only().attachments.values(), UnorderedElementsAre("scan", "estimate"))
        << "a page without a file adds none, nor another claim's file";
    const Row message = db.first(soob::table);
    EXPECT_EQ(message[soob::kol2], 0) << "a claim has no enclosures";
    EXPECT_EQ(message[soob::kol3], 1);
}

TEST_F(ClaimCard, PrintsTheClaimWithItsInstancesWithoutNarrowingTheRows)
{
    desk.settings.oof = false;
    openCard();
    user.click("Апелляционная жалоба");
    // Changed just before printing, so the preview shows that the card prints the values now in
    // its instance rows and not the claim's older ones.
    user.fill("Результат рассмотрения апелляционной жалобы", "отменено");
    user.click("Печать карточки");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Карточка иска"), Mentions("отменено"), Not(Mentions("А-2"))));
    user.closeWindow();
    // Printing deals with one claim only, and the journal's selection must come out of it whole:
    // the next step still reaches А-2.
    user.click("Следующая запись");
    EXPECT_EQ(user.text("Номер иска"), "А-2");

    user.click("В Word");
    // A Word document is made without a preview, so that choice is locked.
    EXPECT_FALSE(user.canUse("Просмотр"));
    user.click("Печать карточки");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    // А-2 has no registration date, and its line keeps the dots with blanks between them.
    EXPECT_THAT(paragraphsOf(launcher.opened.last()),
                IsSupersetOf({"Карточка искового заявления", "Номер иска:  А-2", "По упрощенной системе: Нет",
                              "Регистрационный номер:  13", "Дата регистрации:   .  .    "}));
    EXPECT_EQ(claims->size(), 3);
}

TEST_F(ClaimCard, MakesTheClaimsDocumentFromTheTemplateItNames)
{
    desk.settings.oof = false;
    db.update(first, {{ysk::istez, "ООО Альфа"}, {ysk::summa, Money::fromRoubles(1500)}});
    openCard();
    user.click("Печать иска");
    user.expectNotice("ПОДОЖДИТЕ");
    // Only the end of the amount is looked for, so the check does not depend on how the thousands
    // are set apart.
    EXPECT_THAT(documentText(launcher.opened.last()),
                AllOf(Mentions("ИСКОВОЕ ЗАЯВЛЕНИЕ"), Mentions("Истец: ООО Альфа"), Mentions("500,00")));
    // A name with no template behind it can be entered and stored. It is reported only when the
    // claim is printed.
    user.fill("Шаблон иска", "нет такого");
    user.click("Печать иска");
    user.expectNotice("ПОДОЖДИТЕ");
    user.answer("нет такого");
    // A name with a path in it is refused on leaving the box, so the row keeps the former name.
    // The refused text stays in the box, which is why closing the window then asks a question.
    user.type("Шаблон иска", "../printysk");
    user.press(Qt::Key_Tab);
    user.answer("Недопустимое имя файла: «../printysk»");
    EXPECT_EQ(claim()[ysk::shab], "нет такого");
    user.closeWindow();
    user.answer("Закрыть окно без него?", "Да");
    // Such a name that another program stored is shown, and refused once the claim is printed.
    db.update(first, {{ysk::shab, "../printysk"}});
    openCard();
    EXPECT_EQ(user.text("Шаблон иска"), "../printysk");
    user.click("Печать иска");
    user.answer("не является именем шаблона");
}

// Runs the same three claims through the card of release 28, which has no stepping and keeps no
// rows for the instances.
class Release28ClaimCard : public ClaimCard {
protected:
    Release28ClaimCard() : ClaimCard(Release::V28) {}
};

TEST_F(Release28ClaimCard, EditsTheClaimsOwnInstanceFieldsAndShowsItsKey)
{
    openCard();
    EXPECT_EQ(user.text("Регистрационный номер"), "101");
    EXPECT_FALSE(user.sees("Следующая запись"));
    EXPECT_FALSE(user.sees("По упрощ. системе"));
    EXPECT_TRUE(user.sees("Производство по делу завершено"));
    user.click("Кассационная жалоба");
    user.fill("Кассационная жалоба", "в округ");
    EXPECT_FALSE(user.sees("вставить"));
    // The text goes into the claim's own field. No instance row is made, so the counter stays at
    // 103.
    user.click("Выход");
    EXPECT_EQ(claim()[ysk::kass], "в округ");
    EXPECT_EQ(db.count(from(yskkass.table)), 0);
    EXPECT_EQ(lastKey(), 103);
}

class ClaimCardLines : public WorkstationTest {};

TEST_F(ClaimCardLines, FollowTheLabelsAndTheFormsOfEachRelease)
{
    // The key 5 and the registration number 17 differ on purpose, since the releases print
    // different ones. The two sums differ only in their kopecks, 05 and 50, to catch a lost or
    // misplaced zero.
    const Values claim{{ysk::nn, 5},
                       {ysk::nndop, 17},
                       {ysk::nomeru, " А-9 "},
                       {ysk::upro, true},
                       {ysk::uprokod, "К1"},
                       {ysk::sumos, Money::fromKopecks(150005)},
                       {ysk::sumpen, Money::fromKopecks(150050)},
                       {ysk::datvslu, QDateTime(QDate(2025, 4, 1), QTime(9, 30))}};
    const Row row = db.row(ysk::table, db.insert(ysk::table, claim));

    const QStringList open = cardLines(row, office::Suite::Open, Release::V29).blocks.at(0);
    EXPECT_EQ(open.size(), 51);
    EXPECT_THAT(open.mid(0, 4), ElementsAre("Номер иска:  А-9", "По упрощенной системе:  Да",
                                            "Код по упрощенной системе:  К1", "Регистрационный номер:  17"));
    // The claim's sum prints as 0,00 although both parts are filled: the lines show what is stored
    // and add nothing up.
    EXPECT_THAT(open, IsSupersetOf({"Сумма основного долга: 1500,05", "Сумма пени: 1500,50", "Сумма иска: 0,00",
                                    "Дата и время слушания: 01.04.2025 09:30:00", "Производство завершено: Нет"}));
    EXPECT_EQ(cardLines(row, office::Suite::Open, Release::V29).storedAs, "yskkar.doc");

    const QStringList older = cardLines(row, office::Suite::Microsoft, Release::V28).blocks.at(0);
    // Release 28 has two lines fewer: the procedure and its code are missing, so the registration
    // line moves up to second place.
    EXPECT_EQ(older.size(), 49);
    EXPECT_EQ(older[1], "Регистрационный номер:  5");
    // The whole roubles are 0 here, so the minus sign has to come from the amount itself.
    EXPECT_EQ(cardAmount(Money::fromKopecks(-5)), "-0,05");
}

using ClaimCourtMail = WorkstationTest;

TEST_F(ClaimCourtMail, FindsTheCourtByItsWholeName)
{
    // Stored with a space at the end and looked for with one in front, so the first case passes
    // only if both names are trimmed.
    db.insert(dlspsud::table, {{dlspsud::nsud, 4}, {dlspsud::namsud, "АС Москвы "}, {dlspsud::email, "a@example.org"}});
    // Each case is a court's name with the address and number it should give. A different letter
    // case, a part of the name and an empty name find no court and give an empty address and 0.
    const std::pair<const char*, std::pair<QString, int>> cases[] = {
        {" АС Москвы", {"a@example.org", 4}},
        {"АС москвы", {"", 0}},
        {"АС", {"", 0}},
        {"", {"", 0}},
    };
    for (const auto& [name, expected] : cases) {
        const Row claim = db.row(ysk::table, db.insert(ysk::table, {{ysk::naimsud, name}}));
        const RecordMail mail = claimMail(db, claim, ClaimParty::Court);
        EXPECT_EQ(std::pair(mail.party.address, mail.party.dopnom), expected) << name;
        // Holds whether or not a court was found, so it does not come from the directory's row.
        EXPECT_EQ(mail.party.adresat, 527);
    }
}

} // namespace
} // namespace tarvel::claims
