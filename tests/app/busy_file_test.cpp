// Another workstation holds the whole container for longer than this one waits: every way into a screen tells so
// once, writes nothing, and leaves the program as it was.

#include "app/program_test.h"
#include "store/connection.h"

#include <QCryptographicHash>
#include <QFile>

namespace tarvel::app {
namespace {

using namespace std::chrono_literals;

const QString busy = "База данных занята другим рабочим местом";

class BusyFile : public ProgramTest {
protected:
    BusyFile()
    {
        clock.shortPatience = 0ms; // the wait shows at once
        prepareData();
        launch();
        Store& db = program->desk().db;
        db.waitForCheck(); // it tells the planner the tables' sizes
        db.setLockWait(50ms);
        holder.emplace(db.path(), Connection::Mode::Existing, 0ms);
    }

    QByteArray checksum() const
    {
        QFile file(holder->path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    /// Runs `steps` while the other workstation holds the container, and answers the one message that they bring.
    void whileHeld(const Action& steps)
    {
        const QByteArray before = checksum();
        holder->run({"BEGIN EXCLUSIVE"});
        steps();
        while (user.screenName() == "lockwait")
            user.run([] {}); // it tries again until the whole wait is past
        user.answer(busy);
        holder->run({"ROLLBACK"});
        user.run([] {});
        EXPECT_EQ(checksum(), before);
    }

    std::optional<Connection> holder; // another workstation
};

TEST_F(BusyFile, EveryEntryTellsOnceAndWritesNothing)
{
    const struct {
        const char* name;
        Links::Entry Links::*entry;
    } entries[] = {
        {"v", &Links::v},           {"vp", &Links::vp},         {"rp2", &Links::rp2},         {"rp1", &Links::rp1},
        {"rp1p", &Links::rp1p},     {"provv3", &Links::provv3}, {"provv3p", &Links::provv3p}, {"ysk", &Links::ysk},
        {"yskp", &Links::yskp},     {"pt", &Links::pt},         {"ptp", &Links::ptp},         {"provv", &Links::provv},
        {"provvp", &Links::provvp}, {"sl", &Links::sl},         {"slp", &Links::slp},         {"of", &Links::of},
        {"ofp", &Links::ofp},       {"provv1", &Links::provv1}, {"provv1p", &Links::provv1p}, {"ka", &Links::ka},
        {"fll", &Links::fll},       {"so", &Links::so},         {"su", &Links::su},           {"org", &Links::org},
    };
    Desk& desk = program->desk();
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        whileHeld([&] { user.run([&] { attempt(desk.links.*entry); }); });
        user.run([&] { desk.workspace.closeAll(); });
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

} // namespace
} // namespace tarvel::app
