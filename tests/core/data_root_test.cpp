/*
 * Checks DataRoot against real temporary folders: what it refuses to write or delete, how it names
 * safety folders, and what becomes of a container draft when a container is already there. Small
 * helpers prepare the folders and read them back through Qt, so the outcome is judged by what lies
 * on disk and not by what the object reports. The tests share no state, as they work in
 * QTemporaryDir folders of their own that go when the test ends.
 */
#include "core/data_root.h"

#include "core/error.h"
#include "support/printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tarvel {
namespace {

using testing::ThrowsMessage;

// A missing file gives a marker text, so that in a comparison it reads differently from a file
// that is there but empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(no file)";
}

void put(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write fails as well as a failed open, as write returns the number of bytes written
    // or -1. ASSERT_TRUE leaves only this helper, and needs it to return void; the test that
    // called it goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << path.toStdString();
}

void createFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

// Hidden entries are included, so a leftover dot file would break an exact comparison; sorting by
// name fixes the order.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What the door writes in the root is its own entries' alone: a stored file, the container and a stranger's file are
// beyond it, whatever a restored folder or a caller names.
TEST(DataRoot, ReachesNothingButItsOwnEntries)
{
    const QTemporaryDir data;
    const QTemporaryDir elsewhere;
    const DataRoot root(data.path());
    const QDir folder(data.path());
    // Has to come before the loop, as QFile creates no missing folder for photos/1.jpg.
    createFolder(folder.filePath("photos"));
    for (const QString& file : QStringList{"photos/1.jpg", "lusam.dbc", "notes.txt", "lusam.dbc-writer"})
        put(folder.filePath(file), "kept");
    put(QDir(elsewhere.path()).filePath("restored.jpg"), "restored");

    for (const QString& name :
         QStringList{"photos", "lusam.dbc", "notes.txt", "lusam.dbc-writer", "../1.jpg", "photos/1.jpg"}) {
        SCOPED_TRACE(name.toStdString());
        // The source file exists and the message is compared, so the refusal is owed to the name
        // and not to a move that failed for another reason.
        EXPECT_THAT([&] { root.moveInRestored(QDir(elsewhere.path()).filePath("restored.jpg"), name); },
                    ThrowsMessage<Error>(testing::HasSubstr("не записывается")));
    }
    // The name has the right form but the folder lies outside the root, so the form alone must not
    // be enough for removal.
    createFolder(QDir(elsewhere.path()).filePath("before-restore-2027-01-03-1304"));
    for (const QString& path : {folder.filePath("photos"), folder.filePath("notes.txt"),
                                QDir(elsewhere.path()).filePath("before-restore-2027-01-03-1304")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(root.removeSafetyFolder(path), Error);
    }
    EXPECT_THROW(root.removeContainerDraft(folder.filePath("photos/1.jpg")), Error);
    EXPECT_THROW(root.publishContainer(folder.filePath("notes.txt")), Error);

    for (const QString& file : QStringList{"photos/1.jpg", "lusam.dbc", "notes.txt", "lusam.dbc-writer"})
        EXPECT_EQ(contentOf(folder.filePath(file)), "kept") << file.toStdString();
    EXPECT_EQ(contentOf(QDir(elsewhere.path()).filePath("restored.jpg")), "restored");
    EXPECT_TRUE(QFileInfo(QDir(elsewhere.path()).filePath("before-restore-2027-01-03-1304")).isDir());

    // Its own entries it does reach.
    root.moveInRestored(QDir(elsewhere.path()).filePath("restored.jpg"), "logo.JPG");
    EXPECT_EQ(contentOf(folder.filePath("logo.JPG")), "restored");
}

// Other workstations and a person look for the safety copy under the name that it has always had.
TEST(DataRoot, NamesEachSafetyFolderByTheMinuteAndNeverOneThatIsTaken)
{
    const QTemporaryDir data;
    const DataRoot root(data.path());
    // The seconds are dropped, not rounded: 13:04:59 still gives 1304.
    const QDateTime now(QDate(2027, 1, 3), QTime(13, 4, 59));
    QStringList names;
    for (int restore = 0; restore < 3; ++restore) {
        const QString folder = root.unusedSafetyFolder(now);
        // The folder must exist before the next round, since the suffix depends on what is already
        // in the root.
        createFolder(folder);
        names += QFileInfo(folder).fileName();
    }
    EXPECT_THAT(names, testing::ElementsAre("before-restore-2027-01-03-1304", "before-restore-2027-01-03-1304-2",
                                            "before-restore-2027-01-03-1304-3"));
    root.removeSafetyFolder(QDir(data.path()).filePath(names[1]));
    EXPECT_THAT(namesIn(data.path()), testing::ElementsAre(names[0], names[2]));
}

// A container that another workstation published meanwhile stays, and the draft goes.
TEST(DataRoot, PublishesNoContainerOverOneThatAppeared)
{
    const QTemporaryDir data;
    const DataRoot root(data.path());
    const QString draft = root.newContainerDraft();
    put(draft, "ours");
    put(root.containerPath(), "theirs");
    root.publishContainer(draft);
    EXPECT_EQ(contentOf(root.containerPath()), "theirs");
    EXPECT_THAT(namesIn(data.path()), testing::ElementsAre("lusam.dbc"));
}

} // namespace
} // namespace tarvel
