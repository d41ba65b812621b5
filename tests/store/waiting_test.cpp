#include "store/connection.h"
#include "store/fixture.h"
#include "store/selection.h"
#include "store/waiting.h"
#include "support/workstation_test.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QScopeGuard>

// A write that waits for another workstation, once the wait is shown.

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Waiting : public StoreTest {
protected:
    Waiting()
    {
        elsewhere.waits().setWriterName("Орлова, БУХ-2");
        db.waits().show(0ms, [this](LockWait what, const QString& writer, const std::function<Retry()>& again) {
            writers += writer;
            waits.push_back(what);
            waiting(again);
        });
    }

    /// Gives the wait up at once, as a user who cancels it.
    static void cancel(const std::function<Retry()>&) { throw Cancelled("отменено"); }

    /// Runs `steps` as a person's request, whose waits show.
    template <class Steps>
    static auto asked(Steps&& steps)
    {
        const Request request;
        return steps();
    }

    Store elsewhere{path, testSchema};
    Connection unnamed{path, Connection::Mode::Existing, 0ms};
    std::function<void(const std::function<Retry()>&)> waiting = cancel;
    QStringList writers;
    std::vector<LockWait> waits;
};

TEST_F(Waiting, NamesTheLastWorkstationThatBeganAWriteUnlessItGaveItUp)
{
    elsewhere.transaction([&] { EXPECT_THROW(asked([&] { db.insert(note::table); }), Cancelled); });
    unnamed.begin(); // such as stock sqlite3, which keeps no note
    EXPECT_THROW(asked([&] { db.insert(note::table); }), Cancelled);
    unnamed.rollBack();

    EXPECT_THROW(elsewhere.transaction([&] {
        elsewhere.insert(note::table);
        throw Error("не вышло");
    }),
                 Error);
    unnamed.begin();
    EXPECT_THROW(asked([&] { db.insert(note::table); }), Cancelled);
    unnamed.rollBack();

    EXPECT_EQ(writers, (QStringList{"Орлова, БУХ-2", "Орлова, БУХ-2", ""}));
    EXPECT_EQ(db.count(note::table), 0);
}

TEST_F(Waiting, WriteGoesThroughWhenTheLockIsFreedAndIsGivenUpAfterTheWholeWait)
{
    int tries = 0;
    waiting = [&](const std::function<Retry()>& again) {
        for (; again(); ++tries) {
            EXPECT_THAT([&] { db.insert(note::table); }, ThrowsMessage<Error>(HasSubstr("ещё не сохранено")));
            EXPECT_EQ(db.count(note::table), 0); // reading goes on meanwhile
            unnamed.commit();
        }
    };
    unnamed.begin();
    asked([&] { db.insert(note::table, {{note::text, "дождалась"}}); });
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(texts(note::table), QStringList{"дождалась"});

    db.waits().setLockWait(30ms);
    waiting = [](const std::function<Retry()>& again) {
        while (again()) {
        }
    };
    unnamed.begin();
    EXPECT_THAT([&] { asked([&] { db.insert(note::table); }); },
                ThrowsMessage<Error>(HasSubstr("занята другим рабочим местом")));
    unnamed.rollBack();
    EXPECT_EQ(Connection::writesInProgress(), 0); // the write refused under the wait was never counted
}

TEST_F(Waiting, ReadWaitsAsAWriteDoesWhileAnotherAskedMeanwhileGivesUpAtOnce)
{
    add({"первая"});
    const auto atOnce = [&](const std::function<void()>& read) {
        QElapsedTimer took;
        took.start();
        EXPECT_THROW(read(), Busy);
        EXPECT_LT(took.elapsed(), 1000) << "far less than the whole wait of ten seconds";
    };
    waiting = [&](const std::function<Retry()>& again) {
        atOnce([&] { db.count(note::table); }); // a paint, say
        EXPECT_THROW(db.insert(note::table), Error);
        unnamed.run({"ROLLBACK"});
        while (again()) {
        }
    };
    unnamed.run({"BEGIN EXCLUSIVE"});
    EXPECT_EQ(asked([&] { return texts(note::table); }), QStringList{"первая"});
    EXPECT_EQ(waits, std::vector{LockWait::Read});

    unnamed.run({"BEGIN EXCLUSIVE"});
    atOnce([&] { db.count(note::table); }); // what nobody asked for
    EXPECT_EQ(waits.size(), 1u) << "no wait is shown";

    db.waits().setLockWait(30ms);
    waiting = [](const std::function<Retry()>& again) {
        while (again()) {
        }
    };
    EXPECT_THAT([&] { asked([&] { db.rows(note::table); }); },
                ThrowsMessage<Busy>(HasSubstr("занята другим рабочим местом")));
    unnamed.run({"ROLLBACK"});
}

// What a screen does next acts on the selection's state: a busy file must leave it whole, and never pass for rows
// that another workstation has deleted.
TEST_F(Waiting, SelectionThatCannotReadKeepsItsRowsAndItsCurrentRow)
{
    QStringList texts;
    for (int each = 0; each < 40; ++each) // more than are read at once
        texts += QString::number(each);
    add(texts);
    Selection rows(db, from(note::table).orderedBy(note::number));
    rows.moveTo(31);
    db.waits().setLockWait(30ms);
    waiting = [](const std::function<Retry()>& again) {
        while (again()) {
        }
    };
    const auto held = [&](const std::function<void()>& steps) {
        unnamed.run({"BEGIN EXCLUSIVE"});
        EXPECT_THROW(asked(steps), Busy);
        unnamed.run({"ROLLBACK"});
        EXPECT_EQ(rows.currentIndex(), 31);
        EXPECT_EQ(rows.current()[note::text], "31");
    };

    held([&] { rows.reread(); });
    held([&] { rows.at(33); }); // a paint, whose blanks are no deleted rows
    held([&] { rows.step(1); });
    rows.step(1);
    EXPECT_EQ(rows.current()[note::text], "32");
    rows.step(1);
    EXPECT_EQ(rows.current()[note::text], "33");

    elsewhere.removeAll(rowsWith(note::text, "34"));
    rows.reread();
    rows.step(1);
    EXPECT_EQ(rows.current()[note::text], "35") << "a deleted row is stepped over";
    rows.step(-1);
    EXPECT_EQ(rows.current()[note::text], "33");
}

// A filter asked for while another workstation holds the file, just after it wrote: whichever read of the load gives
// up, the filter is read once the file is free, so that the rows are what the box asking for them shows.
TEST_F(Waiting, AFilterThatABusyFileKeptFromBeingReadIsReadOnceTheFileIsFree)
{
    add({"один", "два", "три"});
    Selection rows(db, from(note::table).orderedBy(note::number));
    db.waits().show(
        0ms,
        [](LockWait, const QString&, const std::function<Retry()>& again) {
            while (again()) {
            }
        },
        0ms);
    db.waits().setLockWait(30ms);
    int free = 0;
    QObject::connect(&db, &Store::freeAgain, [&free] { ++free; });

    elsewhere.updateAll(rowsWith(note::text, "один"), {{note::text, "одна"}});
    unnamed.run({"BEGIN EXCLUSIVE"});
    EXPECT_THROW(asked([&] { rows.show(note::text == "два"); }), Busy);
    EXPECT_EQ(rows.size(), 3);
    unnamed.run({"ROLLBACK"});
    for (int turns = 0; turns < 10 && free == 0; ++turns)
        QCoreApplication::processEvents();
    ASSERT_EQ(free, 1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0)[note::text], "два");
}

// What nobody asked for, such as a paint, shows no wait and holds the window up for far less than a turn of the event
// loop; once it has found the file busy, the others try once, and the store says when the file is free again. A
// request tells once: what it reads after its wait gave up tries once.
TEST_F(Waiting, WhatNobodyAskedForGlancesAndIsToldWhenTheFileIsFreeAgain)
{
    QStringList texts;
    for (int each = 0; each < 40; ++each)
        texts += QString::number(each);
    add(texts);
    Selection rows(db, from(note::table).orderedBy(note::number));
    db.waits().show(
        0ms,
        [this](LockWait what, const QString&, const std::function<Retry()>& again) {
            waits.push_back(what);
            while (again()) {
            }
        },
        0ms);
    db.waits().setLockWait(std::chrono::minutes(1));
    int free = 0;
    QObject::connect(&db, &Store::freeAgain, [&free] { ++free; });

    unnamed.run({"BEGIN EXCLUSIVE"});
    QElapsedTimer took;
    took.start();
    EXPECT_THROW(rows.at(33), Busy);
    EXPECT_THROW(rows.at(34), Busy);
    EXPECT_THROW(asked([&] {
                     const OnlyShowing shows; // within a request too
                     return rows.at(35);
                 }),
                 Busy);
    EXPECT_LT(took.elapsed(), 100) << "a turn of the event loop";
    EXPECT_THAT(waits, testing::IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(free, 0);
    EXPECT_TRUE(db.waits().foundBusy());
    unnamed.run({"ROLLBACK"});
    for (int turns = 0; turns < 10 && free == 0; ++turns)
        QCoreApplication::processEvents();
    EXPECT_EQ(free, 1) << "its own look finds the file free";
    EXPECT_FALSE(db.waits().foundBusy());
    EXPECT_EQ(rows.at(33)[note::text], "33");

    db.waits().setLockWait(30ms);
    unnamed.run({"BEGIN EXCLUSIVE"});
    asked([&] {
        EXPECT_THROW(db.count(note::table), Busy);
        EXPECT_THROW(db.count(note::table), Busy);
    });
    EXPECT_EQ(waits.size(), 1u) << "a request waits once, and so tells once";
    unnamed.run({"ROLLBACK"});
    EXPECT_EQ(asked([&] { return db.count(note::table); }), 40);
    for (int turns = 0; turns < 10 && free < 2; ++turns)
        QCoreApplication::processEvents();
    EXPECT_EQ(free, 2);
}

// What holds that every act that writes says so before its first look: a write begun within a person's request tells
// it, unless the request has declared its write, or what writes only shows; a read tells nothing.
TEST_F(Waiting, TellsOfAWriteThatARequestBeginsWithoutHavingDeclaredIt)
{
    int told = 0;
    AskedWrite::onUndeclared([&told] { ++told; });
    const auto undeclaredLeft = qScopeGuard([] { AskedWrite::onUndeclared({}); });
    const auto write = [this] { add({"запись"}); };
    write();
    asked([&] {
        const AskedWrite declared;
        write();
    });
    asked([&] {
        const OnlyShowing unasked;
        write();
    });
    asked([&] { db.count(note::table); });
    EXPECT_EQ(told, 0);
    asked(write);
    EXPECT_EQ(told, 2) << "at its number's write, and at its row's";
}

// An amend writes only what the row does not hold yet: where it holds it all, nothing is written and nothing waits;
// else its wait is a write's from the read of the row that prepares it.
TEST_F(Waiting, AnAmendWritesOnlyWhatTheRowDoesNotHoldAndWaitsAsAWrite)
{
    add({"первая"});
    Selection rows(db, from(note::table).orderedBy(note::number));
    ASSERT_EQ(rows.current()[note::text], "первая"); // as the screen shows it
    int written = 0;
    QObject::connect(&db, &Store::written, [&written] { ++written; });
    db.waits().setLockWait(30ms);
    waiting = [](const std::function<Retry()>& again) {
        while (again()) {
        }
    };
    unnamed.run({"BEGIN EXCLUSIVE"});
    asked([&] { rows.amend({{note::text, "первая"}}); });
    EXPECT_TRUE(waits.empty());
    EXPECT_THROW(asked([&] { rows.amend({{note::text, "вторая"}}); }), Busy);
    EXPECT_EQ(waits, std::vector{LockWait::Write});
    unnamed.run({"ROLLBACK"});
    asked([&] { rows.amend({{note::text, "вторая"}}); });
    EXPECT_EQ(texts(from(note::table)), QStringList{"вторая"});
    EXPECT_EQ(written, 1);
}

// A write of what the row holds writes nothing, so that a hook that works the same values out anew waits as the read
// that it is, and the screens still read the row anew. An act that writes only where it finds the file behind is
// declared where its write begins, and from there on waits as a write.
TEST_F(Waiting, AWriteOfWhatTheRowHoldsIsAReadAndOneThatMayWriteIsDeclaredWhereItBegins)
{
    add({"запись"});
    Selection rows(db, from(note::table));
    int told = 0;
    AskedWrite::onUndeclared([&told] { ++told; });
    const auto undeclaredLeft = qScopeGuard([] { AskedWrite::onUndeclared({}); });
    int written = 0;
    QObject::connect(&db, &Store::written, [&written] { ++written; });
    waiting = [this](const std::function<Retry()>& again) {
        unnamed.run({"ROLLBACK"});
        while (again()) {
        }
    };
    unnamed.run({"BEGIN EXCLUSIVE"});
    asked([&] { rows.write({{note::text, "запись"}}); });
    EXPECT_EQ(waits, std::vector{LockWait::Read});
    EXPECT_EQ(told, 0);
    EXPECT_EQ(written, 1);

    asked([&] {
        const AskedWriteIfAny following;
        rows.write({{note::text, "запись"}});
        EXPECT_FALSE(AskedWrite::underWay());
        rows.write({{note::text, "другая"}});
        EXPECT_TRUE(AskedWrite::underWay());
    });
    EXPECT_FALSE(AskedWrite::underWay());
    EXPECT_EQ(told, 0);
    asked([&] { rows.write({{note::text, "третья"}}); });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(texts(note::table), QStringList{"третья"});
}

// The whole wait goes by the store's clock, on its readers' connections too: where it would sleep between looks, or
// the event loop wait between the tries of a shown wait, a clock that sleeps through nothing moves on, so ten seconds
// of waiting take none, and still give up after them. A shown wait's tries only glance: its thread never sleeps.
TEST_F(Waiting, EveryWaitGoesByTheStoresClock)
{
    TestClock clock;
    db.waits().setClock(clock);
    db.waits().setLockWait(Store::usualLockWait);
    add({"первая"});
    int tries = 0;
    std::chrono::microseconds between{};
    waiting = [&](const std::function<Retry()>& again) {
        for (Retry next; (next = again()); ++tries)
            between = std::max(between, *next);
    };
    unnamed.run({"BEGIN EXCLUSIVE"});
    clock.setHeldElsewhere(true);
    QElapsedTimer took;
    took.start();
    EXPECT_THROW(asked([&] { return db.count(note::table); }), Busy);
    // On a connection of a reader's own, opened meanwhile, whose wait is its own.
    EXPECT_THAT([&] { db.apart().scan(from(note::table)); }, ThrowsMessage<Error>(HasSubstr("занята")));
    EXPECT_LT(took.elapsed(), 5000) << "far less than either wait of ten seconds";
    EXPECT_GE(tries, 200) << "for ten seconds";
    EXPECT_EQ(between, 0us) << "the clock's time went on instead";
    // Both ran on this thread, which the clock counts as the window's.
    EXPECT_EQ(db.waits().slept(), 0us) << "the shown wait's tries";
    const auto readers = clock.windowSlept().inAll;
    EXPECT_GE(readers, Store::usualLockWait * 9 / 10) << "the computer's time, too, goes on meanwhile";
    EXPECT_LE(readers, Store::usualLockWait * 11 / 10);
    clock.setHeldElsewhere(false);
    unnamed.run({"ROLLBACK"});
    EXPECT_EQ(asked([&] { return db.count(note::table); }), 1);
}

TEST_F(Waiting, CommitHeldUpByAReaderWaitsOnNobodyNamed)
{
    db.waits().setWriterName("Соколова, ЮР-1");
    unnamed.run({"SELECT * FROM numbers"}, {},
                [&](const Result&) { EXPECT_THROW(asked([&] { db.numbers().next(noteNumbers); }), Cancelled); });
    EXPECT_EQ(writers, QStringList{""});
    EXPECT_EQ(db.numbers().next(noteNumbers), 1);
}

} // namespace
} // namespace tarvel
