#include "data/assignments.h"
#include "data/mail.h"
#include "data/users.h"
#include "screens/card.h"
#include "screens/mail_message.h"
#include "store/connection.h"
#include "store/kept_writes.h"
#include "store/lock_wait.h"
#include "store/pending.h"
#include "store/selection.h"
#include "support/input.h"
#include "support/other_workstation.h"
#include "support/screen_test.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "ui/messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

// A person's request on a file that another workstation holds: it waits behind the notice and tells once, however
// its steps are made.

namespace tarvel {
namespace {

using namespace std::chrono_literals;

const QString busy = "База данных занята другим рабочим местом";

class BusyRequest : public ScreenTest {
protected:
    BusyRequest() { db.waits().show(500ms, waitForLock, 0ms); }

    /// Goes on while the file is held until the program waits for a person again, and says what came meanwhile: N for
    /// the notice of a wait, T for each message of the busy file.
    QString whileHeld(const Action& steps)
    {
        struct Notices : QObject {
            Notices() { qApp->installEventFilter(this); }
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show && watched->objectName() == u"lockwait")
                    came += 'N';
                return false;
            }
            QString came;
        } notices;
        other.hold();
        user.run(steps);
        for (int turn = 0; turn < 100; ++turn) {
            if (user.screenName() == "lockwait") {
                user.run([] {});
            } else if (const auto* box = qobject_cast<QMessageBox*>(&user.screen());
                       box && box->text().contains(busy)) {
                notices.came += 'T';
                user.answer(busy);
            } else {
                break;
            }
        }
        other.letGo();
        return notices.came;
    }

    OtherWorkstation other{db.path(), clock};
};

// A step of the command that is told so and passed over leaves the rest of it to find the file busy at once, which is
// not told again; a request of a dialog that the command opened is that dialog's own, and leaves the command to wait
// for itself once the dialog is over.
TEST_F(BusyRequest, TellsOnceWhateverItsStepsAre)
{
    const auto read = [this] { db.count(poruch::table); };
    EXPECT_EQ(whileHeld([&] {
                  attempt([&] {
                      attempt(read);
                      read();
                  });
              }),
              "NT");
    EXPECT_EQ(whileHeld([&] {
                  attempt([&] {
                      Dialog dialog("asking", "Вопрос");
                      dialog.setContent(VBox{}, {button("Прочитать", read), dialog.closeButton()});
                      QTimer::singleShot(0, &dialog, [&] {
                          clickOn(*dialog.findChild<QPushButton*>(), {4, 4});
                          dialog.reject();
                      });
                      dialog.run();
                      read();
                  });
              }),
              "NTNT");
}

// A row of the event log is nobody's request: on a busy file it holds the window up for no more than a glance, with no
// wait to see and nothing told, and the command goes on.
TEST_F(BusyRequest, PassesOverAStepThatMayBePassedOverAtAGlance)
{
    bool wentOn = false;
    const TestClock::Slept before = clock.windowSlept();
    EXPECT_EQ(whileHeld([&] {
                  attempt([&] {
                      desk.log("просмотр");
                      wentOn = true;
                  });
              }),
              "");
    EXPECT_TRUE(wentOn);
    EXPECT_LE((clock.windowSlept() - before).inAll, 40ms);
}

// Behind the notice the window's thread sleeps in none of the tries, which only glance: between them it is free, and
// answers at once. The wait is as long as ever, half a second unseen and then the rest until it gives up.
TEST_F(BusyRequest, WaitsBehindTheNoticeWithoutHoldingTheWindowUp)
{
    const std::pair<const char*, Action> requests[] = {
        {"a read", [this] { db.count(poruch::table); }},
        {"a write", [this] { db.insert(poruch::table, {{poruch::sodpor, "ждёт"}}); }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        const TestClock::Slept before = clock.windowSlept();
        EXPECT_EQ(whileHeld([&] { attempt(request); }), "NT");
        const TestClock::Slept slept = clock.windowSlept() - before;
        EXPECT_EQ(slept.behindTheNotice, 0us);
        // The half second before the notice, within a look: the computer's own time goes on meanwhile too.
        EXPECT_GE(slept.inAll, 500ms - 12ms);
        EXPECT_LE(slept.inAll, 500ms + 12ms);
    }
}

// The rows of the event log that a busy file kept back are not lost: once it is free they are written, in the order
// logged, each at the moment of its event.
TEST_F(BusyRequest, WritesTheEventLogsRowsThatABusyFileKeptBackOnceItIsFree)
{
    const QStringList before = eventLog();
    const QDateTime first = clock.moment;
    EXPECT_EQ(whileHeld([&] {
                  attempt([&] {
                      desk.logAlways("просмотр");
                      clock.moment = clock.moment.addSecs(5);
                      desk.logAlways("печать");
                  });
              }),
              "");
    EXPECT_EQ(eventLog(), before) << "while the file was held";
    user.run([] {}); // the file is found free
    EXPECT_EQ(eventLog(), before + QStringList({"просмотр", "печать"}));
    EXPECT_EQ(db.last(syslog::table)[syslog::dtime].toString(), first.addSecs(5).toString());
    user.run([] {});
    EXPECT_EQ(eventLog().size(), before.size() + 2) << "written once";
}

// A choice that a busy file kept back is written once it is free with what follows from it, worked out from the row
// as the file then holds it, which another workstation changed meanwhile; a later write of its field overtakes it, and
// then nothing of it is written. One whose row another workstation deleted meanwhile is told as not written.
TEST_F(BusyRequest, AKeptChoiceIsWrittenWholeOnceTheFileIsFreeUnlessALaterWriteOvertakesIt)
{
    const RowId kept = db.insert(poruch::table, {{poruch::sodpor, "как было"}});
    const RowId overtaken = db.insert(poruch::table, {{poruch::sodpor, "как было"}});
    const RowId deleted = db.insert(poruch::table, {{poruch::sodpor, "как было"}});
    Selection rows(db, from(poruch::table));
    const FollowOn copied = [](Store& file, const Row& chosen) {
        file.update(chosen.id(), {{poruch::istpor, chosen.text(poruch::sodpor)}});
    };
    QStringList refused;
    QObject::connect(&db, &Store::keptRefused, [&](const QString& message) { refused += message; });
    // Another workstation's changes, made before the store finds them: they are in the file as the choices are written.
    other.connection().run({"UPDATE poruch SET sodpor = 'изменено'"});
    other.connection().run({"UPDATE poruch SET _deleted = 1 WHERE _id = ?", {deleted}});
    other.hold();
    for (const RowId id : {kept, overtaken, deleted})
        keepChosenIn(rows, id, {{poruch::kontr, true}}, {.window = "Поручения", .field = "Контроль", .value = "да"}, {},
                     copied);
    EXPECT_EQ(keptChoice(db, kept, poruch::kontr), Value(true)) << "shown as chosen";
    other.letGo();
    rows.write(overtaken, {{poruch::kontr, false}}); // before the store finds the file free
    user.run([] {});
    EXPECT_EQ(refused, QStringList{"Не сохранено: окно «Поручения», поле «Контроль», значение «да». Запись удалена или "
                                   "изменена другим рабочим местом, пока база данных была занята."});
    EXPECT_EQ(keptChoice(db, deleted, poruch::kontr), std::nullopt);
    const Row written = db.row(poruch::table, kept);
    EXPECT_TRUE(written[poruch::kontr]);
    EXPECT_EQ(written.text(poruch::istpor), "изменено");
    const Row later = db.row(poruch::table, overtaken);
    EXPECT_FALSE(later[poruch::kontr]);
    EXPECT_EQ(later.text(poruch::istpor), "");
    EXPECT_EQ(keptChoice(db, kept, poruch::kontr), std::nullopt);
}

// A mail that the person gave up takes the files that they added to it along; a busy file has them go once it is free.
TEST_F(BusyRequest, AMailGivenUpLetsGoOfTheFilesAddedToItOnceTheFileIsFree)
{
    const FileStore copies{folder.path(), Folder::mail};
    const RecordMail mail{
        .composer = "vvsoobd",
        .archive = "soobshad",
        .nn = 7,
        .party = {.adresat = 50, .name = "Тверь", .address = "", .dopnom = 3, .dopnom1 = 4, .events = {}},
    };
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "free");
        std::optional<MailMessage> message(std::in_place, desk, mail);
        message->addFile(outsideFile("смета.xlsx"));
        const Query added = message->files();
        ASSERT_EQ(db.count(added), 1);
        if (held)
            other.hold();
        user.run([&] { message.reset(); });
        if (held) {
            other.letGo();
            user.run([] {}); // the file is found free
        }
        EXPECT_EQ(db.count(added), 0);
        EXPECT_THAT(QDir(copies.path()).entryList(QDir::Files), testing::IsEmpty());
    }
}

// The notice of a wait that a box's hook makes as the person types takes the keyboard: the box is not left meanwhile,
// so nothing is written under the wait, nor told twice, and what was typed stays in it, to be written as it is left.
TEST_F(BusyRequest, ABoxWhoseHookWaitsKeepsWhatIsTypedUntilItIsLeft)
{
    const RowId id = db.insert(poruch::table, {{poruch::sodpor, "было"}});
    Selection& rows = *new Selection(db, poruch::table); // owned by the window, so that it outlasts the card
    rows.setParent(window.get());
    rows.showAll();
    Editor* box = nullptr;
    user.run([&] {
        Card card(desk, rows, "card", "Карточка");
        box = &card.field(poruch::sodpor, "Текст").onTyping([this] { db.count(poruch::table); });
        card.setContent(Form{{*box}, {card.field(poruch::dpor, "Дата")}}, {card.exitButton()});
        card.run();
    });
    user.run([box] { box->box()->setFocus(); });
    EXPECT_EQ(whileHeld([box] { typeOver(*box->box(), "стало"); }), "NT");
    EXPECT_EQ(db.row(poruch::table, id)[poruch::sodpor], "было");
    EXPECT_EQ(user.text("Текст"), "стало");
    EXPECT_FALSE(user.widget("Текст").property("refused").toBool());
    user.click("Дата");
    EXPECT_EQ(db.row(poruch::table, id)[poruch::sodpor], "стало");
}

// A job behind the progress window that waits for the held file gives that wait up once an end that never returns to
// it asks, however long the job's patience, and says that it had found the file held: that was the end's one wait.
TEST_F(BusyRequest, AJobsWaitForTheFileGivesUpAtOnceWhenAnEndThatNeverReturnsToItAsks)
{
    other.hold();
    bool foundHeld = false;
    QTimer asking;
    QObject::connect(&asking, &QTimer::timeout, [&] {
        foundHeld = giveUpTheJobsWaits();
        if (foundHeld)
            asking.stop();
    });
    QString told;
    Clock::Steady::duration waited{};
    user.run([&] {
        asking.start(0);
        try {
            waitFor("Идёт резервное копирование…", [&] {
                const Clock::Steady start = clock.steadyNow(); // the worker's, its sleeps counted
                const auto measured = qScopeGuard([&] { waited = clock.steadyNow() - start; });
                Connection(db.path(), Connection::Mode::Existing, 1h, {}, clock).run({"SELECT count(*) FROM poruch"});
            });
        } catch (const Error& error) {
            told = error.message();
        }
    });
    other.letGo();
    EXPECT_TRUE(foundHeld);
    EXPECT_THAT(told.toStdString(), testing::HasSubstr(busy.toStdString())) << "given up";
    EXPECT_LT(waited, 1h) << "before its patience ran out";
    EXPECT_FALSE(giveUpTheJobsWaits()) << "none behind a window now";
}

// A job whose wait for the held file gave up, which its failure tells, is an end's one wait until the window's store
// finds the file free again; its connection is gone by then. A job that failed otherwise is no such wait.
TEST_F(BusyRequest, AJobsToldGiveUpIsTheEndsOneWaitUntilTheFileIsFoundFree)
{
    const auto job = [&](const Action& work) {
        user.run([&] {
            try {
                waitFor("Идёт резервное копирование…", work);
            } catch (const Error&) {
                // told as any failure is
            }
        });
    };
    const auto read = [&] { Connection(db.path(), Connection::Mode::Existing, 2s, {}, clock).run({"SELECT 1"}); };
    other.hold();
    job([] { throw Error("На диске нет свободного места."); });
    EXPECT_FALSE(givenUpPastAWait());
    job(read);
    EXPECT_TRUE(givenUpPastAWait());
    user.run([&] { EXPECT_THROW(db.count(poruch::table), Busy); });
    EXPECT_TRUE(givenUpPastAWait()) << "the file is held still";
    other.letGo();
    user.run([&] { db.count(poruch::table); });
    EXPECT_FALSE(givenUpPastAWait());
}

} // namespace
} // namespace tarvel
