/*
 * Exercises a dismissal at two levels: through the vvspso dialog, with its offered dates, refusals
 * and log entries, and through the functions proposedDismissal, dismiss and vacancyOf called
 * directly. DismissalOf prepares one employee and a selection standing on him; open() hands that
 * selection to the dialog, and stored() reads the row back from the database, so the checks see
 * what was saved and not what is on the screen. The typed suite repeats the date rules on both
 * releases. Refused or abandoned dismissals are checked for leaving the employee's row as it was.
 */
#include "data/hr.h"
#include "data/hr_lists.h"
#include "data/hr_orders.h"
#include "employees/dismissal.h"
#include "employees/rules/dismissal.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

// The sums agree with one another: 10 and 5 per cent of 60 000 are the 6 000 and 3 000 given here.
// The blank at the end of "Бухгалтерия " matters, since the vacancy and the log are expected to
// show the name without it.
const Values post{{sotr::spod, "Бухгалтерия "},
                  {sotr::doltru, "Бухгалтер"},
                  {sotr::okl, Money::fromRoubles(60'000)},
                  {sotr::nadpro, 10.0},
                  {sotr::nadrub, Money::fromRoubles(6'000)},
                  {sotr::nadpro1, 5.0},
                  {sotr::nadrub1, Money::fromRoubles(3'000)},
                  {sotr::nadrub2, Money::fromRoubles(1'000)},
                  {sotr::ktu, 1.2}};

// The base decides the release; as it depends on the template parameter, its members have to be
// reached through `this->`.
template <class Base>
class DismissalOf : public Base {
protected:
    DismissalOf()
    {
        this->desk.settings.upravl = "1";
        this->desk.settings.basaooo1 = "Головной офис";
        employee = this->db.insert(sotr::table, Values{{sotr::nfam, 8},
                                                       {sotr::nfil, "1"},
                                                       {sotr::family, "Соколов"},
                                                       {sotr::name, "Илья"},
                                                       {sotr::name1, "Павлович"},
                                                       {sotr::npruvol, "17-к"}}
                                                    + post);
        // `rows` is a member, so it was built before this body inserted the employee; it is
        // refreshed before being moved to him.
        rows.refresh();
        rows.moveToRow(employee);
    }

    void open()
    {
        this->user.run([this] { vvspso(this->desk, rows); });
    }

    // Fetched anew at each call, so a Row taken earlier does not follow later changes.
    Row stored() const { return this->db.row(sotr::table, employee); }
    Query vacancies() const { return from(sotr::table).where(sotr::vacancies("1")); }

    RowId employee = 0;
    Selection rows{this->db, from(sotr::table), Access::editableIf(true)};
};

using DismissalDialog = DismissalOf<ScreenTest>;

// Takes the dialog through three endings in turn: closed by its window, refused for an empty
// field, and carried out. They share one employee, so the first two must leave him untouched for
// the third to mean anything.
TEST_F(DismissalDialog, ProposesTodayAndStoresNothingUntilDismissed)
{
    open();
    EXPECT_EQ(user.title(), "Увольнение сотрудника");
    EXPECT_EQ(user.text("Дата увольнения"), "14.03.2025");
    EXPECT_EQ(user.text("Дата приказа на увольн."), "14.03.2025");
    EXPECT_EQ(user.text("№ приказа на увольнение"), "17-к");
    EXPECT_TRUE(user.isChecked("Создать вакансию"));
    user.fill("Основание увольнения", "по собственному желанию");
    user.closeWindow();
    EXPECT_TRUE(stored()[sotr::duvol].isEmpty());
    EXPECT_TRUE(stored()[sotr::osuvol].isEmpty());
    // The number was in the row from the start and is only shown by the dialog, so closing must
    // not clear it.
    EXPECT_EQ(stored()[sotr::npruvol], "17-к");
    EXPECT_FALSE(db.exists(vacancies()));

    open();
    // A lone blank counts as not filled in.
    user.fill("№ приказа на увольнение", " ");
    user.fill("Основание увольнения", "по собственному желанию");
    user.click("Уволить");
    user.expectNotice("Заполните ВСЕ поля!");
    ASSERT_EQ(user.screenName(), "vvspso");
    EXPECT_TRUE(stored()[sotr::duvol].isEmpty());

    user.fill("Дата увольнения", "20.03.2025");
    // The blanks around the number are expected to be gone from the stored value.
    user.fill("№ приказа на увольнение", " 21-к ");
    user.fill("Дата приказа на увольн.", "");
    user.click("Уволить");
    const Row dismissed = stored();
    EXPECT_EQ(dismissed[sotr::duvol], Date(2025, 3, 20));
    EXPECT_EQ(dismissed[sotr::osuvol], "по собственному желанию");
    EXPECT_EQ(dismissed[sotr::npruvol], "21-к");
    EXPECT_TRUE(dismissed[sotr::dapruv].isEmpty()) << "the order's date is not required";
    EXPECT_TRUE(dismissed[sotr::kluvol]);
    EXPECT_EQ(db.count(vacancies()), 1);
    // ElementsAre is strict on order and number: the vacancy is logged before the dismissal, and
    // the two attempts that came to nothing left no entry.
    EXPECT_THAT(eventLog(), testing::ElementsAre("создание вакансии Бухгалтер в подразделении Бухгалтерия в базе "
                                                 "Головной офис",
                                                 "увольнение сотрудника Соколов И.П. в базе Головной офис"));
}

TEST_F(DismissalDialog, MakesNoVacancyWhenAskedNotTo)
{
    open();
    user.doubleClick("Основание увольнения");
    ASSERT_EQ(user.screenName(), "spovl");
    // Whatever ground the list stands on is remembered, so the test does not rely on the list's
    // contents.
    const QString ground = user.current("Основание увольнения");
    user.click("Ввод");
    EXPECT_EQ(user.text("Основание увольнения"), ground);
    EXPECT_TRUE(stored()[sotr::osuvol].isEmpty()) << "a picked ground waits for the dismissal too";
    // The box starts ticked, so one click clears it.
    user.click("Создать вакансию");
    user.click("Уволить");
    EXPECT_EQ(stored()[sotr::osuvol], ground);
    EXPECT_FALSE(db.exists(vacancies()));
    EXPECT_THAT(eventLog(), testing::ElementsAre("увольнение сотрудника Соколов И.П. в базе Головной офис"));
}

/// A dismissal typed in the dialog of an employee hired on `hired`, and what "Уволить" says; empty where it goes
/// through.
struct HireCase {
    const char* what;
    Date hired;
    // The later of today, 14.03.2025, and the hire date; both date boxes are expected to open with
    // it.
    QString offered;
    QString duvol; // typed over the offered date, where given
    QString dapruv;
    QString refusal;
};

// The test gives the employee a sick leave of 3 to 10 March 2025 that holds for all the cases, but
// only 09.03 falls before its end. A dismissal on the hire day itself, 22.03, is taken. In the
// last case the dismissal date stays as offered and the order's date alone, 21.03, is refused.
const HireCase hireCases[] = {
    {"hired earlier", Date(2024, 2, 1), "14.03.2025", {}, {}, {}},
    {"hired ahead, dismissed on the hire day", Date(2025, 3, 22), "22.03.2025", {}, {}, {}},
    {"hired ahead, dismissed after it", Date(2025, 3, 22), "22.03.2025", "30.03.2025", "25.03.2025", {}},
    {"dismissed before the hire",
     Date(2025, 3, 22),
     "22.03.2025",
     "14.03.2025",
     {},
     "Дата увольнения 14.03.2025 раньше даты приёма 22.03.2025."},
    {"dismissed before a sick leave ends",
     Date(2024, 2, 1),
     "14.03.2025",
     "09.03.2025",
     {},
     "Дата увольнения 09.03.2025 раньше даты 10.03.2025 в списке «Больнич. листы»."},
    {"ordered before the hire",
     Date(2025, 3, 22),
     "22.03.2025",
     {},
     "21.03.2025",
     "Дата приказа на увольнение 21.03.2025 раньше даты приёма 22.03.2025."},
};

template <class Base>
class DismissalAndHire : public DismissalOf<Base> {};

using BothReleases = testing::Types<ScreenTest, Release28ScreenTest>;
TYPED_TEST_SUITE(DismissalAndHire, BothReleases);

TYPED_TEST(DismissalAndHire, OffersTheLaterOfTodayAndTheHireAndRefusesADismissalBeforeItStoringNothing)
{
    auto& db = this->db;
    auto& user = this->user;
    this->desk.settings.avtoprik = true;
    this->desk.settings.basaooo = 1;
    // The counter starts at 7; together with avtoprik it lets the test see whether a number was
    // used up.
    db.updateAll(from(chbas::table).where(chbas::nn == 1), {{chbas::nompri, 7}, {chbas::prefpri1, "К-"}});
    const int number = this->stored()[sotr::nfam];
    db.insert(bol::table, {{bol::detail.nn, number}, {bol::dat1, Date(2025, 3, 3)}, {bol::dat2, Date(2025, 3, 10)}});
    for (const HireCase& dismissal : hireCases) {
        SCOPED_TRACE(dismissal.what);
        // The cases share one row, so what an earlier dismissal stored is wiped before the next.
        db.update(this->employee, {{sotr::dattru, dismissal.hired},
                                   {sotr::duvol, Date()},
                                   {sotr::dapruv, Date()},
                                   {sotr::osuvol, ""},
                                   {sotr::kluvol, false}});
        // Both are read anew for each case, because a dismissal that goes through raises them by
        // one.
        const int orders = db.count(from(prikj::table));
        const int next = db.first(from(chbas::table))[chbas::nompri];
        // The row was changed directly in the database, behind the selection's back.
        this->rows.refresh();
        this->open();
        EXPECT_EQ(user.text("Дата увольнения"), dismissal.offered);
        EXPECT_EQ(user.text("Дата приказа на увольн."), dismissal.offered);
        if (!dismissal.duvol.isEmpty())
            user.fill("Дата увольнения", dismissal.duvol);
        if (!dismissal.dapruv.isEmpty())
            user.fill("Дата приказа на увольн.", dismissal.dapruv);
        user.fill("Основание увольнения", "по соглашению сторон");
        user.click("Уволить");
        if (dismissal.refusal.isEmpty()) {
            EXPECT_GE(this->stored()[sotr::duvol], dismissal.hired);
            EXPECT_EQ(db.count(from(prikj::table)), orders + 1);
            EXPECT_EQ(db.first(from(chbas::table))[chbas::nompri], next + 1);
            continue;
        }
        user.answer(dismissal.refusal);
        EXPECT_EQ(user.screenName(), "vvspso") << "the dialog stays for the dates to be mended";
        user.closeWindow();
        // Read after the window is closed, so this also covers anything that closing might have
        // stored.
        const Row stored = this->stored();
        EXPECT_TRUE(stored[sotr::duvol].isEmpty());
        EXPECT_TRUE(stored[sotr::osuvol].isEmpty());
        EXPECT_FALSE(stored[sotr::kluvol]);
        EXPECT_EQ(db.count(from(prikj::table)), orders) << "no order registered";
        EXPECT_EQ(db.first(from(chbas::table))[chbas::nompri], next) << "no number issued";
    }
}

// No dialog here: the rules are called directly with a workstation.
class DismissalRules : public WorkstationTest {};

TEST_F(DismissalRules, TheVacancyKeepsThePostAndItsPay)
{
    ws.settings.upravl = "3";
    ws.user.usid = "КАДРЫ";
    const Row employee = db.row(sotr::table, db.insert(sotr::table, Values{{sotr::nfam, 4}} + post));
    // vacancyOf only gives the values; the test inserts them itself to read them back as a row.
    const Row vacancy = db.row(sotr::table, db.insert(sotr::table, vacancyOf(ws, employee)));
    EXPECT_TRUE(vacancy[sotr::his]);
    EXPECT_EQ(vacancy[sotr::nfam], 0);
    // The employee was inserted without nfil, so the "3" comes from the workstation's upravl
    // setting.
    EXPECT_EQ(vacancy[sotr::nfil], "3");
    EXPECT_EQ(vacancy[sotr::user1], "КАДРЫ");
    EXPECT_EQ(vacancy[sotr::spod], "Бухгалтерия");
    EXPECT_EQ(vacancy[sotr::nadpro1], 5.0);
    EXPECT_EQ(vacancy[sotr::ktu], 1.2);
    // 60 000 + 6 000 + 3 000 + 1 000; the ktu of 1.2 is carried over but does not multiply the
    // total.
    EXPECT_EQ(vacancy[sotr::itogo], Money::fromRoubles(70'000));

    // Same database and clock, so the release is the difference that counts.
    Workstation ws28{db, Release::V28, clock, launcher};
    const Row older = db.row(sotr::table, db.insert(sotr::table, vacancyOf(ws28, employee)));
    EXPECT_EQ(older[sotr::nadpro1], 0.0);
    // 60 000 + 6 000: neither nadrub1 nor nadrub2 enters the total on V28.
    EXPECT_EQ(older[sotr::itogo], Money::fromRoubles(66'000));
}

TEST_F(DismissalRules, RegistersTheOrderUnderTheNumberStillFreeAndNotesTheContract)
{
    ws.settings.avtoprik = true;
    ws.settings.basaooo = 1;
    ws.settings.basaooo1 = "Головной офис";
    db.updateAll(from(chbas::table).where(chbas::nn == 1), {{chbas::nompri, 7}, {chbas::prefpri1, "К-"}});
    const Values person{{sotr::family, "Соколов"},
                        {sotr::name, "Илья"},
                        {sotr::name1, "Павлович"},
                        {sotr::dztk, Date(2024, 1, 9)},
                        {sotr::ndtru, "12"}};
    const RowId employee = db.insert(sotr::table, Values{{sotr::nfam, 8}, {sotr::nfil, "1"}} + person);
    // The contract repeats the employee's nfil, contract date, number and full name, so that the
    // dismissal can find it.
    const RowId contract = db.insert(trudog::table, {{trudog::nfill, "1"},
                                                     {trudog::datt, Date(2024, 1, 9)},
                                                     {trudog::nom, "12"},
                                                     {trudog::nakogo, "Соколов Илья Павлович"},
                                                     {trudog::prim, "Срок договора 31.12.2025"}});

    Dismissal dismissal = proposedDismissal(ws, db.row(sotr::table, employee));
    // Prefix "К-" and the counter's 7; proposing does not reserve the number.
    EXPECT_EQ(dismissal.npruvol, "К-7");
    EXPECT_EQ(dismissal.duvol, ws.today());
    dismissal.osuvol = "по собственному желанию";
    // Another workstation has registered К-7 meanwhile.
    db.insert(prikj::table, {{prikj::nfill, "1"}, {prikj::nom, "К-7"}});
    // The counter moves on as well, as it would after the other registration.
    db.updateAll(from(chbas::table), {{chbas::nompri, 8}});
    // The proposal still holds К-7, so the returned number, and not the proposed one, is what the
    // order and the employee's row must carry.
    EXPECT_EQ(dismiss(ws, employee, dismissal, {}), "К-8");

    EXPECT_EQ(db.row(sotr::table, employee)[sotr::npruvol], "К-8");
    EXPECT_EQ(db.first(from(chbas::table))[chbas::nompri], 9);
    const Row order = db.last(from(prikj::table));
    EXPECT_EQ(order[prikj::nom], "К-8");
    EXPECT_EQ(order[prikj::namprik], "Приказ об увольнении работника (Т-8)");
    EXPECT_EQ(order[prikj::nakogo], "Соколов И.П., ");
    EXPECT_EQ(order[prikj::datt], ws.today());
    // The note is added after a comma, and the text already there is kept.
    EXPECT_EQ(db.row(trudog::table, contract)[trudog::prim], "Срок договора 31.12.2025, уволен 14.03.2025");
}

} // namespace
} // namespace tarvel::employees
