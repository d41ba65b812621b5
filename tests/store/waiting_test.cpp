#include "store/connection.h"
#include "store/fixture.h"
#include "store/selection.h"

#include <QElapsedTimer>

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
        elsewhere.setWriterName("Орлова, БУХ-2");
        db.showWaits(0ms, [this](LockWait what, const QString& writer, const std::function<bool()>& again) {
            writers += writer;
            waits.push_back(what);
            waiting(again);
        });
    }

    /// Gives the wait up at once, as a user who cancels it.
    static void cancel(const std::function<bool()>&) { throw Cancelled("отменено"); }

    Store elsewhere{path, testSchema};
    Connection unnamed{path, Connection::Mode::Existing, 0ms};
    std::function<void(const std::function<bool()>&)> waiting = cancel;
    QStringList writers;
    std::vector<LockWait> waits;
};

TEST_F(Waiting, NamesTheLastWorkstationThatBeganAWriteUnlessItGaveItUp)
{
    elsewhere.transaction([&] { EXPECT_THROW(db.insert(note::table), Cancelled); });
    unnamed.begin(); // such as stock sqlite3, which keeps no note
    EXPECT_THROW(db.insert(note::table), Cancelled);
    unnamed.rollBack();

    EXPECT_THROW(elsewhere.transaction([&] {
        elsewhere.insert(note::table);
        throw Error("не вышло");
    }),
                 Error);
    unnamed.begin();
    EXPECT_THROW(db.insert(note::table), Cancelled);
    unnamed.rollBack();

    EXPECT_EQ(writers, (QStringList{"Орлова, БУХ-2", "Орлова, БУХ-2", ""}));
    EXPECT_EQ(db.count(note::table), 0);
}

TEST_F(Waiting, WriteGoesThroughWhenTheLockIsFreedAndIsGivenUpAfterTheWholeWait)
{
    int tries = 0;
    waiting = [&](const std::function<bool()>& again) {
        for (; !again(); ++tries) {
            EXPECT_THAT([&] { db.insert(note::table); }, ThrowsMessage<Error>(HasSubstr("ещё не сохранено")));
            EXPECT_EQ(db.count(note::table), 0); // reading goes on meanwhile
            unnamed.commit();
        }
    };
    unnamed.begin();
    db.insert(note::table, {{note::text, "дождалась"}});
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(texts(note::table), QStringList{"дождалась"});

    db.setLockWait(30ms);
    waiting = [](const std::function<bool()>& again) {
        while (!again()) {
        }
    };
    unnamed.begin();
    EXPECT_THAT([&] { db.insert(note::table); }, ThrowsMessage<Error>(HasSubstr("занята другим рабочим местом")));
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
    waiting = [&](const std::function<bool()>& again) {
        atOnce([&] { db.count(note::table); }); // a paint, say
        EXPECT_THROW(db.insert(note::table), Error);
        unnamed.run({"ROLLBACK"});
        while (!again()) {
        }
    };
    unnamed.run({"BEGIN EXCLUSIVE"});
    EXPECT_EQ(texts(note::table), QStringList{"первая"});
    EXPECT_EQ(waits, std::vector{LockWait::Read});

    unnamed.run({"BEGIN EXCLUSIVE"});
    atOnce([&] { db.withoutWaiting([&] { db.count(note::table); }); });
    EXPECT_EQ(waits.size(), 1u) << "no wait is shown";

    db.setLockWait(30ms);
    waiting = [](const std::function<bool()>& again) {
        while (!again()) {
        }
    };
    EXPECT_THAT([&] { db.rows(note::table); }, ThrowsMessage<Busy>(HasSubstr("занята другим рабочим местом")));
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
    db.setLockWait(30ms);
    waiting = [](const std::function<bool()>& again) {
        while (!again()) {
        }
    };
    const auto held = [&](const std::function<void()>& steps) {
        unnamed.run({"BEGIN EXCLUSIVE"});
        EXPECT_THROW(steps(), Busy);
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

// What only shows what it reads, such as a paint, waits without a word; once a wait has given up, the others try once,
// and rows that could not be read are read at the next look once the file is free.
TEST_F(Waiting, UnseenReadsShowNoWaitAndTryOnceUntilTheFileIsFreeAgain)
{
    QStringList texts;
    for (int each = 0; each < 40; ++each)
        texts += QString::number(each);
    add(texts);
    Selection rows(db, from(note::table).orderedBy(note::number));
    db.setLockWait(30ms);
    waiting = [](const std::function<bool()>& again) {
        while (!again()) {
        }
    };
    const auto unseen = [&](int index) {
        Row row;
        db.waitingUnseen([&] { row = rows.at(index); });
        return row;
    };

    unnamed.run({"BEGIN EXCLUSIVE"});
    EXPECT_THROW(unseen(33), Busy);
    EXPECT_TRUE(db.tellsBusy());
    EXPECT_THROW(unseen(33), Busy);
    EXPECT_FALSE(db.tellsBusy()) << "once";
    EXPECT_THAT(waits, testing::IsEmpty());
    unnamed.run({"ROLLBACK"});
    EXPECT_EQ(db.count(note::table), 40);

    // While a wait is shown, and after it, the one who asked tells.
    unnamed.run({"BEGIN EXCLUSIVE"});
    waiting = [&](const std::function<bool()>& again) {
        EXPECT_THROW(unseen(34), Busy); // a paint under the wait
        EXPECT_FALSE(db.tellsBusy());
        while (!again()) {
        }
    };
    EXPECT_THROW(db.count(note::table), Busy);
    EXPECT_EQ(waits.size(), 1u) << "what a person asks for waits in sight as before";
    EXPECT_THROW(unseen(33), Busy);
    EXPECT_FALSE(db.tellsBusy());
    unnamed.run({"ROLLBACK"});

    EXPECT_EQ(unseen(33)[note::text], "33");
    EXPECT_FALSE(db.tellsBusy());
    unnamed.run({"BEGIN EXCLUSIVE"});
    EXPECT_THROW(db.waitingUnseen([&] { db.count(note::table); }), Busy);
    unnamed.run({"ROLLBACK"});
    EXPECT_TRUE(db.tellsBusy()) << "again, after the file was free";
    EXPECT_EQ(db.count(note::table), 40);
    EXPECT_FALSE(db.tellsBusy());
}

TEST_F(Waiting, CommitHeldUpByAReaderWaitsOnNobodyNamed)
{
    db.setWriterName("Соколова, ЮР-1");
    unnamed.run({"SELECT * FROM numbers"}, {},
                [&](const Result&) { EXPECT_THROW(db.nextNumber(noteNumbers), Cancelled); });
    EXPECT_EQ(writers, QStringList{""});
    EXPECT_EQ(db.nextNumber(noteNumbers), 1);
}

} // namespace
} // namespace tarvel
