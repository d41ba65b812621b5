// The walk signs in to the whole program as each kind of user, opens every menu item and uses every control of
// every screen that it reaches, typing into each box of a figure or a date first after each way of coming into it. A
// new register joins it by being in a menu and in the sample data. Each journal that it opens then shows that all its
// orders read an index alone, and that each of its headers puts the rows in that column's own order.
// WALK_TRACE=1 prints each move before it is made, and what a move tried under a held file brings. WALK_ONLY=PART
// walks only the menu items that PART names a part of, or whose pad it names. WALK_DOCUMENTS=FOLDER keeps there each
// document that opens, and the first page of each preview. WALK_SHOTS=FOLDER saves a picture of each screen the first
// time that it shows, at the walk's size, at 800 × 600 and at 1366 × 768, to look at by eye.

#include "app/accounts.h"
#include "app/data_folder.h"
#include "app/program.h"
#include "data/hr_record.h"
#include "data/settings.h"
#include "data/users.h"
#include "platform/office_programs.h"
#include "sample/sample.h"
#include "screens/card.h"
#include "store/waiting.h"
#include "support/other_workstation.h"
#include "support/workstation_test.h"
#include "walk/entering.h"
#include "walk/figures_kept.h"
#include "walk/held.h"
#include "walk/inspection.h"
#include "walk/names_kept.h"
#include "walk/orders.h"
#include "walk/pending.h"
#include "walk/periods.h"
#include "walk/ranges.h"
#include "walk/records.h"
#include "walk/totals.h"
#include "walk/walker.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>

#include <span>

namespace tarvel::walk {
namespace {

using testing::IsEmpty;

struct Person {
    const char* kind;
    const char* level;
    const char* executorCode = "1";
    bool isForbiddenToChange = false;
    bool seesOwnOnly = false;

    bool changesNothing() const { return isForbiddenToChange || level == QString("1"); }
};

// The executor's own journal chooses assignments by executor code, whatever their access lists say. So those who
// are restricted to own records have code 1, which leads to the journals that the visibility rule holds for.
constexpr Person people[] = {
    {.kind = "Administrator", .level = "3"},
    {.kind = "Clerk", .level = "2"},
    {.kind = "Executor", .level = "2", .executorCode = "3"},
    {.kind = "Reader", .level = "1"},
    {.kind = "Forbidden", .level = "2", .isForbiddenToChange = true},
    {.kind = "Restricted", .level = "2", .seesOwnOnly = true},
    {.kind = "RestrictedReader", .level = "1", .seesOwnOnly = true},
};

void PrintTo(const Person& person, std::ostream* out)
{
    *out << person.kind;
}

/// A hostile folder is the sample whose every text column holds what names nothing safely.
enum class Data { Empty, Sample, Hostile };
/// Where documents go: the word processor, or the open office suite.
enum class Office { Word, Suite };
using Case = std::tuple<Person, Release, Data, Office>;

const QString userName = "Абрамова А. А.";
const QString password = "пароль";

/// The only errors that the walk may meet ask for something that it has left out, or turn down what it has typed.
bool isRefusal(const QString& error)
{
    static const QRegularExpression request(
        "^(Введите|Выберите|Укажите|Заполните) | не указан\\.$|^У записи нет файла\\.$");
    static const QRegularExpression unfit("^Недопустимое имя файла: «О'Нил|^«О'Нил.*» не является|^Имя «о» уже занято"
                                          "|^В папке «.*» нет резервной копии\\.$|Сначала переведите их в другую группу"
                                          "| (раньше даты (приёма|приказа о приёме)|позже даты (увольнения|приёма)"
                                          "|позже сегодняшнего дня) "
                                          "\\d\\d\\.\\d\\d\\.\\d{4}\\.$"
                                          "| (раньше|позже), чем «[^»]+» \\d\\d\\.\\d\\d\\.\\d{4}\\.$"
                                          "|^Дата приёма \\d\\d\\.\\d\\d\\.\\d{4} позже "
                                          "|^Дата увольнения \\S+ раньше даты \\S+ в списке «[^»]+»\\.$");
    return error.contains(request) || error.contains(unfit) || error.endsWith(" уже выдан.");
}

/// What another program may have left in a text column: names that lead nowhere, paths, a long text, blanks and a
/// date that cannot be. No screen may be kept shut by it.
const QStringList hostileTexts{
    ".", "..", "/", "fotsot/../lusam.dbc", R"(C:\data\..\lusam.dbc)", QString(1000, u'ж'), "   ", "31.02.2025"};

/// What another program may have left in an amount column, in kopecks: figures far past either end of the range, a
/// text, and a part of a kopeck. No figure may be worked out from them and written.
const std::vector<Value> hostileAmounts{1e300, -1e300, QString("garbage"), 250.5};

/// Over a hostile folder a step may also be turned down for what a row holds, in words that name it: a file name
/// that reaches out of its folder, a file or a template that is not there, a site or a template that it does not name,
/// an account's name that another account holds too. A message breaks a long name by blanks of no width, and shortens
/// it by « … ».
bool namesNothing(QString error)
{
    static const QRegularExpression refusal(
        "^Недопустимое имя файла: «(.*)»\\. |^Файл не найден: (.*)$|^Файл «(.*)» не найден\\.$"
        "|^«(.*)» не является (?:адресом сайта\\.|именем шаблона )|^Имя «(.*)» уже занято другим пользователем"
        "|^Документ не сформирован\\.\n\nВ папке .* нет шаблона «(.*)»\\.$",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = refusal.match(error.remove(QChar(0x200B)));
    if (!match.hasMatch())
        return false;
    const QString named = match.captured(match.lastCapturedIndex());
    const auto isHostile = [](const QString& text) {
        const QString start = text.section(" … ", 0, 0);
        const QString end = text.section(" … ", 1);
        return !text.isEmpty() && std::ranges::any_of(hostileTexts, [&](const QString& hostile) {
            const QString held = hostile.trimmed();
            return held == text
                   || (text.contains(" … ") && held.size() > start.size() + end.size() && held.startsWith(start)
                       && held.endsWith(end));
        });
    };
    return isHostile(named.trimmed()) || isHostile(named.section('/', -1).trimmed());
}

/// Over a hostile folder a figure worked out from stored amounts that are no figures is refused, in words that say
/// that a part cannot be read or that the total is past what a box shows.
bool refusesWorkingOut(const QString& error)
{
    static const QRegularExpression refusal(
        "записан[аоы]? так, что (?:его|её|их) нельзя прочитать"
        "|^«[^»]+» не (?:изменён|изменена|рассчитан): итог (?:не менее|не более|не определена).* — слишком "
        "(?:большое|малое) число\\."
        // a figure typed beside a part stored past the range, whose total no box can hold
        "|^«[^»]+» \\S.* даёт «[^»]+»: слишком (?:большое|малое) число\\.$");
    return error.contains(refusal);
}

/// Qt's complaints, and the failures that the program passes over in silence. There is no mail server.
void failOnWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    static const QRegularExpression expected("^This plugin does not support|почт");
    if (!message.contains(expected))
        ADD_FAILURE() << "warning: " << message.toStdString();
}

/// Thousands of edits would each wait for the disk.
QString quickPlace()
{
    return QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath();
}

void saveShot(QWidget& window, const QString& folder, const QString& name)
{
    // The layout of a window just resized, and of what folds in it in turn.
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    const QPixmap shot = window.grab();
    shot.save(QString("%1/%2-%3x%4.png").arg(folder, name).arg(shot.width()).arg(shot.height()));
}

/// The window as the walk shows it, and on a small and a common wide display unless its size is its own.
void shoot(QWidget& screen, const QString& folder)
{
    QWidget& window = *screen.window();
    saveShot(window, folder, screen.objectName());
    if (window.minimumSize() == window.maximumSize())
        return;
    const QSize walkSize = window.size();
    for (const QSize display : {QSize(784, 560), QSize(1366, 768)}) {
        window.resize(display.expandedTo(window.minimumSize()));
        saveShot(window, folder, screen.objectName());
    }
    window.resize(walkSize);
    QCoreApplication::sendPostedEvents();
}

/// Every text column of every row, live or deleted, holds one of the hostile texts in turn, and every amount column
/// one of the hostile amounts; a table of texts that the sample leaves empty gets one such row.
void makeHostile(Store& db)
{
    db.transaction([&] {
        for (const Table* table : wholeSchema().tables()) {
            int turn = 0;
            int amountTurn = 0;
            const auto hostileRow = [&] {
                Values values;
                for (const AnyField* field : table->fields()) {
                    if (field->kind() == Kind::Text)
                        values.emplace_back(field, hostileTexts[turn++ % hostileTexts.size()]);
                    else if (field->kind() == Kind::Amount)
                        values.emplace_back(field, hostileAmounts[amountTurn++ % hostileAmounts.size()]);
                }
                return values;
            };
            const std::vector<Row> rows = db.rows(from(*table).withDeleted());
            const bool holdsTexts =
                std::ranges::any_of(table->fields(), [](const AnyField* field) { return field->kind() == Kind::Text; });
            if (const Values values = hostileRow(); rows.empty() && holdsTexts)
                db.insert(*table, values);
            for (const Row& row : rows) {
                if (const Values values = hostileRow(); !values.empty())
                    db.update(row.id(), values);
            }
        }
    });
}

class Walk : public testing::TestWithParam<Case> {
protected:
    Walk()
    {
        constexpr int recordsInSample = 8;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(outside.filePath("скан.jpg"));

        if (data == Data::Empty)
            app::createDataFolder(folder.path());
        else
            sample::createFolder(folder.path(), clock.today(), recordsInSample);
        db.emplace(folder.filePath("lusam.dbc"), wholeSchema());
        if (data == Data::Hostile)
            makeHostile(*db);
        shareOutRecords(*db, userName);
        addAccount();
        // The day's lengths of service are the program's own reckoning, made by whoever opens the employee journal
        // first: here another workstation has made it, so that it does not stand for a change by this user.
        if (person.changesNothing() && db->exists(from(ldds::table)))
            db->updateFirst({{ldds::dd, clock.today()}});
        else if (person.changesNothing())
            db->insert(ldds::table, {{ldds::dd, clock.today()}});
        namesKept.emplace(*db);
        figuresKept.emplace(*db);
    }

    ~Walk() override { qInstallMessageHandler(usualHandler); }

    void addAccount()
    {
        app::Ticks rights = app::fullRights(release);
        for (const RightsBranch& branch : rightsTree(release)) {
            for (const QString& child : branch.children) {
                if (person.isForbiddenToChange && child.startsWith("Запретить"))
                    rights.emplace(branch.section, child);
            }
        }
        Workstation ws(*db, release, clock, launcher);
        const Row group = db->row(login9::table, app::saveGroup(ws, 0, "Аппарат"));
        app::saveUser(ws, {.fields = {{login9::parent, group[login9::key]},
                                      {login9::text, userName},
                                      {login9::levv, person.level},
                                      {login9::lvv, person.executorCode},
                                      {login9::svov, person.seesOwnOnly},
                                      {login9::msopen, office == Office::Suite}},
                           .password = password,
                           .rights = rights});
        // The civil-service switch only adds buttons to the employee cards.
        db->updateFirst(
            {{nast::kl, true}, {nast::pernap, true}, {nast::kl1, false}, {nast::podrosys, true}, {nast::kl8, true}});
    }

    void signIn()
    {
        user.run([this] { program.emplace(folder.path(), release, clock, launcher).start(); });
        inspect(user.screen());
        user.fill("имя пользователя", userName);
        user.fill("паpоль", password);
        user.click("OK");
        user.run([this] {
            program->window().showNormal();
            program->window().resize(800, 570);
        });
        ASSERT_EQ(program->desk().user.ispp7, userName);
    }

    std::vector<std::pair<QString, QString>> menuItems()
    {
        std::vector<std::pair<QString, QString>> items;
        for (const QAction* pad : program->window().menuBar()->actions()) {
            if (!pad->menu())
                items.emplace_back(pad->text(), QString());
            for (const QAction* item : pad->menu() ? pad->menu()->actions() : QList<QAction*>()) {
                if (!item->isSeparator())
                    items.emplace_back(pad->text(), item->text());
            }
        }
        return items;
    }

    /// A rule's refusal of what a trial typed, as a date that the record's other dates do not allow, is answered and
    /// the box given up, so that the next trials find the screen as the move left it. Any other message is left to
    /// the walk's look at it.
    void answerRefusal(QWidget& screen)
    {
        QWidget& front = user.screen();
        const QString text = front.property("text").toString();
        if (&front == &screen || front.objectName() != u"error" || !isRefusal(text))
            return;
        user.answer(text);
        if (&user.screen() == &screen)
            user.run(giveUpTyped);
    }

    void inspect(QWidget& screen)
    {
        const QString name = screen.objectName();
        const QStringList notices = user.takeNotices();
        if (const QString text = screen.property("text").toString();
            name == u"error" && !isRefusal(text)
            && !(data == Data::Hostile && (namesNothing(text) || refusesWorkingOut(text))))
            report("error: " + text);
        if (!screen.inherits("QFileDialog") && !screen.inherits("QPrintDialog") && !screen.inherits("QColorDialog")) {
            for (const QString& control : namelessControls(screen))
                report(name + " has a nameless " + control);
            if (const QString size = excessSize(screen); !size.isEmpty())
                report(name + " needs " + size);
            if (const QString hidden = openingCheck.hiddenPart(screen); !hidden.isEmpty())
                report(name + " opens " + hidden);
            for (const QString& part : fitCheck.crampedParts(screen))
                report(name + " has " + part);
            for (const QString& control : falselyEditable(screen))
                report(name + " has an editable-seeming locked " + control);
            for (const QString& box : lookCheck.misleadingBoxes(screen))
                report(name + ": " + box);
            for (const QString& header : mismarkedHeaders(screen))
                report(name + " has " + header);
            lookForForeign("screen", [&] { return textOn(screen) + notices.join(u'\n'); });
            lookForForeign("preview", [&] { return previewedOn(screen); });
            if (keeper)
                keeper->keepPreviews(screen);
        }
        for (const QString& path : std::exchange(launcher.opened, {})) {
            lookForForeign("document", [&] { return textInFile(path); });
            if (keeper)
                keeper->keepDocument(path, name);
        }
        // As the card opens, before anything is typed there: a box keeps what it refused, to be typed over.
        if (data == Data::Hostile && !boxesLookedAt.contains(name)) {
            boxesLookedAt += name;
            for (const QString& box : unlikeTheRow(screen))
                report(name + " shows " + box);
        }
        if (const QString shots = qEnvironmentVariable("WALK_SHOTS"); !shots.isEmpty() && !shotsTaken.contains(name)) {
            shotsTaken += name;
            shoot(screen, shots);
        }
        if (watch) {
            watch->learnFrom(screen);
            watch->look(walker.route());
        }
    }

    /// The boxes of a card's texts that show otherwise than what the row holds.
    static QStringList unlikeTheRow(QWidget& screen)
    {
        QStringList unlike;
        auto* card = dynamic_cast<Card*>(screen.window());
        if (!card)
            return unlike;
        const Row row = card->fields().row();
        for (const auto& [editor, field] : card->fields().editors()) {
            if (!editor || !editor->isVisible() || field->kind() != Kind::Text || !row)
                continue;
            const QString shown = fromValue<QString>(editor->value()).trimmed();
            const QString held = row.text(*field);
            const auto brief = [](const QString& text) {
                return text.size() <= 40 ? text : QString("%1… of %2 letters").arg(text.left(40)).arg(text.size());
            };
            if (shown != held)
                unlike +=
                    QString("«%1» as «%2» where the row holds «%3»").arg(editor->caption(), brief(shown), brief(held));
        }
        return unlike;
    }

    void lookForForeign(const QString& place, const std::function<QString()>& text)
    {
        if (data == Data::Empty || foreignSeenIn.contains(place) || !text().contains(foreignMark))
            return;
        if (person.seesOwnOnly)
            report(QString("a foreign record shows in a %1 at %2").arg(place, user.screenName()));
        else
            foreignSeenIn += place;
    }

    /// Every menu item and everywhere that it leads, or those alone whose pad or item WALK_ONLY names a part of.
    void walkTheMenus()
    {
        const QString only = qEnvironmentVariable("WALK_ONLY");
        for (const auto& [pad, item] : menuItems()) {
            if (!pad.contains(only) && !item.contains(only))
                continue;
            while (walker.enter(program->window(), pad, item)) {
            }
        }
        if (only.isEmpty()) {
            EXPECT_EQ(walker.front(), nullptr) << "the last item of the menu ends the program";
        }
    }

    void report(const QString& fault)
    {
        if (!reported.contains(fault))
            ADD_FAILURE() << fault.toStdString() << "\n  after " << walker.route().toStdString();
        reported += fault;
    }

    const Person person = std::get<Person>(GetParam());
    const Release release = std::get<Release>(GetParam());
    const Data data = std::get<Data>(GetParam());
    const Office office = std::get<Office>(GetParam());

    const QtMessageHandler usualHandler = qInstallMessageHandler(failOnWarning);
    TestClock clock;
    TestLauncher launcher;
    QTemporaryDir folder{quickPlace() + "/walk-XXXXXX"};
    QTemporaryDir outside;
    // A walk converts documents by the dozen, each of which would otherwise start the suite anew.
    const std::unique_ptr<KeptSuite> suite = office == Office::Suite ? std::make_unique<KeptSuite>() : nullptr;
    std::optional<Store> db;
    std::optional<NamesKept> namesKept;
    std::optional<FiguresKept> figuresKept;
    std::optional<RecordWatch> watch;
    std::optional<app::Program> program;
    Driver user;
    Walker walker{user, {outside.filePath("скан.jpg"), outside.path()}, [this](QWidget& front) { inspect(front); }};
    OpeningCheck openingCheck;
    LookCheck lookCheck;
    FitCheck fitCheck;
    QSet<QString> reported;
    QSet<QString> foreignSeenIn;
    std::optional<Keeper> keeper = qEnvironmentVariableIsSet("WALK_DOCUMENTS")
                                       ? std::optional<Keeper>(qEnvironmentVariable("WALK_DOCUMENTS"))
                                       : std::nullopt;
    QSet<QString> shotsTaken;
    QSet<QString> boxesLookedAt;
};

TEST_P(Walk, Everywhere)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // An act that writes says so before its first look at the file, so that its wait is a write's from the start.
    if (person.kind == people[0].kind && data == Data::Sample && office == Office::Word)
        AskedWrite::onUndeclared(
            [this] { report("a write that its act does not declare, at «" + walker.step() + "»"); });
    const auto undeclaredLeft = qScopeGuard([] { AskedWrite::onUndeclared({}); });
    watch.emplace(*db).follow(program->desk().db);
    EnteringTrial entering(user, program->desk().db, [this](const QString& fault) { report(fault); });
    PeriodTrial periods(user, *db, [this](const QString& fault) { report(fault); });
    RangeTrial ranges(user, [this](const QString& fault) { report(fault); });
    TotalsTrial totals(user, *db, [this](const QString& fault) { report(fault); });
    walker.tryEachMoveFirst(
        [&](QWidget& screen, const Move& move, const QString& key) {
            entering(screen, move, key);
            answerRefusal(screen);
            ranges(screen, move, key);
            totals(screen, move, key);
            return periods(screen, move, key);
        },
        [](const Move& move) { return !move.entries.empty(); });
    walkTheMenus();

    // Those who may change and see everything show that the checks on the others are not blind.
    if (person.changesNothing())
        EXPECT_THAT(watch->changes(), IsEmpty());
    else
        EXPECT_THAT(watch->changes(), Not(IsEmpty()));
    if (data == Data::Sample && !person.seesOwnOnly) {
        EXPECT_THAT(foreignSeenIn, testing::IsSupersetOf({"screen", "preview"}));
    }
    // The one who reaches every card has typed each period's end before its start somewhere, but for one whose box
    // this release lacks.
    if (data == Data::Sample && person.kind == people[0].kind) {
        EXPECT_EQ(periods.tried(), declaredPeriods(wholeSchema()) - periods.lacked());
        // And each date that a list shows and the birth bounds before the birth, every one of them in this release.
        EXPECT_EQ(periods.triedBeforeBirth(), periods.shownBoundByBirth());
        if (release == Release::V29) {
            EXPECT_EQ(periods.shownBoundByBirth(), datesBoundByBirth());
        }
        EXPECT_THAT(totals.refused(), Not(IsEmpty())) << "of " << totals.tried().size() << " figures with totals";
        // A total kept beyond the record typed into: the claim's, of its payments; and the coefficients of service,
        // held to a most.
        EXPECT_THAT(totals.refused(),
                    testing::IsSupersetOf({"gospo.summ", "buhvip.summa", "intsta.koef", "sotr.koef0"}));
    }
    // Every range of a prompt or a search met has had its end typed before its start.
    EXPECT_EQ(ranges.tried(), ranges.declared());
    if (data == Data::Sample && person.kind == people[0].kind) {
        EXPECT_THAT(ranges.tried(), Not(IsEmpty()));
    }
    const OrderReads reads = readsOfOrders(*db, program->desk().declarations);
    EXPECT_THAT(reads.faults, IsEmpty());
    EXPECT_THAT(misorderedColumns(*db, program->desk().declarations), IsEmpty());
    EXPECT_THAT(namesKept->refusedButStored(*db, folder.path()), IsEmpty()) << "which a box refused";
    EXPECT_THAT(figuresKept->belowZeroSince(*db), IsEmpty()) << "which a box or a cell refused";
    if (data == Data::Sample && !person.changesNothing() && !person.seesOwnOnly) {
        EXPECT_GT(entering.belowZero(), 0);
    }
    std::cout << walker.movesMade() << " moves on " << walker.screensSeen().size() << " screens, " << reads.queries
              << " orders of journals read by index, " << entering.tried()
              << " figures and dates typed after a way of coming into their box, " << entering.belowZero()
              << " figures below zero typed into boxes and cells that refuse them, " << periods.tried().size()
              << " periods' ends typed before their starts, " << ranges.tried().size()
              << " ranges of prompts and searches typed backwards, " << totals.tried().size()
              << " figures with totals typed at their largest, " << totals.refused().size() << " of them refused\n";
}

/// The same walk, in which each move is first made while another workstation holds the whole file, as `HeldTrial`
/// says, and then as usual: held past the program's wait, or freed within it.
class HeldWalk : public Walk {
protected:
    void walkUnder(Hold hold)
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        Store& programs = program->desk().db;
        programs.container().waitForCheck(); // whose reads would keep the other workstation from taking the file
        OtherWorkstation other(programs.path(), clock);
        HeldTrial trial(user, clock, other, programs, hold, [this](const QString& fault) { report(fault); });
        walker.tryEachMoveFirst(std::ref(trial));
        walkTheMenus();
        EXPECT_GE(trial.tried() * 10, walker.movesMade() * 9) << "the program's own reads seldom hold the file";
        if (!person.changesNothing()) {
            EXPECT_GT(trial.ended(), 0) << "no move that writes met a desktop's end within its wait";
        }
        int everyWay = 0; // kinds of box that met every way into them
        for (const auto& [kind, ways] : trial.waysInto())
            everyWay += std::ranges::all_of(ways, [](const auto& way) { return way.second > 0; });
        std::cout << trial.tried() << " of " << walker.movesMade() << " moves tried under a held file, "
                  << trial.notHeld() << " found it held by the program's own reads; a desktop's end within the wait of "
                  << trial.ended() << "; keys typed across windows on " << trial.keys().tried()
                  << " screens whose typing waited, " << trial.keys().alone()
                  << " with no other window; typing came into " << trial.waysInto().size() << " kinds of box and cell, "
                  << everyWay << " of them by every way\n";
    }
};

TEST_P(HeldWalk, EverywhereAfterTryingEachMoveUnderAHeldFile)
{
    walkUnder(Hold::PastTheWait);
}

class FreedWalk : public HeldWalk {};

TEST_P(FreedWalk, EverywhereAfterTryingEachMoveUnderAFileFreedWithinTheWait)
{
    walkUnder(Hold::FreedWithinTheWait);
}

/// The same walk, in which before each move that types into a record the value is typed and the box not left, and
/// what is pending is written as every way out writes it, under each state of the file, as `PendingTrial` says.
class PendingWalk : public Walk {};

TEST_P(PendingWalk, EverywhereEndingWithAValueTypedAndNotLeft)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    Store& programs = program->desk().db;
    programs.container().waitForCheck(); // whose reads would keep the other workstation from taking the file
    OtherWorkstation other(programs.path(), clock);
    PendingTrial trial(user, other, programs, [this](const QString& fault) { report(fault); });
    walker.tryEachMoveFirst(std::ref(trial));
    walkTheMenus();
    EXPECT_GT(trial.tried(), 0);
    std::cout << trial.tried() << " values typed and not left, " << trial.notHeld()
              << " states not tried as the program's own reads held the file\n";
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    const auto& [person, release, data, office] = info.param;
    return std::string(person.kind) + (release == Release::V28 ? "_28" : "_29")
           + (data == Data::Empty    ? "_Empty"
              : data == Data::Sample ? "_Sample"
                                     : "_Hostile")
           + (office == Office::Suite ? "_Suite" : "");
}

// The office choice changes only the documents and their buttons, which the sample data reaches.
INSTANTIATE_TEST_SUITE_P(, Walk,
                         testing::Combine(testing::ValuesIn(people), testing::Values(Release::V29, Release::V28),
                                          testing::Values(Data::Sample, Data::Empty), testing::Values(Office::Word)),
                         caseName);
// Each kind of user once, in one release or the other, and the one who sees every screen in both: all fourteen would
// take some half an hour of a core, three times what these take.
const Case heldCases[] = {
    {people[0], Release::V29, Data::Sample, Office::Word}, {people[0], Release::V28, Data::Sample, Office::Word},
    {people[1], Release::V28, Data::Sample, Office::Word}, {people[2], Release::V29, Data::Sample, Office::Word},
    {people[3], Release::V28, Data::Sample, Office::Word}, {people[4], Release::V29, Data::Sample, Office::Word},
    {people[5], Release::V28, Data::Sample, Office::Word}, {people[6], Release::V29, Data::Sample, Office::Word},
};
INSTANTIATE_TEST_SUITE_P(, HeldWalk, testing::ValuesIn(heldCases), caseName);
INSTANTIATE_TEST_SUITE_P(, FreedWalk, testing::ValuesIn(heldCases), caseName);
// The one who reaches every card, in both releases.
INSTANTIATE_TEST_SUITE_P(, PendingWalk, testing::ValuesIn(std::span(heldCases).first(2)), caseName);
INSTANTIATE_TEST_SUITE_P(Suite, Walk,
                         testing::Combine(testing::ValuesIn(people), testing::Values(Release::V29, Release::V28),
                                          testing::Values(Data::Sample), testing::Values(Office::Suite)),
                         caseName);

// The one who reaches every card, in both releases, over a folder that another program has filled with what names
// nothing safely.
INSTANTIATE_TEST_SUITE_P(Hostile, Walk,
                         testing::Combine(testing::Values(people[0]), testing::Values(Release::V29, Release::V28),
                                          testing::Values(Data::Hostile), testing::Values(Office::Word)),
                         caseName);

} // namespace
} // namespace tarvel::walk
