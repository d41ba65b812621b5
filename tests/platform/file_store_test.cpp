/*
 * Exercises the file store and the draft folder on real temporary directories. The fixture keeps
 * sources in one directory and opens the store over another, so a test can tell what was copied
 * from what was already there. Most checks come in pairs: an operation is made to succeed or
 * throw, then the stored bytes and the folder's whole list of names are read back, which shows
 * that a failure changed nothing and left nothing. The last test works with lock files and a
 * forked process instead of the store.
 */
#include "platform/file_store.h"

#include "core/error.h"
#include "platform/folders.h"
#include "support/printing.h"

#include <QLockFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>

namespace tarvel {
namespace {

// Gives its tests an empty store and a separate place for source files. Stored bytes are read from
// the disk through pathOf, so the checks do not rest on what the store's writing methods report.
struct StoredFiles : testing::Test {
    QString source(const QString& name, const QByteArray& content) const
    {
        writeWhole(disk.filePath(name), content);
        return disk.filePath(name);
    }

    // A file that cannot be opened reads as empty, so an expectation of non-empty content also
    // fails when the file is missing.
    QByteArray contentOf(const QString& name) const
    {
        QFile file(store.pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hidden files are listed too, so that a half-written copy under a dotted name would spoil the
    // comparison.
    QStringList names() const { return QDir(store.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir disk;
    QTemporaryDir data;
    // Must stay below the data directory: members are built in the order they are declared, and
    // the store takes that directory's path.
    FileStore store{data.path(), Folder::dover};
};

TEST_F(StoredFiles, TakeTheirExtensionFromTheSourcesOwnName)
{
    // Apart from tiff, which is kept whole, the expected extension is a dot and the last three
    // characters of the name, wherever its own dot stands: "scan" gives ".can" and "a.gz" gives
    // "..gz". The two letters of "ab" are all taken.
    const std::pair<QString, QString> cases[] = {
        {"дов.JPG", "file57.JPG"}, {"дов.tiff", "file57.tiff"}, {"scan", "file57.can"},
        {"a.gz", "file57..gz"},    {"a..pdf", "file57.pdf"},    {"ab", "file57.ab"},
    };
    for (const auto& [picked, stored] : cases) {
        EXPECT_EQ(store.add(source(picked, picked.toUtf8()), "file57"), stored);
        EXPECT_TRUE(QFile::exists(data.filePath("dover/" + stored)));
        EXPECT_EQ(contentOf(stored), picked.toUtf8());
    }
}

TEST_F(StoredFiles, SurviveAFailedCopyAndACopyOntoThemselves)
{
    const QByteArray large(3'000'000, 'x');
    const QString name = store.add(source("a.pdf", large), "file1");

    EXPECT_THROW(store.copyIn(disk.filePath("gone.pdf"), name, FileStore::Arrival::Replacing), Error);
    // The source here is a directory, which exists but cannot be read as a file.
    EXPECT_THROW(store.copyIn(disk.path(), name, FileStore::Arrival::Replacing), Error);
    // Source and target are one file: emptying the target before reading the source would lose the
    // content.
    EXPECT_EQ(store.add(store.pathOf(name), "file1", FileStore::Arrival::Replacing), name);
    EXPECT_TRUE(contentOf(name) == large);
    EXPECT_EQ(names(), QStringList{name});

    store.copyIn(source("b.pdf", "new"), name, FileStore::Arrival::Replacing);
    EXPECT_EQ(contentOf(name), "new");
}

TEST_F(StoredFiles, AreNeverCutShortByAFullDisk)
{
    store.write("kept.pdf", "whole");
    const QString large = source("large.pdf", QByteArray(3'000'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1000, usual.rlim_max};
    // Writing beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error instead, as on a full disk. The hard limit keeps its
    // value, so the soft one can be raised again below.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(store.copyIn(large, "kept.pdf", FileStore::Arrival::Replacing), Error);
    EXPECT_THROW(store.write("kept.pdf", QByteArray(2000, 'x'), FileStore::Arrival::Replacing),
                 Error); // small enough to wait in a buffer
    EXPECT_THROW(store.copyIn(large, "new.pdf"), Error);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(contentOf("kept.pdf") == "whole");
    EXPECT_EQ(names(), QStringList{"kept.pdf"});
}

// A counter set back, or a file that another program left, must not cost a record its file.
TEST_F(StoredFiles, ANewOneNeverTakesThePlaceOfAFileOfItsName)
{
    store.write("file7.pdf", "other's");
    const std::function<void()> arrivals[] = {
        [&] { store.write("file7.pdf", "new"); },
        [&] { store.copyIn(source("a.pdf", "new"), "file7.pdf"); },
        [&] { (void)store.add(source("b.pdf", "new"), "file7"); },
    };
    for (const auto& arrive : arrivals) {
        EXPECT_THAT(arrive, testing::ThrowsMessage<Error>(testing::HasSubstr("уже есть")));
        EXPECT_EQ(contentOf("file7.pdf"), "other's");
        EXPECT_EQ(names(), QStringList{"file7.pdf"}) << "no draft is left behind";
    }
    // The same name is accepted once the caller asks for replacing, so the refusals above come
    // from the default arrival.
    EXPECT_EQ(store.add(source("c.pdf", "own"), "file7", FileStore::Arrival::Replacing), "file7.pdf");
    EXPECT_EQ(contentOf("file7.pdf"), "own");
}

TEST_F(StoredFiles, AreReachedByBareNamesOnly)
{
    store.write("kept.txt", "inside");
    writeWhole(data.filePath("lusam.dbc"), "outside");

    for (const QString& name : QStringList{"../lusam.dbc", data.filePath("lusam.dbc"), "..\\a", "c:a", "..", ".", ""}) {
        EXPECT_FALSE(store.has(name));
        EXPECT_THROW(store.pathOf(name), Error);
        EXPECT_THROW(store.write(name, "x"), Error);
        EXPECT_THROW(store.remove(name), Error);
    }
    // The seven bytes of "outside" are still there, so no refused write or removal reached the
    // file above the store's folder.
    EXPECT_EQ(QFileInfo(data.filePath("lusam.dbc")).size(), 7);

    store.remove("kept.txt");
    EXPECT_NO_THROW(store.remove("kept.txt"));
    EXPECT_THROW(store.existingPathOf("kept.txt"), Error);
}

TEST(DraftFolders, AreKeptFromAnotherWriterButNotByALockThatAKilledOneLeftEmpty)
{
    const QTemporaryDir parent;
    const QString path = parent.filePath("draft");
    {
        const DraftFolder first(path);
        EXPECT_THAT([&] { DraftFolder second(path); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("сейчас пишет другое рабочее место")));
    }
    writeWhole(path + ".lock", {}); // as a program killed between making the lock file and writing into it
    EXPECT_NO_THROW(DraftFolder again(path));

    // A program killed as it cleared such a lock leaves its own, half made, beside the one it cleared.
    if (const pid_t child = fork(); child == 0) {
        QLockFile left(path + ".lock");
        // _exit runs no destructors, so the lock file stays behind, naming a process that is gone.
        _exit(left.tryLock() ? 0 : 1);
    } else {
        int status = -1;
        // The child has to be reaped before the folder is tried again: until then its process id
        // still exists, and the lock would seem to have a living owner.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(status, 0);
    }
    writeWhole(path + ".lock.rmlock", {});
    EXPECT_NO_THROW(DraftFolder again(path));
}

} // namespace
} // namespace tarvel
