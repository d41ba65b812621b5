#include "store/connection.h"
#include "store/fixture.h"

#include <QScopeGuard>

#include <atomic>
#include <semaphore>
#include <thread>

// Work in the background lets go of the file for each write of the window's, and is done again afterwards.

namespace tarvel {
namespace {

using namespace std::chrono_literals;

class GivingWay : public StoreTest, public testing::WithParamInterface<std::tuple<bool, int>> {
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
    Connection window{path, Connection::Mode::Existing, 60s};
};

// The window writes while a worker holds the file, and its commit needs every reader gone and the write lock. A
// second write that meets the steps taken again is given way to as well.
TEST_P(GivingWay, WorkerStepsStopForEachWriteOfTheWindowAndAreTakenAgainAfterIt)
{
    const auto [inTransaction, writes] = GetParam();
    std::atomic<int> attempts = 0;
    std::atomic<int> gaveWay = 0;
    std::binary_semaphore reading{0};
    std::jthread worker([&] {
        background.givingWayToWrites(
            [&] {
                const int attempt = ++attempts;
                if (inTransaction)
                    background.begin();
                auto rollBack = qScopeGuard([&] {
                    if (inTransaction)
                        background.rollBack();
                });
                if (inTransaction)
                    background.run({"UPDATE \"is\" SET \"of\" = 'фон' WHERE _id = 1"});
                bool told = false;
                background.run({"SELECT _id FROM \"is\""}, {}, [&](const Result&) {
                    if (attempt > writes || std::exchange(told, true))
                        return;
                    EXPECT_EQ(Connection::writesInProgress(), 0); // a worker's own write holds up no window
                    reading.release();
                    while (Connection::writesInProgress() == 0)
                        std::this_thread::yield();
                });
                rollBack.dismiss();
                if (inTransaction)
                    background.commit();
            },
            [&] {
                ++gaveWay;
                while (Connection::writesInProgress() > 0)
                    std::this_thread::yield();
                return true;
            });
    });
    for (int write = 1; write <= writes; ++write) {
        reading.acquire();
        window.begin();
        window.run({"UPDATE \"is\" SET \"of\" = 'запись' WHERE _id = ?", {write + 1}});
        window.commit();
    }
    worker.join();

    EXPECT_EQ(attempts, writes + 1);
    EXPECT_EQ(gaveWay, writes);
    EXPECT_EQ(Connection::writesInProgress(), 0);
    EXPECT_EQ(textOf(1), inTransaction ? "фон" : "о");
    for (int write = 1; write <= writes; ++write)
        EXPECT_EQ(textOf(write + 1), "запись");
}

INSTANTIATE_TEST_SUITE_P(ReadOrWrite, GivingWay, testing::Combine(testing::Bool(), testing::Values(1, 2)),
                         [](const auto& info) {
                             return QString("%1_%2Writes")
                                 .arg(std::get<0>(info.param) ? "Transaction" : "Read")
                                 .arg(std::get<1>(info.param))
                                 .toStdString();
                         });

} // namespace
} // namespace tarvel
