#include "store/connection.h"
#include "store/fixture.h"

#include <QScopeGuard>

#include <thread>

// Work in the background lets go of the file for a write of this workstation's, and is done again afterwards.

namespace tarvel {
namespace {

using namespace std::chrono_literals;

class GivingWay : public StoreTest, public testing::WithParamInterface<bool> {
protected:
    GivingWay()
    {
        db.transaction([&] {
            for (int row = 0; row < 3000; ++row)
                db.insert(note::table, {{note::number, row}, {note::text, "о"}});
        });
    }

    QString textOf(qint64 id)
    {
        return std::get<QString>(background.scalar({"SELECT \"of\" FROM \"is\" WHERE _id = ?", {id}}));
    }

    Connection background{path, Connection::Mode::Existing, 60s};
    Connection writer{path, Connection::Mode::Existing, 60s};
};

// The write begins while the background holds the file, and its commit needs every reader gone and the write lock.
TEST_P(GivingWay, BackgroundStepsStopForAWriteAndAreTakenAgainAfterIt)
{
    const bool inTransaction = GetParam();
    std::jthread writing;
    int attempts = 0;
    int gaveWay = 0;
    background.givingWayToWrites(
        [&] {
            ++attempts;
            if (inTransaction)
                background.begin();
            auto rollBack = qScopeGuard([&] {
                if (inTransaction)
                    background.rollBack();
            });
            if (inTransaction)
                background.run({"UPDATE \"is\" SET \"of\" = 'фон' WHERE _id = 1"});
            background.run({"SELECT _id FROM \"is\""}, {}, [&](const Result&) {
                if (attempts > 1 || writing.joinable())
                    return;
                writing = std::jthread([&] {
                    writer.begin();
                    writer.run({"UPDATE \"is\" SET \"of\" = 'запись' WHERE _id = 2"});
                    writer.commit();
                });
                while (Connection::writesInProgress() < 1 + int(inTransaction))
                    std::this_thread::yield();
            });
            rollBack.dismiss();
            if (inTransaction)
                background.commit();
        },
        [&] {
            ++gaveWay;
            writing.join();
        });

    if (writing.joinable())
        writing.join();
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(gaveWay, 1);
    EXPECT_EQ(Connection::writesInProgress(), 0);
    EXPECT_EQ(textOf(1), inTransaction ? "фон" : "о");
    EXPECT_EQ(textOf(2), "запись");
}

INSTANTIATE_TEST_SUITE_P(ReadOrWrite, GivingWay, testing::Bool(),
                         [](const auto& info) { return info.param ? "Transaction" : "Read"; });

} // namespace
} // namespace tarvel
