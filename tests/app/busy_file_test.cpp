// Another workstation holds the whole container for longer than this one waits: every way into a screen tells so
// once, writes nothing, and leaves the program as it was.

#include "app/draft_user.h"
#include "app/end_of_run.h"
#include "app/event_log.h"
#include "app/menus.h"
#include "app/program_test.h"
#include "core/text.h"
#include "counterparties/details.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_parties.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/counterparties.h"
#include "data/hearings.h"
#include "data/hr.h"
#include "data/oferta.h"
#include "data/settings.h"
#include "data/users.h"
#include "employees/staff/rules/employee.h"
#include "sample/sample.h"
#include "screens/journal.h"
#include "screens/record_list.h"
#include "store/pending.h"
#include "store/waiting.h"
#include "support/input.h"
#include "support/other_workstation.h"
#include "ui/editor.h"
#include "ui/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QWheelEvent>

#include <string_view>

namespace tarvel::app {
namespace {

using namespace std::chrono_literals;

const QString busy = "База данных занята другим рабочим местом";
/// What a person who gives a write's wait up is told.
const QString notSaved = "Изменение не сохранено: ожидание отменено.";
// Its waits are the program's own, half a second before the notice and ten seconds in all: while the file is held,
// they run on the test's clock and sleep through nothing.
constexpr auto wholeWait = Store::usualLockWait;
constexpr auto oneGlance = 40ms; // the store's glance at a busy file, and the last sleep within it

/// The end names `field` once, and does not say that it will be written: the program is ending.
void expectNamedOnceAsUnwritten(const std::vector<Unwritten>& said, const QString& field)
{
    QStringList lines;
    for (const Unwritten& one : said)
        lines += one.line();
    EXPECT_EQ(std::ranges::count(said, field, &Unwritten::field), 1) << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.join('\n').contains("будет записано")) << lines.join('\n').toStdString();
}

class BusyFile : public ProgramTest {
protected:
    explicit BusyFile(Release release = Release::V29)
    {
        sample::fill(prepareData().db, clock.today(), 6);
        launch(release);
        Store& db = program->desk().db;
        db.container().waitForCheck(); // it tells the planner the tables' sizes
        holder.emplace(db.path(), clock);
    }

    /// Of what the file holds but for the event log's rows, which a busy file puts off until it is free.
    QByteArray checksum()
    {
        const QByteArray sum = holder->checksumBesideTheLog();
        EXPECT_FALSE(sum.isEmpty());
        return sum;
    }

    /// The other workstation writes, and then holds the container: this one finds it changed at its next read.
    void holdTheFile()
    {
        writeElsewhere();
        holder->hold();
    }

    void writeElsewhere()
    {
        holder->connection().run({"UPDATE poruch SET npor = npor WHERE _id = (SELECT min(_id) FROM poruch)"});
    }

    /// Runs `steps` while the other workstation holds the container, and answers the one message that they bring,
    /// after their one wait. What they `keep` is written once the file is free; else nothing is.
    void whileHeld(const Action& steps, bool keep = false)
    {
        writeElsewhere();
        const QByteArray before = checksum();
        holder->hold();
        const int waits = waitsShownWhile([&] {
            steps();
            while (user.screenName() == "lockwait")
                user.run([] {}); // it tries again until the whole wait is past
            user.answer(keep ? "будет записано, как только база данных освободится" : busy);
            user.run([] {}); // the file still held
        });
        EXPECT_EQ(waits, 1);
        holder->letGo();
        user.run([] {});
        if (!keep) {
            EXPECT_EQ(checksum(), before);
        }
    }

    /// Holds the container while `steps` begin, and lets go of it while they wait: they go on as if it had been free.
    void whileHeldForAWhile(const Action& steps)
    {
        Store& db = program->desk().db;
        db.waits().setLockWait(std::chrono::minutes(1));
        holdTheFile();
        steps();
        EXPECT_EQ(user.screenName(), "lockwait");
        holder->letGo();
        while (user.screenName() == "lockwait")
            user.run([] {});
        db.waits().setLockWait(wholeWait);
    }

    /// Opens a journal, past the reminders that come before it.
    void open(Links::Entry Links::* entry, const QString& journal)
    {
        user.run([&] { attempt(program->desk().links.*entry); });
        for (int reminders = 0; user.screenName() != journal && reminders < 8; ++reminders) {
            user.takeNotices(); // what their scans have found
            user.closeWindow();
        }
        user.takeNotices();
        ASSERT_EQ(user.screenName(), journal);
    }

    /// What the boxes of the screen in front show: which record a card is on.
    QStringList shown() const
    {
        QStringList texts;
        for (const QWidget* box : user.screen().findChildren<QWidget*>()) {
            if (const auto* line = qobject_cast<const QLineEdit*>(box))
                texts += line->text();
            else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
                texts += plain->toPlainText();
            else if (const auto* rich = qobject_cast<const QTextEdit*>(box))
                texts += rich->toPlainText();
            else if (const auto* choice = qobject_cast<const QComboBox*>(box))
                texts += choice->currentText();
        }
        return texts;
    }

    /// A desktop's end meanwhile, taken back so that the run goes on: what it names. What the file kept back past a
    /// wait, it glances at, rather than sit out another wait for it.
    std::vector<Unwritten> endMeanwhile()
    {
        const TestClock::Slept before = clock.windowSlept();
        std::vector<Unwritten> unwritten;
        user.run([&unwritten] {
            beginEndingUnasked();
            const Unseen nobodyThere;
            unwritten = writePending();
        });
        takeBackUnaskedEnd();
        EXPECT_LT(clock.windowSlept().inAll - before.inAll, wholeWait / 2) << "no second wait";
        return unwritten;
    }

    /// How many waits for the file `steps` show.
    static int waitsShownWhile(const Action& steps)
    {
        WindowsShown waits("lockwait");
        steps();
        return waits.count;
    }

    std::optional<OtherWorkstation> holder;

private:
    struct WindowsShown : QObject {
        explicit WindowsShown(const QString& name) : name(name) { qApp->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            count += event->type() == QEvent::Show && watched->objectName() == name;
            return false;
        }
        QString name;
        int count = 0;
    };
};

/// A register's journal, and the button of its card.
struct CardPlace {
    const char* name;
    Links::Entry Links::* entry;
    const char* journal;
    const char* card;
    bool steps = true; // the card has "Предыдущая запись" and "Следующая запись"
};

const CardPlace cardPlaces[] = {
    {"correspondence", &Links::v, "vxis", "Карточка", false},
    {"assignments", &Links::rp2, "regpor2", "Карточка"},
    {"powers of attorney", &Links::provv3, "dover3", "Карточка доверенности"},
    {"claims", &Links::ysk, "ysk", "Карточка иска"},
    {"pre-trial claims", &Links::pt, "regpret", "Карточка"},
    {"complaints", &Links::provv, "shal", "Карточка жалобы"},
    {"offers", &Links::of, "ofvx", "Карточка Оферты"},
    {"contracts", &Links::provv1, "preddog", "Карточка договора"},
    {"counterparties", &Links::ka, "predspkk", "Карточка контрагента"},
    {"counterparties edited", &Links::ka, "predspkk", "Изменить карточку"},
    {"employees", &Links::so, "predssoo", "Просмотр Карточки"},
    {"employees edited", &Links::so, "predssoo", "Изменить Карточку"},
    {"courts", &Links::su, "dlsud", "Карточка суда"},
    {"branches", &Links::fll, "spfil", "Карточка", false},
};

// A person's way out writes the farewell as any write: where the file stays held past the wait, it is told, and the
// program stays, signed in, until a later way out can write it. Each of them: the menu's, and the close box, whose
// event the window system sends.
TEST_F(BusyFile, AWayOutThatCannotWriteTheFarewellTellsItAndStays)
{
    const std::vector<std::pair<QString, Action>> ways{
        {"menu",
         [this] {
             user.menu("Выход");
             user.answer("Выйти из программы?", "Да");
         }},
        {"close box", [this] { user.run([this] { attempt([this] { program->window().close(); }); }); }},
    };
    Store& db = program->desk().db;
    const auto farewells = [&, before = db.count(from(syslog::table).where(syslog::inout == exitEvent))] {
        return db.count(from(syslog::table).where(syslog::inout == exitEvent)) - before; // the sample's own besides
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name.toStdString());
        whileHeld(leave);
        EXPECT_TRUE(program->window().isVisible());
        EXPECT_EQ(farewells(), 0);
    }
    ways.back().second(); // the file free
    EXPECT_FALSE(program->window().isVisible());
    EXPECT_EQ(farewells(), 1);
}

// A card that cannot be read does not open, and one that cannot read the next record stays where it was. A step that
// has waited goes where it would have gone at once.
TEST_F(BusyFile, CardsTellOnceAndStayOnTheirRecord)
{
    for (const CardPlace& place : cardPlaces) {
        SCOPED_TRACE(place.name);
        open(place.entry, place.journal);
        whileHeld([&] { user.click(place.card); });
        EXPECT_EQ(user.screenName(), place.journal);

        user.click(place.card);
        ASSERT_NE(user.screenName(), place.journal);
        const QStringList first = shown();
        if (place.steps) {
            user.click("Следующая запись");
            const QStringList next = shown();
            ASSERT_NE(next, first);
            user.click("Предыдущая запись");
            ASSERT_EQ(shown(), first);

            whileHeld([&] { user.click("Следующая запись"); });
            EXPECT_EQ(shown(), first);
            whileHeldForAWhile([&] { user.click("Следующая запись"); });
            EXPECT_EQ(shown(), next);
        }
        while (qobject_cast<QDialog*>(&user.screen()))
            user.closeWindow();
        user.takeNotices();
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

/// The visual places of a grid's columns in sight, by their headers.
QStringList columnsInOrder(const QTableView& view)
{
    const QHeaderView& header = *view.horizontalHeader();
    QStringList texts;
    for (int place = 0; place < header.count(); ++place)
        if (const int column = header.logicalIndex(place); !header.isSectionHidden(column))
            texts += header.model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

int firstInSight(const QTableView& view)
{
    const QHeaderView& header = *view.horizontalHeader();
    for (int place = 0; place < header.count(); ++place)
        if (const int column = header.logicalIndex(place); !header.isSectionHidden(column))
            return column;
    return -1;
}

/// What a person arranges in a grid, as they do it, and what the grid shows of it.
struct Arrangement {
    const char* name;
    std::function<void(QTableView&)> make;
    std::function<QString(const QTableView&)> shown;
};

const Arrangement arrangements[] = {
    {"a column's width dragged",
     [](QTableView& view) {
         const int column = firstInSight(view);
         const int right = view.columnViewportPosition(column) + view.columnWidth(column) - 1;
         dragOn(*view.horizontalHeader()->viewport(), {right, 8}, {right + 23, 8});
     },
     [](const QTableView& view) { return QString::number(view.columnWidth(firstInSight(view))); }},
    {"a column dragged to the front",
     [](QTableView& view) {
         QHeaderView& header = *view.horizontalHeader();
         const QStringList order = columnsInOrder(view);
         for (int column = 0; column < header.count(); ++column)
             if (header.model()->headerData(column, Qt::Horizontal).toString() == order.value(1))
                 header.moveSection(header.visualIndex(column), header.visualIndex(firstInSight(view)));
     },
     [](const QTableView& view) { return columnsInOrder(view).join('|'); }},
};

// What a person arranges in a journal is theirs, and a busy file does not lose it: the grids that keep an arrangement
// for the next opening with the file free keep it too when it was made while another workstation held the file, once
// that lets go, the journal closed meanwhile. Taken from every register's journal, each of its pages and each grid.
TEST_F(BusyFile, WhatAPersonArrangesOutlastsABusyFile)
{
    std::vector<std::pair<QString, Links::Entry Links::*>> journals{{"ysksl", &Links::sl}};
    for (const CardPlace& place : cardPlaces)
        if (std::ranges::find(journals, QString(place.journal), &std::pair<QString, Links::Entry Links::*>::first)
            == journals.end())
            journals.emplace_back(place.journal, place.entry);
    const auto pages = [this] { return user.screen().findChild<QTabWidget*>(); };
    const auto grids = [this] {
        QList<QTableView*> shown;
        for (QTableView* view : user.screen().findChildren<QTableView*>())
            if (view->isVisible() && columnsInOrder(*view).size() > 1)
                shown += view;
        return shown;
    };
    /// The journal opened anew, on the page.
    const auto reopen = [&](const QString& journal, Links::Entry Links::* entry, int page) {
        user.run([&] { program->desk().workspace.closeAll(); });
        user.takeNotices();
        open(entry, journal);
        if (page > 0)
            user.run([&] { pages()->setCurrentIndex(page); });
    };
    QStringList keeping;
    for (const auto& [journal, entry] : journals) {
        open(entry, journal);
        const int pageCount = pages() ? pages()->count() : 1;
        for (int page = 0; page < pageCount; ++page) {
            reopen(journal, entry, page);
            const qsizetype count = grids().size();
            for (qsizetype at = 0; at < count; ++at) {
                for (const Arrangement& arrangement : arrangements) {
                    const QString place = QString("%1 %2 %3 %4").arg(journal).arg(page).arg(at).arg(arrangement.name);
                    SCOPED_TRACE(place.toStdString());
                    const auto shown = [&] { return arrangement.shown(*grids().at(at)); };
                    user.run([&] { arrangement.make(*grids().at(at)); });
                    const QString made = shown();
                    reopen(journal, entry, page);
                    const bool kept = shown() == made;
                    if (kept)
                        keeping += place;

                    const QString before = shown();
                    holdTheFile();
                    user.run([&] { arrangement.make(*grids().at(at)); });
                    EXPECT_NE(user.screenName(), "lockwait");
                    const QString madeHeld = shown();
                    EXPECT_NE(madeHeld, before) << "the screen shows it";
                    user.run([&] { program->desk().workspace.closeAll(); });
                    holder->letGo();
                    user.run([] {});
                    reopen(journal, entry, page);
                    EXPECT_EQ(shown() == madeHeld, kept) << "as with the file free";
                }
            }
        }
        user.run([&] { program->desk().workspace.closeAll(); });
    }
    EXPECT_THAT(keeping, testing::IsSupersetOf(
                             {"preddog 0 0 a column's width dragged", "preddog 0 0 a column dragged to the front",
                              "ysksl 0 1 a column's width dragged", "vxis 1 0 a column's width dragged",
                              "shal 0 0 a column dragged to the front"}));
}

/// A reminder whose columns show a record of another table, and the button that opens that record, if any.
struct ReminderPlace {
    Links::Entry Links::* entry;
    const char* journal;
    const char* reminder;
    QStringList columns;
    const char* card = nullptr;
};

const ReminderPlace reminderPlaces[] = {
    {&Links::provv1,
     "preddog",
     "napds",
     {"№ договора", "Контрагент по договору", "Краткое описание"},
     "Карточка договора"},
    {&Links::so, "predssoo", "otnap", {"Сотрудник"}},
};

// The button tells once and opens nothing, and the grid goes on showing what it showed; once the file is free, the
// button opens the card.
TEST_F(BusyFile, RemindersOfAnotherTableTellOnceAndKeepTheirColumns)
{
    for (const ReminderPlace& place : reminderPlaces) {
        SCOPED_TRACE(place.reminder);
        user.run([&] { attempt(program->desk().links.*place.entry); });
        for (int windows = 0; user.screenName() != place.reminder && windows < 12; ++windows) {
            user.takeNotices();
            user.closeWindow();
        }
        user.takeNotices();
        ASSERT_EQ(user.screenName(), place.reminder);
        const auto columns = [&] {
            QList<QStringList> texts;
            for (const QString& header : place.columns)
                texts += user.column(header);
            return texts;
        };
        const auto before = columns();
        ASSERT_FALSE(before.front().isEmpty());
        ASSERT_FALSE(before.front().front().isEmpty());
        if (place.card) {
            whileHeld([&] { user.click(place.card); });
            EXPECT_EQ(user.screenName(), place.reminder);
        }
        EXPECT_EQ(columns(), before);
        holdTheFile();
        QList<QStringList> underLock;
        EXPECT_EQ(waitsShownWhile([&] { underLock = columns(); }), 0);
        EXPECT_EQ(underLock, before);
        // A wait shown there would paint the grid again within its own paint, which ends the program.
        EXPECT_EQ(waitsShownWhile([&] {
                      for (QTableView* grid : user.screen().findChildren<QTableView*>())
                          grid->viewport()->grab();
                  }),
                  0);
        user.run([] {});
        user.takeNotices();
        holder->letGo();
        user.run([] {});
        if (place.card) {
            user.click(place.card);
            EXPECT_NE(user.screenName(), place.reminder);
        }
        for (int windows = 0; user.screenName() != place.journal && windows < 12; ++windows) {
            user.takeNotices();
            user.closeWindow();
        }
        user.takeNotices();
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

/// A choice of one kind: where it is made with the file free, how it is made as the file is held, what the screen
/// shows of it, and what the file holds of it and of what follows from it.
/// The office's journal of correspondence, past the reminders that its entry opens.
void openOffice(Driver& user)
{
    user.menu("Регистрация", "Канцелярия");
    for (int reminders = 0; user.screenName() != "vxis" && reminders < 8; ++reminders) {
        user.takeNotices();
        user.closeWindow();
    }
    user.takeNotices();
}

/// Clicks the button whose caption begins so: some count their rows.
void clickStartingWith(Driver& user, const QString& caption)
{
    for (QAbstractButton* button : user.screen().findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().startsWith(caption)) {
            user.run([button] { button->click(); });
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

struct KindOfChoice {
    const char* kind;
    std::function<void()> open;
    std::function<void()> choose; // ends with the file held as it writes
    std::function<QString()> shown;
    std::function<QString()> stored;
    QString named; // the box or column that a desktop's end names
    std::function<QString(const QString& shown)> whole = [](const QString& shown) { return shown; };
    bool shownOnceWritten = false; // a new row, which a list has nothing to show by until the file holds it
    QString says = {}; // what its message names besides
};

// Every kind of choice that a busy file keeps back past the wait is the person's: a list's cell picked from a
// directory or typed into and left, a pick that its screen writes itself, with what it writes beyond its record, a tick
// that writes in its own way, an option of a new record that does so too, a list's tick that does more, a pick that
// fills its record from the entry picked, and an entry of one directory added to another. After one wait, told once
// that it will be written, it shows as chosen (a row added, once the file holds it), a desktop's end meanwhile names
// it, and once the file is free it is written whole, what follows from it worked out from the file as it then stands.
TEST_F(BusyFile, EveryKindOfChoiceIsKeptWholeUntilTheFileIsFree)
{
    Desk& desk = program->desk();
    Store& db = desk.db;
    saveUser(desk, draftUser(desk, "Администратор", "3", "пароль")); // one who could sign in
    const auto yesNo = [](bool yes) { return QString(yes ? "да" : "нет"); };
    const auto setting = [&db, yesNo](const Field<bool>& field) { return yesNo(db.first(nast::table)[field]); };
    // The picker's entry that differs from the one in the record, chosen by a click.
    const auto pickAnother = [this](const QString& current) {
        const QString header = user.headers().first();
        const QStringList entries = user.column(header);
        const auto other = std::ranges::find_if(entries, [&](const QString& entry) { return entry != current; });
        if (other == entries.end())
            return QString();
        user.clickCell(int(other - entries.begin()), header);
        return *other;
    };
    RowId record = 0;
    RowId owner = 0; // the record that a pick names by the entry picked too
    QString holders; // the post that a pick renames for every holder
    const auto holdersOf = [&db](const QString& post) {
        return QString::number(db.count(from(sotr::table).where(sameName(sotr::doltru, post))));
    };
    const auto ticked = [this, yesNo](const QString& header) {
        const Grid& grid = *user.screen().findChild<Grid*>();
        const auto column = std::ranges::find(grid.columns(), header, &Column::header) - grid.columns().begin();
        return yesNo(grid.model()->index(grid.rows().currentIndex(), int(column)).data(Qt::CheckStateRole)
                     == Qt::Checked);
    };
    const auto mainAccounts = [&db, &record] {
        const Row account = db.row(kontsch::table, record);
        return QString::number(db.count(rowsWith(kontsch::nkon, account[kontsch::nkon]).where(kontsch::osn)));
    };
    const auto gridWith = [this](const QString& header) {
        for (Grid* grid : user.screen().findChildren<Grid*>())
            if (std::ranges::find(grid->columns(), header, &Column::header) != grid->columns().end())
                return grid;
        ADD_FAILURE() << "no list with " << header.toStdString();
        return user.screen().findChild<Grid*>();
    };
    const auto claimCourt = [&db](const QString& number) {
        return db.first(from(ysk::table).where(ysk::nndop == number.toInt())).text(ysk::naimsud);
    };
    QString judge; // the one picked with a claim's court, who joins the case's judges
    const auto caseJudges = [&db, &record, &judge] {
        const int number = db.row(ysk::table, record)[ysk::nn];
        return QString::number(
            db.count(from(yskdopsudia.table).where(yskdopsudia.nn == number && yskdopsudia.nam == judge.trimmed())));
    };
    QString added; // the entry of one directory added to another
    const auto sources = [&db, &added] {
        return QString("%1, %2").arg(db.count(from(istporu::table))).arg(db.count(rowsWith(istporu::istoch, added)));
    };
    RecordList* list = nullptr;
    const KindOfChoice kinds[] = {
        {"a list's cell typed into and left for another part of its window",
         [&] {
             user.run([&] {
                 list = &recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}});
                 openJournal(*list, {.filters = {list->allRecordsButton()}});
             });
             record = list->rows().idAt(0);
             user.clickCell(0, "Текст");
             user.press(Qt::Key_F2);
             user.typeOn("typed and left");
         },
         [&] {
             holdTheFile();
             QWidget& elsewhere = user.widget("Все записи");
             user.run([&elsewhere] { elsewhere.setFocus(Qt::MouseFocusReason); });
         },
         [this] { return user.column("Текст").value(0); },
         [&] { return db.row(poruch::table, record).text(poruch::sodpor); }, "Текст",
         [](const QString& shown) { return shown; }, false, "«Текст», значение «"},
        {"a list's cell picked from a directory",
         [&] {
             open(&Links::rp2, "regpor2");
             user.click("Редактировать");
             record = user.screen().findChild<Grid*>()->rows().currentId();
         },
         [&] {
             const QString current = user.current("Источник поручения");
             user.clickCell(user.screen().findChild<Grid*>()->rows().currentIndex(), "Источник поручения");
             pickAnother(current);
             holdTheFile(); // the entry is picked as the picker shows it
             user.click("Ввод");
         },
         [this] { return user.current("Источник поручения"); },
         [&] { return db.row(poruch::table, record).text(poruch::istpor); }, "Источник поручения"},
        {"a pick that its screen writes, renaming every holder",
         [&] {
             open(&Links::so, "predssoo");
             record = user.screen().findChild<Grid*>()->rows().currentId();
             user.click("Изменить Карточку");
         },
         [&] {
             const QString current = user.text("Должность");
             user.doubleClick("Должность");
             holders = current;
             pickAnother(current);
             holder->holdForWriting(); // the question reads who else holds the post
             user.click("Ввод");
             user.click("Всем");
         },
         [this] { return user.text("Должность"); },
         [&] { return db.row(sotr::table, record).text(sotr::doltru) + ", " + holdersOf(holders); }, "Должность",
         [](const QString& shown) { return shown + ", 0"; }},
        {"a tick that writes in its own way", [this] { user.menu("Сервис", "Изменение имени и пароля"); },
         [this] {
             holdTheFile();
             user.click("Отключить вход по паролю");
         },
         [this, yesNo] { return yesNo(user.isChecked("Отключить вход по паролю")); },
         [setting] { return setting(nast::kl1); }, "Отключить вход по паролю"},
        {"a tick of the list of those responsible for a document",
         [&] {
             open(&Links::v, "vxis");
             clickStartingWith(user, "Ответственные 1-го уровня");
             user.click("Добавить пункт");
             user.typeCell(0, "Резолюция", "Подготовить ответ");
             record = user.screen().findChild<Grid*>()->rows().currentId();
         },
         [this] {
             holdTheFile();
             user.clickCell(user.screen().findChild<Grid*>()->rows().currentIndex(), "Исполнено");
         },
         [ticked] { return ticked("Исполнено"); }, [&] { return yesNo(db.row(vxot1.table, record)[vxot1.isp]); },
         "Исполнено"},
        {"an entry of a card's list of rights",
         [&] {
             open(&Links::v, "vxis");
             record = user.screen().findChild<Grid*>()->rows().currentId();
             user.click("Карточка");
             user.takeNotices();
             user.click("Пользователи");
         },
         [this] {
             holdTheFile();
             user.choose("Доступ 1", user.text("Доступ 1").startsWith("Группа") ? "(никто)" : "Группа");
         },
         [this] { return user.text("Доступ 1"); }, [&] { return db.row(vx::table, record).text(vx::visibility.pop2); },
         "Доступ 1",
         [](const QString& shown) { return QString(shown).remove(QRegularExpression("^Группа: |^\\(никто\\)$")); }},
        {"a list's tick that does more beyond its row",
         [&] {
             // A counterparty's two accounts, the first its main.
             const Row counterparty = db.first(from(prdspka::table).where(!prdspka::his && prdspka::npor > 0));
             const int number = counterparty[prdspka::npor];
             db.updateAll(rowsWith(kontsch::nkon, number), {{kontsch::osn, false}});
             db.insert(kontsch::table, {{kontsch::nkon, number}, {kontsch::rs, "1"}, {kontsch::osn, true}});
             record = db.insert(kontsch::table, {{kontsch::nkon, number}, {kontsch::rs, "2"}});
             user.run([&] { counterparties::dopreksch(desk, counterparty, true); });
             ASSERT_EQ(user.screenName(), "dopreksch");
             Selection& accounts = user.screen().findChild<Grid*>()->rows();
             user.run([&] { accounts.moveToRow(record); });
             user.run([] {});
             ASSERT_EQ(accounts.currentId(), record);
         },
         [this] {
             holdTheFile();
             user.clickCell(user.screen().findChild<Grid*>()->rows().currentIndex(), "Основной");
         },
         [ticked] { return ticked("Основной"); },
         [&] { return yesNo(db.row(kontsch::table, record)[kontsch::osn]) + ", " + mainAccounts(); }, "Основной",
         [](const QString& shown) { return shown + ", 1"; }},
        {"a pick that fills its record from the entry picked",
         [&] {
             db.updateAll(from(yskras::table), {{yskras::mesto, ""}}); // which a claim picked fills
             open(&Links::sl, "ysksl");
             user.click("Все записи");
             record = gridWith("Рег. № иска")->rows().currentId();
             ASSERT_NE(record, 0);
         },
         [&] {
             const QString current = user.current("Рег. № иска");
             user.doubleClickCell(gridWith("Рег. № иска")->rows().currentIndex(), "Рег. № иска");
             const QString picked = pickAnother(current);
             // The claim's court as another workstation writes it after the picker read it.
             holder->connection().run({"UPDATE ysk SET naimsud = 'Суд, записанный позже' WHERE nndop = " + picked});
             holdTheFile();
             user.click("Ввод");
         },
         [this] { return user.current("Рег. № иска"); },
         [&] {
             const Row hearing = db.row(yskras::table, record);
             return hearing.text(yskras::nomisk) + ", " + hearing.text(yskras::mesto);
         },
         "Рег. № иска", [claimCourt](const QString& shown) { return shown + ", " + claimCourt(shown); }},
        {"a pick that writes beyond its record",
         [&] {
             open(&Links::ysk, "ysk");
             record = user.screen().findChild<Grid*>()->rows().currentId();
             db.removeAll(from(yskdopsudia.table).where(yskdopsudia.nn == db.row(ysk::table, record)[ysk::nn]));
             user.click("Карточка иска");
         },
         [&] {
             const QString current = user.text("Наименование суда");
             user.doubleClick("Наименование суда");
             const QStringList courts = user.column("Название суда");
             for (int row = 0; row < courts.size(); ++row) {
                 if (courts[row] == current)
                     continue;
                 user.clickCell(row, "Название суда");
                 if (!user.column("ФИО судьи").isEmpty())
                     break;
             }
             ASSERT_FALSE(user.column("ФИО судьи").isEmpty());
             user.clickCell(0, "ФИО судьи");
             judge = user.current("ФИО судьи");
             holdTheFile();
             user.click("Ввод");
         },
         [this] { return user.text("Наименование суда"); },
         [&] { return db.row(ysk::table, record).text(ysk::naimsud) + ", " + caseJudges(); }, "Наименование суда",
         [](const QString& shown) { return shown + ", 1"; }},
        {"a pick that names its record's owner",
         [&] {
             open(&Links::provv1, "preddog");
             owner = user.screen().findChild<Grid*>()->rows().currentId();
             user.click("Карточка договора");
             for (const QPushButton* button : user.screen().findChildren<QPushButton*>())
                 if (button->text().startsWith("Контрагенты")) // with their count
                     user.click(button->text());
             ASSERT_EQ(user.screenName(), "predka");
             record = gridWith("Контрагент")->rows().currentId();
         },
         [&] {
             const QString current = user.current("Контрагент");
             user.clickCell(gridWith("Контрагент")->rows().currentIndex(), "Контрагент");
             ASSERT_EQ(user.screenName(), "predspka");
             const QStringList entries = user.column("Наименование Контрагента");
             const auto other = std::ranges::find_if(entries, [&](const QString& entry) { return entry != current; });
             ASSERT_NE(other, entries.end());
             holdTheFile();
             user.doubleClickCell(int(other - entries.begin()), "Наименование Контрагента");
         },
         [this] { return user.current("Контрагент"); },
         [&] {
             return db.row(prdka::table, record).text(prdka::ka) + ", "
                    + db.row(preddog::table, owner)[preddog::ispolsog];
         },
         "Контрагент", [](const QString& shown) { return shown + ", " + shown; }},
        {"an option of a new record that writes in its own way",
         [&] {
             open(&Links::of, "ofvx");
             user.click("Создать новое коммерческое предложение");
             ASSERT_EQ(user.screenName(), "vvodof");
             record = db.first(from(kpvx::table).orderedBy(Order(kpvx::nom).reversed())).id();
             db.update(record, {{kpvx::notprav, 7}}); // a sender's key, which the other direction's parties drop
         },
         [&] {
             holdTheFile();
             user.click(user.isChecked("Входящая оферта") ? "Исходящая оферта" : "Входящая оферта");
         },
         [this] { return QString(user.isChecked("Входящая оферта") ? "входящее" : "исходящее"); },
         [&] {
             const Row offer = db.row(kpvx::table, record);
             return offer.text(kpvx::vxish) + ", " + QString::number(offer[kpvx::notprav]);
         },
         "Направление", [](const QString& shown) { return shown + ", 0"; }},
        {"an entry of one directory added to another",
         [&] {
             open(&Links::rp2, "regpor2");
             user.click("Редактировать");
             user.clickCell(user.screen().findChild<Grid*>()->rows().currentIndex(), "Источник поручения");
             ASSERT_EQ(user.screenName(), "istoch");
         },
         [&] {
             user.click("Из справочника");
             added = pickAnother({});
             holdTheFile();
             user.click("Ввод");
         },
         [&] {
             const QStringList shown =
                 gridWith("Источник поручений")->rows().size() ? user.column("Источник поручений") : QStringList();
             return QString("%1, %2").arg(shown.size()).arg(shown.count(added));
         },
         sources, "Из справочника",
         [](const QString& shown) {
             return QString("%1, %2")
                 .arg(shown.section(", ", 0, 0).toInt() + 1)
                 .arg(shown.section(", ", 1).toInt() + 1);
         },
         true},
    };
    for (const KindOfChoice& choice : kinds) {
        SCOPED_TRACE(choice.kind);
        user.run([&] { desk.workspace.closeAll(); });
        choice.open();
        if (HasFatalFailure())
            return;
        const QString before = choice.shown();
        const int waits = waitsShownWhile([&] {
            choice.choose();
            while (user.screenName() == "lockwait")
                user.run([] {});
            const auto* told = qobject_cast<const QMessageBox*>(&user.screen());
            EXPECT_TRUE(told && told->text().contains(choice.says)) << (told ? told->text().toStdString() : "");
            user.answer("будет записано, как только база данных освободится");
            user.run([] {}); // the file still held
        });
        EXPECT_EQ(waits, 1);
        const QString chosen = choice.shown();
        if (choice.shownOnceWritten)
            EXPECT_EQ(chosen, before) << "as the file holds it";
        else
            EXPECT_NE(chosen, before) << "as chosen";
        std::vector<Unwritten> unwritten;
        user.run([&unwritten] {
            const Unseen nobodyThere;
            unwritten = writePending();
        });
        Unseen::takeBack(); // the run goes on
        EXPECT_TRUE(std::ranges::any_of(unwritten, [&](const Unwritten& one) { return one.field == choice.named; }))
            << "a desktop's end meanwhile names it";
        holder->letGo();
        user.run([] {});
        user.takeNotices();
        EXPECT_EQ(choice.stored(), choice.whole(chosen)) << "written whole once the file is free";
        EXPECT_EQ(choice.shown(), choice.shownOnceWritten ? choice.whole(chosen) : chosen);
        for (int windows = 0; windows < 6 && QApplication::activeModalWidget(); ++windows) {
            user.takeNotices();
            user.closeWindow();
        }
    }
}

// A choice in a settings window that a busy file keeps back past the wait is the person's, as a column's width is:
// told once, it stays as chosen, a desktop's end meanwhile names it once without another wait for it, and it is
// written once the file is free, the window closed meanwhile. Cancelled, the wait leaves it as it was.
TEST_F(BusyFile, AChoiceInTheSettingsIsKeptUntilTheFileIsFree)
{
    Store& db = program->desk().db;
    const QString box = "Выбирать имя пользователя из списка";
    const bool stored = db.first(nast::table)[nast::vima];
    user.menu("Сервис", "Настройка  интерфейса");
    ASSERT_EQ(user.isChecked(box), stored);

    holdTheFile();
    user.click(box);
    ASSERT_EQ(user.screenName(), "lockwait");
    user.press(Qt::Key_Escape);
    user.answer(notSaved);
    EXPECT_EQ(user.isChecked(box), stored) << "given up by the person";

    user.click(box);
    while (user.screenName() == "lockwait")
        user.run([] {});
    user.answer(busy);
    EXPECT_EQ(user.isChecked(box), !stored) << "as chosen";
    expectNamedOnceAsUnwritten(endMeanwhile(), box);
    user.closeWindow();
    holder->letGo();
    user.run([] {});
    EXPECT_EQ(db.first(nast::table)[nast::vima], !stored) << "written once the file is free";

    user.menu("Сервис", "Настройка  интерфейса");
    EXPECT_EQ(user.isChecked(box), !stored);
    user.closeWindow();
}

// A later change of a kept tick wins, written at once where its own wait ends in time: the kept one, older, is no
// longer written once the file is free.
TEST_F(BusyFile, ALaterChoiceInTheSettingsOvertakesAKeptOne)
{
    Store& db = program->desk().db;
    const struct {
        const char* menu;
        QString box;
        const Field<bool>& field;
    } settings[] = {
        {"Настройка оповещений", "Оповещать о поэтапной оплате", nst1::kl},
        {"Настройка  интерфейса", "Не показывать заставку", nast::kl},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.box.toStdString());
        const bool stored = db.first(setting.field.table())[setting.field];
        user.menu("Сервис", setting.menu);
        holdTheFile();
        user.click(setting.box);
        while (user.screenName() == "lockwait")
            user.run([] {});
        user.answer("будет записано, как только база данных освободится");
        ASSERT_EQ(user.isChecked(setting.box), !stored) << "kept";

        holder->letGoWithin(wholeWait / 4);
        user.click(setting.box);
        while (user.screenName() == "lockwait")
            user.run([] {});
        user.run([] {});
        EXPECT_EQ(db.first(setting.field.table())[setting.field], stored) << "the later change written";
        EXPECT_EQ(user.isChecked(setting.box), stored);
        user.closeWindow();
    }
}

// A settings window closed with a kept tick, the file still held, is closed: the settings that the program goes by
// are read at a glance, and again once the file is free, with the tick written.
class ClosedWithAKeptTick : public BusyFile, public testing::WithParamInterface<Release> {
protected:
    ClosedWithAKeptTick() : BusyFile(GetParam()) {}
};

TEST_P(ClosedWithAKeptTick, ASettingsWindowClosesWithoutAWait)
{
    Desk& desk = program->desk();
    const QString box = "Вести подробный журнал";
    const bool stored = desk.db.first(nast::table)[nast::podrosys];
    user.menu("Сервис", "Настройка  интерфейса");
    holdTheFile();
    user.click(box);
    while (user.screenName() == "lockwait")
        user.run([] {});
    user.answer("будет записано, как только база данных освободится");
    EXPECT_EQ(waitsShownWhile([this] { user.click("Выход"); }), 0);
    EXPECT_NE(user.screenName(), "nast") << "closed";
    EXPECT_EQ(desk.settings.podrosos, stored);
    holder->letGo();
    user.run([] {});
    user.run([] {});
    EXPECT_EQ(desk.db.first(nast::table)[nast::podrosys], !stored);
    EXPECT_EQ(desk.settings.podrosos, !stored) << "read again once the file is free";
}

INSTANTIATE_TEST_SUITE_P(, ClosedWithAKeptTick, testing::Values(Release::V29, Release::V28),
                         [](const auto& release) { return release.param == Release::V28 ? "Of28" : "Of29"; });

// What a settings window writes as it closes is written before it goes, whichever way it is closed: a busy file keeps
// it open, told, and the same way closes it once the file is free, with the copies written.
class BusySettings : public BusyFile, public testing::WithParamInterface<Release> {
protected:
    BusySettings() : BusyFile(GetParam()) {}
};

TEST_P(BusySettings, TheRequisitesWindowStaysOpenWhileItsCloseCannotWrite)
{
    Store& db = program->desk().db;
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"«Выход»", [this] { user.click("Выход"); }},
        {"Escape", [this] { user.press(Qt::Key_Escape); }},
        {"the close box", [this] { user.closeWindow(); }},
    };
    for (int tried = 0; const auto& way : ways) {
        SCOPED_TRACE(way.way);
        user.menu("Сервис", "Реквизиты организации");
        const QString window = user.screenName();
        const QString phone = QString("+7 000 000-00-%1").arg(++tried);
        user.type("Телефон", phone);
        user.press(Qt::Key_Tab);
        holdTheFile();
        way.close();
        EXPECT_EQ(user.screenName(), "lockwait") << "waits as the other ways do";
        while (user.screenName() == "lockwait")
            user.run([] {});
        user.answer(busy);
        EXPECT_EQ(user.screenName(), window) << "still open";
        holder->letGo();
        user.run([] {});
        EXPECT_NE(db.first(chtek::table).text(chtek::tel), phone);
        way.close();
        EXPECT_NE(user.screenName(), window) << "closed with the file free";
        EXPECT_EQ(db.first(chtek::table).text(chtek::tel), phone);
    }
}

/// The settings windows, each as a person opens it.
const struct SettingsWindow {
    const char* title;
    const char* menu;
    const char* within = nullptr; // a button of that window, which opens this one
} settingsWindows[] = {
    {"Реквизиты организации", "Реквизиты организации"},
    {"Настройка интерфейса", "Настройка  интерфейса"},
    {"Настройка автозаполнения номеров", "Настройка  автозаполнения номеров"},
    {"Настройка оповещений", "Настройка оповещений"},
    {"Оповещение по договорам", "Настройка оповещений", "Оповещение по договорам"},
    {"Оповещение по жалобам", "Настройка оповещений", "Оповещение по жалобам"},
    {"Настройка отчетов", "Настройка отчетов"},
};

/// Turns the pages of tabs around the box to it: whether the window shows it then.
bool turnTo(Driver& user, Editor& box)
{
    for (QWidget* part = &box; part->parentWidget(); part = part->parentWidget())
        if (auto* tabs =
                qobject_cast<QTabWidget*>(part->parentWidget() ? part->parentWidget()->parentWidget() : nullptr))
            if (const int page = tabs->indexOf(part); page >= 0)
                user.run([tabs, page] { tabs->setCurrentIndex(page); });
    return box.isVisible();
}

/// What to type over `stored` for another value: the next number, the same text longer, or else a figure.
QString anotherThan(const Value& stored)
{
    if (const auto* number = std::get_if<qint64>(&stored))
        return QString::number(*number + 1);
    if (const auto* text = std::get_if<QString>(&stored))
        return *text + "7";
    return "7";
}

// A value typed into any box of a settings window is the person's choice, as a tick there is. Its wait cancelled,
// the box shows what the file holds, and nothing is left behind: the next write waits as any does. Held past the
// wait, it is kept, told that it will be written, named by a desktop's end meanwhile, and written once the file is
// free, and not before.
TEST_P(BusySettings, AValueTypedIsKeptAsAChoiceAndACancelledOneShowsTheFile)
{
    for (const SettingsWindow& window : settingsWindows) {
        SCOPED_TRACE(window.title);
        user.menu("Сервис", window.menu);
        if (window.within)
            user.click(window.within);
        ASSERT_EQ(user.title(), window.title);
        std::vector<QPointer<Editor>> boxes;
        for (QWidget* widget : user.screen().findChildren<QWidget*>())
            if (auto* box = dynamic_cast<Editor*>(widget);
                box && box->field() && box->rows() && !box->isReadOnly() && box->box()->property("readOnly").isValid())
                boxes.emplace_back(box);
        ASSERT_FALSE(boxes.empty());
        for (const QPointer<Editor>& box : boxes) {
            if (!box || !turnTo(user, *box))
                continue; // not in this release
            SCOPED_TRACE(box->caption().toStdString());
            const auto stored = [&box] {
                return box->rows()->db().row(box->field()->table(), box->rows()->currentId()).value(*box->field());
            };
            const Value was = stored();
            const QString text = box->kind() == Kind::Number || box->kind() == Kind::Text ? anotherThan(was) : "7";
            Value typed;
            const auto typeAndLeave = [&] {
                user.run([&box] { box->box()->setFocus(Qt::MouseFocusReason); });
                user.run([&box, text] { typeOver(*box->box(), text); });
                typed = box->value(); // as the box reads it
                holdTheFile();
                user.press(Qt::Key_Tab);
            };

            typeAndLeave();
            ASSERT_EQ(user.screenName(), "lockwait");
            user.press(Qt::Key_Escape);
            user.answer(notSaved);
            EXPECT_EQ(box->value(), was) << "shows the file after a cancel";
            EXPECT_FALSE(box->box()->property("refused").toBool());
            holder->letGo();
            user.run([] {});

            typeAndLeave();
            while (user.screenName() == "lockwait")
                user.run([] {});
            user.answer("будет записано, как только база данных освободится");
            EXPECT_EQ(box->value(), typed) << "as typed";
            expectNamedOnceAsUnwritten(endMeanwhile(), box->caption());
            holder->letGo();
            user.run([] {});
            user.run([] {});
            EXPECT_EQ(stored(), typed) << "written once the file is free";
            EXPECT_EQ(box->value(), typed);
        }
        while (QApplication::activeModalWidget())
            user.closeWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(, BusySettings, testing::Values(Release::V29, Release::V28),
                         [](const auto& release) { return release.param == Release::V28 ? "Of28" : "Of29"; });

// A kept choice that the file, once free, refuses by its rules is told so once, in the words that a free file gives,
// and its box shows what the file holds: here nobody could sign in without the switch.
TEST_F(BusyFile, AKeptChoiceThatTheFreeFileRefusesIsToldOnce)
{
    Store& db = program->desk().db;
    const QString box = "Отключить вход по паролю";
    user.menu("Сервис", "Изменение имени и пароля");
    ASSERT_TRUE(user.isChecked(box)); // no administrator has a password
    holdTheFile();
    user.click(box);
    while (user.screenName() == "lockwait")
        user.run([] {});
    user.answer("будет записано, как только база данных освободится");
    EXPECT_FALSE(user.isChecked(box)) << "kept";
    holder->letGo();
    user.run([] {});
    user.answer("После этого никто не смог бы войти в программу");
    user.run([] {});
    EXPECT_TRUE(db.first(nast::table)[nast::kl1]);
    EXPECT_TRUE(user.isChecked(box)) << "as the file holds it";
    // So too where the file comes free while the choice's being kept is told: the refusal takes that message's place,
    // which no longer holds, and the box shows the file.
    holdTheFile();
    user.click(box);
    while (user.screenName() == "lockwait")
        user.run([] {});
    user.runOver("будет записано, как только база данных освободится", [this] { holder->letGo(); });
    user.answer("После этого никто не смог бы войти в программу");
    user.run([] {});
    EXPECT_FALSE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) << "one message left, and answered";
    EXPECT_TRUE(db.first(nast::table)[nast::kl1]);
    EXPECT_TRUE(user.isChecked(box)) << "as the file holds it, whichever message is answered last";
    std::vector<Unwritten> unwritten;
    user.run([&unwritten] {
        const Unseen nobodyThere;
        unwritten = writePending();
    });
    Unseen::takeBack();
    EXPECT_TRUE(unwritten.empty()) << "told already, and nothing left to write";
}

// So too a tick in a list's column: it shows as chosen while the file is held, a desktop's end meanwhile names it once,
// and it is written once the file is free. Cancelled, the wait leaves it as it was.
TEST_F(BusyFile, ATickInAListIsKeptUntilTheFileIsFree)
{
    Store& db = program->desk().db;
    open(&Links::rp2, "regpor2");
    user.click("Редактировать"); // the list opens locked
    const Grid& grid = *user.screen().findChild<Grid*>();
    const int column =
        int(std::ranges::find(grid.columns(), QString("Контроль"), &Column::header) - grid.columns().begin());
    ASSERT_LT(column, int(grid.columns().size()));
    const int row = grid.rows().currentIndex();
    const RowId id = grid.rows().currentId();
    const auto shown = [&] { return grid.model()->index(row, column).data(Qt::CheckStateRole) == Qt::Checked; };
    const bool stored = db.row(poruch::table, id)[poruch::kontr];
    ASSERT_EQ(shown(), stored);

    holdTheFile();
    user.clickCell(row, "Контроль");
    ASSERT_EQ(user.screenName(), "lockwait");
    user.press(Qt::Key_Escape);
    user.answer(notSaved);
    EXPECT_EQ(shown(), stored) << "given up by the person";

    user.clickCell(row, "Контроль");
    while (user.screenName() == "lockwait")
        user.run([] {});
    user.answer(busy);
    EXPECT_EQ(shown(), !stored) << "as chosen";
    expectNamedOnceAsUnwritten(endMeanwhile(), "Контроль");
    holder->letGo();
    user.run([] {});
    EXPECT_EQ(db.row(poruch::table, id)[poruch::kontr], !stored) << "written once the file is free";
    EXPECT_EQ(shown(), !stored);
}

/// A click on `caption` whose release comes once its press, as it takes the focus from the box typed into, is over.
void pressLeaving(Driver& user, const QString& caption)
{
    QWidget& button = user.widget(caption);
    user.run([&button] { clickReleasedBehind(button, {8, button.height() / 2}); });
}

// A press that first writes a value typed and not left waits once, for that value and its own act alike, and tells
// once, naming the box or the cell and the value: a button, the window's close, the main menu's way out.
// A record's box asks, where the press closes its window, whether to close it without the value, and asks nothing
// more until the value is settled; kept, the value stays where it was typed and the window with it, and once the file
// is free, the same press writes it.
// A list's cell or a settings window's box is a choice, which the file only puts off: told that it will be written,
// it is, once the file is free, with nothing pressed again; a button pressed as it leaves the box clicks nothing once
// the wait has given up, since its act would wait for the file again.
TEST_F(BusyFile, APressThatFirstWritesWhatIsTypedAsksOnceNamingItAndTheBusyFile)
{
    Desk& desk = program->desk();
    RowId branch = 0;
    const auto card = [&](const QString& typed) {
        open(&Links::fll, "spfil");
        branch = user.screen().findChild<Grid*>()->rows().currentId();
        user.click("Карточка");
        user.type("Юридический адрес", typed);
    };
    const auto address = [&desk, &branch] { return desk.db.row(spruf::table, branch).text(spruf::urad); };
    RecordList* list = nullptr;
    const auto listCell = [&](const QString& typed) {
        user.run([&] {
            desk.workspace.closeAll();
            list = &recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}});
            openJournal(*list, {.filters = {list->allRecordsButton()}});
        });
        user.clickCell(0, "Текст");
        user.press(Qt::Key_F2);
        user.typeOn(typed);
    };
    const auto cellStored = [&] { return desk.db.row(poruch::table, list->rows().idAt(0)).text(poruch::sodpor); };
    const auto cellShown = [this] { return user.column("Текст").value(0); };
    const auto requisites = [&](const QString& typed) {
        if (user.screenName() != "rekv") {
            user.run([&] { desk.workspace.closeAll(); });
            user.menu("Сервис", "Реквизиты организации");
        }
        user.type("Телефон", typed);
    };
    const auto phone = [&desk] { return desk.db.first(rekv::table).text(rekv::tel); };
    const auto refuseToLeave = [this] { user.answer("Выйти из программы?", "Нет"); };
    const struct {
        const char* way;
        std::function<void(const QString& typed)> open;
        std::function<void()> press;
        QString box;
        std::function<QString()> stored;
        std::function<QString()> chosen = {}; // what shows of a choice
        std::function<void()> then = {}; // what the press asks once the value is told of
    } ways[] = {
        {"a button over a cell", listCell, [this] { user.click("Все записи"); }, "Текст", cellStored, cellShown},
        {"the main menu's way out over a cell", listCell, [this] { user.menu("Выход"); }, "Текст", cellStored,
         cellShown, refuseToLeave},
        {"a button over a settings box", requisites,
         [this] {
             auto& reindex = static_cast<QAbstractButton&>(user.widget("Переиндексация базы"));
             user.run([&reindex] { reindex.click(); }); // as the keyboard does, the box still in focus
         },
         "Телефон", phone, [this] { return user.text("Телефон"); }},
        {"a button whose press leaves a settings box", requisites,
         [this] { pressLeaving(user, "Переиндексация базы"); }, "Телефон", phone,
         [this] { return user.text("Телефон"); }},
        {"a button over a box", card, [this] { user.click("Выход"); }, "Юридический адрес", address},
        {"the window's close over a box", card, [this] { user.closeWindow(); }, "Юридический адрес", address},
    };
    for (const auto& [way, open, press, box, stored, chosen, then] : ways) {
        const bool choice = bool(chosen);
        SCOPED_TRACE(way);
        const QString typed = QString("typed ahead of ") + way; // key by key into a cell
        open(typed);
        const QString screen = user.screenName();
        writeElsewhere();
        const QByteArray before = checksum();
        holder->hold();
        const QString told = "«" + box + "», значение «" + typed + "»: " + busy;
        const int waits = waitsShownWhile([&] {
            press();
            while (user.screenName() == "lockwait")
                user.run([] {});
            if (!choice)
                return user.answer(told, "Нет");
            user.answer(told + ". Выбранное останется и будет записано");
            if (then)
                then();
            user.run([] {}); // the file still held
        });
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(user.screenName(), screen);
        if (choice) {
            EXPECT_EQ(chosen(), typed) << "shown as chosen";
            holder->letGo();
            user.run([] {});
            EXPECT_EQ(stored(), typed) << "written once the file is free";
            EXPECT_EQ(user.screenName(), screen) << "and nothing else";
            continue;
        }
        const auto* kept = qobject_cast<const QLineEdit*>(user.screen().focusWidget());
        EXPECT_EQ(kept ? kept->text() : QString(), typed) << "it has the keyboard";
        holder->letGo();
        user.run([] {});
        EXPECT_EQ(checksum(), before);

        press();
        EXPECT_EQ(stored(), typed);
    }
}

/// A person's choice in a record's card, and what it leaves in the box and in the record.
struct CardChoice {
    const char* name;
    Links::Entry Links::* entry;
    const char* journal;
    const char* card;
    const char* page; // the card's tab, where it has tabs
    const char* box;
    std::function<void(Driver&, OtherWorkstation&)> choose; // the file held as it writes
    std::function<QString(Driver&)> shown;
    std::function<QString(const Row&)> stored; // with what follows from it
};

// So too a choice in a record's card: a tick, an option, an entry picked from a directory. Told once in words that say
// it will be written, it shows as chosen, a desktop's end meanwhile names it, and it is written to its own record once
// the file is free; the message never asks the person to try again, which would undo it. A choice whose box does more
// on a change is written with what follows from it, worked out from the record as the file then holds it.
TEST_F(BusyFile, AChoiceInACardIsKeptUntilTheFileIsFree)
{
    const CardChoice choices[] = {
        {"a correspondence card's tick", &Links::v, "vxis", "Карточка", nullptr, "На контроль",
         [](Driver& user, OtherWorkstation& other) {
             QWidget& tick = user.widget("На контроль");
             user.run([&tick] { tick.setFocus(); }); // the number's box left with the file free
             other.hold();
             user.click("На контроль");
         },
         [](Driver& user) { return QString(user.isChecked("На контроль") ? "да" : "нет"); },
         [](const Row& document) { return QString(document[vx::ktr] ? "да" : "нет"); }},
        // Clicked from the number's box, which the card opens in and which is left as it stood: one wait, the tick's.
        {"a correspondence card's option, pressed leaving its number", &Links::v, "vxis", "Карточка", nullptr,
         "Периодичность",
         [](Driver& user, OtherWorkstation& other) {
             other.hold();
             QWidget& option = user.widget("Ежеквартально");
             user.run([&option] { clickReleasedBehind(option, {8, option.height() / 2}); });
         },
         [](Driver& user) { return QString(user.isChecked("Ежеквартально") ? "2" : "не 2"); },
         [](const Row& document) { return QString(document[vx::period] == 2 ? "2" : "не 2"); }},
        {"an offer's tick", &Links::of, "ofvx", "Карточка Оферты", nullptr, "Контроль",
         [](Driver& user, OtherWorkstation& other) {
             other.hold();
             user.click("Контроль");
         },
         [](Driver& user) { return QString(user.isChecked("Контроль") ? "да" : "нет"); },
         [](const Row& offer) { return QString(offer[kpvx::kontr] ? "да" : "нет"); }},
        {"an employee's option", &Links::so, "predssoo", "Изменить Карточку", "Трудовая деятельность",
         "Состоит в профсоюзе",
         [](Driver& user, OtherWorkstation& other) {
             other.hold();
             user.click(user.isChecked("да") ? "нет" : "да");
         },
         [](Driver& user) { return QString(user.isChecked("да") ? "да" : "нет"); },
         [](const Row& employee) { return employee[sotr::prof]; }},
        {"an employee's pick", &Links::so, "predssoo", "Изменить Карточку", nullptr, "Семейное положение",
         [](Driver& user, OtherWorkstation& other) {
             user.doubleClick("Семейное положение");
             user.type("Поиск", "замуж");
             other.holdForWriting(); // the entry chosen is read, and its write waits
             user.click("Ввод");
         },
         [](Driver& user) { return user.text("Семейное положение"); },
         [](const Row& employee) { return employee[sotr::sempol]; }},
        {"an employee's option that declines the names", &Links::so, "predssoo", "Изменить Карточку", nullptr, "Пол",
         [](Driver& user, OtherWorkstation& other) {
             other.hold();
             user.click(user.isChecked("муж") ? "жен" : "муж");
         },
         [](Driver& user) { return QString(user.isChecked("муж") ? "муж" : "жен"); },
         [this](const Row& employee) {
             // Declined for the sex chosen, as the file holds the names once it is free.
             const Values declined = employees::declined(program->desk(), employee);
             const bool asDeclined = !declined.empty() && std::ranges::all_of(declined, [&](const Assignment& to) {
                 return employee.value(*to.field) == to.value;
             });
             return employee.text(sotr::pol) + (asDeclined ? "" : ", not declined");
         }},
        {"a contract's tick whose amounts follow, worked out as it is written", &Links::provv1, "preddog",
         "Карточка договора", nullptr, "НДС не облагается",
         [](Driver& user, OtherWorkstation& other) {
             other.connection().run({"UPDATE preddog SET summa = summa + 100"}); // which the amounts follow
             other.hold();
             user.click("НДС не облагается");
         },
         [](Driver& user) { return QString(user.isChecked("НДС не облагается") ? "да" : "нет"); },
         [](const Row& contract) {
             const bool followed = !contract[preddog::neobnds] || contract[preddog::sumbez] == contract[preddog::summa];
             return QString(contract[preddog::neobnds] ? "да" : "нет") + (followed ? "" : ", not followed");
         }},
    };
    Store& db = program->desk().db;
    for (const CardChoice& choice : choices) {
        SCOPED_TRACE(choice.name);
        open(choice.entry, choice.journal);
        const Selection& records = user.screen().findChild<Grid*>()->rows();
        const RowId id = records.currentId();
        const Query record = records.base().withId(id);
        user.click(choice.card);
        if (choice.page)
            user.click(choice.page);
        const QString before = choice.shown(user);

        choice.choose(user, *holder);
        while (user.screenName() == "lockwait")
            user.run([] {});
        user.answer("будет записано, как только база данных освободится");
        const QString chosen = choice.shown(user);
        EXPECT_NE(chosen, before) << "as chosen";
        expectNamedOnceAsUnwritten(endMeanwhile(), choice.box); // a desktop's end meanwhile
        holder->letGo();
        user.run([] {});
        EXPECT_EQ(choice.stored(db.first(record)), chosen) << "written once the file is free";
        EXPECT_EQ(choice.shown(user), chosen);
        user.closeWindow();
        user.takeNotices();
    }
}

/// A write that a person makes: what they open and type with the file free, then the click or the key whose write
/// waits, the line that names what it could not write, and what was done, which no line names.
/// The claims' journal, past the reminders that its entry opens.
void openClaims(Driver& user)
{
    user.menu("Регистрация", "Исковые заявления");
    for (int reminders = 0; user.screenName() != "ysk" && reminders < 8; ++reminders) {
        user.takeNotices();
        user.closeWindow();
    }
}

/// The powers of attorney's journal, open for editing, past the reminders that its entry opens.
void openAttorneys(Driver& user)
{
    user.menu("Регистрация", "Доверенности");
    for (int reminders = 0; user.screenName() != "dover3" && reminders < 8; ++reminders) {
        user.takeNotices();
        user.closeWindow();
    }
    user.click("Редактировать"); // the list opens locked
}

/// The reminder named `reminder` that the entry `item` of the registers opens among others before its journal.
void openReminder(Driver& user, const QString& item, const QString& reminder)
{
    user.menu("Регистрация", item);
    for (int reminders = 0; user.screenName() != reminder && reminders < 8; ++reminders) {
        user.takeNotices();
        user.closeWindow();
    }
    ASSERT_EQ(user.screenName(), reminder);
    user.takeNotices(); // what its scan found
}

/// The second entry of the directory in front, by its first column.
void clickSecondEntry(Driver& user)
{
    user.clickCell(1, user.headers().first());
}

struct WriteThatWaits {
    const char* name;
    void (*open)(Driver& user);
    void (*write)(Driver& user);
    const char* named;
    const char* done = nullptr;
    Release release = Release::V29;
    /// What the file holds besides the sample, as `open` needs it.
    void (*prepare)(Store& db, Date today) = nullptr;
    /// Whether `named` is still the person's once the wait has given up and told: a value typed, a draft, a kept
    /// choice; not the act that was told of, nor what its prompts held.
    bool outlivesTheTelling = true;
};

void PrintTo(const WriteThatWaits& write, std::ostream* out)
{
    *out << write.name;
}

const WriteThatWaits writesThatWait[] = {
    {"draft",
     [](Driver& user) {
         user.menu("Сервис", "Изменение имени и пароля");
         user.click("Пользователи и права");
         user.click("Новый пользователь");
         user.fill("Имя", "Иванов");
         user.fill("Пароль", "тайна");
         user.fill("Повтор пароля", "тайна");
     },
     [](Driver& user) { user.click("Сохранить"); },
     "Не сохранено: окно «Новый пользователь», поле «Имя», значение «Иванов»",
     "кнопка «Новый пользователь»"}, // it opened the window, and its act is over
    // The older list of users, whose new user's window writes as «Сохранить» is pressed.
    {"draftOfTheOlderList",
     [](Driver& user) {
         user.menu("Сервис", "Изменение имени и пароля");
         user.click("Создать пользователя");
         user.fill("Имя пользователя", "Петров");
     },
     [](Driver& user) { user.click("Сохранить"); },
     "Не сохранено: окно «Новый пользователь», поле «Имя пользователя», значение «Петров»"},
    // A prompt that closes before its command writes what it was given: a copied claim's date.
    {"prompt",
     [](Driver& user) {
         openClaims(user);
         user.click("Скопировать выделенный иск");
         user.fill("Дата иска", "03.02.2027");
     },
     [](Driver& user) { user.click("Ввод"); },
     "Не сохранено: окно «Введите дату иска», поле «Дата иска», значение «03.02.2027»", nullptr, Release::V29, nullptr,
     false},
    {"letter",
     [](Driver& user) {
         user.menu("Справочники", "Контрагенты");
         user.takeNotices();
         user.click("Изменить карточку");
         user.click("Отправить сообщение");
         user.type("Текст сообщения", "Добрый день");
     },
     [](Driver& user) { user.click("Отправить"); }, "поле «Текст сообщения», значение «Добрый день»"},
    {"keptTick", [](Driver& user) { user.menu("Сервис", "Настройка  интерфейса"); },
     [](Driver& user) { user.click("Выбирать имя пользователя из списка"); },
     "поле «Выбирать имя пользователя из списка»"},
    {"tick", [](Driver& user) { user.menu("Сервис", "Изменение имени и пароля"); },
     [](Driver& user) { user.click("Отключить вход по паролю"); }, "поле «Отключить вход по паролю»"},
    // A list's tick, whose wait is for the row that it changes, and a card's.
    {"listTick", openAttorneys, [](Driver& user) { user.clickCell(2, "Возврат"); },
     "окно «Журнал доверенностей», поле «Возврат», значение «"},
    {"cardTick",
     [](Driver& user) {
         openAttorneys(user);
         user.click("Карточка доверенности");
     },
     [](Driver& user) { user.click("Возврат"); }, "окно «Доверенность», поле «Возврат», значение «"},
    // The ticks and entries of the correspondence: its card's, its list of those responsible, and the rights' list
    // of a card.
    {"correspondenceCardTick",
     [](Driver& user) {
         openOffice(user);
         user.click("Карточка");
         user.takeNotices();
         QWidget& tick = user.widget("На контроль");
         user.run([&tick] { tick.setFocus(); }); // the number's box left with the file free
     },
     [](Driver& user) { user.click("На контроль"); }, "поле «На контроль», значение «"},
    // Its press leaving the number's box as it stood, which has nothing to write or look for: only the tick waits.
    {"correspondenceCardTickLeavingTheNumber",
     [](Driver& user) {
         openOffice(user);
         user.click("Карточка");
         user.takeNotices();
     },
     [](Driver& user) { pressLeaving(user, "На контроль"); }, "поле «На контроль», значение «", "«Номер Входящего»"},
    {"correspondenceCardTickLeavingTheNumberOfTheEarlierRelease",
     [](Driver& user) {
         openOffice(user);
         user.click("Карточка");
         user.takeNotices();
     },
     [](Driver& user) { pressLeaving(user, "На контроль"); }, "поле «На контроль», значение «", "«Номер Входящего»",
     Release::V28},
    {"responsibleTick",
     [](Driver& user) {
         openOffice(user);
         clickStartingWith(user, "Ответственные 1-го уровня");
         user.takeNotices();
         user.click("Добавить пункт");
         user.typeCell(0, "Резолюция", "Подготовить ответ");
     },
     [](Driver& user) { user.clickCell(0, "Исполнено"); }, "поле «Исполнено», значение «"},
    {"rightsEntry",
     [](Driver& user) {
         openOffice(user);
         user.click("Карточка");
         user.takeNotices();
         user.click("Пользователи");
     },
     [](Driver& user) { user.choose("Доступ 1", "Группа"); }, "поле «Доступ 1», значение «"},
    // A box whose value is stored already, whose leaving writes what follows from it: the writ that it names, which
    // another program stored unregistered.
    {"followingFromABox",
     [](Driver& user) {
         openClaims(user);
         // Its caption counts the days that the case was set down for.
         for (QAbstractButton* button : user.screen().findChildren<QAbstractButton*>()) {
             if (button->isVisible() && button->text().startsWith("Состояние дела")) {
                 user.run([button] { button->click(); });
                 break;
             }
         }
         user.click("№ исполнит. листа");
     },
     [](Driver& user) { user.press(Qt::Key_Tab); },
     "Не сохранено: окно «Состояние Дела», поле «№ исполнит. листа», значение «ФС 9»", nullptr, Release::V29,
     [](Store& db, Date) {
         db.updateAll(from(ysk::table), {{ysk::isppr, true}, {ysk::nomlist, "ФС 9"}});
         db.removeAll(from(yskispol::table).where(yskispol::nomlist == "ФС 9"));
     }},
    {"record", [](Driver& user) { user.menu("Сервис", "Реквизиты организации"); },
     [](Driver& user) { user.fill("Полное наименование", "Новое наименование"); },
     "Не сохранено: окно «Реквизиты организации», поле «Полное наименование», значение «Новое наименование». "
     "База данных занята"},
    // A click whose press leaves a box typed into, whose write waits: the act of its release is not done.
    {"tickPressedLeavingABox",
     [](Driver& user) {
         user.menu("Сервис", "Настройка  интерфейса");
         user.click("Почта");
         user.type("Сервер", "smtp.example.ru");
     },
     [](Driver& user) { pressLeaving(user, "Защищённое соединение"); },
     "Не сохранено: окно «Настройка интерфейса», поле «Защищённое соединение», значение «да»", nullptr, Release::V29,
     nullptr, false},
    {"buttonPressedLeavingABox",
     [](Driver& user) {
         user.menu("Сервис", "Реквизиты организации");
         user.type("Полное наименование", "Новое наименование");
     },
     [](Driver& user) { pressLeaving(user, "Переиндексация базы"); },
     "Не сохранено: окно «Реквизиты организации», кнопка «Переиндексация базы»", nullptr, Release::V29, nullptr, false},
    // A card's close box clicked as its box's write waits, which the wait keeps for after it: the close is not done.
    {"closeBoxClickedDuringTheWait",
     [](Driver& user) {
         openAttorneys(user);
         user.click("Карточка доверенности");
         user.takeNotices();
         user.type("Доп. №", "7");
     },
     [](Driver& user) {
         Typist person{user.screen().window()};
         user.run([&] {
             person.press(Qt::Key_Tab);
             person.closeWindow(user.screen());
         });
     },
     "Не сохранено: окно «Доверенность», действие «Закрыть окно»", nullptr, Release::V29, nullptr, false},
    // A card of several boxes typed into and left, the last one's write waiting: only that one is unwritten.
    {"lastOfSeveralBoxes",
     [](Driver& user) {
         openClaims(user);
         user.click("Карточка иска");
         user.takeNotices();
         user.fill("Сумма пени", "150");
         user.type("Сумма основн. долга", "2500");
     },
     [](Driver& user) { user.press(Qt::Key_Tab); }, "поле «Сумма основн. долга», значение «2500»", "поле «Сумма пени»"},
    {"lastOfSeveralBoxesOfTheEarlierRelease",
     [](Driver& user) {
         openClaims(user);
         user.click("Карточка иска");
         user.takeNotices();
         user.fill("Сумма пени", "150");
         user.type("Сумма основн. долга", "2500");
     },
     [](Driver& user) { user.press(Qt::Key_Tab); }, "поле «Сумма основн. долга», значение «2500»", "поле «Сумма пени»",
     Release::V28},
    // A button's act that writes, whatever it reads first: a reminder's, a journal's, a schedule's.
    {"attorneyTakenBack", openAttorneys, [](Driver& user) { user.click("Возврат доверенности"); },
     "кнопка «Возврат доверенности»", nullptr, Release::V29, nullptr, false},
    {"claimClosedFromItsReminder", [](Driver& user) { openReminder(user, "Претензии", "proverpret"); },
     [](Driver& user) { user.click("Закрыть претензию"); }, "кнопка «Закрыть претензию»", nullptr, Release::V29,
     nullptr, false},
    {"contractClosedFromItsReminder", [](Driver& user) { openReminder(user, "Договоры", "proverd"); },
     [](Driver& user) { user.click("Закрыть Договор"); }, "кнопка «Закрыть Договор»", nullptr, Release::V29,
     [](Store& db, Date today) {
         db.updateFirst({{prover::kl1, true}});
         db.update(db.first(from(preddog::table)).id(), {{preddog::dataok, today}, {preddog::zakr, false}});
     },
     false},
    {"hearingAdded",
     [](Driver& user) {
         user.menu("Регистрация", "Слушания");
         user.takeNotices();
         user.click("+ Интервал");
         user.typeCell(0, "Начало", "01.03.2027");
         user.typeCell(0, "Окончание", "31.03.2027");
     },
     [](Driver& user) { user.click("Добавить слушание"); }, "кнопка «Добавить слушание»", nullptr, Release::V29,
     nullptr, false},
    // A picker's «Ввод», whose pick the directory below adds as an entry of its own: the button's act, named once.
    {"entryAddedFromAnotherDirectory",
     [](Driver& user) {
         user.menu("Регистрация", "Поручения");
         for (int reminders = 0; user.screenName() != "regpor2" && reminders < 8; ++reminders) {
             user.takeNotices();
             user.closeWindow();
         }
         user.click("Редактировать");
         user.clickCell(user.screen().findChild<Grid*>()->rows().currentIndex(), "Источник поручения");
         user.click("Из справочника");
         clickSecondEntry(user);
     },
     [](Driver& user) { user.click("Ввод"); }, "кнопка «Из справочника»"}, // once, with the entry
    // The same of a counterparty, whose picker's colouring nobody touched, over an incoming card's senders.
    {"counterpartyAddedAsASender",
     [](Driver& user) {
         openOffice(user);
         user.click("Карточка");
         user.takeNotices();
         user.doubleClick("Отправитель");
         user.click("Из справочника");
         clickSecondEntry(user);
     },
     [](Driver& user) { user.click("Ввод"); }, "кнопка «Из справочника»", "Выделение цветом"},
    // The earlier release opens the card within the click on the journal's button.
    {"optionOfACardThatAClickOpened",
     [](Driver& user) {
         user.menu("Справочники", "Сотрудники");
         for (int reminders = 0; !user.sees("Изменить Карточку") && reminders < 8; ++reminders)
             user.closeWindow();
         user.takeNotices(); // what the reminders' scans found, and the count of the years served
         user.click("Изменить Карточку");
         user.click("Трудовая деятельность");
     },
     [](Driver& user) { user.click(user.isChecked("нет") ? "да" : "нет"); }, "поле «Состоит в профсоюзе», значение",
     "кнопка «Изменить Карточку»", Release::V28},
};

/// How a desktop ends the run: a signal, which leaves the event loops, with the file let go once it has left the wait
/// or not, or the display lost, whose end never returns to the wait lower on the stack; or a signal once the wait has
/// given up, over the message that tells so.
enum class DesktopEnd { Signal, SignalThenFreed, DisplayLost, SignalOnceTold };

const char* endsName(DesktopEnd end)
{
    switch (end) {
    case DesktopEnd::Signal: return "_Signal";
    case DesktopEnd::SignalThenFreed: return "_SignalThenFreed";
    case DesktopEnd::DisplayLost: return "_DisplayLost";
    case DesktopEnd::SignalOnceTold: return "_SignalOnceTold";
    }
    return "";
}

class EndDuringAWait : public BusyFile, public testing::WithParamInterface<std::tuple<WriteThatWaits, DesktopEnd>> {
protected:
    EndDuringAWait() : BusyFile(std::get<WriteThatWaits>(GetParam()).release) {}

    /// What the display's loss names, from within the wait as it comes there, before the end's farewell; its frames
    /// are never returned to, so that what follows here only unwinds them, as a signal would.
    QString lostDisplayNames()
    {
        std::vector<Unwritten> unwritten;
        user.run([&unwritten] {
            beginEndingUnasked();
            const Unseen nobodyThere;
            unwritten = writePending(true);
            addUnwritten(unwritten, takeNoted());
        });
        QStringList lines;
        for (const Unwritten& one : unwritten)
            lines += one.line();
        return lines.join('\n');
    }
};

// An end that asks nothing, as a logout's signal or the display lost, in the middle of a write's wait ends at once
// rather than sit out the rest of the wait, and names what it could not write, once and as it stands: the draft of a
// window whose «Сохранить» waited, a value typed into a record's box, a tick. What follows it only glances. Where the
// file is let go once the end has left the wait, the end writes what waited or names it, and shows nothing.
TEST_P(EndDuringAWait, EndsAtOnceAndNamesWhatWaited)
{
    const auto& [write, end] = GetParam();
    if (write.prepare)
        write.prepare(program->desk().db, program->desk().today());
    write.open(user);
    writeElsewhere();
    const QByteArray before = checksum();
    holder->hold();
    write.write(user);
    ASSERT_EQ(user.screenName(), "lockwait");
    const QList<QLabel*> said = user.screen().findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(said, [](const QLabel* label) {
        return label->text().startsWith("Изменение ждёт");
    })) << "a write's wait, whatever it reads first";

    const bool told = end == DesktopEnd::SignalOnceTold;
    if (told) {
        while (user.screenName() == "lockwait")
            user.run([] {}); // it tries again until the whole wait is past
        ASSERT_TRUE(user.screenName() == "error" || user.screenName() == "message") << user.screenName().toStdString();
    }
    const TestClock::Slept sleptBefore = clock.windowSlept();
    const QString lost = end == DesktopEnd::DisplayLost ? lostDisplayNames() : QString();
    EXPECT_EQ(checksum(), before) << "nothing written";
    testing::internal::CaptureStderr();
    const auto leave = [] { leaveUnasked(); }; // as the event loop runs an ending signal
    if (told)
        user.runOver(busy, leave);
    else
        user.run(leave);
    const bool freed = end == DesktopEnd::SignalThenFreed;
    if (freed)
        holder->letGo();
    endRun(Leaving::Unasked, [this] { program->window().sayFarewell(); }, {}, false);
    const QString signalled = QString::fromStdString(testing::internal::GetCapturedStderr());
    const QString errors = end == DesktopEnd::DisplayLost ? lost : signalled;

    // A wait given up and told just before is the end's one wait as well.
    EXPECT_LT(clock.windowSlept().inAll - sleptBefore.inAll, 1s) << "not the rest of the wait";
    EXPECT_FALSE(errors.contains("будет записано")) << "the program ends\n" << errors.toStdString();
    if (write.done) {
        EXPECT_FALSE(errors.contains(write.done)) << errors.toStdString();
    }
    EXPECT_FALSE(errors.contains("файлы неотправленного письма")) << "none was added";
    if (freed) {
        // Written, or named once and not written.
        EXPECT_LE(errors.count(write.named), 1) << errors.toStdString();
        EXPECT_NE(errors.contains(write.named), checksum() != before) << errors.toStdString();
        EXPECT_FALSE(signalled.contains("значение «выход»")) << signalled.toStdString();
        return;
    }
    if (told) {
        // The wait is over and the person knows: no act was under way, and only what is still theirs is named.
        EXPECT_FALSE(errors.contains("пока ждала")) << errors.toStdString();
        EXPECT_EQ(errors.count(write.named), write.outlivesTheTelling ? 1 : 0) << errors.toStdString();
    } else {
        EXPECT_EQ(errors.count(write.named), 1) << errors.toStdString();
    }
    EXPECT_TRUE(signalled.contains("значение «выход»")) << signalled.toStdString();
    holder->letGo();
    EXPECT_EQ(checksum(), before) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(, EndDuringAWait,
                         testing::Combine(testing::ValuesIn(writesThatWait),
                                          testing::Values(DesktopEnd::Signal, DesktopEnd::SignalThenFreed,
                                                          DesktopEnd::DisplayLost, DesktopEnd::SignalOnceTold)),
                         [](const testing::TestParamInfo<EndDuringAWait::ParamType>& info) {
                             return std::string(std::get<WriteThatWaits>(info.param).name)
                                    + endsName(std::get<DesktopEnd>(info.param));
                         });

// A card's tick whose wait the person gave up goes back and is told so: an end that comes over that message, the file
// free by then, neither writes the tick nor names it, since it is no longer the person's.
TEST_F(BusyFile, ATickWhoseWaitWasGivenUpIsNotTheEndsOverItsMessage)
{
    Store& db = program->desk().db;
    openAttorneys(user);
    const RowId id = user.screen().findChild<Grid*>()->rows().currentId();
    const bool stored = db.row(dover::table, id)[dover::kl0];
    user.click("Карточка доверенности");
    user.takeNotices();
    holdTheFile();
    user.click("Возврат");
    ASSERT_EQ(user.screenName(), "lockwait");
    user.press(Qt::Key_Escape);
    holder->letGo();
    testing::internal::CaptureStderr();
    user.runOver(notSaved, [] { leaveUnasked(); }); // as the event loop runs an ending signal
    endRun(Leaving::Unasked, [this] { program->window().sayFarewell(); }, {}, false);
    const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_FALSE(errors.contains("Возврат")) << errors.toStdString();
    EXPECT_EQ(db.row(dover::table, id)[dover::kl0], stored) << "not written";
}

/// While it lives, counts the log's lines that say the file is busy, and keeps them from the test's output.
class BusyLines {
public:
    BusyLines() : m_before(qInstallMessageHandler(&BusyLines::take)) { before() = m_before; }
    ~BusyLines() { qInstallMessageHandler(m_before); }
    BusyLines(const BusyLines&) = delete;
    BusyLines& operator=(const BusyLines&) = delete;
    int count() const { return counted(); }

private:
    static QtMessageHandler& before()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static int& counted()
    {
        static int lines = 0;
        return lines;
    }
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(busy))
            ++counted();
        else if (before())
            before()(type, context, message);
    }

    QtMessageHandler m_before;
    const int m_counted = std::exchange(counted(), 0);
};

// The log names a wait for a busy file only where it gives up, once: one that ends in time is no failure.
TEST_F(BusyFile, TheLogNamesOnlyAWaitThatGivesUp)
{
    {
        const BusyLines lines;
        whileHeldForAWhile([&] { user.menu("Сервис", "Журнал системных событий"); });
        ASSERT_EQ(user.screenName(), "syssob");
        EXPECT_EQ(lines.count(), 0);
    }
    const BusyLines lines;
    holdTheFile();
    user.click("Включить подробный учет системных событий");
    while (user.screenName() == "lockwait")
        user.run([] {});
    user.answer(busy);
    holder->letGo();
    user.run([] {}); // the tick kept is written, and logs nothing
    EXPECT_EQ(lines.count(), 1);
}

// A click on a check box that takes the focus from a box whose leaving writes ends as with the file free, though its
// release came while that waited: the box is ticked and stored, and so is what was typed. The cards open on their
// number, whose leaving as it stood holds nothing up: the wait is then the tick's own.
TEST_F(BusyFile, ACheckBoxClickedAsABoxIsLeftIsTickedOnceTheWaitIsOver)
{
    const struct {
        const char* name;
        QString page;
        QString opens; // the card's button
        const Field<bool>& control;
        const Field<QString>& number;
        QString typed = {}; // into the number's box before the click
    } cards[] = {
        {"incoming", "Входящие", "Карточка", vx::ktr, vx::nmestonah},
        {"incoming new", "Входящие", "Создать новый входящий документ", vx::ktr, vx::nmestonah},
        {"incoming new, its number typed into", "Входящие", "Создать новый входящий документ", vx::ktr, vx::nmestonah,
         "ВХ-901"},
        {"outgoing", "Исходящие", "Карточка", is::kon, is::nmestonah},
        {"internal", "Внутренние", "Карточка", vnu::kon, vnu::nmestonah},
    };
    Store& db = program->desk().db;
    for (const auto& [name, page, opens, control, number, typed] : cards) {
        SCOPED_TRACE(name);
        open(&Links::v, "vxis");
        user.click(page);
        user.click(opens);
        user.takeNotices();
        ASSERT_FALSE(user.isChecked("На контроль"));
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        if (!typed.isEmpty())
            user.run([&] { typeOver(*QApplication::focusWidget(), typed); });
        const int controlled = db.count(from(control.table()).where(control));
        QWidget& box = user.widget("На контроль");
        whileHeldForAWhile([&] { user.run([&] { clickReleasedBehind(box, {8, box.height() / 2}); }); });
        EXPECT_TRUE(user.isChecked("На контроль"));
        EXPECT_EQ(db.count(from(control.table()).where(control)), controlled + 1);
        if (!typed.isEmpty()) {
            EXPECT_EQ(db.count(from(number.table()).where(number == typed)), 1);
        }
        user.click("Перейти в Журнал");
        user.takeNotices();
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

TEST_F(BusyFile, EveryEntryTellsOnceAndWritesNothing)
{
    const struct {
        const char* name;
        Links::Entry Links::* entry;
    } entries[] = {
        {"v", &Links::v},           {"vp", &Links::vp},         {"rp2", &Links::rp2},         {"rp1", &Links::rp1},
        {"rp1p", &Links::rp1p},     {"provv3", &Links::provv3}, {"provv3p", &Links::provv3p}, {"ysk", &Links::ysk},
        {"yskp", &Links::yskp},     {"pt", &Links::pt},         {"ptp", &Links::ptp},         {"provv", &Links::provv},
        {"provvp", &Links::provvp}, {"sl", &Links::sl},         {"slp", &Links::slp},         {"of", &Links::of},
        {"ofp", &Links::ofp},       {"provv1", &Links::provv1}, {"provv1p", &Links::provv1p}, {"ka", &Links::ka},
        {"fll", &Links::fll},       {"so", &Links::so},         {"su", &Links::su},           {"org", &Links::org},
    };
    Desk& desk = program->desk();
    // The list holds every entry that a menu runs.
    int ran = 0;
    for (const Menu menu : {Menu::menu1, Menu::menu1o, Menu::menu2, Menu::menu2p}) {
        for (const Pad& pad : padsOf(menu, desk)) {
            for (const MenuItem& item : pad.items) {
                if (const auto* entry = item.run.target<std::reference_wrapper<const Links::Entry>>()) {
                    ++ran;
                    EXPECT_TRUE(std::ranges::any_of(entries, [&](const auto& each) {
                        return &(desk.links.*each.entry) == &entry->get();
                    })) << item.text.toStdString();
                }
            }
        }
    }
    EXPECT_GT(ran, 40);
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        whileHeld([&] { user.run([&] { attempt(desk.links.*entry); }); });
        user.run([&] { desk.workspace.closeAll(); });
    }
}

// As the user chooses them, past whatever the menu does besides the entry.
TEST_F(BusyFile, EveryMenuItemOfTheRegistersTellsOnce)
{
    for (const QString& item : menuTexts("Регистрация")) {
        SCOPED_TRACE(item.toStdString());
        whileHeld([&] { user.menu("Регистрация", item); });
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

TEST_F(BusyFile, PageNotYetShownTellsOnceAndOpensOnceTheFileIsFree)
{
    user.menu("Регистрация", "Канцелярия");
    user.takeNotices();
    for (const QString page : {"Исходящие", "Внутренние"}) {
        SCOPED_TRACE(page.toStdString());
        whileHeld([&] { user.click(page); });
        user.click(page);
        EXPECT_TRUE(user.sees("ПОИСК"));
    }
}

/// The caption of the button that begins with `caption`, with its count if any.
QString buttonCaption(const Driver& user, const QString& caption)
{
    for (const QPushButton* button : user.screen().findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text().startsWith(caption))
            return button->text();
    }
    return {};
}

QString countShown(const Driver& user)
{
    const auto* count = user.screen().findChild<QLabel*>("count");
    return count ? count->text() : QString();
}

QTableView* gridShown(const Driver& user)
{
    for (QTableView* grid : user.screen().findChildren<QTableView*>()) {
        if (grid->isVisible())
            return grid;
    }
    return nullptr;
}

/// The texts that the grid shows in the rows in sight, as a paint reads them.
QStringList rowsInSight(const Driver& user)
{
    QTableView* grid = gridShown(user);
    QStringList texts;
    for (int row = std::max(grid->rowAt(0), 0), last = grid->rowAt(grid->viewport()->height() - 1); row <= last; ++row)
        texts += grid->model()->index(row, 0).data().toString();
    return texts;
}

/// Whether the screen says, without a box, that rows could not be read.
bool saysRowsUnread(const Driver& user)
{
    const auto* note = user.screen().findChild<QLabel*>("unread");
    return note && note->isVisible() && note->text().startsWith("Записи не прочитаны");
}

/// Leafs through the whole list and back to its top, so that the rows below the top are no longer kept.
void leafThroughToTheTop(Driver& user)
{
    QTableView* grid = gridShown(user);
    user.run([grid] {
        grid->scrollToTop();
        const int page = grid->rowAt(grid->viewport()->height() - 1) + 1;
        for (int row = 0; row < grid->model()->rowCount(); row += page) {
            grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::PositionAtTop);
            grid->viewport()->grab();
        }
        grid->scrollToTop();
        grid->viewport()->grab();
    });
}

void scrollDown(Driver& user)
{
    QTableView* grid = gridShown(user);
    user.run([grid] {
        for (int turn = 0; turn < 3; ++turn) {
            const QPointF at = grid->viewport()->rect().center();
            QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), {}, {0, -120 * 10}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &wheel);
            grid->viewport()->grab(); // painted as the wheel turns
        }
    });
}

/// Finds a row whose count differs from the first row's and begins on the first row; the act clicks that row.
struct OtherCount {
    QString column;
    QString caption;
    int row = 0;

    void find(Driver& user)
    {
        user.clickCell(0, column);
        const QString first = buttonCaption(user, caption);
        const int rows = user.column(column).size();
        for (row = 1; row < rows; ++row) {
            user.clickCell(row, column);
            if (buttonCaption(user, caption) != first)
                break;
        }
        user.clickCell(0, column);
    }
};

OtherCount partyContracts{"Статус контрагента", "Договоры контрагента"};
OtherCount contractParties{"Номер Договора", "Контрагенты"};

const QString searchText = "Текст для поиска";

/// A kind of place in the window: what a person does there, and what it then shows.
struct Place {
    const char* name;
    Links::Entry Links::* entry;
    const char* journal;
    std::function<void(Driver&)> before; // where it begins
    std::function<void(Driver&)> act;
    std::function<QStringList(const Driver&)> shown;
    bool asked; // a person's request, which waits in sight and tells once; else it only shows what it reads
    /// What shows of `right` while it cannot be read: it may show so, or right, but nothing else.
    std::function<QStringList(const QStringList& right)> unread = [](const QStringList& right) { return right; };
    /// What it keeps in the file for the next opening, which it writes once the file is free.
    std::function<QString(const Store&)> kept;
};

/// Down in a box or a list, with the keyboard there first.
std::function<void(Driver&)> down(const QString& caption)
{
    return [caption](Driver& user) {
        user.run([&] { user.widget(caption).setFocus(); });
        user.press(Qt::Key_Down);
    };
}

QStringList withoutCounts(const QStringList& captions)
{
    QStringList bare;
    for (const QString& caption : captions)
        bare += withoutCount(caption);
    return bare;
}

const Place places[] = {
    {"count of a directory's row", &Links::ka, "predspkk", [](Driver& user) { partyContracts.find(user); },
     [](Driver& user) { user.clickCell(partyContracts.row, partyContracts.column); },
     [](const Driver& user) { return QStringList{buttonCaption(user, "Договоры контрагента")}; }, false, withoutCounts},
    {"count of a register's row", &Links::provv1, "preddog", [](Driver& user) { contractParties.find(user); },
     [](Driver& user) { user.clickCell(contractParties.row, contractParties.column); },
     [](const Driver& user) { return QStringList{buttonCaption(user, "Контрагенты")}; }, false, withoutCounts},
    {"grid scrolled by the wheel", &Links::rp2, "regpor2", leafThroughToTheTop, scrollDown, rowsInSight, false,
     [](const QStringList& right) { return QStringList(right.size()); }},
    {"search box", &Links::ka, "predspkk", [](Driver& user) { user.type("Поиск", ""); },
     [](Driver& user) { user.type("Поиск", "бет"); },
     [](const Driver& user) { return QStringList{user.text("Поиск"), countShown(user)}; }, true},
    {"search box of a journal read in the background", &Links::provv1, "preddog",
     [](Driver& user) { user.type(searchText, ""); }, [](Driver& user) { user.type(searchText, "г"); },
     [](const Driver& user) { return QStringList{user.text(searchText), countShown(user)}; }, true},
    {"filter's choice", &Links::ka, "predspkk", [](Driver& user) { user.choose("Статус", "Юридическое лицо"); },
     [](Driver& user) { user.choose("Статус", "Физическое лицо"); },
     [](const Driver& user) { return QStringList{user.text("Статус"), countShown(user)}; }, true},
    {.name = "list that follows another's current row",
     .entry = &Links::sl,
     .journal = "ysksl",
     .before = [](Driver& user) { user.clickCell(0, "Начало"); },
     .act = [](Driver& user) { user.press(Qt::Key_Down); },
     .shown = [](const Driver& user) { return QStringList{user.current("Начало"), countShown(user)}; },
     .asked = true},
    {.name = "period that the journal keeps",
     .entry = &Links::provv1,
     .journal = "preddog",
     .before = [](Driver& user) { user.choose("Мес", "январь"); },
     .act = down("Мес"),
     .shown = [](const Driver& user) { return QStringList{user.text("Мес"), countShown(user)}; },
     .asked = true,
     .kept = [](const Store& db) { return db.first(lastdat2::table).text(lastdat2::dogmes); }},
};

// What a person asks for waits in sight and tells once; what only shows what it reads shows no wait and no box, never
// a value that is not right, and is right once the file is free. Nor does it hold the window up: all that it may sleep
// for the lock is one glance, however many cells it reads.
TEST_F(BusyFile, EveryKindOfPlaceWaitsAsAskedAndShowsNoWrongValue)
{
    // Counterparties of as many contracts as each other, so that their counts differ.
    Store& db = program->desk().db;
    int more = 0;
    for (const Row& party : db.rows(from(prdspka::table))) {
        for (int each = 0; each < more; ++each)
            db.insert(preddog::table, {{preddog::nkol, QString::number(party[prdspka::npor])}});
        ++more;
    }
    db.transaction([&] {
        for (int number = 1000; number < 1300; ++number) // many more than are read at once
            db.insert(poruch::table, {{poruch::npor, number}});
    });
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        open(place.entry, place.journal);
        place.before(user);
        place.act(user);
        const QStringList right = place.shown(user);
        const QStringList rowsRight = gridShown(user) ? rowsInSight(user) : QStringList();
        const QString keptRight = place.kept ? place.kept(db) : QString();
        place.before(user);
        ASSERT_NE(place.shown(user), right) << "the place shows something else before";

        holdTheFile();
        const TestClock::Slept sleptBefore = clock.windowSlept();
        const int waits = waitsShownWhile([&] {
            place.act(user);
            while (user.screenName() == "lockwait")
                user.run([] {});
            if (place.asked)
                user.answer(busy);
            user.run([] {});
        });
        EXPECT_EQ(waits, place.asked ? 1 : 0);
        if (!place.asked) {
            EXPECT_LE((clock.windowSlept() - sleptBefore).inAll, oneGlance);
        }
        const bool saysUnread = saysRowsUnread(user); // before the test's own reads below
        const QStringList underLock = place.shown(user);
        if (!place.asked) {
            EXPECT_THAT(underLock, testing::AnyOf(right, place.unread(right)));
            if (gridShown(user) && rowsInSight(user) != rowsRight) {
                EXPECT_TRUE(saysUnread) << "rows left unread say why, without a box";
            }
        }
        holder->letGo();
        user.run([] {});
        EXPECT_EQ(place.shown(user), right) << "once the file is free";
        EXPECT_FALSE(saysRowsUnread(user)) << "once the rows are read";
        if (place.kept) {
            EXPECT_EQ(place.kept(db), keptRight) << "kept for the next opening";
        }
        user.takeNotices();
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

/// A journal's filter, chosen as the file is held past the wait.
struct FilterChoice {
    const char* name;
    Links::Entry Links::* entry; // or none, for a screen of the menu «Сервис»
    const char* journal;
    QString box;
    /// Makes the choice, and gives what the box then shows.
    std::function<QString(Driver&)> choose;
    std::function<QString(const Driver&)> shown;
    std::function<QString(const Store&)> kept = {}; // what the journal stores for its next opening
};

/// The next entry of a list, or the one before the last, by the keyboard: a list of a directory's rows reads them
/// anew as it drops down, which the held file would refuse before anything is chosen.
std::function<QString(Driver&)> chooseOther(const QString& caption)
{
    return [caption](Driver& user) {
        const auto& list = static_cast<const QComboBox&>(user.widget(caption));
        const bool last = list.currentIndex() + 1 >= list.count();
        const QString entry = list.itemText(list.currentIndex() + (last ? -1 : 1));
        user.run([&] { user.widget(caption).setFocus(); });
        user.press(last ? Qt::Key_Up : Qt::Key_Down);
        return entry;
    };
}

std::function<QString(Driver&)> nextYear(const QString& caption)
{
    return [caption](Driver& user) {
        const QString next = QString::number(static_cast<QSpinBox&>(user.widget(caption)).value() + 1);
        user.run([&] { user.widget(caption).setFocus(); });
        user.press(Qt::Key_Up);
        return next;
    };
}

std::function<QString(const Driver&)> textOf(const QString& caption)
{
    return [caption](const Driver& user) { return user.text(caption); };
}

/// Of each release, whose journals and cards differ.
class BusyInBoth : public BusyFile, public testing::WithParamInterface<Release> {
protected:
    BusyInBoth() : BusyFile(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, BusyInBoth, testing::Values(Release::V29, Release::V28),
                         [](const auto& release) { return release.param == Release::V28 ? "Of28" : "Of29"; });

// A journal's filter chosen while another workstation holds the file past the wait stays chosen, and the list shows it
// once the file is free: so it is told once as a choice put off, naming it, never as a thing to try again, which the
// person would do for nothing. Its box shows the choice meanwhile, and what the journal keeps for its next opening is
// written once the file is free.
TEST_P(BusyInBoth, AJournalsFilterChosenUnderAHeldFileIsToldAsKept)
{
    const FilterChoice choices[] = {
        {"a month of the powers of attorney", &Links::provv3, "dover3", "Мес.", chooseOther("Мес."), textOf("Мес."),
         [](const Store& db) { return db.first(lastdat::table).text(lastdat::urdovmes); }},
        {"a kind of the powers of attorney", &Links::provv3, "dover3", "Юр/Бух", chooseOther("Юр/Бух"),
         textOf("Юр/Бух")},
        {"a month of the contracts, read in the background", &Links::provv1, "preddog", "Мес", chooseOther("Мес"),
         textOf("Мес"), [](const Store& db) { return db.first(lastdat2::table).text(lastdat2::dogmes); }},
        {"a month of the correspondence", &Links::v, "vxis", "Месяц", chooseOther("Месяц"), textOf("Месяц")},
        {"a type of the correspondence", &Links::v, "vxis", "Тип Док.", chooseOther("Тип Док."), textOf("Тип Док.")},
        {"a year of the correspondence", &Links::v, "vxis", "Год", nextYear("Год"), textOf("Год")},
        {"the active users of the event log", nullptr, "syssob", "Показать активных пользователей",
         [](Driver& user) {
             user.click("Показать активных пользователей");
             return QString("да");
         },
         [](const Driver& user) { return user.isChecked("Показать активных пользователей") ? "да" : ""; }},
        {"the women of the employees", &Links::so, "predssoo", "Пол",
         [](Driver& user) {
             user.click("Жен.");
             return QString("Жен.");
         },
         [](const Driver& user) {
             return static_cast<const QAbstractButton&>(user.widget("Жен.")).isChecked() ? "Жен." : "";
         }},
        // An order chosen by a header, which the header shows meanwhile.
        {"the employees by name", &Links::so, "predssoo", "Порядок",
         [](Driver& user) {
             user.clickHeader("Имя");
             return QString("Имя");
         },
         [](const Driver& user) { return user.sortMark("Имя").isEmpty() ? QString() : QString("Имя"); }},
    };
    for (const FilterChoice& choice : choices) {
        SCOPED_TRACE(choice.name);
        if (choice.entry)
            open(choice.entry, choice.journal);
        else
            user.menu("Сервис", "Журнал системных событий");
        ASSERT_EQ(user.screenName(), choice.journal);
        holdTheFile();
        QString chosen;
        const int waits = waitsShownWhile([&] {
            chosen = choice.choose(user);
            while (user.screenName() == "lockwait")
                user.run([] {});
        });
        EXPECT_EQ(waits, 1);
        const auto* message = qobject_cast<const QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(message);
        const QString told = message->text();
        EXPECT_FALSE(told.contains("Повторите попытку")) << told.toStdString();
        user.answer("«" + choice.box + "» «" + chosen + "»");
        EXPECT_TRUE(told.contains("Список покажет выбранное, как только база данных освободится"))
            << told.toStdString();
        EXPECT_FALSE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) << "told once";
        EXPECT_EQ(choice.shown(user), chosen) << "shown as chosen meanwhile";
        holder->letGo();
        user.run([] {});
        user.takeNotices();
        EXPECT_EQ(choice.shown(user), chosen);
        if (choice.kept) {
            EXPECT_EQ(choice.kept(program->desk().db), chosen) << "kept for the next opening";
        }
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

/// The rows of each list in sight, by id.
QList<QList<RowId>> listsShown(const Driver& user)
{
    QList<QList<RowId>> lists;
    for (const RecordList* list : user.screen().findChildren<RecordList*>()) {
        if (!list->isVisible())
            continue;
        QList<RowId>& ids = lists.emplace_back();
        for (int row = 0; row < list->rows().size(); ++row)
            ids += list->rows().idAt(row);
    }
    return lists;
}

/// A search that waits for the file as the person types: what makes it wait, and the keys typed while it does.
struct TypedPlace {
    const char* name;
    Links::Entry Links::* entry;
    const char* journal;
    QString box;
    std::function<void(Driver&)> before; // with the file free
    std::function<void(Driver&)> begin;
    QList<Qt::Key> during; // a space would answer a message
    std::function<void(Driver&)> atOnce; // all of it typed with the file free
    const Field<int>* keptYear = nullptr; // where the journal keeps the year that its box ends on
    std::function<void(Driver&)> away = {}; // makes the list show something else; else the box is emptied
};

const auto typedText = [](const QString& box, const QString& text) {
    return [box, text](Driver& user) { user.type(box, text); };
};

const auto enteredText = [](const QString& box, const QString& text) {
    return [box, text](Driver& user) {
        user.type(box, text);
        user.press(Qt::Key_Return);
    };
};

const TypedPlace typedPlaces[] = {
    {"typing during the wait",
     &Links::provv1,
     "preddog",
     searchText,
     [](Driver&) {},
     typedText(searchText, "3"),
     {Qt::Key_7, Qt::Key_Space, Qt::Key_1},
     typedText(searchText, "37 1")},
    {"Enter in the search box",
     &Links::ysk,
     "ysk",
     searchText,
     [](Driver&) {},
     enteredText(searchText, "Вектор"),
     {},
     enteredText(searchText, "Вектор")},
    {"a box of its own",
     &Links::so,
     "predssoo",
     "Поиск",
     [](Driver&) {},
     typedText("Поиск", "1"),
     {Qt::Key_2},
     typedText("Поиск", "12")},
    {"a number searched for",
     &Links::ysk,
     "ysk",
     searchText,
     [](Driver& user) { user.choose("Поиск по", "Номеру иска"); },
     typedText(searchText, "A"),
     {Qt::Key_O, Qt::Key_Space, Qt::Key_1},
     typedText(searchText, "Ao 1")},
    {"a year typed and entered",
     &Links::provv1,
     "preddog",
     "Год",
     [](Driver&) {},
     enteredText("Год", "2025"),
     {},
     [](Driver& user) { user.fill("Год", "2025"); },
     &lastdat2::doggod,
     [](Driver& user) { user.fill("Год", "2024"); }},
};

// Keys are typed while the search waits in sight. However the wait ends, they reach the box, and once the file is
// free the list shows what the box shows, as if the file had been free all along: a wait that gives up tells so once,
// and what the keys ask meanwhile tells nothing more.
TEST_F(BusyFile, KeysTypedWhileASearchWaitsReachItsBoxHoweverTheWaitEnds)
{
    Store& db = program->desk().db;
    for (const bool givesUp : {false, true}) {
        for (const TypedPlace& place : typedPlaces) {
            SCOPED_TRACE(std::string(place.name) + (givesUp ? ", the wait gives up" : ""));
            open(place.entry, place.journal);
            place.before(user);
            const auto shown = [&] { return std::pair{user.text(place.box), listsShown(user)}; };
            place.atOnce(user);
            const auto right = shown();
            if (place.away)
                place.away(user);
            else
                user.type(place.box, "");
            ASSERT_NE(shown(), right) << "the list shows something else before";

            db.waits().setLockWait(std::chrono::minutes(1));
            holdTheFile();
            const int waits = waitsShownWhile([&] {
                place.begin(user);
                EXPECT_EQ(user.screenName(), "lockwait");
                for (const Qt::Key key : place.during)
                    user.press(key);
                if (givesUp) {
                    db.waits().setLockWait(wholeWait);
                    while (user.screenName() == "lockwait")
                        user.run([] {});
                    user.answer(busy);
                }
                holder->letGo();
                while (user.screenName() == "lockwait")
                    user.run([] {});
                user.run([] {});
            });
            db.waits().setLockWait(wholeWait);
            EXPECT_EQ(waits, 1);
            EXPECT_EQ(user.screenName(), place.journal);
            EXPECT_EQ(shown(), right) << "once the file is free";
            if (place.keptYear) {
                EXPECT_EQ(db.first(place.keptYear->table())[*place.keptYear], right.first.toInt())
                    << "the period kept for the next opening";
            }
            user.takeNotices();
            user.run([&] { program->desk().workspace.closeAll(); });
        }
    }
}

QString textOf(const QWidget* box)
{
    for (const char* property : {"plainText", "currentText", "text"}) {
        if (box && box->property(property).isValid())
            return box->property(property).toString();
    }
    return {};
}

// Keys stay with the window and box that they were typed into, as with the file free: typed into a window whose typing
// waits, then, before the notice shows, a click into a box of another window and keys there. A modal window takes the
// keys that follow a click into the window that it blocks, as it does with the file free.
TEST_F(BusyFile, KeysTypedWhileAWaitIsUnderWayStayWithTheWindowTypedInto)
{
    struct Place {
        const char* name;
        std::function<void()> open; // both windows, the one whose typing waits in front
        std::function<void(QWindow&, bool held)> begin; // what waits, typed there
        std::function<void()> close;
    };
    QPointer<QWidget> behind; // the box of the other window
    const Place places[] = {
        {"the event log beside the pre-trial claims journal",
         [&] {
             open(&Links::pt, "regpret");
             behind = &user.widget(searchText);
             user.menu("Сервис", "Журнал системных событий");
             user.run([&] { user.widget("Поиск").setFocus(); });
         },
         [](QWindow& window, bool) { pressIn(window, Qt::Key_A); }, // its list reads
         [&] { user.closeWindow(); }},
        {"the contracts journal beside the event log",
         [&] {
             open(&Links::provv1, "preddog");
             user.menu("Сервис", "Журнал системных событий");
             behind = &user.widget("Поиск");
             user.switchTo("preddog");
             user.run([&] { user.widget(searchText).setFocus(); });
         },
         [](QWindow& window, bool) { pressIn(window, Qt::Key_3); }, // its list reads
         [&] {
             user.switchTo("syssob");
             user.closeWindow();
         }},
        {"a card over the pre-trial claims journal",
         [&] {
             open(&Links::pt, "regpret");
             behind = &user.widget(searchText);
             user.click("Карточка");
             user.type("Результат рассмотрения", "");
         },
         [](QWindow& window, bool held) { // its write as it is left, of another sum each time
             pressIn(window, held ? Qt::Key_Q : Qt::Key_W);
             pressIn(window, Qt::Key_Tab);
         },
         [&] {
             user.run([&] { qobject_cast<QDialog*>(&user.screen())->reject(); });
             if (user.screenName() == "message")
                 user.answer("Введённое значение не сохранено", "Да"); // what was typed into the next box
         }},
    };
    Store& db = program->desk().db;
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const auto typedAcross = [&](bool held) {
            place.open();
            QWidget* const front = &user.screen();
            front->window()->winId(); // its native window, which the keys are pressed into
            QWindow& native = *front->window()->windowHandle();
            if (held) {
                db.waits().setLockWait(std::chrono::minutes(1));
                holdTheFile();
            }
            Typist person{front};
            const int waits = waitsShownWhile([&] {
                user.run([&] {
                    person.click(*behind);
                    person.type("zz");
                    place.begin(native, held);
                });
                holder->letGo();
                while (user.screenName() == "lockwait")
                    user.run([] {});
                user.run([] {});
            });
            db.waits().setLockWait(wholeWait);
            EXPECT_EQ(waits, held ? 1 : 0);
            const QWidget* focus = front->focusWidget();
            const QStringList typed{textOf(focus), QString::number(front->findChildren<QWidget*>().indexOf(focus)),
                                    textOf(behind)};
            place.close();
            user.takeNotices();
            user.run([&] { program->desk().workspace.closeAll(); });
            return typed;
        };
        const QStringList right = typedAcross(false);
        EXPECT_EQ(typedAcross(true), right);
    }
}

/// Closes the windows above `screen` as a person who chooses nothing does.
void closeDownTo(Driver& user, const QString& screen)
{
    for (int windows = 0; user.screenName() != screen && windows < 4; ++windows) {
        if (auto* dialog = qobject_cast<QDialog*>(&user.screen()))
            user.run([dialog] { dialog->reject(); });
        else
            user.closeWindow();
    }
    ASSERT_EQ(user.screenName(), screen);
}

/// The record that the journal in front stands on.
RowId currentOf(const Driver& user)
{
    for (const RecordList* list : user.screen().findChildren<RecordList*>()) {
        if (list->isVisible())
            return list->rows().currentId();
    }
    throw Missing("list on " + user.screenName());
}

/// The first box after `box` in its window's order of Tab that takes typing.
QWidget& nextTypedBox(QWidget& box)
{
    for (QWidget* next = box.nextInFocusChain(); next != &box; next = next->nextInFocusChain()) {
        const auto* line = qobject_cast<const QLineEdit*>(next);
        if (line && line->isVisible() && line->isEnabled() && !line->isReadOnly() && next->window() == box.window())
            return *next;
    }
    throw Missing("box after " + box.accessibleName());
}

// A value typed into a card's box that the held file keeps from being written stays in the box, however it is left:
// one message names the box and the value and says that leaving the box again writes it, never that the person is to
// try again, and so it is, once the file is free.
TEST_P(BusyInBoth, ACardsTypedValueLeftUnderAHeldFileIsNamedAndStaysToBeWrittenAsItIsLeftAgain)
{
    Store& db = program->desk().db;
    RowId record = 0;
    const struct {
        const char* name;
        std::function<void()> open;
        QString journal;
        QString box;
        QString typed;
        QString tick;
        QString goesOn; // a button of the card that neither closes it nor changes the record
        const Field<QString>* field;
    } cards[] = {
        {"a power of attorney",
         [&] {
             openAttorneys(user);
             record = currentOf(user);
             user.click("Карточка доверенности");
         },
         "dover3", "Доп. №", "А-7", "Возврат", "Документ", &dover::dopnom},
        {"an incoming document",
         [&] {
             openOffice(user);
             record = currentOf(user);
             user.click("Карточка");
         },
         "vxis", "Номер Входящего", "ВХ-7", "На контроль", "Печать шаблона", &vx::nmestonah},
    };
    const struct {
        const char* name;
        std::function<void(QWidget& box, const QString& tick, const QString& goesOn)> leave;
    } ways[] = {
        {"Tab", [this](QWidget&, const QString&, const QString&) { user.press(Qt::Key_Tab); }},
        {"a click into another box",
         [this](QWidget& box, const QString&, const QString&) {
             QWidget& other = nextTypedBox(box);
             Typist person{box.window()};
             user.run([&] { person.click(other); });
         }},
        {"Escape", [this](QWidget&, const QString&, const QString&) { user.press(Qt::Key_Escape); }},
        {"a click on a tick", [this](QWidget&, const QString& tick, const QString&) { pressLeaving(user, tick); }},
        // Its act would meet the held file too: it is not done, and nothing is given up.
        {"a button that goes on", [this](QWidget&, const QString&, const QString& goesOn) { user.click(goesOn); }},
    };
    for (const auto& card : cards) {
        for (const auto& way : ways) {
            SCOPED_TRACE(QString("%1, %2").arg(card.name, way.name).toStdString());
            card.open();
            user.takeNotices();
            const QString screen = user.screenName();
            const auto stored = [&] { return db.row(card.field->table(), record).text(*card.field); };
            const QString before = stored();
            user.type(card.box, card.typed);
            QWidget& box = user.widget(card.box);
            holdTheFile();
            const int waits = waitsShownWhile([&] {
                way.leave(box, card.tick, card.goesOn);
                user.run([] {}); // where a click's release comes behind its press
                while (user.screenName() == "lockwait")
                    user.run([] {});
            });
            EXPECT_EQ(waits, 1);
            const auto* message = qobject_cast<const QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(message);
            const QString told = message->text();
            EXPECT_FALSE(told.contains("Повторите попытку")) << told.toStdString();
            EXPECT_TRUE(told.contains("Введённое осталось в поле и будет записано, когда вы снова выйдете из него"))
                << told.toStdString();
            user.answer("«" + card.box + "», значение «" + card.typed + "»: " + busy);
            user.run([] {});
            EXPECT_NE(user.screenName(), "lockwait") << "waited once";
            EXPECT_FALSE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) << "told once";
            EXPECT_EQ(user.screenName(), screen);
            EXPECT_EQ(user.text(card.box), card.typed) << "kept in the box";
            holder->letGo();
            user.run([] {});
            user.takeNotices();
            EXPECT_EQ(stored(), before) << "nothing written by itself";
            user.run([&box] { box.setFocus(); });
            user.press(Qt::Key_Tab);
            user.takeNotices();
            EXPECT_EQ(stored(), card.typed) << "written as the box is left again";
            closeDownTo(user, card.journal);
            user.takeNotices();
            user.run([&] { program->desk().workspace.closeAll(); });
            db.update(record, {{*card.field, before}});
        }
    }
}

/// A person who goes on while a wait is under way, with a click between the keys: what begins the wait, then keys, a
/// click and keys.
struct ClickAmongKeys {
    const char* name;
    std::function<void()> open; // with the file free, as far as the key that begins the wait
    std::function<void(Typist&)> person;
    std::function<QStringList()> shows; // on the screen and in the file
    std::function<void()> close; // and puts the file back
    bool of28 = true; // the earlier release has it too
    /// What shows held past the wait, from what showed before and with the file free, where the wait kept a choice.
    std::function<QStringList(QStringList before, const QStringList& free)> held = {};
};

// A click made while a wait is under way is made in its turn among the keys once the wait is over, on the widget that
// it was made on: the keys after it go where it led, as with the file free. Where the wait gives up, the click and
// what followed it are dropped: nothing lands in another box than the person meant. A list's cell left first is a
// choice, kept and written once the file is free.
class ClickedDuringAWait : public BusyFile, public testing::WithParamInterface<Release> {
protected:
    ClickedDuringAWait() : BusyFile(GetParam()) {}
};

TEST_P(ClickedDuringAWait, AClickWhileAWaitIsUnderWayIsMadeInItsTurnAmongTheKeys)
{
    Desk& desk = program->desk();
    Store& db = desk.db;
    RowId claim = 0;
    Row claimWas(ysk::table, 0, {});
    const auto openClaimCard = [&] {
        open(&Links::ysk, "ysk");
        claim = currentOf(user);
        user.click("Карточка иска");
        user.takeNotices();
        claimWas = db.row(ysk::table, claim);
        user.type("Сумма иска", "5000");
    };
    const auto claimShows = [&] {
        const Row stored = db.row(ysk::table, claim);
        // The earlier release's card has no «По упрощ. системе».
        const bool ticked = GetParam() == Release::V29 && user.isChecked("По упрощ. системе");
        return QStringList{user.text("Сумма иска"),  user.text("Валюта"),     user.text("Дата контроля"),
                           ticked ? "ticked" : "",   stored.text(ysk::summa), stored.text(ysk::val),
                           stored.text(ysk::datkon), stored.text(ysk::upro)};
    };
    const auto closeClaimCard = [&] {
        closeDownTo(user, "ysk");
        user.takeNotices();
        user.run([&] { desk.workspace.closeAll(); });
        db.update(claim, {{ysk::summa, claimWas[ysk::summa]},
                          {ysk::val, claimWas[ysk::val]},
                          {ysk::datkon, claimWas[ysk::datkon]},
                          {ysk::upro, claimWas[ysk::upro]}});
    };

    RowId document = 0;
    Row documentWas(vx::table, 0, {});
    const auto openIncomingCard = [&] {
        open(&Links::v, "vxis");
        user.click("Входящие");
        document = currentOf(user);
        user.click("Карточка");
        user.takeNotices();
        documentWas = db.row(vx::table, document);
        user.type("Дата Входящего", "29.02.2024");
    };
    const auto incomingShows = [&] {
        return QStringList{user.text("Дата Входящего"), db.row(vx::table, document).text(vx::datt)};
    };
    const auto closeIncomingCard = [&] {
        user.type("Дата Входящего", "29.02.2024"); // "7" is no date to leave the card with
        closeDownTo(user, "vxis");
        user.takeNotices();
        user.run([&] { desk.workspace.closeAll(); });
        db.update(document, {{vx::datt, documentWas[vx::datt]}});
    };

    RecordList* list = nullptr;
    std::vector<Row> rowsWere;
    const auto openList = [&] {
        user.run([&] {
            desk.workspace.closeAll();
            list = &recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}, {poruch::dpor, "Дата"}});
            openJournal(*list, {.filters = {list->allRecordsButton()}});
        });
        rowsWere = {db.row(poruch::table, list->rows().idAt(0)), db.row(poruch::table, list->rows().idAt(1))};
        user.clickCell(0, "Текст");
        user.press(Qt::Key_F2);
        user.press(Qt::Key_7);
    };
    const auto cellAt = [&](int row, int column) {
        const QModelIndex cell = list->model()->index(row, column);
        list->scrollTo(cell);
        return list->visualRect(cell).center();
    };
    const auto listShows = [&] {
        QStringList shows = user.column("Текст") + user.column("Дата");
        for (const Row& was : rowsWere) {
            const Row stored = db.row(poruch::table, was.id());
            shows += {stored.text(poruch::sodpor), stored.text(poruch::dpor)};
        }
        return shows;
    };
    const auto firstCellKept = [&](QStringList shown, const QStringList& free) {
        const qsizetype rows = user.column("Текст").size();
        for (const qsizetype at : {qsizetype(0), 2 * rows}) // its row's «Текст», shown and stored
            shown[at] = free[at];
        return shown;
    };
    const auto closeList = [&] {
        user.takeNotices();
        user.run([&] { desk.workspace.closeAll(); });
        for (const Row& was : rowsWere)
            db.update(was.id(), {{poruch::sodpor, was[poruch::sodpor]}, {poruch::dpor, was[poruch::dpor]}});
    };

    RowId attorney = 0;
    Row attorneyWas(dover::table, 0, {});
    const auto openAttorneyCard = [&] {
        openAttorneys(user);
        attorney = currentOf(user);
        attorneyWas = db.row(dover::table, attorney);
        user.click("Карточка доверенности");
        user.takeNotices();
        user.type("Доп. №", "7");
    };
    const auto attorneyShows = [&] {
        const bool open = user.screenName() != "dover3";
        return QStringList{user.screenName(), open ? user.text("Доп. №") : QString(),
                           db.row(dover::table, attorney).text(dover::dopnom)};
    };
    const auto closeAttorneyCard = [&] {
        closeDownTo(user, "dover3");
        user.takeNotices();
        user.run([&] { desk.workspace.closeAll(); });
        db.update(attorney, {{dover::dopnom, attorneyWas[dover::dopnom]}});
    };

    const ClickAmongKeys places[] = {
        {"the claim card: a click into another box", openClaimCard,
         [&](Typist& person) {
             person.press(Qt::Key_Tab); // «Сумма иска» is left and written
             person.type("RUB");
             person.click(user.widget("Дата контроля"));
             person.type("01.02.2024");
             person.press(Qt::Key_Tab);
         },
         claimShows, closeClaimCard},
        {"the claim card: a click on a check box", openClaimCard,
         [&](Typist& person) {
             person.press(Qt::Key_Tab);
             person.click(user.widget("По упрощ. системе"), QPoint(8, user.widget("По упрощ. системе").height() / 2));
         },
         claimShows, closeClaimCard, false},
        {"the incoming card: a click back into the box just left", openIncomingCard,
         [&](Typist& person) {
             person.press(Qt::Key_Tab); // «Дата Входящего» is left and written
             person.click(user.widget("Дата Входящего"));
             person.type("7");
         },
         incomingShows, closeIncomingCard},
        {"a list: a double click into another row's cell", openList,
         [&](Typist& person) {
             // The cell is written, at once: Qt's delegate commits a cell's Enter a turn later.
             person.press(Qt::Key_Tab);
             person.doubleClick(*list->viewport(), cellAt(1, 1));
             person.type("01.02.2024");
             person.press(Qt::Key_Return);
         },
         listShows, closeList, true, firstCellKept},
        {"a list: F2 after a click into another row's cell", openList,
         [&](Typist& person) {
             person.press(Qt::Key_Tab);
             person.click(*list->viewport(), cellAt(1, 0));
             person.press(Qt::Key_F2);
             person.type("89");
             person.press(Qt::Key_Return);
         },
         listShows, closeList, true, firstCellKept},
        {"an attorney card: its close box", openAttorneyCard,
         [&](Typist& person) {
             person.press(Qt::Key_Tab); // «Доп. №» is left and written
             person.closeWindow(user.screen());
         },
         attorneyShows, closeAttorneyCard},
    };
    for (const ClickAmongKeys& place : places) {
        if (GetParam() == Release::V28 && !place.of28)
            continue;
        SCOPED_TRACE(place.name);
        const auto goOn = [&] {
            Typist person{user.screen().window()};
            user.run([&] { place.person(person); });
        };
        place.open();
        const QStringList before = place.shows();
        goOn();
        const QStringList free = place.shows();
        ASSERT_NE(free, before) << "what the person did shows";
        place.close();

        place.open();
        whileHeldForAWhile(goOn);
        user.run([] {});
        EXPECT_EQ(place.shows(), free) << "freed within the wait";
        place.close();

        place.open();
        whileHeld(goOn, bool(place.held));
        EXPECT_EQ(place.shows(), place.held ? place.held(before, free) : before) << "held past the wait";
        place.close();
    }
}

INSTANTIATE_TEST_SUITE_P(, ClickedDuringAWait, testing::Values(Release::V29, Release::V28),
                         [](const auto& release) { return release.param == Release::V28 ? "Of28" : "Of29"; });

// Escape on the notice is its «Отмена»: the person who gives a write's wait up so is told what was not saved, in the
// same words, and the window shows what the file holds, already while the message says so, a cell's box closed,
// which nothing writes later.
// A tick or an option clicked from a box that it leaves waits once, as a write: the card's number box left as it stood
// looks for nothing first, and one typed into is the wait, which gives the click up with it.
TEST_F(BusyFile, EscapeOnTheNoticeGivesTheWaitUpAsItsButtonDoes)
{
    Store& db = program->desk().db;
    RowId record = 0;
    RecordList* list = nullptr;
    QPointer<QTableView> cells; // read as the message stands over their window
    QPointer<QWidget> box; // which the message stands over
    const auto closeCard = [&](const char* journal) {
        closeDownTo(user, journal);
        user.takeNotices();
        user.run([&] { program->desk().workspace.closeAll(); });
    };
    Row documentWas(vx::table, 0, {});
    const auto openIncomingCard = [&](const QString& clicked) {
        openOffice(user);
        user.click("Входящие");
        record = currentOf(user);
        documentWas = db.row(vx::table, record);
        user.click("Карточка");
        user.takeNotices();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "in «Номер Входящего»";
        box = &user.widget(clicked);
    };
    const auto clickLeaving = [&] { user.run([&] { clickReleasedBehind(*box, {8, box->height() / 2}); }); };
    const auto ticked = [&] {
        return QString(qobject_cast<QAbstractButton*>(box.data())->isChecked() ? "ticked" : "");
    };
    const struct {
        const char* name;
        std::function<void()> open; // with the file free
        std::function<void()> begin; // what waits
        std::function<QString()> screen; // what the box shows
        std::function<QStringList()> file; // what the file holds of it
        std::function<void()> close;

        QStringList shows() const { return QStringList{screen()} + file(); }
    } places[] = {
        {"an attorney card's tick",
         [&] {
             openAttorneys(user);
             record = currentOf(user);
             user.click("Карточка доверенности");
             user.takeNotices();
             box = &user.widget("Возврат");
         },
         [&] { user.click("Возврат"); }, ticked,
         [&] { return QStringList{db.row(dover::table, record).text(dover::kl0)}; }, [&] { closeCard("dover3"); }},
        {"a phone typed into the requisites and left by a click",
         [&] {
             user.menu("Сервис", "Реквизиты организации");
             box = &user.widget("Телефон");
         },
         [&] {
             user.type("Телефон", "555");
             user.click("ИНН");
         },
         [&] { return qobject_cast<QLineEdit*>(box.data())->text(); },
         [&] { return QStringList{db.first(chtek::table).text(chtek::tel)}; },
         [&] { user.run([&] { qobject_cast<QDialog*>(&user.screen())->reject(); }); }},
        {"a list of the numbering settings",
         [&] {
             user.menu("Сервис", "Настройка  автозаполнения номеров");
             box = &user.widget("Вид номера");
         },
         [&] {
             QComboBox& list = *qobject_cast<QComboBox*>(box.data());
             user.choose("Вид номера", list.itemText(list.currentIndex() == 0 ? 1 : 0));
         },
         [&] { return qobject_cast<QComboBox*>(box.data())->currentText(); },
         [&] { return QStringList{db.first(prover::table).text(prover::vid)}; },
         [&] { user.run([&] { qobject_cast<QDialog*>(&user.screen())->reject(); }); }},
        {"an incoming card's tick, its number box left as it stood", [&] { openIncomingCard("На контроль"); },
         clickLeaving, ticked, [&] { return QStringList{db.row(vx::table, record).text(vx::ktr)}; },
         [&] { closeCard("vxis"); }},
        {"an incoming card's option, its number box left as it stood", [&] { openIncomingCard("Ежегодно"); },
         clickLeaving, ticked, [&] { return QStringList{db.row(vx::table, record).text(vx::period)}; },
         [&] { closeCard("vxis"); }},
        {"an incoming card's tick, its number typed into",
         [&] {
             openIncomingCard("На контроль");
             user.type("Номер Входящего", "ВХ-777");
         },
         clickLeaving, ticked,
         [&] {
             const Row document = db.row(vx::table, record);
             return QStringList{document.text(vx::ktr), document.text(vx::nmestonah)};
         },
         [&] {
             closeCard("vxis");
             db.update(record, {{vx::nmestonah, documentWas[vx::nmestonah]}});
         }},
        {"a list's cell typed into and left",
         [&] {
             user.run([&] {
                 list = &recordList(program->desk(), poruch::table, {}, {{poruch::sodpor, "Текст"}});
                 openJournal(*list, {.filters = {list->allRecordsButton()}});
             });
             cells = user.screen().findChild<QTableView*>();
             user.clickCell(0, "Текст");
             user.press(Qt::Key_F2); // which reads its row first
         },
         [&] {
             user.typeOn("typed");
             user.press(Qt::Key_Return);
         },
         [&] {
             const QAbstractItemModel& model = *cells->model();
             QString shown;
             for (int column = 0; column < model.columnCount(); ++column)
                 if (model.headerData(column, Qt::Horizontal) == "Текст")
                     shown = model.index(0, column).data().toString();
             return QString(list->holdsRefusedValue() ? "refused " : "") + shown;
         },
         [&] { return QStringList{db.row(poruch::table, list->rows().idAt(0)).text(poruch::sodpor)}; },
         [&] { user.run([&] { program->desk().workspace.closeAll(); }); }},
    };
    const struct {
        const char* name;
        std::function<void()> cancel;
    } ways[] = {
        {"«Отмена»", [&] { user.click("Отмена"); }},
        {"Escape", [&] { user.press(Qt::Key_Escape); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        std::vector<QStringList> ended;
        for (const auto& way : ways) {
            SCOPED_TRACE(way.name);
            place.open();
            const QStringList before = place.shows();
            db.waits().setLockWait(std::chrono::minutes(1));
            holdTheFile();
            place.begin();
            ASSERT_EQ(user.screenName(), "lockwait");
            EXPECT_TRUE(std::ranges::any_of(user.screen().findChildren<QLabel*>(), [](const QLabel* label) {
                return label->text().startsWith("Изменение ждёт");
            })) << "a write's wait, and the only one";
            way.cancel();
            user.runOver(notSaved, [&] { EXPECT_EQ(place.screen(), before.front()) << "while the message says so"; });
            user.answer(notSaved);
            const QStringList told = user.takeNotices();
            holder->letGo();
            user.run([] {});
            db.waits().setLockWait(wholeWait);
            EXPECT_EQ(place.shows(), before) << "as the file holds it";
            ended.push_back(told + place.shows());
            place.close();
            user.takeNotices();
        }
        EXPECT_EQ(ended[1], ended[0]);
    }
}

// A click on a check box kept while a wait is under way, which an end that asks nothing keeps from ever being made,
// is named by that end, and not made.
TEST_F(BusyFile, AClickKeptWhileAWaitIsUnderWayIsNamedByAnEndMeanwhile)
{
    open(&Links::ysk, "ysk");
    const RowId claim = currentOf(user);
    user.click("Карточка иска");
    user.takeNotices();
    user.type("Сумма иска", "5000");
    QWidget& box = user.widget("По упрощ. системе");
    const bool simplified = program->desk().db.row(ysk::table, claim)[ysk::upro];
    holdTheFile();
    Typist person{user.screen().window()};
    user.run([&] {
        person.press(Qt::Key_Tab);
        person.click(box, QPoint(8, box.height() / 2));
    });
    ASSERT_EQ(user.screenName(), "lockwait");
    const QPointer<QDialog> notice = qobject_cast<QDialog*>(&user.screen());
    user.run([notice] {
        leaveUnasked([notice] {
            if (notice)
                notice->reject();
        });
    });
    std::vector<Unwritten> unwritten;
    user.run([&unwritten] {
        const Unseen nobodyThere;
        unwritten = writePending();
        addUnwritten(unwritten, takeNoted());
    });
    takeBackUnaskedEnd();
    expectNamedOnceAsUnwritten(unwritten, "По упрощ. системе");
    holder->letGo();
    user.run([] {});
    EXPECT_FALSE(user.isChecked("По упрощ. системе"));
    EXPECT_EQ(program->desk().db.row(ysk::table, claim)[ysk::upro], simplified);
    user.takeNotices();
}

// A cell whose box waits to open, by F2 or by the first key typed at once: what is typed meanwhile, Enter too, goes to
// the box once it opens, as the wait ends in time.
TEST_F(BusyFile, EnterTypedWhileACellWaitsToOpenCommitsItsBox)
{
    Desk& desk = program->desk();
    const QList<Qt::Key> date{Qt::Key_1, Qt::Key_Period, Qt::Key_0, Qt::Key_2, Qt::Key_Period,
                              Qt::Key_2, Qt::Key_0,      Qt::Key_2, Qt::Key_4, Qt::Key_Return};
    const struct {
        const char* way;
        QString header;
        Qt::Key opening; // pressed on the cell
        QList<Qt::Key> during;
        QString shown;
    } ways[] = {
        {"F2", "Текст", Qt::Key_F2, {Qt::Key_7, Qt::Key_Return}, "7"},
        {"typing at once", "Текст", Qt::Key_8, {Qt::Key_9, Qt::Key_Return}, "89"},
        {"a date typed at once", "Дата", Qt::Key_1, date, "11.02.2024"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        RecordList* list = nullptr;
        user.run([&] {
            desk.workspace.closeAll();
            list = &recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}, {poruch::dpor, "Дата"}});
            openJournal(*list, {.filters = {list->allRecordsButton()}});
        });
        user.clickCell(0, way.header);
        ASSERT_NE(user.current(way.header), way.shown);

        desk.db.waits().setLockWait(std::chrono::minutes(1));
        holdTheFile();
        // Each key behind the one before, as a person types on without waiting for the cell.
        user.run([&] {
            QWindow* window = QApplication::focusWidget()->window()->windowHandle();
            for (const Qt::Key key : QList{way.opening} + way.during)
                QMetaObject::invokeMethod(qApp, [window, key] { pressIn(*window, key); }, Qt::QueuedConnection);
        });
        ASSERT_EQ(user.screenName(), "lockwait");
        holder->letGo();
        while (user.screenName() == "lockwait")
            user.run([] {});
        user.run([] {});
        desk.db.waits().setLockWait(wholeWait);

        EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the box is left open";
        // The box opens with its text selected, so what is typed replaces it.
        EXPECT_EQ(user.current(way.header), way.shown);
        user.run([&] { list->rows().reread(); });
        EXPECT_EQ(user.current(way.header), way.shown) << "as the file holds it";
    }
}

// Return or a space typed while a wait is under way answers no window that comes up after it, a question, a warning or
// a prompt: they were typed before anyone saw it. The window stays until it is answered.
TEST_F(BusyFile, KeysTypedWhileAWaitIsUnderWayAnswerNoMessageThatCameAfter)
{
    Desk& desk = program->desk();
    const struct {
        const char* name;
        std::function<void()> before; // with the file free
        std::function<void()> begin; // what waits, and then brings the message
        QString message;
        std::function<void()> answer;
        std::function<void()> after;
    } places[] = {
        {"a question over a cell typed and not left",
         [&] {
             user.run([&] {
                 desk.workspace.closeAll();
                 RecordList& list = recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}});
                 openJournal(list, {.filters = {list.allRecordsButton()}, .buttons = {list.deleteButton("Удалить")}});
             });
             user.clickCell(0, "Текст");
             user.press(Qt::Key_F2);
             user.press(Qt::Key_7);
         },
         [&] { user.click("Удалить"); }, "message", [&] { user.answer("Удалить эту запись?", "Нет"); }, [] {}},
        {"a repeated number's warning on a new card",
         [&] {
             open(&Links::v, "vxis");
             user.click("Входящие");
             const QString taken = desk.db.first(from(vx::table).where(!isEmpty(vx::nmestonah))).text(vx::nmestonah);
             user.click("Создать новый входящий документ");
             user.takeNotices();
             user.type("Номер Входящего", taken.trimmed());
         },
         [&] { user.press(Qt::Key_Tab); }, "vopr00", [&] { user.click("OK"); },
         [&] { user.click("Перейти в Журнал"); }},
        {"the date that a copy of a power of attorney asks for after its read",
         [&] {
             openAttorneys(user);
             user.clickCell(0, user.headers().first());
         },
         [&] { user.click("Скопировать выделенную доверенность"); }, "vvnew", [&] { user.click("Ввод"); },
         [&] { closeDownTo(user, "dover3"); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            SCOPED_TRACE(key);
            place.before();
            desk.db.waits().setLockWait(std::chrono::minutes(1));
            holdTheFile();
            place.begin();
            ASSERT_EQ(user.screenName(), "lockwait");
            user.press(key);
            holder->letGo();
            while (user.screenName() == "lockwait")
                user.run([] {});
            desk.db.waits().setLockWait(wholeWait);
            EXPECT_EQ(user.screenName(), place.message);
            if (user.screenName() == place.message)
                place.answer();
            place.after();
            user.takeNotices();
            user.run([&] { desk.workspace.closeAll(); });
        }
    }
}

// The way out's question would take the keyboard from a cell's box whose write then waited beneath it, where «Да»
// clicked meanwhile was lost: the box is written first, behind the notice, and the question comes once it is, and ends
// the program as with the file free.
TEST_F(BusyFile, AQuestionComesOnceWhatItWouldTakeTheKeyboardFromIsWritten)
{
    Desk& desk = program->desk();
    RecordList* list = nullptr;
    user.run([&] {
        desk.workspace.closeAll();
        list = &recordList(desk, poruch::table, {}, {{poruch::sodpor, "Текст"}});
        openJournal(*list, {.filters = {list->allRecordsButton()}});
    });
    user.clickCell(0, "Текст");
    user.press(Qt::Key_F2);
    user.press(Qt::Key_7);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the cell's box is open";
    const RowId typedInto = list->rows().idAt(0);

    desk.db.waits().setLockWait(std::chrono::minutes(1));
    holdTheFile();
    user.menu("Выход");
    ASSERT_EQ(user.screenName(), "lockwait");
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_FALSE(std::ranges::any_of(windows, [](const QWidget* window) {
        return window->isVisible() && qobject_cast<const QMessageBox*>(window);
    })) << "the question shows beneath the notice";
    holder->letGo();
    while (user.screenName() == "lockwait")
        user.run([] {});
    desk.db.waits().setLockWait(wholeWait);
    EXPECT_EQ(desk.db.row(poruch::table, typedInto)[poruch::sodpor], "7");
    user.answer("Выйти из программы?", "Да");
    EXPECT_FALSE(program->window().isVisible());
}

/// A command that opens a window after a wait, and the keys typed at once: as it opens, or while it waits.
struct OpeningPlace {
    QString name;
    Links::Entry Links::* entry;
    QString journal;
    std::function<void(Driver&)> before; // where it begins, with the file free
    std::function<void(Driver&)> opens; // from where it begins: a pick may have moved the focus on
    QList<Qt::Key> typed;
};

const QList<Qt::Key> searched{Qt::Key_A, Qt::Key_B, Qt::Key_1};
const QList<Qt::Key> tabbed{Qt::Key_Tab, Qt::Key_Tab}; // into no box of a record, which would change it

/// Every picker that F4 opens in the screen in sight, from a column of its grid or a box, as they are declared.
/// `before` is how the screen is reached from its journal.
std::vector<OpeningPlace> pickersOf(
    const Driver& user, const CardPlace& journal, const QString& screen,
    const std::function<void(Driver&)>& before = [](Driver&) {})
{
    std::vector<OpeningPlace> found;
    const auto add = [&](const QString& where, std::function<void(Driver&, QWidget & screen)> focus) {
        found.push_back({QString("%1, %2, F4 in \"%3\"").arg(journal.name, screen, where), journal.entry,
                         journal.journal, before,
                         [focus](Driver& user) {
                             focus(user, user.screen()); // as opened again
                             user.press(Qt::Key_F4);
                         },
                         searched});
    };
    auto* grid = qobject_cast<Grid*>(gridShown(user));
    for (int column = 0; grid && !grid->isLocked() && column < int(grid->columns().size()); ++column) {
        const Column& declared = grid->columns()[column];
        if (!declared.pick || declared.isHidden || grid->isColumnHidden(column))
            continue;
        add(declared.header, [column](Driver& user, QWidget&) {
            QTableView* shown = gridShown(user);
            user.run([shown, column] {
                shown->setFocus();
                shown->setCurrentIndex(shown->model()->index(0, column));
            });
        });
    }
    const QList<QWidget*> widgets = user.screen().findChildren<QWidget*>(); // an Editor has no meta-object of its own
    for (int nth = 0; nth < widgets.size(); ++nth) {
        const auto* declared = dynamic_cast<const Editor*>(widgets[nth]);
        if (!declared)
            continue;
        const Editor& editor = *declared;
        const bool picks = std::ranges::any_of(editor.findChildren<QAbstractButton*>(), [](const QAbstractButton* b) {
            return b->toolTip() == "Выбрать из справочника (F4)";
        });
        if (!picks || editor.isReadOnly() || !editor.isVisible() || !editor.isEnabled())
            continue;
        add(editor.caption(), [nth](Driver& user, QWidget& screen) {
            QWidget* editor = screen.findChildren<QWidget*>().value(nth);
            user.run([editor] { editor->setFocus(); }); // its box, in which F4 opens the picker
        });
    }
    return found;
}

/// The window in front: its name, the place of the widget that has its focus, and what its boxes show.
QStringList typedInto(const Driver& user, const QStringList& boxes)
{
    const QList<QWidget*> widgets = user.screen().findChildren<QWidget*>();
    return QStringList{user.screenName(), QString::number(widgets.indexOf(user.screen().focusWidget()))} + boxes;
}

class OpeningAfterAWait : public BusyFile, public testing::WithParamInterface<CardPlace> {};

/// Whether the place before it in the table opens the same journal, whose pickers that place then tries. Found by
/// name: the test's parameter is a copy, not the table's own entry.
bool sharesItsJournalWithThePlaceBefore(const CardPlace& place)
{
    const auto* at = std::ranges::find(cardPlaces, std::string_view(place.name),
                                       [](const CardPlace& each) { return std::string_view(each.name); });
    return at != std::begin(cardPlaces) && at != std::end(cardPlaces)
           && std::string_view(at->journal) == std::string_view((at - 1)->journal);
}

// What is typed while the command that opens a window waits never reaches that window, which nobody had seen as they
// typed, nor the window that it blocks: the picker opens with an empty search, the card with its first focus. Typed
// once it is open, they go to it. For each journal: its card, and the pickers that F4 opens from its columns and boxes
// and from those of its card, found as they are declared.
TEST_P(OpeningAfterAWait, KeysTypedWhileAWindowWaitsToOpenStayOutOfIt)
{
    Store& db = program->desk().db;
    const CardPlace& journal = GetParam();
    const auto card = [caption = QString(journal.card)](Driver& user) { user.click(caption); };
    std::vector<OpeningPlace> opening{{QString("%1, \"%2\"").arg(journal.name, journal.card), journal.entry,
                                       journal.journal, [](Driver&) {}, card, tabbed}};
    open(journal.entry, journal.journal);
    if (!sharesItsJournalWithThePlaceBefore(journal))
        std::ranges::copy(pickersOf(user, journal, "journal"), std::back_inserter(opening));
    card(user);
    std::ranges::copy(pickersOf(user, journal, user.screenName(), card), std::back_inserter(opening));
    closeDownTo(user, journal.journal);
    user.run([&] { program->desk().workspace.closeAll(); });
    if (journal.name == QString("offers")) {
        EXPECT_TRUE(std::ranges::any_of(opening, [](const OpeningPlace& place) {
            return place.name == "offers, journal, F4 in \"Отправитель\"";
        })) << "the pickers are found";
    }

    for (const OpeningPlace& place : opening) {
        SCOPED_TRACE(place.name.toStdString());
        open(place.entry, place.journal);
        place.before(user);
        const QString from = user.screenName();

        place.opens(user);
        ASSERT_NE(user.screenName(), from) << "it opens a window";
        const QStringList opened = typedInto(user, shown());
        for (const Qt::Key key : place.typed)
            user.press(key);
        const QStringList typed = typedInto(user, shown()); // as opened, in a picker without a search
        closeDownTo(user, from);

        db.waits().setLockWait(std::chrono::minutes(1));
        holdTheFile();
        place.opens(user);
        // One that reads nothing first opens at once, as "Дата контроля" does: the keys go straight to it.
        const bool waited = user.screenName() == "lockwait";
        for (const Qt::Key key : place.typed)
            user.press(key);
        holder->letGo();
        while (user.screenName() == "lockwait")
            user.run([] {});
        user.run([] {});
        db.waits().setLockWait(wholeWait);
        EXPECT_EQ(typedInto(user, shown()), waited ? opened : typed);

        closeDownTo(user, place.journal);
        user.takeNotices();
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCard, OpeningAfterAWait, testing::ValuesIn(cardPlaces),
                         [](const testing::TestParamInfo<CardPlace>& info) {
                             QString name = info.param.name;
                             return name.replace(' ', '_').remove('-').toStdString();
                         });

// A menu entry waits once in all, however many reads it meant to make.
TEST_F(BusyFile, EveryMenuItemWaitsOnce)
{
    for (const QString item : {"Слушания", "Суды", "Канцелярия", "Договоры"}) {
        SCOPED_TRACE(item.toStdString());
        const QString pad = item == "Суды" ? "Справочники" : "Регистрация";
        EXPECT_EQ(waitsShownWhile([&] { whileHeld([&] { user.menu(pad, item); }); }), 1);
        user.run([&] { program->desk().workspace.closeAll(); });
    }
}

/// What the person does while the start waits for a file that another workstation holds.
enum class AtStart { LetGo, Cancel };

void PrintTo(AtStart then, std::ostream* out)
{
    *out << (then == AtStart::LetGo ? "LetGo" : "Cancel");
}

class BusyAtStart : public ProgramTest, public testing::WithParamInterface<AtStart> {};

// The window says what the start waits for, rather than stand blank: it goes on once the file is let go, and a wait
// given up ends the start without a word, having written nothing.
TEST_P(BusyAtStart, SaysWhatItWaitsFor)
{
    clock.shortPatience = 0ms; // the wait shows at once
    OtherWorkstation holder(prepareData().db.path(), clock);
    holder.hold();
    launch();
    ASSERT_EQ(user.screenName(), "lockwait");
    EXPECT_TRUE(user.sees("Чтение ждёт, пока другое рабочее место закончит запись в базу данных."));
    if (GetParam() == AtStart::LetGo) {
        holder.letGo();
        while (user.screenName() == "lockwait")
            user.run([] {});
        EXPECT_EQ(outcome, Program::Start::Running);
        EXPECT_THAT(menuTexts(), testing::Contains("Регистрация"));
    } else {
        user.click("Отмена");
        holder.letGo();
        EXPECT_EQ(outcome, Program::Start::Failed);
        EXPECT_FALSE(program->window().isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Both, BusyAtStart, testing::Values(AtStart::LetGo, AtStart::Cancel),
                         [](const auto& info) { return info.param == AtStart::LetGo ? "LetGo" : "Cancel"; });

/// The search boxes and filters of the screen in front, in the order of its form: every box that is not in a list,
/// as the screen's declaration lays it out. Dates and picked boxes are left to their own tests.
QList<Editor*> filterBoxes(const Driver& user)
{
    QList<Editor*> boxes;
    for (QWidget* widget : user.screen().findChildren<QWidget*>()) {
        auto* editor = dynamic_cast<Editor*>(widget); // which declares no meta-object of its own
        if (!editor)
            continue;
        QWidget* box = editor->box();
        const auto* line = qobject_cast<QLineEdit*>(box);
        const auto* list = qobject_cast<QComboBox*>(box);
        if (!editor->isVisible() || !box->isEnabled() || (line && (line->isReadOnly() || !line->inputMask().isEmpty())))
            continue;
        if ((list && !list->isEditable() && list->count() > 1) || qobject_cast<QSpinBox*>(box) || line)
            boxes += editor;
    }
    return boxes;
}

/// Changes the box as a person would: the next entry of a list, the next year, a text ended by its find button or
/// Enter unless the search as the person types has told of its wait already. `undone` takes the change back first, so
/// that the box asks for the same again, with Enter as before. True when Enter was pressed.
bool change(Driver& user, Editor& editor, bool undone = false, bool entered = false)
{
    QWidget* box = editor.box();
    // A filter applied hands the keyboard to the list.
    const auto press = [&user, box](Qt::Key key) {
        user.run([box] { box->setFocus(Qt::TabFocusReason); });
        user.press(key);
    };
    if (qobject_cast<QLineEdit*>(box)) {
        if (undone)
            press(Qt::Key_Backspace);
        press(Qt::Key_1);
        while (user.screenName() == "lockwait") // the search as the person types waits to its end
            user.run([] {});
        entered = undone ? entered : !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // In a directory's window, Enter would pick besides: its button finds.
        QAbstractButton* finding = nullptr;
        for (QAbstractButton* button : editor.findChildren<QAbstractButton*>())
            finding = button->toolTip() == u"Найти" && qobject_cast<QDialog*>(box->window()) ? button : finding;
        if (entered && finding)
            user.run([finding] { finding->click(); });
        else if (entered)
            press(Qt::Key_Return);
        return entered;
    }
    // Back and forth, from the first entry forth and back.
    const auto* list = qobject_cast<QComboBox*>(box);
    const bool backFirst = list ? list->currentIndex() > 0 : true;
    const Qt::Key back = list ? Qt::Key_Up : Qt::Key_Down;
    const Qt::Key forth = list ? Qt::Key_Down : Qt::Key_Up;
    if (undone)
        press(backFirst ? back : forth);
    press(backFirst || !undone ? forth : back);
    return false;
}

/// A screen with search boxes or filters, and how it opens.
struct Searched {
    QString name;
    Action open;
};

// A search or filter whose wait gives up leaves its box showing what was typed or chosen, having waited and told once.
// Once the file is free, the list shows what the box asks for, whichever read gave up and whether the other
// workstation wrote before it took the lock: every box of every journal and directory of the menus, and of every
// directory that their columns pick from, as their screens lay them out.
TEST_F(BusyFile, AfterAWaitGivesUpEveryListShowsWhatItsBoxesAsk)
{
    // What the reminders of a section's first entry leave in front, and a directory that is a window of its own.
    const auto closeAll = [this] {
        for (int windows = 0; QApplication::activeModalWidget() && windows < 12; ++windows) {
            user.takeNotices();
            user.closeWindow();
        }
        user.takeNotices();
        user.run([&] { program->desk().workspace.closeAll(); });
    };
    std::vector<Searched> screens;
    for (const QString pad : {"Регистрация", "Справочники"}) {
        for (const QString& item : menuTexts(pad)) {
            const Action enter = [this, pad, item] {
                user.menu(pad, item);
                user.takeNotices();
            };
            enter(); // past the reminders, which come only once
            closeAll();
            screens.push_back({item, enter});
        }
    }
    // A directory that a journal's column picks from opens by F4 on its first row, once the journal is unlocked.
    const std::vector<Searched> journals = screens;
    QSet<QString> directories;
    for (const Searched& journal : journals) {
        journal.open();
        std::vector<std::pair<int, QString>> picked; // the columns, by place and header
        if (const auto* list = user.screen().findChild<RecordList*>(); list && list->rows().size() > 0) {
            for (int column = 0; column < int(list->columns().size()); ++column) {
                const Column& declared = list->columns()[column];
                if (declared.pick && !declared.isHidden)
                    picked.emplace_back(column, declared.header);
            }
        }
        closeAll();
        for (const auto& [column, header] : picked) {
            const Action pick = [this, open = journal.open, column] {
                open();
                if (user.sees("Редактировать") && user.canUse("Редактировать"))
                    user.click("Редактировать");
                auto* list = user.screen().findChild<RecordList*>();
                user.run([list, column] {
                    list->setCurrentIndex(list->model()->index(0, column));
                    list->setFocus();
                });
                user.press(Qt::Key_F4);
                user.takeNotices();
            };
            pick();
            const auto* directory = user.screen().findChild<RecordList*>("directory");
            const QString name = directory ? user.screenName() : QString();
            closeAll();
            if (directory && !directories.contains(name)) {
                directories += name;
                screens.push_back({QString("%1, %2").arg(journal.name, header), pick});
            }
        }
    }
    // And one that a card's box picks from, by F4 in the box, each box in turn while the card stays open.
    for (const CardPlace& place : cardPlaces) {
        const auto editors = [this] {
            QList<Editor*> picking;
            for (QWidget* widget : user.screen().findChildren<QWidget*>()) {
                auto* editor = dynamic_cast<Editor*>(widget);
                if (editor && editor->isVisible() && editor->writesRecord() && !editor->isReadOnly())
                    picking += editor;
            }
            return picking;
        };
        const Action card = [this, place] {
            open(place.entry, place.journal);
            user.click(place.card);
            if (user.sees("Редактировать") && user.canUse("Редактировать"))
                user.click("Редактировать");
        };
        card();
        const QWidget* shown = &user.screen();
        const auto press = [this](Editor* editor) {
            user.run([editor] { editor->box()->setFocus(Qt::TabFocusReason); });
            user.press(Qt::Key_F4);
            user.takeNotices();
        };
        const QList<Editor*> boxes = editors();
        for (int each = 0; each < boxes.size(); ++each) {
            press(boxes[each]);
            const auto* directory = user.screen().findChild<RecordList*>("directory");
            const QString name = directory ? user.screenName() : QString();
            for (int windows = 0; &user.screen() != shown && windows < 4; ++windows) {
                if (const auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    user.answer(message->text(), message->buttons().size() == 1 ? "OK" : "Нет");
                else
                    user.closeWindow();
                user.takeNotices();
            }
            if (directory && !directories.contains(name)) {
                directories += name;
                screens.push_back(
                    {QString("%1, %2").arg(place.card, boxes[each]->caption()), [card, editors, press, each] {
                         card();
                         press(editors().value(each));
                     }});
            }
            if (&user.screen() != shown)
                break; // what the box opened did not let the card be
        }
        closeAll();
    }
    EXPECT_GE(directories.size(), 40) << "the journals' columns and the cards' boxes pick from many directories";
    int boxes = 0;
    int changing = 0;
    for (const Searched& screen : screens) {
        screen.open();
        const QString name = user.screenName();
        const int count = int(filterBoxes(user).size());
        closeAll();
        for (int each = 0; each < count; ++each) {
            for (const bool writesFirst : {false, true}) {
                SCOPED_TRACE(QString("%1 (%2), box %3%4")
                                 .arg(screen.name, name)
                                 .arg(each)
                                 .arg(writesFirst ? ", written before the lock" : "")
                                 .toStdString());
                screen.open();
                Editor* box = filterBoxes(user).value(each);
                ASSERT_TRUE(box);
                const QList<QList<RowId>> before = listsShown(user);
                if (writesFirst)
                    writeElsewhere();
                holder->hold();
                bool entered = false;
                const int waits = waitsShownWhile([&] {
                    entered = change(user, *box);
                    while (user.screenName() == "lockwait")
                        user.run([] {});
                });
                EXPECT_LE(waits, 1);
                int messages = 0;
                for (; qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); ++messages)
                    user.answer(busy);
                EXPECT_LE(messages, 1);
                holder->letGo();
                user.run([] {});
                user.takeNotices();
                const QList<QList<RowId>> shown = listsShown(user);
                const auto* list = qobject_cast<QComboBox*>(box->box());
                const QString asked = list ? list->currentText() : user.text(box->caption());
                change(user, *box, true, entered); // as the box asks, with the file free
                user.takeNotices();
                const QList<QList<RowId>> right = listsShown(user);
                EXPECT_EQ(shown, right) << qPrintable(box->caption())
                                        << " once the file is free: " << qPrintable(asked);
                changing += !writesFirst && right != before;
                closeAll();
            }
            ++boxes;
        }
    }
    EXPECT_GE(changing * 2, boxes) << "most boxes change what their list shows, or the table proves little";
}

} // namespace
} // namespace tarvel::app
