// A stored file belongs to every row that names it: the door never gives a name that a file or a row holds, writes
// over only the one row's own file, and removes a file only once no other row names it.

#include "core/error.h"
#include "data/attorney.h"
#include "platform/folders.h"
#include "support/planted.h"
#include "support/workstation_test.h"
#include "workstation/history.h"

#include <gmock/gmock.h>

#include <csignal>
#include <map>

#include <sys/resource.h>

namespace tarvel {
namespace {

class StoredFilesTest : public WorkstationTest {
protected:
    QByteArray contentOf(const StoredFiles& files, const QString& name) const
    {
        QFile file(files.folder().pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList names(const StoredFiles& files) const
    {
        return QDir(files.folder().path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    /// Stores `content` for the row and writes the name into it, as a screen does.
    QString put(const StoredFiles& files, const FileName& field, RowId id, const Stem& stem, const QString& extension,
                const QByteArray& content = "new")
    {
        return files.put({field, id}, stem, Content::of(content, extension),
                         [&](const QString& name) { db.update(id, {{field, name}}); });
    }

    RowId rowNaming(const FileName& field, const QString& name, bool deleted = false)
    {
        const RowId id = db.insert(field.table(), {{field, name}});
        if (deleted)
            db.remove(field.table(), id);
        return id;
    }

    /// Another field of another table that names files of the same folder, if there is one.
    const FileName* fieldBeside(const FileName& field) const
    {
        for (const FileName* other : wholeSchema().fileNames())
            if (other->folder() == field.folder() && &other->table() != &field.table())
                return other;
        return nullptr;
    }

    StoredFiles powers = ws.files(Folder::dover);
};

/// How a row's new file may be named, and the name that a stem of that kind would give it when nothing held it. Each
/// case has stems of its own (`k`), so that the names of one do not stand in the way of the next.
struct Naming {
    const char* kind;
    bool numbered;
    std::function<Stem(int k, RowId holder)> stem;
    std::function<QString(int k, RowId holder)> plain;
};

QString numbered(const char* text, int k)
{
    return QString(text).arg(k);
}

const Naming namings[] = {
    {"a record's own number", false, [](int k, RowId) { return Stem(numbered("file%1", k)); },
     [](int k, RowId) { return numbered("file%1.pdf", k); }},
    {"a page's number among its owner's", true, [](int k, RowId) { return Stem(numbered("file%1p", k), 1); },
     [](int k, RowId) { return numbered("file%1p1.pdf", k); }},
    {"the row's id", true, [](int k, RowId holder) { return Stem(numbered("vx%1n", k), holder); },
     [](int k, RowId holder) { return numbered("vx%1n", k) + QString::number(holder) + ".pdf"; }},
};

/// What may already hold the name that the stem would give.
enum class Obstacle {
    DeletedRowOfTheSameTable,
    LiveRowOfAnother,
    LiveRowInCapitals,
    LiveRowByFullPath,
    RowOfAnotherTable,
    FileOnDisk
};
const std::pair<Obstacle, const char*> obstacles[] = {
    {Obstacle::DeletedRowOfTheSameTable, "a deleted row of the same table"},
    {Obstacle::LiveRowOfAnother, "a live row of another owner"},
    {Obstacle::LiveRowInCapitals, "a live row of another owner, in capitals"},
    {Obstacle::LiveRowByFullPath, "a live row of another owner, by its full path, as another program may store it"},
    {Obstacle::RowOfAnotherTable, "a live row of another table"},
    {Obstacle::FileOnDisk, "a file that no row names"},
};

// Every field that names stored files, each way that its names are made, and every thing that may hold the name.
TEST_F(StoredFilesTest, NoNewFileTakesANameThatAFileOrAnyRowHolds)
{
    const std::vector<const FileName*> fields = wholeSchema().fileNames();
    ASSERT_GT(fields.size(), 60U);
    int k = 0;
    int besideAnother = 0;
    for (const FileName* field : fields) {
        const StoredFiles files = ws.files(folderCalled(field->folder()));
        const FileName* beside = fieldBeside(*field);
        for (const Naming& naming : namings) {
            if (!naming.numbered && field->naming() != FileName::Naming::ByCounter)
                continue;
            for (const auto& [obstacle, what] : obstacles) {
                SCOPED_TRACE(field->table().name().toStdString() + '.' + field->name().toStdString() + ", "
                             + naming.kind + ", " + what);
                const RowId holder = db.insert(field->table());
                const Stem stem = naming.stem(++k, holder);
                const QString plain = naming.plain(k, holder);
                switch (obstacle) {
                case Obstacle::DeletedRowOfTheSameTable: rowNaming(*field, plain, true); break;
                case Obstacle::LiveRowOfAnother: rowNaming(*field, plain); break;
                case Obstacle::LiveRowInCapitals: rowNaming(*field, plain.toUpper()); break;
                case Obstacle::LiveRowByFullPath: rowNaming(*field, files.folder().path() + u'/' + plain); break;
                case Obstacle::RowOfAnotherTable:
                    if (!beside)
                        continue;
                    rowNaming(*beside, plain);
                    ++besideAnother;
                    break;
                case Obstacle::FileOnDisk: plant(files.folder(), plain, "other's"); break;
                }

                const QString given = put(files, *field, holder, stem, "pdf");
                EXPECT_NE(given.toCaseFolded(), plain.toCaseFolded());
                EXPECT_TRUE(StoredFiles::isOfStem(given, stem)) << given.toStdString();
                if (obstacle == Obstacle::FileOnDisk)
                    EXPECT_EQ(contentOf(files, plain), "other's") << "the other file is written over";
                else
                    EXPECT_FALSE(files.folder().has(plain)) << "a file is stored under a name that a row holds";
                EXPECT_EQ(contentOf(files, given), "new");
                EXPECT_EQ(db.first(from(field->table()).withId(holder)).text(*field), given);

                // The row's own file, which nobody else names, is replaced under its name.
                EXPECT_EQ(put(files, *field, holder, stem, "pdf", "newer"), given);
                EXPECT_EQ(contentOf(files, given), "newer");
            }
        }
    }
    EXPECT_GT(besideAnother, 40);
}

// A numbered name goes on past the highest number that its stem holds, as numbers only grow, whatever the gaps below.
TEST_F(StoredFilesTest, ANumberedNameGoesOnPastTheHighestThatItsStemHolds)
{
    const std::vector<const FileName*> fields = wholeSchema().fileNames();
    const FileName& pages = **std::ranges::find_if(fields, [](const FileName* field) {
        return field->naming() == FileName::Naming::WithinOwner && field->folder() == "fotdok";
    });
    const StoredFiles fotdok = ws.files(Folder::fotdok);
    const struct {
        QStringList heldByRows; // those with a 4 deleted; %1 is the case's own employee
        QStringList heldByFiles;
        int from;
        const char* given;
    } cases[] = {
        {{}, {}, 1, "file%1p1.jpg"},
        {{}, {}, 3, "file%1p3.jpg"},
        {{"file%1p1.jpg", "file%1p4.pdf"}, {}, 2, "file%1p5.jpg"},
        {{"file%1p1.jpg"}, {"FILE%1P9.JPG"}, 2, "file%1p10.jpg"},
        {{"file%1p2.jpg"}, {}, 8, "file%1p8.jpg"},
        {{"file7%1p9.jpg", "file%1px3.jpg", "file%1p.jpg", "xfile%1p3.jpg"}, {"file%1p2x.jpg"}, 1, "file%1p1.jpg"},
    };
    for (int k = 100; const auto& [rows, files, from, given] : cases) {
        ++k;
        for (const QString& name : rows)
            rowNaming(pages, name.arg(k), name.contains(u'4'));
        for (const QString& name : files)
            plant(fotdok.folder(), name.arg(k), "held");
        EXPECT_EQ(put(fotdok, pages, db.insert(pages.table()), Stem(numbered("file%1p", k), from), "jpg"),
                  QString(given).arg(k));
    }
}

// Deleting a row or clearing its name removes its file only where no other row names it, live or deleted, in any
// field of any table that names files of the folder.
TEST_F(StoredFilesTest, AFileGoesOnlyOnceNoOtherRowNamesIt)
{
    int k = 0;
    for (const FileName* field : wholeSchema().fileNames()) {
        const StoredFiles files = ws.files(folderCalled(field->folder()));
        const FileName* beside = fieldBeside(*field);
        const struct {
            const char* what;
            std::function<void(const QString&)> nameAlso;
        } others[] = {
            {"a live row of the same table", [&](const QString& name) { rowNaming(*field, name); }},
            {"a deleted row of the same table", [&](const QString& name) { rowNaming(*field, name, true); }},
            {"a live row, in capitals", [&](const QString& name) { rowNaming(*field, name.toUpper()); }},
            {"a live row of another table", [&](const QString& name) { rowNaming(*beside, name); }},
        };
        for (const auto& [what, nameAlso] : others) {
            SCOPED_TRACE(field->table().name().toStdString() + '.' + field->name().toStdString() + ", " + what);
            if (!beside && std::string_view(what) == "a live row of another table")
                continue;
            const QString name = numbered("shared%1.pdf", ++k);
            plant(files.folder(), name, "shared");
            const RowId deleted = rowNaming(*field, name);
            nameAlso(name);
            db.remove(field->table(), deleted);
            files.letGo({*field, deleted}, name);
            const RowId cleared = rowNaming(*field, name);
            db.update(cleared, {{*field, ""}});
            files.letGo({*field, cleared}, name);
            EXPECT_TRUE(files.folder().has(name));
        }
        const QString alone = numbered("alone%1.pdf", ++k);
        plant(files.folder(), alone, "alone");
        const RowId holder = rowNaming(*field, alone);
        db.update(holder, {{*field, ""}});
        files.letGo({*field, holder}, alone);
        EXPECT_FALSE(files.folder().has(alone)) << field->name().toStdString() << ": a file that only it named";
    }
}

const History* historyOf(const Table& table)
{
    const auto kept =
        std::ranges::find(everyHistory, &table, [](const History* history) { return &history->his.table(); });
    return kept == std::end(everyHistory) ? nullptr : *kept;
}

/// A way that rows leave for good, which takes with them the files that only they named: each packs the table, so
/// that its other deleted rows leave as well.
struct Leaving {
    const char* what;
    std::function<bool(const Table&)> reaches;
    std::function<void(Store&, const FileName&, const QString& name)> nameInLeavingRow;
    std::function<void(Workstation&, const Table&)> leave;
};

const Leaving leavings[] = {
    {"packed away once deleted", [](const Table&) { return true; },
     [](Store& db, const FileName& field, const QString& name) {
         db.remove(field.table(), db.insert(field.table(), {{field, name}}));
     },
     [](Workstation& ws, const Table& table) { ws.db.upkeep().pack(table); }},
    {"purged as an old version", [](const Table& table) { return historyOf(table) != nullptr; },
     [](Store& db, const FileName& field, const QString& name) {
         const History& history = *historyOf(field.table());
         db.insert(field.table(),
                   {{field, name}, {history.his, true}, {history.savedAt, QDate(2020, 1, 1).startOfDay()}});
     },
     [](Workstation& ws, const Table& table) { historyOf(table)->purge(ws, 30); }},
};

// A row removed for good takes its file with it, unless another row names it still, live or deleted, in any field of
// any table that names files of the folder.
TEST_F(StoredFilesTest, ARowRemovedForGoodTakesTheFileThatOnlyItNamed)
{
    int k = 0;
    for (const Leaving& way : leavings) {
        int fields = 0;
        for (const FileName* field : wholeSchema().fileNames()) {
            if (!way.reaches(field->table()))
                continue;
            ++fields;
            const StoredFiles files = ws.files(folderCalled(field->folder()));
            const FileName* beside = fieldBeside(*field);
            const struct {
                const char* what;
                bool leavesToo;
                std::function<void(const QString&)> nameAlso;
            } others[] = {
                {"nobody else", true, [](const QString&) {}},
                {"a deleted row of the same table", true, [&](const QString& name) { rowNaming(*field, name, true); }},
                {"a live row of the same table", false, [&](const QString& name) { rowNaming(*field, name); }},
                {"a live row, in capitals", false, [&](const QString& name) { rowNaming(*field, name.toUpper()); }},
                {"a live row of another table", false, [&](const QString& name) { rowNaming(*beside, name); }},
                {"a deleted row of another table", false, [&](const QString& name) { rowNaming(*beside, name, true); }},
            };
            for (const auto& [what, leavesToo, nameAlso] : others) {
                SCOPED_TRACE(std::string(way.what) + ", " + field->table().name().toStdString() + '.'
                             + field->name().toStdString() + ", named also by " + what);
                if (!beside && QString(what).contains("another table"))
                    continue;
                const QString name = numbered("leaving%1.pdf", ++k);
                plant(files.folder(), name, "its");
                way.nameInLeavingRow(db, *field, name);
                nameAlso(name);
                way.leave(ws, field->table());
                EXPECT_EQ(files.folder().has(name), !leavesToo);
            }
        }
        EXPECT_GT(fields, 10) << way.what;
    }
    // Where no workstation hears what the rows named, their files would stay behind.
    EXPECT_THROW(db.copies().sibling()->upkeep().pack(dover::table), std::logic_error);
}

// Another row that names the row's own file keeps it: the row's new file takes a name of its own.
TEST_F(StoredFilesTest, ARowsOwnFileThatAnotherRowNamesIsNeverWrittenOver)
{
    const RowId own = rowNaming(dover::pdf, "file7.pdf");
    plant(powers.folder(), "file7.pdf", "first");
    const RowId copy = rowNaming(dover::pdf1, "file7.pdf"); // another field of another row
    EXPECT_EQ(put(powers, dover::pdf, own, Stem("file7"), "pdf", "second"), "file7_1.pdf");
    EXPECT_EQ(contentOf(powers, "file7.pdf"), "first");
    db.remove(dover::table, copy);
    EXPECT_EQ(put(powers, dover::pdf, own, Stem("file7"), "pdf", "third"), "file7_1.pdf") << "its own again";
    EXPECT_EQ(contentOf(powers, "file7_1.pdf"), "third");
    EXPECT_EQ(contentOf(powers, "file7.pdf"), "first") << "a deleted row still names it";
}

TEST_F(StoredFilesTest, TellTheNamesThatAStemMakes)
{
    const struct {
        const char* name;
        Stem stem;
        bool made;
    } cases[] = {
        {"file7.pdf", Stem("file7"), true},         {"FILE7.PDF", Stem("file7"), true},
        {"file7_3.pdf", Stem("file7"), true},       {"file7.", Stem("file7"), false},
        {"file77.pdf", Stem("file7"), false},       {"file7_x.pdf", Stem("file7"), false},
        {"file7p12.jpg", Stem("file7p", 1), true},  {"file7p.jpg", Stem("file7p", 1), false},
        {"file7p1x.jpg", Stem("file7p", 1), false}, {"other.jpg", Stem("file7p", 1), false},
    };
    for (const auto& [name, stem, made] : cases)
        EXPECT_EQ(StoredFiles::isOfStem(name, stem), made) << name;
}

// The templates' folder holds the users' templates, which rows name, beside the documents that the program stores
// there under fixed names over the last ones. A document goes round every stem that a row names, in any field of the
// folder, live or deleted, in any format or letter case, since a template is found by its stem; it writes over a file
// that no row names, its own last one. Our templates go in only where the folder lacks them.
TEST_F(StoredFilesTest, TheProgramsDocumentsInTheTemplatesFolderWriteOverNoFileThatARowNames)
{
    const struct {
        QStringList named; // the second deleted
        const char* stored;
    } cases[] = {
        {{}, "jr%1.doc"},
        {{"jr%1.doc"}, "jr%1_1.doc"},
        {{"JR%1.DOCX"}, "jr%1_1.doc"},
        {{"jr%1"}, "jr%1_1.doc"},
        {{"jr%1.doc", "jr%1_1.odt", "jr%1_3.doc"}, "jr%1_2.doc"},
        {{"jr%1x.doc", "jr%1_1x.doc", "xjr%1.doc"}, "jr%1.doc"},
    };
    std::vector<const FileName*> fields;
    std::ranges::copy_if(wholeSchema().fileNames(), std::back_inserter(fields),
                         [](const FileName* field) { return field->folder() == folderName(Folder::shabl); });
    ASSERT_GE(fields.size(), 7U);
    const StoredFiles shabl = ws.files(Folder::shabl);
    const QString made = outsideFile("made.doc", "made");
    for (int k = 0; const FileName* field : fields) {
        for (const auto& [named, stored] : cases) {
            ++k;
            SCOPED_TRACE(field->table().name().toStdString() + '.' + field->name().toStdString() + ", "
                         + QString(stored).arg(k).toStdString());
            for (int at = 0; const QString& name : named) {
                rowNaming(*field, name.arg(k), at++ == 1);
                plant(shabl.folder(), name.arg(k), "user's");
            }
            plant(shabl.folder(), QString(stored).arg(k), "the last run");
            const TemplateDoor door = shabl.templateDoor();
            EXPECT_EQ(door.storeOwn(made, QString("jr%1.doc").arg(k)), shabl.folder().pathOf(QString(stored).arg(k)));
            EXPECT_EQ(contentOf(shabl, QString(stored).arg(k)), "made");
            for (const QString& name : named) {
                door.putMissing(made, name.arg(k));
                EXPECT_EQ(contentOf(shabl, name.arg(k)), "user's") << name.arg(k).toStdString();
            }
        }
    }
    shabl.templateDoor().putMissing(made, "missing.docx");
    EXPECT_EQ(contentOf(shabl, "missing.docx"), "made");
}

TEST_F(StoredFilesTest, TakeTheirExtensionFromTheSourcesOwnName)
{
    const std::pair<QString, QString> cases[] = {
        {"дов.JPG", "file57.JPG"}, {"дов.tiff", "file57.tiff"}, {"scan", "file57.can"},
        {"a.gz", "file57..gz"},    {"a..pdf", "file57.pdf"},    {"ab", "file57.ab"},
    };
    for (const auto& [picked, stored] : cases) {
        const RowId id = db.insert(dover::table);
        EXPECT_EQ(powers.put({dover::pdf, id}, Stem("file57"), Content::copyOf(outsideFile(picked, picked.toUtf8())),
                             [](const QString&) {}),
                  stored);
        EXPECT_EQ(contentOf(powers, stored), picked.toUtf8());
        unplant(powers.folder(), stored);
    }
}

TEST_F(StoredFilesTest, SurviveAFailedCopyAndACopyOntoThemselves)
{
    const QByteArray large(3'000'000, 'x');
    const RowId id = db.insert(dover::table);
    const auto copy = [&](const QString& path) {
        return powers.put({dover::pdf, id}, Stem("file1"), Content::copyOf(path),
                          [&](const QString& name) { db.update(id, {{dover::pdf, name}}); });
    };
    const QString name = copy(outsideFile("a.pdf", large));

    EXPECT_THROW(copy(outsideFile("x.pdf") + ".gone"), Error);
    EXPECT_EQ(copy(powers.folder().pathOf(name)), name);
    EXPECT_TRUE(contentOf(powers, name) == large);
    EXPECT_EQ(names(powers), QStringList{name});

    EXPECT_EQ(copy(outsideFile("b.pdf", "new")), name);
    EXPECT_EQ(contentOf(powers, name), "new");
}

TEST_F(StoredFilesTest, AreNeverCutShortByAFullDisk)
{
    const RowId id = rowNaming(dover::pdf, "kept.pdf");
    plant(powers.folder(), "kept.pdf", "whole");
    const QString large = outsideFile("large.pdf", QByteArray(3'000'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1000, usual.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const auto stored = [&](const Content& content) {
        return [&, content] { (void)powers.put({dover::pdf, id}, Stem("kept"), content, [](const QString&) {}); };
    };
    // Each names the file that the person knows, never the draft that it is written under.
    const auto naming = [&](const QString& name) {
        const QString shown = "«" + QDir::toNativeSeparators(powers.folder().pathOf(name)) + "»";
        return testing::ThrowsMessage<Error>(testing::HasSubstr(shown.toStdString()));
    };
    EXPECT_THAT(stored(Content::copyOf(large)), naming("kept.pdf"));
    EXPECT_THAT(stored(Content::of(QByteArray(2000, 'x'), "pdf")), naming("kept.pdf")); // waits in a buffer
    EXPECT_THAT([&] { powers.putAs({dover::pdf}, "new.pdf", Content::copyOf(large)); }, naming("new.pdf"));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(contentOf(powers, "kept.pdf") == "whole");
    EXPECT_EQ(names(powers), QStringList{"kept.pdf"});
}

// A link that someone made in the folder, to another row's file or out of the data folder, is only a name.
TEST_F(StoredFilesTest, WriteOverALinkByReplacingItNeverThroughIt)
{
    plant(powers.folder(), "file2.pdf", "employee 2's");
    const QString outside = outsideFile("outside.pdf", "outside");
    const RowId id = rowNaming(dover::pdf, "file338.pdf");
    for (const QString& target : {powers.folder().pathOf("file2.pdf"), outside}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(powers.folder().pathOf("file338.pdf"));
        ASSERT_TRUE(QFile::link(target, powers.folder().pathOf("file338.pdf")));
        EXPECT_EQ(put(powers, dover::pdf, id, Stem("file338"), "pdf", "338's"), "file338.pdf");
        EXPECT_EQ(contentOf(powers, "file338.pdf"), "338's");
        EXPECT_FALSE(QFileInfo(powers.folder().pathOf("file338.pdf")).isSymLink());
    }
    EXPECT_EQ(contentOf(powers, "file2.pdf"), "employee 2's");
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "outside");
}

// A counter set back, or a file that another program left, must not cost a record its file.
TEST_F(StoredFilesTest, ANameGivenByACounterNeverTakesThePlaceOfAFileOrARowsName)
{
    plant(powers.folder(), "file7.pdf", "other's");
    rowNaming(dover::pdf, "file8.pdf", true);
    for (const QString name : {"file7.pdf", "file8.pdf", "FILE8.pdf"}) {
        EXPECT_THROW(powers.putAs({dover::pdf}, name, Content::of("new", "pdf")), Error) << name.toStdString();
        EXPECT_EQ(contentOf(powers, "file7.pdf"), "other's");
        EXPECT_EQ(names(powers), QStringList{"file7.pdf"}) << "no draft is left behind";
    }
}

TEST_F(StoredFilesTest, AreReachedByBareNamesOnly)
{
    plant(powers.folder(), "kept.txt", "inside");
    writeWhole(folder.filePath("lusam.dbc.other"), "outside");
    const RowId id = db.insert(dover::table);
    for (const QString& name :
         QStringList{"../lusam.dbc.other", folder.filePath("lusam.dbc.other"), "..\\a", "c:a", "..", ".", ""}) {
        EXPECT_FALSE(powers.folder().has(name));
        EXPECT_THROW(powers.folder().pathOf(name), Error);
        EXPECT_THROW(powers.putAs({dover::pdf, id}, name, Content::of("x", "pdf")), Error);
        EXPECT_NO_THROW(powers.letGo({dover::pdf, id}, name)) << "a name that is no bare name names no file of ours";
    }
    EXPECT_EQ(QFileInfo(folder.filePath("lusam.dbc.other")).size(), 7);

    powers.letGo({dover::pdf, id}, "kept.txt");
    EXPECT_NO_THROW(powers.letGo({dover::pdf, id}, "kept.txt"));
    EXPECT_THROW(powers.folder().existingPathOf("kept.txt"), Error);
}

} // namespace
} // namespace tarvel
