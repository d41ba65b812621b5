/*
 * Checks the counters shown on settings screens against the numbers already given from them. A
 * table of cases names, for each counter, how to draw a number, which screen and box show it, and
 * the exact texts and values expected after three numbers. Both parameterized tests switch
 * numbering on, draw three numbers and only then open the screen, since the expected values hold
 * for that state alone. One test follows the counter through refusal, acceptance and an outside
 * write; the other follows a refused value through the ways of closing the screen.
 */
#include "app/numbered_records.h"
#include "app/settings_screens.h"
#include "assignments/journal.h"
#include "contracts/contracts.h"
#include "data/settings.h"
#include "support/screen_test.h"

#include <QProcess>
#include <set>

namespace tarvel {
namespace {

/// A counter that a settings screen shows, and the register whose numbers it gives.
struct CounterCase {
    // Goes into the test's name with its letters only, so two cases must differ in letters, not
    // just in spaces or digits.
    const char* name;
    /// Numbering on, the counter before its first number.
    std::function<void(Store&)> switchOn;
    // Draws a number and returns its full text, prefix or suffix included, so that results can be
    // compared with nextAfterSetBack.
    std::function<QString(Workstation&)> numberOne;
    // A plain function pointer, so the lambdas given here can't capture anything.
    int (*stored)(const Store&);

    void (*screen)(Desk&);
    // Not always unique on the screen: three boxes share "последний номер", and nth tells them
    // apart.
    QString caption;
    int nth = 0; // among the boxes of that caption
    int unlockedBy = -1; // the "Изменить" button that unlocks it, if locked
    // A value too low to accept. With 1, 2 and 3 given, "2" in a box of the last number would
    // bring 3 again.
    QString below; // after three numbers given
    QString refusal;
    // The lowest value accepted, and also what the counter itself holds after three numbers: 3
    // where it keeps the last number, 4 where it keeps the next one.
    QString least;

    QString setBack; // plain SQL, as another tool may write
    QString nextAfterSetBack;

    // Clicked to take the focus off the counter's box, which is what brings the refusal.
    QString another; // a box of the same screen
};

// The row with nn 1 is made first if absent, because an update that matches no row would leave
// numbering unset.
void setBranch(Store& db, const Values& values)
{
    if (!db.exists(rowsWith(chbas::nn, 1)))
        db.insert(chbas::table, {{chbas::nn, 1}});
    db.updateAll(rowsWith(chbas::nn, 1), values);
    db.updateFirst({{nast::avtopri, true}}); // which the settings screen shows, and writes back
}

// Builds a case for a counter that keeps its last number. With text "ВХ-", three draws give ВХ-1
// to ВХ-3 and leave 3 stored; set back to 1, the counter would come to ВХ-2 and ВХ-3, both held,
// so ВХ-4 is expected.
CounterCase correspondenceCase(const char* name, correspondence::Kind kind, const Field<QString>& prefix,
                               int (*stored)(const Store&), int nth, const QString& text, const QString& kindName,
                               const QString& column, const QString& kindTitle)
{
    // The prefix field is captured by reference and used only when a test runs, so the argument
    // must outlive this call; a temporary would dangle. The text is copied.
    return {.name = name,
            .switchOn = [&prefix, text](Store& db) { db.updateFirst({{rekv::vkl, true}, {prefix, text}}); },
            .numberOne = [kind](Workstation& ws) { return numbered::document(ws, kind); },
            .stored = stored,
            .screen = app::avtozz,
            .caption = "последний номер",
            .nth = nth,
            .below = "2",
            .refusal = "Последний номер " + kindName + " не может быть меньше 3: номер " + text + "3 уже выдан.",
            .least = "3",
            .setBack = "UPDATE rekv SET " + column + " = 1",
            .nextAfterSetBack = text + "4",
            .another = kindTitle + ": префикс"};
}

// Entries differ in what the counter keeps. HR orders and labour contracts keep the next number:
// starting at 1, three draws leave 4, so 3 is refused and 4 accepted. The others keep the last
// one, so 3 is accepted. Where nothing needs switching on, an empty lambda still stands, as
// calling an unset std::function throws.
const CounterCase counters[] = {
    correspondenceCase(
        "incoming", correspondence::Kind::Incoming, rekv::pre1,
        [](const Store& db) { return int(db.first(rekv::table)[rekv::pn1]); }, 0, "ВХ-", "входящих", "pn1", "Входящие"),
    correspondenceCase(
        "outgoing", correspondence::Kind::Outgoing, rekv::pre2,
        [](const Store& db) { return int(db.first(rekv::table)[rekv::pn2]); }, 1, "ИС-", "исходящих", "pn2",
        "Исходящие"),
    correspondenceCase(
        "internal", correspondence::Kind::Internal, rekv::pre3,
        [](const Store& db) { return int(db.first(rekv::table)[rekv::pn3]); }, 2, "ВН-", "внутренних", "pn3",
        "Внутренние"),
    {.name = "HR orders",
     .switchOn = [](Store& db) { setBranch(db, {{chbas::nompri, 1}, {chbas::prefpri2, "-к"}}); },
     .numberOne = numbered::hrOrder,
     .stored = [](const Store& db) { return int(db.first(chbas::table)[chbas::nompri]); },
     .screen = app::avtozz,
     .caption = "следующий номер приказа",
     .below = "3",
     .refusal = "Следующий номер приказа не может быть меньше 4: номер 3-к уже выдан.",
     .least = "4",
     .setBack = "UPDATE chbas SET nompri = 2",
     .nextAfterSetBack = "4-к",
     .another = "Приказы: префикс"},
    {.name = "labour contracts",
     .switchOn = [](Store& db) { setBranch(db, {{chbas::nomdog, 1}, {chbas::prefdog1, "ТД-"}}); },
     .numberOne = numbered::labourContract,
     .stored = [](const Store& db) { return int(db.first(chbas::table)[chbas::nomdog]); },
     .screen = app::avtozz,
     .caption = "следующий номер договора",
     .below = "2",
     .refusal = "Следующий номер договора не может быть меньше 4: номер ТД-3 уже выдан.",
     .least = "4",
     .setBack = "UPDATE chbas SET nomdog = 1",
     .nextAfterSetBack = "ТД-4",
     .another = "Трудовые договоры: префикс"},
    {.name = "personnel numbers",
     .switchOn = [](Store& db) { setBranch(db, {{chbas::tabn, true}}); },
     .numberOne = numbered::personnelNumber,
     .stored = [](const Store& db) { return int(db.first(chbas::table)[chbas::tabno]); },
     .screen = app::avtozz,
     .caption = "последний табельный номер",
     .below = "2",
     .refusal = "Последний табельный номер не может быть меньше 3: номер 3 уже выдан.",
     .least = "3",
     .setBack = "UPDATE chbas SET tabno = 0",
     .nextAfterSetBack = "4",
     .another = "Приказы: префикс"},
    {.name = "contracts' registration",
     .switchOn = [](Store& db) { db.updateFirst({{prover::klz, true}, {prover::vid, 0}, {prover::prev, "Д-"}}); },
     .numberOne = numbered::contract,
     .stored = [](const Store& db) { return int(db.first(lnom.table)[lnom.pn]); },
     .screen = contracts::dognom,
     .caption = "Значение счетчика регистратора договора",
     .unlockedBy = 1,
     .below = "1",
     .refusal = "Значение счетчика регистратора договора не может быть меньше 3: номер Д-3 уже выдан.",
     .least = "3",
     .setBack = "UPDATE lnom SET pn = 0",
     .nextAfterSetBack = "Д-4",
     .another = "Значение счетчика регистратора по преддоговорной работе"},
    {.name = "pre-contract numbers",
     .switchOn = [](Store&) {},
     .numberOne = numbered::draftContract,
     .stored = [](const Store& db) { return int(db.first(lastn8.table)[lastn8.pn]); },
     .screen = contracts::dognom,
     .caption = "Значение счетчика регистратора по преддоговорной работе",
     .unlockedBy = 0,
     .below = "2",
     .refusal = "Значение счетчика регистратора по преддоговорной работе не может быть меньше 3: номер 3 уже выдан.",
     .least = "3",
     .setBack = "UPDATE lastn8 SET pn = 0",
     .nextAfterSetBack = "4",
     .another = "Значение счетчика регистратора договора"},
    {.name = "legal department's outgoing",
     .switchOn = [](Store&) {},
     .numberOne = numbered::legalOutgoing,
     .stored = [](const Store& db) { return int(db.first(lastn1.table)[lastn1.pn]); },
     .screen = assignments::regish,
     .caption = "Номер последнего документа",
     .unlockedBy = 0,
     .below = "2",
     .refusal = "Номер последнего документа не может быть меньше 3: номер 3 уже выдан.",
     .least = "3",
     .setBack = "UPDATE lastn1 SET pn = 0",
     .nextAfterSetBack = "4",
     .another = "Год"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CounterCase; without it a failure would print the struct's raw bytes.
void PrintTo(const CounterCase& counter, std::ostream* out)
{
    *out << counter.name;
}

/// A way out of the screen that shows a counter.
struct WayOut {
    const char* way;
    std::function<void(Driver&)> leave;
};

/// Those that the screen has: a journal closes by its button only, and a list of counters has no button.
std::vector<WayOut> waysOut(const CounterCase& counter)
{
    // The screen's function pointer decides: assignments::regish gets one way, contracts::dognom
    // two, app::avtozz all three.
    std::vector<WayOut> ways;
    if (counter.screen != assignments::regish)
        ways.push_back({"Esc", [](Driver& user) { user.press(Qt::Key_Escape); }});
    if (counter.screen != contracts::dognom)
        ways.push_back({"its way out", [](Driver& user) { user.click("Выход"); }});
    if (counter.screen != assignments::regish)
        ways.push_back({"the close box", [](Driver& user) { user.closeWindow(); }});
    return ways;
}

class CounterBoxes : public ScreenTest, public testing::WithParamInterface<CounterCase> {
protected:
    CounterBoxes()
    {
        desk.settings.basaooo = 1;
        desk.settings.avtoprik = true;
        desk.user.svrsv = true;
    }

    // A locked box has to be unlocked anew at each opening, before anything is typed into it.
    void open(const CounterCase& counter)
    {
        user.run([&] { attempt([&] { counter.screen(desk); }); });
        if (counter.unlockedBy >= 0)
            user.click("Изменить", counter.unlockedBy);
    }

    // Saving comes before closing, so the accepted value is stored by the time the test reads the
    // counter again.
    void leave(const CounterCase& counter)
    {
        if (counter.unlockedBy >= 0)
            user.click("Сохранить"); // the one box unlocked
        if (counter.screen == contracts::dognom)
            user.closeWindow();
        else
            user.click("Выход");
    }
};

// The box refuses a value that would give a number again, and a counter set back all the same, as another program
// may, passes over the numbers held.
TEST_P(CounterBoxes, NoCounterGivesANumberTwice)
{
    const CounterCase& counter = GetParam();
    counter.switchOn(db);
    std::vector<QString> given;
    // Three numbers bring the counter to the state for which below, refusal and least are written.
    for (int number = 0; number < 3; ++number)
        given.push_back(counter.numberOne(desk));

    open(counter);
    user.fill(counter.caption, counter.below, counter.nth);
    user.answer(counter.refusal);
    EXPECT_EQ(counter.stored(db), counter.least.toInt()) << "left as the numbers left it";
    // The boundary itself must pass: least equals what the counter holds, so nothing is given
    // twice by accepting it.
    user.fill(counter.caption, counter.least, counter.nth);
    leave(counter);
    EXPECT_EQ(counter.stored(db), counter.least.toInt());

    // Needs the sqlite3 command on the path. A failed start or a non-zero exit stops the test
    // here, since the checks below mean nothing unless the counter was really set back.
    ASSERT_EQ(QProcess::execute("sqlite3", {db.path(), counter.setBack}), 0);
    given.push_back(counter.numberOne(desk));
    EXPECT_EQ(given.back(), counter.nextAfterSetBack);
    // A second draw shows that the counter moved on past the held numbers: had it given 4 without
    // advancing, 4 would come again.
    given.push_back(counter.numberOne(desk));
    // The set drops duplicates, so its size falls below five if any number came twice.
    EXPECT_EQ(std::set(given.begin(), given.end()).size(), given.size())
        << QStringList(given.begin(), given.end()).join(' ').toStdString();
}

// The refusal that leaving the box brings is the only one, or the way out taken at once says it in its question: every
// way out of the screen then asks the one question, and given up, the value goes and the counter keeps what it held.
TEST_P(CounterBoxes, ARefusedValueIsToldOnceAndEveryWayOutAsksOnce)
{
    const CounterCase& counter = GetParam();
    counter.switchOn(db);
    for (int number = 0; number < 3; ++number)
        counter.numberOne(desk);
    // Each pairing opens the screen afresh: six openings for a screen with three ways out. The
    // counter needs no resetting between them, because the refused value is never stored.
    for (const bool leftFirst : {true, false}) {
        for (const WayOut& way : waysOut(counter)) {
            SCOPED_TRACE(std::string(way.way) + (leftFirst ? ", the box left first" : ", at once"));
            open(counter);
            const QString screen = user.screenName();
            // Typing alone leaves the box unfinished, so the refusal waits for the click on
            // another box or for the way out.
            user.type(counter.caption, counter.below, counter.nth);
            if (leftFirst) {
                user.click(counter.another);
                user.answer(counter.refusal);
                EXPECT_TRUE(user.widget(counter.caption, counter.nth).property("refused").toBool());
            }
            // "Нет" has to come first: it keeps the screen open for the second try, while "Да"
            // closes it.
            for (const QString answer : {"Нет", "Да"}) {
                way.leave(user); // a second message would fail the next step
                // The reason is looked for only in the first question of a way out taken at once.
                // With the box left first it was told already, and by the second question it has
                // been told too.
                if (!leftFirst && answer == "Нет")
                    user.runOver(counter.refusal, [] {}); // the question says why
                user.answer("Введённое значение не сохранено. Закрыть окно без него?", answer);
                EXPECT_EQ(counter.stored(db), counter.least.toInt());
                if (answer == "Нет") {
                    EXPECT_EQ(user.screenName(), screen);
                    // Staying keeps the typed value in the box for correction, though the counter
                    // still holds the old one.
                    EXPECT_EQ(user.text(counter.caption, counter.nth), counter.below);
                }
            }
            EXPECT_NE(user.screenName(), screen);
        }
    }
}

// Test names may hold only letters, digits and underscores, so the rest is stripped: "contracts'
// registration" becomes "contractsregistration".
INSTANTIATE_TEST_SUITE_P(EveryCounter, CounterBoxes, testing::ValuesIn(counters),
                         [](const testing::TestParamInfo<CounterCase>& info) {
                             QString name = QString(info.param.name);
                             name.remove(QRegularExpression("[^A-Za-z]"));
                             return name.toStdString();
                         });

} // namespace
} // namespace tarvel
