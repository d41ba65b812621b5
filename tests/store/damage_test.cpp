#include "store/connection.h"
#include "store/fixture.h"
#include "store/inspection.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

// A container whose pages have been overwritten is found out, and not written into any more.

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Damage : public StoreTest {
protected:
    Damage()
    {
        db.transaction([&] {
            for (int row = 0; row < 3000; ++row)
                db.insert(note::table, {{note::number, row}, {note::text, QString(200, u'ж')}});
        });
    }

    /// Random bytes over three pages in the middle of the file, as a failing disk or a bad copy leaves them.
    void overwriteMiddlePages()
    {
        constexpr qint64 page = 4096;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray rubbish(3 * page, '\0');
        QRandomGenerator random(42);
        for (char& byte : rubbish)
            byte = char(random.bounded(256));
        file.seek(file.size() / page / 2 * page);
        file.write(rubbish);
    }

    /// What the background check of a store opened now reports.
    static QString reportOf(Store& opened)
    {
        QString report;
        QEventLoop loop;
        QObject::connect(&opened, &Store::damaged, &loop, [&](const QString& message) {
            report = message;
            loop.quit();
        });
        QTimer::singleShot(60s, &loop, &QEventLoop::quit); // a bound, not a pace: the check reports long before
        opened.container().checkInBackground();
        loop.exec();
        return report;
    }

    const testing::Matcher<std::string> namesTheFileAndWhatToDo =
        AllOf(HasSubstr("повреждён"), HasSubstr(path.toStdString()), HasSubstr("резервной копии"));
};

TEST_F(Damage, StepwiseCheckFindsOverwrittenPagesAndPassesASoundFile)
{
    Connection sound(path, Connection::Mode::Existing, 0ms);
    QStringList steps;
    InspectionStep last;
    EXPECT_EQ(damageIn(sound,
                       [&](const InspectionStep& step) {
                           steps += step.part;
                           last = step;
                       }),
              std::nullopt);
    EXPECT_EQ(last.done + 1, last.total); // the schema and the ten trees
    EXPECT_EQ(last.total, 11);
    EXPECT_EQ(steps.count("is"), 7); // 3000 rows in runs of 500, and the run that finds no more
    steps.removeDuplicates();
    EXPECT_THAT(steps, testing::UnorderedElementsAre("sqlite_schema", "sqlite_sequence", "numbers", "is", "is_index",
                                                     "is_deleted_index", "_stale", "tally", "tally_number",
                                                     "tally_deleted_number", "tallies"));

    overwriteMiddlePages();
    Connection damaged(path, Connection::Mode::Existing, 0ms);
    EXPECT_THAT(damageIn(damaged), testing::Optional(Mentions("таблица is")));
}

// Over a million rows an index is read for longer than a user may wait, so the check stops for a write of this
// workstation's and reads it again afterwards, rather than hold the write's commit off.
TEST_F(Damage, CheckGivesWayToAWriteBegunWhileItReadsAnIndex)
{
    Connection(path, Connection::Mode::Existing, 0ms).run({"CREATE INDEX texts ON \"is\"(\"of\", \"index\")"});
    Connection writer(path, Connection::Mode::Existing, 0ms); // a reader in the way makes its commit fail
    Connection check(path, Connection::Mode::Existing, 0ms);
    QStringList checked;
    QStringList gaveWay;
    const auto onStep = [&](const InspectionStep& step) {
        checked += step.part;
        if (step.part == "is_index") { // the last but one, in the order of the file
            writer.begin();
            writer.run({"UPDATE \"is\" SET \"of\" = 'ё' WHERE rowid = 1"});
        }
    };
    const auto whileWritten = [&](const QString& part) {
        gaveWay += part;
        writer.commit();
    };

    EXPECT_EQ(damageIn(check, onStep, whileWritten), std::nullopt);
    EXPECT_EQ(gaveWay, QStringList{"texts"});
    EXPECT_EQ(checked.count("texts"), 1);
    EXPECT_EQ(checked.last(), "texts");
    EXPECT_EQ(Connection::writesInProgress(), 0);
}

TEST_F(Damage, SpoiltIndexPageIsFoundToo)
{
    qint64 page = 0;
    Connection(path, Connection::Mode::Existing, 0ms)
        .run({"SELECT pageno FROM dbstat WHERE name = 'is_index' AND pagetype = 'leaf' LIMIT 1"}, {},
             [&](const Result& row) { page = row.number(0); });
    ASSERT_GT(page, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek((page - 1) * 4096);
    file.write(QByteArray(4096, '\x5a'));
    file.close();

    Connection damaged(path, Connection::Mode::Existing, 0ms);
    EXPECT_THAT(damageIn(damaged), testing::Optional(Mentions("индекс is_index")));
}

TEST_F(Damage, BackgroundCheckTellsAtOnceAndStopsWritesWhileReadsGoOn)
{
    overwriteMiddlePages();
    Store opened(path, testSchema);
    const int before = opened.numbers().next(tallies); // nothing is known yet

    EXPECT_THAT(reportOf(opened).toStdString(), namesTheFileAndWhatToDo);
    EXPECT_THAT([&] { opened.numbers().next(tallies); }, ThrowsMessage<Error>(namesTheFileAndWhatToDo));
    EXPECT_THAT([&] { opened.insert(note::table); }, ThrowsMessage<Error>(HasSubstr("не сохранено")));
    EXPECT_EQ(opened.first(tallies.table)[tallies.pn], before);
}

TEST_F(Damage, StatementThatMeetsTheDamageAlsoStopsWrites)
{
    overwriteMiddlePages();
    Store opened(path, testSchema);
    EXPECT_THAT([&] { opened.count(rowsWith(note::text, "ж")); }, ThrowsMessage<Error>(namesTheFileAndWhatToDo));
    EXPECT_THAT([&] { opened.numbers().next(tallies); }, ThrowsMessage<Error>(namesTheFileAndWhatToDo));
}

TEST_F(Damage, CheckOfASoundFileSaysNothingAndEndsWithItsStore)
{
    auto opened = std::make_unique<Store>(path, testSchema);
    bool told = false;
    QObject::connect(opened.get(), &Store::damaged, [&] { told = true; });
    opened->container().checkInBackground();
    opened.reset(); // stops the check, wherever it is
    EXPECT_FALSE(told);
    EXPECT_EQ(Store(path, testSchema).numbers().next(tallies), 1);
}

} // namespace
} // namespace tarvel
