#include "app/migrations.h"
#include "app/program_test.h"
#include "app/sign_in.h"
#include "data/assignments.h"
#include "data/users.h"
#include "store/connection.h"

#include <QApplication>
#include <QCryptographicHash>

// Whatever an opening would add to the container, it adds only once the whole file is known to be sound: a write into
// a damaged file would spoil it further, and a backup copy of it could no longer be trusted.

namespace tarvel::app {
namespace {

using namespace std::chrono_literals;

constexpr qint64 page = 4096;

/// How a container could lack something that its opening would write, and how to tell that it got it.
struct Lack {
    const char* what;
    QString spoil; // SQL that takes it away; %1 is an index that a journal's order reads
    QString hasIt; // SQL that yields 1 once it is there
    bool opensAtOnce = false; // nothing to write before the first screen, so the check is left to the background
};

const Lack lacks[] = {
    {"an order index", "DROP INDEX \"%1\"", "SELECT count(*) FROM sqlite_schema WHERE name = '%1'"},
    {"a column", "ALTER TABLE poruch DROP COLUMN sisppod",
     "SELECT count(*) FROM pragma_table_info('poruch') WHERE name = 'sisppod'"},
    {"first rows", "DELETE FROM lastn31", "SELECT count(*) FROM lastn31"},
    {"a migration", "UPDATE rekv SET fir = 0, pre1 = ''", "SELECT fir FROM rekv"},
    // Marked done, and the computer enrolled, once the check in the background has passed.
    {"a migration with nothing to do", "UPDATE nast SET klu7 = 0", "SELECT klu7 FROM nast", true},
    {"the computer's enrolment", "DELETE FROM fill", "SELECT count(*) FROM fill", true},
    {"the planner's figures", "DROP TABLE sqlite_stat1",
     "SELECT count(*) FROM sqlite_schema WHERE name = 'sqlite_stat1'", true},
    {"nothing", {}, "SELECT 1", true},
};

class Opening : public ProgramTest, public testing::WithParamInterface<Lack> {
protected:
    /// A container as a start of the program leaves it, with enough assignments that the planner is given figures, and
    /// an event log to spoil of fewer but longer rows, which the figures would not read.
    void SetUp() override
    {
        Store& db = prepareData().db;
        runMigrations(db);
        enrolComputer(db);
        db.transaction([&] {
            for (int row = 0; row < 3000; ++row)
                db.insert(poruch::table, {{poruch::npor, row}});
            for (int row = 0; row < 900; ++row) // on pages of its own after those of the assignments
                db.insert(syslog::table, {{syslog::inout, QString(1000, u'ж')}});
        });
        db.container().checkInBackground(); // which gives the figures
        db.container().waitForCheck();
        path = db.path();
        Connection raw(path, Connection::Mode::Existing, 0ms);
        raw.run({"SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'poruch' AND sql LIKE "
                 "'%_deleted%' LIMIT 1"},
                {}, [&](const Result& row) { index = fromValue<QString>(row.value(0)); });
        ASSERT_FALSE(index.isEmpty());
        if (!GetParam().spoil.isEmpty()) {
            raw.run({GetParam().spoil.arg(index)});
            ASSERT_EQ(has(raw), 0);
        }
    }

    int has(Connection& raw) const { return fromValue<int>(raw.scalar({GetParam().hasIt.arg(index)})); }

    /// Eight pages amid those of the event log, as a failing disk or a bad copy leaves them.
    void overwriteMiddlePages()
    {
        std::vector<qint64> pages;
        Connection(path, Connection::Mode::Existing, 0ms)
            .run({"SELECT pageno FROM dbstat WHERE name = 'syslog' AND pagetype = 'leaf' ORDER BY pageno"}, {},
                 [&](const Result& row) { pages.push_back(row.number(0)); });
        ASSERT_GT(pages.size(), 100u);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek((pages[pages.size() / 2] - 1) * page);
        file.write(QByteArray(8 * page, '\x5a'));
    }

    QByteArray contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    }

    QString path;
    QString index; // one that a journal's order reads
};

TEST_P(Opening, WritesNothingIntoADamagedFileAndSaysWhatToDo)
{
    overwriteMiddlePages();
    const QByteArray before = contents();

    launch();
    if (GetParam().opensAtOnce) {
        ASSERT_EQ(outcome, Program::Start::Running);
        program->desk().db.container().waitForCheck();
        if (!QApplication::activeModalWidget()) // the check may have ended while start-up was idle, or only now
            user.run([] {});
        user.answer("Файл базы данных повреждён:\n" + QDir::toNativeSeparators(path));
    } else {
        user.answer("Файл базы данных повреждён. Восстановите данные из резервной копии (Сервис → Загрузка из "
                    "резервной копии) или обратитесь к администратору.\n\nФайл: "
                    + QDir::toNativeSeparators(path));
        EXPECT_EQ(outcome, Program::Start::Failed);
    }
    program.reset();

    EXPECT_EQ(contents(), before);
    EXPECT_FALSE(QFile::exists(path + "-writer"));
}

TEST_P(Opening, ASoundFileGetsWhatItLacked)
{
    launch();
    ASSERT_EQ(outcome, Program::Start::Running);
    program->desk().db.container().waitForCheck();
    program.reset();

    Connection raw(path, Connection::Mode::Existing, 0ms);
    EXPECT_EQ(has(raw), 1);
}

INSTANTIATE_TEST_SUITE_P(Lacking, Opening, testing::ValuesIn(lacks), [](const auto& info) {
    QString name = info.param.what;
    name.replace(u'\'', u' ');
    return QString(name).split(u' ', Qt::SkipEmptyParts).join(u'_').toStdString();
});

} // namespace
} // namespace tarvel::app
