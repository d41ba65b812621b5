/*
 * Checks the fine rules directly against the store, and the fine screens through a simulated user.
 * The rule tests insert their own rows and call markPaid or the sample generator. The screen tests
 * enter by shtrv or shtrvp and reach the card and the payments by clicking captions, so they
 * depend on the wording of the buttons. Results are read back from the shtr rows as well as from
 * the screen.
 */
#include "data/fines.h"
#include "fines/fines.h"
#include "fines/rules/record.h"
#include "sample/company.h"
#include "sample/fines.h"
#include "support/paper.h"
#include "support/printing.h"
#include "support/screen_test.h"

namespace tarvel::fines {
namespace {

using testing::ElementsAre;

using FineRules = WorkstationTest;

TEST_F(FineRules, IsPaidOnceItsPaymentsCoverTheAmount)
{
    // Each fine is 500 roubles. No payments sum to 0 and 200 falls short, 200 + 300 meets the
    // amount exactly, and an overpayment of 600 counts as paid too.
    const struct {
        std::vector<qint64> payments; // roubles
        bool paid;
    } cases[] = {{{}, false}, {{200}, false}, {{200, 300}, true}, {{600}, true}};
    for (int fine = 1; const auto& [payments, paid] : cases) {
        db.insert(shtr::table, {{shtr::nshtr, fine}, {shtr::summa, Money::fromRoubles(500)}});
        for (const qint64 roubles : payments)
            db.insert(shtrop::table, {{shtrop::nshtr, fine}, {shtrop::summa, Money::fromRoubles(roubles)}});
        markPaid(db, fine);
        // The number moves on here, after its last use, so each case has a fine of its own and
        // payments of one case never add to another's.
        EXPECT_EQ(db.first(rowsWith(shtr::nshtr, fine++))[shtr::opl], paid);
    }
}

TEST_F(FineRules, SampleFinesNameTheirAuthorityAndKindAsThePickersWriteThem)
{
    sample::Company company{.db = db, .today = clock.today(), .count = 12};
    company.authors = {{.key = "1", .name = "Орлова"}};
    sample::addFines(company);
    EXPECT_EQ(db.count(shtr::table), 12);
    for (const Row& fine : db.rows(from(shtr::table))) {
        // A fine stores the code and the name side by side, so both must be found in one directory
        // row.
        EXPECT_TRUE(db.exists(rowsWith(sporg::norg, fine[shtr::norg]).where(sporg::org == fine.text(shtr::org))));
        EXPECT_TRUE(db.exists(rowsWith(spvid::nvid, fine[shtr::nvid]).where(spvid::vid == fine.text(shtr::vid))));
    }
    // Twelve fines leave the counter at 12, and the next number given out must not repeat theirs.
    EXPECT_EQ(db.numbers().next(lastn40), 13);
}

class Fines : public ScreenTest {
protected:
    Row fine(int number) { return db.first(rowsWith(shtr::nshtr, number)); }
    void open()
    {
        user.run([this] { shtrv(desk, {.open = true}); });
    }
};

TEST_F(Fines, AreAddedCopiedAndDeletedFromTheJournal)
{
    open();
    user.click("Создать новый штраф");
    EXPECT_EQ(user.screenName(), "vvodshtr");
    user.doubleClick("Кем наложен");
    ASSERT_EQ(user.screenName(), "sporg");
    // The directory is ordered by name, so row 1 is «Трудовая инспекция» with the code 2, which
    // the copy must carry as well.
    user.clickCell(1, "Орган");
    user.click("Ввод");
    user.fill("Сумма", "1500");
    user.click("Выход");
    user.click("Скопировать штраф");
    EXPECT_EQ(user.text("№ штрафа"), "2");
    user.click("Выход");
    EXPECT_EQ(user.column("№"), (QStringList{"1", "2"}));
    EXPECT_EQ(fine(2).text(shtr::org) + fine(2).text(shtr::norg), "Трудовая инспекция2");
    EXPECT_EQ(fine(2)[shtr::summa], Money::fromRoubles(1500));
    user.clickCell(0, "№");
    user.click("Удалить выделенный штраф");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(user.column("№"), QStringList{"2"});
    EXPECT_THAT(eventLog(), ElementsAre("Штрафы", "журнал штрафов", "удаление штрафа № 1"));
}

TEST_F(Fines, PaymentsAreNumberedWithinTheirFineAndMarkItPaid)
{
    db.insert(shtr::table, {{shtr::nshtr, 1}, {shtr::org, "Инспекция"}, {shtr::summa, Money::fromRoubles(500)}});
    open();
    user.click("Карточка");
    user.click("Оплата");
    user.click("Добавить пункт");
    user.typeCell(0, "Сумма", "300");
    user.click("Добавить пункт");
    EXPECT_EQ(user.column("№"), (QStringList{"1", "2"}));
    // 300 of 500 roubles leave the fine unpaid; the 200 typed next bring the sum to 500 and turn
    // the mark.
    EXPECT_FALSE(fine(1)[shtr::opl]);
    user.typeCell(1, "Сумма", "200");
    EXPECT_TRUE(fine(1)[shtr::opl]);
}

TEST_F(Fines, TheReadOnlyFormChangesNothingAndTheCardPrintsItsFine)
{
    db.insert(shtr::table, {{shtr::nshtr, 7}, {shtr::org, "Налоговая инспекция"}, {shtr::vid, "Неуплата налога"}});
    user.run([this] { shtrvp(desk); });
    EXPECT_FALSE(user.sees("Создать новый штраф") || user.sees("Удалить выделенный штраф"));
    user.click("Карточка");
    EXPECT_EQ(user.screenName(), "vvodshtrp");
    EXPECT_FALSE(user.canUse("Сумма"));
    user.click("Печать");
    EXPECT_THAT(previewedText(user), testing::AllOf(Mentions("Карточка штрафа"), Mentions("Налоговая инспекция"),
                                                    Mentions("Неуплата налога")));
}

} // namespace
} // namespace tarvel::fines
